// The animation clips of level 4: Nuvi's poses of the lollypop, the doll, the story, the reading and the
// pacifier, the mother's "no", the crib's blanket and the infant falling asleep.

#include "LevelClips.hpp"
#include "Step4_Cradlewee.hpp"

#include "sound/catalogues/CradleweeSounds.hpp"

namespace cw::cradlewee {

using namespace clip;

namespace {

using L4 = Step4_Cradlewee;
using S = CradleweeSounds;

} // namespace

const std::vector<ClipRow>& level4Clips() {
    static const std::vector<ClipRow> rows{
        {"bodyBabygivelollypop_808", {{19, {call(&L4::motherSaysNo)}}, {39, {stop()}}}},
        {"momcomenonuvi_805", {{20, {stop(), call(&L4::noNuvi)}}}},
        {"bodyBabyOKMom_823", {{12, {cue("ok")}}, {24, {stop(), call(&L4::eatLollypop)}}}},
        {"bodyBabyshowsdoll_812",
         {{31, {stopSound(S::SOUND_CRY1), cue("laugh1")}}, {62, {stop(), call(&L4::dollShowed)}}}},
        {"bodyBabyprincessstory_814", {{40, {stop(), call(&L4::wantStory)}}}},
        {"bodyBabyreadystory_815",
         {{14, {call(&L4::brotherThinks)}},
          {33, {stopSound(S::SOUND_TALK)}},
          {41, {stop(), call(&L4::readingDone)}}}},
        {"blnket001animation_809", {{1, {stop()}}, {8, {stop(), call(&L4::blanketDone)}}}},
        {"bodyBabypacifieronbabymouth_817", {{26, {stop(), call(&L4::pacifierDone)}}}},
        {"bro_side_babynormalsleep_835", {{17, {stop(), call(&L4::brotherSleeing)}}}, 3},
    };
    static const std::vector<ClipRow> served = serving(2, isA<Step4_Cradlewee>, rows);
    return served;
}

} // namespace cw::cradlewee
