// Kinmuddle's screens. No settings screen: its toggles stand on the welcome, card,
// instruction, won and lost screens and apply the volume when built. Its welcome repeats a 68-frame
// round of laughs; its credits Back cuts the hover sound before the click. Taps on press.

#include "screens/episodes/KinmuddleScreens.hpp"

#include "episode/clip/ClipSteps.hpp"
#include "screens/EpisodeScreens.hpp"
#include "screens/RowBuilders.hpp"
#include "sound/catalogues/KinmuddleSounds.hpp"

namespace cw {

namespace {

using S = KinmuddleSounds;
using namespace steps;
using rows::screen;

// The welcome's seated baby plays with her block toy, then her holder shows her happy.
ClipRow blockToy() {
    return {"baby3_4sitting_blocktoywelcome_1220", {{17, {clip::stop(), clip::holderTo("happy")}}}};
}

EpisodeScreens build() {
    EpisodeScreens e;
    e.id = EpisodeId::Kinmuddle;
    e.hasLinkSwitch = true;
    e.click = S::SOUND_SELECTION;
    e.mouseOver = S::SOUND_MOUSEOVER;

    e.welcome = screen(TapOn::Click);
    e.welcome.listen.counter.cues = {{10, {play(S::SOUND_LAUGHM)}},
                                     {30, {stop(S::SOUND_LAUGHM)}},
                                     {42, {play(S::SOUND_LAUGH)}},
                                     {68, {stop(S::SOUND_LAUGH), setVar("cnt", 0)}}};
    e.welcome.init = join({{arm()}, hideWithoutLinks({"BtnMoreGame"})});
    e.welcome.frames = rows::silencingFrames(false);
    e.welcome.taps = {{"BtnPlay", rows::playButton()},
                      {"BtnInstruction", {removeSelf(), doc(DocCall::CreateInstruction), click()}},
                      {"BtnCredit", {removeSelf(), doc(DocCall::CreateCreditScreen), click()}}};
    e.welcome.remove = {setVar("cnt", 101), stop(S::SOUND_LAUGH), disarm()};

    e.tutorial = rows::card(TapOn::Press, rows::levelCards(4));
    e.instruction = screen(TapOn::Press);
    e.instruction.taps = {{"BtnBack", rows::backTo(DocCall::CreateWelcome)}};
    // Its Back cuts the hover sound before the click.
    e.credits = rows::creditsPage(TapOn::Press, DocCall::CreateWelcome, open({LinkCall::SiteURL}));
    e.credits.listen.hover = true;
    e.credits.vars = {{"isOnBtn", 0}};
    e.credits.taps["BtnBack"] = {disarm(), doc(DocCall::CreateWelcome), stop(S::SOUND_MOUSEOVER), click()};

    e.pause = screen(TapOn::Press);
    e.pause.listen.hand = "bigHand";
    e.pause.init = join({{hidePointer(), arm()}, hideWithoutLinks({"circleLogo"})});
    e.pause.taps = {{"btnPlay", rows::resume()}};

    e.youWin = screen(TapOn::Press);
    e.youWin.listen.handBack.on = true;
    e.youWin.frames = rows::silencingFrames(true);
    e.youWin.init =
        join({{arm(), showPointer(), updateScore(), updateStar(), stopAllEffects(), currentLevel1()},
              hideWithoutLinks({"BtnMoreGame", "imgLinks"})});
    e.youWin.rating = {RatingRule::SmileyUp4, "mySmiley", RatingShow::FrameByRating};
    e.youWin.taps = {{"BtnPlayAgain", rows::welcomeThenRemove()}};

    e.youLose = screen(TapOn::Press);
    e.youLose.listen.handBack.on = true;
    e.youLose.frames = rows::silencingFrames(true);
    e.youLose.init = join(
        {{arm(), showPointer(), updateScore(), toFrame("mySmiley", 4), currentLevel1(), stopAllEffects()},
         hideWithoutLinks({"BtnMoreGame", "imgLinks"})});
    e.youLose.taps = {{"BtnPlayAgain", rows::welcomeThenRemove()}};

    e.exit = rows::exitQuestion(S::SOUND_CLICK, true);

    e.music = {.music = true, .onLevel = 40, .appliesWhenBuilt = true};
    e.effects = {.music = false, .onLevel = 100, .appliesWhenBuilt = true};
    e.logo = rows::familyLogo("NVLogo_Kinmuddle");
    e.links = {{.symbol = "btn_gameImg2_1242", .target = {LinkCall::GameLink, "NVPetSalon"}},
               {.symbol = "img1_1240", .target = {LinkCall::GameLink, "NVIceCreamShop"}}};
    e.clips = {blockToy()};
    return e;
}

} // namespace

const EpisodeScreens& screensOfKinmuddle() {
    static const EpisodeScreens row = build();
    return row;
}

} // namespace cw
