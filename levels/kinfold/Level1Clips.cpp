// The animation clips of level 1, frame by frame: the heroine's poses, the seated, crawling and changing
// brother's, the mother's, the dustbin's, and the stepped props that take taps while their item is there.

#include "KinfoldClipTables.hpp"
#include "Step1_Kinfold.hpp"
#include "Step3_Kinfold.hpp"

#include "sound/catalogues/KinfoldSounds.hpp"

namespace cw::kinfold {

using namespace clip;

// Holds level 1's clip rows, each tying a library symbol to the steps that some of its frames
// take. When a clip reaches such a frame, its steps run in the order written: they stop the clip,
// move its holder to a label, start or cut sounds, count passes, or call the level back by name.
// Those callbacks carry the story on, so a clip's last row is often a stop followed by a call.
// Symbol, label, counter and callback names are plain strings that must match the library and the
// level exactly; the compiler checks none of them.
const std::vector<ClipRow>& level1Clips() {
    using S = KinfoldSounds;
    // The 2 and the level test given to serving apply to the rows that bring none of their own;
    // momin_87 does, to admit a second level. Counters span passes of a looping clip:
    // bodyBabynormalst1toycopy_172 shows the rattle hint on pass 1, does nothing on 2 and 3, and
    // on pass 4 stops and calls askRattle. Many rows share loopCnt, so a count left standing by
    // one is where the next begins. Where a frame both cuts a sound and starts a cue, the cut
    // comes first; the other way round, it could silence the cue just started, as with "mom" on
    // frame 17.
    static const std::vector<ClipRow> rows = serving(
        2, isA<Step1_Kinfold>,
        {
            // The heroine.
            {"bodyBabynormalsitnthinkL4321copy2_155", {{25, {countThenCall("loopCnt", 3, "thinkDone")}}}},
            {"bodyBabyballon1_179", {{21, {stop(), holderTo("blowLoopAnim")}}}},
            {"bodyBabynormalsitn_lookrufo4L4copy10_157", {{25, {countThenCall("look1", 2, "keepShoes")}}}},
            {"bodyBabynormalsitn_lookrufo4L4copy9_166",
             {{26, {cue("no")}}, {65, {stop(), call("angerShown")}}}},
            {"bodyBabynormalsitn_lookrufo4L4copy17_163",
             {{21, {count("look1", {{1, {call("keepShoes1")}}})}}}},
            {"bodyBabynormalsitntoy_189", {{11, {stop(), call("baloonGiven")}}}},
            {"bodyBabynormalst1toycopy_172",
             {{15,
               {count("loopCnt", {{1, {send("bubbleH.hint", "thinkRattle"), sendPlaying("bubbleH", 2)}},
                                  {4, {stop(), call("askRattle")}}})}}}},
            {"bodyBabygiraffcopy_206",
             {{10, {show("girrafe1"), send("girrafe1", 2)}},
              {13, {send("toy2", 2), show("toy2")}},
              {15, {stop(), call("girrafePlaced")}}}},
            {"bodyBabynormalsitn_lookrufo4L4copy14_175", {{15, {stop(), call("takeRattle")}}}},
            {"bodyBabyd222copy_178",
             {{4, {cue("talk")}},
              {122, {stopSound(S::SOUND_TALK)}},
              {126, {stop(), call("makeNuviLaugh1")}}}},
            {"bodyBabydolldress_211", {{11, {stop(), call("dressDone")}}}},
            {"bodyBabyyaakkk_169",
             {{1, {cue("badSmell")}},
              {5, {stopSound(S::SOUND_BADSMELL), cue("ugly")}},
              {26, {stop(), holderTo("callMom")}}}},
            {"bodyBabynormalst1copy4_171",
             {{5, {cue("mom")}},
              {17, {stopSound(S::SOUND_MOM), cue("mom")}},
              {30, {stop(), stopSound(S::SOUND_MOM), call("momCallDone")}}}},
            {"bodyBabynormalsitn_lookrufo4L4copy13_219", {{9, {countThenCall("loopCnt", 2, "askLipstick")}}}},
            {"bodyBabydolllipstickapply_220", {{10, {count("lipCnt", {{4, {stop(), call("lipDone")}}})}}}},
            {"bodyBabylaughst1copy2_214", {{14, {countFrom("dollCnt", 3, {call("checkCont")})}}}},
            {"bodyBabydollshoes_223", {{11, {stop(), call("shoesDropDone")}}}},
            {"bodyBabynormalsitn_lookrufo4L4copy11_176", {{15, {stop(), call("checkGo")}}}},
            {"bodyBabyd222_177",
             {{4, {cue("talk")}},
              {122, {stopSound(S::SOUND_TALK)}},
              {126, {countThenCall("loopCnt", 1, "makeNuviLaugh")}}}},
            // The seated brother.
            {"rufo_normalwbabybiscuitcopy_241",
             {{4, {cue("eat")}},
              {27, {stopSound(S::SOUND_EAT), count("loopCnt1", {{2, {call("askShoes")}}})}}}},
            {"rufo_normalwbabybiscuitcopy2_244", {{5, {cue("eat")}}, {27, {stopSound(S::SOUND_EAT)}}}},
            {"rufo_normalShoesplay_245", {{9, {count("loopCnt1", {{3, {call("lookNuvi")}}})}}}},
            {"rufo_ballonblast_252", {{8, {stop(), call("blastDone")}}}},
            {"rufo_rattleeat_256", {{9, {count("loopCnt", {{4, {call("nuviSeeRufo")}}})}}}},
            {"rufo_lolypop_258",
             {{5, {cue("lolly")}},
              {20, {stopSound(S::SOUND_LOLLY)}},
              {24, {countThenCall("loopCnt1", 2, "lollyDone")}}}},
            {"rufo_housedroptoy_261", {{14, {stop(), call("birdDropDone")}}}},
            {"rufo_cockplay_264", {{7, {cue("ball")}}, {15, {stopSound(S::SOUND_BALL)}}}},
            // The crawling brother, the brother on the changing place, the mother, the dustbin.
            {"crawlani_274", {{19, {call("lookNuvi")}}, {28, {stop(), cue("try")}}}},
            {"bro_side_babynewnappycopy5_110", {{19, {stop(), call("cleanDone")}}}},
            {"bro_side_babynewnappycopy6_117", {{19, {stop(), call("powderDone")}}}},
            {"Mom_think_82", {{9, {countThenCall("loopCnt", 3, "momThinkDone")}}}},
            {"Momgoout_90", {{10, {stop(), call("momWent")}}}},
            {"nappppy_67", {{5, {stop(), call("nappyThrown")}}}},
            {"nappppycopy_69", {{5, {stop(), call("tissueThrown")}}}},
            // Stepped props: tappable as a whole while their item is there.
            {"Symbol6_287", {{1, {stop(), childInput(false)}}, {2, {stop(), selfInput(false)}}}},
            {"Symbol7_286",
             {{1, {stop(), childInput(false), selfInput(true)}}, {2, {stop(), selfInput(false)}}}},
            {"Symbol8_289",
             {{1, {stop(), childInput(false), selfInput(true)}}, {3, {stop(), selfInput(false)}}}},
            {"Symbol9_290",
             {{1, {stop(), childInput(false), selfInput(true)}}, {3, {stop(), selfInput(false)}}}},
            // The mother's entry serves levels 1 and 3: it calls back only a level that has her arrival.
            {"momin_87", {{6, {stop(), callIfAny("momCame")}}}, 2, isA<Step1_Kinfold, Step3_Kinfold>},
        });
    // The table is built on the first call and lives until the program ends, so the reference
    // stays good for clips made later. In the stepped props above, childInput(false) makes the
    // clip take taps as one piece, and selfInput(true) on frame 1 undoes the selfInput(false) of
    // the later frame when the prop is set back.
    return rows;
}

} // namespace cw::kinfold
