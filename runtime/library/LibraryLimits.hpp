#pragma once
// Bounds a library must keep. Each is far beyond what a stand-in or real art needs and keeps a broken
// or hostile file from exhausting memory, the stack or the frame loop: a value past one is refused
// with one line naming file, symbol and field.

#include <cstddef>
#include <cstdint>

namespace rt::limits {

inline constexpr std::size_t kFileBytes = 16u << 20;   // one library file
inline constexpr std::size_t kJsonDepth = 64;          // nested objects and arrays in one file
inline constexpr std::size_t kIncludeDepth = 16;       // a file including a file including ...
inline constexpr std::size_t kFiles = 512;             // files in one library
inline constexpr std::size_t kSymbolDepth = 64;        // symbols placed inside symbols
inline constexpr std::size_t kChildren = 5000;         // placements of one symbol
inline constexpr double kSoundMs = 5 * 60 * 1000;      // a synthesized sound: five minutes
inline constexpr double kFrequency = 24000;            // above hearing
inline constexpr std::size_t kNotes = 1000;            // notes of one melody
inline constexpr double kAllSoundsMs = 15 * 60 * 1000; // every sound of a library together: synthesized
                                                       // in memory, so this bounds what they can take
inline constexpr std::size_t kTextBytes = 64u << 10;   // a text, caption or emoji string: laid out whole
inline constexpr double kFontSize = 512;               // a text's or caption's size, in pixels
// Every PNG frame of a library together, decoded (four bytes a pixel, each file once): 2 MiB, such as
// one picture of 1024 x 512 or 32 of 128 x 128. A frame that shows one of them for the first time
// decodes and scales it inside its 40 ms (a picture of the whole bound took 17 to 25 ms on a loaded
// machine, one of 4 MiB up to 44 ms), and all of them stay well within the drawing budget, so frames
// going round are decoded once and not at every change.
inline constexpr std::uint64_t kAllPngBytes = 2u << 20;

} // namespace rt::limits
