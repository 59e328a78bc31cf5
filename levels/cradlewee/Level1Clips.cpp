// The animation clips of level 1, frame by frame: Nuvi's poses at her five places, her walk to the toys,
// the friends', the mother's, the toys', the cars' and the door bell's clips.

#include "LevelClips.hpp"
#include "Step1_Cradlewee.hpp"

#include "sound/catalogues/CradleweeSounds.hpp"

namespace cw {

namespace {

using L1 = Step1_Cradlewee;
using S = CradleweeSounds;

// Counting frames act only inside level 1; the door talk counts without that test, which the cast
// here cannot leave out.
ClipAction countH(int limit, void (L1::*done)(), const char* again = "") {
    return counted<L1>(&L1::loopCntH, limit, done, again);
}

ClipAction onLevel(std::function<void(L1&)> act, int up = 2) {
    return [act, up](ScriptedClip& c) {
        if (auto* level = levelOf<L1>(c, up)) act(*level);
    };
}

// The eating pose: twice over frame 35 while both toys jump, or twice under "lollypop1"; it never stops
// nor resets, so each branch calls once per pose.
void lollypopPass(ScriptedClip& c) {
    auto* level = levelOf<L1>(c);
    if (!level) return;
    const bool toysJump =
        level->clip("cat1").currentLabel() == "jump" && level->clip("rabbit1").currentLabel() == "jump";
    auto* holder = c.ancestorClip(1);
    if (toysJump)
        countPass<L1>(c, *level, &L1::loopCntH, 2, "", [](ScriptedClip&, L1& l) { l.lollipopAte1(); });
    else if (holder && holder->currentLabel() == "lollypop1")
        countPass<L1>(c, *level, &L1::loopCntH, 2, "", [](ScriptedClip&, L1& l) { l.lollipopAte2(); });
}

// A friend's talk counted under one label of the friend; under any other label `otherwise` runs.
ClipAction talkUnder(const char* label, int L1::*counter, void (L1::*done)(), ClipAction otherwise = {}) {
    return [=](ScriptedClip& c) {
        auto* holder = c.ancestorClip(1);
        if (holder && holder->currentLabel() == label) {
            if (auto* level = levelOf<L1>(c))
                countPass<L1>(c, *level, counter, 2, "", [counter, done](ScriptedClip& clip, L1& l) {
                    clip.stop();
                    l.*counter = 0;
                    (l.*done)();
                });
        } else if (otherwise) {
            otherwise(c);
        }
    };
}

// The runaway cat and rabbit: at their last frame they stop, silence the jump and hide.
ClipAction runOff() {
    return [](ScriptedClip& c) {
        c.stop();
        c.stopSound(S::SOUND_JUMP);
        c.visible = false;
    };
}

// Nuvi takes a toy: its runaway twin jumps off and the walk goes on to the next label.
ClipAction takesToy(const char* runaway, bool L1::*taken, const char* next) {
    return [=](ScriptedClip& c) {
        c.stop();
        if (auto* level = levelOf<L1>(c)) {
            level->child(runaway).visible = true;
            level->clip(runaway).gotoAndPlay(2);
            level->*taken = true;
        }
        if (auto* holder = c.ancestorClip(1)) holder->gotoAndStop(next);
    };
}

// The ring inside the bell tells the two visits apart by whether the first friend is already inside.
void ring(ScriptedClip& c) {
    auto* level = levelOf<L1>(c);
    if (!level) return;
    void (L1::*done)() = nullptr;
    if (level->child("boy12").visible)
        done = &L1::momDadCame;
    else if (level->child("baby1").visible && level->clip("baby1").currentLabel() == "lollypop1")
        done = &L1::frndsCame;
    if (!done) return;
    countPass<L1>(c, *level, &L1::loopCntBell, 2, "", [done](ScriptedClip& clip, L1& l) {
        clip.stop();
        l.loopCntBell = 0;
        (l.*done)();
    });
}

ClipAction bubbleLineOn() {
    return [](ScriptedClip& c) { c.mc("bubble1.hint").nextFrame(); };
}

} // namespace

const std::vector<ClipScript>& level1Clips() {
    static const std::vector<ClipScript> clips{
        // Nuvi on the sofa.
        {"baby3_4sitting_normalcopy_301",
         {{1, stopsSound(S::SOUND_LOLLY)}, {7, cue("lolly")}, {24, cue("lolly")}, {35, lollypopPass}}},
        {"baby3_4sitting_angry_267",
         {{6, call(&L1::isAngryDone)}, {19, [](ScriptedClip& c) { c.gotoAndPlay("talkStart"); }}}},
        {"baby3_4sitting_juice_302", {{9, onLevel([](L1& l) {
                                           if (++l.loopCntH == 2) l.callCar1();
                                       })}}},
        {"baby3_4sitting_juicedes_305",
         {{6, onLevel([](L1& l) {
               l.clip("glass").gotoAndStop(3);
               l.clip("glass").mouseEnabled = true;
               l.clip("Dglass").gotoAndStop(2);
           })},
          {9, call(&L1::react)}}},
        {"baby3_4sitting_nuvireact_270",
         {{11, cue("talk")},
          {41, repeats(&L1::loopCntH, 2, "talkStart")},
          {42, cue("stopTalk")},
          {46, stopCall(&L1::actionDone)}}},
        {"baby3_4sitting_nuvireactcopy_271",
         {{11, cue("talk")}, {42, cue("stopTalk")}, {46, stopCall(&L1::actionDone)}}},
        {"baby3_4sitting_talkwithmom_272",
         {{6, cue("dial")},
          {11, cue("stopDial")},
          {23, cue("talk")},
          {39, repeats(&L1::loopCntH, 2, "talkStart")},
          {40, cue("stopTalk")},
          {41, bubbleLineOn()},
          {57, repeats(&L1::loopCntH, 2, "talkStart2")},
          {73, stopCall(&L1::phoneTalkDone)}}},
        {"baby3_4sitting_talkwithfriends_285",
         {{6, cue("dial")},
          {11, cue("stopDial")},
          {26, cue("talk")},
          {57, cue("stopTalk")},
          {58, bubbleLineOn()},
          {102, stopCall(&L1::phoneTalkDone)}}},
        {"baby3_4sitting_tvremote_278",
         {{13, both(onLevel([](L1& l) { l.clip("tv").gotoAndStop(2); }), cue("tv"))},
          {22, stopCall(&L1::tvOnDone)}}},
        {"baby3_4sitting_tvoff_283",
         {{14, onLevel([](L1& l) { l.clip("tv").gotoAndStop(1); })}, {24, stopCall(&L1::switchOffTV)}}},
        {"baby3_4sitting_lookonclock__284", {{21, stopCall(&L1::clockDone)}}},
        {"baby3_4sitting_think_306", {{7, countH(2, &L1::actionDone)}}},
        {"baby3_4sitting_sayyeahmom_300",
         {{26, both(both(stopHere(), cue("stopTalk")), call(&L1::actionDone))}}},

        // Nuvi at the window, the crib, the door and the table.
        {"bodyBaby3_4lookoutside_235", {{19, stopCall(&L1::lookOutsideDone)}}},
        {"bodyBaby3_4tense_sad_236", {{7, countH(3, &L1::sadWindowDone)}}},
        {"bodyBabybeat_slap_372", {{46, stopCall(&L1::beatDone)}}},
        {"bodyBabynuvicallthefriends_403", {{30, stopCall(&L1::actionDone)}}},
        {"bodyBabynuvinuvisaymomexpression_404", {{26, stopCall(&L1::sayMomDone)}}},
        {"bodyBaby3_4openthedoor_361", {{15, call(&L1::doorOpened1)}, {34, stopCall(&L1::doorOpened)}}},
        {"bodyBaby3_4mybrother_362",
         {{34, onLevel([](L1& l) {
               l.clip("hint").gotoAndStop(1);
               l.loopCntH = 0;
           })},
          {35, both(cue("stopTalk"), onLevel([](L1& l) {
                        auto& bubble = l.clip("hint");
                        if (bubble.currentFrame() != 1) return;
                        l.clip("hint.hint").gotoAndStop("showCrib");
                        bubble.gotoAndPlay(2);
                    }))},
          {47, repeats(&L1::loopCntH, 4, "talkStart2")},
          {48, call(&L1::babyTalkDone)}}},
        {"bodyBaby3_4jumping_363", {{4, cue("jump")}}},
        {"bodyBabynuvitrytolookbaby_354",
         {{16, cue("jump")}, {25, both(stopsSound(S::SOUND_JUMP), countH(3, &L1::tryingToLook))}}},
        {"bodyBabynuvitrytolookbabycopy_356",
         {{16, cue("jump")}, {25, both(stopsSound(S::SOUND_JUMP), countH(3, &L1::tryingToLook1))}}},
        {"bodyBabysobbingcopy_353", {{13, countH(2, &L1::sadCribDone)}}},
        {"inmom_357", {{7, stopCall(&L1::placeChanged)}}},
        {"bodyBabylookonbaby_359", {{33, stopCall(&L1::lookDone)}}},
        // The standing heroine eating a lollypop (levels 3 and 4 end the pose by their timers).
        {"bodyBabyeatinglollypop_351",
         {{9, cue("lolly")},
          {20, stopsSound(S::SOUND_LOLLY)},
          {21, cue("lolly")},
          {31, stopsSound(S::SOUND_LOLLY)}}},
        {"bodyBabyhappy_342",
         {{8,
           [](ScriptedClip& c) {
               c.mouseEnabled = false;
               c.mouseChildren = false;
           }}}},

        // The walk to the toys, handing on from pose to pose.
        {"bodyBabyNuviL_390", {{5, both(stopHere(), parentTo("pick_cat"))}}},
        {"bodyBabypickthecat_394", {{21, takesToy("cat2", &L1::catVisible, "move_right_c")}}},
        {"bodyBabyNuviR_396", {{5, both(stopHere(), parentTo("pick_rabbit"))}}},
        {"bodyBabyNuviRcopy_397", {{5, both(stopHere(), parentTo("pick_rabbit"))}}},
        {"bodyBabypicktherabbit_401", {{26, takesToy("rabbit2", &L1::rabbitVisible, "move_left_r")}}},
        {"bodyBabyNuviRtoL_400", {{5, stopCall(&L1::showHintRandom)}}},

        // Friends and mother.
        {"Mc_boy_hellonuvicopy_331",
         {{22, counted<L1>(&L1::loopCntB1, 2, &L1::frndsSaidHello, "talkStart")}}},
        {"Mc_boy_normallookcribcopy_333",
         {{22, talkUnder("say_wow", &L1::loopCntB1, &L1::boy1SaidWow, stopHere())}}},
        {"Mc_Baby02standlookcrib_say_nice_165",
         {{22, talkUnder("say_nice", &L1::loopCntG, &L1::girlSaidNice)}}},
        {"mc_new_bay_lookoncribcopy_174",
         {{19, talkUnder("say_dialog", &L1::loopCntB2, &L1::boy2SaidDialog)}}},
        {"momenter_325", {{5, stopCall(&L1::momEntered)}}},

        // Toys: the jumping loops, the calls and the runaways.
        {"Mc_catsitting_460",
         {{1,
           [](ScriptedClip& c) {
               c.stop();
               c.mouseChildren = false;
           }}}},
        {"catlaugh_jumpsnow_461",
         {{1, stopHere()},
          {5, cue("jump")},
          {15, stopsSound(S::SOUND_JUMP)},
          {19, [](ScriptedClip& c) { c.gotoAndPlay(2); }}}},
        {"cattablemeow_462",
         {{25,
           [](ScriptedClip& c) {
               c.stop();
               if (auto* level = levelOf<L1>(c)) level->callNuviDone();
           }}}},
        {"Mc_rabbit_jump_454",
         {{1, stopHere()}, {4, cue("jump")}, {13, [](ScriptedClip& c) { c.gotoAndPlay(2); }}}},
        {"Mc_rabbit_catchball_455", {{27, both(stopHere(), parentTo("normal"))}}},
        {"catlaugh_jump1_242", {{1, stopHere()}, {7, cue("jump", 1)}, {23, cue("jump", 1)}, {43, runOff()}}},
        {"Mc_Rabbitgohereandthere_237",
         {{1, stopHere()},
          {2, cue("jump", 1)},
          {21, cue("jump", 1)},
          {40, cue("jump", 1)},
          {59, cue("jump", 1)},
          {70, runOff()}}},

        // Cars and the door bell.
        {"caranimaton_138",
         {{1, stopHere()},
          {8, both(stopsSound(S::SOUND_CAR, true), call(&L1::putGlassDown, 1))},
          {16, stopsSound(S::SOUND_CAR, true)}}},
        {"car2animaton_140",
         {{1, stopHere()}, {10, both(stopsSound(S::SOUND_CAR, true), call(&L1::momReachedHome, 1))}}},
        {"doorbell1_195", {{6, ring}}},
    };
    return clips;
}

} // namespace cw
