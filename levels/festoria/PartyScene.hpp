#pragma once
// What the party's scenes share beyond the kit: the episode's kit row, the constants every scene starts
// from, the heroine as an asker (her ladder and loop-sound guards) and the cue words of the living room
// and the card house.

#include "PartyFlags.hpp"

#include "episode/kit/Asker.hpp"
#include "episode/kit/CueTable.hpp"
#include "episode/kit/KitSettings.hpp"
#include "episode/kit/LevelConstants.hpp"
#include "episode/kit/WishRules.hpp"

#include <functional>
#include <memory>
#include <string>

namespace rt {
class DisplayObjectContainer;
class MovieClip;
} // namespace rt

namespace cw {
class LevelKit;
} // namespace cw

namespace cw::festoria {

const KitSettings& festoriaKit();

// One scene of player level `playerLevel`: fill bar one frame in 8 over `fillWindow` frames, bonus x10,
// first wish after 5 frames, bubbles after 5, a happy pause of 40.
LevelConstants partyConstants(int playerLevel, int clock, int fillWindow);

// Nuvi as an asker: bubbleH, 50 frames a rung, the kit's heroine ladder with its cues, carried as Dnuvi.
AskerRow partyHeroine(const std::string& clip);

// The cue words every party scene's table starts with: moods, picks, drops, laughs, claps, doors.
CueTable partyCues();
// The cue words of the living room; the card house adds "toyEpSound".
CueTable livingRoomCues();
// The cue words the bedroom and the bath share; each adds its own.
CueTable rufoRoomCues();

// Rufo's impatience in his bedroom: calm, tense, sobbing, crying and back to sobbing, on his plain poses
// and on the "Exp...Dress" poses that show what he wants; and his jump at a wrong drop.
MoodLadder rufoLadder();
MoodLadder rufoJump();

namespace party {
// The party's scene and appearance flags, which every scene and its clips read and set.
PartyFlags& flags();
std::shared_ptr<rt::MovieClip> clipPtr(rt::DisplayObjectContainer& scene, const std::string& path);
// The score text at set-up, before the first frame writes it: a carried-in score shows at once.
void showScore(rt::DisplayObjectContainer& scene, int score);
// A used zone: it takes no taps and stands off-stage.
void parkZone(rt::DisplayObjectContainer& scene, const std::string& zone);
// A drop of `copy` on `zone` that serves the asker's `wish` while the hint hand shows frame `hand`: the
// bubble closed when the thing was lifted, so the hand guards the wish; the zone is parked, then
// `then` runs.
DropRule zoneDrop(rt::DisplayObjectContainer& scene, const std::string& copy, const std::string& asker,
                  const std::string& wish, const std::string& zone, int hand, std::function<void()> then);
// Row tests. The hint hand on frame `hand`: it points at the step to take next.
std::function<bool()> handOn(const LevelKit& kit, int hand);
// The asker's wish open (its bubble on "canAct") while the hint hand shows frame `hand`.
std::function<bool()> openAtHand(const LevelKit& kit, const std::string& suffix, const std::string& wish,
                                 int hand);
// The asker's wish set and not served, whatever its bubble shows (a wish the hint hand alone shows).
std::function<bool()> whileAwaited(const LevelKit& kit, const std::string& suffix, const std::string& wish);
// The same while the hint hand shows frame `hand`.
std::function<bool()> awaitedAtHand(const LevelKit& kit, const std::string& suffix, const std::string& wish,
                                    int hand);
// A clip a number of frames on (back when negative).
void step(rt::DisplayObjectContainer& scene, const std::string& path, int frames = 1);
// The heroine's mood sounds stop (every drop that serves).
void stopExpSounds(LevelKit& kit);
// The asker's clip in use, by path; empty: none.
void setCurrent(LevelKit& kit, rt::DisplayObjectContainer& scene, const std::string& suffix,
                const std::string& path);
} // namespace party

} // namespace cw::festoria
