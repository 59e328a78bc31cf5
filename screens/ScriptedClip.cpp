/*
 * Turns a clip's script into frame handlers and gives those actions their way to the sounds and
 * the enclosing screen. A missing controller or ancestor comes back as null, and the sound calls
 * then do nothing.
 */
#include "screens/ScriptedClip.hpp"

#include "episode/EpisodeStatics.hpp"
#include "screens/EpisodeScreen.hpp"
#include "sound/SoundController.hpp"

namespace cw {

ScriptedClip::ScriptedClip(const ClipScript& script, EpisodeStatics& statics)
    : script_(script), statics_(statics) {
    // Each handler refers to an action inside the script, so the script must outlive the clip and
    // its entries must stay in place.
    for (const auto& [frame, action] : script_.frames)
        addFrameScript(frame, [this, &action] { action(*this); });
}

ScriptedClip::~ScriptedClip() = default;

SoundController* ScriptedClip::sound() const {
    return statics_.soundController.get();
}

void ScriptedClip::playSound(int id) const {
    if (SoundController* s = sound()) s->playSound(id);
}

void ScriptedClip::stopSound(int id) const {
    if (SoundController* s = sound()) s->stopSound(id);
}

// With levels 3 the loop climbs twice from the parent; it ends early with null when the chain runs
// out.
rt::DisplayObjectContainer* ScriptedClip::ancestor(int levels) const {
    rt::DisplayObjectContainer* at = parent();
    for (int i = 1; at && i < levels; ++i)
        at = at->parent();
    return at;
}

rt::MovieClip* ScriptedClip::ancestorClip(int levels) const {
    rt::DisplayObjectContainer* at = ancestor(levels);
    return at ? at->asMovieClip() : nullptr;
}

EpisodeScreen* ScriptedClip::screen(int levels) const {
    return dynamic_cast<EpisodeScreen*>(ancestor(levels));
}

} // namespace cw
