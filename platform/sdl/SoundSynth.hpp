#pragma once
// Turns a library sound's description into mono 16-bit samples. Pure: needs no audio device.

#include "runtime/library/Symbol.hpp"

#include <cstddef>
#include <cstdint>
#include <stop_token>
#include <vector>

namespace rt {

// durationMs long at sampleRate. Every note fades in and out over a few milliseconds so that starts,
// ends and note changes do not click, and a loop of the buffer joins without a click or a gap.
// A stop asked for through `stop` ends the work early with no samples, so that a worker making a long
// sound can be joined at once.
std::vector<std::int16_t> synthesizeSound(const SoundDef& sound, int sampleRate, std::stop_token stop = {});

// How many samples synthesizeSound makes of the sound, known without making them.
std::size_t soundFrames(const SoundDef& sound, int sampleRate);

} // namespace rt
