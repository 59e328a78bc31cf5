// Level 3's serving (the drops, the gestures) and its scenes between the wishes: its timers,
// the talk loops of speaking poses, the happy pauses and the clip callbacks.

#include "Step3_Cradlewee.hpp"

#include "sound/catalogues/CradleweeSounds.hpp"

#include "runtime/MovieClip.hpp"

namespace cw::cradlewee {

namespace {
using S = CradleweeSounds;
constexpr double AT_CRIB_X = 224.1, AT_CRIB_Y = 163.8;
} // namespace

// Drops on the zones, Nuvi set down, things given to her, in this order, the copy released among the
// reaction's steps. A row on a wish of Nuvi's bubble serves it; a reaction serves what the mother's bubble
// asks for once her bubble is closed (a row's serve would close it before the reaction runs).
void Step3_Cradlewee::dropRows() {
    auto wish = [this](const char* w) { return nextAction() == w; };
    addSceneDrop(
        {.copy = "Dmom",
         .target = "hitMom2",
         .then = [this] { momToBrother(); },
         .when = [=,
                  this] { return handOn("hitMom2") && wish("baby2") && hintShows("hintM", "want_quillo"); },
         .disablesTarget = false});
    addSceneDrop({.copy = "Dmom",
                  .wishes = {"mom3"},
                  .target = "hitMom2",
                  .then = [this] { momHungry(); },
                  .when = [this] { return handOn("hitMom2"); },
                  .disablesTarget = false});
    addSceneDrop(
        {.copy = "Dbrother",
         .target = "hitMom2",
         .then = [this] { brotherToMom(); },
         .when = [=, this] { return handOn("hitBro") && wish("brother") && hintShows("hintM", "brother"); },
         .disablesTarget = false});
    addSceneDrop({.copy = "Dbrother",
                  .wishes = {"brother1"},
                  .target = "hitCrib",
                  .then = [this] { brotherInCrib(); },
                  .when = [this] { return handOn("put_brother"); },
                  .disablesTarget = false});
    addSceneDrop({.copy = "Dmom",
                  .target = "hitMom1",
                  .then = [this] { momBackToSofa(); },
                  .when = [=, this] { return handOn("mom1") && wish("mom2") && hintShows("hintM", "mom2"); },
                  .disablesTarget = false});
    // The only drop that takes the carried copy's box: the nappy goes into the open bin.
    addSceneDrop(
        {.copy = "Ddirty_nappy",
         .target = "hitDustBin",
         .then = [this] { nappyInBin(); },
         .when = [=, this] { return handOn("dust_bin") && wish("dirty_nappy") && frameOf("dust_bin") == 2; },
         .disablesTarget = false,
         .byOverlap = true});
    addSceneDrop({.copy = "Dnew_nappy",
                  .wishes = {"new_nappy"},
                  .target = "hitNappy",
                  .then = [this] { newNappyOn(); },
                  .when = [this] { return handOn("dirty_nappy"); },
                  .disablesTarget = false});
    // Carried Nuvi set down, scored by the level's own steps: served by the kit, her bubble's picture of
    // the place would be judged against what lies under the drop, her own clip, and fail.
    addSceneDrop({.copy = "Dbaby",
                  .target = "hitBaby2",
                  .then = [this] { nuviSetDown(true); },
                  .when = [=] { return wish("baby1"); },
                  .disablesTarget = false});
    addSceneDrop({.copy = "Dbaby",
                  .target = "hitBaby1",
                  .then = [this] { nuviSetDown(false); },
                  .when = [=] { return wish("baby2"); },
                  .disablesTarget = false});
    addSceneDrop({.copy = "Drattle",
                  .wishes = {"rattle"},
                  .target = "baby1",
                  .then = [this] { givenToNuvi(Gift::Rattle); },
                  .when = at("H", 1)});
    addSceneDrop({.copy = "Dpowder",
                  .target = "hitNappy",
                  .then = [this] { givenToNuvi(Gift::Powder); },
                  .when = at("H", 1, [=, this] { return wish("powder") && isOpen("hintM"); }),
                  .disablesTarget = false});
    addSceneDrop({.copy = "Dlollypop",
                  .wishes = {"lollypop"},
                  .target = "baby1",
                  .then = [this] { givenToNuvi(Gift::Lollypop); },
                  .when = at("H", 1)});
}

// A drop on a zone done: the zone closes, the copy is released.
void Step3_Cradlewee::zoneDone(const std::string& zone) {
    restartWait(nuvi());
    input(zone, false);
    removeDragObject();
    pointHand(1);
}

void Step3_Cradlewee::momToBrother() {
    placeAt("hintM", AT_CRIB_X, AT_CRIB_Y, 1, 1);
    send("baby1", "normal");
    show("mom2");
    send("mom2", "touch_brother");
    hide("crib");
    closeWish(nuvi());
    close("hint");
    zoneDone("hitMom2");
    scoreWithoutWish(); // her bubble moves to the crib still open: a serve of hers would close it
}

void Step3_Cradlewee::momHungry() {
    send("baby1", "normal");
    show("mom2");
    send("mom2", "hungry");
    placeAt("hintM", AT_CRIB_X, AT_CRIB_Y, 1, 1);
    say("hintM", "what_happen");
    holdBack(nuvi(), true);
    restartTimer("momAsksWhatIsWrong");
    setWish("got_dirty_nappy");
    closeWish(nuvi());
    zoneDone("hitMom2");
}

void Step3_Cradlewee::brotherToMom() {
    send("baby1", "normal");
    send("mom2", "brother_cry");
    openWish(nuvi());
    close("hintM");
    holdBack(nuvi(), false);
    zoneDone("hitMom2");
    completeWish(asker("M"), "brother");
    restartTimer("cribTurns");
}

void Step3_Cradlewee::brotherInCrib() {
    send("baby1", "normal");
    send("mom2", "normal");
    send("crib", "sleep");
    playEffects("sleep1");
    show("crib.broShadow");
    openWish(nuvi());
    zoneDone("hitCrib");
    setWish("mom2");
    restartTimer("cribTurns");
}

void Step3_Cradlewee::momBackToSofa() {
    send("baby1", "normal");
    show("mom1");
    send("mom1", 1);
    openWish(nuvi());
    holdBack(nuvi(), false);
    close("hintM");
    zoneDone("hitMom1");
    completeWish(asker("M"), "mom2");
    restartTimer("cribTurns");
}

void Step3_Cradlewee::nappyInBin() {
    restartWait(nuvi());
    input("hitDustBin", false);
    send("mom2", "normal");
    send("dust_bin", 1);
    playEffects("dustBin");
    openWish(nuvi());
    removeDragObject();
    pointHand(1);
    completeWish(nuvi(), "dirty_nappy"); // served before the mother's call moves the wish on
    if (!labelIs("baby1", "shee_potty") && !labelIs("mom2", "laugh")) callMom();
}

void Step3_Cradlewee::newNappyOn() {
    holdTaps(true);
    setBar(100);
    send("baby1", "end_laugh");
    send("mom2", "laugh");
    send("crib", "laugh_new_nappy");
    playEffects("laugh");
    playEffects("laugh1");
    openWish(nuvi());
    startHappy();
    zoneDone("hitNappy");
}

// Carried Nuvi set down at her other place.
void Step3_Cradlewee::nuviSetDown(bool toSofa) {
    removeDragObject();
    input(toSofa ? "hitBaby2" : "hitBaby1", false);
    scoreWithoutWish();
    pointHand(1);
    const std::string nuvi = toSofa ? "baby2" : "baby1";
    show(nuvi);
    input(nuvi, true, false);
    send(nuvi, toSofa ? "tense" : "normal");
    place("H", toSofa ? 2 : 1);
    clip("hint").x = toSofa ? 333.15 : 477.15;
    impatient(asker("H"));
    if (toSofa) {
        setWish("baby_crying");
        restartTimer("nuviHearsTheCry");
        queueBubble(asker("H"));
    } else {
        placeAt("hintM", 155, 175, -1, 1);
        momAsks("want_quillo");
        holdBack(asker("H"), true); // the wish stays "baby2", now the mother's
    }
}

// Props dropped on Nuvi, or on the infant's nappy.
void Step3_Cradlewee::givenToNuvi(Gift gift) {
    calm(nuvi());
    stopMoodSounds(nuvi());
    pointHand(1);
    if (gift == Gift::Rattle) {
        send("baby1", "rattle");
        hide("crib");
    } else if (gift == Gift::Powder) {
        input("hitNappy", false);
        send("baby1", "normal");
        send("crib", "powder");
        close("hintM");
        holdBack(nuvi(), false);
    } else {
        send("baby1", "lollypop");
        restartTimer("cribTurns");
    }
    removeDragObject();
    if (gift == Gift::Powder) completeWish(asker("M"), "powder"); // the mother's wish
}

// Pointer moves: the bin lid, stroking the infant to sleep, and rubbing him with the tissue. Gestures
// counted over moves, which no row says: the hook counts them and scores them.
void Step3_Cradlewee::levelMove(rt::Event&) {
    const bool overBin =
        nextAction() == "dirty_nappy" && carries("Ddirty_nappy") && pointerOver("hitDustBin");
    send("dust_bin", overBin ? 2 : 1);
    if (!carrying() && isOpen("hint") && labelHas("hint.hint", "move_hand") && labelIs("crib", "normal")) {
        if (!pointerOver("hitBrother1") || ++loopCnt < 10) return;
        const bool first = hintShows("hint", "move_hand");
        loopCnt = 0;
        send("crib", "sleep");
        playEffects("sleep1");
        restartWait(nuvi());
        input("hitBrother1", false);
        send("baby1", "normal");
        completeWish(nuvi(), nextAction()); // the stroke counted out
        openWish(nuvi());
        if (first) {
            setWish("stop_crying");
            restartTimer("cribTurns");
        } else {
            setWish("lollypop");
            holdBack(nuvi(), false);
            postWish("lollypop");
        }
    } else if (carries("Dtissue") && isOpen("hintM") && hintShows("hintM", "move_tissue") &&
               labelIs("crib", "without_nappy_cry") && pointerOver("hitNappy")) {
        if (++loopCnt < 5) return;
        loopCnt = 0;
        send("crib", "without_nappy_normal");
        stopEffect(S::SOUND_CRY1);
        input("hitNappy", false);
        pointHand(1);
        send("baby1", "normal");
        completeWish(asker("M"), nextAction()); // the rub counted out
        impatient(nuvi());
        setWish("powder");
        momAsks("powder");
        holdBack(nuvi(), true);
        removeDragObject(); // the tissue stays on its "used" frame
    }
}

// The level's waits, in this order each frame. Those with several outcomes decide in their step, on the
// count in loopCnt.
void Step3_Cradlewee::makeTimers() {
    sceneTimer("nuviHearsTheCry", FrameTimer::UNTIL_STOPPED, nullptr).every([this] { hearsTheCry(); });
    sceneTimer("cribTurns", FrameTimer::UNTIL_STOPPED, nullptr).every([this] { cribTurns(); });
    // Two plays of the mother's "hungry" talk. Once Nuvi has told her of the nappy the timer stays on,
    // inert, its count kept, until the mother stands "hungry" again.
    talkTimer("momAsksWhatIsWrong", {.pose = "mom2", .poseLabel = "hungry", .talk = "mom2.mom"}, [this] {
        momAskedWhatIsWrong();
    }).keepsCount();
    sceneWait("cryOrRubTalkEnds", [this] { cryOrRubTalkEnds(); });
    talkTimer("lookBabyTalkPlays", {.pose = "baby1", .poseLabel = "look_baby", .talk = "baby1.baby"},
              nullptr);
    sceneTimer("momBackForTheInfant", FrameTimer::UNTIL_STOPPED, nullptr).every([this] {
        momBackForTheInfant();
    });
}

bool Step3_Cradlewee::talkLoopEnds(const std::string& talk, const std::string& start,
                                   const std::string& end) {
    auto* clip = findClip(talk);
    if (!clip || clip->currentLabel() != end) return false;
    if (++loopCnt < 2) {
        clip->gotoAndPlay(start);
        return false;
    }
    return true;
}

// At the crib, then at the sofa: Nuvi's answers to the infant's crying.
void Step3_Cradlewee::hearsTheCry() {
    const int n = loopCnt;
    const std::string crib = clip("crib").currentLabel();
    if (n >= 10 && crib == "cry" && nextAction() == "stop_crying") {
        restartWait(nuvi());
        send("baby1", "angry");
        setWish("baby1");
        loopCnt = 0;
    } else if (n >= 15 && labelIs("baby1", "angry") && nextAction() == "baby1") {
        restartWait(nuvi());
        send("baby1", "tense");
        openWish(nuvi());
        stopTimer("nuviHearsTheCry");
        postWish(nextAction());
        loopCnt = 0;
    } else if (n >= 10 && standsAt("H", 2) && nextAction() == "baby_crying") {
        restartWait(nuvi());
        send("baby2", "continuous_cry");
        playEffects("talk");
        send("mom1", "look_nuvi");
        say("hint", "baby_crying");
        stopTimer("nuviHearsTheCry");
        startTimer("cryOrRubTalkEnds");
        loopCnt = 0;
    } else if (n >= 15 && crib == "normal") {
        restartWait(nuvi());
        send("crib", "cry");
        playEffects("cry1");
        send("baby1", "normal");
        stopTimer("nuviHearsTheCry");
        armFirstWish(true);
        restartSharedDelay();
        loopCnt = 0;
    }
}

// The crib's scenes: the infant falls asleep, cries, sobs, dirties his nappy; the mother goes out.
void Step3_Cradlewee::cribTurns() {
    const int n = loopCnt;
    const std::string crib = clip("crib").currentLabel();
    const std::string& wish = nextAction();
    auto restart = [this] { restartWait(nuvi()); };
    if (n >= 40 && crib == "sleep" && wish == "lollypop" && labelIs("baby1", "lollypop")) {
        restart();
        send("crib", "dirty_anim");
        stopEffect(S::SOUND_SLEEP1);
        playEffects("cry1");
        setWish("shee_potty");
        loopCnt = 0;
    } else if (n >= 26 && crib == "sleep" && wish == "stop_crying") {
        restart();
        send("crib", "cry");
        stopEffect(S::SOUND_SLEEP1);
        playEffects("cry1");
        send("baby1", "normal");
    } else if (n >= 30 && crib == "cry" && wish == "stop_crying") {
        calm(nuvi());
        hide("crib");
        send("baby1", "stop_crying");
        say("hint", "stop_crying");
        stopTimer("cribTurns");
        restartSharedDelay();
    } else if (n >= 15 && wish == "mom2" && shown("mom1")) {
        calm(nuvi());
        send("baby1", "look_baby");
        stopTimer("cribTurns");
        startTimer("lookBabyTalkPlays");
        restartSharedDelay();
    } else if (n >= 20 && wish == "mom2" && shown("mom2")) {
        calm(nuvi());
        send("baby1", "normal");
        send("mom2", "rub_hand");
        stopTimer("cribTurns");
        startTimer("cryOrRubTalkEnds");
        restartSharedDelay();
    } else if (n >= 26 && wish == "hanging_toy" && crib == "sleep") {
        restart();
        send("baby1", "normal");
        send("crib", "sob");
        stopEffect(S::SOUND_SLEEP1);
        playEffects("sob1");
        loopCnt = 0;
    } else if (n >= 10 && wish == "hanging_toy" && crib == "sob" && clip("hanging_toy").currentFrame() == 1) {
        restart();
        send("baby1", "watch");
        openWish(nuvi());
        postWish(nextAction());
        stopTimer("cribTurns");
        loopCnt = 0;
    } else if (n >= 10 && wish == "shee_potty" && crib == "normal") {
        restart();
        send("crib", "cry");
        playEffects("cry1");
        loopCnt = 0;
    } else if (n >= 5 && wish == "shee_potty" && crib == "dirty_anim") {
        restart();
        send("baby1", "shee_potty");
        say("hint", "shee_potty");
        loopCnt = 0;
        stopTimer("cribTurns");
    } else if (n >= 5 && wish == "brother" && labelIs("mom2", "brother_cry")) {
        calm(nuvi());
        send("baby1", "normal");
        send("mom2", "go_out");
        cancelBubble(nuvi());
        loopCnt = 0;
        stopTimer("cribTurns");
    }
}

// The mother has asked what is wrong: either Nuvi tells her, or she asks for the infant.
void Step3_Cradlewee::momAskedWhatIsWrong() {
    restartWait(nuvi());
    if (nextAction() == "got_dirty_nappy") {
        send("mom2", "normal");
        close("hintM");
        holdBack(nuvi(), false);
        send("baby1", "talk_to_mom");
        say("hint", "got_dirty_nappy");
        startTimer("momAsksWhatIsWrong");
        return;
    }
    send("baby1", "normal");
    send("mom2", "normal");
    openWish(nuvi());
    setWish("brother");
    momAsks("brother");
    holdBack(nuvi(), true);
    loopCnt = 0;
}

// The infant's crying talk at the sofa, or the mother's talk as she rubs her hands, has played out.
void Step3_Cradlewee::cryOrRubTalkEnds() {
    if (shown("baby2") && labelIs("baby2", "continuous_cry") &&
        talkLoopEnds("baby2.baby", "startTallk", "endTalk")) {
        restartWait(nuvi());
        loopCnt = 0;
        stopTimer("cryOrRubTalkEnds");
    } else if (shown("mom2") && labelIs("mom2", "rub_hand") &&
               talkLoopEnds("mom2.mom", "talkStart", "talkEnd")) {
        restartWait(nuvi());
        send("baby1", "normal");
        loopCnt = 0;
        stopTimer("cryOrRubTalkEnds");
    }
}

// The mother back at the infant: her talk at the sofa done, or back in the room.
void Step3_Cradlewee::momBackForTheInfant() {
    const int n = loopCnt;
    const bool talked = n >= 30 && labelIs("mom1", "talk") && nextAction() == "baby2";
    const bool back = n >= 20 && labelIs("mom2", "go_out") && nextAction() == "brother";
    if (!talked && !back) return;
    restartWait(nuvi());
    if (talked)
        send("mom1", "normal");
    else
        send("mom2", "come_in");
    openWish(nuvi());
    stopTimer("momBackForTheInfant");
    postWish("baby2");
    loopCnt = 0;
    close("hintM");
    holdBack(nuvi(), false);
    if (talked)
        placeAt("hintM", 194.85, 174.35, 1, 1);
    else
        placeAt("hintM", 175.45, 145.7, 1, 1);
}

bool Step3_Cradlewee::happyCases() {
    const std::string crib = clip("crib").currentLabel();
    const std::string& wish = nextAction();
    // The first two turn a laugh into a clap and let the pause go on.
    if (crib == "laugh" && labelIs("baby1", "laugh") && wish == "rattle") {
        stopEffect(S::SOUND_LAUGH1);
        playEffects("stopLaugh");
        send("baby1", "clap");
        playEffects("clap");
        send("crib", "normal");
        restartWait(nuvi());
        restartHappyCount();
        return false;
    }
    if (crib == "laugh" && !labelIs("baby1", "clap") && wish == "hanging_toy") {
        stopEffect(S::SOUND_LAUGH1);
        restartHappyCount();
        send("baby1", "clap");
        playEffects("clap");
        restartWait(nuvi());
        return false;
    }
    if (labelIs("baby1", "clap") && (wish == "rattle" || wish == "hanging_toy")) {
        playEffects("stopClap");
        send("baby1", "normal");
        impatient(nuvi());
        if (wish == "rattle") {
            postWish("move_hand");
        } else if (crib == "sleep") {
            restartTimer("cribTurns");
        } else {
            send("crib", "normal");
            stopEffect(S::SOUND_HANGING);
            holdBack(nuvi(), false);
            postWish("move_hand1");
        }
        return true;
    }
    if (labelIs("mom2", "laugh") && (wish == "got_dirty_nappy" || wish == "tissue")) {
        playEffects("stopLaugh");
        stopEffect(S::SOUND_LAUGH2);
        send("baby1", "normal");
        send("mom2", "normal");
        impatient(nuvi());
        if (wish == "got_dirty_nappy") {
            postWish("dirty_nappy");
        } else {
            momAsks("tissue");
            holdBack(nuvi(), true);
        }
        return true;
    }
    return false;
}

// Callbacks of the level's clips.

void Step3_Cradlewee::rattleDone() {
    send("baby1", "laugh");
    playEffects("laugh");
    show("crib");
    send("crib", "laugh");
    show("crib.rattle");
    input("crib.rattle", true);
    stopEffect(S::SOUND_RATTLE);
    startHappy();
}

void Step3_Cradlewee::stopCryingDone() {
    close("hint");
    send("baby1", "normal");
    playEffects("stopTalk");
    show("crib");
    send("crib", "cry");
    restartTimer("nuviHearsTheCry");
}

void Step3_Cradlewee::nearSofaDone() {
    calm(nuvi());
    restartTimer("momBackForTheInfant");
    cancelBubble(nuvi());
    setWish("baby2");
    close("hint");
    send("baby2", "tense");
    playEffects("stopTalk");
    send("mom1", "talk");
    show("crib");
    send("crib", "cry");
    placeAt("hintM", 155.45, 185.7, 1, 1);
    momAsks("check");
    holdBack(nuvi(), true);
}

void Step3_Cradlewee::momTouchDone() {
    show("crib");
    send("mom2", "hungry");
    placeAt("hintM", 234.1, 165.8, 1, 1);
    momAsks("hungry");
    holdBack(nuvi(), true);
    send("baby1", "normal");
    restartTimer("momAsksWhatIsWrong");
}

void Step3_Cradlewee::momGone() {
    calm(nuvi());
    playEffects("stopCry1");
    send("baby1", "wait");
    restartTimer("momBackForTheInfant");
}

void Step3_Cradlewee::momEntered() {
    restartWait(nuvi());
    send("baby1", "normal");
    send("mom2", "brother_sleep");
    openWish(nuvi());
    close("hint");
    postWish("brother1");
}

void Step3_Cradlewee::rubHandDone() {
    restartWait(nuvi());
    send("mom2", "normal");
    input("mom2", true);
    send("baby1", "normal");
    openWish(nuvi());
    placeAt("hintM", AT_CRIB_X, AT_CRIB_Y, 1, 1);
    momAsks("mom2");
    holdBack(nuvi(), true);
}

void Step3_Cradlewee::lookBabyDone() {
    restartWait(nuvi());
    send("baby1", "clap");
    playEffects("clap");
    setWish("hanging_toy");
    startHappy();
}

void Step3_Cradlewee::callMom() {
    restartWait(nuvi());
    send("baby1", "normal");
    close("hint");
    if (nextAction() == "dirty_nappy" && !carries("Ddirty_nappy")) {
        pointHand(1);
        setWish("tissue");
        send("mom2", "laugh");
        playEffects("laugh2");
        startHappy();
    } else if (nextAction() == "shee_potty") {
        openWish(nuvi());
        pointHand(1);
        postWish("mom3");
    }
}

void Step3_Cradlewee::dirtyNappy() {
    restartWait(nuvi());
    send("baby1", "normal");
    send("mom2", "laugh");
    close("hint");
    startHappy();
}

void Step3_Cradlewee::powderDone() {
    restartWait(nuvi());
    send("baby1", "normal");
    send("mom2", "normal");
    send("crib", "without_nappy_normal");
    show("powder");
    input("powder", true);
    openWish(nuvi());
    close("hint");
    postWish("new_nappy");
}

void Step3_Cradlewee::milkDone() {}

} // namespace cw::cradlewee
