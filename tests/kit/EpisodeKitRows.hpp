#pragma once
// The listed episodes' kit rows, for the kit's tests: each row by its function (their headers come
// from the list, through KitRowHeaders.inc) and by the episode's name.

#include "episode/kit/KitSettings.hpp"

#include <string>

#include "KitRowHeaders.inc"

// The row of an episode by name; an empty row (episode "") for a name no episode has.
cw::KitSettings episodeKitRow(const std::string& episode);
