/*
 * Plays the living room on both its visits, chosen in the constructor from AGAIN_IN_STEP1. The
 * first goes from the car ride and the remote to the carpet and the playing cards and leaves
 * through addNextScreen(); the second goes from the doorbell through sofa, kitchen, juice and
 * cards to endTheLevel(). In a usual step wish() posts, wishOpened() enables a target, a pick
 * lifts a copy, a drop changes the poses, and a pose's callback posts the next wish. The hint
 * hand's frame is shared state that gates picks and drops, and loopCnt is shared by the counted
 * poses.
 */
#include "Festoria_Step1.hpp"
#include "episode/clip/Clip.hpp"

#include "Festoria.hpp"
#include "PartyScene.hpp"

#include "episode/kit/Ladders.hpp"
#include "sound/catalogues/FestoriaSounds.hpp"

#include "runtime/MovieClip.hpp"

namespace cw::festoria {
namespace {

using S = FestoriaSounds;

// Mother and the aunt only turn from calm to tense, without a sound.
AskerRow grownUp(const std::string& suffix, const std::string& bubble, const std::string& clip,
                 const std::string& tick) {
    AskerRow a{.suffix = suffix, .bubble = bubble, .clip = clip, .tick = tick, .period = 50};
    a.ladder = ladders::calmToTense(0, true);
    a.jump = ladders::calmToTense(0, true);
    return a;
}

LevelConstants livingRoom(bool again) {
    LevelConstants c = partyConstants(1, 300, 37);
    c.askers = {partyHeroine(again ? "nuvi3" : "nuvi11"), grownUp("M", "bubbleM", "mom1", "MomReaction"),
                grownUp("A", "bubbleA", "", "AuntyReaction")};
    c.pickables = {"remote"};
    c.noReturn = {"Dnuvi", "Daunty", "DplayingCard", "Djuice", "DsingleCard", "Dtoys", "Dcard"};
    // The clip of the other visit: Nuvi starts on nuvi11 the first time and on nuvi3 the second,
    // and the one not in use is blanked.
    const char* seated = again ? "nuvi11" : "nuvi3";
    c.blanked = {seated, "nuvi4", "nuvi5", "aunty1", "aunty2", "trayMC"};
    if (again)
        c.hidden = {"nuvi3.card2", "nuvi3.houseMC", "toys2", "card10MC", "playingCard"};
    else
        c.hidden = {"nuvi3.card2", "nuvi3.houseMC", "toys2", "mainHouseMC", "card10MC"};
    c.zones = {"hitPlaceCar",       "door",
               "hitPlacePickNuvi",  "hitPlaceKeepNuvi",
               "playingCard",       "hitPlaceKeepCards",
               "hitPlaceKeepAunty", "hitPlaceKeepNuviNearKitchen",
               "hitPlaceJuice",     "hitPlaceCard",
               "hitPlaceCard2"};
    // Clip and label must match the send() in endTheLevel(), which puts nuvi5 on endLaugh.
    c.winClip = "nuvi5";
    c.winLabel = "endLaugh";
    c.finalLaugh = 40;
    c.winCues = {"stopLaugh", "stopMomLaugh", "stopAuntyLaugh"};
    c.cues = livingRoomCues();
    // The final laugh stops all three laughs; these words are the scene's own.
    c.cues.add({{"stopMomLaugh", stop(S::SOUND_MOMLAUGH)}, {"stopAuntyLaugh", stop(S::SOUND_AUNTYLAUGH)}});
    return c;
}

} // namespace

// The flag is read twice because the base is built before returnVisit_ exists, so livingRoom()
// cannot be given the member. Keeping a copy means that a later change of the flag does not switch
// visits halfway.
Festoria_Step1::Festoria_Step1()
    : BubbleLevel(festoriaKit(), livingRoom(party::flags().AGAIN_IN_STEP1)),
      returnVisit_(party::flags().AGAIN_IN_STEP1) {
    stop();
    addDrops();
    pickRows();
}

// Drops, in the order the scene tests them.
void Festoria_Step1::addDrops() {
    auto zoneDrop = [this](const char* copy, const char* asker, const char* wish, const char* zone, int hand,
                           std::function<void()> then) {
        return party::zoneDrop(*this, copy, asker, wish, zone, hand, std::move(then));
    };
    // The number in these calls is the one the pick's reaction gives pointHand(): nuviTakenToCar()
    // points at 2, nuviTakenFromCar() at 4, auntyTakenToSofa() at 7, nuviTakenToKitchen() at 8.
    // Change both together, or pick and drop no longer agree. The playing cards test their number,
    // 5, by hand.
    addDrop(zoneDrop("Dnuvi", "H", "fr_car", "hitPlaceCar", 2, [this] { nuviInCar(); }));
    addDrop(zoneDrop("Dnuvi", "H", "fr_carpet", "hitPlaceKeepNuvi", 4, [this] { nuviOnCarpet(); }));
    DropRule cards{.copy = "DplayingCard",
                   .asker = "H",
                   .wish = "fr_playingCard",
                   .target = "hitPlaceKeepCards",
                   .then = [this] { cardsLaid(); }};
    cards.when = [this] { return mc("hand1").currentFrame() == 5; };
    addDrop(cards);
    addDrop(zoneDrop("Daunty", "A", "fr_sofa", "hitPlaceKeepAunty", 7, [this] { auntyOnSofa(); }));
    addDrop(zoneDrop("Dnuvi", "H", "fr_kitchen", "hitPlaceKeepNuviNearKitchen", 8,
                     [this] { nuviNearKitchen(); }));
    // Dcard is used twice: for the aunt's fr_card, dropped on Mother, and for Nuvi's fr_card2,
    // dropped on Nuvi. Asker and wish tell the two rules apart.
    DropRule toNuvi{.copy = "Dcard", .asker = "H", .wish = "fr_card2", .target = "nuvi5", .then = [this] {
                        cardToNuvi();
                    }};
    toNuvi.disablesTarget = false;
    // Nuvi has several clips in this scene; levelTimers() makes nuvi5 the current one on her
    // return from the kitchen. The test compares clip addresses.
    toNuvi.when = [this] { return asker("H").current().get() == &mc("nuvi5"); };
    addDrop(toNuvi);
    DropRule remote{.copy = "Dremote", .asker = "M", .wish = "fr_remote", .target = "mom1", .then = [this] {
                        stopExpSounds();
                        send("mom1", "startTV");
                    }};
    addDrop(remote);
    DropRule toMom{
        .copy = "Dcard", .asker = "A", .wish = "fr_card", .target = "mom1", .then = [this] { cardToMom(); }};
    addDrop(toMom);
    // The asker is the one whose bubble is open, not the one who receives: Nuvi wishes, the aunt
    // gets the glass.
    DropRule juice{.copy = "Djuice", .asker = "H", .wish = "fr_juice", .target = "aunty2", .then = [this] {
                       juiceToAunty();
                   }};
    addDrop(juice);
}

// Set-up.

void Festoria_Step1::levelInit() {
    send("mom1", "normal");
    if (returnVisit_) {
        setBaby("nuvi3");
        auto& house = mc("nuvi3.houseMC");
        // Stage 8 is where the card house scene leaves its own house, so the two scenes must agree
        // on it.
        house.gotoAndStop(8);
        house.visible = true;
        send("nuvi3", "normal");
    } else {
        setBaby("nuvi11");
        send("nuvi11", "normal");
    }
}

void Festoria_Step1::decideFirstAction() {
    if (returnVisit_) {
        auntyCame();
    } else {
        wish("H", "fr_car");
    }
}

// Where each wish's bubble stands.
void Festoria_Step1::wish(const std::string& suffix, const std::string& w) {
    struct Place {
        const char* wish;
        double x, y;
        bool turned = false; // the balloon mirrored, its tail down to the left
    };
    static const Place places[] = {
        // Nuvi's balloon ends its tail 60 px to the side of its middle, on her: up right of her by the
        // kitchen, turned, between the remote asked for next and the car; up left of her in the car, under
        // the remote; up left of her by the card house, left of Mother's face
        {"fr_car", 200, 292, true},   {"fr_remote", 470, 150},  {"fr_carpet", 192, 288},
        {"fr_playingCard", 305, 306}, {"fr_sofa", 640, 185},    {"fr_kitchen", 305, 306},
        {"fr_juice", 305, 306},       {"fr_clickMe", 640, 150}, {"fr_card", 640, 150},
        {"fr_card2", 305, 306},

    };
    Asker& a = asker(suffix);
    // A wish missing from the table is still posted, with the bubble left where it last stood.
    for (const Place& p : places)
        if (w == p.wish) {
            setBubblePos(a, p.x, p.y);
            // Written for either side, so the mirroring for fr_car is undone by Nuvi's next wish,
            // fr_carpet.
            mc(a.row().bubble).scaleX = p.turned ? -1 : 1;
        }
    post(a, w);
}

void Festoria_Step1::setBaby(const std::string& path) {
    party::setCurrent(*this, *this, "H", path);
}

void Festoria_Step1::setAunty(const std::string& path) {
    party::setCurrent(*this, *this, "A", path);
}

void Festoria_Step1::parkZone(const std::string& zone) {
    party::parkZone(*this, zone);
}

void Festoria_Step1::stopExpSounds() {
    party::stopExpSounds(*this);
}

void Festoria_Step1::clockStopped(const std::string& suffix) {
    calm(asker(suffix));
}

void Festoria_Step1::clockRunning(const std::string& suffix) {
    Asker& a = asker(suffix);
    impatient(a);
}

// Bubbles opened: the wish's target takes taps, the hint hand points at it.
void Festoria_Step1::wishOpened(Asker& a) {
    // Targets are enabled here, when the bubble opens, not when the wish is posted. Mother's
    // fr_remote needs no branch, because the remote is among the pickables.
    const std::string& w = a.nextAction();
    if (a.row().suffix == "H") {
        if (w == "fr_carpet") {
            pointHand(3);
            mc("hitPlacePickNuvi").mouseEnabled = true;
        } else if (w == "fr_playingCard") {
            mc("playingCard").mouseEnabled = true;
            pointHand(12);
        } else if (w == "fr_kitchen") {
            input("nuvi3", true, false);
            pointHand(14);
        } else if (w == "fr_juice") {
            mc("hitPlaceJuice").mouseEnabled = true;
        } else if (w == "fr_card2") {
            mc("hitPlaceCard2").mouseEnabled = true;
            pointHand(10);
        }
    } else if (a.row().suffix == "A") {
        if (w == "fr_sofa" || w == "fr_clickMe") a.current()->mouseEnabled = true;
        if (w == "fr_card") mc("hitPlaceCard").mouseEnabled = true;
        if (w == "fr_sofa") pointHand(15);
    }
}

// Picks with empty hands, in the order of the chain; the remote is the pickables' default pick.
void Festoria_Step1::pickRows() {
    // The number in a pick's gate repeats the pointHand() of the step before it: 3, 15, 14 and 10
    // come from wishOpened(), 6 from openTheDoor().
    addPicks({
        {.name = "nuvi11", .when = whileOpen("H", "fr_car"), .tap = [this] { nuviTakenToCar(); }},
        {.name = "hitPlacePickNuvi",
         .when = party::openAtHand(*this, "H", "fr_carpet", 3),
         .tap = [this] { nuviTakenFromCar(); }},
        {.name = "playingCard",
         .when = whileOpen("H", "fr_playingCard"),
         .tap = [this] { playingCardsTaken(); }},
        {.name = "door", .when = party::handOn(*this, 6), .tap = [this] { doorOpened(); }},
        {.name = "aunty1",
         .when = party::openAtHand(*this, "A", "fr_sofa", 15),
         .tap = [this] { auntyTakenToSofa(); }},
        {.name = "nuvi3",
         .when = party::openAtHand(*this, "H", "fr_kitchen", 14),
         .tap = [this] { nuviTakenToKitchen(); }},
        {.name = "hitPlaceJuice", .when = whileOpen("H", "fr_juice"), .tap = [this] { juiceTaken(); }},
        {.name = "aunty2", .asker = "A", .wish = "fr_clickMe", .tap = [this] { auntyClickMeServed(); }},
        {.name = "hitPlaceCard", .when = whileOpen("A", "fr_card"), .tap = [this] { cardTakenForMom(); }},
        {.name = "hitPlaceCard2",
         .when = party::openAtHand(*this, "H", "fr_card2", 10),
         .tap = [this] { cardTakenForNuvi(); }},
    });
}

// A character lifted onto the pointer: her bubble closes and her impatience stops while carried.
void Festoria_Step1::lift(Asker& a, const char* copy) {
    stopExpSounds();
    closeBubble(a);
    carry(copy);
    clockStopped(a.row().suffix);
}

// The picks' reactions.
void Festoria_Step1::nuviTakenToCar() {
    mc("nuvi11").mouseEnabled = false;
    lift(asker("H"), "Dnuvi");
    pointHand(2);
    mc("hitPlaceCar").mouseEnabled = true;
    send("nuvi11", "blank");
    mc("nuvi11").visible = false;
    // No clip stands for Nuvi while she is carried: the old pose is blanked and hidden, then the
    // current clip is cleared. nuviAskForCarpet() names the next one.
    setBaby("");
}

void Festoria_Step1::nuviTakenFromCar() {
    parkZone("hitPlacePickNuvi");
    mc("hitPlaceKeepNuvi").mouseEnabled = true;
    lift(asker("H"), "Dnuvi");
    pointHand(4);
    auto& car = mc("car");
    car.gotoAndStop(1);
    car.mouseEnabled = false;
    setBaby("");
}

void Festoria_Step1::playingCardsTaken() {
    playEffects("click");
    setHome(party::clipPtr(*this, "playingCard"));
    carry("DplayingCard");
    pointHand(5);
    mc("playingCard").visible = false;
}

// The door opened to the ringing aunt: a step that scores, with no wish of its own.
void Festoria_Step1::doorOpened() {
    auto& door = mc("door");
    door.gotoAndStop(2);
    scoreWithoutWish();
    playEffects("doorOpen");
    pointHandNone();
    // The aunt must have a current clip before fr_sofa opens, because wishOpened() enables her
    // through current().
    setAunty("aunty1");
    send("aunty1", "come");
    mc("aunty1").visible = true;
    mc("door").mouseEnabled = false;
    mc("doorBell").gotoAndStop(1);
    playEffects("stopBell");
}

void Festoria_Step1::auntyTakenToSofa() {
    lift(asker("A"), "Daunty");
    pointHand(7);
    send("aunty1", "blank");
    input("aunty1", false, false);
    mc("aunty1").visible = false;
    setAunty("");
    mc("hitPlaceKeepAunty").mouseEnabled = true;
}

void Festoria_Step1::nuviTakenToKitchen() {
    mc("nuvi3").mouseEnabled = false;
    lift(asker("H"), "Dnuvi");
    pointHand(8);
    send("nuvi3", "blank2");
    mc("nuvi3").visible = false;
    auto& house = mc("mainHouseMC");
    // The house on nuvi3 disappears with her, so mainHouseMC stands in for it at the same stage,
    // 8.
    house.gotoAndStop(8);
    house.visible = true;
    setBaby("");
    mc("hitPlaceKeepNuviNearKitchen").mouseEnabled = true;
}

// Does not go through lift(): the bubble is not closed here and Nuvi is not calmed. aunty2 is
// given input as the target of the drop.
void Festoria_Step1::juiceTaken() {
    stopExpSounds();
    playEffects("click");
    pointHand(9);
    auto& tray = mc("trayMC");
    tray.gotoAndStop(1);
    tray.visible = true;
    carry("Djuice");
    send("nuvi5", "normal");
    clockRunning("H"); // her impatience goes on while the glass is carried
    input("aunty2", true, false);
}

// The tap alone answers fr_clickMe, with nothing to carry. The aunt's removeCard pose comes next,
// and giveCardToMom() posts her card wish.
void Festoria_Step1::auntyClickMeServed() {
    stopExpSounds();
    send("aunty2", "removeCard");
    mc("aunty2").mouseEnabled = false;
}

void Festoria_Step1::cardTakenForMom() {
    parkZone("hitPlaceCard");
    playEffects("click");
    pointHand(10);
    carry("Dcard");
    send("aunty2", "normal");
    input("mom1", true, false);
    clockRunning("A"); // the aunt's impatience goes on while the card is carried
}

void Festoria_Step1::cardTakenForNuvi() {
    stopExpSounds();
    parkZone("hitPlaceCard2");
    playEffects("click");
    pointHandNone();
    carry("Dcard");
    send("mom1", "lookAtAunty2");
    input("nuvi5", true, false);
}

// Per frame, before the clock: Nuvi's time in the kitchen.
void Festoria_Step1::levelTimers() {
    // The count moves here while inKitchen holds, as || stops at its first true operand. Calls 1
    // to 49 return and the 50th goes on, clearing the flag and the count so that the return
    // happens once.
    if (!inKitchen || ++kitchenCntr < 50) return;
    inKitchen = false;
    kitchenCntr = 0;
    setBaby("nuvi5");
    mc("nuvi5").visible = true;
    send("nuvi5", "comeWithJuice");
}

// The laugh after the aunt's thanks.
bool Festoria_Step1::happyCases() {
    // nuviLaugh() sends nuvi5 to laugh and starts the happy pause; this label is the link between
    // the two, so renaming it on one side alone breaks the chain before fr_clickMe.
    if (mc("nuvi5").currentLabel() != "laugh") return false;
    stopEffect(S::SOUND_LAUGH);
    send("nuvi5", "normal");
    send("mom1", "normal");
    clockStopped("H");
    wish("A", "fr_clickMe");
    loopCnt = 0;
    return true;
}

// Chain callbacks.

void Festoria_Step1::momAskForRemote() {
    wish("M", "fr_remote");
}

void Festoria_Step1::watchingTV() {
    send("mom1", "normal");
    clockStopped("H");
    // ridePass() goes on counting from 3: the next pass makes 4 and the one after 5, where the TV
    // lets the carpet wish through. Without this line a player slow with the remote could be past
    // 5 already, and the test for exactly 5 would not match again.
    loopCnt = 3;
    _tvON = true;
}

void Festoria_Step1::nuviAskForCarpet() {
    playEffects("stopCar");
    loopCnt = 0;
    // Frame 2 comes first, because the lines below address car2 and nuvi2 inside the car.
    mc("car").gotoAndStop(2);
    setBaby("car.car2.nuvi2");
    send("car.car2.nuvi2", "normal");
    mc("car.car2.nuvi2").mouseEnabled = true;
    wish("H", "fr_carpet");
}

void Festoria_Step1::auntyCame() {
    setBaby("nuvi3");
    send("nuvi3", "lookAtDoor");
    mc("nuvi3").visible = true;
    show("nuvi3.card2", false);
    auto& house = mc("nuvi3.houseMC");
    house.gotoAndStop(8);
    house.visible = true;
    send("mom1", "lookAtDoor");
    mc("doorBell").gotoAndStop(2);
    playEffects("startBell");
}

void Festoria_Step1::openTheDoor() {
    // 6 is the number the door's pick tests, so the bell can ring before the door may be opened.
    pointHand(6);
    mc("door").mouseEnabled = true;
}

void Festoria_Step1::auntyCameInside() {
    send("aunty1", "sayHi");
    mc("door").gotoAndStop(1);
    playEffects("doorClose");
}

void Festoria_Step1::auntyAskForSofa() {
    send("aunty1", "normal");
    send("nuvi3", "normal");
    send("mom1", "normal");
    wish("A", "fr_sofa");
}

// auntyDone() and momDone() pass the talk back and forth: the speaker is on talking, the other
// looks at her.
void Festoria_Step1::auntyDone() {
    send("mom1", "talking");
    send("aunty2", "lookAtMom");
}

void Festoria_Step1::momDone() {
    send("aunty2", "talking");
    send("mom1", "lookAtAunty2");
}

void Festoria_Step1::wannaGoToKitchen() {
    loopCnt = 0;
    send("nuvi3", "normal");
    wish("H", "fr_kitchen");
}

void Festoria_Step1::cameFromKitchen() {
    send("nuvi5", "lookAtAunty");
    send("mom1", "lookAtAunty2");
    send("aunty2", "lookAtNuvi");
    clockStopped("H");
}

void Festoria_Step1::takeJuiceFromNuvi() {
    send("nuvi5", "ExpNormalJuice");
    wish("H", "fr_juice");
}

void Festoria_Step1::nuviLaugh() {
    send("nuvi5", "laugh");
    send("aunty2", "normal");
    playEffects("laugh");
    startHappy();
    clockStopped("H");
}

void Festoria_Step1::giveCardToMom() {
    send("aunty2", "ExpNormalCard");
    wish("A", "fr_card");
}

void Festoria_Step1::nuviAskForCard() {
    send("mom1", "ExpNormalCard");
    send("aunty2", "normal");
    send("nuvi5", "normal");
    wish("H", "fr_card2");
}

// Ends the first visit. The scene to go to, 11, stands in the settings row, so this class does not
// name it.
void Festoria_Step1::addNextScreen() {
    handOver();
}

void Festoria_Step1::endTheLevel() {
    loopCnt = 0;
    // The qualified name runs the kit's own version; a bare call would come back here and recurse
    // without end.
    BubbleKit::endTheLevel();
    send("nuvi5", "endLaugh");
    send("mom1", "laugh");
    send("aunty2", "laugh");
    // Three laughs are started here and three words in winCues stop them again; a further laugh
    // needs both.
    playEffects("laugh");
    playEffects("momLaugh");
    playEffects("auntyLaugh");
    setBar(100);
}

// Pass 2 asks for the remote; pass 5 with the TV on asks for the carpet.
void Festoria_Step1::ridePass() {
    ++loopCnt;
    if (loopCnt == 2)
        momAskForRemote();
    else if (loopCnt == 5 && _tvON)
        nuviAskForCarpet();
}

void Festoria_Step1::televisionOn() {
    playEffects("remote");
    mc("television").gotoAndStop(2);
    auto& remote = mc("remote");
    remote.visible = true;
    // The remote comes back into view but takes no taps, so it is not picked a second time.
    remote.mouseEnabled = false;
}

void Festoria_Step1::trayStepsOn() {
    auto& tray = mc("trayMC");
    tray.gotoAndStop(tray.currentFrame() + 1);
}

void Festoria_Step1::zoomTheCard() {
    mc("cardZoom").gotoAndPlay(2);
}

void Festoria_Step1::cardRead() {
    send("mom1", "anotherParty");
    send("nuvi5", "lookAtAunty2");
    send("aunty2", "lookAtMom");
    mc("card10MC").visible = true;
}

void Festoria_Step1::momWillJoin() {
    send("nuvi5", "hurray");
    send("aunty2", "lookAtNuvi");
    playEffects("hurray");
    send("mom1", "lookAtAunty2");
}

void Festoria_Step1::cheeringDone() {
    loopCnt = 0;
    // As in cardsLaid(), pause is switched off for the closing poses, which lead out of the scene
    // without another wish.
    mc("btnPause").mouseEnabled = false;
    send("nuvi5", "goingToParty");
}

void Festoria_Step1::sayGoing(Clip& pose) {
    loopCnt = 0;
    playEffects("iAmGoing");
    pose.holder()->gotoAndStop("goingToParty");
}

void Festoria_Step1::cardsLaid() {
    parkZone("hitPlaceKeepCards");
    mc("btnPause").mouseEnabled = false;
    // Both clips are hidden by livingRoom() at the start; they come up with the pose that follows
    // the last drop of the first visit.
    show("nuvi3.card2", true);
    show("toys2", true);
    send("nuvi3", "normal10");
}

void Festoria_Step1::cardToNuvi() {
    // No wish follows Nuvi's card, so picks go off here and no later callback in this class turns
    // them on again.
    allowPicks(false);
    stopExpSounds();
    send("nuvi5", "readCard");
    loopCnt = 0;
}

void Festoria_Step1::cardToMom() {
    stopExpSounds();
    loopCnt = 0;
    send("mom1", "readingCard");
    send("aunty2", "lookAtMom");
    send("nuvi5", "lookAtAunty2");
}

void Festoria_Step1::juiceToAunty() {
    stopExpSounds();
    loopCnt = 0;
    send("aunty2", "haveJuice");
    send("nuvi5", "lookAtAunty2");
    send("mom1", "lookAtAunty2");
}

void Festoria_Step1::nuviInCar() {
    setBarOutright(7); // the first served step sets the bar outright: no fill window
    send("car", "driving");
    playEffects("car");
}

void Festoria_Step1::nuviOnCarpet() {
    setBaby("nuvi3");
    send("nuvi3", "normal");
    wish("H", "fr_playingCard");
}

void Festoria_Step1::auntyOnSofa() {
    setAunty("aunty2");
    send("aunty2", "talking");
    // loopCnt may still hold an earlier pose's count, so it is cleared before Nuvi's think pose.
    loopCnt = 0;
    send("nuvi3", "think");
    send("mom1", "lookAtAunty2");
}

void Festoria_Step1::nuviNearKitchen() {
    setBaby("nuvi4");
    auto& walk = mc("nuvi4");
    walk.visible = true;
    // Plays the walk from frame 2. Once inKitchen is true, levelTimers() waits out the kitchen
    // time and makes nuvi5 the current clip in place of nuvi4.
    walk.gotoAndPlay(2);
}

} // namespace cw::festoria
