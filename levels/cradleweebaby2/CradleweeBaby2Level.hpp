#pragma once
// What the episode's five levels share on the hint form of the level kit: the episode's kit row, the
// heroine as the first asker with her mood ladder, the common cue words, the clips' shared loop counter
// and the hidden wishes that clips set without showing the bubble.

#include "Step_CradleweeBaby2.hpp"

#include "episode/kit/HintLevel.hpp"

#include <functional>
#include <string>
#include <vector>

namespace cw::cradleweebaby2 {

const KitSettings& cradleweeBaby2Kit();
// The cue words every level of the episode knows (click, cry, watch, laugh, tense ... shock).
CueTable cradleweeBaby2Cues();

class CradleweeBaby2Level : public HintLevel<Step_CradleweeBaby2> {
public:
    explicit CradleweeBaby2Level(LevelConstants constants);

    using HintKit::statics;

    // The heroine's asker with her ladder period.
    static AskerRow heroine(int period);
    // What the levels share: 300 s, +5 bar frames a step, the bubble 3 frames after its post, Nuvi's
    // ladder every 70 frames, the win pose "happy" on `winClip`, the episode's cue words.
    static LevelConstants constants(int number, int bonusFactor, std::string winClip);
    // Takes one entry out of `list` at a uniformly drawn index and returns it; empty when none is left.
    static std::string draw(std::vector<std::string>& list);

    // Levels 4 and 5: the current heroine's inner figure, when her pose has one, wears the outfit.
    void setDressVisibility();

    int talkCount = 0; // the loop counter the level's one-shot clips share; the level never reads it

    Asker& nuvi() { return asker("H"); }
    // The heroine clip that the ladder steps.
    void setCurrentBaby(const std::string& path);
    rt::MovieClip* currentBaby() { return nuvi().current().get(); }
    // The open wish of the heroine: the label her bubble's child shows.
    std::string hintLabel() const;
    // A wish set straight into the bubble's child, no bubble shown: only the hint hand points.
    void hiddenWish(const std::string& wish, bool hideBubble = true);
    // Whether the heroine's wish is `wish` and not yet served, bubble or not.
    bool wishIs(const std::string& wish);
    // The bubble's horizontal mirror, flipped.
    void mirrorHint();
    // A prop lies where it is placed unless its clip stands on "blank" (taken away, or not there yet); a
    // blank prop still has its place, and a tap on that place must fetch nothing.
    bool lies(const std::string& path) const;

protected:
    // A drop of `copy` (the shared copy on `label`; empty: any) on `target` that serves the asker's `wish`
    // whatever its bubble shows: the hint hand guards the step. `disablesTarget`: the target takes no
    // more pointer input once it lands.
    static DropRule guardedDrop(std::string copy, std::string label, std::string asker, std::string wish,
                                std::string target, std::function<void()> then, bool disablesTarget = false);
    // Picks up the shared prop copy on `label`, or the heroine's copy when `label` is empty.
    void pickUp(const std::string& label);
    // Nuvi lifted off her pose clip `pose` (empty: the one the ladder steps now): the pose empties, her
    // bubble hides, the zone she is to be set down on takes input and her copy follows the pointer.
    void liftNuvi(const std::string& pose, const std::string& dropZone);
};

} // namespace cw::cradleweebaby2
