/*
 * Installs a resolver that turns a catalogue constant's name into the sound class of its entry.
 * The running catalogue is looked up at each call, so the answers follow the episode the host
 * holds at that moment.
 */
#include "app/CatalogueSoundNames.hpp"

#include "app/SoundNames.hpp"
#include "runtime/Stage.hpp"
#include "shell/SWCClass.hpp"
#include "sound/SoundCatalogue.hpp"

namespace app {
namespace {

// The catalogue of the episode the host holds now.
const cw::SoundCatalogue* runningCatalogue() {
    for (const auto& child : rt::Stage::current().children()) {
        auto* host = dynamic_cast<const shell::SWCClass*>(child.get());
        // A host with no loaded object is passed over, and then no name resolves.
        if (host && host->loadedObject) return cw::SoundCatalogue::find(host->classname);
    }
    return nullptr;
}

} // namespace

void installCatalogueSoundNames() {
    setSoundNameResolver([](const std::string& id) -> std::optional<std::string> {
        const cw::SoundCatalogue* catalogue = runningCatalogue();
        if (!catalogue) return std::nullopt;
        const cw::SoundEntry* entry = nullptr;
        // Music goes first: an id found as both gives the music entry. A negative number counts as
        // not found.
        if (int m = catalogue->musicId(id); m >= 0)
            entry = catalogue->music(m);
        else if (int e = catalogue->effectId(id); e >= 0)
            entry = catalogue->effect(e);
        if (!entry || !entry->hasSound()) return std::nullopt;
        return std::string(entry->soundClass);
    });
}

} // namespace app
