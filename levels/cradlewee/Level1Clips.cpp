// The animation clips of level 1, frame by frame: Nuvi's poses at her five places, her walk to the toys,
// the friends', the mother's, the toys', the cars' and the door bell's clips.

#include "LevelClips.hpp"
#include "Step1_Cradlewee.hpp"
#include "Step3_Cradlewee.hpp"
#include "Step4_Cradlewee.hpp"

#include "sound/catalogues/CradleweeSounds.hpp"

namespace cw::cradlewee {

using namespace clip;

namespace {

using L1 = Step1_Cradlewee;
using S = CradleweeSounds;

// Counting frames act only inside level 1; the door talk counts without that test, which the cast
// here cannot leave out.
clip::Step countH(int limit, void (L1::*done)(), const char* again = "") {
    return pass(&L1::loopCntH, limit,
                {*again ? Steps{playFrom(again)} : Steps{}, {stop(), zero(&L1::loopCntH), call(done)}});
}

// Steps while the clip's holder stands on `label`, else `otherwise`.
clip::Step holderOn(const char* label, Steps then, Steps otherwise = {}) {
    return [=](Clip& c) {
        auto* holder = c.holder();
        c.run(holder && holder->currentLabel() == label ? then : otherwise);
    };
}

// A counted pass that, at its second count, stops the clip, zeroes the counter and calls back.
clip::Step secondPassCalls(int L1::*counter, void (L1::*done)()) {
    return pass(counter, 2, {{}, {stop(), zero(counter), call(done)}});
}

// The eating pose: twice over frame 35 while both toys jump, or twice under "lollypop1"; it never stops
// nor resets, so each branch calls once per pose.
clip::Step lollypopPass() {
    return when<L1>([](L1& l) { return l.toysJump(); },
                    {pass(&L1::loopCntH, 2, {{}, {call(&L1::lollipopAte1)}})},
                    {holderOn("lollypop1", {pass(&L1::loopCntH, 2, {{}, {call(&L1::lollipopAte2)}})})});
}

// A friend's talk counted under one label of the friend; under any other label `otherwise` runs.
clip::Step talkUnder(const char* label, int L1::*counter, void (L1::*done)(), Steps otherwise = {}) {
    return holderOn(label, {only<L1>({secondPassCalls(counter, done)})}, std::move(otherwise));
}

// The runaway cat and rabbit: at their last frame they stop, silence the jump and hide.
clip::Step runOff() {
    return [](Clip& c) {
        c.stop();
        c.stopSound(S::SOUND_JUMP);
        c.visible = false;
    };
}

// Nuvi takes a toy: its runaway twin jumps off and the walk goes on to the next label.
clip::Step takesToy(const char* runaway, bool L1::*taken, const char* next) {
    auto takes = with<L1>([taken](L1& l, Clip&) { l.*taken = true; });
    return all({stop(), only<L1>({show(runaway), sendPlaying(runaway, 2), takes}), holderTo(next)});
}

// The ring inside the bell tells the two visits apart by whether the first friend is already inside.
clip::Step ring() {
    return when<L1>([](L1& l) { return l.shown("boy12"); },
                    {secondPassCalls(&L1::loopCntBell, &L1::momDadCame)},
                    {when<L1>([](L1& l) { return l.friendsAtTheDoor(); },
                              {secondPassCalls(&L1::loopCntBell, &L1::frndsCame)})});
}

clip::Step bubbleLineOn() {
    return [](Clip& c) { c.mc("bubble1.hint").nextFrame(); };
}

} // namespace

const std::vector<ClipRow>& level1Clips() {
    static const std::vector<ClipRow> rows{
        // Nuvi on the sofa.
        {"baby3_4sitting_normalcopy_301",
         {{1, {stopSound(S::SOUND_LOLLY)}},
          {7, {cue("lolly")}},
          {24, {cue("lolly")}},
          {35, {lollypopPass()}}}},
        {"baby3_4sitting_angry_267",
         {{6, {call(&L1::isAngryDone)}}, {19, {[](Clip& c) { c.gotoAndPlay("talkStart"); }}}}},
        {"baby3_4sitting_juice_302", {{9, {count(&L1::loopCntH, {{2, {call(&L1::callCar1)}}})}}}},
        {"baby3_4sitting_juicedes_305", {{6, {call(&L1::glassEmptied)}}, {9, {call(&L1::react)}}}},
        {"baby3_4sitting_nuvireact_270",
         {{11, {cue("talk")}},
          {41, {pass(&L1::loopCntH, 2, {{playFrom("talkStart")}, {zero(&L1::loopCntH)}})}},
          {42, {cue("stopTalk")}},
          {46, {stop(), call(&L1::actionDone)}}}},
        {"baby3_4sitting_nuvireactcopy_271",
         {{11, {cue("talk")}}, {42, {cue("stopTalk")}}, {46, {stop(), call(&L1::actionDone)}}}},
        {"baby3_4sitting_talkwithmom_272",
         {{6, {cue("dial")}},
          {11, {cue("stopDial")}},
          {23, {cue("talk")}},
          {39, {pass(&L1::loopCntH, 2, {{playFrom("talkStart")}, {zero(&L1::loopCntH)}})}},
          {40, {cue("stopTalk")}},
          {41, {bubbleLineOn()}},
          {57, {pass(&L1::loopCntH, 2, {{playFrom("talkStart2")}, {zero(&L1::loopCntH)}})}},
          {73, {stop(), call(&L1::phoneTalkDone)}}}},
        {"baby3_4sitting_talkwithfriends_285",
         {{6, {cue("dial")}},
          {11, {cue("stopDial")}},
          {26, {cue("talk")}},
          {57, {cue("stopTalk")}},
          {58, {bubbleLineOn()}},
          {102, {stop(), call(&L1::phoneTalkDone)}}}},
        {"baby3_4sitting_tvremote_278",
         {{13, {send("tv", 2), cue("tv")}}, {22, {stop(), call(&L1::tvOnDone)}}}},
        {"baby3_4sitting_tvoff_283", {{14, {send("tv", 1)}}, {24, {stop(), call(&L1::switchOffTV)}}}},
        {"baby3_4sitting_lookonclock__284", {{21, {stop(), call(&L1::clockDone)}}}},
        {"baby3_4sitting_think_306", {{7, {countH(2, &L1::actionDone)}}}},
        {"baby3_4sitting_sayyeahmom_300", {{26, {all({stop(), cue("stopTalk")}), call(&L1::actionDone)}}}},

        // Nuvi at the window, the crib, the door and the table.
        {"bodyBaby3_4lookoutside_235", {{19, {stop(), call(&L1::lookOutsideDone)}}}},
        {"bodyBaby3_4tense_sad_236", {{7, {countH(3, &L1::sadWindowDone)}}}},
        {"bodyBabybeat_slap_372", {{46, {stop(), call(&L1::beatDone)}}}},
        {"bodyBabynuvicallthefriends_403", {{30, {stop(), call(&L1::actionDone)}}}},
        {"bodyBabynuvinuvisaymomexpression_404", {{26, {stop(), call(&L1::sayMomDone)}}}},
        {"bodyBaby3_4openthedoor_361",
         {{15, {call(&L1::doorOpened1)}}, {34, {stop(), call(&L1::doorOpened)}}}},
        {"bodyBaby3_4mybrother_362",
         {{34, {call(&L1::myBrotherSaid)}},
          {35, {cue("stopTalk"), call(&L1::bubbleShowsCrib)}},
          {47, {pass(&L1::loopCntH, 4, {{playFrom("talkStart2")}, {zero(&L1::loopCntH)}})}},
          {48, {call(&L1::babyTalkDone)}}}},
        {"bodyBaby3_4jumping_363", {{4, {cue("jump")}}}},
        {"bodyBabynuvitrytolookbaby_354",
         {{16, {cue("jump")}}, {25, {stopSound(S::SOUND_JUMP), countH(3, &L1::tryingToLook)}}}},
        {"bodyBabynuvitrytolookbabycopy_356",
         {{16, {cue("jump")}}, {25, {stopSound(S::SOUND_JUMP), countH(3, &L1::tryingToLook1)}}}},
        {"bodyBabysobbingcopy_353", {{13, {countH(2, &L1::sadCribDone)}}}},
        {"inmom_357", {{7, {stop(), call(&L1::placeChanged)}}}},
        {"bodyBabylookonbaby_359", {{33, {stop(), call(&L1::lookDone)}}}},
        // The standing heroine eating a lollypop (levels 3 and 4 end the pose by their timers).
        {"bodyBabyeatinglollypop_351",
         {{9, {cue("lolly")}},
          {20, {stopSound(S::SOUND_LOLLY)}},
          {21, {cue("lolly")}},
          {31, {stopSound(S::SOUND_LOLLY)}}},
         2,
         isA<Step3_Cradlewee, Step4_Cradlewee>},
        {"bodyBabyhappy_342", {{8, {input(false, false)}}}},

        // The walk to the toys, handing on from pose to pose.
        {"bodyBabyNuviL_390", {{5, {stop(), holderTo("pick_cat")}}}},
        {"bodyBabypickthecat_394", {{21, {takesToy("cat2", &L1::catVisible, "move_right_c")}}}},
        {"bodyBabyNuviR_396", {{5, {stop(), holderTo("pick_rabbit")}}}},
        {"bodyBabyNuviRcopy_397", {{5, {stop(), holderTo("pick_rabbit")}}}},
        {"bodyBabypicktherabbit_401", {{26, {takesToy("rabbit2", &L1::rabbitVisible, "move_left_r")}}}},
        {"bodyBabyNuviRtoL_400", {{5, {stop(), call(&L1::showHintRandom)}}}},

        // Friends and mother.
        {"Mc_boy_hellonuvicopy_331",
         {{22,
           {pass(&L1::loopCntB1, 2,
                 {{playFrom("talkStart")}, {stop(), zero(&L1::loopCntB1), call(&L1::frndsSaidHello)}})}}}},
        {"Mc_boy_normallookcribcopy_333",
         {{22, {talkUnder("say_wow", &L1::loopCntB1, &L1::boy1SaidWow, {stop()})}}}},
        {"Mc_Baby02standlookcrib_say_nice_165",
         {{22, {talkUnder("say_nice", &L1::loopCntG, &L1::girlSaidNice)}}}},
        {"mc_new_bay_lookoncribcopy_174",
         {{19, {talkUnder("say_dialog", &L1::loopCntB2, &L1::boy2SaidDialog)}}}},
        {"momenter_325", {{5, {stop(), call(&L1::momEntered)}}}},

        // Toys: the jumping loops, the calls and the runaways.
        {"Mc_catsitting_460", {{1, {stop(), childInput(false)}}}, 1},
        {"catlaugh_jumpsnow_461",
         {{1, {stop()}}, {5, {cue("jump")}}, {15, {stopSound(S::SOUND_JUMP)}}, {19, {playFrom(2)}}}},
        {"cattablemeow_462", {{25, {stop(), call(&L1::callNuviDone)}}}},
        {"Mc_rabbit_jump_454",
         {{1, {stop()}}, {4, {cue("jump")}}, {13, {[](Clip& c) { c.gotoAndPlay(2); }}}}},
        {"Mc_rabbit_catchball_455", {{27, {stop(), holderTo("normal")}}}},
        {"catlaugh_jump1_242", {{1, {stop()}}, {7, {cue("jump")}}, {23, {cue("jump")}}, {43, {runOff()}}}, 1},
        {"Mc_Rabbitgohereandthere_237",
         {{1, {stop()}},
          {2, {cue("jump")}},
          {21, {cue("jump")}},
          {40, {cue("jump")}},
          {59, {cue("jump")}},
          {70, {runOff()}}},
         1},

        // Cars and the door bell.
        {"caranimaton_138",
         {{1, {stop()}},
          {8, {all({stop(), stopSound(S::SOUND_CAR)}), call(&L1::putGlassDown)}},
          {16, {stop(), stopSound(S::SOUND_CAR)}}},
         1},
        {"car2animaton_140",
         {{1, {stop()}}, {10, {all({stop(), stopSound(S::SOUND_CAR)}), call(&L1::momReachedHome)}}},
         1},
        {"doorbell1_195", {{6, {ring()}}}},
    };
    static const std::vector<ClipRow> served = serving(2, isA<Step1_Cradlewee>, rows);
    return served;
}

} // namespace cw::cradlewee
