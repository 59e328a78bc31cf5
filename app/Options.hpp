#pragma once
// The command line of cradlewee, parsed into one plain record.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::optional<std::string> autoplay; // an episode name or "all"
    std::optional<int> level;            // --level N: the automatic player plays that level only
    std::string script;                  // --script FILE
    std::string shotsDir;                // --shots DIR
    std::string windowShot;              // --window-shot FILE: the last presented frame, saved at the end
    std::optional<std::uint64_t> seed;
    std::optional<std::uint64_t> frames;
    std::optional<int> monkey; // number of random events
    int repeat = 0;            // --repeat N: the automatic player's run N times in one process; 0: not asked
    std::string modulesDir;    // empty: the build's modules folder
    std::string assetsDir;     // empty: the source tree's assets/
    std::string analyticsUrl, analyticsId;
    std::string library, root;  // --library FILE --root SYMBOL instead of the host
    std::string classes;        // --classes FILE: behaviour classes for the library's symbols
    bool standInLevels = false; // --stand-in-levels: episodes build stand-in levels (flow and screen tests)
    bool help = false;
    bool paint = false;        // --paint: headless runs paint every frame too (to measure painting)
    bool checkRepaint = false; // --check-repaint: each painted frame is compared with a full repaint

    // Scripts and the monkey need the recording services, so they always run headless.
    bool runsHeadless() const { return headless || !script.empty() || monkey.has_value(); }
};

struct ParsedOptions {
    Options options;
    std::string error; // empty when the command line was fine
};

ParsedOptions parseOptions(const std::vector<std::string>& args);
const char* usage();

} // namespace app
