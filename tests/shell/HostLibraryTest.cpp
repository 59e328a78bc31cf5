// Every instance name and frame that the host's code uses exists in its library.

#include "runtime/library/LibraryLoader.hpp"
#include "shell/Plume_preloader_BarDisplay_sg_gfxprecopy_90.hpp"
#include "shell/SWCClass.hpp"

#include <gtest/gtest.h>

namespace {

// The games whose menu thumbnails the host library draws: each listed episode's row, from its
// tests/<episode>/cases/HostThumbnail.inc. A game without one plays from the menu's stand-in button.
const char* const drawnThumbnails[] = {
#include "cases/HostThumbnail.inc"
};

TEST(HostLibrary, HasEveryNameTheHostUses) {
    const rt::LibraryLoadResult loaded = rt::loadLibrary(CW_SOURCE_DIR "/assets/host/library.json");
    ASSERT_TRUE(loaded.ok()) << (loaded.errors.empty() ? "" : loaded.errors.front());
    const rt::Library& library = *loaded.library;

    std::vector<std::string> hostPaths = {"btn_Games", "btn_back", "gtext",          "mc2",           "bar",
                                          "bar.bar1",  "bar.bar",  "bar.bar.start1", "bar.bar.start2"};
    hostPaths.push_back("btn_Games." + shell::SWCClass::gamelist.front()); // the host's own game
    for (const char* game : drawnThumbnails)
        hostPaths.push_back(std::string("btn_Games.") + game);
    EXPECT_EQ(rt::checkNames(library, "SWCClass", hostPaths, {}), std::vector<std::string>{});
    EXPECT_EQ(rt::checkNames(library, "ExitScreen",
                             {"blackPatch", "exitpopup", "exitpopup.btnYes", "exitpopup.btnNo"}, {}),
              std::vector<std::string>{});

    const rt::Symbol* preloader = library.symbol("SKJ_Skilletjoy_preloader_animationpre_87");
    const rt::Symbol* barDisplay = library.symbol("Plume_preloader_BarDisplay_sg_gfxprecopy_90");
    ASSERT_TRUE(preloader && barDisplay);
    EXPECT_GE(preloader->frames, 12);
    EXPECT_EQ(barDisplay->frames, shell::Plume_preloader_BarDisplay_sg_gfxprecopy_90::READY_FRAME);
    // Behaviour classes carry the clips' actions; library actions on them would compete.
    EXPECT_TRUE(preloader->actions.empty());
    EXPECT_TRUE(barDisplay->actions.empty());
}

} // namespace
