#include "platform/sdl/SdlAudio.hpp"

#include "platform/sdl/DeviceProbe.hpp"
#include "platform/sdl/SoundSynth.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace rt {
namespace {

constexpr int OUTPUT_CHANNELS = 2, BYTES_PER_FRAME = 2 * OUTPUT_CHANNELS;

bool openDevice(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return false;
    }
    // No format changes allowed: SDL converts, so synthesized samples always match the device.
    if (Mix_OpenAudioDevice(SdlAudio::SAMPLE_RATE, AUDIO_S16SYS, OUTPUT_CHANNELS, 1024, nullptr, 0) != 0) {
        why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// Sounds of different modules may share a name; the key tells their descriptions apart.
std::string cacheKey(const SoundDef& s) {
    std::ostringstream key;
    key << s.name << '|' << static_cast<int>(s.kind) << '|' << s.frequency << '|' << s.frequencyEnd << '|'
        << s.durationMs << '|' << s.gain;
    for (double n : s.notes)
        key << ',' << n;
    return key.str();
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
                std::fprintf(stderr, "cradlewee: no sound device (%s), not even the dummy driver (%s); no sound\n",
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
    Mix_AllocateChannels(CHANNELS);
    slots_->open = true;
}

SdlAudio::~SdlAudio() {
    if (!slots_->open) return;
    Mix_HaltChannel(-1);
    slots_->open = false;
    for (Mix_Chunk*& c : chunks_) {
        if (c) Mix_FreeChunk(c); // frees the view only; the samples belong to the cache
        c = nullptr;
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const std::vector<std::int16_t>& SdlAudio::samples(const SoundDef& sound) {
    auto key = cacheKey(sound);
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;
    std::vector<std::int16_t> mono = synthesizeSound(sound, SAMPLE_RATE);
    std::vector<std::int16_t> stereo(mono.size() * OUTPUT_CHANNELS);
    for (std::size_t i = 0; i < mono.size(); ++i)
        stereo[2 * i] = stereo[2 * i + 1] = mono[i];
    return cache_.emplace(std::move(key), std::move(stereo)).first->second;
}

std::shared_ptr<SoundChannel> SdlAudio::play(const SoundDef& sound, double startMs, int loops,
                                             const SoundTransform& transform) {
    if (!slots_->open) return nullptr;
    int ch = 0;
    while (ch < CHANNELS && Mix_Playing(ch))
        ++ch;
    if (ch == CHANNELS) return nullptr;

    Playback playback(sound.durationMs, startMs, loops);
    const auto& pcm = samples(sound);
    auto frames = pcm.size() / OUTPUT_CHANNELS;
    auto skip =
        std::min<std::size_t>(frames, static_cast<std::size_t>(playback.startMs() * SAMPLE_RATE / 1000));
    if (skip == frames) return nullptr; // nothing left to play

    if (chunks_[ch]) Mix_FreeChunk(chunks_[ch]);
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(pcm.data())) + skip * BYTES_PER_FRAME;
    chunks_[ch] = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>((frames - skip) * BYTES_PER_FRAME));
    if (!chunks_[ch]) return nullptr;

    SdlChannel::apply(ch, transform);
    if (Mix_PlayChannel(ch, chunks_[ch], Playback::passes(loops) - 1) < 0) return nullptr;
    slots_->serial[ch] = ++nextSerial_;
    auto channel = std::make_shared<SdlChannel>(slots_, ch, nextSerial_, playback, transform);
    playing_[ch] = channel;
    return channel;
}

void SdlAudio::stopAll() {
    for (auto& weak : playing_)
        if (auto c = weak.lock()) c->stop();
    if (slots_->open) Mix_HaltChannel(-1);
}

} // namespace rt
