/*
 * Runs the nursery level as a chain of wishes, each served by a tap, a drop or a stroking gesture.
 * A served wish starts an animation or posts the next wish directly; where an animation is
 * involved, the chain goes on when a clip calls one of the names bound in operations, or when a
 * happy spell ends on a matching label. Both the reactions and the tense timer work on the counter
 * loopCntH, so the order of resets and starts matters. Hit zones are switched on just before the
 * gesture that needs them and off again once it is done.
 */
#include "Step1_Cradlewee1.hpp"

#include "sound/catalogues/Cradlewee1Sounds.hpp"

namespace cw::cradlewee1 {

namespace {

using S = Cradlewee1Sounds;

Cradlewee1Row row1() {
    return {
        .number = 1,
        .clock = 180,
        .barStep = 9,
        .bonusFactor = 5,
        .parkX = -300,
        .momFamilies = 3,
        .momJumpFamilies = 2,
        .momClip = "mom",
        .cues =
            {
                {"appear", play(S::SOUND_APPEAR)},
                {"switch", play(S::SOUND_SWITCH)},
                {"swish", play(S::SOUND_SWISH)},
                {"sorry", play(S::SOUND_SORRY)},
                {"mom", play(S::SOUND_MOM)},
                {"sleep", play(S::SOUND_SLEEP)},
                {"gm", play(S::SOUND_GM)},
                {"hClap", play(S::SOUND_HCLAP)},
                {"rattle", play(S::SOUND_RATTLE)},
            },
        .zones = {"hitRufo", "hitRufo1", "hitCloth", "hitBlanket"},
    };
}

// Compared for equality in levelTimers, so the sleep cue sounds when the order wait stands at 3
// and not at later values.
constexpr int SLEEP_CUE_FRAME = 3;
constexpr int TENSE_SPELL = 10;
constexpr int STROKES = 20;

} // namespace

// The counters are added before makeTimers, because the tense timer is bound there to the shared
// counter loopCntH.
Step1_Cradlewee1::Step1_Cradlewee1() : Cradlewee1Level(row1()) {
    names().addCounters({"loopCntH", "loopCntM"});
    makeTimers();
    rules();
    operations();
}

// Both characters start blank and deaf to the pointer; nuviCame and momCame give them their input
// back once they have entered.
void Step1_Cradlewee1::levelSetScreen() {
    for (const char* who : {"nuvi", "mom"}) {
        send(who, "blank");
        input(who, false, false);
    }
    show("towel", false);
    show("cloth1", false);
    send("rufo", "sleep");
}

void Step1_Cradlewee1::decideFirstAction() {
    playFrom("windowMc", 2); // the sunrise; the heroine's first wish follows her entrance
}

// Puts the heroine back to a neutral state before her next wish or scene: normal pose, no pointing
// hand, no impatience, loop count 0. Callers run it before they post a wish or send her to a new
// label, since the normal pose set here would otherwise replace what they had just set.
void Step1_Cradlewee1::resetPeraWhileOrder() {
    if (heroine().current()) heroine().current()->gotoAndStop("normal");
    pointHandNone();
    calm(heroine());
    sharedCount("loopCntH") = 0;
}

// Hiding the crib also blanks the baby, but showing it does not bring him back: callers send rufo
// to the label they want, such as sleep or cry, afterwards.
void Step1_Cradlewee1::cribShown(bool shown) {
    for (const char* part : {"cribP1", "cribP2", "cribP3"})
        show(part, shown);
    if (!shown) send("rufo", "blank");
}

// The hints wait for the wish to open. The blanket's zone is also switched on here, so it goes
// live together with the hand that points at it.
void Step1_Cradlewee1::wishOpened(Asker& a) {
    if (&a == &heroine()) {
        if (a.nextAction() == "switchOnLight") pointHand(2);
        if (a.nextAction() == "switchOffLamp") pointHand(3);
    } else if (a.nextAction() == "removeBlanket") {
        zone("hitBlanket", true);
        pointHand(5);
    }
}

void Step1_Cradlewee1::levelTimers() {
    if (canShow() && orderWait() == SLEEP_CUE_FRAME) playEffects("sleep");
}

// A tense spell counts in the heroine's loop counter.
void Step1_Cradlewee1::makeTimers() {
    tenseSpell = addTimer("tenseSpellEnds", TENSE_SPELL, [this] {
                     ++tenseCnt;
                     // The first spell to end makes the heroine ask to be tapped (clickMe1); the
                     // second leads to her sorry scene, and from there to calling the mother.
                     // Later spells change nothing, as tenseCnt is then above 2.
                     if (tenseCnt == 1) {
                         resetPeraWhileOrder();
                         post(heroine(), "clickMe1");
                     } else if (tenseCnt == 2) {
                         resetPeraWhileOrder();
                         send("nuvi", "sorryDiag");
                     }
                 }).countingIn(sharedCount("loopCntH"));
}

// Refusal ends when switchOnLightServed steps lightMc on from its first frame.
bool Step1_Cradlewee1::pickRefused() {
    return clip("lightMc").currentFrame() == 1; // nothing can be found in the dark
}

// Stroking the crying baby: pointer moves over him, however slowly they come. A gesture counted over
// moves, which no row says: the hook counts it and completes the wish.
void Step1_Cradlewee1::levelMove(rt::Event&) {
    if (carrying() || !open(mother(), "moveHand") || !pointerOver("hitRufo")) return;
    ++moveCnt;
    // The label is checked first so that a run of moves does not send her to the same pose again
    // and again.
    if (clip("mom").currentLabel() != "normal") send("mom", "normal");
    calm(mother()); // her impatience stops once stroking has begun
    // Moves 1 to 19 return here; the 20th completes the wish. The count is then zeroed, and the
    // wish is completed before the next one is posted to the same asker.
    if (moveCnt < STROKES) return;
    moveCnt = 0;
    completeWish(mother(), "moveHand");
    send("mom", "normal");
    send("rufo", "sob");
    playEffects("mSob");
    stopEffect(S::SOUND_MCRY);
    // The zone rests until blanketRemoved switches it on again, this time for picking the baby up.
    zone("hitRufo", false);
    post(mother(), "removeBlanket");
}

// The taps, picks and drops that serve wishes, in the order of the chain.
void Step1_Cradlewee1::rules() {
    addPicks({
        {.name = "rattle"},
        {.name = "hitRufo", .when = whileOpen("M", "wantRufo"), .tap = [this] { rufoTakenForMom(); }},
        {.name = "hitRufo1", .when = whileOpen("M", "removeCloth"), .tap = [this] { clothTakenOff(); }},
    });
    // Two rows share button1; the wish that is open decides which one reacts, so the same button
    // first lights the room and later puts out the lamp.
    addTap({.name = "button1", .asker = "H", .wish = "switchOnLight", .then = [this] {
                switchOnLightServed();
            }});
    addTap({.name = "button1", .asker = "H", .wish = "switchOffLamp", .then = [this] {
                switchOffLampServed();
            }});
    addTap({.name = "hit", .asker = "H", .wish = "clickMe", .then = [this] { clickMeServed(); }});
    addTap({.name = "hit", .asker = "H", .wish = "clickMe1", .then = [this] { clickMe1Served(); }});
    addDropOnCharacter(
        {.copy = "Drattle", .asker = "H", .wish = "wantRattle", .target = "nuvi.hit", .then = [this] {
             wantRattleServed();
         }});
    addTap({.name = "hitBlanket", .asker = "M", .wish = "removeBlanket", .then = [this] {
                removeBlanketServed();
            }});
    addDropOnCharacter(
        {.copy = "Drufo", .asker = "M", .wish = "wantRufo", .target = "mom.hit1", .then = [this] {
             wantRufoServed();
         }});
    // This tap only starts the animation; towelRemoved later posts removeCloth, the wish that
    // clothTakenOff and the last drop work on.
    addTap({.name = "hit1", .asker = "M", .wish = "clickMe", .then = [this] {
                send("mom", "removeClothAnim");
            }});
    // The last wish: from here the clock can no longer lose the level.
    addDrop({.copy = "Dcloth",
             .asker = "M",
             .wish = "removeCloth",
             .target = "hitCloth",
             .then = [this] { removeClothServed(); },
             .last = true});
}

// The clip callbacks, by the names the clips call.
void Step1_Cradlewee1::operations() {
    names().bind("sunRisen", [this] {
        send("nuvi", "comeAnim");
        playEffects("appear");
    });
    names().bind("nuviCame", [this] {
        input("nuvi", true, true);
        resetPeraWhileOrder();
        post(heroine(), "switchOnLight");
    });
    names().bind("setHappy", [this] { startHappy(); });
    names().bind("setTense", [this] { tenseSpell.start(); });
    // The reset zeroes the spell's counter, so it has to come before the start at the end. When
    // the spell runs out, tenseCnt picks what follows.
    names().bind("morningDone", [this] {
        resetPeraWhileOrder();
        send("nuvi", "tense");
        cribShown(true);
        send("rufo", "sleep");
        playEffects("tense");
        tenseSpell.start();
    });
    names().bind("wakeUpDone", [this] {
        resetPeraWhileOrder();
        cribShown(true);
        send("rufo", "sleep");
        send("nuvi", "thinkAnim");
    });
    names().bind("thinkDone", [this] {
        resetPeraWhileOrder();
        post(heroine(), "wantRattle");
    });
    // The turn of the story: the sleeping sound stops, the crying starts, and the heroine's view1
    // pose takes over from the rattle scene.
    names().bind("rattleDone", [this] {
        show("rattle");
        cribShown(true);
        stopEffect(S::SOUND_SLEEP);
        playEffects("mCry");
        send("rufo", "cry");
        send("nuvi", "view1");
    });
    names().bind("sorryDone", [this] { send("nuvi", "callMomAnim"); });
    names().bind("momCalled", [this] {
        send("mom", "comeAnim");
        playEffects("appear");
        sharedCount("loopCntH") = 10; // her look now loops on without turning tense
        send("nuvi", "view1");
    });
    names().bind("momCame", [this] {
        input("mom", true, true);
        send("mom", "normal");
        zone("hitRufo", true);
        post(mother(), "moveHand");
    });
    names().bind("blanketRemoved", [this] {
        send("mom", "normal");
        zone("hitRufo", true);
        post(mother(), "wantRufo");
    });
    names().bind("loveDone", [this] {
        send("mom", "normal1");
        send("nuvi", "laugh1");
        playEffects("laugh");
        startHappy();
    });
    // The zone hitRufo1 comes on together with the wish, as the pick on it is allowed only while
    // removeCloth is open.
    names().bind("towelRemoved", [this] {
        show("towel");
        send("mom", "normal2");
        calm(mother());
        zone("hitRufo1", true);
        post(mother(), "removeCloth");
    });
    // The bar is filled and the last wish recorded before the closing happy spell starts.
    names().bind("readyDone", [this] {
        send("mom", "endLaugh");
        send("nuvi", "endLaugh");
        setBar(100);
        lastWishServed();
        for (const char* c : {"laugh", "mLaugh", "momLaugh"})
            playEffects(c);
        startHappy();
    });
    // The heroine's label when the happy spell ends selects the continuation. On laugh she asks
    // for clickMe; on laugh1, set by loveDone, the turn passes to the mother.
    addHappyCase({"nuvi", exact("laugh"), [this] {
                      playEffects("stopLaugh");
                      resetPeraWhileOrder();
                      post(heroine(), "clickMe");
                  }});
    addHappyCase({"nuvi", exact("laugh1"), [this] {
                      playEffects("stopLaugh");
                      resetPeraWhileOrder();
                      send("nuvi", "view3");
                      calm(mother());
                      // The tap zone hit1 lies inside mom, so the pointer must be let through to
                      // her children before she asks to be tapped.
                      clip("mom").mouseChildren = true;
                      post(mother(), "clickMe");
                  }});
}

// The rows' reactions, each named after the wish it serves.
void Step1_Cradlewee1::switchOnLightServed() {
    sharedCount("loopCntH") = 0;
    stepOn("button1");
    stepOn("lightMc");
    playEffects("switch");
    send("nuvi", "normal");
    post(heroine(), "switchOffLamp");
}

void Step1_Cradlewee1::switchOffLampServed() {
    sharedCount("loopCntH") = 0;
    stepOn("button1");
    stepOn("lamp");
    playEffects("switch");
    send("nuvi", "view4");
}

// The crib is hidden for the length of the scene; morningDone shows it again. The two reactions
// below do the same, with wakeUpDone and rattleDone.
void Step1_Cradlewee1::clickMeServed() {
    sharedCount("loopCntH") = 0;
    cribShown(false);
    send("nuvi", "morningDiag");
}

void Step1_Cradlewee1::clickMe1Served() {
    sharedCount("loopCntH") = 0;
    cribShown(false);
    send("nuvi", "wakeUpDiag");
}

void Step1_Cradlewee1::wantRattleServed() {
    sharedCount("loopCntH") = 0;
    cribShown(false);
    send("nuvi", "rattleAnim");
}

// No wish is posted here: the blanket's part of the crib plays first, and blanketRemoved asks for
// the baby.
void Step1_Cradlewee1::removeBlanketServed() {
    zone("hitBlanket", false);
    send("mom", "view1");
    playFrom("cribP2", 2);
}

void Step1_Cradlewee1::wantRufoServed() {
    send("nuvi", "view2");
    sharedCount("loopCntH") = 0;
    send("mom", "loveAnim");
}

// The picks' reactions: the brother carried to his mother, his clothes carried to the basket.
void Step1_Cradlewee1::rufoTakenForMom() {
    carryFree("Drufo");
    zone("hitRufo", false);
    send("rufo", "mom");
}

// The basket's zone is switched on only now, so the drop target exists for the pointer just while
// the clothes are being carried to it.
void Step1_Cradlewee1::clothTakenOff() {
    carryFree("Dcloth");
    zone("hitRufo1", false);
    send("mom", "normal3");
    pointHand(4);
    zone("hitCloth", true);
}

void Step1_Cradlewee1::removeClothServed() {
    allowPicks(false);
    show("cloth1");
    send("mom", "readyDiag");
}

} // namespace cw::cradlewee1
