#pragma once
// What one screen of one episode does, as data: the listeners its init arms, its step lists, its fields,
// and the rules of the screen kinds that have them (the card's frames, the won screen's
// rating). EpisodeScreen runs it.

#include "screens/ScreenStep.hpp"

#include <map>
#include <string>
#include <vector>

namespace cw {

// The tap listener: a completed tap (press and release on the same object) or the press itself.
enum class TapOn { Click, Press };

// At a count of the screen's per-frame counter, these steps run.
struct CountCue {
    int at = 0;
    Steps steps{};
};

// A per-frame counter: `var` grows by one on every per-frame event after init (only while the variable
// `gate` is set, when one is named), then the cue of that count runs.
struct FrameCounter {
    std::vector<CountCue> cues{};
    std::string var = "cnt";
    std::string gate{};
    bool any() const { return !cues.empty(); }
};

// The won and lost screens' return to the menu: every `frames` per-frame events the host's backBtn_Press
// is called through the parent chain; `once`: the counter unregisters itself after the first attempt.
struct HandBack {
    bool on = false;
    int frames = 60;
    bool once = false;
};

struct Listen {
    TapOn tap = TapOn::Click;
    bool overOut = false;          // pointer-over and pointer-out listeners that act on no name
    bool hover = false;            // the hover sound of the Back button
    bool pointerEachFrame = false; // the system pointer shown on every frame
    std::string hand{};            // a hand-cursor clip that follows the pointer, taking no taps
    bool handOnTop = false;        // ... raised to the top of the screen every frame
    FrameCounter counter{};
    HandBack handBack{};
};

// How a won screen forms the episode rating from the level ratings, and shows it.
enum class RatingRule {
    None,
    MeanStarsUp,    // (star1 + .. + star4) / 4 rounded up; stars, 3 best
    SmileyUp4,      // starCount / 4 rounded up; smileys, 1 best
    SmileyNearest5, // starCount / 5 to the nearest whole rating, a half toward the better
};
enum class RatingShow {
    Nothing,       // the rating clip shows it by itself
    FrameByRating, // the clip stopped on frame 1, 2 or 3 for a rating of 1, 2 or other
    PlayFrom2,     // the clip plays from frame 2 and stops on the rating by itself
};

struct Rating {
    RatingRule rule = RatingRule::None;
    std::string clip{};
    RatingShow show = RatingShow::Nothing;
};

struct ScreenRow {
    bool present = false; // the episode has this screen
    Listen listen{};
    Steps init{steps::arm()};
    Steps remove{steps::disarm()};
    std::map<std::string, Steps> taps{};      // by the tapped instance's name
    std::map<int, Steps> frames{};            // frame actions of the screen clip
    std::map<std::string, Steps> callbacks{}; // what the screen's clips call
    std::map<std::string, int> vars{};        // fields and their values when the screen is built
    std::map<int, int> cardFrames{};          // how-to-play card: level number -> frame
    Rating rating{};
};

} // namespace cw
