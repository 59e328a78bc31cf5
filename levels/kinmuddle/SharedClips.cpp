#include "SharedClips.hpp"

#include "KinmuddleLevel.hpp"
#include "KinmuddlePopup.hpp"
#include "PoseClips.hpp"
#include "Step1_Kinmuddle.hpp"
#include "Step2_Kinmuddle.hpp"
#include "Step3_Kinmuddle.hpp"
#include "Step4_Kinmuddle.hpp"

#include "episode/kit/WishBubble.hpp"

#include "runtime/ClassSpace.hpp"

namespace cw {

namespace {

using L = KinmuddleLevel;

void addClips(const std::vector<ClipScript>& scripts, EpisodeStatics& statics,
              const rt::LibraryPtr& library) {
    for (const ClipScript& script : scripts)
        rt::ClassSpace::shared().registerClass(
            script.symbol, [&script, &statics] { return std::make_shared<ScriptedClip>(script, statics); },
            library);
}

} // namespace

const std::vector<ClipScript>& sharedClips() {
    static const std::vector<ClipScript> clips = {
        pose<L>("nanny_side_normal_28_rattle_474", 2,
                {{13, all<L>({stops<L>(), cue<L>("rattle"), calls<L>(&L::rattleGiven)})}}),
        pose<L>(
            "bodyBabynormalsitnthinkcopy_603", 2,
            {{12, counted<L>(&L::loopCntH, 2,
                             all<L>({on<L>([](L& l) { l.close("hintH"); }), calls<L>(&L::actionDoneH)}))}}),
    };
    return clips;
}

void registerLevelClips(EpisodeStatics& statics, const rt::LibraryPtr& library) {
    auto& space = rt::ClassSpace::shared();
    // A closed bubble draws nothing: its picture shows only while it opens and stands open.
    for (const char* bubble :
         {"hintnuviste01_481", "hintnannyste01copy_496", "hintnannyste02_791", "hintrufoste01_795"})
        space.registerClass(
            bubble, [] { return std::make_shared<WishBubble>(true); }, library);
    space.registerClass<KinmuddlePopup>("levelUp_Kinmuddle", library);
    addClips(sharedClips(), statics, library);
    addClips(level1Clips(), statics, library);
    addClips(level2Clips(), statics, library);
    addClips(level3Clips(), statics, library);
    addClips(level4Clips(), statics, library);
}

} // namespace cw
