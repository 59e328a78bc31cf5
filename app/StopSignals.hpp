#pragma once
// SIGTERM, SIGINT and SIGHUP end a run between two frames rather than in the middle of one: the handler
// only notes the signal, the frame loop sees it at its next gap and ends there, the run finishes as at
// its last frame (a shot being written is renamed into place first) and the program exits with 128 +
// the signal. Before the frame loop starts (files read, the display looked for) a signal ends the
// program at once, saying so, with the same status: nothing there would see it. A signal ignored when
// the program starts (nohup) stays ignored; a second one of the same kind ends the program at once.

#include <chrono>

namespace app {

// Installs the handlers; once, before SDL starts (which then leaves them alone).
void catchStopSignals();
// The signal caught so far, 0 while none was.
int stopSignal();
// The frame loop runs from now on (a signal is noted for its next gap), or has ended.
void frameLoopStarts();
void frameLoopEnded();
// From now on a caught signal ends the program `bound` after it arrived even where the frame loop has
// not ended by then (the window: whatever holds its main thread in a call that does not return;
// headless: a call that never returns).
void endWithinAfterStop(std::chrono::milliseconds bound);
// The same by a timer the first caught signal arms, whose SIGALRM ends the program: the process keeps
// one thread (with a second one every shared_ptr count and every malloc takes its locked path).
void endWithinAfterStopByTimer(std::chrono::milliseconds bound);
// What holds the main thread away from the frame loop's gaps (the window's question box), let go of by
// the handler when a signal is caught so that the loop sees it; `release` is only what a handler may call.
void releaseOnStop(void (*release)());
// The run the signal stopped has ended: says so, and gives the exit status, 128 + the signal.
int stoppedBy(int signal);
// The status of a run that ended by itself, given up on by a signal caught after its frame loop (as it
// closed its sound device): then stoppedBy's, said once.
int stoppedAfterLoop(int status);

} // namespace app
