#pragma once
// What the four kitchen levels share on top of the level kit: the episode's kit row, the cue words that
// every level's table has, the heroine as an asker, and small helpers for the instance changes that the
// chains make (bubble places; input flags and showing are the kit's frame helpers).

#include "episode/kit/Asker.hpp"
#include "episode/kit/CueTable.hpp"
#include "episode/kit/KitSettings.hpp"
#include "episode/kit/LevelConstants.hpp"
#include "episode/kit/WishRules.hpp"

#include "runtime/MovieClip.hpp"

#include <memory>
#include <string>

namespace cw {
class LevelKit;
} // namespace cw

namespace cw::cookaroo {

const KitSettings& cookarooKit();

// What the four levels share of their constants: a 180-second clock, the bubble delay of 5 frames, the
// happy pause of 20; with the level's number, bar step, bonus factor and first-wish delay.
LevelConstants kitchenConstants(int number, int barStep, int bonusFactor, int firstWishAfter);

// sob, stopSob, watch, click, laugh, stopLaugh, tense, cry, drop, stopCry, clap.
CueTable kitchenCues();
// The brother's mood voices: rufoTense, rufoSob, rufoCry, rufoLaugh; with `stops` also their stop words.
CueTable brotherCues(bool stops);
// The talk loop under its two pairs of words: "nuviTalk"/"nuviTalkStop" and "talk"/"stopTalk".
CueTable talkCues(bool nuviWords, bool plainWords);

// The heroine, asker H with her bubble bubbleH, on the clip `clip`: the impatience ladder and the
// wrong-drop jump of every kitchen level (plain and suffix-1 labels, the "Exp" frames), and the clean-up
// of her mood sounds. `sobKeeps` adds labels that keep her sob.
AskerRow kitchenHeroine(const std::string& clip, std::vector<std::string> sobKeeps = {});

namespace kitchen {

// The level's clip at `path` as a shared pointer (for the kit's clips in use), or null.
std::shared_ptr<rt::MovieClip> clipPtr(rt::DisplayObjectContainer& level, const std::string& path);
// Moves and scales a bubble (a mirrored scale points its tail at the other side).
void placeBubble(rt::DisplayObjectContainer& level, const std::string& bubble, double scaleX, double scaleY,
                 double x, double y);
// The drop row whose reaction first sets the heroine's loop count back: her clips count afresh after
// every served drop.
DropRule countingAfresh(int& loopCount, DropRule rule);
// The heroine picked up from `clip`: her copy Dbaby carried on `frame`, her clip blank, her wish no
// longer waiting and its bubble closed, the hint hand on `hand` and the drop zone `zone` taking input.
void liftHeroine(LevelKit& kit, const std::string& clip, int frame, const std::string& hand,
                 const std::string& zone);

} // namespace kitchen
} // namespace cw::cookaroo
