#pragma once
// The window front end lives in a module of its own (cwwindow.so, with SDL and the analytics client),
// opened only when a window is asked for: a headless run then loads none of the window's libraries.

#include "app/Options.hpp"

namespace app {

// Whether a display can show the window; false, after saying why, when the module does not open.
bool windowDisplayAvailable();
// The game in the window (runWindow of the module); exit code 2 when the module does not open.
int runInWindow(const Options& options);

} // namespace app
