// The animation clips of level 4, frame by frame: the heroine on the bed, on the floor and by the crib, the
// brother on the floor and in his crib, the robot dog, the blanket and the night patch.

#include "KinfoldClipTables.hpp"

#include "sound/catalogues/KinfoldSounds.hpp"

namespace cw {

using namespace kf;

void addBedtimeClips(EpisodeStatics& statics, const rt::LibraryPtr& library) {
    using S = KinfoldSounds;
    static const std::vector<ClipScript> clips{
        // The heroine.
        pose("bodyBabybonethrow_865", {{5, {cue("throw")}}, endsWith(20, "boneThrown")}),
        pose("bodyBabyballthrow_863", {{5, {cue("throw")}},
                                       {14, {when("notFloor", {levelTo("rufo1", "laugh"), cue("rufo")})}},
                                       endsWith(22, "ballThrown")}),
        pose("bodyBabynormalsitn_lookrufocopy6_867",
             {{16, {count("loopCnt", 1, {reset("loopCnt"), done("lookDone")})}}}),
        pose("bodyBabynormalsitn_lookrufocopy8_869", {counted(16, "loopCnt", 1, "nuviLookDone1")}),
        pose("bodyBabynormalsitn_tryhandglose_871", {{16, {count("loopCnt", 2, {stop(), done("tryDone")})}}}),
        pose("bodyBabynormalsitn_lookrufocopy4_868", {counted(16, "loopCnt", 1, "nuviLookDone")}),
        pose("bodyBabynormalsitnthinkL4321copy_857", {counted(13, "loopCnt", 3, "thinkDone")}),
        pose("bodyBabyrufopull_872", {{6, {cue("rufoShout")}}, endsWith(12, "pushDone")}),
        pose("bodyBabyrufobitehand_873",
             {{13,
               {count("loopCnt",
                      {{1, {cue("scream")}}, {2, {stop(), reset("loopCnt"), done("biteDone")}}})}}}),
        pose("bodyBabynormalsitn_lookrufocopy7_870",
             {{15, {count("loopCnt", 1, {stop(), reset("loopCnt"), holderTo("thinkRufoCrib")})}}}),
        pose("bodyBabynormalsitnthinkL4321copy4_858", {counted(13, "loopCnt", 2, "goNearCrib")}),
        pose("Babystnd3_4normalthinkabtnightsuit_916", {counted(12, "loopCnt", 3, "thinkSuitDone")}),
        pose("Babystnd3_4storybook_924",
             {{17,
               {count("loopCnt", {{1, {cut(S::SOUND_MCRY), levelTo("rufo", "normal1")}},
                                  {4, {reset("loopCnt"), done("storyDone")}}})}}}),
        pose("Babystnd3_4normalrufo_915", {counted(13, "loopCnt", 2, "timeToPamper")}),
        pose("Babystnd3_4pamper_927", {counted(11, "loopCnt", 2, "pamperDone")}),
        pose("Babystnd3_4twinkletwinkle_930",
             {{20,
               {count("loopCnt",
                      {{2, {levelTo("rufo", "laugh1")}}, {8, {reset("loopCnt"), done("poemDone")}}})}}}),
        pose("Babystnd3_4D1copy_929",
             {{4, {cue("talk")}}, {41, {cut(S::SOUND_TALK)}}, endsWith(45, "diagDone")}),
        pose("Babystnd3_4prayer_931", {{15, {count("loopCnt", 2, {done("rufoDoPrayer")})}}}),
        // The robot dog and the brother.
        pose("Normaldogrobbowalk_897", {counted(30, "loopCnt", 2, "walkDone")}),
        pose("rufo_dogtouch_884", {{15, {count("loopCnt1", 1, {done("seeNuvi")})}}}),
        pose("rufo_sleepingmode_257", {{26, {count("loopCnt1", 1, {done("wannaSleep")})}}}),
        pose("bro_side_babynormal28_rattlecopy_628",
             {{13, {count("loopCnt1", 2, {stop(), reset("loopCnt1"), holderTo("throwAnim")})}}}),
        pose("bro_side_babyrattlethrow_941",
             {{10, {cut(S::SOUND_RATTLE), cue("rattle1")}},
              {22, {stop(), cut(S::SOUND_RATTLEDROP), done("rattleThrown")}}}),
        // Props: the spread blanket lets taps through; the night patch never takes them.
        pose("blanket1_943", {{1, {stop()}}, {2, {stop(), selfInput(false), childInput(false)}}}),
        pose("nightptch_944", {{1, {stop(), selfInput(false)}}}),
    };
    registerClips(clips, statics, library);
}

} // namespace cw
