#pragma once
// The drops, taps and picks that serve wishes, as rows. The kit tests a row in the common frame of its
// form (bubble form: the carried copy, the open wish, its bubble on "canAct" and the pointer within the
// target's bounds; hint form: the bubble visible on "end" showing the wish and the copy overlapping the
// target), serves the wish once and then runs the row's reaction. A row that names no wish serves
// nothing: its own test and its reaction alone (one of several drops that together make a wish, a
// switch tapped on the way).

#include "episode/kit/LabelTest.hpp"

#include "runtime/Geometry.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rt {
class DisplayObject;
}

namespace cw {

// Rows are written with designated initializers, naming what they set:
//     addDrop({.copy = "Dbottle", .asker = "H", .wish = "bottle", .target = "hitBaby", .then = ...});
// The single-wish form names `wishes` in place of `asker` and `wish`, or the wish alone: its prefix
// names the asker. Every row of a kind is tried in the order it was added; the first that fits acts.
struct DropRule {
    std::string copy{};                // the carried copy ("Dbottle")
    std::string copyLabel{};           // hint form: the shared copy's label ("drag_book"); empty: any
    std::string asker{};               // the asker's suffix
    std::string wish{};                // the open wish it serves; empty (and no `wishes`): none
    std::vector<std::string> wishes{}; // single wish: the wishes it serves, in place of `wish` and `asker`
    std::string target{};              // the zone or character clip, by path
    std::function<void()> then{};      // the reaction, after the wish is served
    std::function<bool()> when{};      // a further test of the level (the copy's frame, the clip in use)
    bool last = false;                 // the level's last wish: the clock can no longer lose the level
    // Whether the target stops taking pointer input once the row lands. Unset: it does, except that in
    // the single-wish form only a drop zone ("hit...") does and a character keeps its input, whether or
    // not the row names a wish (its characters go on taking taps for the wishes that follow).
    std::optional<bool> disablesTarget{};
    bool atOpenBubble = true; // false: the wish alone counts, whatever its bubble shows (a carried
                              // character whose bubble closed when it was lifted)
    bool claimsCopy = false;  // once its copy is carried and its wish holds, the rows after it
                              // are not tried, whether the drop lands or not
    bool keepsCopy = false;   // the copy stays on the pointer (an empty spoon that goes on feeding); one
                              // with a home still glides home unless the reaction forgets it
    bool byOverlap = false;   // bubble form: it lands where the copy's box meets the target's, not
                              // under the pointer (the hint form always lands so)
    int barStep = 0;          // the step bar's step for this serve; 0: the level's

    bool disables(bool singleWish) const { return disablesTarget.value_or(!singleWish || isZone(target)); }
    bool servesAWish() const { return !wish.empty() || !wishes.empty(); }

private:
    static bool isZone(const std::string& path) {
        const auto dot = path.rfind('.');
        return path.compare(dot == std::string::npos ? 0 : dot + 1, 3, "hit") == 0;
    }
};

// One press of the pointer: the instance under it, by name. The kit hands it down its tap path (taps,
// drops, picks) as a value.
struct Tap {
    std::string name{};
    rt::DisplayObject* instance = nullptr;
};

// A tap on an instance with nothing carried, tried before the drops (or, where the episode's row says
// so, at the pick): the asker's open wish is served, then the reaction runs.
struct TapRule {
    std::string name{};           // the tapped instance
    std::string asker{};          // the asker's suffix (single wish: empty, the wish's prefix names it)
    std::string wish{};           // the open wish it serves; empty: none, the row's test alone
    std::function<void()> then{}; // the reaction, after the wish is served
    std::function<bool()> when{}; // a further test of the level (the hint hand's frame, a clip's label)
    bool last = false;            // the level's last wish: the clock can no longer lose the level
    bool atOpenBubble = true;     // false: the wish alone counts, whatever its bubble shows
    int barStep = 0;              // the step bar's step for this serve; 0: the level's

    bool servesAWish() const { return !wish.empty(); }
};

// A tap on an instance with nothing carried, tried at the pick, after the drops and the wrong drop, in
// the place of the level's pick switch. The first rule for the name whose tests hold acts: it serves
// its wish where it names one (tested as a tap row tests it), then runs `tap`, or else picks `copy`
// (default: the level's copy of the name) from `home` (default: the level's home of the name), after
// which `picked` fixes the home up.
struct PickRule {
    std::string name{};
    std::string asker{}; // the wish it serves first, as a tap row names it; empty wish: none
    std::string wish{};
    std::function<bool()> when{};
    std::function<void()> tap{}; // what the tap does in place of a pick
    std::string copy{};
    std::string home{};
    std::function<void()> picked{};
    bool last = false;        // the level's last wish: the clock can no longer lose the level
    bool atOpenBubble = true; // false: the wish alone counts, whatever its bubble shows
    int barStep = 0;          // the step bar's step for this serve; 0: the level's

    bool servesAWish() const { return !wish.empty(); }
};

// What a pick prepares for the carried copy (and, when given, while one of the wishes is open): the
// copy's frame, the hint hand, a drop zone switched on, and more. Every rule that applies runs.
struct PropRule {
    std::string copy{};
    std::vector<std::string> wishes{}; // empty: any wish
    int frame = 0;                     // 0: left as it is
    std::string hand{};                // "-": frame 1; empty: left as it is
    std::string zone{};                // takes pointer input, its children none
    std::function<void()> more{};
    std::function<bool()> when{};
};

// A case of the happy pause: once the pause has run its frames, the first case whose clip shows its
// label ends the pause and runs its action (usually the next wish).
struct HappyCase {
    HappyCase(std::string clip, LabelTest label, std::function<void()> action)
        : clip(std::move(clip)), label(std::move(label)), action(std::move(action)) {}

    std::string clip{};
    LabelTest label{};
    std::function<void()> action{};
};

} // namespace cw
