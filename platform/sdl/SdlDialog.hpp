#pragma once
// The native yes/no dialog as an SDL message box. A question waits for the next gap between ticks,
// where deliverPending() shows it and hands the chosen label to the asker.

#include "runtime/services/Dialog.hpp"

#include <deque>
#include <string>

struct SDL_Window;

namespace rt {

class SdlDialog : public DialogService {
public:
    // Message boxes need the video subsystem.
    bool available() const override;
    void ask(const std::string& title, const std::string& message, const std::string& yesLabel,
             const std::string& noLabel, Answer answer) override;

    void setParent(SDL_Window* window) { parent_ = window; }
    // Shows the questions asked before this call, oldest first. Dismissing a box answers an empty label.
    int deliverPending();

private:
    struct Pending {
        std::string title, message, yesLabel, noLabel;
        Answer answer;
    };
    std::deque<Pending> pending_;
    SDL_Window* parent_ = nullptr;
};

} // namespace rt
