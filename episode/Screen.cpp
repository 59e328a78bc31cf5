/*
 * Finds the document by a checked cast of the direct parent only.
 */
#include "episode/Screen.hpp"

#include "episode/EpisodeDocument.hpp"

namespace cw {

Screen::Screen() = default;
Screen::~Screen() = default;

EpisodeDocument* Screen::document() const {
    return dynamic_cast<EpisodeDocument*>(parent());
}

} // namespace cw
