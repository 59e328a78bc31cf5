#pragma once
// Turns a library sound's description into mono 16-bit samples. Pure: needs no audio device.

#include "runtime/library/Symbol.hpp"

#include <cstdint>
#include <vector>

namespace rt {

// durationMs long at sampleRate. Every note fades in and out over a few milliseconds so that starts,
// ends and note changes do not click, and a loop of the buffer joins without a click or a gap.
std::vector<std::int16_t> synthesizeSound(const SoundDef& sound, int sampleRate);

} // namespace rt
