// Level 2's chain, callback by callback: the mother's opening talk, Nuvi's walk to the crib and her
// wishes there, the mother's return with the brother, the dinner talk and the end. Every callback first
// restarts the impatience count.

#include "Step2_Cradlewee.hpp"

#include "runtime/MovieClip.hpp"

namespace cw::cradlewee {

// Unmirrored over the crib's centre; mirrored on the left side; unmirrored on the right side.
namespace {
constexpr double CENTRE_X = 358.8, CENTRE_Y = 226.45;
}

void Step2_Cradlewee::talkDone() {
    responseTime = 0;
    close("hintM");
    hintFlag = false;
    loopCnt = 0;
    isCan2 = false;
    send("baby", "normal");
    if (nextAction() != "brother") {
        send("mom", "normal");
        isWaiting = true;
        send("baby1", "yes_mom");
        postWish("yes_mom");
        isCan3 = false;
        loopCntH = 0;
    } else {
        isWaiting = false;
        postWish(nextAction());
        send("mom", "normal_sleep");
    }
}

void Step2_Cradlewee::yesMomDone() {
    responseTime = 0;
    close("hint");
    send("mom", "go_out");
    playEffects("stopTalk");
    placeAt("hint", CENTRE_X, CENTRE_Y, 1, 1);
}

void Step2_Cradlewee::momOutOfTheRoom() {
    responseTime = 0;
    hide("mom");
    send("baby1", "move_front");
}

void Step2_Cradlewee::nuviNearCrib() {
    responseTime = 0;
    isWaiting = false;
    hide("baby1");
    show("baby");
    send("baby", "normal");
    place("H", 2);
    postWish("fitted_sheet");
}

void Step2_Cradlewee::lookDownDone() {
    responseTime = 0;
    send("baby", "normal");
    close("hint");
    isWaiting = false;
    postWish(nextAction());
}

void Step2_Cradlewee::bedSheetDone() {
    responseTime = 0;
    send("baby", "normal");
    show("crib");
    send("crib", "bed_sheet");
    isWaiting = false;
    auto& bubble = clip("hint");
    bubble.x = CENTRE_X;
    bubble.y = CENTRE_Y;
    postWish(nextAction());
}

void Step2_Cradlewee::longBumperDone() {
    responseTime = 0;
    send("baby", "normal");
    isWaiting = false;
    show("crib");
    send("crib", "long_bumper");
    postWish(nextAction());
}

// The steps after each of these poses: Nuvi rests where she stands, the crib shows one thing more, and
// she walks on to the side of the next wish 20 frames later.
void Step2_Cradlewee::leftBumperDone() {
    responseTime = 0;
    isWaiting = false;
    isCan3 = true;
    loopCnt = 0;
    show("crib");
    clip("crib").nextFrame();
}

void Step2_Cradlewee::rightActionDone() {
    responseTime = 0;
    send("baby", "normal_right");
    isWaiting = false;
    setWish("blanket");
    show("crib");
    clip("crib").nextFrame();
    isCan3 = true;
    loopCnt = 0;
}

void Step2_Cradlewee::blanketDone() {
    responseTime = 0;
    send("baby", "normal_left");
    setWish("pillow");
    isWaiting = false;
    isCan3 = true;
    loopCnt = 0;
    show("crib");
    clip("crib").nextFrame();
}

void Step2_Cradlewee::pillowDone() {
    responseTime = 0;
    send("baby", "clap_right");
    playEffects("clap");
    isWaiting = false;
    startHappy();
    show("crib");
    clip("crib").nextFrame();
}

void Step2_Cradlewee::rattleDone() {
    responseTime = 0;
    send("baby", "normal");
    setWish("doll");
    isWaiting = false;
    isCan3 = true;
    loopCnt = 0;
    show("crib");
    clip("crib").nextFrame();
}

void Step2_Cradlewee::dollDone() {
    responseTime = 0;
    send("baby", "normal_right");
    setWish("music_toy");
    isWaiting = false;
    isCan3 = true;
    loopCnt = 0;
    show("crib");
    clip("crib").nextFrame();
}

void Step2_Cradlewee::musicToyDone() {
    responseTime = 0;
    send("baby", "normal_left");
    setWish("hanging_toy");
    isWaiting = false;
    isCan3 = true;
    loopCnt = 0;
    show("crib");
    clip("crib").nextFrame();
}

void Step2_Cradlewee::hangingToyDone() {
    responseTime = 0;
    send("baby", "laugh_right");
    playEffects("laugh");
    isWaiting = false;
    startHappy();
    show("crib");
    clip("crib").nextFrame();
}

// The walks end on a side: Nuvi rests there and her bubble follows her.
void Step2_Cradlewee::allSet1() {
    responseTime = 0;
    isWaiting = false;
    send("baby", "normal_left");
    placeAt("hint", 419.2, 210.45, -1, 1);
    postWish(nextAction());
}

void Step2_Cradlewee::allSet2() {
    responseTime = 0;
    isWaiting = false;
    send("baby", "normal_right");
    placeAt("hint", 468.8, 214.45, 1, 1);
    postWish(nextAction());
}

void Step2_Cradlewee::allSet3() {
    responseTime = 0;
    isWaiting = false;
    send("baby", "normal");
    placeAt("hint", CENTRE_X, CENTRE_Y, 1, 1);
    if (nextAction() == "prepared_bed") {
        isCan4 = true;
        loopCnt = 0;
    } else {
        postWish(nextAction());
    }
}

// The mother's return with the sleeping brother.

void Step2_Cradlewee::momEntered() {
    responseTime = 0;
    send("mom", "normal_sleep");
    send("baby", "prepared_bed");
    playEffects("talk");
    placeAt("hint", 542.2, 226.45, -1, 1);
    postWish(nextAction());
}

void Step2_Cradlewee::bedPrepared() {
    responseTime = 0;
    send("baby", "normal");
    playEffects("stopTalk");
    close("hint");
    isWaiting = true;
    setWish("brother");
    send("mom", "talk_to_nuvi_sleep");
    say("hintM", "proud");
    hintFlag = true;
    loopCnt = 0;
}

// The brother is in his crib: Nuvi and her mother laugh. ("laugh2" has no row in this level's cue table
// and stays silent.)
void Step2_Cradlewee::brotherPlaced() {
    responseTime = 0;
    send("baby", "laugh");
    send("mom", "laugh");
    playEffects("laugh");
    playEffects("laugh2");
    startHappy();
}

void Step2_Cradlewee::rubHandDone() {
    responseTime = 0;
    send("baby", "normal");
    send("mom", "without_baby");
    setWish("touch");
    isCan5 = true;
    loopCnt = 0;
}

void Step2_Cradlewee::momOut() {
    responseTime = 0;
    hide("mom");
    send("baby", "normal");
    isCan5 = true;
    loopCnt = 0;
}

void Step2_Cradlewee::touchDone() {
    responseTime = 0;
    setBar(100);
    send("baby", "end_laugh");
    show("crib");
    playEffects("laugh");
    playEffects("laugh2");
    close("hint");
    isWaiting = false;
    setWish("");
    startHappy();
}

} // namespace cw::cradlewee
