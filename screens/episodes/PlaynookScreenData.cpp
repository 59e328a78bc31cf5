// Playnook's screens: five level cards; the won screen stores the run's total in the
// static finalScore; the lost screen plays the blocks scene that the document class starts.

#include "screens/episodes/PlaynookScreens.hpp"

#include "episode/clip/ClipSteps.hpp"
#include "screens/EpisodeScreens.hpp"
#include "screens/RowBuilders.hpp"
#include "sound/catalogues/PlaynookSounds.hpp"

#include "episode/EpisodeStatics.hpp"

namespace cw {

namespace {

using S = PlaynookSounds;
using namespace steps;
using rows::screen;

// The won screen's star row, read as a smiley rating: one star for 3, two for 2, three otherwise.
ClipRow wonStars() {
    return {"star_appe4_01_1176",
            {{1, {clip::stop(), clip::stopSounds({S::SOUND_STAR1, S::SOUND_STAR2, S::SOUND_STAR3})}},
             {2, {clip::playSound(S::SOUND_STAR1)}},
             {7, {[](Clip& c) {
                  if (c.statics().star != 3) return;
                  c.stop();
                  c.stopSound(S::SOUND_STAR1);
              }}},
             {8, {clip::playSound(S::SOUND_STAR2)}},
             {12, {[](Clip& c) {
                  if (c.statics().star == 2) c.stop();
              }}},
             {13, {clip::playSound(S::SOUND_STAR3)}},
             {18, {clip::stop()}}}};
}

// The lost screen's scene: the heroine plays with her blocks, the brother knocks them down, she sobs.
// The heroine's block clip is also a pose of level 3; there it only stops.
std::vector<ClipRow> lostScene() {
    using namespace clip;
    using Lost = YouLose_Playnook;
    return {{"Mc_Babystanding3_4Llose_1143", {{1, {stop(), stopSound(S::SOUND_SOB)}}}},
            {"bodyBaby3_4normalLcopy4_1144",
             {{1, {stop()}}, {32, {stop(), only<Lost>({send("animrufo", "dropblocks")})}}}},
            {"rufo_lose_1147",
             {{1, {stop(), stopSounds({S::SOUND_MTENSE, S::SOUND_MSOB, S::SOUND_MCRY, S::SOUND_MLAUGH})}}}},
            {"rufofdffdcopy_1150",
             {{41,
               {stop(), only<Lost>({playSound(S::SOUND_SOB), send("animbaby", "sobbing"),
                                    clip::show("removeMc"), sendStep("animrufo", 1)})}}}}};
}

EpisodeScreens build() {
    EpisodeScreens e;
    e.id = EpisodeId::Playnook;
    e.hasLinkSwitch = true;
    e.click = S::SOUND_CLICK;

    e.welcome = rows::settingsWelcome(true, true);

    e.tutorial = rows::card(TapOn::Click, rows::levelCards(5));
    e.instruction = screen(TapOn::Click);
    e.instruction.taps = {{"BtnBack", rows::backTo(DocCall::CreateWelcome)}};
    e.credits = rows::creditsPage(TapOn::Click, DocCall::RemoveCreditScreen, open({LinkCall::CompanySite}));
    // Its placed rate button is `btnStar`; it opens the stand-alone edition's store page, as BtnRate would.
    const Steps rate{open({LinkCall::StorePage, "NVSchoolDay"}), click()};
    e.setting = rows::settingsScreen(
        {{"BtnFacebook", {open({LinkCall::FamilySocial}), click()}}, {"BtnRate", rate}, {"btnStar", rate}},
        {"BtnFacebook", "btnStar"});
    e.pause = rows::pauseWithSwitches(false, true, rows::homeFromPause());

    // The rating: the five level smileys' mean to the nearest whole rating, shown by the star row.
    e.youWin = screen(TapOn::Press);
    e.youWin.listen.handBack.on = true;
    e.youWin.init = join({{arm(), showPointer(), updateScore(), updateStar(), currentLevel1()},
                          hideWithoutLinks({"BtnMoreGame", "imgLinks"})});
    e.youWin.total = Total::Levels5;
    e.youWin.rating = {RatingRule::SmileyNearest5, "mySmiley", RatingShow::PlayFrom2};
    e.youWin.taps = {
        {"BtnPlayAgain", {removeSelf(), set(Flag::StarFlag, false), doc(DocCall::CreateWelcome), click()}},
        {"BtnMoreGame", {click()}}};
    e.youWin.remove = join({stop({S::SOUND_STAR1, S::SOUND_STAR2, S::SOUND_STAR3}), {disarm()}});

    e.youLose = screen(TapOn::Click);
    e.youLose.listen.handBack.on = true;
    e.youLose.init = join({{arm(), showPointer(), updateScore(), currentLevel1(), hide("removeMc")},
                           hideWithoutLinks({"BtnMoreGame", "imgLinks"})});
    e.youLose.total = Total::Levels5;
    e.youLose.taps = {{"BtnPlayAgain", rows::welcomeThenRemove()},
                      {"BtnReplay", {doc(DocCall::StartLevel), click(), removeSelf()}},
                      {"BtnMoreGame", {click()}}};

    e.exit = rows::exitQuestion(S::SOUND_CLICK, true);

    e.music = {.music = true, .onLevel = 80};
    e.effects = {.music = false, .onLevel = 80};
    e.logo = rows::familyLogo("NVLogo_Playnook");
    e.links = {{.symbol = "fbbutton_77", .armFrame = 2, .stops = true, .target = {LinkCall::FBURL}},
               {.symbol = "moregames_1copy_1163", .target = {LinkCall::GameLink, "NVGardenDay"}},
               {.symbol = "moregames_2copy_1160", .target = {LinkCall::GameLink, "NVBeachDay"}},
               {.symbol = "krglogo_70", .armFrame = 2, .stops = true, .target = {LinkCall::MainSite}}};
    e.clips = lostScene();
    e.clips.push_back(wonStars());
    // The pause screen's music toggle, which the screen itself switches.
    const clip::Steps rests{clip::stop(), clip::buttonMode()};
    e.clips.push_back({"MusicBTcopy2_84", {{1, rests}, {2, rests}}});
    return e;
}

} // namespace

const EpisodeScreens& screensOfPlaynook() {
    static const EpisodeScreens row = build();
    return row;
}

} // namespace cw
