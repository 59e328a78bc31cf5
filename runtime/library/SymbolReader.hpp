#pragma once
// Reads one symbol of a library file: frames, labels, children, looks, hit shape, actions and flags.
// References to other symbols are checked later, once every file of the library is read.

#include "runtime/library/JsonFields.hpp"
#include "runtime/library/LibraryPaths.hpp"
#include "runtime/library/Symbol.hpp"

#include <filesystem>

namespace rt {

inline constexpr int kMaxFrames = 100000;

Symbol readSymbol(const std::string& name, const Json& v, const LibraryWhere& w, const LibraryFolder& files);

} // namespace rt
