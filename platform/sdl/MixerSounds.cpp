/*
 * Plays sounds on a fixed set of mixing channels, making samples on a worker and keeping them for
 * reuse. A play starts at once when its samples are kept and a device is there; otherwise it waits
 * in its channel's slot. Waiting starts move on when deliverReady collects finished samples or
 * attach brings the device. Samples over the byte budget are dropped, least recently played first.
 */
#include "platform/sdl/MixerSounds.hpp"

#include "platform/sdl/SoundSynth.hpp"

#include <algorithm>
#include <sstream>

namespace rt {
namespace {

// Sounds of different modules may share a name; the key tells their descriptions apart.
std::string sampleKey(const SoundDef& s) {
    std::ostringstream key;
    key << s.name << '|' << static_cast<int>(s.kind) << '|' << s.frequency << '|' << s.frequencyEnd << '|'
        << s.durationMs << '|' << s.gain;
    for (double n : s.notes)
        key << ',' << n;
    return key.str();
}

std::size_t bytesOf(const StereoSamples& samples) {
    return samples.size() * sizeof(StereoSamples::value_type);
}

} // namespace

MixerSounds::MixerSounds(std::unique_ptr<MixerDevice> device, int sampleRate, SampleWorker::Make make,
                         std::size_t keptBytesBudget)
    : device_(std::move(device)), sampleRate_(sampleRate), budget_(keptBytesBudget),
      worker_(std::move(make)) {
    slots_->device = device_.get();
}

// The device stops before anything it reads is freed. Handles may outlive this object through the
// shared slots, so closed and the null device turn their later calls into no-ops.
MixerSounds::~MixerSounds() {
    if (device_) device_->haltAll();
    slots_->closed = true;
    slots_->device = nullptr;
    for (auto& pending : slots_->pending)
        pending.reset();
}

// A channel with a waiting start is taken although the device does not report it busy. Gives -1
// when none is free.
int MixerSounds::freeChannel() const {
    for (int ch = 0; ch < MixerDevice::CHANNELS; ++ch)
        if (!slots_->pending[ch] && !(device_ && device_->busy(ch))) return ch;
    return -1;
}

bool MixerSounds::start(int channel, const std::shared_ptr<const StereoSamples>& samples,
                        const PendingStart& how) {
    // Held before the device starts, because the samples must stay alive while the channel sounds;
    // let go again if the start fails.
    held_[channel] = samples;
    if (how.fromFrame < samples->size() / MixerDevice::OUTPUT_CHANNELS &&
        device_->start(channel, samples, how.fromFrame, how.passes, how.transform))
        return true;
    held_[channel].reset();
    return false;
}

std::shared_ptr<SoundChannel> MixerSounds::play(const SoundDef& sound, double startMs, int loops,
                                                const SoundTransform& transform) {
    // Collected first, so samples that have just been finished are found in kept_ below.
    deliverReady();
    const int ch = freeChannel();
    if (ch < 0) return nullptr;

    Playback playback(sound.durationMs, startMs, loops);
    const std::size_t frames = soundFrames(sound, sampleRate_);
    // At 44100 frames a second, a start 500 ms in skips 22050 frames. The cap at frames makes a
    // start past the end equal to frames, which the next check turns away.
    const auto skip =
        std::min<std::size_t>(frames, static_cast<std::size_t>(playback.startMs() * sampleRate_ / 1000));
    if (skip == frames) return nullptr; // nothing left to play

    PendingStart how{sampleKey(sound), skip, Playback::passes(loops), playback, transform};
    if (auto it = kept_.find(how.key); it != kept_.end() && device_) {
        it->second.lastPlayed = ++plays_;
        if (!start(ch, it->second.samples, how)) return nullptr;
    } else {
        // Asked once per key: a second play of the same sound while its samples are being made
        // only waits. Samples already kept but lacking a device need no request.
        if (it == kept_.end() && asked_.insert(how.key).second) worker_.request(how.key, sound, frames);
        slots_->pending[ch] = std::move(how);
    }
    // A new serial cuts off any older handle to this mixing channel.
    slots_->serial[ch] = ++nextSerial_;
    auto channel = std::make_shared<MixerChannel>(slots_, ch, nextSerial_, playback, transform);
    channels_[ch] = channel;
    return channel;
}

void MixerSounds::deliverReady() {
    std::vector<SampleWorker::Made> made = worker_.takeMade();
    if (made.empty()) return;
    for (auto& [key, samples] : made) {
        asked_.erase(key);
        Kept& kept = kept_[key];
        // Samples replaced under the same key leave the total first, so keptBytes_ stays the sum
        // of what kept_ holds.
        if (kept.samples) keptBytes_ -= bytesOf(*kept.samples);
        kept = Kept{samples, ++plays_};
        keptBytes_ += bytesOf(*samples);
    }
    // Starting comes before trimming, so samples whose waiting start has just been dropped can go
    // in the same pass.
    startWaiting();
    keepWithinBudget();
}

void MixerSounds::attach(std::unique_ptr<MixerDevice> device) {
    device_ = std::move(device);
    slots_->device = device_.get();
    startWaiting();
}

void MixerSounds::startWaiting() {
    if (!device_) return;
    for (int ch = 0; ch < MixerDevice::CHANNELS; ++ch) {
        auto& pending = slots_->pending[ch];
        if (!pending) continue;
        const auto kept = kept_.find(pending->key);
        if (kept == kept_.end()) continue;
        PendingStart how = std::move(*pending);
        // Moving the value out leaves the optional engaged; without the reset the channel would
        // still count as waiting.
        pending.reset();
        kept->second.lastPlayed = ++plays_;
        // One the game already counts as over is not heard late; a failed start is dropped too.
        if (!how.playback.ranOut()) start(ch, kept->second.samples, how);
    }
}

bool MixerSounds::waitedFor(const std::string& key) const {
    return std::any_of(slots_->pending.begin(), slots_->pending.end(),
                       [&](const auto& pending) { return pending && pending->key == key; });
}

void MixerSounds::keepWithinBudget() {
    for (int ch = 0; ch < MixerDevice::CHANNELS; ++ch)
        if (held_[ch] && !(device_ && device_->busy(ch)))
            held_[ch].reset(); // an ended channel reads its samples no more
    while (keptBytes_ > budget_) {
        auto oldest = kept_.end();
        // A use count of 1 means only kept_ holds the samples. With a budget of 10 bytes and
        // entries of 5 (played 3rd) and 7 (played 8th), the first goes and 7 remain.
        for (auto it = kept_.begin(); it != kept_.end(); ++it)
            if (it->second.samples.use_count() == 1 && !waitedFor(it->first) &&
                (oldest == kept_.end() || it->second.lastPlayed < oldest->second.lastPlayed))
                oldest = it;
        if (oldest == kept_.end()) return; // everything kept is sounding or waited for
        keptBytes_ -= bytesOf(*oldest->second.samples);
        kept_.erase(oldest);
    }
}

void MixerSounds::stopAll() {
    // Stopping through the handles also ends their playbacks, which clearing the slots alone would
    // not do.
    for (auto& weak : channels_)
        if (auto c = weak.lock()) c->stop();
    for (auto& pending : slots_->pending) // also those whose channel nobody kept
        pending.reset();
    if (device_) device_->haltAll();
}

} // namespace rt
