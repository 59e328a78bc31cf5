// Newnook's screens. No settings screen and no outgoing-link switch: its toggles stand on the welcome,
// card, instruction, won and lost screens and apply the volume when built. Taps on press.

#include "screens/episodes/NewnookScreens.hpp"

#include "screens/EpisodeScreens.hpp"
#include "screens/RowBuilders.hpp"
#include "sound/catalogues/NewnookSounds.hpp"

namespace cw {

namespace {

using S = NewnookSounds;
using namespace steps;
using rows::screen;

// Fills the row that all of Newnook's screen classes read. The builder calls return a whole
// screen, so the single fields are set after them; the other way round they would be overwritten.
EpisodeScreens build() {
    EpisodeScreens e;
    e.id = EpisodeId::Newnook;
    e.hasLinkSwitch = false;
    e.click = S::SOUND_SELECTION;
    e.mouseOver = S::SOUND_MOUSEOVER;

    e.welcome = screen(TapOn::Click);
    e.welcome.frames = rows::silencingFrames(false);
    // Each entry pairs a button's instance name with its steps. The instruction and credit buttons
    // remove the welcome before the document creates the next screen.
    e.welcome.taps = {{"BtnPlay", rows::playButton()},
                      {"BtnInstruction", {removeSelf(), doc(DocCall::CreateInstruction), click()}},
                      {"BtnCredit", {removeSelf(), doc(DocCall::CreateCreditScreen), click()}},
                      {"BtnMoreGame", {click()}}};
    e.welcome.remove = {disarm()};

    e.tutorial = rows::card(TapOn::Press, rows::levelCards(1));
    e.tutorial.frames = {{1, {halt()}}};

    e.instruction = screen(TapOn::Press);
    e.instruction.taps = {{"BtnBack", rows::backTo(DocCall::CreateWelcome)}};

    e.credits = screen(TapOn::Press);
    e.credits.taps = {{"BtnBack", rows::backTo(DocCall::CreateWelcome)},
                      {"ourURL", {open({LinkCall::SiteURL})}},
                      {"btnNVGUrl", {open({LinkCall::FamilySite})}},
                      {"btnKRGUrl", {open({LinkCall::PortalSite})}}};

    e.pause = screen(TapOn::Press);
    e.pause.listen.hand = "bighand";
    // The pause hides the pointer and arms its own hand, bighand, whereas the won and lost screens
    // show the pointer when they open.
    e.pause.init = {hidePointer(), arm()};
    e.pause.taps = {{"btnPlay", rows::resume()}};

    e.youWin = screen(TapOn::Press);
    e.youWin.listen.handBack.on = true;
    e.youWin.frames = rows::silencingFrames(true);
    // Sets the current level back to 1 here and on the lost screen, because the settings row turns
    // welcomeSetsLevel1 off and the welcome will not do it.
    e.youWin.init = {arm(), showPointer(), updateScore(), updateStar(), stopAllEffects(), currentLevel1()};
    // The smiley's frame follows from the rating, unlike on the lost screen, which goes to a fixed
    // frame.
    e.youWin.rating = {RatingRule::SmileyUp4, "mySmiley", RatingShow::FrameByRating};
    e.youWin.taps = {{"BtnPlayAgain", rows::welcomeThenRemove()}};
    e.youWin.remove = {disarm()};

    e.youLose = screen(TapOn::Press);
    e.youLose.listen.handBack.on = true;
    e.youLose.frames = rows::silencingFrames(true);
    // A lost game has no rating row: mySmiley is put on frame 4 whatever the score.
    e.youLose.init = {arm(),           showPointer(),   updateScore(), toFrame("mySmiley", 4),
                      currentLevel1(), stopAllEffects()};
    // Creates the welcome first and removes itself last, the reverse of the welcome's own
    // instruction and credit buttons.
    e.youLose.taps = {{"BtnPlayAgain", {doc(DocCall::CreateWelcome), click(), removeSelf()}}};
    e.youLose.remove = {disarm()};

    // The exit question clicks with SOUND_CLICK, not with the SOUND_SELECTION set for the row as a
    // whole.
    e.exit = rows::exitQuestion(S::SOUND_CLICK, true);

    // Two toggles of one kind, told apart by the music flag: the music comes on at level 50, the
    // effects at 100.
    e.music = {.music = true, .onLevel = 50, .appliesWhenBuilt = true};
    e.effects = {.music = false, .onLevel = 100, .appliesWhenBuilt = true};
    e.logo = rows::familyLogo("NVLogo_Newnook");
    return e;
}

} // namespace

// Built once and never destroyed before the program ends, so the screen classes can be handed
// references to the row or to parts of it.
const EpisodeScreens& screensOfNewnook() {
    static const EpisodeScreens row = build();
    return row;
}

} // namespace cw
