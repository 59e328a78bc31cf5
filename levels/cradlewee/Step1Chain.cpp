// Level 1's scripted chain, callback by callback: first Nuvi alone at home, from her lollypop to the door
// bell; then the friends, the parents and the brother.

#include "Step1_Cradlewee.hpp"

#include "sound/catalogues/CradleweeSounds.hpp"

#include "runtime/MovieClip.hpp"

namespace cw::cradlewee {

namespace {
using S = CradleweeSounds;
}

// The lollypop and the toys.

void Step1_Cradlewee::lollipopAte1() {
    // The wish is only held here. The pick that lifts baby1 towards the crib also needs the bubble
    // to show "baby1", so Nuvi stays put until isAngryDone posts it.
    setWish("baby1");
    send("cat1", "call_nuvi");
    send("rabbit1", "call_nuvi");
    stopEffect(S::SOUND_JUMP);
}

void Step1_Cradlewee::callNuviDone() {
    restartWait(nuvi());
    send("cat1", "normal");
    send("baby1", "angry");
    // levelInit left the lollypop on frame 2, while its pick row asks for frame 1, so it cannot be
    // taken before this reset.
    send("lollypop", 1);
    input("lollypop", true);
    stopEffect(S::SOUND_LOLLY);
    stopMoodSounds(nuvi());
}

void Step1_Cradlewee::isAngryDone() {
    restartWait(nuvi());
    postWish("baby1");
}

void Step1_Cradlewee::beatDone() {
    restartWait(nuvi());
    close("hint");
    send("baby3", "move_left_c");
    hide("cat1");
    hide("rabbit1");
    hide("crib");
}

// Ends the scene that nuviSetDown began for "baby1", where baby3 lost its input and the crib was
// hidden. Both come back before "baby2" is posted, since that wish lets Nuvi be carried from baby3
// to the sofa.
void Step1_Cradlewee::showHintRandom() {
    restartWait(nuvi());
    input("baby3", true);
    send("baby3", "normal");
    show("crib");
    openWish(nuvi());
    postWish("baby2");
}

// The juice and the car.

void Step1_Cradlewee::callCar1() {
    clip("car1").gotoAndPlay(2);
    playEffects("car");
}

void Step1_Cradlewee::putGlassDown() {
    calm(nuvi());
    stopEffect(S::SOUND_MILK1);
    send("baby1", "glass_remove");
    loopCntH = 0;
}

void Step1_Cradlewee::react() {
    loopCntH = 0;
    send("baby1", 9);
    say("hint", "react1");
    playEffects("talk");
}

// Shared by several poses: the current heroine clip rests and the held wish is posted.
void Step1_Cradlewee::actionDone() {
    // momDadCame puts baby3 on "say_mom" and sayMomDone ends that scene. Without this return a
    // pose callback arriving meanwhile would close the greeting and post the held "baby7" too
    // early.
    if (labelIs("baby3", "say_mom")) return;
    restartWait(nuvi());
    close("hint");
    if (auto& nuvi = asker("H").current()) nuvi->gotoAndStop("normal");
    stopMoodSounds(nuvi());
    openWish(nuvi());
    // Posts whatever wish an earlier step left held. With "baby3", set when the juice was given,
    // the bubble shows it and Nuvi can be lifted towards hitWindow.
    postWish(nextAction());
}

// The window.

void Step1_Cradlewee::lookOutsideDone() {
    calm(nuvi());
    close("hint");
    loopCntH = 0;
    send("baby2", "sad_window");
    playEffects("tense");
    // nuviPlaced already sent the inner hint to "no_mom" when it set Nuvi down here, so only the
    // bubble itself has to play.
    clip("hint").gotoAndPlay(2);
}

void Step1_Cradlewee::sadWindowDone() {
    close("hint");
    impatient(nuvi());
    send("baby2", "tense");
    postWish("baby4");
}

// Phone, television, phone.

void Step1_Cradlewee::phoneTalkDone() {
    impatient(nuvi());
    // pickProp sends the phone to frame 2 and switches its mouse off. Both are undone because the
    // phone is needed a second time, for "mobile1".
    send("mobile", 1);
    input("mobile", true);
    send("baby1", "laugh");
    playEffects("laugh");
    // happyCases finishes this step: on finding baby1 at "laugh" it returns her to "normal" and
    // posts the held wish, which is "remote" after the first call.
    keepHappy();
}

void Step1_Cradlewee::tvOnDone() {
    playEffects("laugh");
    // This label, not "laugh", makes happyCases send baby1 to "tv_off" and stop the television's
    // sound.
    send("baby1", "laugh_remote");
    startHappy();
}

void Step1_Cradlewee::switchOffTV() {
    restartWait(nuvi());
    send("remote", 1);
    input("remote", true);
    send("baby1", "clock");
}

void Step1_Cradlewee::clockDone() {
    setWish("mobile1");
    restartWait(nuvi());
    loopCntH = 0;
    send("baby1", "think");
    // The bubble shows "call_friend" although the held wish is "mobile1". The phone's gift row
    // looks for "mobile" in the bubble's label, so the phone is not accepted while this line is
    // showing.
    say("hint", "call_friend");
}

// The lollypop again and the door bell.

void Step1_Cradlewee::lollipopAte2() {
    send("bell", 2);
    playEffects("bell");
}

void Step1_Cradlewee::frndsCame() {
    restartWait(nuvi());
    // Moving baby1 off "lollypop1" also turns friendsAtTheDoor() false.
    send("baby1", "yeah_mom");
    say("hint", "hurray");
    stopEffect(S::SOUND_LOLLY);
    playEffects("hurray");
    send("bell", 1);
    stopEffect(S::SOUND_BELL);
}

// The door and the friends. The door clip tells the two visits apart by the wish the main bubble still
// shows.

void Step1_Cradlewee::doorOpened1() {
    // The held wish cannot tell the visits apart: nuviSetDown has already moved it on, from
    // "baby5" to "no_brother" or from "baby7" to "baby8". Only the label left in the bubble still
    // names the visit.
    if (hintShows("hint", "baby5")) {
        for (const char* name : {"boy11", "girl1", "boy21"})
            show(name);
    } else if (hintShows("hint", "baby7")) {
        show("mom1");
        show("dad1");
        input("dad1", true);
    }
    send("door", 2);
    playEffects("doorOpen");
}

void Step1_Cradlewee::doorOpened() {
    send("baby4", "normal");
    // The tests below read the bubble's label after this call, so they depend on closing the wish
    // without changing that label.
    closeWish(nuvi());
    if (hintShows("hint", "baby5")) {
        send("girl1", "normal");
        send("boy11", "hello1");
        send("boy21", "look_baby");
        restartWait(nuvi());
        playEffects("gossip");
        clip("hintB1").gotoAndPlay(2);
        clip("hintB21").gotoAndPlay(2);
    } else if (hintShows("hint", "baby7")) {
        show("mom1");
        send("mom1", "come_in");
        restartWait(nuvi());
    }
}

void Step1_Cradlewee::frndsSaidHello() {
    loopCntB1 = 0;
    send("boy11", "normal");
    send("boy21", "normal");
    holdBack(nuvi(), false);
    playEffects("stopGossip");
    close("hintB1");
    close("hintB21");
    restartWait(nuvi());
    send("baby4", "talk");
    playEffects("talk");
    postWish(nextAction()); // "no_brother": shown, but nothing serves it
}

void Step1_Cradlewee::babyTalkDone() {
    impatient(nuvi());
    send("baby4", "normal");
    playEffects("stopTalk");
    close("hint");
    // With "baby6" showing, baby4 can be lifted to the crib, where nuviSetDown holds
    // "call_friend1" for the first guest.
    postWish("baby6");
}

// The drop rules pass which as 1 to 3, and it indexes INSIDE at which - 1. For 1, boy12 appears
// and "call_friend2" is posted, which makes girl1 the next to be picked; for 2, girl2 appears and
// "call_friend3" does the same for boy21. Only 3 goes on to shut the door.
void Step1_Cradlewee::friendSeated(int which) {
    static const char* const INSIDE[] = {"boy12", "girl2", "boy22"};
    send("baby3", "normal");
    if (which == 1) input("boy12", false, false);
    if (which == 3)
        calm(nuvi());
    else
        impatient(nuvi());
    show(INSIDE[which - 1]);
    if (which < 3) send(INSIDE[which - 1], "normal");
    if (which < 3) {
        postWish("call_friend" + std::to_string(which + 1));
        return;
    }
    // All three are in: the door shuts and the friends talk in turn.
    send("door", 1);
    playEffects("doorClose");
    // hintB1 has several speakers: boy11 at the door, boy12 here and later the mother at 540.6, so
    // its position is set before it plays.
    placeAt("hintB1", 136, 222, 1, 1);
    send("boy12", "say_wow");
    send("hintB1.hint", "wow");
    clip("hintB1").gotoAndPlay(2);
    // Only the text is prepared here; boy1SaidWow plays the girl's bubble when her turn comes.
    send("hintG.hint", "nice");
    playEffects("gossip");
    // Held through the applause and the bell, and posted by sayMomDone.
    setWish("baby7");
}

void Step1_Cradlewee::boy1SaidWow() {
    send("boy12", "normal");
    send("girl2", "say_nice");
    holdBack(nuvi(), false);
    close("hintB1");
    clip("hintG").gotoAndPlay(2);
}

void Step1_Cradlewee::girlSaidNice() {
    send("girl2", "normal");
    close("hintG");
    send("boy22", "say_dialog");
    clip("hintB2").gotoAndPlay(2);
}

void Step1_Cradlewee::boy2SaidDialog() {
    close("hintB2");
    for (const char* name : {"baby3", "boy12", "girl2", "boy22"})
        send(name, "clap");
    clip("car2").gotoAndPlay(2);
    playEffects("stopGossip");
    playEffects("car");
    keepHappy(); // the applause lasts until the bell; the happy count is not reset
    playEffects("clap");
}

void Step1_Cradlewee::momReachedHome() {
    restartWait(nuvi());
    show("dad1");
    // Taps on dad1 still do nothing yet: his pick needs Nuvi at place 5 and the wish "dad", which
    // momAtCrib posts.
    input("dad1", true);
    send("mom1", "normal_out");
    send("bell", 2);
    stopEffect(S::SOUND_TALK);
    playEffects("stopTalk");
    playEffects("bell");
}

void Step1_Cradlewee::momDadCame() {
    restartWait(nuvi());
    send("baby3", "say_mom");
    say("hint", "excited");
    for (const char* name : {"boy12", "girl2", "boy22"})
        send(name, "normal");
    playEffects("stopClap");
    for (int id : {S::SOUND_CLAPB1, S::SOUND_CLAPB2, S::SOUND_CLAPG, S::SOUND_LAUGHB2})
        stopEffect(id);
    playEffects("hurray");
    send("bell", 1);
    stopEffect(S::SOUND_BELL);
}

void Step1_Cradlewee::sayMomDone() {
    restartWait(nuvi());
    close("hint");
    send("baby3", "normal");
    stopEffect(S::SOUND_HURRAY);
    playEffects("stopTalk");
    stopMoodSounds(nuvi());
    openWish(nuvi());
    postWish("baby7");
}

// The parents.

void Step1_Cradlewee::momEntered() {
    restartWait(nuvi());
    send("mom1", "normal_in");
    // happyCases waits for this label with a happy count of at least 30, then posts "baby8". Until
    // then the bubble says "welcome1", which lacks "baby", so Nuvi cannot be lifted although
    // "baby8" is already held.
    send("baby4", "clap_jump");
    say("hint", "welcome1");
    startHappy();
}

void Step1_Cradlewee::momAtCrib() {
    send("baby5", "normal");
    impatient(nuvi());
    show("mom2");
    send("mom2", "normal");
    postWish("dad");
}

void Step1_Cradlewee::dadOnSofa() {
    send("baby5", "normal");
    impatient(nuvi());
    show("dad2");
    send("dad2", "normal");
    send("door", 1);
    playEffects("doorClose");
    // The phone's drop rule calls dadGetsPhone only while this bubble is open and Nuvi stands at
    // place 5.
    clip("hintD").gotoAndPlay(2); // the father asks for his phone; the wish stays "dad"
    holdBack(nuvi(), true);
}

void Step1_Cradlewee::dadGetsPhone() {
    calm(nuvi());
    holdBack(nuvi(), false);
    pointHand(1);
    close("hintD");
    send("dad2", "mobile");
    send("baby5", "try_to_look");
    send("boy12", "hello");
    placeAt("hintB1", 136, 222, 1, 1);
    send("hintB1.hint", "cute");
    clip("hintB1").gotoAndPlay(2);
    send("girl2", "hello");
    send("hintG.hint", "cute");
    clip("hintG").gotoAndPlay(2);
    send("boy22", "look_baby");
    playEffects("gossip");
    scoreWithoutWish(); // the father's bubble is no asker's: no wish of Nuvi's is served
}

void Step1_Cradlewee::tryingToLook() {
    holdBack(nuvi(), false);
    loopCntH = 0;
    send("baby5", "try_to_look1");
    for (const char* name : {"boy12", "girl2", "boy22"})
        send(name, "normal");
    close("hintB1");
    close("hintG");
    stopEffect(S::SOUND_GOSSIP);
    say("hint", "want_to_see");
}

void Step1_Cradlewee::tryingToLook1() {
    restartWait(nuvi());
    loopCntH = 0;
    send("baby5", "sad_crib");
    stopEffect(S::SOUND_GOSSIP);
    playEffects("sob");
    holdBack(nuvi(), false);
    close("hintB1");
    close("hintG");
    close("hint");
}

void Step1_Cradlewee::sadCribDone() {
    calm(nuvi());
    close("hintB1");
    close("hintG");
    close("hint");
    placeAt("hintB1", 540.6, 257.4, 1, 1);
    // The label "mom" does two jobs: motherAsks() reads it, letting rungDue turn mom2 tense, and a
    // tap on baby5 needs it to reach nuviAnswersMom.
    send("hintB1.hint", "mom");
    clip("hintB1").gotoAndPlay(2);
    holdBack(nuvi(), true);
    send("baby5", "sob");
}

// The brother.

void Step1_Cradlewee::nuviAnswersMom() {
    calm(nuvi());
    // rungDue or a wrong drop may have left her "tense" while she was asking.
    send("mom2", "normal");
    send("baby5", "move_near_crib");
    send("girl2", "move_right");
    stopMoodSounds(nuvi());
    pointHand(1);
    holdBack(nuvi(), false);
    close("hintB1");
    auto& bubble = clip("hint");
    bubble.x = 600;
    bubble.y = 257.4;
    cancelBubble(nuvi());
    scoreWithoutWish(); // the mother's bubble is no asker's: no wish of Nuvi's is served
    // The brother's pick wants "brother1", so a tap on him has no effect until lookDone sets that
    // wish.
    setWish("brother");
}

void Step1_Cradlewee::placeChanged() {
    impatient(nuvi());
    send("baby5", "look_baby");
    auto& bubble = clip("hint");
    bubble.x = 600;
    bubble.y = 257.4;
    say("hint", "cute");
    send("boy12", "normal");
    send("girl2", "normal1");
    send("boy22", "normal");
}

void Step1_Cradlewee::lookDone() {
    impatient(nuvi());
    close("hint");
    send("baby5", "normal1");
    // The wish is held but not posted, because the mother asks in hintB1. The brother's pick
    // checks both the held wish and her bubble's label.
    setWish("brother1");
    holdBack(nuvi(), true);
    send("hintB1.hint", "brother1");
    clip("hintB1").gotoAndPlay(2);
}

void Step1_Cradlewee::brotherTaken() {
    calm(nuvi());
    send("mom2", "without_baby");
    send("baby5", "normal1");
    stopMoodSounds(nuvi());
    carryCharacter("Dbrother");
    cancelBubble(nuvi());
    holdBack(nuvi(), false);
    close("hintB1");
    // More than a pointer: the drop rule for Dbrother tests that the hand is on "crib", so without
    // this line he could not be put down. His zone hitCrib1 has been without input since levelInit
    // and is opened next.
    pointHand(std::string("crib"));
    input("hitCrib1", true);
}

void Step1_Cradlewee::brotherInCrib() {
    send("baby5", "clap1");
    send("boy12", "clap");
    send("girl2", "clap1");
    send("boy22", "clap");
    playEffects("clap");
    calm(nuvi());
    startHappy();
    holdTaps(true); // only the HUD answers taps from now on
    holdBack(nuvi(), false);
    close("hintB1");
    // Completes the pair that happyCases tests, the crib at "baby" and baby5 at "clap1". When the
    // happy count reaches 30 it calls finalCelebration and then ends the level; at 29 it still
    // waits.
    send("crib", "baby");
}

void Step1_Cradlewee::finalCelebration() {
    restartWait(nuvi());
    setBar(100);
    // Leaving "clap1" keeps happyCases from starting the celebration a second time.
    send("baby5", "end_laugh");
    send("boy12", "laugh");
    send("girl2", "laugh1");
    send("boy22", "laugh");
    send("mom2", "laugh");
    send("dad2", "laugh");
    send("mobileDad", 1);
    input("mobileDad", true);
    playEffects("stopClap");
    for (int id : {S::SOUND_CLAPB1, S::SOUND_CLAPB2, S::SOUND_CLAPG})
        stopEffect(id);
    for (const char* cue : {"laugh", "laughB1", "laughB2", "laughG", "laughMom"})
        playEffects(cue);
    // The 40 frames of the winning laugh count from here. happyCases returns straight after this
    // step, before its own restart of the count, so the reset has to be made here.
    restartHappyCount();
}

} // namespace cw::cradlewee
