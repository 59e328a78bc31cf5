/*
 * Opens the window module on first use and forwards both calls through the function pointers found
 * in it.
 */
#include "app/WindowModule.hpp"

#include "app/OwnModule.hpp"

namespace app {
namespace {

// What the module exports (WindowEntry.cpp).
struct WindowEntries {
    bool (*displayAvailable)() = nullptr;
    int (*run)(const Options&) = nullptr;
};

const WindowEntries* windowModule() {
    // Runs once: a failed open is kept as null and not tried again.
    static const WindowEntries* entries = []() -> const WindowEntries* {
        const std::vector<void*> found =
            openOwnModule(CW_WINDOW_MODULE, "window", {"cw_window_display_available", "cw_window_run"});
        if (found.empty()) return nullptr;
        // The indexes follow the order of the names above, and the casts must match the signatures
        // in WindowEntry.cpp.
        static const WindowEntries window{reinterpret_cast<bool (*)()>(found[0]),
                                          reinterpret_cast<int (*)(const Options&)>(found[1])};
        return &window;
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
