/*
 * Builds the object that a run plays and puts it on the stage: a symbol of a given library, or the
 * host's document class when no library is named. Either way the classes are registered first and
 * the root is created from the shared class space afterwards. Failures come back as a session with
 * a null root and an error text, and then nothing is added to the stage.
 */
#include "app/Session.hpp"

#include "app/ClassModule.hpp"
#include "app/PictureModule.hpp"
#include "runtime/ClassSpace.hpp"
#include "runtime/Diagnostics.hpp"
#include "runtime/PassedOverForm.hpp"
#include "runtime/Random.hpp"
#include "runtime/Stage.hpp"
#include "runtime/library/LibraryLoader.hpp"
#include "runtime/library/PrintableText.hpp"
#include "shell/Host.hpp"

namespace app {
namespace {

rt::Levels levelsOf(const Options& o) {
    return o.standInLevels ? rt::Levels::StandIns : rt::Levels::Real;
}

Session fromLibrary(const Options& o) {
    const std::string& file = o.library;
    rt::LibraryLoadResult loaded = rt::loadLibrary(file);
    // Reported before the check, so it is done for a failed load as well.
    rt::reportPassedOver(loaded);
    if (!loaded.ok()) {
        std::string lines;
        for (const auto& e : loaded.errors)
            lines += (lines.empty() ? "" : "\n") + e;
        // Falls back to a general text so that a failed load never has an empty error.
        return {nullptr, lines.empty() ? rt::printable(file) + ": the library did not load" : lines};
    }
    if (!loaded.library->symbol(o.root))
        return {nullptr, rt::printable(file) + ": no symbol \"" + rt::printable(o.root) + "\""};
    rt::ClassSpace::shared().registerLibrary(loaded.library);
    // The module is loaded before the root is created, so its classes can take part in building
    // it.
    if (!o.classes.empty()) {
        if (std::string error = loadClassModule(o.classes, assetsDir(o), levelsOf(o)); !error.empty())
            return {nullptr, error};
    }
    return {rt::ClassSpace::shared().create(o.root), {}};
}

Session host(const Options& o) {
    // Both settings are made before registerHost runs, and only when given, so an empty option
    // leaves the shell's own value.
    if (!o.modulesDir.empty()) shell::setModuleDir(o.modulesDir);
    if (!o.analyticsId.empty()) shell::setTrackingId(o.analyticsId);
    if (!shell::registerHost(assetsDir(o), levelsOf(o))) return {nullptr, "the host's library did not load"};
    auto root = rt::ClassSpace::shared().create("SWCClass");
    if (!root) return {nullptr, "the host's document class SWCClass is not registered"};
    return {root, {}};
}

} // namespace

std::string assetsDir(const Options& o) {
    return o.assetsDir.empty() ? CW_SOURCE_DIR "/assets" : o.assetsDir;
}

Session startSession(const Options& o) {
    // Seeded before anything is built, so random numbers drawn while the root is created follow
    // the seed too.
    if (o.seed) rt::Random::shared().seed(*o.seed);
    // Game code draws subtrees into bitmaps (the pause screen's snapshot of the level).
    installBitmapPainter();
    Session s = o.library.empty() ? host(o) : fromLibrary(o);
    if (s.root) rt::Stage::current().addChild(s.root);
    return s;
}

} // namespace app
