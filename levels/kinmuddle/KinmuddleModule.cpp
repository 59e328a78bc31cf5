/*
 * Registers the episode's classes by name, then its level clips and screens, in one module
 * library. Nothing is added unless the module reports that it is ok; otherwise the result is
 * false. The module, clips and screens all use the same statics object.
 */
#include "KinmuddleModule.hpp"

#include "Container_Kinmuddle.hpp"
#include "Kinmuddle.hpp"
#include "SharedClips.hpp"
#include "Step1_Kinmuddle.hpp"
#include "Step2_Kinmuddle.hpp"
#include "Step3_Kinmuddle.hpp"
#include "Step4_Kinmuddle.hpp"
#include "Step_Kinmuddle.hpp"

#include "episode/EpisodeModule.hpp"
#include "screens/ScreenRegistry.hpp"

namespace cw::kinmuddle {

bool registerKinmuddleModule(const char* assetsDir, rt::Levels levels) {
    EpisodeModule module(Kinmuddle::settings(), Kinmuddle::statics(), assetsDir, levels);
    if (!module.ok()) return false;
    module.add<Kinmuddle>("Kinmuddle");
    // This name and "Step_Kinmuddle" below must match the strings given in kinmuddleSettings().
    module.add<Container_Kinmuddle>("Container_Kinmuddle");
    module.add<Step_Kinmuddle>("Step_Kinmuddle");
    module.add<Step1_Kinmuddle>("Step1_Kinmuddle");
    module.add<Step2_Kinmuddle>("Step2_Kinmuddle");
    module.add<Step3_Kinmuddle>("Step3_Kinmuddle");
    module.add<Step4_Kinmuddle>("Step4_Kinmuddle");
    registerLevelClips(Kinmuddle::statics(), module.library());
    registerScreens(EpisodeId::Kinmuddle, Kinmuddle::statics(), module.library());
    return true;
}

} // namespace cw::kinmuddle
