#pragma once
// Yes/no questions answered from a queue that tests or scripts fill. Like a real dialog, the answer
// never arrives inside ask(): the front end calls deliverPending() between ticks.

#include "platform/headless/RecordLog.hpp"
#include "runtime/services/Dialog.hpp"

#include <deque>
#include <string>
#include <vector>

namespace rt {

class HeadlessDialog : public DialogService {
public:
    struct Question {
        std::string title, message, yesLabel, noLabel;
    };

    bool available() const override { return available_; }
    void setAvailable(bool available) { available_ = available; }
    void ask(const std::string& title, const std::string& message, const std::string& yesLabel,
             const std::string& noLabel, Answer answer) override;

    // "yes" or "no" picks that button; a button's own label picks it too; anything else (an empty text:
    // the dialog was dismissed) is handed over as it is.
    void queueAnswer(std::string answer);
    // Answers the questions asked before this call, oldest first, while answers are queued. Questions
    // asked by an answer's handler wait for the next gap. Returns how many were answered.
    int deliverPending();

    // The newest questions asked (RecordLog).
    const std::vector<Question>& asked() const { return asked_.entries(); }
    int pendingQuestions() const { return static_cast<int>(pending_.size()); }
    void clear();

private:
    struct Pending {
        Question question;
        Answer answer;
    };
    bool available_ = true;
    RecordLog<Question> asked_;
    std::deque<Pending> pending_;
    std::deque<std::string> answers_;
};

} // namespace rt
