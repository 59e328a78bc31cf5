#include "app/StopSignals.hpp"

#include "app/ErrnoKept.hpp"

#include <atomic>
#include <csignal>
#include <cstring>
#include <iostream>
#include <pthread.h>
#include <semaphore.h>
#include <string>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace app {
namespace {

// Set by the handler, read by the frame loop and by the watch's thread: lock-free, so the handler may.
std::atomic<int> caught{0};
static_assert(std::atomic<int>::is_always_lock_free);
// Where the run is: before its frame loop a signal ends the program at once (nothing would see it).
enum Phase : int { BeforeLoop, InLoop, AfterLoop };
std::atomic<int> phase{BeforeLoop};
// The watch on a stopped run's end: posted by the handler (sem_post may be called in one) once it runs.
sem_t woken;
std::atomic<bool> watching{false};
static_assert(std::atomic<bool>::is_always_lock_free);
std::atomic<bool> runEnded{false};
std::atomic<void (*)()> release{nullptr};
// The same watch without a thread: a timer the first signal arms, whose SIGALRM ends the program.
timer_t timer;
itimerspec timerBound{};
std::atomic<bool> timed{false};

const char* nameOf(int signal) {
    switch (signal) {
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    case SIGHUP:
        return "SIGHUP";
    default:
        return "a signal";
    }
}

timespec spanOf(std::chrono::milliseconds bound) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(bound);
    return {static_cast<time_t>(seconds.count()),
            static_cast<long>(std::chrono::nanoseconds(bound - seconds).count())};
}

// The line of a run ended where it stood, with what a signal handler may call.
void sayStoppedAtOnce(int signal) {
    for (const char* piece : {"cradlewee: stopped by ", nameOf(signal), "\n"}) {
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, piece, std::strlen(piece));
    }
}

void note(int signal) {
    const ErrnoKept kept;
    int none = 0;
    const bool first = caught.compare_exchange_strong(none, signal);
    // A run still opening its files or its display has no gap in which to see the signal, and the call
    // it waits in is restarted: it ends here.
    if (phase.load() == BeforeLoop) {
        sayStoppedAtOnce(signal);
        ::_exit(128 + signal);
    }
    if (auto let = release.load()) let();
    if (first && timed) timer_settime(timer, 0, &timerBound, nullptr);
    if (watching) sem_post(&woken);
}

// A stopped run that did not end by itself within its bound ends here, saying what held it if it had
// not said it was stopped; with what a signal handler may call.
[[noreturn]] void endHeldRun() {
    if (!runEnded) {
        static const char inLoop[] = "cradlewee: stopped by a signal; the frame loop did not end in time\n";
        static const char afterLoop[] =
            "cradlewee: stopped by a signal; the run did not end in time after its frame loop\n";
        const bool ended = phase == AfterLoop;
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, ended ? afterLoop : inLoop,
                                                         ended ? sizeof afterLoop - 1 : sizeof inLoop - 1);
    }
    ::_exit(128 + caught);
}

void timeUp(int) {
    const ErrnoKept kept;
    endHeldRun();
}

// The watch's thread: it sleeps until a signal comes, lets the run end by itself for `bound`, then ends
// the process whatever the run is doing. Nothing here touches what the rest of the program owns.
void watch(std::chrono::milliseconds bound) {
    while (caught == 0 && sem_wait(&woken) != 0) {
    }
    timespec left = spanOf(bound);
    while (nanosleep(&left, &left) != 0) {
    }
    endHeldRun();
}

} // namespace

void catchStopSignals() {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction was {};
        if (sigaction(signal, nullptr, &was) != 0 || was.sa_handler == SIG_IGN) continue;
        struct sigaction act {};
        act.sa_handler = note;
        sigemptyset(&act.sa_mask);
        // Calls under way go on (a picture being written is not cut by EINTR); a second signal kills.
        act.sa_flags = SA_RESTART | SA_RESETHAND;
        sigaction(signal, &act, nullptr);
    }
}

int stopSignal() {
    return caught;
}

void frameLoopStarts() {
    phase = InLoop;
}

void frameLoopEnded() {
    phase = AfterLoop;
}

void endWithinAfterStop(std::chrono::milliseconds bound) {
    if (watching) return;
    sem_init(&woken, 0, 0);
    watching = true;
    std::thread([bound] { watch(bound); }).detach();
}

void endWithinAfterStopByTimer(std::chrono::milliseconds bound) {
    if (timed || watching) return;
    sigevent expiry{};
    expiry.sigev_notify = SIGEV_SIGNAL;
    expiry.sigev_signo = SIGALRM;
    if (timer_create(CLOCK_MONOTONIC, &expiry, &timer) != 0) return endWithinAfterStop(bound);
    timerBound.it_value = spanOf(bound);
    struct sigaction act {};
    act.sa_handler = timeUp;
    sigfillset(&act.sa_mask); // a second stop signal does not cut the line short
    sigaction(SIGALRM, &act, nullptr);
    sigset_t alarm;
    sigemptyset(&alarm);
    sigaddset(&alarm, SIGALRM);
    pthread_sigmask(SIG_UNBLOCK, &alarm, nullptr); // whatever the program was started with
    timed = true;
}

void releaseOnStop(void (*let)()) {
    release = let;
}

int stoppedBy(int signal) {
    runEnded = true;
    std::cout.flush();
    std::cerr << "cradlewee: stopped by " << nameOf(signal) << "\n";
    return 128 + signal;
}

int stoppedAfterLoop(int status) {
    const int signal = caught;
    return signal != 0 && !runEnded ? stoppedBy(signal) : status;
}

} // namespace app
