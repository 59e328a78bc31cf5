#include "app/WindowModule.hpp"

#include <dlfcn.h>

#include <iostream>

namespace app {
namespace {

// What the module exports (WindowEntry.cpp).
struct WindowEntries {
    bool (*displayAvailable)() = nullptr;
    int (*run)(const Options&) = nullptr;
};

// Opened once and kept: the window's libraries start threads that outlive any one call.
const WindowEntries* windowModule() {
    static const WindowEntries* entries = []() -> const WindowEntries* {
        void* handle = dlopen(CW_WINDOW_MODULE, RTLD_NOW | RTLD_LOCAL);
        static WindowEntries found;
        if (handle) {
            found.displayAvailable =
                reinterpret_cast<bool (*)()>(dlsym(handle, "cw_window_display_available"));
            found.run = reinterpret_cast<int (*)(const Options&)>(dlsym(handle, "cw_window_run"));
        }
        if (found.displayAvailable && found.run) return &found;
        const char* why = dlerror();
        std::cerr << "cradlewee: cannot open the window module " << CW_WINDOW_MODULE << ": "
                  << (why ? why : "its entries are missing") << "\n";
        return nullptr;
    }();
    return entries;
}

} // namespace

bool windowDisplayAvailable() {
    const WindowEntries* window = windowModule();
    return window && window->displayAvailable();
}

int runInWindow(const Options& options) {
    const WindowEntries* window = windowModule();
    return window ? window->run(options) : 2;
}

} // namespace app
