#pragma once
// What the four levels of Cradlewee1 share: the kit's bubble form with this
// episode's row, the heroine's and the mother's asker slots, the cue words every level knows and short
// forms for the level's sends. The operations and counters its clips reach by name are bound in the kit's
// name binding.

#include "Step_Cradlewee1.hpp"

#include "episode/kit/BubbleLevel.hpp"
#include "episode/kit/CueTable.hpp"
#include "episode/kit/LevelConstants.hpp"

#include "runtime/Geometry.hpp"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace cw::cradlewee1 {

const KitSettings& cradlewee1Kit();

// The per-level numbers of the episode's settings table.
struct Cradlewee1Row {
    int number = 1;
    int clock = 180;
    int barStep = 9;
    int bonusFactor = 5;
    double parkX = -300;
    bool hidesMouse = false;
    int momFamilies = 3; // the mother's calm labels "normal1" .. "normal<n>" that her impatience turns tense
    int momJumpFamilies = 3;          // those that a wrong drop turns tense
    std::string momClip = "mom";      // the mother clip whose moods step from the start; empty: none yet
    CueTable cues{};                  // the level's cues beyond the common ones
    std::vector<std::string> zones{}; // drop and tap zones out of pointer input from init on
    std::map<std::string, rt::Point> returnPoints{}; // homes whose copies fly back to a fixed point
    std::vector<std::string> blanked{};              // clips sent to "blank", out of input, when built
    bool motherOnlyInRoom = false; // the mother's moods too act only while the level shows its room
};

class Cradlewee1Level : public BubbleLevel<Step_Cradlewee1> {
public:
    explicit Cradlewee1Level(const Cradlewee1Row& row);
    ~Cradlewee1Level() override;

    // The askers every level has.
    Asker& heroine() { return asker("H"); }
    Asker& mother() { return asker("M"); }

protected:
    // Short forms on the level's instances (beside the kit's frame helpers); paths are dotted.
    std::string label(const std::string& path) const { return clip(path).currentLabel(); }
    void stepOn(const std::string& path) { clip(path).gotoAndStop(clip(path).currentFrame() + 1); }
    // The asker's wish set without a bubble: a wish shown elsewhere, or none at all.
    void setWish(Asker& asker, const std::string& wish);
    // The asker's wish is `wish` and its bubble stands on "canAct".
    bool open(Asker& asker, const std::string& wish) { return wants(asker, wish); }
    // A drop row on a character's own zone, which stays in input for the taps that follow.
    void addDropOnCharacter(DropRule rule);
    // Carries `copy` without a home, its centre on the pointer.
    void carryFree(const std::string& copy) { carry(copy); }
    // Hands `copy` back to the pointer without a home, drawn at (x, y) until the pointer next moves.
    void handBack(const std::string& copy, double x, double y);
    // The yellow glow that marks what is to be tapped (the heater switch, the uncut nails).
    void glow(const std::string& path, bool on);
    // The level's own timeline (a room on frame 1, a close-up after it): the heroine's moods, her mood
    // sounds and her wrong-drop step (in level 2 the mother's too) act only in the room.
    void roomShown(bool inRoom);

private:
    bool motherOnlyInRoom_;
};

} // namespace cw::cradlewee1
