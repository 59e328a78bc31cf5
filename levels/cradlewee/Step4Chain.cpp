// Level 4's chain: its timers and talk loops, the happy-pause cases and the callbacks of its clips.

#include "Step4_Cradlewee.hpp"

#include "sound/catalogues/CradleweeSounds.hpp"

#include "runtime/MovieClip.hpp"

namespace cw::cradlewee {

namespace {
using S = CradleweeSounds;
}

// The level's waits, in this order each frame. Those with several outcomes decide in their step, on the
// count in loopCnt.
void Step4_Cradlewee::makeTimers() {
    // At least 30 frames of Nuvi with her lollypop: she laughs.
    sceneTimer("nuviLicksTheLollypop", 30, [this] {
        // The wish stays at lollypop on purpose: happyCases picks the next wish from this laugh
        // label together with that wish, so neither may change before it has run.
        restartWait(nuvi());
        send("baby1", "laugh");
        stopEffect(S::SOUND_LOLLY);
        playEffects("laugh");
        startHappy();
    }).endsWhen([this] { return labelIs("baby1", "lollypop") && nextAction() == "lollypop"; });
    // The steps of cribTurns and dollThought only read and zero loopCnt, while talkLoops also
    // raises it, once per finished talk. All three share that one count, so it has to stand at
    // zero when one of them takes over; a leftover value would make its first step fire early.
    sceneTimer("cribTurns", FrameTimer::UNTIL_STOPPED, nullptr).every([this] { cribTurns(); });
    sceneWait("talksPlayOut", [this] { talkLoops(); });
    sceneTimer("dollThought", FrameTimer::UNTIL_STOPPED, nullptr).every([this] { dollThought(); });
}

// The waits of the chain: the first five in order, the first that fits; then the last two on their own.
void Step4_Cradlewee::cribTurns() {
    // The count, the crib's label and the toy's frame are read once, before any branch changes
    // them, so the whole chain judges one and the same state.
    const int n = loopCnt;
    const std::string crib = clip("crib").currentLabel();
    const int toy = clip("hanging_toy").currentFrame();
    auto done = [this] {
        restartWait(nuvi());
        loopCnt = 0;
    };
    // With the mother at her second place, the infant lies quiet for 10 counts and then cries.
    // Zeroing the count there makes the wish for the toy follow 10 counts after the cry, and both
    // steps need the toy still untouched on frame 1.
    if (n >= 10 && crib == "normal_new_nappy" && nextAction() == "hanging_toy" && toy == 1) {
        done();
        send("crib", "cry_new_nappy");
        playEffects("cry1");
    } else if (n >= 10 && crib == "cry_new_nappy" && nextAction() == "hanging_toy" && toy == 1) {
        done();
        postWish(nextAction());
        stopTimer("cribTurns");
    } else if (n >= 20 && nextAction() == "hanging_toy" && crib == "cry_new_nappy" && toy == 2) {
        // Can fire only after hangingToyPlayed has put the toy on frame 2 and started this timer
        // again. The wish remains hanging_toy, because happyCases recognises this pause by that
        // wish and the clap.
        done();
        send("baby1", "clap");
        playEffects("clap");
        stopTimer("cribTurns");
        startHappy();
    } else if (n >= 30 && nextAction() == "doll" && crib == "cry_new_nappy" && labelIs("baby1", "angry")) {
        // The angry pose was set by happyCases after the clap. After 30 counts the doll's wish is
        // handed over to dollThought, which counts on from the zero set by done.
        done();
        send("baby1", "normal");
        stopTimer("cribTurns");
        startTimer("dollThought");
    } else if (n >= 10 && nextAction() == "princess_story" && crib == "normal_new_nappy") {
        // The taps held and the crib hidden for the story are given back by wantStory.
        done();
        holdTaps(true);
        hide("crib");
        closeWish(nuvi());
        send("baby1", "princess_story");
        say("hint", "princess_story");
        stopTimer("cribTurns");
    }
    // The last two waits test the running timer and the live loopCnt, not the copy in n. When a
    // branch above has just fired, the count is already 0, so neither of them can fire in the same
    // step.
    if (timerRuns("cribTurns") && loopCnt >= 15 && crib == "normal_new_nappy" &&
        nextAction() == "sleeping_time" && shown("mom1")) {
        done();
        send("mom1", "time_for_sleeping");
        closeWish(nuvi());
        request(asker("M"));
        holdBack(nuvi(), true);
        stopTimer("cribTurns");
        // talkLoops counts the mother's passes from the 0 set by done. Had the 15 been left
        // standing, the first end would make it 16 and cut her talk to a single pass.
        startTimer("talksPlayOut");
    }
    // The pacifier label comes from pacifierDone and frame 2 of the toy from musicToyPlayed; 20
    // counts later the infant falls asleep.
    if (timerRuns("cribTurns") && loopCnt >= 20 && crib == "pacifier" && nextAction() == "music_toy" &&
        clip("crib.music_toy").currentFrame() == 2) {
        done();
        send("baby1", "normal");
        send("crib", "sleep");
        playEffects("sleep1");
        stopTimer("cribTurns");
    }
}

// The talk loops: each inner talk clip is sent back from its end label to its start label until the
// count says it has played often enough.
void Step4_Cradlewee::talkLoops() {
    // A talk counts only while its outer clip is visible and in the expected pose, so a hidden
    // clip cannot add to the shared count.
    auto onEnd = [this](const std::string& clipName, const std::string& label, const std::string& talk) {
        return shown(clipName) && labelIs(clipName, label) && labelIs(talk, "talkEnd");
    };
    // This loop leaves loopCnt alone, because cribTurns is counting to 20 on it at the same time.
    // It has no limit of its own and repeats until happyCases stops the timer after the clap.
    if (clip("hanging_toy").currentFrame() == 2 && labelIs("hanging_toy.toy", "talkEnd"))
        clip("hanging_toy.toy").gotoAndPlay("talkStart");
    if (onEnd("mom1", "time_for_sleeping", "mom1.mom")) {
        // The talk plays twice: its first end makes the count 1 and sends it back, its second
        // makes it 2 and brings the mother's wish for the cloth.
        if (++loopCnt < 2) {
            clip("mom1.mom").gotoAndPlay("talkStart");
        } else {
            impatient(nuvi());
            send("baby1", "normal");
            send("mom1", "normal");
            close("hintM");
            setWish("cloth");
            request(asker("M"));
            holdBack(nuvi(), true);
            stopTimer("talksPlayOut");
            loopCnt = 0;
        }
    }
    if (onEnd("baby1", "look_baby", "baby1.baby")) {
        if (++loopCnt < 2) {
            clip("baby1.baby").gotoAndPlay("talkStart");
        } else {
            loopCnt = 0;
            stopTimer("talksPlayOut");
        }
    }
    if (onEnd("baby1", "read_story", "baby1.baby")) {
        // The story plays three times. The second end makes the count 2, which replays it and sets
        // the infant laughing; the third stops the timer.
        if (++loopCnt < 3) {
            clip("baby1.baby").gotoAndPlay("talkStart");
            if (loopCnt >= 2 && !labelIs("crib", "laugh_new_nappy")) {
                send("crib", "laugh_new_nappy");
                playEffects("laugh1");
            }
        } else {
            loopCnt = 0;
            stopTimer("talksPlayOut");
        }
    }
    if (onEnd("mom12", "no", "mom12.mom")) {
        // The refusal plays five times: ends one to four send it back, the fifth stops the timer.
        if (++loopCnt < 5) {
            clip("mom12.mom").gotoAndPlay("talkStart");
        } else {
            loopCnt = 0;
            stopTimer("talksPlayOut");
        }
    }
}

// The doll thought: Nuvi thinks with the bubble "doll", then wishes for the doll.
void Step4_Cradlewee::dollThought() {
    const int n = loopCnt;
    // The thought uses the same bubble as the wishes, so it waits until that is closed. Zeroing
    // the count gives the thought its full 33 counts; without that it would last only 18 after the
    // first 15.
    if (n >= 15 && nextAction() == "doll" && labelIs("crib", "cry_new_nappy") && isClosed("hint")) {
        calm(nuvi());
        send("baby1", "thinking");
        loopCnt = 0;
        say("hint", "doll");
    } else if (n >= 33 && nextAction() == "doll" && labelIs("baby1", "thinking")) {
        impatient(nuvi());
        close("hint");
        send("baby1", "normal");
        // The drop row for the doll serves doll1, not doll, so the doll can be given to Nuvi only
        // from here on.
        setWish("doll1");
        stopTimer("dollThought");
        loopCnt = 0;
        postWish(nextAction());
    }
}

// Chooses what follows a happy pause from the laughing or clapping pose and the wish still set,
// since the same laugh ends several steps. Returns false when no case fits, and then changes
// nothing.
bool Step4_Cradlewee::happyCases() {
    const std::string& wish = nextAction();
    const bool laughs = labelIs("baby1", "laugh");
    if (laughs && wish == "lollypop") {
        playEffects("stopLaugh");
        send("baby1", "normal");
        postWish("mom1");
    } else if (laughs && wish == "doll1") {
        playEffects("stopLaugh");
        stopEffect(S::SOUND_LAUGH1);
        send("baby1", "normal");
        send("crib", "normal_new_nappy");
        setWish("princess_story");
        restartTimer("cribTurns");
    } else if (labelIs("baby1", "clap") && wish == "hanging_toy") {
        playEffects("stopClap");
        send("baby1", "angry");
        stopTimer("talksPlayOut");
        stopEffect(S::SOUND_HANGING);
        setWish("doll");
        // The story is told by the infant's laugh, not Nuvi's, because wantStory puts her back to
        // normal and lets only the crib laugh.
        restartTimer("cribTurns");
    } else if (labelIs("crib", "laugh_new_nappy") && wish == "princess_story") {
        playEffects("stopLaugh");
        stopEffect(S::SOUND_LAUGH1);
        send("baby1", "normal");
        send("crib", "normal_new_nappy");
        postWish("book");
    } else if (laughs && wish == "book") {
        playEffects("stopLaugh");
        stopEffect(S::SOUND_LAUGH1);
        send("baby1", "normal");
        send("crib", "normal_new_nappy");
        setWish("mom");
        placeAt("hintM", 272, 186, 1, 1); // over the mother at the crib, its tail on her
        request(asker("M"));
        holdBack(nuvi(), true);
    } else {
        return false;
    }
    impatient(nuvi());
    return true;
}

// Callbacks of the level's clips; each restarts the impatience count.

void Step4_Cradlewee::noNuvi() {
    // Undoes the scene of the refusal: the taps held and the crib hidden by givenToNuvi come back,
    // and the mother returns from mom12 to mom1.
    calm(nuvi());
    holdTaps(false);
    show("crib");
    show("mom1");
    hide("mom12");
    send("mom1", "normal");
    close("hintM");
    holdBack(nuvi(), false);
    send("baby1", "ok_mom");
    say("hint", "yes_mom");
}

void Step4_Cradlewee::eatLollypop() {
    impatient(nuvi());
    send("baby1", "lollypop");
    close("hintM");
    close("hint");
    holdBack(nuvi(), false);
    show("crib");
    // The timer goes on only with the lollypop pose and the lollypop wish together, so the pose is
    // set above and the wish is left as it is.
    restartTimer("nuviLicksTheLollypop");
}

void Step4_Cradlewee::dollShowed() {
    // Ends the showing begun in givenToNuvi by releasing the taps and bringing the crib back. The
    // wish is still doll1, which happyCases needs to go on to the story.
    restartWait(nuvi());
    holdTaps(false);
    openWish(nuvi());
    send("baby1", "laugh");
    playEffects("laugh");
    show("crib");
    send("crib", "laugh_new_nappy");
    show("crib.doll");
    input("crib.doll", false);
    startHappy();
}

void Step4_Cradlewee::wantStory() {
    restartWait(nuvi());
    holdTaps(false);
    openWish(nuvi());
    send("baby1", "normal");
    playEffects("stopTalk");
    close("hint");
    show("crib");
    send("crib", "laugh_new_nappy");
    playEffects("laugh1");
    startHappy();
}

void Step4_Cradlewee::readingDone() {
    impatient(nuvi());
    send("baby1", "laugh");
    send("crib", "laugh_new_nappy");
    playEffects("laugh");
    show("book");
    input("book", true);
    close("hint");
    startHappy();
}

void Step4_Cradlewee::blanketDone() {
    impatient(nuvi());
    send("baby1", "normal");
    close("hintM");
    holdBack(nuvi(), false);
    postWish("lamp");
}

void Step4_Cradlewee::pacifierDone() {
    // Releases what givenToNuvi held and hid for the pacifier. The crib's pacifier label set here
    // is also the one cribTurns requires before the music toy can bring sleep.
    restartWait(nuvi());
    holdTaps(false);
    hide("mom12");
    show("mom1");
    send("mom1", "normal");
    send("baby1", "normal");
    show("crib");
    send("crib", "pacifier");
    setWish("music_toy");
    request(asker("M"));
    holdBack(nuvi(), true);
}

// Nuvi offers the lollypop: her mother, at her side, says no (her bubble above her) and starts her talk.
void Step4_Cradlewee::motherSaysNo() {
    hide("mom1");
    show("mom12");
    send("mom12", "no");
    startTimer("talksPlayOut");
    // Zeroed so that talkLoops gives the refusal its full five passes.
    loopCnt = 0;
    placeAt("hintM", 545, 216, 1, 1); // her bubble goes with her, above her
    send("hintM.hint", "no_nuvi");
    clip("hintM").gotoAndPlay(2);
}

// The infant thinks while Nuvi reads, if he was lying quietly.
void Step4_Cradlewee::brotherThinks() {
    if (labelIs("crib", "normal_new_nappy")) send("crib", "think");
}

void Step4_Cradlewee::brotherSleeing() {
    restartWait(nuvi());
    send("crib", "sleep_loop");
    send("baby1", "look_baby");
    send("mom1", "look_baby");
    startTimer("talksPlayOut");
    loopCnt = 0;
}

void Step4_Cradlewee::lookBabyDone() {
    // Closes the chain: the bar is filled, and the end_laugh pose is not one that happyCases
    // handles, so no further wish follows this pause.
    restartWait(nuvi());
    setBar(100);
    send("baby1", "end_laugh");
    send("mom1", "laugh");
    playEffects("laugh");
    playEffects("laugh2");
    close("hint");
    pointHand(1);
    setWish("");
    startHappy();
}

void Step4_Cradlewee::yesMomDone() {
    calm(nuvi());
    send("mom1", "normal");
    send("baby1", "lollypop");
}

} // namespace cw::cradlewee
