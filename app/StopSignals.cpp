#include "app/StopSignals.hpp"

#include <atomic>
#include <csignal>
#include <cstring>
#include <iostream>
#include <semaphore.h>
#include <string>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace app {
namespace {

volatile std::sig_atomic_t caught = 0;
// The watch on a stopped run's end: posted by the handler (sem_post may be called in one) once it runs.
sem_t woken;
volatile std::sig_atomic_t watching = 0;
std::atomic<bool> runEnded{false};

void note(int signal) {
    if (caught == 0) caught = signal;
    if (watching) sem_post(&woken);
}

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

// The watch's thread: it sleeps until a signal comes, lets the run end by itself for `bound`, then ends
// the process whatever the run is doing. Nothing here touches what the rest of the program owns.
void watch(std::chrono::milliseconds bound) {
    while (caught == 0 && sem_wait(&woken) != 0) {
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(bound);
    timespec left{static_cast<time_t>(seconds.count()),
                  static_cast<long>(std::chrono::nanoseconds(bound - seconds).count())};
    while (nanosleep(&left, &left) != 0) {
    }
    if (!runEnded) {
        static const char line[] = "cradlewee: stopped by a signal; the frame loop did not end in time\n";
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line, sizeof line - 1);
    }
    ::_exit(128 + caught);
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

void endWithinAfterStop(std::chrono::milliseconds bound) {
    if (watching) return;
    sem_init(&woken, 0, 0);
    watching = 1;
    std::thread([bound] { watch(bound); }).detach();
}

int stoppedBy(int signal) {
    runEnded = true;
    std::cout.flush();
    std::cerr << "cradlewee: stopped by " << nameOf(signal) << "\n";
    return 128 + signal;
}

} // namespace app
