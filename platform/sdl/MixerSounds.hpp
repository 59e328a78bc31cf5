#pragma once
// Library sounds played on a mixer's channels, their samples made off the frame loop. A sound whose
// samples are kept starts at once; otherwise the worker is asked for them and the start waits on the
// mixing channel it took (see MixerChannel) until deliverReady() finds them, so no call here ever waits
// for a sound to be made. The device may come later (it opens off the frame loop too): until then
// every start waits, and those still waiting start once it is attached. Samples are kept per sound definition
// up to a budget of bytes: past it, those no channel plays are let go, least recently played first, and made
// again when next asked for.

#include "platform/sdl/MixerChannel.hpp"
#include "platform/sdl/SampleWorker.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace rt {

class MixerSounds : public SoundSystem {
public:
    // `device` may be null: attach() gives it.
    MixerSounds(std::unique_ptr<MixerDevice> device, int sampleRate, SampleWorker::Make make,
                std::size_t keptBytesBudget);
    ~MixerSounds() override; // halts every channel, then stops and joins the worker
    MixerSounds(const MixerSounds&) = delete;
    MixerSounds& operator=(const MixerSounds&) = delete;

    std::shared_ptr<SoundChannel> play(const SoundDef& sound, double startMs, int loops,
                                       const SoundTransform& transform) override;
    void stopAll() override;
    // Takes what the worker made and starts the waiting starts it serves (the frame loop calls this in
    // every gap; play does too).
    void deliverReady();
    // The device, once it opened: the starts waiting whose samples are kept begin.
    void attach(std::unique_ptr<MixerDevice> device);

    // Bytes of samples kept now.
    std::size_t keptBytes() const { return keptBytes_; }

private:
    struct Kept {
        std::shared_ptr<const StereoSamples> samples;
        std::uint64_t lastPlayed = 0;
    };

    int freeChannel() const;
    bool start(int channel, const std::shared_ptr<const StereoSamples>& samples, const PendingStart& how);
    // Starts each waiting start whose samples are kept, when there is a device.
    void startWaiting();
    bool waitedFor(const std::string& key) const;
    void keepWithinBudget();

    std::unique_ptr<MixerDevice> device_;
    int sampleRate_;
    std::size_t budget_;
    std::shared_ptr<MixerSlots> slots_ = std::make_shared<MixerSlots>();
    std::map<std::string, Kept> kept_;
    std::size_t keptBytes_ = 0;
    std::set<std::string> asked_; // asked of the worker, not yet delivered
    std::array<std::shared_ptr<const StereoSamples>, MixerDevice::CHANNELS>
        held_; // what each channel was given
    std::array<std::weak_ptr<MixerChannel>, MixerDevice::CHANNELS> channels_;
    std::uint64_t nextSerial_ = 0, plays_ = 0;
    SampleWorker worker_; // last: joined before the rest goes
};

} // namespace rt
