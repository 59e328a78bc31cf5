#pragma once
// The one sound-controller mechanism of all nine episodes: one CustomSound per id of the episode's
// catalogue, a music volume and an effects volume, the current music and the current effect. Muting is a
// volume of 0; nothing here ever switches sound off or fades. Ids are the catalogue's constants.

#include "runtime/Fwd.hpp"
#include "runtime/services/Sound.hpp"
#include "sound/CustomSound.hpp"
#include "sound/SoundCatalogue.hpp"

#include <memory>
#include <vector>

namespace cw {

class SoundController {
public:
    static constexpr double START_VOLUME = 0.6;

    // Creates every sound object of the catalogue. The library sounds come from the run's registry; a
    // module library given here is added to it first (names already there keep their first sound).
    explicit SoundController(const SoundCatalogue& catalogue, rt::LibraryPtr library = nullptr);
    virtual ~SoundController() = default;
    SoundController(const SoundController&) = delete;
    SoundController& operator=(const SoundController&) = delete;

    void createMusicObject(int id);
    void createSoundObject(int id);

    void playMusic(int id);
    void stopMusic(int id = -1); // stops the current music whatever id says
    void stopCurrentMusic();
    void stopAllMusics();

    void playSound(int id);
    void stopSound(int id);
    void stopCurrentSound();
    void stopAllSoundEffects();

    void setMusicVolume(double v); // percent, clamped to 0..100
    void setSoundVolume(double v); // percent, raised to 0 when negative, no upper clamp

    std::vector<std::shared_ptr<CustomSound>> musics; // by music id
    std::vector<std::shared_ptr<CustomSound>> sounds; // by effect id; null where the id has no sound
    rt::SoundTransform _musicTransform{START_VOLUME, 0};
    rt::SoundTransform _soundTransform{START_VOLUME, 0};
    int currentMusicIndex = -1;
    int currentSoundIndex = -1;

    const SoundCatalogue& catalogue() const { return catalogue_; }
    // For scripts and tests: the id's object tracks a channel that is still sounding.
    bool musicPlaying(int id) const;
    bool effectPlaying(int id) const;

private:
    CustomSound* musicAt(int id) const;
    CustomSound* effectAt(int id) const;
    void reportMissingSounds() const;

    const SoundCatalogue& catalogue_;
};

} // namespace cw
