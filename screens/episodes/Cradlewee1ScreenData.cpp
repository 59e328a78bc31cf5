// Cradlewee1's screens. It has no outgoing-link switch, so its family logo and its
// credits page's site links stay visible and open their pages. Its won screen runs a show-and-laugh cycle
// of the heroine; its lost screen a tickling scene.

#include "screens/episodes/Cradlewee1Screens.hpp"

#include "episode/clip/ClipSteps.hpp"
#include "screens/EpisodeScreen.hpp"
#include "screens/EpisodeScreens.hpp"
#include "screens/RowBuilders.hpp"
#include "sound/catalogues/Cradlewee1Sounds.hpp"

#include "episode/EpisodeStatics.hpp"

namespace cw {

namespace {

using S = Cradlewee1Sounds;
using namespace steps;
using rows::screen;

// The won screen's star row (the level-end popup's clip too): one, two or three stars by `star`.
ClipRow starRow() {
    auto shown = [](Clip& c, double rating) {
        if (rating != 0 && c.statics().star != rating) return;
        c.stop();
        c.statics().starFlag = true;
    };
    return {"star_apper_192",
            {{1, {clip::stop()}},
             {2, {clip::playSound(S::SOUND_STAR1)}},
             {8, {[shown](Clip& c) { shown(c, 1); }}},
             {9, {clip::playSound(S::SOUND_STAR2)}},
             {13, {[shown](Clip& c) { shown(c, 2); }}},
             {14, {clip::playSound(S::SOUND_STAR3)}},
             {19, {[shown](Clip& c) { shown(c, 0); }}}}};
}

// The heroine's show clip on the won screen: three passes, the brother laughing after the second.
ClipRow showClip() {
    using namespace clip;
    return {"bodyBaby_Showcopy2_177",
            {{8,
              {count("loopCntH",
                     {{2, {send("rufo", "laugh"), playSound(S::SOUND_MLAUGH), playFrom("fr_loop")}}, {3, {}}},
                     {playFrom("fr_loop")})}},
             {11, {stop(), clip::call("toyPlayDone")}}}};
}

// The heroine's laugh on the won screen: after three laughs the show starts again.
ClipRow laughClip() {
    using namespace clip;
    return {"bodyBabylaughyou_Wincopy2_176",
            {{11,
              {count("loopCntH",
                     {{6, {zero("loopCntH"), stopSound(S::SOUND_LAUGH), clip::call("startShow")}}})}}}};
}

// The lost screen's tickling: the brother's laugh, the heroine's ouch, then she sobs.
ClipRow ticklingClip() {
    using namespace clip;
    return {"bodyBaby_do_ticklingcopy2_137",
            {{34, {playSound(S::SOUND_MLAUGH)}},
             {40, {playSound(S::SOUND_OUCH)}},
             {48, {stop(), clip::call("tickleDone")}}}};
}

EpisodeScreens build() {
    EpisodeScreens e;
    e.id = EpisodeId::Cradlewee1;
    e.hasLinkSwitch = false;
    e.click = S::SOUND_SELECTION;
    e.mouseOver = S::SOUND_MOUSEOVER;

    e.welcome = screen(TapOn::Click);
    e.welcome.taps = {{"BtnPlay", rows::playButton()},
                      {"BtnInstruction", {doc(DocCall::CreateInstruction), click()}},
                      {"BtnSetting", {doc(DocCall::CreateSetting), click()}},
                      {"BtnMoreGame", {click()}},
                      {"BtnAddGame", {click()}}};

    e.tutorial = rows::card(TapOn::Click, rows::levelCards(4));
    e.instruction = screen(TapOn::Click);
    e.instruction.taps = {{"BtnBack", rows::backTo(DocCall::RemoveInstructionScreen)}};
    // No switch: the site links and the company link stay shown and open their pages.
    e.credits = rows::creditsPage(TapOn::Click, DocCall::RemoveCreditScreen, open({LinkCall::SiteURL}));
    e.setting = rows::settingsScreen({{"BtnFacebook", {open({LinkCall::FamilySocial}), click()}},
                                      {"BtnRate", {open({LinkCall::GameLink, "NVBabyBath"}), click()}}},
                                     {});
    e.pause = rows::pauseWithSwitches(true, false, rows::homeFromPause());
    e.pause.taps["btnPlay"] = {require(Cond::Paused), removeSelf(), doc(DocCall::UnpauseGame), click(),
                               set(Flag::Paused, false)};

    e.youWin = screen(TapOn::Click);
    e.youWin.listen.counter.cues = {{7, {toLabel("nuvi", "showAnim"), toLabel("rufo", "fr_view")}}};
    e.youWin.listen.handBack.on = true;
    e.youWin.init = {arm(), showPointer(), updateScore(), updateStar(), currentLevel1()};
    e.youWin.rating = {RatingRule::MeanStarsUp, "starRates", RatingShow::PlayFrom2};
    e.youWin.vars = {{"loopCntH", 0}};
    e.youWin.callbacks = {
        {"toyPlayDone",
         {toLabel("nuvi", "laugh"), play(S::SOUND_MOMLAUGH), play(S::SOUND_LAUGH), toLabel("mom", "laugh")}},
        {"startShow", {toLabel("nuvi", "showAnim"), toLabel("rufo", "fr_view"), toFrame("mom", 1)}}};
    e.youWin.taps = {{"BtnPlayAgain", rows::welcomeThenRemove()}};
    e.youWin.remove = join({stop({S::SOUND_MOMLAUGH, S::SOUND_LAUGH, S::SOUND_MLAUGH}),
                            {setVar("loopCntH", 0), toFrame("nuvi", 1), toFrame("starRates", 1)},
                            stop({S::SOUND_STAR1, S::SOUND_STAR2, S::SOUND_STAR3}),
                            {disarm()}});

    e.youLose = screen(TapOn::Click);
    e.youLose.listen.counter.cues = {
        {7, {toLabel("nuvi", "ouchAnim"), toLabel("rufo", "blank"), hide("table")}}};
    e.youLose.listen.handBack.on = true;
    e.youLose.init = {arm(), showPointer(), updateScore(), currentLevel1()};
    e.youLose.callbacks = {
        {"tickleDone", {toLabel("rufo", "laugh"), toLabel("nuvi", "sobbing"), show("table")}}};
    e.youLose.taps = {{"BtnPlayAgain", rows::welcomeThenRemove()}};
    e.youLose.remove = {toFrame("nuvi", 1), toFrame("rufo", 1), stop(S::SOUND_MLAUGH), stop(S::SOUND_OUCH),
                        disarm()};

    e.exit = rows::exitQuestion(S::SOUND_CLICK, true);

    e.music = {.music = true, .onLevel = 80};
    e.effects = {.music = false, .onLevel = 80};
    e.logo = rows::familyLogo("NVLogo_Cradlewee1");
    e.clips = {starRow(), showClip(), laughClip(), ticklingClip()};
    return e;
}

} // namespace

const EpisodeScreens& screensOfCradlewee1() {
    static const EpisodeScreens row = build();
    return row;
}

} // namespace cw
