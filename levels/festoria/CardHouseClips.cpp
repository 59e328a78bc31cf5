// Nuvi's poses in the card house: each card she lays and each batch of toys she puts in ends by asking
// for the next; the cheering counts its passes; "I built it" hands back to the living room.

#include "FestoriaClips.hpp"
#include "Festoria_MiniStep.hpp"

namespace cw::festoria {

using M = Festoria_MiniStep;
using namespace clip;

const std::vector<ClipRow>& cardHouseClips() {
    static const std::vector<ClipRow> rows = {
        {"NVsitting_carddrop_137",
         {{7, {cue("objectPlaced")}}, {12, {all({stop(), call(&M::nuviAskForCard22)})}}}},
        {"NVsitting_carddrop2_140",
         {{7, {cue("objectPlaced")}}, {11, {all({stop(), call(&M::nuviAskForCard33)})}}}},
        {"NVsitting_carddrop3_141",
         {{7, {cue("objectPlaced")}}, {12, {all({stop(), call(&M::nuviAskForCard44)})}}}},
        {"NVsitting_carddrop4_142",
         {{9, {cue("objectPlaced")}}, {13, {all({stop(), call(&M::houseMakingDone)})}}}},
        {"NVsitting_carddrop5_144",
         {{6, {cue("objectPlaced")}}, {12, {all({stop(), call(&M::toysPuttingDone)})}}}},
        {"NVsitting_Drop_Toys_1_159",
         {{4, {cue("toyEpSound")}}, {12, {all({stop(), call(&M::toysPuttingDone)})}}}},
        {"NVsitting_Drop_Toys_2_160",
         {{4, {cue("toyEpSound")}}, {12, {all({stop(), call(&M::toysPuttingDone1)})}}}},
        {"NVsitting_Drop_Toys_3_161",
         {{3, {cue("toyEpSound")}}, {11, {all({stop(), call(&M::toysPuttingDone2)})}}}},
        {"NVsitting_hurry_132", {{11, {with<M>([](M& scene, Clip& clip) { scene.hurrayPass(clip); })}}}},
        {"NVsitting_SayDoneit_133", {{3, {cue("builtIt")}}, {35, {all({stop(), call(&M::nuviZoomDone)})}}}},
    };
    static const std::vector<ClipRow> served = serving(2, isA<Festoria_MiniStep>, rows);
    return served;
}

} // namespace cw::festoria
