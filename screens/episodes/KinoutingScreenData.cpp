// Kinouting's screens. Its won screen repeats a plane throw and the laughs after it,
// its lost screen a tantrum; both stay until Play Again or the host's back button.

#include "screens/episodes/KinoutingScreens.hpp"

#include "episode/clip/ClipSteps.hpp"
#include "screens/EpisodeScreen.hpp"
#include "screens/EpisodeScreens.hpp"
#include "screens/RowBuilders.hpp"
#include "sound/catalogues/KinoutingSounds.hpp"

#include "episode/EpisodeStatics.hpp"

namespace cw {

namespace {

using S = KinoutingSounds;
using namespace steps;
using rows::screen;

// The won screen's star row; nothing starts it, since the episode's levels store no ratings to average.
ClipRow wonStars() {
    auto shown = [](Clip& c, double rating) {
        if (rating != 0 && c.statics().star != rating) return;
        c.statics().starFlag = true;
        c.stop();
    };
    return {"star_appe4_01_687",
            {{1, {clip::stop(), clip::stopSounds({S::SOUND_STAR1, S::SOUND_STAR2, S::SOUND_STAR3})}},
             {2, {clip::playSound(S::SOUND_STAR1)}},
             {7, {[shown](Clip& c) { shown(c, 1); }}},
             {8, {clip::playSound(S::SOUND_STAR2)}},
             {12, {[shown](Clip& c) { shown(c, 2); }}},
             {13, {clip::playSound(S::SOUND_STAR3)}},
             {18, {[shown](Clip& c) { shown(c, 0); }}}}};
}

std::vector<ClipRow> wonScene() {
    return {{"Mc_Babystanding_You_Win_681", {{1, {clip::stop()}}, {3, {[](Clip& c) {
                                                                       c.stopSound(S::SOUND_MLAUGH);
                                                                       c.stopSound(S::SOUND_LAUGH);
                                                                   }}}}},
            {"rufo_sit_You_Win_682", {{1, {[](Clip& c) {
                                           c.stop();
                                           c.mouseChildren = false;
                                       }}}}},
            // The first throw is silent; every later one has its sound.
            {"rufo_throw_Planecopy_683",
             {{1, {clip::stop()}},
              {5, {clip::when("flag1", {clip::playSound(S::SOUND_PLANE1)})}},
              {40, {clip::stop(), clip::call("planeGone")}}}}};
}

// The brother's tantrum on the lost screen: one return to "fr_loop", then the screen's angerShown.
ClipRow angryClip() {
    using namespace clip;
    return {"rufo_Angry_n_thumpingcopy_664",
            {{7, {playSound(S::SOUND_MSCREAM)}},
             {20, {count("cnt1", {{2, {zero("cnt1")}}}, {playFrom("fr_loop")})}},
             {27, {stop(), clip::call("angerShown")}}}};
}

EpisodeScreens build() {
    EpisodeScreens e;
    e.id = EpisodeId::Kinouting;
    e.hasLinkSwitch = true;
    e.click = S::SOUND_SELECTION;
    e.mouseOver = S::SOUND_MOUSEOVER;

    e.welcome = rows::settingsWelcome(true, false);

    e.tutorial = rows::card(TapOn::Click, rows::levelCards(4));
    e.instruction = screen(TapOn::Click);
    e.instruction.taps = {{"BtnBack", rows::backTo(DocCall::CreateWelcome)}};
    e.credits = rows::creditsPage(TapOn::Click, DocCall::CreateWelcome, open({LinkCall::SiteURL}));
    e.setting = rows::settingsScreen({{"BtnFacebook", {open({LinkCall::FamilySocial}), click()}},
                                      {"BtnRate", {open({LinkCall::StorePage, "NVBeachDay"}), click()}}},
                                     {"BtnFacebook"});
    e.pause = rows::pauseWithSwitches(false, true, rows::homeFromPause());

    // After each throw the children laugh for 60 frames, then the next plane goes.
    e.youWin = screen(TapOn::Click);
    e.youWin.listen.counter.gate = "flag";
    e.youWin.listen.counter.cues = {
        {60,
         {setVar("cnt", 0), setVar("flag", 0), stop(S::SOUND_LAUGH), toFrame("nuvi", 1), toFrame("rufo", 1),
          playFrom("rufo.innerRufo", 2)}}};
    e.youWin.init =
        join({{arm(), updateScore(), currentLevel1()}, hideWithoutLinks({"BtnMoreGame", "imgLinks"})});
    e.youWin.vars = {{"flag", 0}, {"flag1", 0}};
    e.youWin.callbacks = {{"planeGone",
                           {setVar("flag1", 1), toFrame("rufo", 2), toFrame("nuvi", 2), play(S::SOUND_MLAUGH),
                            play(S::SOUND_LAUGH), setVar("flag", 1)}}};
    e.youWin.taps = {
        {"BtnPlayAgain", {set(Flag::StarFlag, false), doc(DocCall::CreateWelcome), click(), removeSelf()}}};
    e.youWin.remove =
        join({{setVar("flag", 0)},
              stop({S::SOUND_LAUGH, S::SOUND_MLAUGH, S::SOUND_PLANE1, S::SOUND_STAR1, S::SOUND_STAR2}),
              {toFrame("nuvi", 1), toFrame("rufo", 2), disarm()}});

    // The brother thumps 25 frames in and again 95 frames after each tantrum.
    e.youLose = screen(TapOn::Click);
    e.youLose.listen.counter.cues = {{25, {toFrame("rufo", 2)}}};
    e.youLose.init = join({{arm(), showPointer(), updateScore(), currentLevel1()},
                           hideWithoutLinks({"BtnMoreGame", "imgLinks"})});
    e.youLose.vars = {{"cnt1", 0}};
    e.youLose.callbacks = {{"angerShown", {toFrame("rufo", 1), toFrame("nuvi", 2), setVar("cnt", -70)}}};
    e.youLose.taps = {{"BtnPlayAgain", rows::welcomeThenRemove()}};
    e.youLose.remove = {toFrame("rufo", 1), stop(S::SOUND_MLAUGH), stop(S::SOUND_MSCREAM), disarm()};

    e.music = {.music = true, .onLevel = 80};
    e.effects = {.music = false, .onLevel = 80};
    e.logo = {
        .symbol = "NVLogo_Kinouting", .stops = true, .onlyChild = "btnLogo", .target = {LinkCall::MainSite}};
    e.links = {{.symbol = "moregames_1_674", .target = {LinkCall::GameLink, "NVGardenDay"}}};
    e.clips = wonScene();
    e.clips.push_back(wonStars());
    e.clips.push_back(angryClip());
    // The pause screen's music toggle, which the screen itself switches.
    e.clips.push_back({"MusicBTcopy2_594", {{1, {clip::stop(), clip::buttonMode()}}}});
    return e;
}

} // namespace

const EpisodeScreens& screensOfKinouting() {
    static const EpisodeScreens row = build();
    return row;
}

} // namespace cw
