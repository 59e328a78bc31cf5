#pragma once
// Checks across the symbols of a whole library, once all its files are merged: every child names a
// known symbol, no symbol contains itself, instances nest within bounds; and the sounds' total length.

#include "runtime/library/Symbol.hpp"

#include <map>
#include <string>
#include <vector>

namespace rt {

// `fileOf` gives the file each symbol was defined in, for the messages.
void checkSymbolReferences(const Library& library, const std::map<std::string, std::string>& fileOf,
                           std::vector<std::string>& errors);

// All the library's sounds together last at most limits::kAllSoundsMs; said of `file`, the root.
void checkSoundTotal(const Library& library, const std::string& file, std::vector<std::string>& errors);

} // namespace rt
