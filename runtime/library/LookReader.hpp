#pragma once
// Reads looks and hit shapes of library symbols.

#include "runtime/library/JsonFields.hpp"
#include "runtime/library/LibraryPaths.hpp"
#include "runtime/library/Symbol.hpp"

#include <filesystem>

namespace rt {

// Applies a look value over `look`: a string replaces the emoji, an object the fields it gives.
// PNG paths are taken relative to the folder of the file that names them, and must stay inside the
// library's folder.
void readLook(const Json& v, const LibraryWhere& w, const LibraryFolder& files, Look& look);

// A caption's placeholders are {name}, {label} and {frame} only.
void checkCaption(const std::string& caption, const LibraryWhere& w);

// "box", {"rect": box} or {"ellipse": box}.
void readHit(const Json& v, const LibraryWhere& w, HitShape& hit);

} // namespace rt
