#pragma once
// Bounds a library must keep. Each is far beyond what a stand-in or real art needs and keeps a broken
// or hostile file from exhausting memory, the stack or the frame loop: a value past one is refused
// with one line naming file, symbol and field.

#include <cstddef>

namespace rt::limits {

inline constexpr std::size_t kFileBytes = 16u << 20;    // one library file
inline constexpr std::size_t kJsonDepth = 64;           // nested objects and arrays in one file
inline constexpr std::size_t kIncludeDepth = 16;        // a file including a file including ...
inline constexpr std::size_t kFiles = 512;              // files in one library
inline constexpr std::size_t kSymbolDepth = 64;         // symbols placed inside symbols
inline constexpr std::size_t kChildren = 5000;          // placements of one symbol
inline constexpr double kSoundMs = 5 * 60 * 1000;       // a synthesized sound: five minutes
inline constexpr double kFrequency = 24000;             // above hearing
inline constexpr std::size_t kNotes = 1000;             // notes of one melody

} // namespace rt::limits
