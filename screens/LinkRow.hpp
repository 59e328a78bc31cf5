#pragma once
// One link clip of an episode's screens (a family logo, a more-games button, a store button, a
// cross-promotion thumbnail): on which frame it arms its tap, what the tap opens.

#include "screens/LinkTarget.hpp"

#include <string>

namespace cw {

struct LinkRow {
    std::string symbol{};          // the library symbol and class name
    int armFrame = 1;              // taps before this frame do nothing
    bool stops = false;            // stops on the arming frame
    std::string onlyChild{};       // the tap acts only on the child of this name ("btnLogo")
    LinkTarget target{};           // None: the clip only shapes how its taps are reported
    bool hiddenByShowLogo = false; // invisible from construction while the episode's showLogo is set
    bool wholeButton = false;      // on frame 1: a hand cursor, children deaf, so taps report the clip
    bool leadsOn = false;          // frame 1 goes straight on to frame 2
};

} // namespace cw
