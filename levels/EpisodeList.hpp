#pragma once
// The episodes of levels/Episodes.inc as constant rows, and the orders the host needs from them: its
// menu and its linked games. The places are checked when this compiles: menu places run 1..N and linked
// places 1..L, each used once, and no code name stands twice.

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

namespace cw {

struct EpisodeRow {
    std::string_view name; // the code name
    int menu;              // place in the host's menu, 1 ..
    int linked;            // place among the host's linked games, 1 ..; 0: not linked
};

inline constexpr EpisodeRow EPISODE_ROWS[] = {
#define CW_EPISODE(Name, menu, linked) EpisodeRow{#Name, menu, linked},
#include "levels/Episodes.inc"
#undef CW_EPISODE
};

inline constexpr std::size_t EPISODE_COUNT = std::size(EPISODE_ROWS);

namespace episode_list {

using Place = int EpisodeRow::*;

constexpr std::size_t placed(Place place) {
    std::size_t n = 0;
    for (const EpisodeRow& row : EPISODE_ROWS)
        if (row.*place != 0) ++n;
    return n;
}

// True when the rows' places (0 left out) are 1 .. their count, each used once.
constexpr bool placesRunWithoutGaps(Place place) {
    const std::size_t count = placed(place);
    for (std::size_t want = 1; want <= count; ++want) {
        std::size_t holders = 0;
        for (const EpisodeRow& row : EPISODE_ROWS)
            if (row.*place == static_cast<int>(want)) ++holders;
        if (holders != 1) return false;
    }
    return true;
}

constexpr bool namesUnique() {
    for (std::size_t i = 0; i < EPISODE_COUNT; ++i)
        for (std::size_t j = i + 1; j < EPISODE_COUNT; ++j)
            if (EPISODE_ROWS[i].name == EPISODE_ROWS[j].name) return false;
    return true;
}

// The code names by place: entry i is the row whose place is i + 1.
template <std::size_t N> constexpr std::array<std::string_view, N> byPlace(Place place) {
    std::array<std::string_view, N> names{};
    for (const EpisodeRow& row : EPISODE_ROWS)
        if (row.*place > 0 && row.*place <= static_cast<int>(N))
            names[static_cast<std::size_t>(row.*place - 1)] = row.name;
    return names;
}

} // namespace episode_list

inline constexpr std::size_t LINKED_EPISODE_COUNT = episode_list::placed(&EpisodeRow::linked);

static_assert(episode_list::placed(&EpisodeRow::menu) == EPISODE_COUNT, "every episode has a menu place");
static_assert(episode_list::placesRunWithoutGaps(&EpisodeRow::menu), "menu places run 1 .. N, each once");
static_assert(episode_list::placesRunWithoutGaps(&EpisodeRow::linked), "linked places run 1 .. L, each once");
static_assert(episode_list::namesUnique(), "each code name stands once");

// The episodes in the host's menu order, and its linked games in their order.
inline constexpr std::array<std::string_view, EPISODE_COUNT> MENU_ORDER =
    episode_list::byPlace<EPISODE_COUNT>(&EpisodeRow::menu);
inline constexpr std::array<std::string_view, LINKED_EPISODE_COUNT> LINKED_ORDER =
    episode_list::byPlace<LINKED_EPISODE_COUNT>(&EpisodeRow::linked);

} // namespace cw
