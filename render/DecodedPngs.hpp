#pragma once
// The PNG frames a renderer decodes, counted by library: a library's frames together are held to the
// bound its load checked them by (limits::kAllPngBytes), with the sizes their files give when they are
// decoded, so that a frame rewritten larger after the load is refused before its pixels are made.

#include "runtime/Fwd.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace rt {

class DecodedPngs {
public:
    // Empty when `library`'s frames decoded so far, with `file` decoding to `bytes` (in place of what it
    // was counted with before), stay within the bound: then it is counted so. Else the line saying they
    // would not, and nothing is counted.
    std::string admit(const LibraryPtr& library, const std::string& file, std::uint64_t bytes);

private:
    struct Counted {
        std::unordered_map<std::string, std::uint64_t> files;
        std::uint64_t total = 0;
    };
    // By the library's own identity, never an address a later library may take.
    std::map<std::weak_ptr<const Library>, Counted, std::owner_less<>> libraries_;
};

} // namespace rt
