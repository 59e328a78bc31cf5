#pragma once
// Opens the sound device on a thread of its own: a sound server that accepts the connection and never
// answers holds that thread alone (SDL waits for it for half a minute), never the frame loop. Whoever
// waits for the opening may give up; the thread then closes whatever it opens once it gets there.

#include <chrono>
#include <memory>
#include <string>

namespace rt {

// SDL's audio subsystem and the mixer on the device SDL picks; false, with the reason, when none opens.
bool openAudioDevice(std::string& why);
// Closes what openAudioDevice opened.
void closeAudioDevice();
// The same on a thread of its own, waited for up to `bound`: false when it has not closed by then (SDL
// waits for its audio thread, which a sound sink that stopped taking samples holds in a write for ever).
// The device and SDL's audio are then the closing's, and nothing else may touch them.
bool closeAudioDeviceWithin(std::chrono::milliseconds bound);

class AudioOpening {
public:
    enum class State { Opening, Opened, Failed };

    AudioOpening();  // starts the opening
    ~AudioOpening(); // gives up if it is still under way
    AudioOpening(const AudioOpening&) = delete;
    AudioOpening& operator=(const AudioOpening&) = delete;

    State state() const;
    // Why the device did not open (Failed).
    std::string why() const;
    // Waits up to `bound` for the opening to end; its state then.
    State wait(std::chrono::milliseconds bound) const;
    // True when the opening was still under way: it is left to close what it opens. False when it has
    // ended meanwhile: its state stands, and an opened device is the caller's.
    bool giveUp();

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

} // namespace rt
