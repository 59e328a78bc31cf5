#pragma once
// Pieces shared by the episodes' rows of kit settings. Each episode's row lives in its own folder
// (levels/<episode>/<Episode>KitRow.cpp) and starts from one of these where its family does. A module
// keeps its row for the run (a level that differs copies it and changes the field):
//
//   const cw::KitSettings& sampleKit() {
//       static const cw::KitSettings row = sampleKitRow();
//       return row;
//   }

#include "episode/kit/KitSettings.hpp"

namespace cw::kitrows {

// The level-up popup's still smiley, which rates the smiley episodes' levels.
inline constexpr const char* SMILEY_CLIP = "levelUp.scoreBox.mySmiley";

// The pause of the episodes that hide, park and stop the hand cursor at every tap.
PauseRule parkingPause(bool pressedFrame);

// The fill-bar episodes rated by a still smiley, with the bonus in happyScore and no cap.
KitSettings smileyFill(const char* episode, int levelUpSound);

} // namespace cw::kitrows
