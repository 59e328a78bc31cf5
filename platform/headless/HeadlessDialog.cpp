/*
 * Pairs queued questions with queued answers in order of arrival and calls each question's handler
 * from deliverPending.
 */
#include "platform/headless/HeadlessDialog.hpp"

namespace rt {

void HeadlessDialog::ask(const std::string& title, const std::string& message, const std::string& yesLabel,
                         const std::string& noLabel, Answer answer) {
    Question q{title, message, yesLabel, noLabel};
    asked_.add(q);
    pending_.push_back({std::move(q), std::move(answer)});
}

void HeadlessDialog::queueAnswer(std::string answer) {
    answers_.push_back(std::move(answer));
}

int HeadlessDialog::deliverPending() {
    int delivered = 0;
    // The count is fixed at the start: with two questions pending and three answers queued, a
    // question asked by the first handler waits, and one answer is left over.
    for (std::size_t due = pending_.size(); due > 0 && !answers_.empty(); --due) {
        Pending p = std::move(pending_.front());
        pending_.pop_front();
        std::string a = std::move(answers_.front());
        answers_.pop_front();
        if (a != p.question.yesLabel && a != p.question.noLabel) {
            if (a == "yes")
                a = p.question.yesLabel;
            else if (a == "no")
                a = p.question.noLabel;
        }
        // Question and answer have both left their queues by now, so the handler may ask again.
        ++delivered;
        if (p.answer) p.answer(a);
    }
    return delivered;
}

void HeadlessDialog::clear() {
    asked_.clear();
    pending_.clear();
    answers_.clear();
}

} // namespace rt
