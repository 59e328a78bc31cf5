#pragma once
// When the X server goes away, Xlib calls its fatal-error handler and then exit(): exit's destructors
// would free what the renderer's workers still draw through (the kept glyphs and emoji pictures), and
// nothing may touch the dead display again. The window takes that handler and ends the program on the
// spot instead: one line, standard output flushed, exit status 1. No destructor runs and every thread
// ends with the process, so none can use what another has freed.

namespace rt {

// Sets the handler where SDL shows the window on an X display; does nothing elsewhere.
void endOnDisplayLoss();

} // namespace rt
