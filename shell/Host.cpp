/*
 * Sets up the host for a front end and keeps its process-wide settings. registerHost loads the
 * host library and, only if that succeeds, registers the host's classes and the library itself in
 * the shared class space. The folders and the tracking id live in one Settings object that the
 * host class reads later through the getters. Module loads are passed on to ModuleLoader.
 */
#include "shell/Host.hpp"

#include "runtime/ClassSpace.hpp"
#include "runtime/Diagnostics.hpp"
#include "runtime/PassedOverForm.hpp"
#include "runtime/library/LibraryLoader.hpp"
#include "shell/ExitScreen.hpp"
#include "shell/Mc_credit.hpp"
#include "shell/ModuleLoader.hpp"
#include "shell/Plume_preloader_BarDisplay_sg_gfxprecopy_90.hpp"
#include "shell/SKJ_Skilletjoy_preloader_animationpre_87.hpp"
#include "shell/SWCClass.hpp"
#include "shell/buttonspre_97.hpp"

#include <filesystem>
#include <iostream>
#include <memory>

#ifndef CW_MODULE_DIR
// Applies only when the build does not define the folder itself.
#define CW_MODULE_DIR "modules"
#endif
#ifndef CW_ANALYTICS_ID
#define CW_ANALYTICS_ID ""
#endif

namespace shell {
namespace {

struct Settings {
    std::string assetsDir;
    std::string moduleDir = CW_MODULE_DIR;
    std::string trackingId = CW_ANALYTICS_ID;
};

// The object is created on first use, so the setters work before registerHost has run.
Settings& settings() {
    static Settings s;
    return s;
}

} // namespace

bool registerHost(const std::string& dir, rt::Levels levels) {
    // Stored before the load, so assetsDir() answers with this folder even after a failed
    // registration.
    settings().assetsDir = dir;
    const std::string path = (std::filesystem::path(dir) / "host" / "library.json").string();
    rt::LibraryLoadResult loaded = rt::loadLibrary(path);
    rt::reportPassedOver(loaded);
    if (!loaded.ok()) {
        for (const std::string& line : loaded.errors)
            std::cerr << "cradlewee: " << line << '\n';
        return false;
    }
    const rt::LibraryPtr& library = loaded.library;
    rt::ClassSpace& space = rt::ClassSpace::shared();
    // Needs a factory of its own because the constructor takes `levels`; the classes below are
    // registered by type alone.
    space.registerClass(
        "SWCClass", [levels] { return std::make_shared<SWCClass>(levels); }, library);
    space.registerClass<ExitScreen>("ExitScreen", library);
    space.registerClass<SKJ_Skilletjoy_preloader_animationpre_87>("SKJ_Skilletjoy_preloader_animationpre_87",
                                                                  library);
    space.registerClass<Plume_preloader_BarDisplay_sg_gfxprecopy_90>(
        "Plume_preloader_BarDisplay_sg_gfxprecopy_90", library);
    space.registerClass<buttonspre_97>("buttonspre_97", library);
    space.registerClass<Mc_credit>("Mc_credit", library);
    space.registerLibrary(library);
    return true;
}

const std::string& assetsDir() {
    return settings().assetsDir;
}

// Call this before the host is constructed: its module loader is given the folder then and does
// not follow a later change.
void setModuleDir(std::string dir) {
    settings().moduleDir = std::move(dir);
}
const std::string& moduleDir() {
    return settings().moduleDir;
}

void setTrackingId(std::string id) {
    settings().trackingId = std::move(id);
}
const std::string& trackingId() {
    return settings().trackingId;
}

void deliverModuleLoads() {
    ModuleLoader::deliverPending();
}

} // namespace shell
