#include "Step3_Kinouting.hpp"
#include "episode/clip/Clip.hpp"

#include "sound/catalogues/KinoutingSounds.hpp"

#include <array>
#include <functional>

namespace cw::kinouting {
namespace {

using S = KinoutingSounds;

CueTable level3Cues() {
    CueTable cues = outingCuesWithClick();
    cues.add({{"swish", play(S::SOUND_DOWN1)},
              {"try", play(S::SOUND_TRY)},
              {"mTalk", play(S::SOUND_MTALK)},
              {"look", play(S::SOUND_HEXP)},
              {"fOpen", play(S::SOUND_FOPEN)},
              {"fClose", play(S::SOUND_FCLOSE)},
              {"milk", play(S::SOUND_MILK)},
              {"mixer", play(S::SOUND_MIXER)},
              {"pour", play(S::SOUND_POUR)},
              {"slurp", play(S::SOUND_SLURP)},
              {"rufoHappy", play(S::SOUND_EXP1)},
              {"move", play(S::SOUND_MOVE)},
              {"shout", play(S::SOUND_MSHOCK)},
              {"eat", play(S::SOUND_EAT)},
              {"scream", play(S::SOUND_MSCREAM)},
              {"no", play(S::SOUND_NO)},
              {"lunch", play(S::SOUND_LUNCH)}});
    return cues;
}

LevelConstants level3() {
    LevelConstants c;
    c.number = 3;
    c.clock = 240;
    c.countsDown = false;
    c.barStep = 3;
    c.bonusFactor = 10;
    c.firstWishAfter = 10;
    c.happyPause = 20;
    // Rufo's mood sounds are stopped when his one wish is served, not by a guard.
    c.askers = {outingNuvi("nuvi"), outingRufo("rufo", {"", "1"}, false)};
    c.winClip = "nuvi";
    c.winLabel = "endLaugh";
    c.parkX = -700;
    c.steppingHomes = {"spoon"};
    c.hidden = {"mixer1", "plate", "bowl1"};
    c.zones = {"hitDoor",    "hitPlate",    "hitPlace", "hitPlace1", "hitPlace2", "hitMixer",
               "hitCap",     "hitCap1",     "hitFruit", "hitButton", "hitCup",    "hitBowl",
               "hitPudding", "hitPudding1", "hitJuice", "hitLips"};
    c.cues = level3Cues();
    return c;
}

// The picks through the kit's attachDragObject: the wish they need, the hint hand's frame and the drop
// zone that opens.
struct Pick {
    const char* name;
    const char* wish;
    int hand;
    const char* zone; // "" when the drop zone is Rufo himself
};
constexpr std::array<Pick, 6> PICKS{{{"bib", "wantBib", 6, ""},
                                     {"milk", "giveMilk", 6, ""},
                                     {"pudding", "givePudding", 4, "hitPlace1"},
                                     {"mixer", "wantMixer", 7, "hitMixer"},
                                     {"bowl", "wantBowl", 9, "hitPlace2"},
                                     {"bowl1", "keepBowl", 4, "hitPlace1"}}};

const Pick* pickOf(const std::string& name) {
    for (const Pick& p : PICKS)
        if (name == p.name) return &p;
    return nullptr;
}

DropRule keepingTarget(DropRule rule) {
    rule.disablesTarget = false;
    return rule;
}

} // namespace

Step3_Kinouting::Step3_Kinouting() : OutingLevel(level3()) {
    makeTimers();
    // The first segment.
    addDrop(
        keepingTarget({.copy = "Dbib", .asker = "H", .wish = "wantBib", .target = "rufo.hit", .then = [this] {
                           bibOn();
                       }}));
    addDrop({.copy = "Dplate", .asker = "H", .wish = "wantPlate", .target = "hitPlace", .then = [this] {
                 platePlaced();
             }});
    addDrop(keepingTarget(
        {.copy = "Dmilk", .asker = "H", .wish = "giveMilk", .target = "rufo.hit", .then = [this] {
             milkGiven();
         }}));
    addDrop({.copy = "Dpudding", .asker = "H", .wish = "givePudding", .target = "hitPlace1", .then = [this] {
                 puddingPlaced();
             }});
    addDrop(keepingTarget(
        {.copy = "Dspoon", .asker = "M", .wish = "wantSpoon", .target = "rufo.hit", .then = [this] {
             spoonToRufo();
         }}));
    // The mixer and the feeding.
    addDrop({.copy = "Dmixer", .asker = "H", .wish = "wantMixer", .target = "hitMixer", .then = [this] {
                 mixerPlaced();
             }});
    addDrop({.copy = "Dfruits", .asker = "H", .wish = "putFruits", .target = "hitCap", .then = [this] {
                 fruitsIn();
             }});
    addDrop(
        {.copy = "Dcap", .asker = "H", .wish = "putCap", .target = "hitCap", .then = [this] { capOn(); }});
    addDrop(keepingTarget(
        {.copy = "Dbowl", .asker = "H", .wish = "wantBowl", .target = "hitPlace2", .then = [this] {
             bowlPlaced();
         }}));
    addDrop({.copy = "Dcup", .asker = "H", .wish = "pourJuice", .target = "hitBowl", .then = [this] {
                 juicePoured();
             }});
    addDrop(
        {.copy = "Dpudding", .asker = "H", .wish = "takeBowlSide", .target = "hitPudding1", .then = [this] {
             puddingTaken();
         }});
    addDrop({.copy = "Dbowl1", .asker = "H", .wish = "keepBowl", .target = "hitPlace1", .then = [this] {
                 bowlKept();
             }});
    addDrop({.copy = "Dspoon", .asker = "H", .wish = "wantSpoon", .target = "hitJuice", .then = [this] {
                 spoonInJuice();
             }});

    feedingDrops();
    pickRows();

    addHappyCase({"nuvi", exact("laugh"), [this] { nuviLaughEnds(); }});
}

void Step3_Kinouting::levelInit() {
    nuvi("callAnim");
    rufo("ballPlayAnim");
}

// The opening: the lunch popup.
void Step3_Kinouting::decideFirstAction() {
    send("popMc", 2);
    playEffects("swish");
}

void Step3_Kinouting::wishOpened(Asker& a) {
    if (a.row().suffix != "H") return;
    const std::string& wish = a.nextAction();
    if (wish == "openDoor") {
        zone("hitDoor", true);
        pointHand(2);
    } else if (wish == "clickMe") {
        pointHand(5);
    } else if (wish == "putFruits") {
        zone("hitFruit", true);
    } else if (wish == "removeCap") {
        pointHand(8);
        zone("hitCap", true);
    } else if (wish == "putCap") {
        zone("hitCap1", true);
    } else if (wish == "pourJuice") {
        zone("hitCup", true);
    } else if (wish == "takeBowlSide") {
        zone("hitPudding", true);
    }
}

// The level's timers, all counting in the heroine's loop counter, in the order they are counted.
void Step3_Kinouting::makeTimers() {
    textPopupReads = addTimer("textPopupReads", 30,
                              [this] {
                                  mc("popMc.mc").play();
                                  playEffects("swish");
                              })
                         .countingIn(loopCntH)
                         .at(5, [this] { playEffects("lunch"); });
    rufoPlaysBallAgain =
        addTimer("rufoPlaysBallAgain", 40, [this] { rufo("ballPlayAnim2"); }).countingIn(loopCntH);
    nuviDropsPhone = addTimer("nuviDropsPhone", 20, [this] { nuvi("phoneDropAnim"); }).countingIn(loopCntH);
}

void Step3_Kinouting::actProp() {
    if (const Pick* p = pickOf(str())) {
        pointHand(p->hand);
        if (*p->zone) zone(p->zone, true);
    }
}

// The glide home of a wrong drop has ended (the spoon is back on its frame 1 as a stepping home).
void Step3_Kinouting::returned() {
    const std::string& copy = dragObject()->name;
    pointHand(1);
    if (copy == "Dpudding" || copy == "Dbowl1") zone("hitPlace1", false);
    if (copy == "Dmixer") zone("hitMixer", false);
    if (copy == "Dbowl") zone("hitPlace2", false);
}

// The spoon from the table: it has its home (a wrong tap sends it back) but no click and no pick cue.
void Step3_Kinouting::takeSpoon(const std::string& zoneOn, int hand) {
    send("spoon", 2);
    carry("Dspoon");
    setHome(clipAt("spoon"));
    if (!zoneOn.empty()) zone(zoneOn, true);
    if (hand > 0) pointHand(hand);
}

// The picks: the kit's picks of the table (PICKS) while their wish is open; the spoon, for Rufo's wish
// first (the same tap serves Nuvi's spoon wish only once his is closed); the copies taken from a zone,
// which have no home and follow the pointer at once, without the click; and the taps that serve.
void Step3_Kinouting::pickRows() {
    for (const Pick& p : PICKS)
        addPick({.name = p.name, .when = whileOpen("H", p.wish)});
    addPicks({
        {.name = "spoon", .when = whileOpen("M", "wantSpoon"), .tap = [this] { takeSpoon("", 0); }},
        {.name = "spoon", .when = whileOpen("H", "wantSpoon"), .tap = [this] { takeSpoon("hitJuice", 12); }},
        {.name = "hitPlate", .when = whileOpen("H", "wantPlate"), .tap = [this] { plateTaken(); }},
        {.name = "hitFruit", .when = whileOpen("H", "putFruits"), .tap = [this] { fruitsTaken(); }},
        {.name = "hitCap1", .when = whileOpen("H", "putCap"), .tap = [this] { capTaken(); }},
        {.name = "hitCup", .when = whileOpen("H", "pourJuice"), .tap = [this] { cupTaken(); }},
        {.name = "hitPudding", .when = whileOpen("H", "takeBowlSide"), .tap = [this] { puddingLifted(); }},
        {.name = "hitDoor", .asker = "H", .wish = "openDoor", .tap = [this] { doorOpened(); }},
        {.name = "hit1", .asker = "H", .wish = "clickMe", .tap = [this] { plateCleared(); }},
        {.name = "hitCap", .asker = "H", .wish = "removeCap", .tap = [this] { capRemoved(); }},
        {.name = "hitButton", .asker = "H", .wish = "onMixer", .tap = [this] { mixerOn(); }},
        {.name = "hitButton", .asker = "H", .wish = "offMixer", .tap = [this] { mixerOff(); }},
    });
}

// The feeding's drops ask for the wish alone: no bubble shows them. Each is served before the spoon is
// let go (or, with the mash eaten, kept on the pointer empty). Tried after the level's other drops.
void Step3_Kinouting::feedingDrops() {
    const auto feeding = [this](std::string wish, std::string target, std::function<void()> then) {
        DropRule rule{.copy = "Dspoon",
                      .asker = "H",
                      .wish = std::move(wish),
                      .target = std::move(target),
                      .then = std::move(then)};
        rule.atOpenBubble = false;
        rule.keepsCopy = true;
        return keepingTarget(rule);
    };
    addDrop(feeding("takeJuice", "hitJuice", [this] { servedJuice(3); }));
    addDrop(feeding("takeJuice1", "hitJuice", [this] { servedJuice(4); }));
    DropRule mash = feeding("givePurry", "hitLips", [this] { mashFed(); });
    mash.when = [this] { return dragObject()->currentFrame() == 2; };
    addDrop(mash);
}

// The picks' and drops' reactions, in the order of the rows.

void Step3_Kinouting::plateTaken() {
    step("door");
    carry("Dplate");
    zone("hitPlace", true);
    pointHand(3);
}

void Step3_Kinouting::fruitsTaken() {
    carry("Dfruits");
    zone("hitFruit", false);
    zone("hitCap", true);
    send("plate", 4);
    pointHand(8);
}

void Step3_Kinouting::capTaken() {
    zone("hitCap1", false);
    carry("Dcap");
    zone("hitCap", true);
    step("mixer1");
    pointHand(8);
}

void Step3_Kinouting::cupTaken() {
    carry("Dcup");
    step("mixer1");
    zone("hitBowl", true);
    pointHand(10);
}

void Step3_Kinouting::puddingLifted() {
    zone("hitPudding", false);
    show("rufo.pudding", false);
    carry("Dpudding");
    zone("hitPudding1", true);
    pointHand(11);
}

void Step3_Kinouting::doorOpened() {
    zone("hitDoor", false);
    send("door", 2);
    playEffects("fOpen");
    nuvi("normal");
    zone("hitPlate", true);
    post(asker("H"), "wantPlate");
}

void Step3_Kinouting::plateCleared() {
    show("plate", false);
    show("table1", false);
    nuvi("eatAnim"); // no wish: the eating and the tantrum post the next one
}

void Step3_Kinouting::capRemoved() {
    nuvi("normal");
    step("mixer1");
    if (++capCnt == 1) {
        post(asker("H"), "putFruits"); // the lid stays open for the fruit
    } else {
        zone("hitCap", false);
        post(asker("H"), "wantBowl");
    }
}

void Step3_Kinouting::mixerOn() {
    nuvi("normal");
    step("mixer1");
    playEffects("click");
    playEffects("mixer");
}

void Step3_Kinouting::mixerOff() {
    nuvi("normal");
    step("mixer1");
    stopEffect(S::SOUND_MIXER);
    zone("hitButton", false);
    playEffects("click");
    post(asker("H"), "removeCap");
}

void Step3_Kinouting::mashFed() {
    dragObject()->gotoAndStop(1); // the empty spoon stays on the pointer
    resetWish(asker("H"));
    nuvi("lookRufo");
    rufo("eatAnim");
}

void Step3_Kinouting::servedJuice(int bowlFrame) {
    removeDragObject();
    resetWish(asker("H"));
    nuvi("normal");
    send("rufo.bowl1", bowlFrame);
}

// Clip callbacks of the opening and the first segment.

void Step3_Kinouting::popUpDone() {
    send("popMc", 1);
    playEffects("talk");
    playEffects("try");
    rufoPlaysBallAgain.start();
}

void Step3_Kinouting::phoneDroped() {
    nuvi("diag1Anim");
    stopEffect(S::SOUND_TRY);
    rufo("fr_viewNuvi");
    show("rufo.pudding", false);
}

void Step3_Kinouting::foodDiagDone() {
    nuvi("normal");
    rufo("normal");
    post(asker("H"), "wantBib");
}

void Step3_Kinouting::dontDiagDone() {
    nuvi("lookRufo");
    mc("rufo.innerRufo").gotoAndPlay("fr_go");
}

void Step3_Kinouting::milkDone() {
    nuvi("normal");
    rufo("normal1");
    show("rufo.pudding", false);
    auto& milk = mc("milk");
    milk.visible = true;
    milk.gotoAndStop(2);
    resetWish(asker("H"));
    post(asker("H"), "givePudding");
}

void Step3_Kinouting::grapesDone() {
    show("table1", true);
    show("plate", true);
    send("plate", 3);
    nuvi("lookRufo");
    loopCntM = 0;
    rufo("saeAnim");
}

void Step3_Kinouting::rufoSaeDone() {
    rufo("lookNuvi");
    nuvi("eatDiag");
}

void Step3_Kinouting::purryDiagDone() {
    nuvi("normal");
    rufo("angryAnim");
}

void Step3_Kinouting::angerShown() {
    rufo("tense1");
    send("spoon", 1);
    nuvi("normal");
    resetWish(asker("H"));
    post(asker("H"), "wantMixer");
}

// The mixer and the feeding.

void Step3_Kinouting::setNext() {
    auto& button = child("hitButton");
    button.x = 658.9;
    button.y = 424;
    post(asker("H"), "offMixer");
}

void Step3_Kinouting::pourDone() {
    send("mixer1", 1);
    auto& bowl = mc("bowl1");
    bowl.visible = true;
    bowl.gotoAndStop(2);
    nuvi("yummyDiag");
    rufo("lookNuvi");
}

void Step3_Kinouting::yummyDone() {
    nuvi("laugh");
    rufo("laugh2");
    playEffects("laugh");
    playEffects("mLaugh");
    startHappy();
}

// The scooped spoon comes back to the pointer, and Nuvi waits without a bubble for it to reach Rufo.
void Step3_Kinouting::loadSpoon(bool lipsOn) {
    carry("Dspoon");
    auto& spoon = mc("Dspoon");
    spoon.gotoAndStop(2);
    spoon.x = 396;
    spoon.y = 340;
    Asker& h = asker("H");
    setWish(h, "givePurry");
    if (lipsOn) zone("hitLips", true);
    pointHand(6);
}

void Step3_Kinouting::purryTaken() {
    loadSpoon(true);
}

void Step3_Kinouting::purryTaken1() {
    loadSpoon(false);
}

void Step3_Kinouting::purryTaken2() {
    loadSpoon(false);
}

void Step3_Kinouting::eatDone() {
    rufo("normal2");
    nuvi("normal");
    Asker& h = asker("H");
    if (++eatCnt < 3) {
        zone("hitJuice", true);
        pointHand(12);
        setWish(h, eatCnt == 1 ? "takeJuice" : "takeJuice1");
        impatient(h); // she waits, though no bubble shows it
        return;
    }
    removeDragObject();
    send("spoon", 1);
    nuvi("endLaugh");
    setBar(100);
    zone("hitLips", false);
    rufo("laugh1");
    playEffects("laugh");
    playEffects("mLaugh");
    startHappy();
}

void Step3_Kinouting::grapesEaten() {
    mc("rufo.innerRufo").gotoAndPlay("fr_cnt");
    mc("nuvi").gotoAndStop("eatAnim1");
}

void Step3_Kinouting::nuviCalls() {
    nuviDropsPhone.start();
    playEffects("talk");
    mc("nuvi").gotoAndStop("callAnim");
}

void Step3_Kinouting::rufoLooksAtNuvi(Clip& clip) {
    if (++loopCntM == 1) {
        // His first look sends Nuvi's look on to its end.
        mc("nuvi.innerNuvi").gotoAndPlay("fr_end");
        clip.gotoAndPlay("fr_loop");
    } else {
        loopCntM = 0;
    }
}

// The third try makes Nuvi talk.
void Step3_Kinouting::rufoTriesToOpen(Clip& clip) {
    if (++loopCntM == 3) mc("nuvi").gotoAndStop("diag2Anim");
    clip.gotoAndPlay("fr_loop");
}

void Step3_Kinouting::rufoDrinksMilk() {
    playEffects("milk");
    mc("rufo").gotoAndStop("milkAnim");
}

void Step3_Kinouting::milkShows() {
    auto& milk = mc("milk");
    milk.visible = true;
    milk.gotoAndStop(2);
}

// The mixer turns three times.
void Step3_Kinouting::mixerPass(Clip& clip) {
    if (++loopCntH1 < 3) {
        clip.gotoAndPlay("fr_loop");
        return;
    }
    loopCntH1 = 0;
}

void Step3_Kinouting::bibOn() {
    setBar(13);
    resetWish(asker("H"));
    nuvi("normal");
    rufo("normal1");
    show("rufo.pudding", false);
    post(asker("H"), "openDoor");
}

void Step3_Kinouting::platePlaced() {
    resetWish(asker("H"));
    nuvi("normal");
    send("door", 1);
    playEffects("fClose");
    show("plate", true);
    post(asker("H"), "giveMilk");
}

void Step3_Kinouting::milkGiven() {
    resetWish(asker("H"));
    nuvi("normal");
    rufo("milkTryAnim"); // no wish: the bottle scene posts the next one
}

void Step3_Kinouting::puddingPlaced() {
    resetWish(asker("H"));
    nuvi("normal");
    show("rufo.pudding", true);
    post(asker("M"), "wantSpoon");
}

void Step3_Kinouting::spoonToRufo() {
    resetWish(asker("M"));
    nuvi("normal");
    stopEffect(S::SOUND_MTENSE);
    stopEffect(S::SOUND_MSOB);
    rufo("playAnim");
    post(asker("H"), "clickMe");
}

void Step3_Kinouting::mixerPlaced() {
    resetWish(asker("H"));
    nuvi("normal");
    show("mixer1", true);
    post(asker("H"), "removeCap");
}

void Step3_Kinouting::fruitsIn() {
    resetWish(asker("H"));
    nuvi("normal");
    send("mixer1", 3);
    post(asker("H"), "putCap");
}

void Step3_Kinouting::capOn() {
    resetWish(asker("H"));
    nuvi("normal");
    step("mixer1");
    zone("hitButton", true);
    post(asker("H"), "onMixer");
}

void Step3_Kinouting::bowlPlaced() {
    resetWish(asker("H"));
    nuvi("normal");
    show("bowl1", true); // hitPlace2 goes on taking the taps over it
    post(asker("H"), "pourJuice");
}

void Step3_Kinouting::juicePoured() {
    resetWish(asker("H"));
    nuvi("normal");
    step("mixer1");
    show("bowl1", false); // no wish: the pour posts the next one
}

void Step3_Kinouting::puddingTaken() {
    resetWish(asker("H"));
    nuvi("normal");
    show("pudding", true); // back where it was first picked up
    zone("hitPlace2", false);
    post(asker("H"), "keepBowl");
}

void Step3_Kinouting::bowlKept() {
    resetWish(asker("H"));
    nuvi("normal");
    rufo("normal2");
    post(asker("H"), "wantSpoon");
}

void Step3_Kinouting::spoonInJuice() {
    resetWish(asker("H"));
    nuvi("normal");
    send("rufo.bowl1", 2);
}

void Step3_Kinouting::nuviLaughEnds() {
    playEffects("stopLaugh");
    rufo("normal1");
    resetWish(asker("H"));
    nuvi("normal");
    post(asker("H"), "takeBowlSide");
}

} // namespace cw::kinouting
