// The animation clips of level 1, frame by frame: the heroine's poses, the seated, crawling and changing
// brother's, the mother's, the dustbin's, and the stepped props that take taps while their item is there.

#include "KinfoldClipTables.hpp"

#include "sound/catalogues/KinfoldSounds.hpp"

namespace cw {

using namespace kf;

void addPlayRoomClips(EpisodeStatics& statics, const rt::LibraryPtr& library) {
    using S = KinfoldSounds;
    static const std::vector<ClipScript> clips{
        // The heroine.
        pose("bodyBabynormalsitnthinkL4321copy2_155", {counted(25, "loopCnt", 3, "thinkDone")}),
        pose("bodyBabyballon1_179", {{21, {stop(), holderTo("blowLoopAnim")}}}),
        pose("bodyBabynormalsitn_lookrufo4L4copy10_157", {counted(25, "look1", 2, "keepShoes")}),
        pose("bodyBabynormalsitn_lookrufo4L4copy9_166", {{26, {cue("no")}}, endsWith(65, "angerShown")}),
        pose("bodyBabynormalsitn_lookrufo4L4copy17_163", {{21, {count("look1", 1, {done("keepShoes1")})}}}),
        pose("bodyBabynormalsitntoy_189", {endsWith(11, "baloonGiven")}),
        pose("bodyBabynormalst1toycopy_172",
             {{15,
               {count("loopCnt",
                      {{1, {bubbleShows("bubbleH", "thinkRattle")}}, {4, {stop(), done("askRattle")}}})}}}),
        pose("bodyBabygiraffcopy_206", {{10, {levelShow("girrafe1"), levelFrame("girrafe1", 2)}},
                                        {13, {levelFrame("toy2", 2), levelShow("toy2")}},
                                        endsWith(15, "girrafePlaced")}),
        pose("bodyBabynormalsitn_lookrufo4L4copy14_175", {endsWith(15, "takeRattle")}),
        pose("bodyBabyd222copy_178",
             {{4, {cue("talk")}}, {122, {cut(S::SOUND_TALK)}}, endsWith(126, "makeNuviLaugh1")}),
        pose("bodyBabydolldress_211", {endsWith(11, "dressDone")}),
        pose("bodyBabyyaakkk_169", {{1, {cue("badSmell")}},
                                    {5, {cut(S::SOUND_BADSMELL), cue("ugly")}},
                                    {26, {stop(), holderTo("callMom")}}}),
        pose("bodyBabynormalst1copy4_171", {{5, {cue("mom")}},
                                            {17, {cut(S::SOUND_MOM), cue("mom")}},
                                            {30, {stop(), cut(S::SOUND_MOM), done("momCallDone")}}}),
        pose("bodyBabynormalsitn_lookrufo4L4copy13_219", {counted(9, "loopCnt", 2, "askLipstick")}),
        pose("bodyBabydolllipstickapply_220", {{10, {count("lipCnt", 4, {stop(), done("lipDone")})}}}),
        pose("bodyBabylaughst1copy2_214", {{14, {countFrom("dollCnt", 3, {done("checkCont")})}}}),
        pose("bodyBabydollshoes_223", {endsWith(11, "shoesDropDone")}),
        pose("bodyBabynormalsitn_lookrufo4L4copy11_176", {endsWith(15, "checkGo")}),
        pose("bodyBabyd222_177",
             {{4, {cue("talk")}}, {122, {cut(S::SOUND_TALK)}}, counted(126, "loopCnt", 1, "makeNuviLaugh")}),
        // The seated brother.
        pose("rufo_normalwbabybiscuitcopy_241",
             {{4, {cue("eat")}}, {27, {cut(S::SOUND_EAT), count("loopCnt1", 2, {done("askShoes")})}}}),
        pose("rufo_normalwbabybiscuitcopy2_244", {{5, {cue("eat")}}, {27, {cut(S::SOUND_EAT)}}}),
        pose("rufo_normalShoesplay_245", {{9, {count("loopCnt1", 3, {done("lookNuvi")})}}}),
        pose("rufo_ballonblast_252", {endsWith(8, "blastDone")}),
        pose("rufo_rattleeat_256", {{9, {count("loopCnt", 4, {done("nuviSeeRufo")})}}}),
        pose("rufo_lolypop_258",
             {{5, {cue("lolly")}}, {20, {cut(S::SOUND_LOLLY)}}, counted(24, "loopCnt1", 2, "lollyDone")}),
        pose("rufo_housedroptoy_261", {endsWith(14, "birdDropDone")}),
        pose("rufo_cockplay_264", {{7, {cue("ball")}}, {15, {cut(S::SOUND_BALL)}}}),
        // The crawling brother, the brother on the changing place, the mother, the dustbin.
        pose("crawlani_274", {{19, {done("lookNuvi")}}, {28, {stop(), cue("try")}}}),
        pose("bro_side_babynewnappycopy5_110", {endsWith(19, "cleanDone")}),
        pose("bro_side_babynewnappycopy6_117", {endsWith(19, "powderDone")}),
        pose("Mom_think_82", {counted(9, "loopCnt", 3, "momThinkDone")}),
        pose("Momgoout_90", {endsWith(10, "momWent")}),
        pose("nappppy_67", {endsWith(5, "nappyThrown")}),
        pose("nappppycopy_69", {endsWith(5, "tissueThrown")}),
        // Stepped props: tappable as a whole while their item is there.
        pose("Symbol6_287", {{1, {stop(), childInput(false)}}, {2, {stop(), selfInput(false)}}}),
        pose("Symbol7_286",
             {{1, {stop(), childInput(false), selfInput(true)}}, {2, {stop(), selfInput(false)}}}),
        pose("Symbol8_289",
             {{1, {stop(), childInput(false), selfInput(true)}}, {3, {stop(), selfInput(false)}}}),
        pose("Symbol9_290",
             {{1, {stop(), childInput(false), selfInput(true)}}, {3, {stop(), selfInput(false)}}}),
        // The mother's entry serves levels 1 and 3: it calls back only a level that has her arrival.
        pose("momin_87", {{6, {stop(), done("momCame", true)}}}),
    };
    registerClips(clips, statics, library);
}

} // namespace cw
