// cradlewee: the game in a window, or headless for scripts, the monkey and the automatic player.

#include "app/CatalogueSoundNames.hpp"
#include "app/ErrnoKept.hpp"
#include "app/FrontEnds.hpp"
#include "app/Options.hpp"
#include "app/StopSignals.hpp"
#include "app/WindowModule.hpp"
#include "app/autoplay/Player.hpp"
#include "runtime/library/PrintableText.hpp"

#include <csignal>
#include <exception>
#include <iostream>

namespace {

void sizeLimitPassed(int) {
    const app::ErrnoKept kept;
}

} // namespace

int main(int argc, char** argv) {
    app::catchStopSignals();
    // A write past the file-size limit (ulimit -f) fails with EFBIG, as one on a full disk fails, and is
    // reported where it was made: by default its signal would kill the program without a word. Caught
    // rather than ignored, so that a program this one starts begins with the default again.
    std::signal(SIGXFSZ, sizeLimitPassed);
    app::ParsedOptions parsed = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "cradlewee: " << parsed.error << "\n" << app::usage();
        return 2;
    }
    app::Options options = parsed.options;
    app::autoplay::install();
    app::installCatalogueSoundNames();
    if (options.help) {
        std::cout << app::usage();
        return 0;
    }
    if (!options.runsHeadless() && !app::windowDisplayAvailable()) {
        std::cout << "cradlewee: no display found; running headless autoplay instead" << std::endl;
        options.headless = true;
        if (!options.autoplay) options.autoplay = "all";
    }
    if (options.runsHeadless() && !options.windowShot.empty()) {
        std::cerr << "cradlewee: --window-shot saves the window's last frame, and this run has no window\n";
        return 2;
    }
    try {
        return options.runsHeadless() ? app::runHeadless(options) : app::runInWindow(options);
    } catch (const std::exception& e) {
        std::cerr << "cradlewee: stopped by an error: " << rt::printable(e.what()) << "\n";
        return 3;
    }
}
