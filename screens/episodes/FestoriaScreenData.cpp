// Festoria's screens. Its card has four frames, for the player levels that start at level
// numbers 1, 2, 4 and 6; its won screen shows a silent self-starting star row.

#include "screens/episodes/FestoriaScreens.hpp"

#include "episode/clip/ClipSteps.hpp"
#include "screens/EpisodeScreens.hpp"
#include "screens/RowBuilders.hpp"
#include "sound/catalogues/FestoriaSounds.hpp"

#include "episode/EpisodeStatics.hpp"

namespace cw {

namespace {

using S = FestoriaSounds;
using namespace steps;
using rows::screen;

// The won screen's silent star row: it plays from frame 1 as soon as the screen is built and stops on
// the rating that init has formed, opening the star flag.
ClipRow wonStars() {
    auto shown = [](Clip& c, double rating) {
        if (rating != 0 && c.statics().star != rating) return;
        c.stop();
        c.statics().starFlag = true;
    };
    return {"star_appe4_002copy_1756",
            {{5, {[shown](Clip& c) { shown(c, 1); }}},
             {9, {[shown](Clip& c) { shown(c, 2); }}},
             {14, {[shown](Clip& c) { shown(c, 0); }}}}};
}

EpisodeScreens build() {
    EpisodeScreens e;
    e.id = EpisodeId::Festoria;
    e.hasLinkSwitch = true;
    e.click = S::SOUND_SELECTION;
    e.mouseOver = S::SOUND_MOUSEOVER;

    e.welcome = rows::settingsWelcome(true, true);

    e.tutorial = rows::card(TapOn::Click, {{1, 1}, {2, 2}, {4, 3}, {6, 4}});
    e.tutorial.listen.overOut = true;
    e.tutorial.frames = {{1, {halt()}}};
    // Its Back is silent.
    e.instruction = screen(TapOn::Click);
    e.instruction.taps = {{"BtnBack", {disarm(), doc(DocCall::CreateWelcome)}}};
    e.credits = rows::creditsPage(TapOn::Click, DocCall::RemoveCreditScreen, open({LinkCall::SiteURL}));
    e.setting = rows::settingsScreen({{"BtnFacebook", {open({LinkCall::FamilySocial}), click()}},
                                      {"BtnRate", {open({LinkCall::StorePage, "NVBirthdayBash"}), click()}}},
                                     {"BtnFacebook"});
    Steps home = rows::homeFromPause();
    home.insert(home.begin() + 1, currentLevel1());
    e.pause = rows::pauseWithSwitches(false, true, home);

    // The rating: the mean of the four player levels' stars, rounded up, which the star row then shows.
    e.youWin = screen(TapOn::Click);
    e.youWin.listen.handBack.on = true;
    e.youWin.init = join({hideWithoutLinks({"BtnMoreGame", "imgLinks"}),
                          {arm(), showPointer(), updateScore(), updateStar(), stopAllEffects(),
                           currentLevel1(), toLabel("nuvi1", "laugh"), toLabel("kayla1", "clap"),
                           toLabel("mia1", "clap"), toLabel("emily1.emily", "laugh")}});
    e.youWin.rating = {RatingRule::MeanStarsUp, "starAnim", RatingShow::Nothing};
    e.youWin.taps = {
        {"BtnPlayAgain", join({{removeSelf()},
                               stop({S::SOUND_STAR1, S::SOUND_STAR2, S::SOUND_STAR3}),
                               {set(Flag::StarFlag, false), doc(DocCall::CreateWelcome), click()}})},
        {"BtnMoreGame", {click()}}};

    // Without its score field the screen still shows what it has and its music plays.
    e.youLose = screen(TapOn::Click);
    e.youLose.listen.handBack.on = true;
    e.youLose.init = join({{arm(), showPointer(), updateScore(), currentLevel1(), stopAllEffects()},
                           hideWithoutLinks({"BtnMoreGame", "imgLinks"})});
    e.youLose.taps = {
        {"BtnPlayAgain", {stop(S::SOUND_STAR1), doc(DocCall::CreateWelcome), click(), removeSelf()}},
        {"BtnReplay", {doc(DocCall::StartLevel), click(), removeSelf()}},
        {"BtnMoreGame", {click()}}};

    e.exit = rows::exitQuestion(S::SOUND_CLICK, true);

    e.music = {.music = true, .onLevel = 70};
    e.effects = {.music = false, .onLevel = 70};
    e.logo = rows::familyLogo("NVLogo_Festoria");
    e.links = {{.symbol = "NimbaraEntertainmentas_62", .wholeButton = true},
               {.symbol = "Symbol7_664", .armFrame = 2, .stops = true, .target = {LinkCall::MainSite}},
               {.symbol = "moregames_siblingA_1744", .target = {LinkCall::GameLink, "NVDressUp"}},
               {.symbol = "moregames_siblingB_1747", .target = {LinkCall::GameLink, "NVIceCreamShop"}},
               {.symbol = "mowel_1710", .armFrame = 2, .stops = true, .target = {LinkCall::APKMoreGames}}};
    e.clips = {wonStars()};
    return e;
}

} // namespace

const EpisodeScreens& screensOfFestoria() {
    static const EpisodeScreens row = build();
    return row;
}

} // namespace cw
