#pragma once
// Checks across the symbols of a whole library, once all its files are merged: every child names a
// known symbol, no symbol contains itself, instances nest within bounds; and the sounds' total length and
// the PNG frames' total decoded size.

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

// All the library's PNG frames together, each file once, decode to at most limits::kAllPngBytes, by the
// sizes their headers give; said of `file`, the root. A file that is no PNG or too large a picture counts
// nothing: the renderer refuses it (and says so) before it decodes it.
void checkPngTotal(const Library& library, const std::string& file, std::vector<std::string>& errors);

} // namespace rt
