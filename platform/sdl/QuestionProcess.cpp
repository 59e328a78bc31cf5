#include "platform/sdl/QuestionProcess.hpp"

#include <atomic>
#include <csignal>
#include <mutex>
#include <new>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace rt {
namespace {

// Seen by the game and by the question's process alike: the child says who it is, the game says the
// questions are over. Either the game sees the child's pid or the child sees the end (both are
// sequentially consistent), so a question forked while the game ends them ends too.
struct Shared {
    std::atomic<pid_t> question{0};
    std::atomic<bool> ended{false};
};
static_assert(std::atomic<pid_t>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

std::atomic<Shared*> shared{nullptr}; // read by endQuestions() in a signal handler
// In the game only: a question is being asked, and by which process.
std::atomic<bool> asking{false};
pid_t game = 0;

// Runs in every child forked, first thing: only the question's is changed, with what a signal handler
// may call (the game has other threads).
void questionForked() {
    if (!asking) return;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction was {};
        if (sigaction(signal, nullptr, &was) != 0 || was.sa_handler == SIG_IGN) continue;
        struct sigaction byDefault {};
        byDefault.sa_handler = SIG_DFL;
        sigaction(signal, &byDefault, nullptr);
    }
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    Shared* seen = shared;
    seen->question = ::getpid();
    if (::getppid() != game || seen->ended) ::_exit(1); // the game ended, or ends its questions
}

void prepare() {
    void* page = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED) return; // questions are then asked as SDL asks them
    game = ::getpid();
    shared = new (page) Shared;
    ::pthread_atfork(nullptr, nullptr, questionForked);
}

} // namespace

QuestionAsked::QuestionAsked() {
    static std::once_flag prepared;
    std::call_once(prepared, prepare);
    asking = shared.load() != nullptr;
}

QuestionAsked::~QuestionAsked() {
    asking = false;
    if (Shared* seen = shared) seen->question = 0; // reaped by SDL by now
}

void endQuestions() {
    Shared* seen = shared;
    if (!seen) return;
    seen->ended = true;
    if (const pid_t question = seen->question; question > 0) ::kill(question, SIGKILL);
}

bool questionsEnded() {
    const Shared* seen = shared;
    return seen && seen->ended;
}

} // namespace rt
