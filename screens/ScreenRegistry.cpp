/*
 * Finds an episode's registration function and screen table by its id, in a constant table built
 * from the episode list. Both public functions go through entryOf, which turns an id past the end
 * into null.
 */
#include "screens/ScreenRegistry.hpp"

#include "screens/EpisodeEntries.hpp"

#include <iterator>

namespace cw {
namespace {

struct EpisodeEntry {
    void (*registerScreens)(EpisodeStatics&, const rt::LibraryPtr&);
    const EpisodeScreens& (*screens)();
};

// In the order of EpisodeId, which is the list's order.
constexpr EpisodeEntry ENTRIES[] = {
#define CW_EPISODE(Name, menu, linked) EpisodeEntry{&register##Name##Screens, &screensOf##Name},
#include "levels/Episodes.inc"
#undef CW_EPISODE
};

// Compares the counts only; a different order would still compile.
static_assert(std::size(ENTRIES) == std::size(ALL_EPISODES));

const EpisodeEntry* entryOf(EpisodeId id) {
    const auto index = static_cast<std::size_t>(id);
    return index < std::size(ENTRIES) ? &ENTRIES[index] : nullptr;
}

} // namespace

void registerScreens(EpisodeId id, EpisodeStatics& statics, const rt::LibraryPtr& library) {
    if (const EpisodeEntry* entry = entryOf(id)) entry->registerScreens(statics, library);
}

// An id outside the table gets the first episode's row, so the reference stays valid, while
// registerScreens does nothing for it.
const EpisodeScreens& screensOf(EpisodeId id) {
    const EpisodeEntry* entry = entryOf(id);
    return entry ? entry->screens() : ENTRIES[0].screens();
}

} // namespace cw
