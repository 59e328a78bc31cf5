/*
 * Finds the entry of a block that may run now without testing every trigger: the constructor sorts
 * the entry indices once, and first() then walks only the lists that can matter. The block is kept
 * by reference, so it must outlive this object.
 */
#include "app/autoplay/BlockTriggers.hpp"

#include "app/autoplay/LevelView.hpp"
#include "episode/kit/Asker.hpp"

#include <algorithm>

namespace app::autoplay {

BlockTriggers::BlockTriggers(const Entry& block) : block_(block) {
    using K = Condition::Kind;
    for (std::size_t i = 0; i < block.any.size(); ++i) {
        const Condition& c = block.any[i].trigger;
        if (c.kind != K::Open && c.kind != K::Set) {
            others_.push_back(i);
            continue;
        }
        auto group = std::find_if(askers_.begin(), askers_.end(),
                                  [&](const AskerWishes& g) { return g.asker == c.asker; });
        if (group == askers_.end()) group = askers_.insert(askers_.end(), AskerWishes{c.asker, {}});
        group->byWish[c.subject].push_back(i);
    }
}

std::size_t BlockTriggers::first(const LevelView& level, const std::vector<char>& spent) const {
    std::size_t best = block_.any.size();
    // Of each list, in block order, the first entry that holds is the only one that can be the first.
    const auto firstOf = [&](const std::vector<std::size_t>& entries) {
        for (std::size_t i : entries) {
            // Indices rise within a list, so nothing from here on can beat the best: with best at
            // 3, a list of 4 and 7 ends at once, before any trigger is tested.
            if (i >= best) return;
            if (!spent[i] && level.holds(block_.any[i].trigger)) {
                best = i;
                return;
            }
        }
    };
    firstOf(others_);
    for (const AskerWishes& group : askers_) {
        const cw::Asker* a = level.asker(group.asker);
        if (!a) continue;
        if (auto shown = group.byWish.find(a->nextAction()); shown != group.byWish.end())
            firstOf(shown->second);
    }
    return best;
}

} // namespace app::autoplay
