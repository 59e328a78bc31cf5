#pragma once
// The clip steps the episode's level clips share (episode/clip/ClipSteps.hpp): the one-shots' counted
// replays on the level's shared loop counter, and the heroine's bubble and wait.

#include "episode/clip/ClipSteps.hpp"

#include <string>
#include <vector>

namespace cw::cradleweebaby2::nursery {

// A one-shot's counted replay: below `limit` the level's `talkCount` + 1 and the clip again from
// `restart`; once it has reached `limit` the counter goes back to 0 and `then` runs.
clip::Step afterPasses(int limit, clip::Steps then, int restart = 1);
clip::Step afterPasses(int limit, clip::Steps then, std::string restart);
// The same on a counter of the level's own.
clip::Step afterPasses(clip::Counter counter, int limit, clip::Steps then, int restart = 1);
// A talking clip's loop: at its end the talk stops and the clip plays on to its last frame.
clip::Step talkLoop(int limit);
// The same with the talk sound left on.
clip::Step talkRepeats(int limit);
// The heroine's bubble on the wish, and moved to a place.
clip::Step hint(std::string wish);
clip::Step hint(std::string wish, double x, double y);
// Rufo's bubble (asker "M") on the wish, left where it stands or moved to a place.
clip::Step rufoHint(std::string wish);
clip::Step rufoHint(std::string wish, double x, double y);
// The clip's own child at `path`: stopped on a frame or label, played from a frame, shown or hidden.
clip::Step childTo(std::string path, int frame);
clip::Step childTo(std::string path, std::string label);
clip::Step childPlaying(std::string path, int frame);
clip::Step childShown(std::string path, bool shown = true);

// A prop's animation: `limit` passes counted on `counter`, then the prop rests again on its frame 1.
// `orUp`: the depth it finds the level at where it stands in a prop one level deeper (0: none).
ClipRow repeating(std::string symbol, int testFrame, clip::Counter counter, int limit, int orUp = 0);

// The heroine's wait begins again (her ladder counts from the start).
clip::Step nuviWaitsAgain();

// The heroine's five pose sounds (SOB, LAUGH, TENSED, WATCH, CLAP) that her pose frames silence.
const std::vector<int>& heroineSounds();

} // namespace cw::cradleweebaby2::nursery
