/*
 * Loads an episode's library, registers it in the shared class space, then registers one
 * placeholder level class for each row of the level table. Any failure leaves library_ null, which
 * is how ok() tells the caller to stop before add() binds classes to it.
 */
#include "episode/EpisodeModule.hpp"

#include "episode/EpisodeSettings.hpp"
#include "episode/LevelBase.hpp"
#include "episode/StandIn.hpp"
#include "episode/StandInArt.hpp"

#include "runtime/Diagnostics.hpp"
#include "runtime/PassedOverForm.hpp"
#include "runtime/library/LibraryLoader.hpp"

namespace cw {

EpisodeModule::EpisodeModule(const EpisodeSettings& settings, EpisodeStatics& statics, const char* assetsDir,
                             rt::Levels levels)
    : settings_(settings), statics_(statics), levels_(levels) {
    // A null assetsDir means the working directory: with the name Sample the path becomes
    // ./Sample/library.json.
    const std::string file = std::string(assetsDir ? assetsDir : ".") + "/" + settings.name + "/library.json";
    rt::LibraryLoadResult result = rt::loadLibrary(file);
    rt::reportPassedOver(result);
    for (const std::string& line : result.errors)
        rt::reportEscapedProblem(line); // the loader escaped its words as they joined each line
    if (!result.ok()) return;
    library_ = result.library;
    rt::ClassSpace::shared().registerLibrary(library_);
    addStandInLevels();
}

namespace {

// A stand-in on the plain level base: the flow needs no more of a level than LevelBase gives.
class StandInLevelOfRow : public StandInLevel<LevelBase> {
public:
    StandInLevelOfRow(const EpisodeSettings& settings, EpisodeStatics& statics)
        : StandInLevel<LevelBase>(settings, statics) {}
};

} // namespace

void EpisodeModule::addStandInLevels() {
    rt::LibraryPtr art = standInLevelArt(settings_);
    for (const LevelEntry& entry : settings_.levels) {
        // The lambda binds through these references to the row and statics themselves; capturing
        // this would dangle once the short-lived module object is gone.
        const EpisodeSettings& settings = settings_;
        EpisodeStatics& statics = statics_;
        rt::ClassSpace::shared().registerClass(
            standInClassName(entry.className),
            [&settings, &statics] { return std::make_shared<StandInLevelOfRow>(settings, statics); }, art);
    }
}

} // namespace cw
