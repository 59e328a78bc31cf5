#pragma once
// A listed game whose menu art has no thumbnail of its own still gets a button: a plain stand-in that
// shows its name in words and a face, in a strip under the drawn thumbnails, named after the game so
// that a tap on it loads the game like any other thumbnail.

#include "runtime/DisplayObjectContainer.hpp"

#include <span>
#include <string>

namespace shell {

// "CradleweeBaby2" -> "Cradlewee Baby 2": a code name's words and number apart.
std::string shownName(const std::string& codeName);

// Adds a stand-in thumbnail (the host library's `thumbStandIn`) for each of `games` without a child of
// that name in `menu`, and lays the strip of stand-ins out again with those already there; the drawn
// thumbnails stay where they are.
void addStandInThumbnails(rt::DisplayObjectContainer& menu, std::span<const std::string> games);
// Whether `thumb` is such a stand-in rather than a drawn thumbnail.
bool isStandInThumbnail(const rt::DisplayObject& thumb);

} // namespace shell
