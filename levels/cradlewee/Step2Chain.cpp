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
    nuvi().restartWait();
    close("hintM");
    nuvi().holdBack(false);
    loopCnt = 0;
    stopTimer("dinnerTalkPlays");
    send("baby", "normal");
    if (nextAction() != "brother") {
        send("mom", "normal");
        nuvi().closeWish();
        send("baby1", "yes_mom");
        postWish("yes_mom");
        stopTimer("nuviWalksOn");
        loopCntH = 0;
    } else {
        nuvi().openWish();
        postWish(nextAction());
        send("mom", "normal_sleep");
    }
}

void Step2_Cradlewee::talkPoseEnded() {
    nuvi().openWish();
    playEffects("stopTalk");
}

void Step2_Cradlewee::yesMomDone() {
    nuvi().restartWait();
    close("hint");
    send("mom", "go_out");
    playEffects("stopTalk");
    placeAt("hint", CENTRE_X, CENTRE_Y, 1, 1);
}

void Step2_Cradlewee::momOutOfTheRoom() {
    nuvi().restartWait();
    hide("mom");
    send("baby1", "move_front");
}

void Step2_Cradlewee::nuviNearCrib() {
    nuvi().restartWait();
    nuvi().openWish();
    hide("baby1");
    show("baby");
    send("baby", "normal");
    place("H", 2);
    postWish("fitted_sheet");
}

void Step2_Cradlewee::lookDownDone() {
    nuvi().restartWait();
    send("baby", "normal");
    close("hint");
    nuvi().openWish();
    postWish(nextAction());
}

void Step2_Cradlewee::bedSheetDone() {
    nuvi().restartWait();
    send("baby", "normal");
    show("crib");
    send("crib", "bed_sheet");
    nuvi().openWish();
    auto& bubble = clip("hint");
    bubble.x = CENTRE_X;
    bubble.y = CENTRE_Y;
    postWish(nextAction());
}

void Step2_Cradlewee::longBumperDone() {
    nuvi().restartWait();
    send("baby", "normal");
    nuvi().openWish();
    show("crib");
    send("crib", "long_bumper");
    postWish(nextAction());
}

// The steps after each of these poses: Nuvi rests where she stands, the crib shows one thing more, and
// she walks on to the side of the next wish 20 frames later.
void Step2_Cradlewee::leftBumperDone() {
    nuvi().restartWait();
    nuvi().openWish();
    restartTimer("nuviWalksOn");
    show("crib");
    clip("crib").nextFrame();
}

void Step2_Cradlewee::rightActionDone() {
    nuvi().restartWait();
    send("baby", "normal_right");
    nuvi().openWish();
    setWish("blanket");
    show("crib");
    clip("crib").nextFrame();
    restartTimer("nuviWalksOn");
}

void Step2_Cradlewee::blanketDone() {
    nuvi().restartWait();
    send("baby", "normal_left");
    setWish("pillow");
    nuvi().openWish();
    restartTimer("nuviWalksOn");
    show("crib");
    clip("crib").nextFrame();
}

void Step2_Cradlewee::pillowDone() {
    nuvi().restartWait();
    send("baby", "clap_right");
    playEffects("clap");
    nuvi().openWish();
    startHappy();
    show("crib");
    clip("crib").nextFrame();
}

void Step2_Cradlewee::rattleDone() {
    nuvi().restartWait();
    send("baby", "normal");
    setWish("doll");
    nuvi().openWish();
    restartTimer("nuviWalksOn");
    show("crib");
    clip("crib").nextFrame();
}

void Step2_Cradlewee::dollDone() {
    nuvi().restartWait();
    send("baby", "normal_right");
    setWish("music_toy");
    nuvi().openWish();
    restartTimer("nuviWalksOn");
    show("crib");
    clip("crib").nextFrame();
}

void Step2_Cradlewee::musicToyDone() {
    nuvi().restartWait();
    send("baby", "normal_left");
    setWish("hanging_toy");
    nuvi().openWish();
    restartTimer("nuviWalksOn");
    show("crib");
    clip("crib").nextFrame();
}

void Step2_Cradlewee::hangingToyDone() {
    nuvi().restartWait();
    send("baby", "laugh_right");
    playEffects("laugh");
    nuvi().openWish();
    startHappy();
    show("crib");
    clip("crib").nextFrame();
}

// The walks end on a side: Nuvi rests there and her bubble follows her.
void Step2_Cradlewee::allSet1() {
    nuvi().restartWait();
    nuvi().openWish();
    send("baby", "normal_left");
    placeAt("hint", 308, 200, -1, 1);
    postWish(nextAction());
}

void Step2_Cradlewee::allSet2() {
    nuvi().restartWait();
    nuvi().openWish();
    send("baby", "normal_right");
    placeAt("hint", 492, 200, 1, 1);
    postWish(nextAction());
}

void Step2_Cradlewee::allSet3() {
    nuvi().restartWait();
    nuvi().openWish();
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
    nuvi().restartWait();
    send("mom", "normal_sleep");
    send("baby", "prepared_bed");
    playEffects("talk");
    placeAt("hint", CENTRE_X, CENTRE_Y, -1, 1);
    postWish(nextAction());
}

void Step2_Cradlewee::bedPrepared() {
    nuvi().restartWait();
    send("baby", "normal");
    playEffects("stopTalk");
    close("hint");
    nuvi().closeWish();
    setWish("brother");
    send("mom", "talk_to_nuvi_sleep");
    say("hintM", "proud");
    nuvi().holdBack(true);
    loopCnt = 0;
}

// The brother is in his crib: Nuvi and her mother laugh. ("laugh2" has no row in this level's cue table
// and stays silent.)
void Step2_Cradlewee::brotherPlaced() {
    nuvi().restartWait();
    send("baby", "laugh");
    send("mom", "laugh");
    playEffects("laugh");
    playEffects("laugh2");
    startHappy();
}

void Step2_Cradlewee::rubHandDone() {
    nuvi().restartWait();
    send("baby", "normal");
    send("mom", "without_baby");
    setWish("touch");
    restartTimer("nuviTurnsToBrother");
}

void Step2_Cradlewee::momOut() {
    nuvi().restartWait();
    hide("mom");
    send("baby", "normal");
    restartTimer("nuviTurnsToBrother");
}

void Step2_Cradlewee::touchDone() {
    nuvi().restartWait();
    setBar(100);
    send("baby", "end_laugh");
    show("crib");
    playEffects("laugh");
    playEffects("laugh2");
    close("hint");
    nuvi().openWish();
    setWish("");
    startHappy();
}

} // namespace cw::cradlewee
