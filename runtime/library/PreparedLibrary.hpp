#pragma once
// A library prepared at build time: the loaded library in a byte form that reads in a fraction of the
// time the JSON takes, with the size and content hash of every file it was loaded from. A prepared
// file is used only while each of those files is unchanged; a missing, stale or damaged one reads as
// nothing, and the loader then reads the JSON.

#include "runtime/library/Symbol.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Where the build puts the prepared form of the library whose root file is `rootFile`: one file per
// module folder, named after the folder.
std::string preparedLibraryFile(const std::string& rootFile);

// The prepared form of `library`, loaded from `files` (the root first); empty with `why` on failure.
bool writePreparedLibrary(const Library& library, const std::vector<std::string>& files,
                          const std::string& preparedFile, std::string& why);

// The library that `preparedFile` holds for `rootFile`, or nothing when it is missing, damaged, or any
// file it was prepared from has changed, moved out of the folder or become unreadable. A body that
// matches its files' hashes yet holds what the JSON readers would refuse (a loop of symbols, a frame out
// of range, a number that is not finite) is nothing too, and `refused` says why in one line, its names
// escaped as printable() gives them.
LibraryPtr readPreparedLibrary(const std::string& preparedFile, const std::string& rootFile,
                               std::string* refused = nullptr);

// 64-bit content hash of a file's bytes.
std::uint64_t contentHash(std::string_view bytes);

} // namespace rt
