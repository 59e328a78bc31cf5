#include "platform/sdl/DisplayLoss.hpp"

#include "platform/sdl/QuestionProcess.hpp"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

namespace rt {
namespace {

// Xlib's handler type, without Xlib's headers: SDL loads Xlib itself.
using FatalHandler = int (*)(void* display);
using SetFatalHandler = FatalHandler (*)(FatalHandler);

int displayLost(void*) {
    // Called inside an Xlib call on the thread that found the connection gone; other threads go on
    // meanwhile. Only what needs no more than this thread: the output said so far, the line, the end.
    // The question's process goes first: from the game, its child; in the question's process, whose own
    // connection went too, itself, before it says anything (the game says it).
    endQuestions();
    std::fflush(stdout);
    static const char line[] = "cradlewee: the display was lost; the game ends\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line, sizeof line - 1);
    ::_exit(1);
}

} // namespace

void endOnDisplayLoss() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return;
    // The handler is one for all of the process's connections (a message box opens its own).
    void* xlib = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) return;
    if (auto set = reinterpret_cast<SetFatalHandler>(::dlsym(xlib, "XSetIOErrorHandler"))) set(displayLost);
    ::dlclose(xlib); // the reference NOLOAD took; SDL's keeps Xlib loaded
}

} // namespace rt
