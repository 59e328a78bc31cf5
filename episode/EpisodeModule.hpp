#pragma once
// What every episode module's registration function does: load the module's library
// (<assetsDir>/<Episode>/library.json), register it in the class space, and register the module's
// classes by name, bound to the library's symbols of the same names. The module's code is in its own
// namespace; the exported function only calls into it:
//
//     namespace cw::sample {
//     bool registerModule(const char* assetsDir, rt::Levels levels) {
//         EpisodeModule module(Sample::settings(), Sample::statics(), assetsDir, levels);
//         if (!module.ok()) return false;
//         module.add<Sample>("Sample");
//         module.add<Container_Sample>("Container_Sample");
//         ...
//         return true;
//     }
//     } // namespace cw::sample
//
//     CW_MODULE_EXPORT bool cw_register_module(const char* assetsDir, rt::Levels levels) {
//         return cw::sample::registerModule(assetsDir, levels);
//     }

#include "episode/LevelContainer.hpp"

#include "runtime/ClassSpace.hpp"
#include "runtime/Fwd.hpp"
#include "runtime/services/ModuleApi.hpp"

#include <memory>
#include <string>
#include <type_traits>

namespace cw {

struct EpisodeSettings;
struct EpisodeStatics;

class EpisodeModule {
public:
    // Loads and registers the library; its errors are reported one per line. `levels` are the levels the
    // module's level container builds.
    EpisodeModule(const EpisodeSettings& settings, EpisodeStatics& statics, const char* assetsDir,
                  rt::Levels levels);

    bool ok() const { return library_ != nullptr; }
    const rt::LibraryPtr& library() const { return library_; }

    // A level container class (constructed from rt::Levels) is made with the module's levels.
    template <class T> void add(const std::string& name) {
        if constexpr (std::is_base_of_v<LevelContainer, T>)
            rt::ClassSpace::shared().registerClass(
                name, [levels = levels_] { return std::make_shared<T>(levels); }, library_);
        else
            rt::ClassSpace::shared().registerClass<T>(name, library_);
    }

private:
    // Beside every level class, a stand-in under standInClassName(level class), which the container
    // builds with rt::Levels::StandIns.
    void addStandInLevels();

    const EpisodeSettings& settings_;
    EpisodeStatics& statics_;
    const rt::Levels levels_;
    rt::LibraryPtr library_;
};

} // namespace cw
