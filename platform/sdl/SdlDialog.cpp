/*
 * Queues questions and shows them one at a time, blocking in SDL until each box closes. ask() only
 * stores; deliverPending() takes a question out, shows its box and calls its answer with the label
 * of the button pressed.
 */
#include "platform/sdl/SdlDialog.hpp"

#include "platform/sdl/QuestionProcess.hpp"
#include "runtime/Diagnostics.hpp"

#include <SDL.h>

namespace rt {
namespace {

// SDL's box, asked as the question's own process (QuestionProcess.hpp).
int show(const SDL_MessageBoxData& box, int& chosen) {
    const QuestionAsked asked;
    return SDL_ShowMessageBox(&box, &chosen);
}

} // namespace

bool SdlDialog::available() const {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

void SdlDialog::ask(const std::string& title, const std::string& message, const std::string& yesLabel,
                    const std::string& noLabel, Answer answer) {
    pending_.push_back({title, message, yesLabel, noLabel, std::move(answer)});
}

int SdlDialog::deliverPending() {
    int delivered = 0;
    // The count is taken once, so a question asked from within an answer waits for the next call.
    for (std::size_t due = pending_.size(); due > 0; --due) {
        Pending p = std::move(pending_.front());
        pending_.pop_front();
        enum { NO, YES };
        const SDL_MessageBoxButtonData buttons[] = {
            {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, NO, p.noLabel.c_str()},
            {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, YES, p.yesLabel.c_str()},
        };
        const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, parent_, p.title.c_str(), p.message.c_str(),
                                     SDL_arraysize(buttons),     buttons, nullptr};
        // Stays -1 when the box closes with no button chosen, so neither branch below matches and
        // label stays empty.
        int chosen = -1;
        std::string label;
        if (show(box, chosen) != 0) {
            // A box ended by endQuestions() is not reported as a problem; the asker still gets an
            // empty label.
            if (!questionsEnded())
                reportProblem(std::string("dialog: message box failed: ") + SDL_GetError());
        } else if (chosen == YES) {
            label = p.yesLabel;
        } else if (chosen == NO) {
            label = p.noLabel;
        }
        ++delivered;
        if (p.answer) p.answer(label);
    }
    return delivered;
}

} // namespace rt
