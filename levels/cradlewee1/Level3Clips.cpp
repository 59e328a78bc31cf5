// The clips of level 3: the heroine's, the mother's and the brother's poses, the bubbles' partners, the
// cupboard, the bottle, the lotion and powder close-up and the zoom on the brother's hands.

#include "Cradlewee1Clips.hpp"

#include "Cradlewee1Level.hpp"
#include "Step3_Cradlewee1.hpp"

namespace cw::cradlewee1 {

using namespace clip;

namespace {

// The overview hands of the zoom: long nails on the first opening, cut ones on the second.
clip::Step overviewNails() {
    // Runs on frame 6 of Mc_nailshand2_716, just after the stop on frame 5 that ends the zoom in,
    // so the nails are set as the clip starts back to the overview.
    return with<Cradlewee1Level>([](Cradlewee1Level& l, Clip& c) {
        // Tests for exactly 2: with zoomCnt at 2 the nails stand on frame 12, and with 0, 1 or 3
        // on frame 1.
        const int shown = l.sharedCount("zoomCnt") == 2 ? 12 : 1;
        // Covers nail1 to nail10 inside nailMc. A nail that is absent or is not a movie clip is
        // passed over, and the rest are still set.
        for (int i = 1; i <= 10; ++i)
            if (auto* nail = c.find("nailMc.nail" + std::to_string(i)))
                if (auto* clip = nail->asMovieClip()) clip->gotoAndStop(shown);
    });
}

// A laughing or clapping expression pose: seven passes, then the garment's next wish.
clip::Step expressionPasses(bool stopsLaugh) {
    // The order is stop, then silence, then expDone, so the pose is at rest and the laugh is off
    // before the level moves on.
    Steps atSeven{stop()};
    if (stopsLaugh) atSeven.push_back(cue("stopLaugh"));
    atSeven.push_back(call("expDone"));
    // Passes 1 to 6 go back to frame 2 and not to 1, because frame 1 holds the cue that starts the
    // laugh or the clap and would start it again on each pass. Pass 7 runs the list above instead.
    return count("loopCntH", {{7, atSeven}}, {playFrom(2)});
}

} // namespace

// Some operations are shared by several clips: the four expression poses all end in expDone, and
// both powder clips call powderDroped, so a change to either operation affects each of its
// callers. Other poses hand over directly: bodyBaby_cutting_nails__661 sends mom2 to "nailDiag" on
// frame 5 and goes to "listenAnim" on 22 without telling the level. In the tickled-cheek pose
// ending in _649, passes 1 to 3 return to "fr_loop"; pass 4 zeroes the counter and plays on to
// frame 23, which brings in table1 and starts "readyDiag".
const std::vector<ClipRow>& level3Clips() {
    // For some props the frame also decides whether they take the pointer. Mc_Feedingbottle_152
    // takes it on frame 1 and not on 2, while Symbol12_715 is the other way round, so moving such
    // a clip to another frame also changes its input. In middlenailcutleftcopy_729 frame 11
    // reports the cut with nailCutDone, but frame 12 has just a stop, so a nail sent straight to
    // 12 rests there without being counted as a new cut.
    static const std::vector<ClipRow> rows{
        // The heroine.
        {"bodyBaby_Shewilltouchhischeekcopy3_649",
         {{4, {cue("hLaugh")}},
          {6, {cue("mLaugh1")}},
          {11, {count("loopCntH", {{4, {zero("loopCntH")}}}, {playFrom("fr_loop")})}},
          {23, {stop(), show("table1"), send("rufo", "normal"), holderTo("readyDiag")}}}},
        {"bodyBaby_Talk_To_User_651",
         {{4, {cue("talk")}}, {39, {cue("stopTalk")}}, {44, {stop(), call("readyDone")}}}},
        {"bodyBaby_Thumbsup_652", {{5, {cue("awesome")}}, {17, {stop(), call("thumbShown")}}}},
        {"bodyBabynormal_Look_At_Rufocopy2_669", {{13, {stop(), call("expDone")}}}},
        {"bodyBaby_do_tickling_659",
         {{41, {cue("mLaugh1")}}, {47, {cue("ouch")}}, {57, {stop(), call("tickleDone")}}}},
        {"bodyBaby_Shockingexpression_660",
         {{3, {cue("shock")}},
          {13, {cue("talk")}},
          {64, {cue("stopTalk")}},
          {70, {stop(), call("bigNailDone")}}}},
        {"bodyBaby_cutting_nails__661",
         {{5, {send("mom2", "nailDiag")}}, {22, {stop(), holderTo("listenAnim")}}}},
        {"bodyBabynormal_Look_at_Momcopy_663", {{13, {stop(), call("nailCutterTaken")}}}},
        {"bodyBaby_mom_n_say_Thankyou_666", {{6, {cue("thanks")}}, {20, {stop(), call("thankDone")}}}},
        {"bodyBaby_Look_at_rufo_wid_cobe_676",
         {{18, {cue("talk")}},
          {32, {cue("stopTalk")}},
          {36, {show("bComb")}},
          {41, {stop(), call("combDiagDone")}}}},
        {"bodyBabynormalcomb_644", {{32, {stop(), call("combDone")}}}},
        {"bodyBaby_Rufoislookingsocute_678",
         {{9, {cue("talk")}}, {25, {cue("stopTalk")}}, {30, {stop(), call("wowDone")}}}},
        {"bodyBabyhurray_640", {{2, {cue("hurray")}}, {21, {cue("ready")}}, {28, {stop(), call("yesDone")}}}},
        {"bodyBabylaughcopy2_657", {{1, {cue("laugh")}}, {11, {expressionPasses(true)}}}},
        {"bodyBabylaughcopy3_658", {{1, {cue("clap")}}, {11, {expressionPasses(false)}}}},
        {"bodyBaby_Flankiss_656", {{16, {stop(), call("expDone")}}}},
        // The mother and the brother.
        {"MC_Mom_zippan_step3_638", {{5, {stop(), call("momReached")}}}},
        {"mom_setting_Pose_No_Animation_612", {{5, {cue("mNo")}}, {59, {stop(), call("askSmall")}}}},
        {"mom_setting_Pose_nice_613", {{7, {cue("mNice")}}, {22, {stop(), call("niceDone")}}}},
        {"mom_setting_Pose_nicecopy3_615", {{28, {stop(), call("brushDiagDone")}}}},
        {"mom_settingrufocopy_618", {{11, {countThenCall("loopCntH", 3, "milkDone")}}}},
        {"momcomelaughing_Sitting_laf_609", {{11, {countThenCall("loopCntH", 3, "momLaughDone")}}}},
        {"bro_wid_DRess_cloth_wraping_ani_702", {{8, {stop(), call("wrapDone")}}}},
        // Props and close-ups.
        {"Mc_Cubbord_625", {{1, {stop(), input(false, false)}}}},
        {"Mc_Feedingbottle_152", {{1, {stop(), input(true, false)}}, {2, {stop(), input(false, false)}}}},
        {"Ddiper_763", {{1, {input(false, false)}}}},
        {"MC_Rufostep3_764", {{1, {stop(), input(true, false)}}}},
        {"Mc_Lotion_03_687", {{3, {cue("shampoo")}}, {8, {stop(), call("lotionDroped")}}}, 3},
        {"fgfghh_768", {{18, {stop(), call("powderDroped")}}}},
        {"Mc_Powder_03_692", {{29, {stop(), call("powderDroped")}}}, 4},
        {"gfgfgf_770", {{16, {stop(), call("powderDone")}}}},
        {"Symbol12_715", {{1, {stop(), input(false, false)}}, {2, {stop(), input(true, true)}}}},
        {"Mc_nailshand2_716",
         {{5, {stop(), call("nailzoomInDone")}},
          {6, {overviewNails()}},
          {10, {stop(), call("nailzoomOutDone")}}}},
        {"middlenailcutleftcopy_729",
         {{1, {stop(), input(true, false)}},
          {4, {cue("nail")}},
          {11, {stop(), call("nailCutDone")}},
          {12, {stop()}}},
         3},
        // Still clips.
        {"crib_02step3__679", {{1, {stop(), childInput(false)}}}},
        {"middlenail_734", {{1, {stop(), input(true, true)}}}},
        {"Symbol13copy2_767", {{1, {input(false, false), stop()}}}},
        {"Symbol46_752", {{1, {stop(), input(false, false)}}}},
    };
    // Holds the rows to Step3_Cradlewee1; the helper steps above ask just for the base class
    // Cradlewee1Level.
    static const std::vector<ClipRow> served = serving(2, isA<Step3_Cradlewee1>, rows);
    return served;
}

} // namespace cw::cradlewee1
