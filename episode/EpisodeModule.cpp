#include "episode/EpisodeModule.hpp"

#include "episode/EpisodeSettings.hpp"
#include "episode/StandInScreen.hpp"

#include "runtime/Diagnostics.hpp"
#include "runtime/library/LibraryLoader.hpp"

namespace cw {

EpisodeModule::EpisodeModule(const EpisodeSettings& settings, EpisodeStatics& statics, const char* assetsDir)
    : settings_(settings), statics_(statics) {
    const std::string file = std::string(assetsDir ? assetsDir : ".") + "/" + settings.name + "/library.json";
    rt::LibraryLoadResult result = rt::loadLibrary(file);
    for (const std::string& line : result.errors)
        rt::reportProblem(line);
    if (!result.ok()) return;
    library_ = result.library;
    rt::ClassSpace::shared().registerLibrary(library_);
}

void EpisodeModule::addStandInScreens() {
    for (const auto& [kind, className] : settings_.screenClasses) {
        const EpisodeSettings& settings = settings_;
        EpisodeStatics& statics = statics_;
        ScreenKind screenKind = kind;
        rt::ClassSpace::shared().registerClass(
            className,
            [screenKind, &settings, &statics] {
                return std::make_shared<StandInScreen>(screenKind, settings, statics);
            },
            library_);
    }
}

} // namespace cw
