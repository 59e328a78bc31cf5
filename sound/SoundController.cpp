/*
 * Builds a CustomSound for each catalogue row that names a library sound, then routes play, stop
 * and volume calls to it by id. The constructor adds the module's library to the shared registry
 * before it looks up any sound. playMusic stops the current music before it starts another,
 * whereas effects with different ids may overlap. Volumes are kept in two transforms that later
 * plays read, and the setters also apply them to the current music or to the effects.
 */
#include "sound/SoundController.hpp"

#include "runtime/Diagnostics.hpp"
#include "sound/SoundRegistry.hpp"

#include <string>

namespace cw {
namespace {

std::shared_ptr<CustomSound> makeSound(const SoundEntry& entry) {
    std::string soundClass(entry.soundClass);
    // Each id gets its own object, even where rows share a sound class, so their channels stay
    // independent.
    auto sound = std::make_shared<CustomSound>(soundClass, SoundRegistry::shared().find(soundClass));
    sound->setCustomVolume(entry.factor);
    if (entry.loops) sound->setLoop(true);
    return sound;
}

// An id of -1, the initial current index, yields null, so stopping before the first play does
// nothing.
CustomSound* slot(const std::vector<std::shared_ptr<CustomSound>>& table, int id) {
    return id >= 0 && id < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(id)].get()
                                                          : nullptr;
}

} // namespace

SoundController::SoundController(const SoundCatalogue& catalogue, rt::LibraryPtr library)
    : catalogue_(catalogue) {
    if (library) SoundRegistry::shared().add(*library);
    // Both tables get their full size first, because the create calls assign by index; ids without
    // a sound object stay null.
    musics.resize(catalogue.musics.size());
    sounds.resize(catalogue.effects.size());
    for (const SoundEntry& e : catalogue.musics)
        createMusicObject(e.id);
    for (const SoundEntry& e : catalogue.effects)
        createSoundObject(e.id);
    reportMissingSounds();
}

void SoundController::createMusicObject(int id) {
    const SoundEntry* e = catalogue_.music(id);
    if (!e || !e->hasSound()) return;
    musics[static_cast<std::size_t>(id)] = makeSound(*e);
}

void SoundController::createSoundObject(int id) {
    const SoundEntry* e = catalogue_.effect(id);
    if (!e || !e->hasSound()) return;
    sounds[static_cast<std::size_t>(id)] = makeSound(*e);
}

// One line for the whole catalogue: a module that forgot to hand over its library would otherwise
// report every sound it has.
void SoundController::reportMissingSounds() const {
    int missing = 0;
    std::string first;
    for (const auto* table : {&musics, &sounds})
        for (const auto& s : *table)
            if (s && !s->hasSound() && missing++ == 0) first = s->soundClass();
    if (missing == 0) return;
    rt::reportProblem(std::string(catalogue_.episode) + " sound catalogue: " + std::to_string(missing) +
                      " library sound(s) missing, first \"" + first +
                      "\"; they stay silent (is the module's library added to the sound registry?)");
}

CustomSound* SoundController::musicAt(int id) const {
    return slot(musics, id);
}
CustomSound* SoundController::effectAt(int id) const {
    return slot(sounds, id);
}

void SoundController::playMusic(int id) {
    CustomSound* music = musicAt(id);
    if (!music) {
        rt::reportProblem(std::string(catalogue_.episode) + " sound catalogue: no music id " +
                          std::to_string(id));
        return;
    }
    // With music 2 current, playMusic(5) stops 2 and starts 5; a repeated playMusic(5) starts
    // nothing while its channel is still held.
    if (currentMusicIndex != -1 && currentMusicIndex != id) stopMusic();
    if (id != currentMusicIndex) music->playSound(_musicTransform);
    // Starts the current music again after a stop, and retries when no channel was free just now.
    if (!music->_channel) music->playSound(_musicTransform);
    currentMusicIndex = id;
}

// currentMusicIndex is kept, so a later playMusic with the same id finds no channel and starts the
// music again.
void SoundController::stopMusic(int /*id*/) {
    if (CustomSound* music = musicAt(currentMusicIndex)) music->stopSound();
}

void SoundController::stopCurrentMusic() {
    stopMusic();
}

void SoundController::stopAllMusics() {
    for (const auto& m : musics)
        if (m) m->stopSound();
}

void SoundController::playSound(int id) {
    // Recorded before the lookup: after an id without a sound, stopCurrentSound stops nothing and
    // an earlier effect plays on.
    currentSoundIndex = id;
    if (CustomSound* effect = effectAt(id)) effect->playSound(_soundTransform);
}

void SoundController::stopSound(int id) {
    if (CustomSound* effect = effectAt(id)) effect->stopSound();
}

void SoundController::stopCurrentSound() {
    stopSound(currentSoundIndex);
}

void SoundController::stopAllSoundEffects() {
    for (const auto& s : sounds)
        if (s) s->stopSound();
}

void SoundController::setMusicVolume(double v) {
    if (!(v >= 0)) v = 0; // also NaN
    if (v > 100) v = 100;
    _musicTransform.volume = v / 100;
    if (CustomSound* music = musicAt(currentMusicIndex)) music->setVolume(v);
}

void SoundController::setSoundVolume(double v) {
    if (!(v >= 0)) v = 0;
    // At 150 with a factor of 0.5, a later play gets 1.5 x 0.5 = 0.75 and a tracked channel 150 x
    // 0.5 / 100 = 0.75.
    _soundTransform.volume = v / 100;
    for (const auto& s : sounds)
        if (s) s->setVolume(v);
}

bool SoundController::musicPlaying(int id) const {
    CustomSound* m = musicAt(id);
    return m && m->playing();
}

bool SoundController::effectPlaying(int id) const {
    CustomSound* s = effectAt(id);
    return s && s->playing();
}

} // namespace cw
