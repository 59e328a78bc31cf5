#include "KitchenClips.hpp"

#include "Cookaroo.hpp"

#include "episode/EpisodeStatics.hpp"
#include "runtime/ClassSpace.hpp"
#include "runtime/services/Services.hpp"
#include "sound/SoundController_Cookaroo.hpp"

namespace cw {
namespace {

using S = CookarooSounds;

void showCursor() {
    if (rt::services().cursor) rt::services().cursor->show();
}

void playSoundNow(int id) {
    if (auto& sound = Cookaroo::statics().soundController) sound->playSound(id);
}

// The stars of the popup: one a sound, and a stop (with the gate flag that lets the buttons act) after
// as many stars as the level's rating.
ClipAction starsShown(int stars, bool stops) {
    return [stars, stops](LevelClip& c) {
        auto& s = Cookaroo::statics();
        if (static_cast<int>(s.star) != stars) return;
        s.starFlag = true;
        if (stops) c.stop();
    };
}

const std::vector<ClipRow> hudRows{
    // The level-up popup rests closed on frame 1 (the stand-in art hides it there) and stops on "end".
    {"Levelup_254",
     0,
     {{1, all({stopHere(),
               [](LevelClip& c) {
                   showCursor();
                   c.visible = false;
               },
               input(false, false)})},
      {2, [](LevelClip& c) { c.visible = true; }},
      {19, all({stopHere(),
                [](LevelClip& c) {
                    c.mc("scoreBox.starAnim").gotoAndPlay(2);
                    showCursor();
                },
                input(true, true)})}}},
    {"star_appe4_01_258",
     0,
     {{1, stopHere()},
      {2, [](LevelClip&) { playSoundNow(S::SOUND_STAR1); }},
      {6, starsShown(1, true)},
      {7, [](LevelClip&) { playSoundNow(S::SOUND_STAR2); }},
      {11, starsShown(2, true)},
      {12, [](LevelClip&) { playSoundNow(S::SOUND_STAR3); }},
      {17, starsShown(3, false)},
      {18, stopHere()}}},
    {"Mc_pausebuttoncopy_466", 0, {{1, all({stopHere(), childrenOff()})}}},
    {"Rtoyanimst3_137", 0, {{1, all({stopHere(), input(true, false)})}}},
    {"Symbol17_758", 0, {{1, input(false, false)}}},
};

} // namespace

const std::vector<ClipRow>& kitchenHudClips() {
    return hudRows;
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
        registerClips(library, *rows);
    for (const char* bubble : {"MC_Step1_Hint_276", "MC_Step2_Hint_470", "MC_Step3_Hint_555",
                               "MC_Step3_Hintfrrufo_564", "MC_Step4_Hint_689"})
        rt::ClassSpace::shared().registerClass<KitchenBubble>(bubble, library);
}

} // namespace cw
