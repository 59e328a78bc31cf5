#pragma once
// Reads one synthesized stand-in sound of a library file.

#include "runtime/library/JsonFields.hpp"
#include "runtime/library/Symbol.hpp"

namespace rt {

SoundDef readSound(const std::string& name, const Json& v, const LibraryWhere& w);

} // namespace rt
