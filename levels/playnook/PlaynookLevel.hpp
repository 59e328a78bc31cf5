#pragma once
// What the five nursery levels share on top of the hint form of the kit: the popup's Next button held on
// its ready frame each frame, the clips whose moods run, wishes tested the way these levels test them
// (the asker's bubble on "end" showing the wish, and visible where a level says so), picks of a copy with
// or without a home, and the sends and switches that their chains are written in. Askers are named after
// their bubbles: "hint" (the heroine), "mhint", "momhint", "chint", "ehint".

#include "Step_Playnook.hpp"

#include "episode/kit/HintLevel.hpp"

#include <functional>
#include <string>
#include <vector>

namespace cw::playnook {

class PlaynookLevel : public HintLevel<Step_Playnook> {
public:
    explicit PlaynookLevel(LevelConstants constants);
    ~PlaynookLevel() override;

    // The clip whose moods the asker's ladder moves (currentBaby, currentChar ...); an empty path: none.
    void setCurrent(const std::string& asker, const std::string& path);
    rt::MovieClip* current(const std::string& asker) const;

    // Sends and switches, by path from the level.
    // Negates the bubble's horizontal or vertical scale: each call turns it over again.
    void mirror(const std::string& path, bool horizontally = true);
    // The bubble turned tail down, however it was mirrored before.
    void upright(const std::string& path);
    // The bubble turned one way whatever it was before: mirrored left to right, and upside down.
    void turn(const std::string& path, bool mirrored, bool upsideDown);

    // The asker's wish is `wish`, not served, its bubble on "end" showing it (and shown, with `visible`).
    bool onEnd(const std::string& asker, const std::string& wish, bool visible = false) const;
    // Takes `copy` onto the pointer: shown, following with its centre, taking no input, on top; with a
    // home, the home steps to its taken frame. SetHand follows.
    void pickUp(const std::string& copy, const std::string& home = {});
    // Lets go of the carried copy (parked off stage) and forgets its home.
    void release();
    // A drop row as these levels test their drops: the carried copy, the asker's wish on "end" and its
    // bubble shown, the copy over the target. With `.atOpenBubble = false` the bubble may be hidden (a
    // character carried hid it), still on "end" showing the wish. The copy is let go of and its home
    // forgotten, the wish served, then `.then` runs; the target keeps its input unless `.then` takes it
    // away.
    //     addNurseryDrop({.copy = "Dfries", .asker = "hint", .wish = "h_fries", .target = "nuvi2.nuvihit",
    //                     .then = [this] { friesServed(); }});
    void addNurseryDrop(DropRule row);

    void stopRufoSound();
    // Stops the given effects.
    void stopEffects(const std::vector<int>& ids);
    // The nursery room's toys (levels 3 to 5): tap rows after the level's own, playing a toy tapped at
    // rest while `when` (if given) holds.
    void addRoomToys(const Gate& when = {});
    void onEnter(rt::Event& event) override;

protected:
    // With picksByCopyName (these levels' own, level 1 aside): a tap no pick row took lifts the copy
    // named after what was tapped ("D" + its name), if the level has one, from there: the toys and things
    // a level lets the player take at any time.
    void pick(const std::string& name) override;
};

} // namespace cw::playnook
