// The animation clips of level 3: Nuvi's poses, her crying by the sofa, the mother's poses at the crib
// and her walk out and back in, the crib's powder clips, the hanging toy and the unused feeding clips.

#include "LevelClips.hpp"
#include "Step3_Cradlewee.hpp"
#include "Step4_Cradlewee.hpp"

#include "sound/catalogues/CradleweeSounds.hpp"

namespace cw::cradlewee {

using namespace clip;

namespace {

using L3 = Step3_Cradlewee;
using S = CradleweeSounds;

} // namespace

const std::vector<ClipRow>& level3Clips() {
    static const std::vector<ClipRow> rows{
        {"bodyBabyrattleanimation_705",
         {{11, {cue("rattle")}},
          {28, {cue("stopCry1"), cue("laugh1")}},
          {46, {stopSound(S::SOUND_RATTLE)}},
          {55, {stop(), call(&L3::rattleDone)}}}},
        {"bodyBabysaystopcrying_707",
         {{12, {cue("no")}}, {41, {cue("stopTalk")}}, {51, {stop(), call(&L3::stopCryingDone)}}}},
        {"bodyBaby3_4continuouscrying_703", {{24, {stop(), call(&L3::nearSofaDone)}}}},
        {"momtouchbaby_734", {{20, {stop(), call(&L3::momTouchDone)}}}},
        {"goout_740", {{5, {stop(), call(&L3::momGone)}}}},
        {"comingcopy_741", {{5, {stop(), call(&L3::momEntered)}}}},
        {"momcomerubsthehand_737", {{19, {stop(), call(&L3::rubHandDone)}}}},
        {"bodyBabylookonlittlebaby_710",
         {{23, {stop(), call("lookBabyDone")}}},
         2,
         isA<Step3_Cradlewee, Step4_Cradlewee>},
        {"hangingtoyanimation1_768",
         {{26, {stopSound(S::SOUND_HANGING)}},
          {48, {stopSound(S::SOUND_HANGING)}},
          {58, {stop(), holderTo(1)}}}},
        {"bodyBabynuvisheeepotty_711",
         {{9, {cue("talk")}}, {20, {cue("stopTalk")}}, {28, {stop(), call(&L3::callMom)}}}},
        {"bodyBabynuvicallingmama_712", {{60, {stop(), call(&L3::dirtyNappy)}}}},
        {"bodyBabysprinklepowder_713", {{79, {stop(), call(&L3::powderDone)}}}},
        {"bro_side_babynormal1copy3_766", {{65, {stop(), call(&L3::powderDone)}}}},
        // A feeding of the mother that no wish of the level opens.
        {"bro_sidebabyMilkdrinkingdis_733", {{13, {stopSound(S::SOUND_MILK1)}}}},
        {"momcomenormaldrinkmilk2_732", {{10, {stop(), call(&L3::milkDone)}}}},
    };
    static const std::vector<ClipRow> served = serving(2, isA<Step3_Cradlewee>, rows);
    return served;
}

} // namespace cw::cradlewee
