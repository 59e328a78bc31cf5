#pragma once
// The registration of Playnook's clip behaviours: the head-up clips that all five levels
// place (popup, rating stars, Next and pause buttons), the shared kinds of small clip, and each level's
// own clips.

#include "LevelClips.hpp"

namespace cw::playnook {

// The level-up popup Levelup_312, its star row, its Next button and the pause button.
void registerHudClips(ClipShelf& shelf);
// A wish bubble: rests on frame 1, opens from frame 2 and on "end" tells its level.
void addBubble(ClipShelf& shelf, const std::string& symbol);
// A prop tapped as one whole: on frame 1 it stops and its parts take no taps.
void addWholeTarget(ClipShelf& shelf, const std::string& symbol);
// A clip that rests on frame 1 and, played from frame 2, swings its child `part` from -reach to +reach
// and back in `period` frames, over and over (the basket of the ball game).
void addSwingingTarget(ClipShelf& shelf, const std::string& symbol, const std::string& part, double reach,
                       int period);

void registerLevel1Clips(ClipShelf& shelf);
void registerLevel2Clips(ClipShelf& shelf);
void registerLevel3Clips(ClipShelf& shelf);
void registerLevel4Clips(ClipShelf& shelf);
void registerLevel5Clips(ClipShelf& shelf);
// The nursery room of levels 3 to 5: its toys, its door and the one-shots two of the levels share.
void registerRoomClips(ClipShelf& shelf);

} // namespace cw::playnook
