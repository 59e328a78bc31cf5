#pragma once
// Checks across the symbols of a whole library, once all its files are merged: every child names a
// known symbol, no symbol contains itself, instances nest within bounds; and the sounds' total length.

#include "runtime/library/Symbol.hpp"

#include <functional>
#include <string>
#include <vector>

namespace rt {

// The file a symbol was defined in, by the symbol's name, for the messages (asked only for an error).
using SymbolFile = std::function<const std::string&(const std::string& symbol)>;

void checkSymbolReferences(const Library& library, const SymbolFile& fileOf,
                           std::vector<std::string>& errors);

// All the library's sounds together last at most limits::kAllSoundsMs; said of `file`, the root.
void checkSoundTotal(const Library& library, const std::string& file, std::vector<std::string>& errors);

} // namespace rt
