// Kinfold's screens. No settings screen and no outgoing-link switch: its toggles stand
// on the welcome, card, instruction, won and lost screens and apply the volume when built; its family
// logo, more-games clip and credits site links stay visible and open their pages. Taps on press.

#include "screens/episodes/KinfoldScreens.hpp"

#include "screens/EpisodeScreens.hpp"
#include "screens/RowBuilders.hpp"
#include "sound/catalogues/KinfoldSounds.hpp"

namespace cw {

namespace {

using S = KinfoldSounds;
using namespace steps;
using rows::screen;

// Fills the row as data: the step lists are stored here and run later by the screens. The welcome
// is the one screen set to TapOn::Click; those that name a TapOn after it use Press. Parts not
// assigned, such as setting and clips, keep their defaults.
EpisodeScreens build() {
    EpisodeScreens e;
    e.id = EpisodeId::Kinfold;
    e.hasLinkSwitch = false;
    e.click = S::SOUND_SELECTION;
    e.mouseOver = S::SOUND_MOUSEOVER;

    // The brother turns at 15; at 45 everyone claps and laughs.
    e.welcome = screen(TapOn::Click);
    e.welcome.listen.counter.cues = {
        {15, {toFrame("welcomeRufo", 2)}},
        {45,
         {play(S::SOUND_CLAP), optional(toFrame("welcomeRufo", 3)), optional(toFrame("welcomeNuvi", 2)),
          optional(toFrame("welcomeMom", 2)), play(S::SOUND_LAUGH), play(S::SOUND_MOMLAUGH)}}};
    e.welcome.frames = rows::silencingFrames(false);
    e.welcome.taps = {{"BtnPlay", rows::playButton()},
                      {"BtnInstruction", {removeSelf(), doc(DocCall::CreateInstruction), click()}},
                      {"BtnCredit", {removeSelf(), doc(DocCall::CreateCreditScreen), click()}},
                      {"BtnMoreGame", {click()}},
                      {"BtnAddGame", {click()}}};
    // Undoes what the cues started: the three sounds stop and the three figures return to frame 1.
    // Setting cnt to 150 first puts the counter past the last cue, 45, so the clapping cannot
    // start again on the way out. A sound added to a cue needs its stop here too.
    e.welcome.remove = {setVar("cnt", 150),
                        stop(S::SOUND_CLAP),
                        optional(toFrame("welcomeRufo", 1)),
                        optional(toFrame("welcomeNuvi", 1)),
                        optional(toFrame("welcomeMom", 1)),
                        stop(S::SOUND_LAUGH),
                        stop(S::SOUND_MOMLAUGH),
                        disarm()};

    e.tutorial = rows::card(TapOn::Press, rows::levelCards(4));
    e.tutorial.frames = {{1, {halt()}}};

    e.instruction = screen(TapOn::Press);
    e.instruction.listen.hover = true;
    e.instruction.vars = {{"isOnBtn", 0}};
    e.instruction.taps = {{"BtnBack", rows::backTo(DocCall::CreateWelcome)}};

    // Its site links are named btnUrl1 (family) and btnUrl (portal); with no switch they stay and act.
    e.credits = screen(TapOn::Press);
    e.credits.listen.hover = true;
    e.credits.vars = {{"isOnBtn", 0}};
    e.credits.taps = {{"BtnBack", rows::backTo(DocCall::CreateWelcome)},
                      {"ourURL", {open({LinkCall::SiteURL})}},
                      {"btnUrl1", {open({LinkCall::FamilySite})}},
                      {"btnUrl", {open({LinkCall::PortalSite})}}};

    e.pause = screen(TapOn::Press);
    // The child name is all lower case, unlike bigHand in Kinmuddle's row; the compiler does not
    // check such strings, so take care when copying a screen between episodes.
    e.pause.listen.hand = "bighand";
    e.pause.init = {hidePointer(), arm()};
    e.pause.taps = {{"btnPlay", rows::resume()}};

    // The toys wake at 15, the children clap and laugh at 30, rest at 600 and start again 110 later.
    e.youWin = screen(TapOn::Press);
    // The cue at 600 sets cnt to -110. Counting up by one, it reaches 0 after 110 counts, the
    // toys' cue at 15 after 125 and the children's at 30 after 140. The rest at 600 sends back
    // only the children; the toys stay on frame 2 until the remove list runs.
    e.youWin.listen.counter.cues = {
        {15, {toFrame("winFrog", 2), toFrame("winDog", 2), toFrame("winMonkey", 2), play(S::SOUND_FROG)}},
        {30, {toFrame("winNuvi", 2), toFrame("winRufo", 2), play(S::SOUND_CLAP), play(S::SOUND_LAUGH)}},
        {600,
         {toFrame("winNuvi", 1), toFrame("winRufo", 1), stop(S::SOUND_CLAP), stop(S::SOUND_LAUGH),
          setVar("cnt", -110)}}};
    e.youWin.listen.handBack.on = true;
    e.youWin.frames = rows::silencingFrames(true);
    e.youWin.init = {arm(), showPointer(), updateScore(), updateStar(), stopAllEffects(), currentLevel1()};
    e.youWin.rating = {RatingRule::SmileyUp4, "mySmiley", RatingShow::FrameByRating};
    e.youWin.taps = {{"BtnPlayAgain", rows::welcomeThenRemove()}};
    e.youWin.remove = {toFrame("winFrog", 1), toFrame("winDog", 1),  toFrame("winMonkey", 1),
                       stop(S::SOUND_FROG),   toFrame("winNuvi", 1), toFrame("winRufo", 1),
                       stop(S::SOUND_CLAP),   stop(S::SOUND_LAUGH),  disarm()};

    e.youLose = screen(TapOn::Press);
    e.youLose.listen.handBack.on = true;
    e.youLose.frames = rows::silencingFrames(true);
    // stopAllEffects stands before the two plays; after them it would cut the sounds just started.
    // This screen sets no rating: mySmiley goes straight to frame 4, while the won screen picks
    // its frame by rating.
    e.youLose.init = {arm(),           showPointer(),    updateScore(),         toFrame("mySmiley", 4),
                      currentLevel1(), stopAllEffects(), play(S::SOUND_TENSED), play(S::SOUND_MCRY)};
    // The welcome is created before this screen removes itself, the reverse of BtnInstruction and
    // BtnCredit on the welcome.
    e.youLose.taps = {
        {"BtnPlayAgain",
         {doc(DocCall::CreateWelcome), click(), stop(S::SOUND_TENSED), stop(S::SOUND_MCRY), removeSelf()}}};
    e.youLose.remove = {stop(S::SOUND_TENSED), stop(S::SOUND_MCRY), disarm()};

    e.exit = rows::exitQuestion(S::SOUND_CLICK, true);

    e.music = {.music = true, .onLevel = 50, .appliesWhenBuilt = true};
    e.effects = {.music = false, .onLevel = 100, .appliesWhenBuilt = true};
    e.logo = rows::familyLogo("NVLogo_Kinfold");
    e.links = {{.symbol = "moregames_984", .armFrame = 2, .stops = true, .target = {LinkCall::APKMoreGames}}};
    return e;
}

} // namespace

// Builds the row on the first call and returns the same object on each later one. Because it is a
// static and not a temporary, references to it or to its music, effects and logo parts stay valid
// after the call.
const EpisodeScreens& screensOfKinfold() {
    static const EpisodeScreens row = build();
    return row;
}

} // namespace cw
