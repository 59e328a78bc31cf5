// The animation clips of level 3: Nuvi's poses, her crying by the sofa, the mother's poses at the crib
// and her walk out and back in, the crib's powder clips, the hanging toy and the unused feeding clips.

#include "LevelClips.hpp"
#include "Step3_Cradlewee.hpp"
#include "Step4_Cradlewee.hpp"

#include "sound/catalogues/CradleweeSounds.hpp"

namespace cw {

namespace {

using L3 = Step3_Cradlewee;
using S = CradleweeSounds;

// Nuvi's look at the infant ends a scene in both levels that show it.
void lookBabyEnds(ScriptedClip& c) {
    c.stop();
    if (auto* l3 = levelOf<L3>(c)) l3->lookBabyDone();
    if (auto* l4 = levelOf<Step4_Cradlewee>(c)) l4->lookBabyDone();
}

} // namespace

const std::vector<ClipScript>& level3Clips() {
    static const std::vector<ClipScript> clips{
        {"bodyBabyrattleanimation_705",
         {{11, cue("rattle")},
          {28, both(cue("stopCry1"), cue("laugh1"))},
          {46, stopsSound(S::SOUND_RATTLE)},
          {55, stopCall(&L3::rattleDone)}}},
        {"bodyBabysaystopcrying_707",
         {{12, cue("no")}, {41, cue("stopTalk")}, {51, stopCall(&L3::stopCryingDone)}}},
        {"bodyBaby3_4continuouscrying_703", {{24, stopCall(&L3::nearSofaDone)}}},
        {"momtouchbaby_734", {{20, stopCall(&L3::momTouchDone)}}},
        {"goout_740", {{5, stopCall(&L3::momGone)}}},
        {"comingcopy_741", {{5, stopCall(&L3::momEntered)}}},
        {"momcomerubsthehand_737", {{19, stopCall(&L3::rubHandDone)}}},
        {"bodyBabylookonlittlebaby_710", {{23, lookBabyEnds}}},
        {"hangingtoyanimation1_768",
         {{26, stopsSound(S::SOUND_HANGING)},
          {48, stopsSound(S::SOUND_HANGING)},
          {58, both(stopHere(), parentTo1())}}},
        {"bodyBabynuvisheeepotty_711",
         {{9, cue("talk")}, {20, cue("stopTalk")}, {28, stopCall(&L3::callMom)}}},
        {"bodyBabynuvicallingmama_712", {{60, stopCall(&L3::dirtyNappy)}}},
        {"bodyBabysprinklepowder_713", {{79, stopCall(&L3::powderDone)}}},
        {"bro_side_babynormal1copy3_766", {{65, stopCall(&L3::powderDone)}}},
        // A feeding of the mother that no wish of the level opens.
        {"bro_sidebabyMilkdrinkingdis_733", {{13, stopsSound(S::SOUND_MILK1)}}},
        {"momcomenormaldrinkmilk2_732", {{10, stopCall(&L3::milkDone)}}},
    };
    return clips;
}

} // namespace cw
