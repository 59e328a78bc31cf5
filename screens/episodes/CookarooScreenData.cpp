// Cookaroo's screens: the tables of its welcome, card, instruction, credits, settings, pause,
// won, lost and exit screens, toggles and link clips.

#include "screens/episodes/CookarooScreens.hpp"

#include "episode/clip/ClipSteps.hpp"
#include "screens/EpisodeScreens.hpp"
#include "screens/RowBuilders.hpp"
#include "sound/catalogues/CookarooSounds.hpp"

#include "episode/EpisodeStatics.hpp"

namespace cw {

namespace {

using S = CookarooSounds;
using namespace steps;
using rows::screen;

// The won screen's self-starting star row: it stops after `star` stars and then opens Play Again.
ClipRow wonStars() {
    // Acts only on the frame that belongs to the rating. The flag it sets is what Play Again waits
    // for.
    auto starsShown = [](Clip& c, double rating, bool stops) {
        if (c.statics().star != rating) return;
        c.statics().starFlag = true;
        if (stops) c.stop();
    };
    // With star 2, frame 6 does not match, the second sound plays on frame 7, and frame 11 sets
    // the flag and stops, so the third sound on frame 12 is not reached. With star 3, frame 17
    // only sets the flag and frame 18 stops the clip.
    return {"star_appe4_01youwinstar_754",
            {{2, {clip::playSound(S::SOUND_STAR1)}},
             {6, {[starsShown](Clip& c) { starsShown(c, 1, true); }}},
             {7, {clip::playSound(S::SOUND_STAR2)}},
             {11, {[starsShown](Clip& c) { starsShown(c, 2, true); }}},
             {12, {clip::playSound(S::SOUND_STAR3)}},
             {17, {[starsShown](Clip& c) { starsShown(c, 3, false); }}},
             {18, {clip::stop()}}}};
}

EpisodeScreens build() {
    EpisodeScreens e;
    e.id = EpisodeId::Cookaroo;
    e.hasLinkSwitch = true;
    e.click = S::SOUND_SELECTION;
    e.mouseOver = S::SOUND_MOUSEOVER;

    e.welcome = rows::settingsWelcome(false, true);
    // Assigning remove replaces the whole list, so disarm has to be named again; without it the
    // listeners would stay registered. The line must follow the assignment of the whole welcome
    // row, which would overwrite it.
    e.welcome.remove = {stop(S::SOUND_LAUGH), disarm()};

    e.tutorial = rows::card(TapOn::Click, rows::levelCards(4));
    e.instruction = screen(TapOn::Click);
    e.instruction.taps = {{"BtnBack", rows::backTo(DocCall::RemoveInstructionScreen)}};
    e.credits = rows::creditsPage(TapOn::Click, DocCall::RemoveCreditScreen, open({LinkCall::SiteURL}));
    e.setting = rows::settingsScreen({{"BtnFaceBook", {open({LinkCall::FamilySocial}), click()}},
                                      {"BtnRate", {open({LinkCall::GameLink, "NVCookaroo"}), click()}}},
                                     {"BtnFaceBook", "BtnRate"});
    e.pause = rows::pauseWithSwitches(true, true, rows::homeFromPause());

    e.youWin = screen(TapOn::Click);
    // The laugh runs from count 130 to 200, where setting cnt back to 0 starts the cycle again.
    // The name must match the counter's var, whose default is cnt; otherwise the count would run
    // past 200 and the cues would not repeat.
    e.youWin.listen.counter.cues = {
        {130, {toLabel("baby1", "laugh"), play(S::SOUND_LAUGH)}},
        {200, {setVar("cnt", 0), toLabel("baby1", "normal"), stop(S::SOUND_LAUGH)}}};
    // The default of 60 frames stands, and once limits the return to a single attempt instead of
    // one every 60 frames.
    e.youWin.listen.handBack = {.on = true, .once = true};
    e.youWin.init =
        join({{arm(), showPointer(), updateScore(), updateStar(), stopAllEffects(), currentLevel1()},
              hideWithoutLinks({"BtnMoreGame", "imgLinks"})});
    // Star ratings of 3, 3, 2 and 2 add up to 10, and 10 / 4 = 2.5 rounds up to 3. The star row
    // compares the rating for equality, so it relies on this whole number. Nothing is the right
    // way to show it because the row's own frame actions stop it.
    e.youWin.rating = {RatingRule::MeanStarsUp, "starAnim", RatingShow::Nothing};
    // The condition comes first, so a tap before the stars have finished does nothing, not even
    // the click sound. Clearing the flag afterwards makes the next won screen wait for its own
    // stars.
    e.youWin.taps = {{"BtnPlayAgain",
                      {require(Cond::StarFlag), removeSelf(), set(Flag::StarFlag, false),
                       doc(DocCall::CreateWelcome), click()}},
                     {"BtnMoreGame", {click()}}};
    // Sending the star row to frame 1 also halts it there, so a screen removed halfway through
    // does not go on to the next star's sound.
    e.youWin.remove = join({stop({S::SOUND_STAR1, S::SOUND_STAR2, S::SOUND_STAR3}),
                            {toFrame("starAnim", 1), stop(S::SOUND_LAUGH), disarm()}});

    e.youLose = screen(TapOn::Click);
    e.youLose.listen.handBack = {.on = true, .once = true};
    e.youLose.init = join({{arm(), showPointer(), updateScore(), currentLevel1(), stopAllEffects()},
                           hideWithoutLinks({"BtnMoreGame", "imgLinks"})});
    e.youLose.taps = {{"BtnPlayAgain", rows::welcomeThenRemove()},
                      {"BtnReplay", {doc(DocCall::StartLevel), click(), removeSelf()}},
                      {"BtnMoreGame", {click()}}};
    e.youLose.remove = {stop(S::SOUND_SOB), disarm()};

    e.exit = rows::exitQuestion(S::SOUND_CLICK, false);

    // Both toggles leave appliesWhenBuilt and followsLullaby off: building them does not touch the
    // volume, and switching on restores 80 percent.
    e.music = {.music = true, .onLevel = 80};
    e.effects = {.music = false, .onLevel = 80};
    // Each symbol is the name its clip is registered under and must match the library's symbol
    // exactly.
    e.links = {
        {.symbol = "Symbol2logo_49", .stops = true, .onlyChild = "btnLogo", .target = {LinkCall::MainSite}},
        {.symbol = "Symbol1copy11_745", .target = {LinkCall::GameLink, "NVKinfold"}},
        {.symbol = "imaglink1_742", .target = {LinkCall::GameLink, "NVCradlewee"}}};
    e.clips = {wonStars()};
    return e;
}

} // namespace

// The table is built on the first call and then lives until the program ends. Toggles and scripted
// clips keep references into it, so it must not be rebuilt or returned by value.
const EpisodeScreens& screensOfCookaroo() {
    static const EpisodeScreens row = build();
    return row;
}

} // namespace cw
