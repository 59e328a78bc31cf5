#pragma once
// The two ways cradlewee runs: headless (virtual clock, recording services, as fast as possible) and in
// the window (real clock, SDL services, paced to 25 frames a second). Each returns the exit code.
// runWindow is the window module's (WindowModule.hpp opens it); the program calls runInWindow.

#include "app/Options.hpp"

namespace app {

int runHeadless(const Options& options);
int runWindow(const Options& options);

// Frames a run without another end goes on for: bare --headless.
inline constexpr std::uint64_t DEFAULT_FRAMES = 1000;

} // namespace app
