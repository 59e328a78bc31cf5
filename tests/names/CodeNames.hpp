#pragma once
// Checks the names one body of code uses against one stand-in library: every instance path step must be
// some symbol's child and every label some symbol's label. A typo catcher, not per-clip resolution (the
// strict lookups report that during play).

#include "runtime/library/Symbol.hpp"

#include <string>
#include <vector>

namespace cw::names {

// A name the library lacks, as one report line.
struct Miss {
    std::string file; // relative to the source tree
    int line = 0;
    std::string kind;    // "instance" or "label"
    std::string name;    // the missing step or label
    std::string library; // the library file, relative to the source tree
    std::string text() const;
};

// Every .cpp and .hpp under `dir` (relative to `root`), sorted; none when it does not exist.
std::vector<std::string> sourcesUnder(const std::string& root, const std::string& dir);

// The names of `sources` that no symbol of `library` has. `library` is named `libraryFile` in messages.
std::vector<Miss> findMisses(const std::string& root, const std::vector<std::string>& sources,
                             const rt::Library& library, const std::string& libraryFile);

} // namespace cw::names
