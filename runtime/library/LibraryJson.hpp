#pragma once
// Parses the text of a library file. Comments are allowed; a syntax error (with its line and column)
// and a key given twice in one object are reported, since the parser itself would keep only the last.

#include "runtime/library/JsonFields.hpp"

#include <optional>

namespace rt {

// The parsed document, or none after a syntax error. Duplicate keys are reported but do not stop it.
std::optional<Json> parseLibraryJson(const std::string& text, const LibraryWhere& file);

} // namespace rt
