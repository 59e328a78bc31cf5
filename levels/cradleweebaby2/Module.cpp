// The CradleweeBaby2 module's one exported function: registers its library and classes.

#include "BabyLevelUp.hpp"
#include "Container_CradleweeBaby2.hpp"
#include "CradleweeBaby2.hpp"
#include "LevelClips.hpp"
#include "Step1_CradleweeBaby2.hpp"
#include "Step2_CradleweeBaby2.hpp"
#include "Step3_CradleweeBaby2.hpp"
#include "Step4_CradleweeBaby2.hpp"
#include "Step5_CradleweeBaby2.hpp"
#include "Step_CradleweeBaby2.hpp"

#include "episode/EpisodeModule.hpp"
#include "episode/EpisodeStatics.hpp"
#include "episode/kit/StarRating.hpp"
#include "episode/kit/WishBubble.hpp"
#include "runtime/services/ModuleApi.hpp"
#include "screens/ScreenRegistry.hpp"
#include "sound/catalogues/CradleweeBaby2Sounds.hpp"

namespace cw::cradleweebaby2 {
namespace {

// The popup, its smiley stars and the bubbles that every level shares, then each level's own clips.
void registerClips(const EpisodeModule& module) {
    using S = CradleweeBaby2Sounds;
    // The symbols go into the one class space shared by the process, each tied to this module's
    // library, so a clip is found by its symbol name and built from the right assets.
    auto& space = rt::ClassSpace::shared();
    const auto& lib = module.library();
    space.registerClass<BabyLevelUp>("Levelup_295", lib);
    space.registerClass(
        "star_appe4_01_298",
        [] {
            // A smiley rating: 1 shows three stars, 2 two, 3 one.
            return std::make_shared<StarRating>(
                CradleweeBaby2::statics(),
                StarRating::threeStars(S::SOUND_STAR1, S::SOUND_STAR2, S::SOUND_STAR3),
                &EpisodeStatics::clickLevelup, [](const EpisodeStatics& s) {
                    // The cast to int comes first, so a fractional value would be cut toward zero
                    // before it is compared.
                    const int star = static_cast<int>(s.star);
                    // Only 2 and 3 are tested; 1 and whatever else is stored, 0 included, falls
                    // through to three stars.
                    return star == 2 ? 2 : star == 3 ? 1 : 3;
                });
        },
        lib);
    // These symbols need no settings of their own, so another bubble of this kind takes only its
    // name in the list.
    for (const char* bubble :
         {"hintbubblenvi1_625", "hintbubblenvi2_820", "RufoHIntBubble_832", "hintbubblenvistep3_973",
          "hintbubblenvi3_271", "hintbubblenvistep3grannyhint_282", "babyBubble5"})
        space.registerClass<WishBubble>(bubble, lib);
    // The list holds the tables' addresses, so walking it copies no rows.
    for (const auto* table :
         {&sharedClips(), &level1Clips(), &level2Clips(), &level3Clips(), &level4Clips(), &level5Clips()})
        registerClipTable(*table, CradleweeBaby2::statics(), lib);
}

bool registerModule(const char* assetsDir, rt::Levels levels) {
    EpisodeModule module(CradleweeBaby2::settings(), CradleweeBaby2::statics(), assetsDir, levels);
    // A failed module gives up here, before this function has added a class, a clip table or a
    // screen.
    if (!module.ok()) return false;
    module.add<CradleweeBaby2>("CradleweeBaby2");
    module.add<Container_CradleweeBaby2>("Container_CradleweeBaby2");
    module.add<Step_CradleweeBaby2>("Step_CradleweeBaby2");
    module.add<Step1_CradleweeBaby2>("Step1_CradleweeBaby2");
    module.add<Step2_CradleweeBaby2>("Step2_CradleweeBaby2");
    module.add<Step3_CradleweeBaby2>("Step3_CradleweeBaby2");
    module.add<Step4_CradleweeBaby2>("Step4_CradleweeBaby2");
    module.add<Step5_CradleweeBaby2>("Step5_CradleweeBaby2");
    registerClips(module);
    registerScreens(EpisodeId::CradleweeBaby2, CradleweeBaby2::statics(), module.library());
    return true;
}

} // namespace
} // namespace cw::cradleweebaby2

// registerModule has internal linkage in its unnamed namespace, so this exported function at
// global scope is the way in from outside; it hands the result back unchanged.
CW_MODULE_EXPORT bool cw_register_module(const char* assetsDir, rt::Levels levels) {
    return cw::cradleweebaby2::registerModule(assetsDir, levels);
}
