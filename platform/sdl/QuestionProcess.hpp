#pragma once
// On X11, SDL shows a message box in a child process it forks and waits for, with the game's main
// thread held meanwhile. That child is kept the question's alone: it takes the stop signals at their
// defaults (not the game's handler, whose watch it lacks), and dies with the game however the game
// ends, so that nothing holds the game's display connection after it. endQuestions() ends it, which
// answers the question as dismissed and lets the main thread go on to the frame loop's next gap.

namespace rt {

// Marks the span of one SDL_ShowMessageBox call: a process forked meanwhile is the question's.
class QuestionAsked {
public:
    QuestionAsked();
    ~QuestionAsked();
    QuestionAsked(const QuestionAsked&) = delete;
    QuestionAsked& operator=(const QuestionAsked&) = delete;
};

// Ends the open question's process, and every one asked from now on as soon as it starts. Only what a
// signal handler may call.
void endQuestions();
// Whether endQuestions() was called: a question since then had no answer, and that is no fault.
bool questionsEnded();

} // namespace rt
