// Cradlewee's screens. It has no settings screen: its toggles stand on the welcome,
// card, instruction, credits, won and lost screens and apply the volume when they are built. Its screens
// take taps on press.

#include "screens/episodes/CradleweeScreens.hpp"

#include "episode/clip/ClipSteps.hpp"
#include "screens/EpisodeScreens.hpp"
#include "screens/RowBuilders.hpp"
#include "sound/catalogues/CradleweeSounds.hpp"

namespace cw {

namespace {

using S = CradleweeSounds;
using namespace steps;
using rows::screen;

// The welcome's baby: rests on frame 1 (its laugh silenced), plays from frame 2 and repeats frames 3 to 27.
ClipRow welcomeBaby() {
    return {"bodyBabywelcome_108",
            {{1, {[](Clip& c) {
                  c.stop();
                  c.stopSound(S::SOUND_LAUGHWEL);
              }}},
             {27, {clip::playFrom(3)}}}};
}

// Taps the won and lost screens share: the family site, add-games page, the empty portal operation and
// two sibling games.
std::map<std::string, Steps> endScreenLinks() {
    return {{"BtnMoreGame", {doc(DocCall::MainSiteURL), click()}},
            {"BtnAddGame", {doc(DocCall::AddMoreGames), click()}},
            {"krowelHub", {doc(DocCall::PlayMoreGames)}},
            {"btnGame1", {open({LinkCall::GameLink, "NVDoctorVisit"})}},
            {"btnGame2", {open({LinkCall::GameLink, "NVPuppyCare"})}}};
}

EpisodeScreens build() {
    EpisodeScreens e;
    e.id = EpisodeId::Cradlewee;
    e.hasLinkSwitch = true;
    e.click = S::SOUND_CLICK;

    // The portal button (an empty operation here) and the social page, on four of its screens.
    const std::map<std::string, Steps> portalAndSocial = {{"krowelHub", {doc(DocCall::PlayMoreGames)}},
                                                          {"button_FB", {doc(DocCall::FacebookURL)}}};

    e.welcome = screen(TapOn::Press);
    e.welcome.listen.counter.cues = {{7, {play(S::SOUND_LAUGHWEL)}}, {100, {stop(S::SOUND_LAUGHWEL)}}};
    e.welcome.init = join({{arm()}, hideWithoutLinks({"BtnMoreGame"})});
    e.welcome.frames = rows::silencingFrames(false);
    e.welcome.taps = {{"BtnPlay", rows::playButton()},
                      {"BtnInstruction", {removeSelf(), doc(DocCall::CreateInstruction), click()}},
                      {"BtnCredit", {removeSelf(), doc(DocCall::CreateCreditScreen), click()}},
                      {"BtnMoreGame", {doc(DocCall::MainSiteURL), click()}},
                      {"BtnAddGame", {doc(DocCall::AddMoreGames), click()}},
                      {"krowelHub", {doc(DocCall::PlayMoreGames)}}};
    e.welcome.remove = {setVar("cnt", 101), stop(S::SOUND_LAUGHWEL), disarm()};

    e.tutorial = rows::card(TapOn::Press, rows::levelCards(4));
    e.tutorial.taps.insert(portalAndSocial.begin(), portalAndSocial.end());

    e.instruction = screen(TapOn::Press);
    e.instruction.taps = portalAndSocial;
    e.instruction.taps["BtnBack"] = rows::backTo(DocCall::CreateWelcome);

    e.credits = rows::creditsPage(TapOn::Press, DocCall::CreateWelcome, doc(DocCall::SiteURL));
    e.credits.listen.pointerEachFrame = true;
    e.credits.taps.insert(portalAndSocial.begin(), portalAndSocial.end());

    e.pause = screen(TapOn::Press);
    e.pause.listen.hand = "bighand";
    e.pause.init = join({{arm()}, hideWithoutLinks({"circleLogo"})});
    e.pause.taps = portalAndSocial;
    e.pause.taps["btnPlay"] = {require(Cond::Paused), removeSelf(), doc(DocCall::UnpauseGame), click(),
                               set(Flag::Paused, false)};

    e.youWin = screen(TapOn::Press);
    e.youWin.listen.handBack.on = true;
    e.youWin.frames = rows::silencingFrames(true);
    e.youWin.init =
        join({{arm(), showPointer(), updateScore(), updateStar(), stopAllEffects(), currentLevel1()},
              hideWithoutLinks({"BtnMoreGame", "imgLinks"})});
    e.youWin.rating = {RatingRule::SmileyUp4, "mySmiley", RatingShow::FrameByRating};
    e.youWin.taps = endScreenLinks();
    e.youWin.taps["BtnPlayAgain"] = rows::welcomeThenRemove();

    e.youLose = screen(TapOn::Press);
    e.youLose.listen.handBack.on = true;
    e.youLose.frames = rows::silencingFrames(true);
    e.youLose.init = join(
        {{arm(), showPointer(), updateScore(), toFrame("mySmiley", 4), currentLevel1(), stopAllEffects()},
         hideWithoutLinks({"BtnMoreGame", "imgLinks"})});
    e.youLose.taps = endScreenLinks();
    e.youLose.taps["BtnPlayAgain"] = rows::welcomeThenRemove();

    e.exit = rows::exitQuestion(S::SOUND_CLICK, true);

    e.music = {.music = true, .onLevel = 40, .appliesWhenBuilt = true};
    e.effects = {.music = false, .onLevel = 100, .appliesWhenBuilt = true};
    e.logo = rows::familyLogo("NVLogo_Cradlewee");
    e.clips = {welcomeBaby()};
    return e;
}

} // namespace

const EpisodeScreens& screensOfCradlewee() {
    static const EpisodeScreens row = build();
    return row;
}

} // namespace cw
