#include "Step1_Kinouting.hpp"
#include "episode/clip/ClipSteps.hpp"

#include "sound/catalogues/KinoutingSounds.hpp"

namespace cw::kinouting {
namespace {

using S = KinoutingSounds;

CueTable level1Cues() {
    CueTable cues = outingCuesWithClick();
    cues.add({
        {"laugh1", play(S::SOUND_LAUGH1)},   {"mLaugh1", play(S::SOUND_MALUGH1)},
        {"up", play(S::SOUND_UP)},           {"up1", play(S::SOUND_MDROP)},
        {"down", play(S::SOUND_DOWN)},       {"down1", play(S::SOUND_DOWN1)},
        {"cLaugh", play(S::SOUND_CLAUGH)},   {"screen", play(S::SOUND_SCREEN)},
        {"game", play(S::SOUND_GAME)},       {"ignore", play(S::SOUND_IGNORE)},
        {"cunning", play(S::SOUND_LAUGH1)},  {"idea", play(S::SOUND_IDEA)},
        {"printer", play(S::SOUND_PRINTER)}, {"exp1", play(S::SOUND_EXP1)},
        {"move", play(S::SOUND_MOVE)},       {"shock", play(S::SOUND_MSHOCK)},
        {"scream", play(S::SOUND_MSCREAM)},  {"mTalk", play(S::SOUND_MTALK)},
        {"koty", play(S::SOUND_KOTY)},       {"keyboard", play(S::SOUND_KEYBOARD)},
        {"call", play(S::SOUND_CALL)},       {"oh", play(S::SOUND_OH)},
        {"thanks", play(S::SOUND_THANKS)},   {"yes", play(S::SOUND_YES)},
    });
    return cues;
}

LevelConstants level1() {
    LevelConstants c;
    c.number = 1;
    c.clock = 180;
    c.countsDown = false;
    c.barStep = 15;
    c.bonusFactor = 5;
    c.firstWishAfter = 5;
    c.bubbleDelay = 5;
    c.happyPause = 20;
    // Nuvi never asks here, but her figure's mood sounds are still guarded.
    c.askers = {outingNuvi("nuvi"), outingRufo("rufo", {"", "2"}, true)};
    c.winClip = "nuvi1";
    c.winLabel = "endLaugh";
    c.blanked = {"nuvi1"};
    c.hidden = {"btnStart", "mobile"};
    c.zones = {"hitLap", "hitPaper", "hitPlace"};
    c.cues = level1Cues();
    return c;
}

// A drop on a character: unlike a zone, the character goes on taking taps.
DropRule onFigure(DropRule rule) {
    rule.disablesTarget = false;
    return rule;
}

} // namespace

Step1_Kinouting::Step1_Kinouting() : OutingLevel(level1()) {
    // The intro's looping laugh lasts 25 frames after the Start button shows.
    introLaughStops = addTimer("introLaughStops", 25, [this] { stopEffect(S::SOUND_CLAUGH); });
    // Every copy of this level is carried without a home: a drop that misses leaves it on the pointer.
    addDrop(onFigure({.copy = "Dpaper", .asker = "M", .wish = "wantPaper", .target = "rufo", .then = [this] {
                          loopCntM = 0;
                          send("rufo", "readAnim");
                      }}));
    addDrop({.copy = "Dnuvi", .asker = "M", .wish = "wantNuvi", .target = "hitPlace", .then = [this] {
                 nuviPlaced();
             }});
    addDrop(onFigure({.copy = "Dpaper", .asker = "M", .wish = "giveCard", .target = "nuvi1", .then = [this] {
                          cardGiven();
                      }}));
    addTap({.name = "rufo", .asker = "M", .wish = "clickMe", .then = [this] {
                loopCntM = 0;
                send("rufo", "callAnim2");
            }});
    pickRows();
}

void Step1_Kinouting::postRufo(const std::string& wish) {
    post(asker("M"), wish);
}

// The opening: the laptop game's intro plays.
void Step1_Kinouting::decideFirstAction() {
    mc("lapScreen.mc").gotoAndPlay(2);
}

void Step1_Kinouting::wishOpened(Asker& asker) {
    if (asker.row().suffix == "M" && asker.nextAction() == "wantPaper") pointHand(6);
}

// The picks: the laptop game's Start button once its intro has played, the laptop (its wish shown by the
// hint hand alone: no bubble to wait for), and the paper, Nuvi and the card while Rufo asks for them.
void Step1_Kinouting::pickRows() {
    addPicks({
        {.name = "btnStart",
         .when = [this] { return frameIs("lapScreen", 1) && labelIs("lapScreen.mc", "end"); },
         .tap = [this] { gameStarted(); }},
        {.name = "hitLap",
         .asker = "M",
         .wish = "clickMe1",
         .tap = [this] { laptopPressed(); },
         .atOpenBubble = false},
        {.name = "hitPaper", .when = whileOpen("M", "wantPaper"), .tap = [this] { paperTaken(); }},
        {.name = "nuvi", .when = whileOpen("M", "wantNuvi"), .tap = [this] { nuviTaken(); }},
        {.name = "rufo", .when = whileOpen("M", "giveCard"), .tap = [this] { cardTaken(); }},
    });
}

// The picks' reactions, in the order of the rows.

// The Start button scores a step of its own, no asker's wish.
void Step1_Kinouting::gameStarted() {
    show("btnStart", false);
    playEffect(S::SOUND_SELECTION);
    stopEffect(S::SOUND_CLAUGH);
    scoreWithoutWish();
    send("nuvi", "playAnim");
    send("rufo", "lookDownAnim1");
    send("lapScreen", 2);
}

void Step1_Kinouting::laptopPressed() {
    loopCntM = 0;
    noteWish(asker("M"), "");
    send("rufo", "pressAnim");
}

void Step1_Kinouting::paperTaken() {
    carry("Dpaper");
    send("printerMc", 13);
    pointHand(7);
}

void Step1_Kinouting::nuviTaken() {
    send("nuvi", "blank");
    stopAllEffects(); // her game and voice with her
    carry("Dnuvi");
    show("mobile", true);
    zone("hitPlace", true);
    pointHand(3);
}

void Step1_Kinouting::cardTaken() {
    send("rufo", "normal");
    restartWait(asker("M")); // his ladder goes on while the card is carried
    carry("Dpaper");
    input("nuvi1", true, false);
    pointHand(4);
}

// Popup buttons: this level's also stop the third star's sound (Home before its click).
void Step1_Kinouting::onDown(rt::Event& event) {
    auto* target = dynamic_cast<rt::DisplayObject*>(event.target());
    if (target && target->name == "btnHome" && popupAtRest(Buttons::Home) && !controls().buttonUsed())
        stopEffect(S::SOUND_STAR3);
    OutingLevel::onDown(event);
}

void Step1_Kinouting::onNext() {
    stopEffect(S::SOUND_STAR3);
}

void Step1_Kinouting::onReplay() {
    stopEffect(S::SOUND_STAR3);
}

// Clip callbacks, in the order of the chain.

void Step1_Kinouting::visibleButton() {
    show("btnStart", true);
    introLaughStops.start();
}

void Step1_Kinouting::lapScreenGone() {
    playEffects("mLaugh1");
    auto& screen = mc("lapScreen");
    screen.gotoAndStop(3);
    screen.mouseEnabled = false;
    screen.mouseChildren = false;
    screen.x = -500;
}

void Step1_Kinouting::lookDownDone() {
    send("rufo", "normal");
    postRufo("clickMe");
}

void Step1_Kinouting::callDone() {
    send("rufo", "thinkAnim");
}

void Step1_Kinouting::ideaCame() {
    send("rufo", "normal");
    // The laptop wish has no bubble: the ladder starts at once and the hint hand shows the way.
    Asker& rufo = asker("M");
    setWish(rufo, "clickMe1");
    impatient(rufo);
    pointHand(2);
    zone("hitLap", true);
}

void Step1_Kinouting::lookDownDone1() {
    send("rufo", "lookDownAnim");
    mc("printerMc").gotoAndPlay(2);
}

void Step1_Kinouting::printCame() {
    send("rufo", "dontKnowAnim");
}

void Step1_Kinouting::pointDone() {
    send("rufo", "normal");
    zone("hitPaper", true);
    postRufo("wantPaper");
}

void Step1_Kinouting::callDone1() {
    send("rufo", "normal2");
    postRufo("wantNuvi");
}

void Step1_Kinouting::readDone() {
    send("nuvi1", "blank");
    send("rufo", "wishAnim");
}

void Step1_Kinouting::wishDone() {
    setBar(100);
    send("nuvi1", "endLaugh");
    send("rufo", "laugh");
    playEffects("laugh");
    playEffects("mLaugh");
    startHappy();
}

// Nuvi ignores Rufo on her first look.
void Step1_Kinouting::ignoresRufo() {
    if (loopCntH == 1) playEffects("ignore");
}

void Step1_Kinouting::nuviPlaced() {
    loopCntM = 0;
    send("nuvi1", "lookRufo");
    send("rufo", "normal2");
    postRufo("giveCard");
}

void Step1_Kinouting::cardGiven() {
    loopCntM = 0;
    send("rufo", "lookNuvi");
    send("nuvi1", "readAnim");
}

// Rufo's calling pose: on his first loop Nuvi looks over; the stretch repeats until the fifth.
void Step1_Kinouting::callingLoop(Clip& pose) {
    const int n = ++loopCntM;
    if (n == 1) mc("nuvi").gotoAndStop("viewAnim");
    if (n == 5) {
        loopCntM = 0;
        return;
    }
    pose.gotoAndPlay("fr_loop");
}

// Nuvi's main play pose: after two passes her first interlude, after four her second.
void Step1_Kinouting::playPass(Clip& pose) {
    const int n = ++playCnt;
    if (n == 2) {
        pose.stop();
        clip::holderStep(1)(pose);
    } else if (n == 4) {
        pose.stop();
        playCnt = 0;
        clip::holderTo("playAnim2")(pose);
    }
}

} // namespace cw::kinouting
