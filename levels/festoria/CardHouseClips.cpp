// Nuvi's poses in the card house: each card she lays and each batch of toys she puts in ends by asking
// for the next; the cheering counts its passes; "I built it" hands back to the living room.

#include "Festoria_MiniStep.hpp"
#include "PartyClips.hpp"

namespace cw {

using M = Festoria_MiniStep;
using namespace partyclip;

const std::vector<ClipScript>& cardHouseClips() {
    static const std::vector<ClipScript> rows = {
        {"NVsitting_carddrop_137", {{7, cue<M>("objectPlaced")}, {12, stopAndCall(&M::nuviAskForCard22)}}},
        {"NVsitting_carddrop2_140", {{7, cue<M>("objectPlaced")}, {11, stopAndCall(&M::nuviAskForCard33)}}},
        {"NVsitting_carddrop3_141", {{7, cue<M>("objectPlaced")}, {12, stopAndCall(&M::nuviAskForCard44)}}},
        {"NVsitting_carddrop4_142", {{9, cue<M>("objectPlaced")}, {13, stopAndCall(&M::houseMakingDone)}}},
        {"NVsitting_carddrop5_144", {{6, cue<M>("objectPlaced")}, {12, stopAndCall(&M::toysPuttingDone)}}},
        {"NVsitting_Drop_Toys_1_159", {{4, cue<M>("toyEpSound")}, {12, stopAndCall(&M::toysPuttingDone)}}},
        {"NVsitting_Drop_Toys_2_160", {{4, cue<M>("toyEpSound")}, {12, stopAndCall(&M::toysPuttingDone1)}}},
        {"NVsitting_Drop_Toys_3_161", {{3, cue<M>("toyEpSound")}, {11, stopAndCall(&M::toysPuttingDone2)}}},
        {"NVsitting_hurry_132", {{11, on<M>([](M& scene, ScriptedClip& clip) { scene.hurrayPass(clip); })}}},
        {"NVsitting_SayDoneit_133", {{3, cue<M>("builtIt")}, {35, stopAndCall(&M::nuviZoomDone)}}},
    };
    return rows;
}

} // namespace cw
