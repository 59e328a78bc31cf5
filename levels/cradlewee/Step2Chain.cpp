// Level 2's chain, callback by callback: the mother's opening talk, Nuvi's walk to the crib and her
// wishes there, the mother's return with the brother, the dinner talk and the end. Every callback first
// restarts the impatience count.

#include "Step2_Cradlewee.hpp"

#include "runtime/MovieClip.hpp"

namespace cw::cradlewee {

// Unmirrored over the crib's centre; mirrored on the left side; unmirrored on the right side.
namespace {
constexpr double CENTRE_X = 400, CENTRE_Y = 200;
}

void Step2_Cradlewee::talkDone() {
    restartWait(nuvi());
    close("hintM");
    holdBack(nuvi(), false);
    loopCnt = 0;
    stopTimer("dinnerTalkPlays");
    send("baby", "normal");
    if (nextAction() != "brother") {
        send("mom", "normal");
        closeWish(nuvi());
        send("baby1", "yes_mom");
        postWish("yes_mom");
        stopTimer("nuviWalksOn");
        loopCntH = 0;
    } else {
        openWish(nuvi());
        postWish(nextAction());
        send("mom", "normal_sleep");
    }
}

void Step2_Cradlewee::talkPoseEnded() {
    openWish(nuvi());
    playEffects("stopTalk");
}

void Step2_Cradlewee::yesMomDone() {
    restartWait(nuvi());
    close("hint");
    send("mom", "go_out");
    playEffects("stopTalk");
    placeAt("hint", CENTRE_X, CENTRE_Y, 1, 1);
}

void Step2_Cradlewee::momOutOfTheRoom() {
    restartWait(nuvi());
    hide("mom");
    send("baby1", "move_front");
}

void Step2_Cradlewee::nuviNearCrib() {
    impatient(nuvi());
    hide("baby1");
    show("baby");
    send("baby", "normal");
    place("H", 2);
    postWish("fitted_sheet");
}

void Step2_Cradlewee::lookDownDone() {
    restartWait(nuvi());
    send("baby", "normal");
    close("hint");
    openWish(nuvi());
    postWish(nextAction());
}

void Step2_Cradlewee::bedSheetDone() {
    restartWait(nuvi());
    send("baby", "normal");
    show("crib");
    send("crib", "bed_sheet");
    openWish(nuvi());
    auto& bubble = clip("hint");
    bubble.x = CENTRE_X;
    bubble.y = CENTRE_Y;
    postWish(nextAction());
}

void Step2_Cradlewee::longBumperDone() {
    restartWait(nuvi());
    send("baby", "normal");
    openWish(nuvi());
    show("crib");
    send("crib", "long_bumper");
    postWish(nextAction());
}

// The steps after each of these poses: Nuvi rests where she stands, the crib shows one thing more, and
// she walks on to the side of the next wish 20 frames later.
void Step2_Cradlewee::leftBumperDone() {
    impatient(nuvi());
    restartTimer("nuviWalksOn");
    show("crib");
    clip("crib").nextFrame();
}

void Step2_Cradlewee::rightActionDone() {
    restartWait(nuvi());
    send("baby", "normal_right");
    openWish(nuvi());
    setWish("blanket");
    show("crib");
    clip("crib").nextFrame();
    restartTimer("nuviWalksOn");
}

void Step2_Cradlewee::blanketDone() {
    restartWait(nuvi());
    send("baby", "normal_left");
    setWish("pillow");
    openWish(nuvi());
    restartTimer("nuviWalksOn");
    show("crib");
    clip("crib").nextFrame();
}

void Step2_Cradlewee::pillowDone() {
    restartWait(nuvi());
    send("baby", "clap_right");
    playEffects("clap");
    openWish(nuvi());
    startHappy();
    show("crib");
    clip("crib").nextFrame();
}

void Step2_Cradlewee::rattleDone() {
    restartWait(nuvi());
    send("baby", "normal");
    setWish("doll");
    openWish(nuvi());
    restartTimer("nuviWalksOn");
    show("crib");
    clip("crib").nextFrame();
}

void Step2_Cradlewee::dollDone() {
    restartWait(nuvi());
    send("baby", "normal_right");
    setWish("music_toy");
    openWish(nuvi());
    restartTimer("nuviWalksOn");
    show("crib");
    clip("crib").nextFrame();
}

void Step2_Cradlewee::musicToyDone() {
    restartWait(nuvi());
    send("baby", "normal_left");
    setWish("hanging_toy");
    openWish(nuvi());
    restartTimer("nuviWalksOn");
    show("crib");
    clip("crib").nextFrame();
}

void Step2_Cradlewee::hangingToyDone() {
    restartWait(nuvi());
    send("baby", "laugh_right");
    playEffects("laugh");
    openWish(nuvi());
    startHappy();
    show("crib");
    clip("crib").nextFrame();
}

// The walks end on a side: Nuvi rests there and her bubble follows her.
void Step2_Cradlewee::allSet1() {
    impatient(nuvi());
    send("baby", "normal_left");
    placeAt("hint", 308, 200, -1, 1);
    postWish(nextAction());
}

void Step2_Cradlewee::allSet2() {
    impatient(nuvi());
    send("baby", "normal_right");
    placeAt("hint", 492, 200, 1, 1);
    postWish(nextAction());
}

void Step2_Cradlewee::allSet3() {
    impatient(nuvi());
    send("baby", "normal");
    placeAt("hint", CENTRE_X, CENTRE_Y, 1, 1);
    if (nextAction() == "prepared_bed") {
        restartTimer("momComesBack");
    } else {
        postWish(nextAction());
    }
}

// The mother's return with the sleeping brother.

void Step2_Cradlewee::momEntered() {
    restartWait(nuvi());
    send("mom", "normal_sleep");
    send("baby", "prepared_bed");
    playEffects("talk");
    placeAt("hint", CENTRE_X, CENTRE_Y, -1, 1);
    postWish(nextAction());
}

void Step2_Cradlewee::bedPrepared() {
    calm(nuvi());
    send("baby", "normal");
    playEffects("stopTalk");
    close("hint");
    setWish("brother");
    send("mom", "talk_to_nuvi_sleep");
    say("hintM", "proud");
    holdBack(nuvi(), true);
    loopCnt = 0;
}

// The brother is in his crib: Nuvi and her mother laugh. ("laugh2" has no row in this level's cue table
// and stays silent.)
void Step2_Cradlewee::brotherPlaced() {
    restartWait(nuvi());
    send("baby", "laugh");
    send("mom", "laugh");
    playEffects("laugh");
    playEffects("laugh2");
    startHappy();
}

void Step2_Cradlewee::rubHandDone() {
    restartWait(nuvi());
    send("baby", "normal");
    send("mom", "without_baby");
    setWish("touch");
    restartTimer("nuviTurnsToBrother");
}

void Step2_Cradlewee::momOut() {
    restartWait(nuvi());
    hide("mom");
    send("baby", "normal");
    restartTimer("nuviTurnsToBrother");
}

void Step2_Cradlewee::touchDone() {
    restartWait(nuvi());
    setBar(100);
    send("baby", "end_laugh");
    show("crib");
    playEffects("laugh");
    playEffects("laugh2");
    close("hint");
    openWish(nuvi());
    setWish("");
    startHappy();
}

} // namespace cw::cradlewee
