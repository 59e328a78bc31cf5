#include "platform/sdl/SdlAudio.hpp"

#include "platform/sdl/DeviceProbe.hpp"
#include "platform/sdl/SdlMixer.hpp"
#include "platform/sdl/SoundSynth.hpp"

#include <SDL.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

namespace rt {
namespace {

// The worker's work: a sound's samples, the same in both output channels.
StereoSamples synthesizeStereo(const SoundDef& sound, std::stop_token stop) {
    std::vector<std::int16_t> mono = synthesizeSound(sound, SdlAudio::SAMPLE_RATE, stop);
    StereoSamples stereo(mono.size() * MixerDevice::OUTPUT_CHANNELS);
    for (std::size_t i = 0; i < mono.size(); ++i)
        stereo[2 * i] = stereo[2 * i + 1] = mono[i];
    return stereo;
}

// What the audio probe found is said once per run.
void sayOnce(const std::string& line) {
    static bool said = false;
    if (!said) std::fprintf(stderr, "cradlewee: %s\n", line.c_str());
    said = true;
}

} // namespace

SdlAudio::SdlAudio()
    : sounds_(std::make_unique<MixerSounds>(nullptr, SAMPLE_RATE, synthesizeStereo, KEPT_BYTES)) {
    // Where no sound card or sound server can exist, SDL goes straight to its dummy driver: trying ALSA
    // first would only print its configuration errors.
    if (!soundDeviceMayExist(processEnvironment(), realFiles())) {
        fallBack("no sound card or sound server found");
        return;
    }
    opening_ = std::make_unique<AudioOpening>();
    openingSince_ = std::chrono::steady_clock::now();
}

SdlAudio::~SdlAudio() {
    if (release()) closeAudioDevice();
}

bool SdlAudio::release() {
    sounds_.reset(); // every channel halted and the worker joined before the device closes
    if (opening_ && !opening_->giveUp() && opening_->state() == AudioOpening::State::Opened)
        deviceOpen_ = true; // opened since the last look
    opening_.reset();
    return std::exchange(deviceOpen_, false);
}

bool SdlAudio::closeInTime() {
    return !release() || closeAudioDeviceWithin(CLOSE_BOUND);
}

void SdlAudio::waitForDevice(std::chrono::milliseconds bound) {
    if (opening_) opening_->wait(bound);
    settle();
}

void SdlAudio::settle() {
    if (!opening_) return;
    AudioOpening::State state = opening_->state();
    if (state == AudioOpening::State::Opening) {
        if (std::chrono::steady_clock::now() - openingSince_ < OPEN_BOUND) return;
        if (opening_->giveUp()) {
            opening_.reset();
            sounds_.reset();
            sayOnce("the sound device did not answer within " +
                    std::to_string(std::chrono::duration_cast<std::chrono::seconds>(OPEN_BOUND).count()) +
                    " s; sound is silent");
            return;
        }
        state = opening_->state(); // it ended just now
    }
    const std::string why = opening_->why();
    opening_.reset();
    if (state == AudioOpening::State::Opened) {
        const char* driver = SDL_GetCurrentAudioDriver();
        sayOnce(std::string("sound through ") + (driver ? driver : "the sound device"));
        attachDevice();
    } else {
        fallBack(why);
    }
}

void SdlAudio::attachDevice() {
    deviceOpen_ = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    dummy_ = driver && std::strcmp(driver, "dummy") == 0;
    sounds_->attach(std::make_unique<SdlMixer>());
}

void SdlAudio::fallBack(const std::string& why) {
    // By hint rather than by the environment: other threads may read the environment meanwhile.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    std::string dummyWhy;
    if (!openAudioDevice(dummyWhy)) {
        sayOnce("no sound device (" + why + "), not even the dummy driver (" + dummyWhy + "); no sound");
        sounds_.reset();
        return;
    }
    sayOnce("no sound device (" + why + "); sound is silent");
    attachDevice();
}

std::shared_ptr<SoundChannel> SdlAudio::play(const SoundDef& sound, double startMs, int loops,
                                             const SoundTransform& transform) {
    settle();
    return sounds_ ? sounds_->play(sound, startMs, loops, transform) : nullptr;
}

void SdlAudio::stopAll() {
    if (sounds_) sounds_->stopAll();
}

void SdlAudio::deliverReady() {
    settle();
    if (sounds_) sounds_->deliverReady();
}

} // namespace rt
