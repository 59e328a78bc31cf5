// The animation clips of kitchen level 3, in the order in which the level first shows them.

#include "KitchenClips.hpp"
#include "Step3_Cookaroo.hpp"

namespace cw {
namespace {

using L = Step3_Cookaroo;

// The eating poses: on frame 1, a spoonful that leaves the spoon in the bowl shows the bowl's older look.
ClipAction eatingStarts() {
    return withLevel<L>([](L& l, LevelClip&) {
        if (!l.isSpoonBowl) return;
        l.mc("rufo.bowlPureeMc").gotoAndStop("staticOld");
        l.mc("rufo.bowlPureeMc.mcLiq").gotoAndStop(4);
    });
}

// On the spoon frame: the empty spoon back to the pointer, or left in the bowl.
ClipAction spoonFrame(bool placed) {
    return withLevel<L>([placed](L& l, LevelClip& c) {
        l.playEffects("rufoEatSound");
        if (!l.isSpoonBowl) {
            l.spoonBack(placed);
            return;
        }
        l.mc("rufo.bowlPureeMc").gotoAndStop("static");
        l.mc("rufo.bowlPureeMc.mcLiq").gotoAndStop(c.parentClip()->currentLabel() == "eatingAnim4" ? 6 : 4);
    });
}

// The third pass over the last frame ends the spoonful; before that the pose eats again from "eatAnim".
ClipAction eatingPass() {
    return withLevel<L>([](L& l, LevelClip& c) {
        if (++l.loopCntH > 2) {
            l.playEffects("rufoEatSoundStop");
            l.loopCntH = 0;
            l.eatingAnimDone();
        } else {
            c.gotoAndPlay("eatAnim");
        }
    });
}

const ClipAction restOnFirst = all({stopHere(), childrenOff()});

const std::vector<ClipRow> rows{
    {"Babystnd3_4norma_look_at_Rufopureebowl_542",
     2,
     {{11, count(&L::loopCntH, 0, &L::lookAtPureeBowlDone)}}},
    {"rufo_lip_licking_02_502", 2, {{4, cue<L>("rufoSlurpSound")}, {15, call(&L::firstlickingAnimDone)}}},
    {"rufo_Try_to_take_diphandinpuree_500",
     2,
     {{7, cue<L>("rufoHandPourSound")},
      {15, cue<L>("rufoSlurpSound")},
      {28, cue<L>("rufoEatSound")},
      {35, all({cue<L>("rufoEatSoundStop"), call(&L::dipHandAnimDone)})}}},
    {"rufo_lip_licking_504", 2, {{5, cue<L>("rufoSlurpSound")}, {18, call(&L::lipLickingAnimDone)}}},
    {"Babystnd3_4_Say__540",
     2,
     {{3, cue<L>("nuviTalk")}, {42, cue<L>("nuviTalkStop")}, {45, call(&L::waitSayAnimDone)}}},
    {"rufo_Look_at_Bib_508", 2, {{10, call(&L::seeBibAnimDone)}}},
    {"rufo_Move_Head_N_say_mama_511", 2, {{11, cue<L>("mamamamaSound")}, {21, call(&L::mamaSayDone)}}},
    {"rufo_dropspooninpuree_512",
     2,
     {{9, cue<L>("rufoHandPourSound")},
      // The first end reports once; the pose then plays on from "Loop".
      {27,
       [](LevelClip& c) {
           if (L* l = c.level<L>(); l && !l->spoonLoop) {
               l->spoonLoop = true;
               l->playWithSpoonDone();
           }
           c.gotoAndPlay("Loop");
       }}}},
    {"Babysitt3_4_Shockingexpression_step3_547",
     2,
     {{6, cue<L>("nuviScareSound")}, {20, call(&L::shockAnimDone)}}},
    {"Babystnd3_4_Say_No_Animation_543", 2, {{10, cue<L>("nuviNoSay")}, {33, call(&L::noSayDone)}}},
    {"Babystnd3_4_Say_wait_i_feed_you_544",
     2,
     {{4, cue<L>("nuviTalk")}, {28, cue<L>("nuviTalkStop")}, {31, call(&L::feedSayDone)}}},
    {"rufo_Move_Head_N_say_NOcopy_519", 2, {{3, cue<L>("noRufoSay")}, {15, call(&L::noFeedSayDone)}}},
    {"rufo_Move_Head_N_say_NO_514", 2, {{3, cue<L>("noRufoSay")}, {20, call(&L::noFeedSay1Done)}}},
    {"Babysitt_Think_Step3_545", 2, {{9, count(&L::loopCntH, 2, &L::thinkToyDone)}}},
    {"rufo_Playing_wid_Toy_520", 2, {{3, cue<L>("toyLoopSound")}}},
    {"Babystnd3_4_Flying_Kiss_550", 2, {{7, cue<L>("nuviKissSound")}, {21, call(&L::kissAnimDone)}}},
    // The dip, inside the bowl inside the brother: it shows the puree left and hands the spoon over.
    {"fgdfg_497",
     3,
     {{5, withLevel<L>([](L& l, LevelClip& c) {
           l.playEffects("spoonHitSound");
           if (l.cntSpoon >= 1 && l.cntSpoon <= 5) c.parent()->mc("mcLiq").gotoAndStop(l.cntSpoon + 1);
       })},
      {9, all({stopHere(), call(&L::spoonAnimDone)})}}},
    {"rufo_Eating_wid_spoon_536", 2, {{1, eatingStarts()}, {8, spoonFrame(true)}, {15, eatingPass()}}},
    {"rufo_Eating_wid_spoonspoondrop_537",
     2,
     {{1, eatingStarts()}, {10, spoonFrame(false)}, {14, eatingPass()}}},
    {"rufo_Eating_521", 2, {{9, count(&L::loopCntH, 2, &L::eatingAnimDone)}}},
    {"rufo_drinking_water_529",
     2,
     {{3, cue<L>("milkDrink")},
      {16, cue<L>("milkDrinkStop")},
      {21, count(&L::loopCntH, 1, &L::waterDrinkDone)}}},
    {"rufo_Yawing_525", 2, {{5, cue<L>("rufoYawnSound")}, {14, call(&L::yawnAnimDone)}}},
    {"Babystnd3_4_Say_Lets_go_546",
     2,
     {{3, cue<L>("nuviTalk")}, {59, cue<L>("nuviTalkStop")}, {63, call(&L::gotoBedSayDone)}}},
    {"rufo_sit_Step3_495", 0, {{1, restOnFirst}}},
    {"bowl_Wid_Puree_496", 0, {{1, restOnFirst}}},
};

} // namespace

const std::vector<ClipRow>& level3Clips() {
    return rows;
}

} // namespace cw
