/*
 * Ties library symbols to the code that drives them. The hint bubbles and the popup get classes of
 * their own, while the animated poses are described by tables of frames and steps, one shared and
 * one for each of the four levels. A single registration call walks through all of these for one
 * library, building each table as it first asks for it.
 */
#include "SharedClips.hpp"

#include "KinmuddleLevel.hpp"
#include "KinmuddlePopup.hpp"
#include "Step1_Kinmuddle.hpp"
#include "Step2_Kinmuddle.hpp"
#include "Step3_Kinmuddle.hpp"
#include "Step4_Kinmuddle.hpp"
#include "episode/clip/ClipSteps.hpp"

#include "episode/kit/WishBubble.hpp"

#include "runtime/ClassSpace.hpp"

namespace cw::kinmuddle {

namespace {

using namespace clip;

using L = KinmuddleLevel;

} // namespace

// These rows test for Step_Kinmuddle, not for one numbered level, so the same pose works in each
// level that shows it.
const std::vector<ClipRow>& sharedClips() {
    static const std::vector<ClipRow> rows = serving(
        2, isA<Step_Kinmuddle>,
        {
            {"nanny_side_normal_28_rattle_474", {{13, {stop(), cue("rattle"), call(&L::rattleGiven)}}}},
            {"bodyBabynormalsitnthinkcopy_603",
             {{12,
               {countFrom(&L::loopCntH, 2,
                          {stop(), zero(&L::loopCntH),
                           all({with<L>([](L& l, Clip&) { l.close("hintH"); }), call(&L::actionDoneH)})})}}}},
        });
    return rows;
}

void registerLevelClips(EpisodeStatics& statics, const rt::LibraryPtr& library) {
    auto& space = rt::ClassSpace::shared();
    // A closed bubble draws nothing: its picture shows only while it opens and stands open.
    for (const char* bubble :
         {"hintnuviste01_481", "hintnannyste01copy_496", "hintnannyste02_791", "hintrufoste01_795"})
        space.registerClass(
            bubble, [] { return std::make_shared<WishBubble>(true); }, library);
    space.registerClass<KinmuddlePopup>("levelUp_Kinmuddle", library);
    // The list holds addresses, so no table is copied; each is a function's static and outlives
    // the loop.
    for (const auto* table : {&sharedClips(), &level1Clips(), &level2Clips(), &level3Clips(), &level4Clips()})
        registerClipTable(*table, statics, library);
}

} // namespace cw::kinmuddle
