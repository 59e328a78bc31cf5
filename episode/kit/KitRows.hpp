#pragma once
// The nine episodes' rows of kit settings, one per episode. A module keeps its row for
// the run (a level that differs copies it and changes the field):
//
//   const cw::KitSettings& cookarooKit() {
//       static const cw::KitSettings row = cw::kitrows::cookaroo();
//       return row;
//   }

#include "episode/kit/KitSettings.hpp"

namespace cw::kitrows {

KitSettings festoria();
KitSettings playnook();
KitSettings cookaroo();
KitSettings cradlewee();
KitSettings cradlewee1();
KitSettings cradleweeBaby2();
KitSettings kinfold();
KitSettings kinouting();
KitSettings kinmuddle();

// The row of an episode by name; an empty row (episode "") for a name the kit does not know.
KitSettings byName(const std::string& episode);

} // namespace cw::kitrows
