#pragma once
// What every episode module's registration function does: load the module's library
// (<assetsDir>/<Episode>/library.json), register it in the class space, and register the module's
// classes by name, bound to the library's symbols of the same names. The module's code is in its own
// namespace; the exported function only calls into it:
//
//     namespace cw::sample {
//     bool registerModule(const char* assetsDir) {
//         EpisodeModule module(Sample::settings(), Sample::statics(), assetsDir);
//         if (!module.ok()) return false;
//         module.add<Sample>("Sample");
//         ...
//         return true;
//     }
//     } // namespace cw::sample
//
//     CW_MODULE_EXPORT bool cw_register_module(const char* assetsDir) {
//         return cw::sample::registerModule(assetsDir);
//     }

#include "runtime/ClassSpace.hpp"
#include "runtime/Fwd.hpp"

#include <string>

namespace cw {

struct EpisodeSettings;
struct EpisodeStatics;

class EpisodeModule {
public:
    // Loads and registers the library; its errors are reported one per line.
    EpisodeModule(const EpisodeSettings& settings, EpisodeStatics& statics, const char* assetsDir);

    bool ok() const { return library_ != nullptr; }
    const rt::LibraryPtr& library() const { return library_; }

    template <class T> void add(const std::string& name) {
        rt::ClassSpace::shared().registerClass<T>(name, library_);
    }

private:
    // Beside every level class, a stand-in under standInClassName(level class), for the flow and screen
    // tests (LevelContainer::buildStandIns).
    void addStandInLevels();

    const EpisodeSettings& settings_;
    EpisodeStatics& statics_;
    rt::LibraryPtr library_;
};

} // namespace cw
