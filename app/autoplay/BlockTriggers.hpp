#pragma once
// The triggers of an `any` block, looked at every gap. A trigger on an asker's wish (`open H wantDog`)
// can hold only while that asker shows that wish, so the block's wish entries are grouped by asker and
// wish: a gap reads each asker's wish once and looks only at the entries of the wishes shown. Entries
// on anything else are looked at as they come.

#include "app/autoplay/Walkthrough.hpp"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace app::autoplay {

class LevelView;

class BlockTriggers {
public:
    explicit BlockTriggers(const Entry& block);

    // The first of the block's entries, in their order, that is not spent and whose trigger holds; its
    // index in the block, or the number of entries when none holds.
    std::size_t first(const LevelView& level, const std::vector<char>& spent) const;

private:
    struct AskerWishes {
        std::string asker;
        std::unordered_map<std::string, std::vector<std::size_t>> byWish; // entries, in block order
    };

    const Entry& block_;
    std::vector<std::size_t> others_; // entries whose trigger starts with anything but a wish
    std::vector<AskerWishes> askers_;
};

} // namespace app::autoplay
