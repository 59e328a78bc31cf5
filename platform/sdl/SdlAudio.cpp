#include "platform/sdl/SdlAudio.hpp"

#include "platform/sdl/DeviceProbe.hpp"
#include "platform/sdl/SdlMixer.hpp"
#include "platform/sdl/SoundSynth.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace rt {
namespace {

bool openDevice(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return false;
    }
    // No format changes allowed: SDL converts, so synthesized samples always match the device.
    if (Mix_OpenAudioDevice(SdlAudio::SAMPLE_RATE, AUDIO_S16SYS, MixerDevice::OUTPUT_CHANNELS, 1024, nullptr,
                            0) != 0) {
        why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// The worker's work: a sound's samples, the same in both output channels.
StereoSamples synthesizeStereo(const SoundDef& sound, std::stop_token stop) {
    std::vector<std::int16_t> mono = synthesizeSound(sound, SdlAudio::SAMPLE_RATE, stop);
    StereoSamples stereo(mono.size() * MixerDevice::OUTPUT_CHANNELS);
    for (std::size_t i = 0; i < mono.size(); ++i)
        stereo[2 * i] = stereo[2 * i + 1] = mono[i];
    return stereo;
}

} // namespace

SdlAudio::SdlAudio() {
    static bool said = false; // what the audio probe found is said once per run
    std::string why;
    // Where no sound card or sound server can exist, SDL goes straight to its dummy driver: trying ALSA
    // first would only print its configuration errors.
    bool mayExist = soundDeviceMayExist(processEnvironment(), realFiles());
    if (!mayExist) why = "no sound card or sound server found";
    if (!mayExist || !openDevice(why)) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string dummyWhy;
        dummy_ = openDevice(dummyWhy);
        if (!said) {
            said = true;
            if (dummy_)
                std::fprintf(stderr, "cradlewee: no sound device (%s); sound is silent\n", why.c_str());
            else
                std::fprintf(stderr,
                             "cradlewee: no sound device (%s), not even the dummy driver (%s); no sound\n",
                             why.c_str(), dummyWhy.c_str());
        }
        if (!dummy_) return;
    } else if (!said) {
        said = true;
        const char* driver = SDL_GetCurrentAudioDriver();
        std::fprintf(stderr, "cradlewee: sound through %s\n", driver ? driver : "the sound device");
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    dummy_ = driver && std::strcmp(driver, "dummy") == 0;
    sounds_ = std::make_unique<MixerSounds>(std::make_unique<SdlMixer>(), SAMPLE_RATE, synthesizeStereo,
                                            KEPT_BYTES);
}

SdlAudio::~SdlAudio() {
    if (!sounds_) return;
    sounds_.reset(); // every channel halted and the worker joined before the device closes
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<SoundChannel> SdlAudio::play(const SoundDef& sound, double startMs, int loops,
                                             const SoundTransform& transform) {
    return sounds_ ? sounds_->play(sound, startMs, loops, transform) : nullptr;
}

void SdlAudio::stopAll() {
    if (sounds_) sounds_->stopAll();
}

void SdlAudio::deliverReady() {
    if (sounds_) sounds_->deliverReady();
}

} // namespace rt
