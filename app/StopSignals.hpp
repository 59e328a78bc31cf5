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
// not ended by then (the window: a native question box holds the main thread until answered; headless:
// a call that never returns).
void endWithinAfterStop(std::chrono::milliseconds bound);
// The run the signal stopped has ended: says so, and gives the exit status, 128 + the signal.
int stoppedBy(int signal);

} // namespace app
