// Level 4's wish chain: the drop rows in the order the taps test them, the taps on the children, the dog,
// the walker, the blanket and the switch, the stroke of the brother's face, the hint hand of each open
// wish, and the happy pause's branches.

#include "Step4_Kinfold.hpp"

#include "sound/catalogues/KinfoldSounds.hpp"

namespace cw::kinfold {

namespace {

using S = KinfoldSounds;

} // namespace

// The wish stays open while the child is in the air: the drop row with the same copy and wish
// serves it later. Its reaction names the child's next clip, as settle does for the heroine. The
// zone opened here must be the target of that row, for example hitNuviCrib for pickMe1.
void Step4_Kinfold::lift(Asker& a, const std::string& clipName, const std::string& copy,
                         const std::string& zoneName, int hand) {
    send(clipName, "blank");
    carryOn(copy);
    setCurrent(a, "");
    zone(zoneName, true);
    pointHand(hand);
}

void Step4_Kinfold::settle(const std::string& clipName, const std::string& label) {
    send(clipName, label);
    // levelSetScreen switches input off on each place that is blank at the start, so a place
    // reached later must have it switched on here or its pick rows could not be tapped.
    input(clipName, true, false);
    setCurrent(H(), clipName);
    calm(H());
}

void Step4_Kinfold::addDrops() {
    placeDrops();
    nuviSetDown();
    rufoSetDown();
    ontoDrops();
}

// Drops onto the bedroom's places.
void Step4_Kinfold::placeDrops() {
    // The dog and the twister have zones of their own. The last three rows share hitRufoCrib and
    // are told apart by copy and wish, so an edited row must keep that pair distinct. Drufo is the
    // brother's copy, yet here it serves a wish of the heroine's.
    addDrop({.copy = "Ddog", .asker = "H", .wish = "wantDog", .target = "hitDog", .then = [this] {
                 servedWantDog();
             }});
    addDrop({.copy = "Dtwister", .asker = "H", .wish = "wantTwister", .target = "hitTwister", .then = [this] {
                 servedWantTwister();
             }});
    addDrop({.copy = "Drufo", .asker = "H", .wish = "wantRufo", .target = "hitRufoCrib", .then = [this] {
                 servedWantRufo();
             }});
    addDrop({.copy = "Dcow", .asker = "H", .wish = "wantCow", .target = "hitRufoCrib", .then = [this] {
                 servedWantCow();
             }});
    addDrop({.copy = "Ddress", .asker = "H", .wish = "wantDress", .target = "hitRufoCrib", .then = [this] {
                 servedWantDress();
             }});
}

// The heroine set down: on the floor, by the crib, in bed, on the bed.
void Step4_Kinfold::nuviSetDown() {
    // One copy serves four wishes, so the open wish decides which zone counts and which reaction
    // runs.
    addDrop(setDown("Dnuvi", "H", "pickMe", "hitNuviFloor", [this] { servedPickMe(); }));
    addDrop(setDown("Dnuvi", "H", "pickMe1", "hitNuviCrib", [this] { servedPickMe1(); }));
    addDrop(setDown("Dnuvi", "H", "goToBed", "hitBed", [this] { servedGoToBed(); }));
    addDrop(setDown("Dnuvi", "H", "wannaSit", "hitBed1", [this] { servedWannaSit(); }));
}

// The brother set down: in the walker, on the floor.
void Step4_Kinfold::rufoSetDown() {
    addDrop(setDown("Drufo", "B", "wantWalker", "hitWalker", [this] { servedWantWalker(); }));
    addDrop(setDown("Drufo", "B", "pickMe", "hitRufoFloor", [this] { servedPickMeForRufo(); }));
}

// Onto the children, each on the clip their mood shows on.
void Step4_Kinfold::ontoDrops() {
    // The returned test outlives this call. It holds the asker by reference and the place as a
    // bare pointer, so pass only the level's own askers and string literals, not temporaries.
    const auto on = [this](Asker& a, const char* place) {
        return [this, &a, place] { return isCurrent(a, place); };
    };
    // The bone and the ball only start a clip here. The callbacks boneThrown and ballThrown then
    // send "laugh" or "laugh1" and start the happy pause, and that label picks how the pause ends.
    addDrop(onto(
        "Dbone", "H", "wantBone", "nuvi", [this] { send("nuvi", "boneAnim"); }, on(H(), "nuvi")));
    addDrop(onto(
        "Dball", "H", "wantBall", "nuvi", [this] { send("nuvi", "ballAnim"); }, on(H(), "nuvi")));
    addDrop(onto(
        "Dglove", "B", "wantGlove", "rufo1", [this] { servedWantGlove(); }, on(B(), "rufo1")));
    addDrop(onto(
        "Dbendy", "B", "wantBendy", "rufo1", [this] { servedWantBendy(); }, on(B(), "rufo1")));
    addDrop(onto(
        "Dbook", "H", "wantBook", "nuvi2", [this] { servedWantBook(); }, on(H(), "nuvi2")));
    addDrop(onto(
        "Drattle", "B", "wantRattle", "rufo", [this] { servedWantRattle(); }, on(B(), "rufo")));
}

// The rows' reactions, in the order of the rows.

void Step4_Kinfold::servedWantDog() {
    send(floor() ? "nuvi1" : "nuvi", "normal");
    send("dog1", "normal");
    // levelSetScreen blanked dog1 and switched its input off. The next wish, startDog, is served
    // by a tap on it, so input has to come back first.
    input("dog1", true, false);
    post(H(), "startDog");
}

void Step4_Kinfold::servedWantTwister() {
    send("nuvi1", "clap");
    playEffects("clap");
    send("twister1", 1);
    playEffects("frog");
    // No wish is posted here: the happy pause ends on nuvi1's "clap", and afterNuviClap takes the
    // chain on from there.
    startHappy();
}

void Step4_Kinfold::servedWantRufo() {
    send("nuvi2", "normal");
    // He was lifted with no mood clip, so his crib clip becomes the current one again. The
    // rattle's drop row later tests for exactly this clip.
    setCurrent(B(), "rufo");
    show("rufo");
    input("rufo", true, false);
    send("rufo", "sleepMode");
    post(H(), "wantCow");
}

void Step4_Kinfold::servedWantCow() {
    loopCnt = 0;
    // thinkSuitDone picks the next wish by counting these thinks, so their order matters: the
    // first comes from servedPickMe1 and leads to wantRufo, this second one to wantDress, the
    // third after the blanket to wantBook, and the fourth from pamperDone to the poem. An extra
    // "thinkSuit" would shift every later step.
    send("nuvi2", "thinkSuit");
    show("cow1");
}

void Step4_Kinfold::servedWantDress() {
    loopCnt = 0;
    send("nuvi2", "normal");
    send("rufo", "sleepMode1");
    post(H(), "wantBlanket");
}

void Step4_Kinfold::servedPickMe() {
    herFloorBubble();
    loopCnt = 0;
    // The two layouts reach this drop at different points. In "floor" the bone and ball are done
    // and the brother waits in the walker, so he asks to be picked up. In "bed" the quarrel over
    // the glove is still to come, so she tries for it and tryDone goes on.
    if (floor()) {
        settle("nuvi1", "normal");
        send("walker", "normal");
        send("walker.innerMc.rufo", "normal");
        post(B(), "pickMe");
    } else {
        settle("nuvi1", "tryAnim");
    }
}

void Step4_Kinfold::servedPickMe1() {
    setBubblePos(H(), 398, 182); // over her at the crib, below the shelf's upper tiles
    loopCnt = 0;
    settle("nuvi2", "thinkSuit");
    // While "thinkRufo" is her wish, bubbleOpened holds back the brother's wait. thinkSuitDone
    // ends the thought by resetting her bubble and posting wantRufo.
    thinkNow(H(), "thinkRufo");
}

void Step4_Kinfold::servedGoToBed() {
    setBubblePos(H(), 572.6, 118.4);
    loopCnt = 0;
    settle("nuvi3", "normal");
    post(H(), "switchOffLight");
}

void Step4_Kinfold::servedWannaSit() {
    setBubblePos(H(), 588.6, 93.15);
    loopCnt = 0;
    settle("nuvi", "normal");
    post(H(), "wantBone");
}

void Step4_Kinfold::servedWantWalker() {
    setBubblePos(B(), 420, 262); // left of him in the walker, clear of Nuvi
    clip("bubbleB").scaleX = -1;
    send("walker", "walkAnim");
    playEffects("car");
    // In "floor" she is still on the floor and must first be seated on the bed, whereas in "bed"
    // she is there already and can ask for the bone at once.
    post(H(), floor() ? "wannaSit" : "wantBone");
}

void Step4_Kinfold::servedPickMeForRufo() {
    // The glove and bendy rows accept a drop only while rufo1 is his current clip, so this must be
    // set before either wish can be served.
    setCurrent(B(), "rufo1");
    setBubblePos(B(), 270, 290); // right of him on the floor, under the shelf
    clip("bubbleB").scaleX = 1;
    send("rufo1", "normal");
    input("rufo1", true, false);
    if (floor())
        post(B(), "wantBendy");
    else
        post(H(), "wantBall");
}

void Step4_Kinfold::servedWantGlove() {
    send("rufo1", "gloveAnim");
    playEffects("rufoHappy");
    // The glove timer fires exactly at 30 in loopCnt, so the count has to start from zero. In
    // "bed" no timer is needed, as her look ends in lookDone, which asks for her to be set down.
    loopCnt = 0;
    if (floor())
        startTimer("nuviEyesGlove");
    else
        send("nuvi", "lookAnim");
}

void Step4_Kinfold::servedWantBendy() {
    send("rufo1", "bendyPlayAnim");
    playEffects("rattle");
    loopCnt = 0;
    send("nuvi1", "normal");
    send("dog1", "blank");
    // The thrown ball and bone vanish and the three pickable props return to their places. Both
    // layouts have finished with dog, bone and ball by now, so this is where the two orders meet.
    hide("ball1");
    hide("bone1");
    for (const char* prop : {"dog", "bone", "ball"})
        show(prop);
    post(H(), "wantTwister");
}

void Step4_Kinfold::servedWantBook() {
    loopCnt = 0;
    send("nuvi2", "bookAnim");
    playEffects("talk");
}

void Step4_Kinfold::servedWantRattle() {
    loopCnt1 = 0;
    loopCnt = 0;
    send("rufo", "rattleAnim");
    playEffects("rattle");
}

// The picks: the children, the dog, the walker, the blanket and the switch by the open wish; the props
// that can be picked at any time follow them (the kit's pickables). The brother goes to the walker from
// the floor or from his crib, by the layout.
void Step4_Kinfold::pickRows() {
    // The returned test copies the flag, since it runs long after this call. One reaction serves
    // two rows: rufo1 in "floor", rufo in "bed".
    const auto onFloor = [this](bool is) {
        return [this, is] { return floor() == is && canAct("B", "wantWalker"); };
    };
    // Several rows share a clip and are told apart by the open wish, as nuvi1 is by pushRufo,
    // pickMe1 and wannaSit. Rows with a when test only lift a child, and the drop row serves the
    // wish. The brother's prayer must not ask for an open bubble, because rufoDoPrayer cancels it.
    addPicks({
        {.name = "dog1", .asker = "H", .wish = "startDog", .tap = [this] { startDogServed(); }},
        {.name = "hitWalker", .when = whileOpen("B", "pickMe"), .tap = [this] { rufoLiftedToFloor(); }},
        {.name = "hitBlanket", .asker = "H", .wish = "wantBlanket", .tap = [this] { servedWantBlanket(); }},
        {.name = "hitLight",
         .asker = "H",
         .wish = "switchOffLight",
         .tap = [this] { lightSwitchedOff(); },
         .last = true},
        {.name = "nuvi", .when = whileOpen("H", "pickMe"), .tap = [this] { nuviLiftedFromFloor(); }},
        {.name = "rufo1", .when = onFloor(true), .tap = [this] { rufoTakenToWalker(); }},
        {.name = "rufo", .when = onFloor(false), .tap = [this] { rufoTakenToWalker(); }},
        {.name = "rufo",
         .asker = "B",
         .wish = "doPrayer",
         .tap = [this] { doPrayerServed(); },
         .atOpenBubble = false},
        {.name = "nuvi2", .asker = "H", .wish = "giveLove", .tap = [this] { servedGiveLove(); }},
        {.name = "nuvi2", .asker = "H", .wish = "doPrayer", .tap = [this] { servedHerPrayer(); }},
        {.name = "nuvi2", .when = whileOpen("H", "goToBed"), .tap = [this] { nuviLiftedToBed(); }},
        {.name = "nuvi1", .asker = "H", .wish = "pushRufo", .tap = [this] { servedPushRufo(); }},
        {.name = "nuvi1",
         .when = whileOpen("H", "pickMe1"),
         .tap = [this] { nuviLiftedTo("hitNuviCrib", 10); }},
        {.name = "nuvi1", .when = whileOpen("H", "wannaSit"), .tap = [this] { nuviLiftedTo("hitBed1", 18); }},
        {.name = "rufo1", .asker = "B", .wish = "wantDog", .tap = [this] { servedRufoWantsDog(); }},
        {.name = "rufo1", .asker = "B", .wish = "biteNuvi", .tap = [this] { servedBiteNuvi(); }},
        {.name = "rufo1", .when = whileOpen("H", "wantRufo"), .tap = [this] { rufoLiftedToCrib(); }},
    });
}

// The picks' reactions, in the order of the rows.

void Step4_Kinfold::startDogServed() {
    send("dog1", "walkAnim");
    playEffects("dogWalk");
    loopCnt = 0;
    // The floor label is "clap1", not "clap": the happy case on nuvi1 matches "clap" exactly and
    // belongs to the twister. walkDone ends this clapping.
    send(floor() ? "nuvi1" : "nuvi", floor() ? "clap1" : "clap");
    playEffects("clap");
}

void Step4_Kinfold::rufoLiftedToFloor() {
    // He leaves the walker rather than a clip of his own, so the steps of lift are spelled out:
    // the walker is reset instead of a child's clip being blanked, and hitWalker, opened by
    // wishOpened for this tap, is closed again.
    send("bubbleB", 1);
    carryOn("Drufo");
    setCurrent(B(), "");
    pointHand(5);
    zone("hitRufoFloor", true);
    calm(B());
    zone("hitWalker", false);
    stopEffect(S::SOUND_MCRY);
    stopEffect(S::SOUND_MSOB);
    send("walker", 1);
}

void Step4_Kinfold::servedWantBlanket() {
    park("hitBlanket");
    send("blanket1", 2);
    send("nuvi2", "normal");
    send("rufo", "cry1");
    playEffects("mCry");
    // The timer fires only when loopCnt is exactly 15. Starting from a leftover 20, the count
    // would already be past it and the third think, which brings wantBook, would not come.
    loopCnt = 0;
    startTimer("nuviThinksOfSuit");
}

void Step4_Kinfold::lightSwitchedOff() {
    park("hitLight");
    setBar(100);
    playEffects("switch");
    for (const char* dark : {"swichMc", "lamp", "light"})
        send(dark, 2);
    // Picks stay off while the sleep timer runs. It fires at exactly 30 from the zero set below,
    // and childrenAsleep then wins the level.
    allowPicks(false);
    send("nuvi3", "sleeping");
    playEffects("sleep");
    loopCnt = 0;
    startTimer("childrenAsleep");
}

void Step4_Kinfold::nuviLiftedFromFloor() {
    send("bubbleH", 1);
    // She is taken from her place on the bed. The floor zone named here is where she is going.
    lift(H(), "nuvi", "Dnuvi", "hitNuviFloor", 6);
}

void Step4_Kinfold::rufoTakenToWalker() {
    send("bubbleB", 1);
    setCurrent(B(), "");
    calm(B());
    stopEffect(S::SOUND_MCRY);
    stopEffect(S::SOUND_MSOB);
    // In "floor" lift blanks his clip, opens hitWalker and sets the hand. In "bed" the drag starts
    // like a prop's, and actProp does those same steps.
    if (floor())
        lift(B(), "rufo1", "Drufo", "hitWalker", 4);
    else
        attachDragObject(); // picked like a prop: his crib is its home
}

void Step4_Kinfold::doPrayerServed() {
    // Set first, so that a later rufoDoPrayer from her still running clip returns at once.
    prayed = true;
    noteWish(B(), "");
    // Her prayer has been counting in the same counter. With 12 passes already in it, the timer
    // would end after 18 more instead of the full 30.
    loopCnt = 0;
    startTimer("prayerEnds");
    send("rufo", "prayerAnim");
}

void Step4_Kinfold::servedGiveLove() {
    // pamperDone shows these same four parts again and gives the brother his clip back, so the two
    // lists must stay alike.
    for (const char* part : {"crib", "crib1", "blanket1", "cow1"})
        hide(part);
    send("rufo", "blank");
    loopCnt = 0;
    send("nuvi2", "pamperAnim");
}

void Step4_Kinfold::servedHerPrayer() {
    loopCnt = 0;
    send("nuvi2", "prayerAnim");
    playEffects("prayer");
}

void Step4_Kinfold::nuviLiftedToBed() {
    send("bubbleH", 1);
    calm(H());
    lift(H(), "nuvi2", "Dnuvi", "hitBed", 14);
}

void Step4_Kinfold::servedPushRufo() {
    // He is blank while her push plays, and pushDone brings him back as "sad". servedBiteNuvi and
    // biteDone pair up the same way.
    send("rufo1", "blank");
    stopEffect(S::SOUND_MLAUGH1);
    send("nuvi1", "pushAnim");
}

// The heroine lifted from the floor to the crib's side or the bed (the zone and the hint hand's frame).
void Step4_Kinfold::nuviLiftedTo(const std::string& zoneName, int hand) {
    send("bubbleH", 1);
    lift(H(), "nuvi1", "Dnuvi", zoneName, hand);
}

void Step4_Kinfold::servedRufoWantsDog() {
    loopCnt1 = 0;
    send("rufo1", "touchAnim");
    playEffects("mLaugh1");
}

void Step4_Kinfold::servedBiteNuvi() {
    loopCnt = 0;
    send("rufo1", "blank");
    send("nuvi1", "biteAnim");
}

void Step4_Kinfold::rufoLiftedToCrib() {
    // He is the one lifted, but the open wish is the heroine's wantRufo, so the drop is served by
    // a row of hers.
    lift(B(), "rufo1", "Drufo", "hitRufoCrib", 11);
    calm(B());
}

// The stroke of the brother's face: twenty moves over it, nothing carried, while he asks for it. A
// gesture counted over moves, which no row says: the hook counts it and completes the wish.
void Step4_Kinfold::levelMove(rt::Event& event) {
    if (targetName(event) != "hitRufoFace" || carrying() || !canAct("B", "moveHand")) return;
    // Only the twentieth counted move passes. Moves off the face neither count nor reset the
    // count. It starts from zero because servedPickMe and nuviLookDone1, which start "tryAnim",
    // clear loopCnt, and a start at 20 or above would never meet the test.
    if (++loopCnt != 20) return;
    loopCnt = 0;
    // The stroke's wish is completed before wantDog is posted for the same asker, and the glove
    // goes back among the props.
    completeWish(B(), "moveHand");
    park("hitRufoFace");
    send("rufo1", "normal");
    show("glove");
    send("nuvi1", "normal");
    post(B(), "wantDog");
}

bool Step4_Kinfold::carriedFor(const std::string& copy, const std::string& wish) {
    // Only the heroine's wishes are tested, so the brother's glove, bendy and rattle change no
    // zone or hand in actProp and returned.
    return carries(copy) && canAct("H", wish);
}

void Step4_Kinfold::actProp() {
    if (carries("Drufo")) { // the brother picked from his crib
        setCurrent(B(), "");
        zone("hitWalker", true);
        send("rufo", "blank");
        pointHand(4);
    } else if (carriedFor("Ddog", "wantDog")) {
        zone("hitDog", true);
        pointHand(2);
    } else if (carriedFor("Dtwister", "wantTwister")) {
        zone("hitTwister", true);
        pointHand(9);
    } else if (carriedFor("Dcow", "wantCow") || carriedFor("Ddress", "wantDress")) {
        zone("hitRufoCrib", true);
        pointHand(11);
    } else if (carriedFor("Dbone", "wantBone") || carriedFor("Dball", "wantBall")) {
        // No zone is opened for these two: they are dropped on the heroine's own clip, so only the
        // hand moves.
        pointHand(1);
    }
}

void Step4_Kinfold::returned() {
    // Undoes what actProp set: the zone closes and the hand goes back to the prop. Drufo and Dnuvi
    // have no branch because noReturn lists them.
    if (carriedFor("Ddog", "wantDog")) {
        zone("hitDog", false);
        pointHand(1);
    } else if (carriedFor("Dtwister", "wantTwister")) {
        zone("hitTwister", false);
        pointHand(1);
    } else if (carriedFor("Dcow", "wantCow") || carriedFor("Ddress", "wantDress")) {
        zone("hitRufoCrib", false);
        pointHand(1);
    } else if (carriedFor("Dbone", "wantBone")) {
        pointHand(16);
    } else if (carriedFor("Dball", "wantBall")) {
        pointHand(17);
    }
}

// While the heroine thinks, the brother's bubble opens no wait.
void Step4_Kinfold::bubbleOpened(rt::MovieClip& bubble) {
    const std::string& heroine = H().nextAction();
    if (askerOfBubble(bubble) == &B() && (heroine == "thinkNot" || heroine == "thinkRufo")) return;
    KinfoldLevel::bubbleOpened(bubble);
}

void Step4_Kinfold::wishOpened(Asker& a) {
    const std::string& w = a.nextAction();
    if (a.row().suffix == "B") {
        if (w == "pickMe")
            zone("hitWalker", true);
        else if (w == "moveHand")
            zone("hitRufoFace", true);
        else if (w == "wantDog" || w == "biteNuvi")
            pointHand(7);
        // Both askers use some of the same wish names. Without this return, the brother's wantDog
        // would run on into the heroine's branches and open hitDog if the dog were in hand.
        return;
    }
    // Props can be picked before they are asked for. actProp opens a zone only if the wish is
    // already open, so a prop in hand at this moment gets its zone and hand here.
    if (w == "wantDog" && carries("Ddog")) {
        zone("hitDog", true);
        pointHand(2);
    } else if (w == "wantTwister" && carries("Dtwister")) {
        zone("hitTwister", true);
        pointHand(9);
    } else if (w == "startDog") {
        pointHand(3);
    } else if (w == "wantBone" && !carries("Dbone")) {
        pointHand(16);
    } else if (w == "wantBall" && !carries("Dball")) {
        pointHand(17);
    } else if (w == "switchOffLight") {
        zone("hitLight", true);
        pointHand(15);
    } else if (w == "giveLove" || w == "doPrayer") {
        pointHand(10);
    } else if (w == "wantBlanket") {
        pointHand(12);
        zone("hitBlanket", true);
    } else if (w == "pushRufo") {
        pointHand(8);
    } else if ((w == "wantCow" && carries("Dcow")) || (w == "wantDress" && carries("Ddress"))) {
        zone("hitRufoCrib", true);
        pointHand(11);
    }
}

void Step4_Kinfold::addHappyCases() {
    // The labels must match exactly: "laugh" follows the bone and "laugh1" the ball, on the same
    // clip, and each leads to a different next wish.
    addHappyCase({"nuvi", exact("laugh"), [this] { afterNuviLaugh(); }});
    addHappyCase({"nuvi", exact("laugh1"), [this] { afterNuviLaugh1(); }});
    addHappyCase({"nuvi1", exact("clap"), [this] { afterNuviClap(); }});
    addHappyCase({"nuvi2", exact("laugh"), [this] { afterNuvi2Laugh(); }});
}

// What each happy pause ends with, by the label it ends on.

void Step4_Kinfold::afterNuviLaugh() {
    stopEffect(S::SOUND_LAUGH);
    stopEffect(S::SOUND_DOGDANCE);
    // The car sound was started when the brother went into the walker and has run on through the
    // bone.
    stopEffect(S::SOUND_CAR);
    send("nuvi", "normal");
    send("dog1", 1);
    calm(H());
    if (floor()) {
        post(H(), "wantBall");
        return;
    }
    send("walker", "normal");
    send("walker.innerMc.rufo", "normal");
    // His mood needs a clip to show on while he sits in the walker, and his pickMe then opens
    // hitWalker for the tap that takes him out.
    setCurrent(B(), "walker.innerMc.rufo");
    post(B(), "pickMe");
}

void Step4_Kinfold::afterNuviLaugh1() {
    stopEffect(S::SOUND_LAUGH);
    stopEffect(S::SOUND_DOGDANCE);
    stopEffect(S::SOUND_CLAP);
    send("nuvi", "normal");
    send("dog1", 1);
    calm(H());
    // In "floor" the next step is to set her down on the floor. In "bed" the brother, whom
    // ballThrown set clapping, is calmed and asks for the glove, which starts the quarrel.
    if (floor()) {
        post(H(), "pickMe");
    } else {
        send("rufo1", "normal");
        post(B(), "wantGlove");
    }
}

void Step4_Kinfold::afterNuviClap() {
    stopEffect(S::SOUND_CLAP);
    stopEffect(S::SOUND_FROG);
    // The rattle sound has been on since servedWantBendy.
    stopEffect(S::SOUND_RATTLE);
    send("nuvi1", "normal");
    send("twister1", 2);
    park("twister1");
    show("twister");
    show("bendy");
    loopCnt1 = 0;
    // No wish is posted: the chain goes on through the callback wannaSleep, whose look is the
    // second that nuviLookDone counts, and so leads to "lookWatch" rather than to another thought.
    send("rufo1", "sleepAnim");
    calm(H());
}

void Step4_Kinfold::afterNuvi2Laugh() {
    stopEffect(S::SOUND_LAUGH);
    stopEffect(S::SOUND_MLAUGH);
    send("nuvi2", "normal");
    send("rufo", "normal1");
    calm(H());
    // This is her prayer. The brother's wish of the same name is set later by rufoDoPrayer, and
    // his tap starts the timer that ends both.
    post(H(), "doPrayer");
}

} // namespace cw::kinfold
