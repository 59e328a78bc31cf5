#pragma once
// One function for each episode of levels/Episodes.inc that returns its catalogue, named after its code
// name (catalogueOfCookaroo) and defined in sound/catalogues/<Name>Catalogue.cpp.

#include "sound/SoundCatalogue.hpp"

namespace cw {

#define CW_EPISODE(Name, menu, linked) const SoundCatalogue& catalogueOf##Name();
#include "levels/Episodes.inc"
#undef CW_EPISODE

} // namespace cw
