/*
 * Opens and closes the audio device, either directly or on a separate thread whose result is
 * waited for with a time limit. AudioOpening and its detached thread share one state block; its
 * mutex settles whether the opener takes the device or the thread has to close it.
 */
#include "platform/sdl/AudioOpening.hpp"

#include "platform/sdl/CallWithin.hpp"
#include "platform/sdl/MixerDevice.hpp"
#include "platform/sdl/SdlAudio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace rt {

bool openAudioDevice(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return false;
    }
    // No format changes allowed: SDL converts, so synthesized samples always match the device.
    if (Mix_OpenAudioDevice(SdlAudio::SAMPLE_RATE, AUDIO_S16SYS, MixerDevice::OUTPUT_CHANNELS, 1024, nullptr,
                            0) != 0) {
        why = Mix_GetError();
        // Undoes the subsystem start, so a failed opening leaves nothing for the caller to close.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void closeAudioDevice() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool closeAudioDeviceWithin(std::chrono::milliseconds bound) {
    return callWithin(bound,
                      [] {
                          closeAudioDevice();
                          return true;
                      })
        .has_value();
}

// Shared by the opener and the thread, which outlives it when given up.
struct AudioOpening::Shared {
    mutable std::mutex mutex;
    mutable std::condition_variable ended;
    State state = State::Opening;
    std::string why;
    bool abandoned = false;
};

AudioOpening::AudioOpening() : shared_(std::make_shared<Shared>()) {
    // Captures the shared block and not this, because the thread may outlive the object.
    std::thread([shared = shared_] {
        std::string why;
        const bool opened = openAudioDevice(why);
        {
            std::lock_guard lock(shared->mutex);
            // Checked under the same lock that giveUp takes, so exactly one side ends up
            // responsible for an opened device.
            if (shared->abandoned) {
                if (opened) closeAudioDevice();
            } else {
                shared->state = opened ? State::Opened : State::Failed;
                shared->why = why;
                shared->ended.notify_all();
            }
        }
        SDL_TLSCleanup(); // SDL's error text of this thread: SDL frees it only for threads of its own
    }).detach();
}

AudioOpening::~AudioOpening() {
    // Has no effect on an opening that has ended: a device already opened stays open.
    giveUp();
}

AudioOpening::State AudioOpening::state() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->state;
}

std::string AudioOpening::why() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->why;
}

AudioOpening::State AudioOpening::wait(std::chrono::milliseconds bound) const {
    std::unique_lock lock(shared_->mutex);
    // The condition also covers an opening that ended before the wait began and wakeups without
    // cause. On timeout the state is still Opening, and the thread carries on.
    shared_->ended.wait_for(lock, bound, [this] { return shared_->state != State::Opening; });
    return shared_->state;
}

bool AudioOpening::giveUp() {
    std::lock_guard lock(shared_->mutex);
    // Opened and Failed are final, so giving up after either changes nothing.
    if (shared_->state != State::Opening) return false;
    shared_->abandoned = true;
    return true;
}

} // namespace rt
