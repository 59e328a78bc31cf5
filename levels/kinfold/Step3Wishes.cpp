// Level 3's wish chain: the drop rows in the order the taps test them, the taps on the characters, the
// duck toy and the walker, the hint hand of each open wish, and the happy pause's branches.

#include "Step3_Kinfold.hpp"

#include "sound/catalogues/KinfoldSounds.hpp"

namespace cw::kinfold {

namespace {

using S = KinfoldSounds;

} // namespace

// Carries the third level from wish to wish. A drop row answers the wish it names when its copy
// lands on its target or character; a pick row either answers its wish on the tap or lifts
// something for such a drop. The reaction behind a row moves the clips and often posts the next
// wish. Where it posts none, a clip callback or the end of a happy pause takes the chain on. The
// hint hand and the drop zones follow the same open wishes through actProp, wishOpened and
// returned, so these three have to agree.
void Step3_Kinfold::addDrops() {
    placeDrops();
    setDownDrops();
    ontoDrops();
}

// Drops onto the bathroom's places.
void Step3_Kinfold::placeDrops() {
    addDrop({.copy = "DduckToy", .asker = "H", .wish = "wantDuckToy", .target = "hitDuck", .then = [this] {
                 servedWantDuckToy();
             }});
    addDrop({.copy = "Dtissue", .asker = "H", .wish = "cleanRufo", .target = "hitRufoFace", .then = [this] {
                 servedCleanRufo();
             }});
    addDrop({.copy = "Dbowl1", .asker = "H", .wish = "warmWater", .target = "hitRufoFace1", .then = [this] {
                 servedWarmWater();
             }});
    // The tissue has two rows, told apart by wish and target: cleanRufo on hitRufoFace early in
    // the level, wantTowel on hitRufoFace1 after the warm water.
    addDrop({.copy = "Dtissue", .asker = "H", .wish = "wantTowel", .target = "hitRufoFace1", .then = [this] {
                 servedWantTowel();
             }});
    addDrop({.copy = "Drufo", .asker = "H", .wish = "placeRufo", .target = "hitJumper", .then = [this] {
                 servedPlaceRufo();
             }});
    addDrop(onto("Drufo", "M", "wantRufo", "mom", [this] {
        loopCnt = 0;
        send("mom", "pamperAnim");
    }));
    addDrop({.copy = "Drufo", .asker = "H", .wish = "dropRufo", .target = "hitTable", .then = [this] {
                 servedDropRufo();
             }});
    addDrop({.copy = "Dsidi", .asker = "H", .wish = "wantSidi", .target = "hitSidi", .then = [this] {
                 servedWantSidi();
             }});
}

// The heroine set down at her next place, the brother by her toys.
void Step3_Kinfold::setDownDrops() {
    // The heroine is carried three times as the same copy, so the open wish decides where she may
    // land: pickMe on hitPlace, pickMe1 on hitPlace2, pickMe2 on hitTable1.
    addDrop(setDown("Dnuvi", "H", "pickMe", "hitPlace", [this] { servedPickMe(); }));
    addDrop(setDown("Dnuvi", "H", "pickMe1", "hitPlace2", [this] { servedPickMe1(); }));
    addDrop(setDown("Dnuvi", "H", "pickMe2", "hitTable1", [this] { servedPickMe2(); }));
    addDrop(setDown("Drufo", "B", "pickMe", "hitPlace1", [this] { servedPickMeForRufo(); }));
}

// Onto the characters.
void Step3_Kinfold::ontoDrops() {
    // The inner lambda outlives this method, so it keeps the place pointer by value. That holds
    // for string literals, which last as long as the program; a pointer to a local buffer would
    // dangle.
    const auto nuviAt = [this](const char* place) { return [this, place] { return isCurrent(H(), place); }; };
    // The brother's place is read from rufoAt_, the path last given to setRufo, and is compared as
    // text. While he is carried or in the walker rufoAt_ is empty and these rows don't match.
    const auto rufoAt = [this](const char* place) { return [this, place] { return rufoAt_ == place; }; };
    // The ring has three rows, one for each ring wish. Each hides duckToy1 while the drop
    // animation plays; ring1Droped, ring2Droped and rufoRingDropDone show it again, so a new ring
    // row needs a callback that does the same.
    addDrop(onto(
        "Dring", "H", "wantRing1", "nuvi1",
        [this] {
            hide("duckToy1");
            send("nuvi1", "ringDropAnim1");
        },
        nuviAt("nuvi1")));
    addDrop(onto(
        "Dring", "H", "wantRing2", "nuvi1",
        [this] {
            hide("duckToy1");
            send("nuvi1", "ringDropAnim2");
        },
        nuviAt("nuvi1")));
    addDrop(onto(
        "Dring", "B", "wantRing", "rufo1",
        [this] {
            hide("duckToy1");
            send("rufo1", "ringDropAnim");
        },
        rufoAt("rufo1")));
    addDrop(onto(
        "DdosageToy", "H", "wantDosageToy", "nuvi3", [this] { servedWantDosageToy(); }, nuviAt("nuvi3")));
    addDrop(onto(
        "DphoneToy", "B", "wantPhoneToy", "rufo1", [this] { servedWantPhoneToy(); }, rufoAt("rufo1")));
    // The spoon's reaction posts wantSyrup at once instead of leaving it to a clip callback, so
    // the syrup row below becomes the mother's next one.
    addDrop(onto("Dspoon", "M", "wantSpoon", "mom", [this] {
        send("mom", "normalSpoon");
        post(M(), "wantSyrup");
    }));
    addDrop(onto("Dsyrup", "M", "wantSyrup", "mom", [this] { send("mom", "syrupAnim"); }));
}

// The rows' reactions, in the order of the rows.

void Step3_Kinfold::servedWantDuckToy() {
    // actProp or wishOpened opened this zone for the carried duck toy; it is put away once the toy
    // has landed and duckToy1 stands in its place.
    park("hitDuck");
    send("nuvi1", "normal");
    show("duckToy1");
    send("ring", 1);
    // The ring is among the level's hidden clips until now. It has to be visible and take input
    // before wantRing1 is posted, or the player could not answer that wish.
    show("ring");
    input("ring", true, false);
    post(H(), "wantRing1");
}

void Step3_Kinfold::servedCleanRufo() {
    send("nuvi1", "normal");
    stopEffect(S::SOUND_MCRY);
    send("rufo", "cleanAnim");
}

void Step3_Kinfold::servedWarmWater() {
    send("nuvi3", "normal");
    loopCnt = 0;
    // Frame 1 of the sponge is the wash and frame 2, sent by servedWantTowel, the drying. Their
    // callbacks are warmCleanDone, which posts wantTowel, and towelCleanDone, which starts the
    // happy pause.
    send("sponge", 1);
}

void Step3_Kinfold::servedWantTowel() {
    send("nuvi3", "normal");
    loopCnt = 0;
    send("sponge", 2);
}

void Step3_Kinfold::servedPlaceRufo() {
    send("nuvi1", "clap1");
    playEffects("clap");
    send("phoneToy1", 3);
    hide("phoneToy1");
    show("phoneToy");
    loopCnt = 0;
    send("walker", "jumpAnim");
    // rufoAt_ was emptied when he was lifted, so from here followRufo looks for the brother inside
    // the walker. It finds him only once stopJumping has put the walker on "normal"; during
    // jumpAnim he has no current clip.
    inJumper = true;
    playEffects("jumper");
}

void Step3_Kinfold::servedDropRufo() {
    send("nuvi2", "normal");
    // The brother gets a fixed place again, which followRufo prefers over the walker.
    setRufo("rufo2");
    send("rufo2", "vomitAnim");
    post(H(), "pickMe2");
}

void Step3_Kinfold::servedWantSidi() {
    park("hitSidi");
    send("nuvi1", "normal");
    send("sidi1", 1);
    post(H(), "pickMe1");
}

void Step3_Kinfold::servedPickMe() {
    setBubblePos(H(), 665, 197);
    send("nuvi1", "normal");
    input("nuvi1", true, false);
    setCurrent(H(), "nuvi1");
    post(H(), "wantDuckToy");
}

void Step3_Kinfold::servedPickMe1() {
    setBubblePos(H(), 506.2, 220.4);
    send("nuvi2", "walkAnim");
    playEffects("happy");
    input("nuvi2", true, false);
    // The heroine now walks by the walker, and checkRufo is the callback of those walks. Her
    // current clip must be nuvi2 before pickMe2 can lift her from there.
    setCurrent(H(), "nuvi2");
    setBubblePos(B(), 585, 222);
    clip("bubbleB").scaleX = -1;
    // With mouseChildren off, a click on the brother or another part inside counts as a click on
    // the walker itself, which is the name the walker's pick rows test.
    clip("walker").mouseChildren = false;
    post(B(), "wannaJump");
}

void Step3_Kinfold::servedPickMe2() {
    setBubblePos(H(), 479.2, 181.4);
    send("nuvi3", "normal");
    input("nuvi3", true, false);
    setCurrent(H(), "nuvi3");
    post(H(), "warmWater");
}

void Step3_Kinfold::servedPickMeForRufo() {
    setBubblePos(B(), 283.75, 216.3);
    clip("bubbleB").scaleX = -1;
    send("rufo1", "normal");
    input("rufo1", true, false);
    // The wantPhoneToy and wantRing rows both ask for the brother at "rufo1", so this must be set
    // for either drop to match.
    setRufo("rufo1");
    post(B(), "wantPhoneToy");
}

void Step3_Kinfold::servedWantDosageToy() {
    send("mom", "lookNuvi1");
    send("nuvi3", "ExpNormalDosage");
    input("nuvi3", true, false);
    post(H(), "takeSyrup");
}

void Step3_Kinfold::servedWantPhoneToy() {
    show("phoneToy1");
    send("phoneToy1", 2);
    send("rufo1", "talkAnim");
    playEffects("rufoTalk");
    // The brother's toy leads to a wish of the heroine, answered by a tap on duckToy1 and not by a
    // drop.
    post(H(), "fr_playMusic");
}

// The picks: the characters, the duck toy and the walker by the open wish; the bowl of warm water only
// for its wish; the props that can be picked at any time follow them (the kit's pickables).
void Step3_Kinfold::pickRows() {
    // Rows with an asker and a wish are answered by the tap itself. Rows with only a "when"
    // condition start a carry and leave the wish open for the drop row that names it: placeRufo
    // lifts rufo1 here and is served when Drufo lands on hitJumper. The walker has three rows, and
    // the open wish picks among them.
    addPicks({
        {.name = "nuvi", .when = whileOpen("H", "pickMe"), .tap = [this] { nuviLifted(); }},
        {.name = "rufo", .when = whileOpen("B", "pickMe"), .tap = [this] { rufoLifted(); }},
        {.name = "duckToy1", .asker = "H", .wish = "fr_playMusic", .tap = [this] { servedPlayMusic(); }},
        {.name = "rufo1", .when = whileOpen("H", "placeRufo"), .tap = [this] { rufoTakenToWalker(); }},
        {.name = "nuvi1", .when = whileOpen("H", "pickMe1"), .tap = [this] { nuviLiftedFromToys(); }},
        {.name = "walker", .asker = "B", .wish = "wannaJump", .tap = [this] { servedWannaJump(); }},
        {.name = "walker", .asker = "B", .wish = "playWalker", .tap = [this] { servedPlayWalker(); }},
        {.name = "walker", .when = whileOpen("H", "dropRufo"), .tap = [this] { rufoTakenFromWalker(); }},
        {.name = "nuvi2", .asker = "H", .wish = "startAgain", .tap = [this] { servedStartAgain(); }},
        {.name = "nuvi2", .when = whileOpen("H", "pickMe2"), .tap = [this] { nuviLiftedFromWalker(); }},
        {.name = "rufo2", .when = whileOpen("M", "wantRufo"), .tap = [this] { rufoTakenForMom(); }},
        {.name = "nuvi3",
         .asker = "H",
         .wish = "takeSyrup",
         .tap = [this] { send("nuvi3", "dropSyrupAnim"); }},
        {.name = "mom", .asker = "M", .wish = "tryAgain", .tap = [this] { servedTryAgain(); }, .last = true},
        {.name = "bowl1", .when = whileOpen("H", "warmWater")},
    });
}

// The picks' reactions, in the order of the rows.

void Step3_Kinfold::nuviLifted() {
    send("bubbleH", 1);
    // Blanking the clip, opening the zone and moving the hand are left to actProp, whose Dnuvi
    // branch is written for this first lift. Her later lifts use carryOn and do those steps
    // themselves with their own clip, zone and hand.
    attachDragObject();
}

void Step3_Kinfold::rufoLifted() {
    send("bubbleB", 1);
    calm(B());
    stopEffect(S::SOUND_MCRY);
    stopEffect(S::SOUND_MSOB);
    attachDragObject();
}

void Step3_Kinfold::servedPlayMusic() {
    send("nuvi1", "duckClap");
    playEffects("clap");
    playEffects("duck");
    send("duckToy1", 4);
    // The pause ends on the label duckClap, sent above, so afterNuviDuckClap is what follows.
    startHappy();
    restartHappyCount(-23); // the duck's music holds the happy pause for 43 frames
}

void Step3_Kinfold::rufoTakenToWalker() {
    carryOn("Drufo");
    setRufo("");
    send("rufo1", "blank");
    park("rufo1");
    zone("hitJumper", true);
    pointHand(6);
}

void Step3_Kinfold::nuviLiftedFromToys() {
    carryOn("Dnuvi");
    setCurrent(H(), "");
    send("nuvi1", "blank");
    park("nuvi1");
    zone("hitPlace2", true);
    pointHand(8);
    send("bubbleH", 1);
}

void Step3_Kinfold::servedWannaJump() {
    loopCnt = 0;
    send("walker", "jumpAnim");
    stopEffect(S::SOUND_MCRY);
    stopEffect(S::SOUND_MSOB);
    playEffects("jumper");
    // The first jump, in servedPlaceRufo, leaves isJump alone; this one sets it, and registerDoors
    // offers the flag to the clips by name.
    isJump = true;
}

void Step3_Kinfold::servedPlayWalker() {
    loopCnt = 0;
    send("walker", "normal");
    stopEffect(S::SOUND_MCRY);
    // The walker goes to "normal" before its inner clip is addressed, the order that stopJumping,
    // comeOut and noDone keep too.
    stopEffect(S::SOUND_MSOB);
    inner().gotoAndStop("playAnim");
    playEffects("ring");
    // From now on checkRufo no longer makes the heroine look at a sad brother but takes him
    // through being sick.
    isBusy = true;
    send("nuvi2", "normal");
    post(H(), "startAgain");
}

void Step3_Kinfold::rufoTakenFromWalker() {
    // This must come before setRufo(""). That call runs followRufo at once, and with inJumper
    // still true and the walker on "normal" it would make the brother in the walker current again
    // while he is being carried.
    inJumper = false;
    setRufo("");
    stopEffect(S::SOUND_VOMIT);
    send("walker", 1);
    carryOn("Drufo", 4);
    zone("hitTable", true);
    pointHand(11);
}

void Step3_Kinfold::servedStartAgain() {
    // Walking again brings checkRufo back into play, now with isBusy set.
    send("nuvi2", "walkAnim");
    playEffects("happy");
}

void Step3_Kinfold::nuviLiftedFromWalker() {
    carryOn("Dnuvi");
    setCurrent(H(), "");
    send("nuvi2", "blank");
    park("nuvi2");
    send("bubbleH", 1);
    zone("hitTable1", true);
    pointHand(12);
}

void Step3_Kinfold::rufoTakenForMom() {
    carryOn("Drufo", 1);
    setRufo("");
    send("rufo2", "blank");
    park("rufo2");
}

void Step3_Kinfold::servedTryAgain() {
    send("mom", "syrupDrinkAnim");
    // The last tap of the level has been made, and the callbacks rufoSyrupDone and thumbShown play
    // it out without the player. Picks stay off from here on.
    allowPicks(false);
}

bool Step3_Kinfold::carriedFor(const std::string& copy, const std::string& suffix, const std::string& wish) {
    // Both must hold: the copy is in hand and the asker with this suffix can act on the wish. A
    // prop picked up too early therefore gets no zone and no hand from actProp.
    return carries(copy) && canAct(suffix, wish);
}

void Step3_Kinfold::actProp() {
    // Runs for whatever has just been picked up. The two characters come first and are handled
    // without a look at the wish, since their copies serve here for the first lift.
    if (carries("Dnuvi")) {
        setCurrent(H(), "");
        send("nuvi", "blank");
        park("nuvi");
        zone("hitPlace", true);
        pointHand(2);
    } else if (carries("Drufo")) {
        setRufo("");
        zone("hitPlace1", true);
        send("rufo", "blank");
        park("rufo");
        pointHand(5);
    } else if (ringCarried()) {
        // The carried ring shows one frame less than its home: with "ring" on frame 3 the copy
        // goes to frame 2. This happens for any ring picked, while the hand moves only if a ring
        // wish is open.
        send("Dring", frameOf("ring") - 1);
        if (canAct("H", "wantRing1") || canAct("H", "wantRing2") || canAct("B", "wantRing")) pointHand(1);
    } else if (carriedFor("Dspoon", "M", "wantSpoon")) {
        pointHand(1);
    } else if (carriedFor("DduckToy", "H", "wantDuckToy")) {
        zone("hitDuck", true);
        pointHand(3);
    } else if (carriedFor("Dtissue", "H", "cleanRufo")) {
        pointHand(16);
    } else if (carriedFor("Dsidi", "H", "wantSidi")) {
        zone("hitSidi", true);
        pointHand(7);
    } else if (carriedFor("Dbowl1", "H", "warmWater") || carriedFor("Dtissue", "H", "wantTowel")) {
        zone("hitRufoFace1", true);
        pointHand(13);
    }
}

void Step3_Kinfold::wishOpened(Asker& a) {
    // Props can be picked before they are asked for. actProp then found no matching wish, so when
    // the wish opens with the prop already in hand, the zone and the hand are set here. warmWater
    // needs no such case, as bowl1 can be picked only while that wish is open.
    const std::string& w = a.nextAction();
    if (a.row().suffix == "H") {
        if (w == "wantDuckToy" && carries("DduckToy")) {
            pointHand(3);
            zone("hitDuck", true);
        } else if (w == "takeSyrup") {
            pointHand(14);
        } else if (w == "wantSidi" && carries("Dsidi")) {
            pointHand(7);
            zone("hitSidi", true);
        } else if (w == "wantTowel" && carries("Dtissue")) {
            pointHand(13);
            zone("hitRufoFace1", true);
        } else if (w == "cleanRufo" && carries("Dtissue")) {
            pointHand(16);
        } else if ((w == "wantRing1" || w == "wantRing2") && !ringCarried()) {
            pointHand(17);
        }
    } else if (a.row().suffix == "B") {
        if (w == "wannaJump" || w == "playWalker")
            pointHand(9);
        else if (w == "wantRing" && !ringCarried())
            pointHand(17);
    } else if (w == "tryAgain") {
        pointHand(15);
    } else if (w == "wantSpoon" && !carries("Dspoon")) {
        pointHand(18);
    }
}

void Step3_Kinfold::returned() {
    // Undoes what actProp or wishOpened set for a prop that goes back home. A zone opened for a
    // new prop there needs closing here too. The heroine and the brother have no case because
    // their copies are in the level's noReturn list.
    if (carriedFor("DduckToy", "H", "wantDuckToy")) {
        zone("hitDuck", false);
        pointHand(1);
    } else if (carriedFor("Dtissue", "H", "cleanRufo")) {
        pointHand(1);
    } else if (carriedFor("Dsidi", "H", "wantSidi")) {
        zone("hitSidi", false);
        pointHand(1);
    } else if (carriedFor("Dbowl1", "H", "warmWater") || carriedFor("Dtissue", "H", "wantTowel")) {
        zone("hitRufoFace1", false);
        pointHand(1);
    } else if (ringCarried() &&
               (canAct("H", "wantRing1") || canAct("H", "wantRing2") || canAct("B", "wantRing"))) {
        pointHand(17);
    } else if (carriedFor("Dspoon", "M", "wantSpoon")) {
        pointHand(18);
    }
}

void Step3_Kinfold::addHappyCases() {
    // A case is found by clip and label together: "laugh" on nuvi1 brings on the brother's
    // sickness, "laugh" on nuvi3 brings in the mother. A new happy animation needs a case of its
    // own to move the chain on.
    addHappyCase({"nuvi1", exact("laugh"), [this] { afterNuviLaugh(); }});
    addHappyCase({"nuvi1", exact("ringClap"), [this] { afterNuviRingClap(); }});
    addHappyCase({"nuvi1", exact("laugh2"), [this] { afterNuviLaugh2(); }});
    addHappyCase({"nuvi1", exact("duckClap"), [this] { afterNuviDuckClap(); }});
    addHappyCase({"nuvi1", exact("clap1"), [this] { afterNuviClap1(); }});
    addHappyCase({"nuvi3", exact("laugh"), [this] { afterNuvi3Laugh(); }});
}

// What each happy pause ends with, by the label it ends on.

void Step3_Kinfold::afterNuviLaugh() {
    stopEffect(S::SOUND_LAUGH);
    send("nuvi1", "normal");
    calm(H());
    send("rufo", "vomitAnim");
    playEffects("mCry");
    // The timer counts in loopCnt, so the count has to be zero before it starts, or the look would
    // come early.
    loopCnt = 0;
    startTimer("nuviLooksAtRufo");
}

void Step3_Kinfold::afterNuviRingClap() {
    stopEffect(S::SOUND_CLAP);
    send("nuvi1", "normal");
    calm(H());
    post(B(), "pickMe");
}

void Step3_Kinfold::afterNuviLaugh2() {
    stopEffect(S::SOUND_LAUGH);
    stopEffect(S::SOUND_CLAP);
    loopCnt = 0;
    // The heroine's look at the walker leads to jumperSeen, which sets her thinking about it.
    send("nuvi1", "lookJumper");
    send("rufo1", "normal");
    calm(H());
}

void Step3_Kinfold::afterNuviDuckClap() {
    stopEffect(S::SOUND_CLAP);
    stopEffect(S::SOUND_RUFOTALK);
    stopEffect(S::SOUND_MUSICDUCK);
    send("nuvi1", "normal");
    calm(H());
    send("duckToy1", 1);
    show("ring");
    send("ring", 1);
    send("phoneToy1", 1);
    loopCnt1 = 0;
    send("rufo1", "fr_lookNuvi");
}

void Step3_Kinfold::afterNuviClap1() {
    stopEffect(S::SOUND_CLAP);
    stopEffect(S::SOUND_MLAUGH);
    // This is her third thinking, so thinkDone will go on to lookSidi. The brother in the walker
    // is put back from "happy" to "normal" first.
    send("nuvi1", "thinkAnim");
    inner().gotoAndStop("normal");
    calm(H());
    loopCnt = 0;
}

void Step3_Kinfold::afterNuvi3Laugh() {
    stopEffect(S::SOUND_LAUGH);
    stopEffect(S::SOUND_MLAUGH);
    send("nuvi3", "normal");
    send("rufo2", "normal");
    calm(H());
    // The mother's clip was blank until now; momCame posts her first wish when she has arrived.
    send("mom", "inAnim");
    playEffects("appear");
}

} // namespace cw::kinfold
