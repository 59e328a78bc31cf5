/*
 * Runs a doctor's visit as a chain of wishes: a served wish moves the clips or posts the next
 * wish, and the names the clips call carry the chain on. The constructor sets up timers, rows and
 * clip names, after which the steps drive one another. Weighing and injection come in a drawn
 * order, and arr2 holds the one still to come. Weighing, injection and drops each end in the
 * notepad zoom, where currentAct chooses what follows. The weighing and the zoom count in one
 * shared counter, so they must run one after the other.
 */
#include "Step4_Cradlewee1.hpp"

#include "sound/catalogues/Cradlewee1Sounds.hpp"

#include "runtime/TextField.hpp"

#include <algorithm>

namespace cw::cradlewee1 {

namespace {

using S = Cradlewee1Sounds;

// The cue names are the ones playEffects is given here, such as "beep" and "over" from WEIGHTS.
// The zones are the names that zone() switches as the wishes move on.
Cradlewee1Row row4() {
    return {
        .number = 4,
        .clock = 240,
        .barStep = 4,
        .bonusFactor = 6,
        .parkX = -700,
        .momFamilies = 1,
        .momJumpFamilies = 1,
        .momClip = "mom",
        .cues =
            {
                {"beep", play(S::SOUND_BEEP)},
                {"shout", play(S::SOUND_SHOUT)},
                {"no", play(S::SOUND_NO)},
                {"ok", play(S::SOUND_OK)},
                {"swish", play(S::SOUND_SWISH)},
                {"toy", play(S::SOUND_TOY)},
                {"thanks", play(S::SOUND_THANX)},
                {"hi", play(S::SOUND_HI)},
                {"wow", play(S::SOUND_WOW)},
                {"right", play(S::SOUND_RIGHT)},
                {"slurp", play(S::SOUND_SLURP)},
                {"shock", play(S::SOUND_SHOCK)},
                {"mLaugh1", play(S::SOUND_MLAUGH1)},
                {"mOk", play(S::SOUND_MOK)},
                {"over", play(S::SOUND_OVER)},
                {"lovely", play(S::SOUND_LOVELY)},
                {"dLaugh", play(S::SOUND_DLAUGH)},
            },
        .zones = {"hitPuppet", "hitPuppetPlace", "hitRufo", "hitMachine", "hitBed", "hitDrops", "hitPant",
                  "hitInjection", "hitRufoFace"},
    };
}

// The weight on the machine's display as the count goes on (its unit is drawn beside the display; the
// display keeps the last one once Rufo is off the machine), and the count that ends the weighing.
struct WeightShown {
    // The count is compared with the shared counter loopCntH, and the cue is a name from the row's
    // cue list.
    int count;
    const char* text;
    const char* cue;
};
// At count 7 the display changes to 9.05 with a beep, and at 12 it settles on 9.0 with the "over"
// cue. The counts must stay below WEIGH_END to be reached before the weighing ends.
constexpr WeightShown WEIGHTS[] = {
    {2, "8.50", "beep"}, {4, "8.80", "beep"}, {7, "9.05", "beep"}, {9, "8.90", "beep"}, {12, "9.0", "over"},
};
// The last weight appears at 12, so it stands for three counts before the notepad opens.
constexpr int WEIGH_END = 15;
// Must stay below ZOOM_HOLD, or the hold would end before the act is ticked; with 5 and 20 the
// tick is seen for 15 frames.
constexpr int TICK_AT = 5;    // frames after the zoom has stopped open
constexpr int ZOOM_HOLD = 20; // frames the zoom stays open
constexpr int STROKES = 5;

} // namespace

// The counters are named first because makeTimers takes a reference to loopCntH.
Step4_Cradlewee1::Step4_Cradlewee1() : Cradlewee1Level(row4()) {
    names().addCounters({"loopCntH", "loopCntD"});
    makeTimers();
    rules();
    visitOperations();
    medicineOperations();
}

// The brother's own clip starts blank and deaf to the mouse while he is in his mother's arms.
// wishOpened reads the "blank" label to know this, and loveDone turns the mouse on once he lies on
// the bed.
void Step4_Cradlewee1::levelSetScreen() {
    send("rufo", "blank");
    input("rufo", false, false);
    send("mom", "normal1"); // she holds the brother
    show("puppet1", false);
    show("pant", false);
}

// The sequence here does not matter, since drawCarryWish picks at random. After the draw the one
// name left means that the second act is still due.
void Step4_Cradlewee1::levelInit() {
    arr2 = {"fr_weight", "fr_injection"};
}

void Step4_Cradlewee1::decideFirstAction() {
    resetWish(asker("M"));
    post(doctor(), "wantPuppet");
}

// Prepares the zone or the pointing hand for a wish as it opens. The hand for the bandage or the
// pant is shown here if the thing is already carried, because those props can be picked up before
// the wish.
void Step4_Cradlewee1::wishOpened(Asker& a) {
    const std::string& w = a.nextAction();
    if (&a == &heroine()) {
        if (w == "wantPuppet") {
            zone("hitPuppet", true);
            pointHand(13);
        }
    } else if (&a == &doctor()) {
        // True while the mother still holds him: his own clip is blank and the machine is at frame
        // 1. If the weighing came first the machine has left frame 1, so fr_injection does not
        // open hitRufo and he is taken from hitMachine instead. If the bed came first his clip is
        // at "normal", so fr_weight leaves hitRufo shut and he is picked up directly.
        const bool inMomsArms = clip("rufo").currentLabel() == "blank" && clip("machine").currentFrame() == 1;
        if ((w == "fr_weight" || w == "fr_injection") && inMomsArms) zone("hitRufo", true);
        if (w == "giveDrops") zone("hitDrops", true);
        if (w == "putBandage" && carries("Dbandage")) pointHand(12);
        if (w == "dropPant" && carries("Dpant")) pointHand(3);
        if (w == "removePant") pointHand(14);
    }
}

// Makes the same two checks as wishOpened, for a prop that is taken when its wish is already open.
void Step4_Cradlewee1::actProp() {
    if (open(doctor(), "putBandage") && carries("Dbandage")) pointHand(12);
    if (open(doctor(), "dropPant") && carries("Dpant")) pointHand(3);
}

// Takes away the hand that actProp or wishOpened showed for the bandage or the pant.
void Step4_Cradlewee1::returned() {
    if ((open(doctor(), "putBandage") && carries("Dbandage")) ||
        (open(doctor(), "dropPant") && carries("Dpant")))
        pointHandNone();
}

// Stroking the brother's face after the injection: five moves over it, with others in between. A gesture
// counted over moves, which no row says: the hook counts it and completes the wish.
void Step4_Cradlewee1::levelMove(rt::Event& event) {
    // Moves made while carrying, off the face or without the open wish leave the count as it is;
    // they do not reset it.
    if (carrying() || targetName(event) != "hitRufoFace" || !open(doctor(), "moveHand")) return;
    int& moves = sharedCount("loopCntD");
    ++moves;
    // The wish opens with the doctor at "normal", so the first stroke turns her to fr_view2 and
    // later strokes skip this.
    if (clip("doctor").currentLabel() != "fr_view2") {
        send("doctor", "fr_view2");
        calm(doctor());
    }
    // Strokes one to four stop here; the fifth goes on to complete the wish.
    if (moves < STROKES) return;
    // loopCntD is a shared counter, so it is handed back at zero.
    moves = 0;
    completeWish(doctor(), "moveHand");
    zone("hitRufoFace", false);
    for (const char* who : {"doctor", "nuvi", "mom"})
        send(who, "normal");
    stopEffect(S::SOUND_MCRY);
    playEffects("mSob");
    send("rufo", "injectSob");
    post(doctor(), "putBandage");
}

// The picks' reactions.
void Step4_Cradlewee1::puppetTakenBack() {
    // The clip is held by a shared pointer before the puppet is hidden, to be given to setHome
    // once the copy is carried. toyPlayDone shows puppet1 again after the play.
    auto home = clip("puppet1").shared();
    show("puppet1", false);
    carryFree("Dpuppet");
    setHome(std::dynamic_pointer_cast<rt::MovieClip>(home)); // it flies back on a wrong drop
}

void Step4_Cradlewee1::puppetTakenFromDoctor() {
    carryFree("Dpuppet");
    send("doctor", "normal");
    zone("hitPuppet", false);
    zone("hitPuppetPlace", true);
    pointHand(2);
}

// The flag follows the open wish: fr_weight leads to the machine with hand 4, fr_injection to the
// bed with hand 3.
void Step4_Cradlewee1::rufoTakenFromMom(bool toWeigh) {
    send("mom", "normal");
    carryFree("Drufo");
    zone("hitRufo", false);
    zone(toWeigh ? "hitMachine" : "hitBed", true);
    pointHand(toWeigh ? 4 : 3);
}

void Step4_Cradlewee1::rufoTakenFromMachine() {
    // Frame 1 is what wishOpened takes as a machine without the brother on it.
    send("machine", 1);
    zone("hitRufo", false);
    zone("hitMachine", false);
    carryFree("Drufo");
    zone("hitBed", true);
    pointHand(3);
}

// The pant comes off his clip as the carry begins; removePantServed shows it as a separate prop
// once it is dropped on hitPant.
void Step4_Cradlewee1::pantTaken() {
    send("rufo", "fr_diper");
    carryFree("Dpant");
    zone("hitPant", true);
    pointHand(11);
}

// Serves the order with the injection first, where he is lying on the bed when the weighing is
// asked for.
void Step4_Cradlewee1::rufoTakenToWeigh() {
    carryFree("Drufo");
    send("rufo", "blank");
    zone("hitMachine", true);
    pointHand(4);
}

void Step4_Cradlewee1::rufoTakenForMom() {
    send("Drufo", 2);
    carryFree("Drufo");
    send("rufo", "blank");
}

void Step4_Cradlewee1::injectionTaken() {
    send("doctor", "normal");
    // The carried injection stays at frame 2 until injectionDone sets it back to 1.
    send("Dinjection", 2);
    carryFree("Dinjection");
    zone("hitInjection", false);
    pointHand(3);
}

void Step4_Cradlewee1::dropsTaken() {
    carryFree("Ddrops");
    zone("hitDrops", false);
    // The tray has a frame for what has been taken: 2 without the drops, back to 1 in dropsGiven,
    // and 3 when the medicines are taken.
    send("tray", 2);
}

void Step4_Cradlewee1::medicinesTaken() {
    carryFree("Dmedicines");
    send("tray", 3);
    pointHand(5);
}

// Draws which act comes first and leaves the other in arr2. If index 1 is drawn, fr_injection is
// posted and fr_weight remains; closeClothServed later finds it and posts it.
void Step4_Cradlewee1::drawCarryWish() {
    // With an empty list the upper bound below would be -1 and there would be nothing to index.
    if (arr2.empty()) return;
    const auto index = static_cast<std::size_t>(randomRange(0, static_cast<int>(arr2.size()) - 1));
    // A copy, not a reference, because the erase on the next line destroys or moves the strings in
    // the vector.
    const std::string wish = arr2[index];
    arr2.erase(arr2.begin() + static_cast<std::ptrdiff_t>(index));
    if (wish == "fr_injection") posFlag = true;
    post(doctor(), wish);
}

void Step4_Cradlewee1::weighing() {
    // Picks stay off through the weighing and the zoom, until zoomOutDone allows them again. The
    // injection and the drops follow the same rule.
    allowPicks(false);
    send("machine", 2);
    send("doctor", "fr_view2");
    send("nuvi", "fr_viewMachine");
    send("mom", "fr_viewMachine");
    currentAct = "weight";
    weighingCount.start();
}

void Step4_Cradlewee1::examination() {
    send("nuvi", "fr_viewRufo");
    send("doctor", "loveAnim");
}

// The act name is kept because it is read twice later: tickTheAct finds the tick by it, and
// zoomOutDone the next wish. "weight", "inject" and "drops" must therefore be spelled alike in all
// these places.
void Step4_Cradlewee1::startZoom(const std::string& act) {
    currentAct = act;
    send("zoomNote", 2);
    playEffects("swish");
}

// Puts the ticks already earned on the notepad at the given path. The zoomed notepad and the one
// in place are separate clips, so both need it. An act's flag is set only at its tick in the zoom,
// so a call before that shows just the earlier acts.
void Step4_Cradlewee1::checkAct(const std::string& notepad) {
    const std::pair<const char*, bool> ticks[] = {
        {"tick1", isWeight}, {"tick2", isInject}, {"tick3", isDrop}};
    for (const auto& [tick, earned] : ticks)
        if (earned) send(notepad + "." + tick, 2);
}

// The weighing and the notepad zoom count in the heroine's loop counter; the weighing's end opens the
// zoom, which counts its first frame at once.
void Step4_Cradlewee1::makeTimers() {
    int& heroineLoops = sharedCount("loopCntH");
    FrameTimer& weigh = addTimer("weighingEnds", WEIGH_END, [this] {
                            for (const char* who : {"doctor", "mom", "nuvi"})
                                send(who, "normal");
                            startZoom("weight");
                        }).countingIn(heroineLoops);
    // The callbacks keep a reference to the table entry; that holds because WEIGHTS lives as long
    // as the program.
    for (const auto& w : WEIGHTS)
        weigh.at(w.count, [this, &w] {
            clip("machine").tf("txtWeight").text = w.text;
            playEffects(w.cue);
        });
    weighingCount = weigh;
    notepadZoomHold = addTimer("notepadZoomHolds", ZOOM_HOLD,
                               [this] {
                                   // Lets the notepad clip run on from where it stood open; the
                                   // chain resumes at zoomOutDone.
                                   clip("zoomNote.mc").play();
                                   playEffects("swish");
                               })
                          .countingIn(heroineLoops)
                          .at(TICK_AT, [this] { tickTheAct(); });
}

// The act just done gets its tick on the notepad.
void Step4_Cradlewee1::tickTheAct() {
    // Matched by position with the tick names below, so a new act needs an entry in both lists and
    // a larger loop bound.
    const std::pair<const char*, bool*> acts[] = {
        {"weight", &isWeight}, {"inject", &isInject}, {"drops", &isDrop}};
    const char* ticks[] = {"tick1", "tick2", "tick3"};
    for (int i = 0; i < 3; ++i)
        if (currentAct == acts[i].first) {
            send(std::string("zoomNote.mc.mc1.") + ticks[i], 2);
            *acts[i].second = true;
            playEffects("right");
        }
}

// The picks, drops and taps that serve wishes.
void Step4_Cradlewee1::rules() {
    // Ties a copy, a target and an open wish to a reaction. The same copy can serve several
    // wishes, so the wish decides: Drufo on hitBed starts the examination under fr_injection, but
    // leads straight to the drops under dropRufo.
    pickRows();
    addDropOnCharacter(
        {.copy = "Dpuppet", .asker = "D", .wish = "wantPuppet", .target = "doctor.hit", .then = [this] {
             wantPuppetServed();
         }});
    // The puppet is given three times: to the doctor, then to its place, and after the bandage to
    // the heroine to play with.
    addDrop(
        {.copy = "Dpuppet", .asker = "H", .wish = "wantPuppet", .target = "hitPuppetPlace", .then = [this] {
             show("puppet1");
             send("nuvi", "touchAnim");
         }});
    addDropOnCharacter(
        {.copy = "Dpuppet", .asker = "H", .wish = "wantPuppet1", .target = "nuvi", .then = [this] {
             send("nuvi", "puppetAnim");
         }});
    addDrop({.copy = "Dpant", .asker = "D", .wish = "removePant", .target = "hitPant", .then = [this] {
                 removePantServed();
             }});
    addDropOnCharacter({.copy = "Dpant", .asker = "D", .wish = "dropPant", .target = "rufo", .then = [this] {
                            dropPantServed();
                        }});
    addDrop({.copy = "Drufo", .asker = "D", .wish = "fr_weight", .target = "hitMachine", .then = [this] {
                 weighing();
             }});
    addDrop({.copy = "Drufo", .asker = "D", .wish = "fr_injection", .target = "hitBed", .then = [this] {
                 examination();
             }});
    addDrop({.copy = "Drufo", .asker = "D", .wish = "dropRufo", .target = "hitBed", .then = [this] {
                 dropRufoServed();
             }});
    addDropOnCharacter(
        {.copy = "Drufo", .asker = "M", .wish = "wantRufo", .target = "mom.hit1", .then = [this] {
             wantRufoServed();
         }});
    addDropOnCharacter(
        {.copy = "Dinjection", .asker = "D", .wish = "wantInjection", .target = "doctor.hit", .then = [this] {
             wantInjectionServed();
         }});
    addDropOnCharacter(
        {.copy = "Dinjection", .asker = "D", .wish = "giveInjection", .target = "rufo", .then = [this] {
             giveInjectionServed();
         }});
    addDropOnCharacter(
        {.copy = "Dbandage", .asker = "D", .wish = "putBandage", .target = "rufo", .then = [this] {
             putBandageServed();
         }});
    addDropOnCharacter(
        {.copy = "Ddrops", .asker = "D", .wish = "giveDrops", .target = "doctor.hit", .then = [this] {
             giveDropsServed();
         }});
    addDropOnCharacter(
        {.copy = "Dmedicines", .asker = "D", .wish = "giveMedicines", .target = "nuvi", .then = [this] {
             giveMedicinesServed();
         }});
    // Opening and closing the cloth are taps on the same clip, told apart by the doctor's wish.
    addTap({.name = "rufo", .asker = "D", .wish = "openCloth", .then = [this] { openClothServed(); }});
    addTap({.name = "rufo", .asker = "D", .wish = "closeCloth", .then = [this] { closeClothServed(); }});
    addTap({.name = "nuvi", .asker = "H", .wish = "clickMe", .then = [this] { send("nuvi", "noDiag"); }});
    addTap({.name = "mom", .asker = "M", .wish = "clickMe", .then = [this] {
                send("mom", "impDiag");
                send("nuvi", "agreeAnim");
            }});
    // The last wish: from here the clock can no longer lose the level.
    addTap({.name = "mom",
            .asker = "M",
            .wish = "consoleNuvi",
            .then = [this] { consoleNuviServed(); },
            .last = true});
}

// The things carried, each while the wish that asks for it stands open.
void Step4_Cradlewee1::pickRows() {
    // These four carry no condition, so they can be taken before a wish asks for them.
    for (const char* prop : {"puppet", "injection", "bandage", "pant"})
        addPick({.name = prop});
    // Names such as hitRufo and rufo appear in several rows, and the open wish selects one.
    // hitMachine accepts two wishes, since he leaves the machine either for the injection or, when
    // that is already done, for the drops.
    addPicks({
        {.name = "puppet1", .when = whileOpen("H", "wantPuppet1"), .tap = [this] { puppetTakenBack(); }},
        {.name = "hitPuppet",
         .when = whileOpen("H", "wantPuppet"),
         .tap = [this] { puppetTakenFromDoctor(); }},
        {.name = "hitRufo", .when = whileOpen("D", "fr_weight"), .tap = [this] { rufoTakenFromMom(true); }},
        {.name = "hitRufo",
         .when = whileOpen("D", "fr_injection"),
         .tap = [this] { rufoTakenFromMom(false); }},
        {.name = "hitMachine",
         .when = [this] { return open(doctor(), "fr_injection") || open(doctor(), "dropRufo"); },
         .tap = [this] { rufoTakenFromMachine(); }},
        {.name = "rufo", .when = whileOpen("D", "removePant"), .tap = [this] { pantTaken(); }},
        {.name = "rufo", .when = whileOpen("D", "fr_weight"), .tap = [this] { rufoTakenToWeigh(); }},
        {.name = "rufo", .when = whileOpen("M", "wantRufo"), .tap = [this] { rufoTakenForMom(); }},
        {.name = "hitInjection",
         .when = whileOpen("D", "giveInjection"),
         .tap = [this] { injectionTaken(); }},
        {.name = "hitDrops", .when = whileOpen("D", "giveDrops"), .tap = [this] { dropsTaken(); }},
        {.name = "tray", .when = whileOpen("D", "giveMedicines"), .tap = [this] { medicinesTaken(); }},
    });
}

// Binds the names that carry the chain from the doctor's greeting to the play with the puppet.
// Some post a wish at once; others start a laugh, and the happy case for that laugh goes on.
void Step4_Cradlewee1::visitOperations() {
    names().bind("doctorHelloDone", [this] {
        send("doctor", "fr_view1");
        send("nuvi", "fineDiag");
    });
    names().bind("fineDone", [this] {
        send("doctor", "laugh1");
        send("nuvi", "laugh4");
        send("mom", "laugh1");
        for (const char* c : {"laugh", "momLaugh", "dLaugh"})
            playEffects(c);
        // The heroine's label laugh4 leads to the happy case that turns her to the puppet.
        startHappy();
    });
    names().bind("nuviThankDone", [this] {
        send("nuvi", "normal");
        send("mom", "normal1");
        send("doctor", "normal1");
        post(heroine(), "wantPuppet");
    });
    names().bind("cuteDone", [this] {
        send("nuvi", "laugh");
        playEffects("laugh");
        startHappy();
    });
    // First moment at which he lies on the bed in his own clip, so it is shown and made clickable
    // before the doctor asks to open his cloth.
    names().bind("loveDone", [this] {
        send("rufo", "normal");
        send("doctor", "normal");
        send("nuvi", "normal");
        clip("rufo").mouseEnabled = true;
        post(doctor(), "openCloth");
    });
    // Before the injection the heroine and then the mother must be tapped: this posts her clickMe,
    // noDiagDone posts the mother's, and nuviAgreed at last asks for the injection.
    names().bind("thinkDone", [this] {
        send("nuvi", "normal");
        post(heroine(), "clickMe");
    });
    names().bind("noDiagDone", [this] {
        send("mom", "normal");
        send("nuvi", "fr_viewDoctor");
        post(mother(), "clickMe");
    });
    names().bind("nuviAgreed", [this] {
        send("mom", "normal");
        send("nuvi", "normal");
        clip("rufo").mouseEnabled = true;
        zone("hitInjection", true);
        post(doctor(), "giveInjection");
    });
    // Picks, turned off by giveInjectionServed, stay off here because the notepad zoom follows.
    names().bind("injectionDone", [this] {
        send("doctor", "fr_view2");
        send("Dinjection", 1);
        send("rufo", "injectCry");
        send("nuvi", "fr_sad");
        startZoom("inject");
    });
    // laugh2 on the heroine leads to closeCloth. The mother gets plain "laugh" here, as her own
    // laugh2 belongs to the case that posts consoleNuvi.
    names().bind("toyPlayDone", [this] {
        stopEffect(S::SOUND_TOY);
        send("nuvi", "laugh2");
        for (const char* c : {"laugh", "momLaugh", "dLaugh"})
            playEffects(c);
        startHappy();
        show("puppet1");
        send("mom", "laugh");
        send("doctor", "laugh");
    });
}

// The names the clips call from the drops on: the medicine, the notepad and the end.
void Step4_Cradlewee1::medicineOperations() {
    // The brother is shown again, crying; giveDropsServed had blanked his clip while the doctor
    // gave the drops.
    names().bind("dropsGiven", [this] {
        send("tray", 1);
        send("rufo", "fr_cry1");
        send("doctor", "normal");
        startZoom("drops");
    });
    names().bind("pamperDone", [this] {
        send("nuvi", "fr_viewDoctor");
        send("mom", "fr_viewDoctor");
        send("doctor", "medicineDiag");
    });
    names().bind("medicineDiagDone", [this] {
        send("doctor", "fr_view2");
        send("mom", "okDiag");
        send("nuvi", "fr_viewMom");
    });
    names().bind("momOkDone", [this] {
        send("mom", "fr_viewDoctor");
        send("doctor", "normal");
        send("nuvi", "normal");
        post(doctor(), "giveMedicines");
    });
    names().bind("turnTalkDone", [this] {
        send("doctor", "fr_view2");
        send("nuvi", "noMedi");
        send("mom", "fr_viewNuvi");
    });
    names().bind("noMediDone", [this] {
        send("nuvi", "tenseMedi");
        send("mom", "laugh2");
        send("doctor", "laugh");
        playEffects("dLaugh");
        playEffects("momLaugh");
        startHappy();
    });
    // No wish is posted after this: the bar is filled and lastWishServed closes the chain.
    names().bind("endThisLevel", [this] {
        send("mom", "laugh1");
        send("nuvi", "endLaugh");
        send("doctor", "laugh");
        for (const char* c : {"laugh", "momLaugh", "dLaugh"})
            playEffects(c);
        setBar(100);
        startHappy();
        lastWishServed();
    });
    names().bind("checkAct", [this] { checkAct("zoomNote.mc.mc1"); });
    names().bind("zoomInDone", [this] {
        // The weighing counts in the same counter, so it is cleared to make the tick at 5 and the
        // end at 20 count from the open zoom.
        sharedCount("loopCntH") = 0;
        notepadZoomHold.start();
    });
    // Puts the notepad back, allows picks and posts what follows the act just ticked.
    names().bind("zoomOutDone", [this] {
        send("zoomNote", 1);
        allowPicks(true);
        checkAct("zoomNote.mc1");
        if (currentAct == "weight") {
            zone("hitMachine", true);
            // Weighed first, arr2 still holds fr_injection, so it is emptied and the injection is
            // posted. Weighed second, closeClothServed has already emptied it, and he only has to
            // go back to the bed.
            if (!arr2.empty()) {
                arr2.clear();
                post(doctor(), "fr_injection");
            } else {
                post(doctor(), "dropRufo");
            }
        } else if (currentAct == "inject") {
            send("doctor", "normal");
            // The face zone is open just for the stroking; levelMove closes it after the fifth
            // stroke.
            zone("hitRufoFace", true);
            post(doctor(), "moveHand");
        } else if (currentAct == "drops") {
            send("mom", "normal");
            send("nuvi", "normal");
            clip("rufo").mouseChildren = false;
            post(mother(), "wantRufo");
        }
    });
    // Wraps a laugh's follow-up so that the laughter stops and the heroine's wish is reset first.
    // The follow-up is captured by value because the parameter is gone when the case runs.
    auto laughEnds = [this](std::function<void()> then) {
        return [this, then] {
            playEffects("stopLaugh");
            resetWish(asker("H"));
            then();
        };
    };
    // The match is exact because laugh2 and laugh4 begin with the same word and lead elsewhere.
    addHappyCase({"nuvi", exact("laugh"), laughEnds([this] {
                      send("nuvi", "normal");
                      drawCarryWish();
                  })});
    addHappyCase({"nuvi", exact("laugh2"), laughEnds([this] {
                      send("rufo", "fr_open");
                      for (const char* who : {"nuvi", "doctor", "mom"})
                          send(who, "normal");
                      post(doctor(), "closeCloth");
                  })});
    // Posts no wish itself; the heroine's wish for the puppet comes from nuviThankDone.
    addHappyCase({"nuvi", exact("laugh4"), laughEnds([this] {
                      send("nuvi", "fr_viewPuppet");
                      send("doctor", "normal1");
                      send("mom", "normal1");
                  })});
    addHappyCase({"mom", exact("laugh2"), laughEnds([this] {
                      send("mom", "normal1");
                      send("doctor", "fr_view2");
                      post(mother(), "consoleNuvi");
                  })});
}

// The rows' reactions, each named after the wish it serves.
void Step4_Cradlewee1::wantPuppetServed() {
    send("doctor", "helloDiag");
    send("nuvi", "fr_viewDoctor");
    send("mom", "fr_viewDoctor");
}

void Step4_Cradlewee1::removePantServed() {
    show("pant");
    send("doctor", "normal");
    post(doctor(), "wantInjection");
}

void Step4_Cradlewee1::dropPantServed() {
    send("doctor", "normal");
    send("rufo", "fr_sob");
    send("nuvi", "normal");
    post(heroine(), "wantPuppet1");
}

// Reached only when the injection came before the weighing; in the other order closeClothServed
// asks for the drops.
void Step4_Cradlewee1::dropRufoServed() {
    send("doctor", "normal");
    send("rufo", "normal");
    post(doctor(), "giveDrops");
}

// Posts nothing: the talk runs through pamperDone, medicineDiagDone and momOkDone, which asks for
// the medicines.
void Step4_Cradlewee1::wantRufoServed() {
    stopEffect(S::SOUND_MCRY);
    send("nuvi", "fr_viewMom");
    send("mom", "pamperAnim");
    send("doctor", "fr_view2");
}

void Step4_Cradlewee1::wantInjectionServed() {
    send("doctor", "fillAnim");
    send("nuvi", "shockAnim");
    send("mom", "fr_view1");
}

void Step4_Cradlewee1::giveInjectionServed() {
    send("doctor", "fr_view2");
    send("nuvi", "fr_viewRufo");
    send("mom", "fr_view1");
    send("rufo", "injectAnim");
    allowPicks(false);
}

void Step4_Cradlewee1::putBandageServed() {
    send("doctor", "normal");
    send("rufo", "bandage");
    send("nuvi", "normal");
    post(doctor(), "dropPant");
}

void Step4_Cradlewee1::giveDropsServed() {
    allowPicks(false);
    send("doctor", "dropsAnim");
    send("rufo", "blank");
    send("nuvi", "fr_viewRufo");
    send("mom", "fr_view1");
}

void Step4_Cradlewee1::giveMedicinesServed() {
    send("doctor", "yourDiag");
    send("nuvi", "fr_viewDoctorMedi");
    send("mom", "fr_viewDoctor");
}

void Step4_Cradlewee1::openClothServed() {
    send("doctor", "normal");
    send("rufo", "fr_open");
    post(doctor(), "removePant");
}

void Step4_Cradlewee1::closeClothServed() {
    send("doctor", "normal");
    send("rufo", "normal");
    // A name left in arr2 means the injection came first and the weighing is due. It is emptied
    // before the post, so that zoomOutDone sees that both acts are done and does not ask for the
    // injection again.
    if (!arr2.empty()) {
        posFlag = true;
        arr2.clear();
        post(doctor(), "fr_weight");
    } else {
        post(doctor(), "giveDrops");
    }
}

// Picks go off for the closing talk, and endThisLevel does not turn them on again.
void Step4_Cradlewee1::consoleNuviServed() {
    allowPicks(false);
    send("nuvi", "fr_viewMomMedi");
    send("mom", "nextMonthDiag");
}

} // namespace cw::cradlewee1
