#pragma once
// Reading a library's files: whole files within the size bound, and one spelling per file so that a
// file reached by two routes counts as one.

#include <string>

namespace rt {

// Empty when the file was read into `text`; else why not.
std::string readLibraryFile(const std::string& path, std::string& text);

// The file's canonical spelling where it exists, else its absolute normal form.
std::string libraryFileKey(const std::string& path);

} // namespace rt
