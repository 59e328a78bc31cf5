// The animation clips of level 4, frame by frame: the heroine on the bed, on the floor and by the crib, the
// brother on the floor and in his crib, the robot dog, the blanket and the night patch.

#include "KinfoldClipTables.hpp"
#include "Step4_Kinfold.hpp"

#include "sound/catalogues/KinfoldSounds.hpp"

namespace cw::kinfold {

using namespace clip;

// Builds the table that ties each animation clip of the level to what happens on its frames. A row
// names a clip and maps frame numbers to steps: play a cue, stop, send another character to a
// label, or call a handler of the level by name. Looping clips count their passes in loopCnt or
// loopCnt1 and act on a given pass, so a clip's last row is often where the story moves on. The
// heroine's clips count in loopCnt and the brother's in loopCnt1, which lets both loop at once
// without disturbing each other's count.
const std::vector<ClipRow>& level4Clips() {
    using S = KinfoldSounds;
    // Built on the first call and kept for the rest of the run. Handler, counter and label names
    // are plain strings, so the compiler does not notice when one no longer matches. Frames are
    // map keys: all steps of one frame belong in one entry, as a second entry with the same number
    // would be dropped. In the twinkletwinkle row, frame 20 makes the brother laugh on pass 2 and
    // ends the poem on pass 8, zeroing loopCnt for the next clip.
    static const std::vector<ClipRow> rows = serving(
        2, isA<Step4_Kinfold>,
        {
            // The heroine.
            {"bodyBabybonethrow_865", {{5, {cue("throw")}}, {20, {stop(), call("boneThrown")}}}},
            {"bodyBabyballthrow_863",
             {{5, {cue("throw")}},
              {14, {when("notFloor", {send("rufo1", "laugh"), cue("rufo")})}},
              {22, {stop(), call("ballThrown")}}}},
            {"bodyBabynormalsitn_lookrufocopy6_867",
             {{16, {count("loopCnt", {{1, {zero("loopCnt"), call("lookDone")}}})}}}},
            {"bodyBabynormalsitn_lookrufocopy8_869", {{16, {countThenCall("loopCnt", 1, "nuviLookDone1")}}}},
            {"bodyBabynormalsitn_tryhandglose_871",
             {{16, {count("loopCnt", {{2, {stop(), call("tryDone")}}})}}}},
            {"bodyBabynormalsitn_lookrufocopy4_868", {{16, {countThenCall("loopCnt", 1, "nuviLookDone")}}}},
            {"bodyBabynormalsitnthinkL4321copy_857", {{13, {countThenCall("loopCnt", 3, "thinkDone")}}}},
            {"bodyBabyrufopull_872", {{6, {cue("rufoShout")}}, {12, {stop(), call("pushDone")}}}},
            {"bodyBabyrufobitehand_873",
             {{13,
               {count("loopCnt",
                      {{1, {cue("scream")}}, {2, {stop(), zero("loopCnt"), call("biteDone")}}})}}}},
            {"bodyBabynormalsitn_lookrufocopy7_870",
             {{15, {count("loopCnt", {{1, {stop(), zero("loopCnt"), holderTo("thinkRufoCrib")}}})}}}},
            {"bodyBabynormalsitnthinkL4321copy4_858", {{13, {countThenCall("loopCnt", 2, "goNearCrib")}}}},
            {"Babystnd3_4normalthinkabtnightsuit_916",
             {{12, {countThenCall("loopCnt", 3, "thinkSuitDone")}}}},
            {"Babystnd3_4storybook_924",
             {{17,
               {count("loopCnt", {{1, {stopSound(S::SOUND_MCRY), send("rufo", "normal1")}},
                                  {4, {zero("loopCnt"), call("storyDone")}}})}}}},
            {"Babystnd3_4normalrufo_915", {{13, {countThenCall("loopCnt", 2, "timeToPamper")}}}},
            {"Babystnd3_4pamper_927", {{11, {countThenCall("loopCnt", 2, "pamperDone")}}}},
            {"Babystnd3_4twinkletwinkle_930",
             {{20,
               {count("loopCnt",
                      {{2, {send("rufo", "laugh1")}}, {8, {zero("loopCnt"), call("poemDone")}}})}}}},
            {"Babystnd3_4D1copy_929",
             {{4, {cue("talk")}}, {41, {stopSound(S::SOUND_TALK)}}, {45, {stop(), call("diagDone")}}}},
            {"Babystnd3_4prayer_931", {{15, {count("loopCnt", {{2, {call("rufoDoPrayer")}}})}}}},
            // The robot dog and the brother.
            {"Normaldogrobbowalk_897", {{30, {countThenCall("loopCnt", 2, "walkDone")}}}},
            {"rufo_dogtouch_884", {{15, {count("loopCnt1", {{1, {call("seeNuvi")}}})}}}},
            {"rufo_sleepingmode_257", {{26, {count("loopCnt1", {{1, {call("wannaSleep")}}})}}}},
            {"bro_side_babynormal28_rattlecopy_628",
             {{13, {count("loopCnt1", {{2, {stop(), zero("loopCnt1"), holderTo("throwAnim")}}})}}}},
            {"bro_side_babyrattlethrow_941",
             {{10, {stopSound(S::SOUND_RATTLE), cue("rattle1")}},
              {22, {stop(), stopSound(S::SOUND_RATTLEDROP), call("rattleThrown")}}}},
            // Props: the spread blanket lets taps through; the night patch never takes them.
            {"blanket1_943", {{1, {stop()}}, {2, {stop(), selfInput(false), childInput(false)}}}},
            {"nightptch_944", {{1, {stop(), selfInput(false)}}}},
        });
    // The reference stays valid after the call, because the table is static and not a local that
    // dies here.
    return rows;
}

} // namespace cw::kinfold
