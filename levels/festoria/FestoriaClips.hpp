#pragma once
// The episode's animation clips with behaviour, scene by scene, as clip rows
// (episode/clip/ClipSteps.hpp): one table a scene.

#include "episode/clip/ClipSteps.hpp"

#include <vector>

namespace cw::festoria {

// Player level 1: Nuvi's poses in the card house; the living room's poses and props, and the popup's
// star row that every party popup shares.
const std::vector<ClipRow>& cardHouseClips();
const std::vector<ClipRow>& livingRoomClips();
// Player level 2: the pieces of Rufo's seated figure, which choose their frames from his appearance
// flags and show in both his rooms; the bedroom's and the bath's poses and props.
const std::vector<ClipRow>& rufoPartClips();
const std::vector<ClipRow>& bedroomClips();
const std::vector<ClipRow>& bathClips();
// Player level 3: the dressing room's poses, close-ups and tools; the hair styling's poses and Nuvi's
// look.
const std::vector<ClipRow>& dressingClips();
const std::vector<ClipRow>& hairSalonClips();
// The birthday party: the curtain, the tray, the poses of the six characters, the stroller's entries
// and the toy fairy.
const std::vector<ClipRow>& birthdayPartyClips();

} // namespace cw::festoria
