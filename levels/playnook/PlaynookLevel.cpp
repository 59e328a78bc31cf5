/*
 * Adds to the kit's hint level the moves that the nursery levels are written in. A pick goes
 * through pickUp, which carries the copy, sets its home and then calls SetHand; a row from
 * addNurseryDrop ends the carrying by forgetting the home and running the level's reaction. Drops
 * and hand cues both rest on onEnd, which compares the asker's wish with what its bubble shows on
 * stage.
 */
#include "PlaynookLevel.hpp"

#include "PlaynookKit.hpp"

#include "episode/kit/WishBubble.hpp"

#include "sound/catalogues/PlaynookSounds.hpp"

#include "runtime/MovieClip.hpp"

#include <algorithm>
#include <cmath>

namespace cw::playnook {

namespace {

std::shared_ptr<rt::MovieClip> clipPtr(rt::DisplayObject* object) {
    // Null in gives null out, and so does an object that is not a MovieClip, because the cast
    // fails.
    return object ? std::dynamic_pointer_cast<rt::MovieClip>(object->shared()) : nullptr;
}

} // namespace

PlaynookLevel::PlaynookLevel(LevelConstants constants) : HintLevel(playnookKit(), std::move(constants)) {}

PlaynookLevel::~PlaynookLevel() = default;

void PlaynookLevel::setCurrent(const std::string& name, const std::string& path) {
    useClip(asker(name), path.empty() ? nullptr : clipPtr(&clip(path)));
}

rt::MovieClip* PlaynookLevel::current(const std::string& name) const {
    const Asker* a = findAsker(name);
    return a ? a->current().get() : nullptr;
}

void PlaynookLevel::mirror(const std::string& path, bool horizontally) {
    auto& bubble = child(path);
    if (horizontally)
        bubble.scaleX = -bubble.scaleX;
    else
        bubble.scaleY = -bubble.scaleY;
    keepWishUpright(bubble);
}

void PlaynookLevel::upright(const std::string& path) {
    auto& bubble = child(path);
    bubble.scaleY = std::abs(bubble.scaleY);
    keepWishUpright(bubble);
}

void PlaynookLevel::turn(const std::string& path, bool mirrored, bool upsideDown) {
    auto& bubble = child(path);
    bubble.scaleX = mirrored ? -std::abs(bubble.scaleX) : std::abs(bubble.scaleX);
    bubble.scaleY = upsideDown ? -std::abs(bubble.scaleY) : std::abs(bubble.scaleY);
    keepWishUpright(bubble);
}

bool PlaynookLevel::onEnd(const std::string& name, const std::string& wish, bool visible) const {
    const Asker* a = findAsker(name);
    if (!a || a->nextAction() != wish || a->servedAlready()) return false;
    // The wish picture is a child named "hint" inside the bubble, so for "mhint" the path is
    // "mhint.hint". A missing bubble or picture counts as not open.
    const auto* bubble = findClip(a->row().bubble);
    const auto* hint = findClip(a->row().bubble + ".hint");
    return bubble && hint && bubble->currentLabel() == "end" && hint->currentLabel() == wish &&
           (!visible || bubble->visible);
}

void PlaynookLevel::pickUp(const std::string& copy, const std::string& home) {
    carry(copy);
    // When nothing was taken up, the home and the hand stay as they were.
    if (!dragObject()) return;
    dragObject()->visible = true;
    setHome(home.empty() ? nullptr : clipPtr(&clip(home)));
    SetHand();
    leaveShownHome(constants().steppingHomes);
}

void PlaynookLevel::pick(const std::string& name) {
    if (constants().picksByCopyName && !name.empty() && find(defaultCopyOf(name)))
        pickUp(defaultCopyOf(name), name);
}

void PlaynookLevel::release() {
    removeDragObject();
    forgetHome();
}

void PlaynookLevel::addNurseryDrop(DropRule row) {
    // The capture takes the caller's reaction out of the row before the new one is stored in its
    // place, so the two are chained and the home is already forgotten when the reaction runs.
    row.then = [this, then = std::move(row.then)] {
        forgetHome();
        if (then) then();
    };
    row.disablesTarget = false;
    // With atOpenBubble off, the hidden bubble is tested by onEnd without its `visible` flag, and
    // a gate of the caller's must hold as well. Level 1 needs this for Dbaby and Drufo, whose
    // bubbles are hidden at pick-up.
    if (!row.atOpenBubble)
        row.when = [this, asker = row.asker, wish = row.wish, also = std::move(row.when)] {
            return onEnd(asker, wish) && (!also || also());
        };
    addDrop(std::move(row));
}

void PlaynookLevel::stopEffects(const std::vector<int>& ids) {
    for (int id : ids)
        stopEffect(id);
}

void PlaynookLevel::stopRufoSound() {
    using S = PlaynookSounds;
    stopEffects({S::SOUND_MTENSE, S::SOUND_MSOB, S::SOUND_MCRY, S::SOUND_MLAUGH});
}

void PlaynookLevel::addRoomToys(const Gate& when) {
    for (const char* toy : {"ship", "doll", "kitty", "reptile", "flower", "photoframe", "teddy"})
        addTap({.name = toy,
                .then =
                    [this, toy] {
                        if (auto* played = findClip(toy)) played->gotoAndPlay(2);
                    },
                .when =
                    [this, toy, when] {
                        const auto* clip = findClip(toy);
                        // A toy away from frame 1 is still playing, and a tap on it is not taken;
                        // an empty `when` counts as true.
                        return (!when || when()) && clip && clip->currentFrame() == 1;
                    }});
}

void PlaynookLevel::onEnter(rt::Event& event) {
    // The popup's Next button always stands ready: it leads straight on.
    if (auto* next = findClip("levelUp.scoreBox.btnNext")) next->gotoAndStop(1);
    HintLevel::onEnter(event);
}

} // namespace cw::playnook
