#include "screens/TutorialCard.hpp"

#include "episode/EpisodeStatics.hpp"

namespace cw {

// A level number without a card of its own leaves the card on the frame it stands on.
bool TutorialCard::runOwn(const Step& step) {
    if (step.op != Op::CardFrame) return false;
    auto it = row().cardFrames.find(statics().currentLevel);
    if (it != row().cardFrames.end())
        gotoAndStop(it->second);
    else
        stop();
    return true;
}

} // namespace cw
