#pragma once
// The nine episodes' kit rows, for the kit's tests: each row by its function and by the episode's name.

#include <string>

#include "levels/cookaroo/CookarooKitRow.hpp"
#include "levels/cradlewee/CradleweeKitRow.hpp"
#include "levels/cradlewee1/Cradlewee1KitRow.hpp"
#include "levels/cradleweebaby2/CradleweeBaby2KitRow.hpp"
#include "levels/festoria/FestoriaKitRow.hpp"
#include "levels/kinfold/KinfoldKitRow.hpp"
#include "levels/kinmuddle/KinmuddleKitRow.hpp"
#include "levels/kinouting/KinoutingKitRow.hpp"
#include "levels/playnook/PlaynookKitRow.hpp"

// The row of an episode by name; an empty row (episode "") for a name no episode has.
cw::KitSettings episodeKitRow(const std::string& episode);
