#pragma once
// The clip tables of the four kitchen levels and of the clips they share (the level-up popup, its stars,
// the pause button, the wish bubbles), and their registration under the library's symbol names.

#include "episode/clip/ClipSteps.hpp"

#include "episode/kit/WishBubble.hpp"

#include <string>
#include <vector>

namespace cw::cookaroo {

// The clip rows of each level, one table a level.
const std::vector<ClipRow>& level1Clips();
const std::vector<ClipRow>& level2Clips();
const std::vector<ClipRow>& level3Clips();
const std::vector<ClipRow>& level4Clips();

const std::vector<ClipRow>& kitchenHudClips();

// The wish bubble of the kitchen levels: the kit's bubble, whose stand-in art shows the wish (its child
// `hint`) only while the bubble is open.
class KitchenBubble : public WishBubble {
protected:
    void construct() override;
};

// Registers every kitchen clip class with the episode's library.
void registerKitchenClips(const rt::LibraryPtr& library);

} // namespace cw::cookaroo
