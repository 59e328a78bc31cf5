#pragma once
// Checks across the symbols of a whole library, once all its files are merged: every child names a
// known symbol, and no symbol contains itself.

#include "runtime/library/Symbol.hpp"

#include <map>
#include <string>
#include <vector>

namespace rt {

// `fileOf` gives the file each symbol was defined in, for the messages.
void checkSymbolReferences(const Library& library, const std::map<std::string, std::string>& fileOf,
                           std::vector<std::string>& errors);

} // namespace rt
