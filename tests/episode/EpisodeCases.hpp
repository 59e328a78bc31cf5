#pragma once
// Tables of per-episode cases run over the list of episodes (levels/Episodes.inc): the test's parameter
// is the episode, and its case comes from the table by that episode. A listed episode that a table has
// no row for fails its test, with a message that names the episode.

#include "levels/EpisodeList.hpp"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cwtest {

// The code names of the listed episodes, in the list's order.
inline const std::vector<std::string>& listedEpisodes() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const cw::EpisodeRow& row : cw::EPISODE_ROWS)
            v.emplace_back(row.name);
        return v;
    }();
    return names;
}

// The row of `table` whose `episode` is `episode`; `name` is the episode's code name for the message.
// Throws when there is none, which fails the test that asked.
template <class Table, class Key>
const auto& caseFor(const Table& table, const Key& episode, std::string_view name) {
    for (const auto& row : table)
        if (row.episode == episode) return row;
    throw std::out_of_range("this test's table of cases has no row for the episode " + std::string(name));
}

template <class Table> const auto& caseFor(const Table& table, const std::string& episode) {
    return caseFor(table, episode, episode);
}

} // namespace cwtest
