#pragma once
// Reading a library's files: whole files within the size bound, and one spelling per file so that a
// file reached by two routes counts as one.

#include "runtime/library/RegularFile.hpp"

#include <string>

namespace rt {

// Opens the file to read its bytes (`file.size()` of them): empty when it may be read, else why not
// (missing, not a regular file, past the size bound).
std::string openLibraryFile(const std::string& path, RegularFile& file);

// Empty when the file was read into `text`; else why not.
std::string readLibraryFile(const std::string& path, std::string& text);

// The file's canonical spelling where it exists, else its absolute normal form.
std::string libraryFileKey(const std::string& path);

} // namespace rt
