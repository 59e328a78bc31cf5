#pragma once
// What an open wish bubble draws, judged on a stage as read: it shows a picture, not only words, and its
// picture singles out the thing that serves the wish from everything else drawn on the stage. A thing
// matches a bubble by what both draw: their glyphs (in their skin tones) and drawn pictures, the colours of
// their tiles and patches, and the words of their captions. The screen checks apply both rules on every frame
// of the walkthroughs; a test applies them to a small scene of its own.

#include "StageReading.hpp"

#include <optional>
#include <string>
#include <vector>

namespace cw {
class LevelKit;
}

namespace cwtest {

// An open wish, its bubble, and the instances that serve it by the level's rows: what a tap on it serves,
// what a pick of it serves, and where a copy that a drop serves with is lifted from (the copy itself
// while it is carried). A zone stands for the thing it lies in or the things drawn in it.
struct OpenWish {
    std::string asker, wish;
    const rt::DisplayObject* bubble = nullptr;
    std::vector<const rt::DisplayObject*> servers;
    std::vector<const rt::DisplayObject*> places; // where a drop that serves it lands: a carry's other half
};

// The thing whose tap lifts `copy` through the level's pick switch by copy name (picksByCopyName: "bib"
// lifts "Dbib"), which no row names; empty where the level's switch does not lift so or has no such copy.
std::string liftedByCopyName(const cw::LevelKit& kit, const std::string& copy);

// The open wishes of the running level with their servers, by its wish book and its pick switch.
std::vector<OpenWish> openWishesOf(const cw::LevelKit& kit);

struct WishFault {
    std::string subject, why;
};

// The words an open bubble says without any picture beside them: a child who cannot read sees an empty
// balloon. Nothing while the balloon is closed or empty.
std::optional<WishFault> wordsWithoutPicture(const StageReading& stage, const rt::DisplayObject& bubble);

// Whether the picture of the open wish's bubble matches a thing that serves it (with the place it is
// carried to) better than it matches any other thing of `level` drawn on the stage (not the bubbles,
// hands and copies of `skip`). Nothing when there is nothing to compare: the bubble shows no picture, or
// nothing drawn that serves it shares anything with it (the serve check judges that).
std::optional<std::vector<WishFault>> wantedToldApart(const StageReading& stage,
                                                      const rt::DisplayObject& level,
                                                      const std::vector<const rt::DisplayObject*>& skip,
                                                      const OpenWish& open);

} // namespace cwtest
