// The animation clips of kitchen level 3, in the order in which the level first shows them.

#include "KitchenClips.hpp"
#include "Step3_Cookaroo.hpp"

namespace cw::cookaroo {
namespace {

using namespace clip;

using L = Step3_Cookaroo;

// The eating poses: on frame 1, a spoonful that leaves the spoon in the bowl shows the bowl's older look.
clip::Step eatingStarts() {
    return with<L>([](L& l, Clip&) {
        if (!l.isSpoonBowl) return;
        l.mc("rufo.bowlPureeMc").gotoAndStop("staticOld");
        l.mc("rufo.bowlPureeMc.mcLiq").gotoAndStop(4);
    });
}

// On the spoon frame: the empty spoon back to the pointer, or left in the bowl.
clip::Step spoonFrame(bool placed) {
    return with<L>([placed](L& l, Clip& c) {
        l.playEffects("rufoEatSound");
        if (!l.isSpoonBowl) {
            l.spoonBack(placed);
            return;
        }
        l.mc("rufo.bowlPureeMc").gotoAndStop("static");
        l.mc("rufo.bowlPureeMc.mcLiq").gotoAndStop(c.holder()->currentLabel() == "eatingAnim4" ? 6 : 4);
    });
}

// The third pass over the last frame ends the spoonful; before that the pose eats again from "eatAnim".
clip::Step eatingPass() {
    return with<L>([](L& l, Clip& c) {
        if (++l.loopCntH > 2) {
            l.playEffects("rufoEatSoundStop");
            l.loopCntH = 0;
            l.eatingAnimDone();
        } else {
            c.gotoAndPlay("eatAnim");
        }
    });
}

const clip::Step restOnFirst = all({stop(), childInput(false)});

} // namespace

const std::vector<ClipRow>& level3Clips() {
    static const std::vector<ClipRow> rows{
        {"Babystnd3_4norma_look_at_Rufopureebowl_542",
         {{11, {countFrom(&L::loopCntH, 1, {zero(&L::loopCntH), call(&L::lookAtPureeBowlDone)})}}}},
        {"rufo_lip_licking_02_502", {{4, {cue("rufoSlurpSound")}}, {15, {call(&L::firstlickingAnimDone)}}}},
        {"rufo_Try_to_take_diphandinpuree_500",
         {{7, {cue("rufoHandPourSound")}},
          {15, {cue("rufoSlurpSound")}},
          {28, {cue("rufoEatSound")}},
          {35, {cue("rufoEatSoundStop"), call(&L::dipHandAnimDone)}}}},
        {"rufo_lip_licking_504", {{5, {cue("rufoSlurpSound")}}, {18, {call(&L::lipLickingAnimDone)}}}},
        {"Babystnd3_4_Say__540",
         {{3, {cue("nuviTalk")}}, {42, {cue("nuviTalkStop")}}, {45, {call(&L::waitSayAnimDone)}}}},
        {"rufo_Look_at_Bib_508", {{10, {call(&L::seeBibAnimDone)}}}},
        {"rufo_Move_Head_N_say_mama_511", {{11, {cue("mamamamaSound")}}, {21, {call(&L::mamaSayDone)}}}},
        {"rufo_dropspooninpuree_512",
         {{9, {cue("rufoHandPourSound")}},
          // The first end reports once; the pose then plays on from "Loop".
          {27, {call(&L::spoonPlayEnds), playFrom("Loop")}}}},
        {"Babysitt3_4_Shockingexpression_step3_547",
         {{6, {cue("nuviScareSound")}}, {20, {call(&L::shockAnimDone)}}}},
        {"Babystnd3_4_Say_No_Animation_543", {{10, {cue("nuviNoSay")}}, {33, {call(&L::noSayDone)}}}},
        {"Babystnd3_4_Say_wait_i_feed_you_544",
         {{4, {cue("nuviTalk")}}, {28, {cue("nuviTalkStop")}}, {31, {call(&L::feedSayDone)}}}},
        {"rufo_Move_Head_N_say_NOcopy_519", {{3, {cue("noRufoSay")}}, {15, {call(&L::noFeedSayDone)}}}},
        {"rufo_Move_Head_N_say_NO_514", {{3, {cue("noRufoSay")}}, {20, {call(&L::noFeedSay1Done)}}}},
        {"Babysitt_Think_Step3_545",
         {{9, {countFrom(&L::loopCntH, 3, {zero(&L::loopCntH), call(&L::thinkToyDone)})}}}},
        {"rufo_Playing_wid_Toy_520", {{3, {cue("toyLoopSound")}}}},
        {"Babystnd3_4_Flying_Kiss_550", {{7, {cue("nuviKissSound")}}, {21, {call(&L::kissAnimDone)}}}},
        // The dip, inside the bowl inside the brother: it shows the puree left and hands the spoon over.
        {"fgdfg_497", {{5, {with<L>(&L::spoonDips)}}, {9, {stop(), call(&L::spoonAnimDone)}}}, 3},
        {"rufo_Eating_wid_spoon_536", {{1, {eatingStarts()}}, {8, {spoonFrame(true)}}, {15, {eatingPass()}}}},
        {"rufo_Eating_wid_spoonspoondrop_537",
         {{1, {eatingStarts()}}, {10, {spoonFrame(false)}}, {14, {eatingPass()}}}},
        {"rufo_Eating_521",
         {{9, {countFrom(&L::loopCntH, 3, {zero(&L::loopCntH), call(&L::eatingAnimDone)})}}}},
        {"rufo_drinking_water_529",
         {{3, {cue("milkDrink")}},
          {16, {cue("milkDrinkStop")}},
          {21, {countFrom(&L::loopCntH, 2, {zero(&L::loopCntH), call(&L::waterDrinkDone)})}}}},
        {"rufo_Yawing_525", {{5, {cue("rufoYawnSound")}}, {14, {call(&L::yawnAnimDone)}}}},
        {"Babystnd3_4_Say_Lets_go_546",
         {{3, {cue("nuviTalk")}}, {59, {cue("nuviTalkStop")}}, {63, {call(&L::gotoBedSayDone)}}}},
        {"rufo_sit_Step3_495", {{1, {restOnFirst}}}},
        {"bowl_Wid_Puree_496", {{1, {restOnFirst}}}},
    };
    static const std::vector<ClipRow> served = serving(2, isA<Step3_Cookaroo>, rows);
    return served;
}

} // namespace cw::cookaroo
