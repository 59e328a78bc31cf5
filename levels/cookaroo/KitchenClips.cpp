#include "KitchenClips.hpp"

#include "Cookaroo.hpp"
#include "Step_Cookaroo.hpp"

#include "episode/EpisodeStatics.hpp"
#include "runtime/ClassSpace.hpp"
#include "runtime/services/Services.hpp"
#include "sound/SoundController_Cookaroo.hpp"

namespace cw::cookaroo {
namespace {

using namespace clip;

using S = CookarooSounds;

void showCursor() {
    if (rt::services().cursor) rt::services().cursor->show();
}

// The popup rests hidden, the pointer shown.
clip::Step hiddenWithCursor() {
    return [](Clip& c) {
        showCursor();
        c.visible = false;
    };
}

// The popup stands open: its stars start playing, the pointer shown.
clip::Step starsStart() {
    return [](Clip& c) {
        c.mc("scoreBox.starAnim").gotoAndPlay(2);
        showCursor();
    };
}

// The stars of the popup: one a sound, and a stop (with the gate flag that lets the buttons act) after
// as many stars as the level's rating.
clip::Step starsShown(int stars, bool stops) {
    return [stars, stops](Clip& c) {
        auto& s = c.statics();
        if (static_cast<int>(s.star) != stars) return;
        s.starFlag = true;
        if (stops) c.stop();
    };
}

} // namespace

const std::vector<ClipRow>& kitchenHudClips() {
    static const std::vector<ClipRow> rows{
        // The level-up popup rests closed on frame 1 (the stand-in art hides it there) and stops on "end".
        {"Levelup_254",
         {{1, {stop(), hiddenWithCursor(), input(false, false)}},
          {2, {[](Clip& c) { c.visible = true; }}},
          {19, {stop(), starsStart(), input(true, true)}}},
         1},
        {"star_appe4_01_258",
         {{1, {stop()}},
          {2, {playSound(S::SOUND_STAR1)}},
          {6, {starsShown(1, true)}},
          {7, {playSound(S::SOUND_STAR2)}},
          {11, {starsShown(2, true)}},
          {12, {playSound(S::SOUND_STAR3)}},
          {17, {starsShown(3, false)}},
          {18, {stop()}}},
         3},
        {"Mc_pausebuttoncopy_466", {{1, {stop(), childInput(false)}}}},
        {"Rtoyanimst3_137", {{1, {stop(), input(true, false)}}}},
        {"Symbol17_758", {{1, {input(false, false)}}}},
    };
    static const std::vector<ClipRow> served = serving(2, isA<Step_Cookaroo>, rows);
    return served;
}

void KitchenBubble::construct() {
    WishBubble::construct();
    addFrameScript(1, [this] {
        stop();
        if (auto* hint = find("hint")) hint->visible = false;
    });
    addFrameScript(2, [this] {
        if (auto* hint = find("hint")) hint->visible = true;
    });
}

void registerKitchenClips(const rt::LibraryPtr& library) {
    for (const auto* rows :
         {&kitchenHudClips(), &level1Clips(), &level2Clips(), &level3Clips(), &level4Clips()})
        registerClipTable(*rows, Cookaroo::statics(), library);
    for (const char* bubble : {"MC_Step1_Hint_276", "MC_Step2_Hint_470", "MC_Step3_Hint_555",
                               "MC_Step3_Hintfrrufo_564", "MC_Step4_Hint_689"})
        rt::ClassSpace::shared().registerClass<KitchenBubble>(bubble, library);
}

} // namespace cw::cookaroo
