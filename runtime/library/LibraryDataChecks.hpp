#pragma once
// Checks a library that reached memory without the JSON readers (its prepared form): every field within
// the bounds those readers keep, then the checks across symbols, so that nothing is built from a forged
// or damaged body. Errors name `file`, symbol and field, one line each; none for a library the readers
// accept.

#include "runtime/library/Symbol.hpp"

#include <string>
#include <vector>

namespace rt {

void checkLibraryData(const Library& library, const std::string& file, std::vector<std::string>& errors);

} // namespace rt
