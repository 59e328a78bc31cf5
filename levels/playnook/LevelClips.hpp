#pragma once
// The frame actions of the nursery levels' animation clips, written as tables. An action clip finds its
// level a fixed number of parents up (a one-shot on a pose: holder, then level) and acts only when that
// ancestor is the level class it expects; its own stops, and the sound stops marked as unguarded, run in
// any case. Several actions on one frame run in the order they were written. Pose clips (PoseClip) stop
// their character's mood sounds on entering a frame, all but the one the pose keeps.
//
//     using L = Step1_Playnook;
//     Beats<L>(shelf.add("bodyBaby3_4laugh_185"), 2)
//         .count(1, &L::laughCount)
//         .passes(11, &L::laughCount, 2, [](L& l, ScriptedClip&) { l.showHint("h_pippop"); });

#include "screens/ScriptedClip.hpp"

#include "runtime/library/Symbol.hpp"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace cw {

// Keeps the clips' scripts for the run (the module is never unloaded) and registers each symbol's class.
class ClipShelf {
public:
    explicit ClipShelf(rt::LibraryPtr library) : library_(std::move(library)) {}
    // A new script for `symbol`, registered as that symbol's behaviour.
    ClipScript& add(const std::string& symbol);
    // A clip class of the caller's for `symbol`.
    void add(const std::string& symbol, std::function<std::shared_ptr<rt::DisplayObject>()> factory);

private:
    rt::LibraryPtr library_;
};

// Appends `action` to the frame's action of `script`, after what is there.
void appendAction(ClipScript& script, int frame, std::function<void(ScriptedClip&)> action);

template <class L> class Beats {
public:
    using Act = std::function<void(L&, ScriptedClip&)>;

    // The clip's level is `up` parents above it.
    Beats(ClipScript& script, int up) : script_(script), up_(up) {}

    static L* levelOf(ScriptedClip& clip, int up) { return dynamic_cast<L*>(clip.ancestor(up)); }
    ClipScript& script() { return script_; }

    // Runs only while the level stands `up` parents above.
    Beats& at(int frame, Act act) {
        appendAction(script_, frame, [act = std::move(act), up = up_](ScriptedClip& clip) {
            if (L* level = levelOf(clip, up)) act(*level, clip);
        });
        return *this;
    }
    Beats& cue(int frame, std::string word) {
        return at(frame, [word = std::move(word)](L& level, ScriptedClip&) { level.playEffects(word); });
    }
    Beats& stopSound(int frame, int id) {
        return at(frame, [id](L& level, ScriptedClip&) { level.stopEffect(id); });
    }
    // The clip's own stops run wherever the clip stands.
    Beats& stop(int frame) {
        appendAction(script_, frame, [](ScriptedClip& clip) { clip.stop(); });
        return *this;
    }
    Beats& stopSoundAlways(int frame, int id) {
        appendAction(script_, frame, [id](ScriptedClip& clip) { clip.stopSound(id); });
        return *this;
    }
    // The last acting frame of a one-shot: the clip stops there, then acts.
    Beats& end(int frame, Act act) { return stop(frame).at(frame, std::move(act)); }
    Beats& count(int frame, int L::*counter) {
        return at(frame, [counter](L& level, ScriptedClip&) { ++(level.*counter); });
    }
    // The test of a counted pass: at or above `threshold` the counter goes back to 0 and `finish` runs;
    // below it the clip plays again from `again` (its frame 1 when empty).
    Beats& passes(int frame, int L::*counter, int threshold, Act finish, std::string again = {}) {
        return at(frame, [=](L& level, ScriptedClip& clip) {
            if (level.*counter < threshold) {
                again.empty() ? clip.gotoAndPlay(1) : clip.gotoAndPlay(again);
                return;
            }
            level.*counter = 0;
            if (finish) finish(level, clip);
        });
    }
    // A talk stretch: `counted` raises `counter`; at `test`, at or above `threshold` it goes back to 0,
    // `sound` stops (-1: none) and the clip plays on, else it plays from its label "continuetalk".
    Beats& talk(int counted, int test, int L::*counter, int threshold, int sound = -1,
                std::string again = "continuetalk") {
        count(counted, counter);
        return at(test, [=](L& level, ScriptedClip& clip) {
            if (level.*counter < threshold) {
                clip.gotoAndPlay(again);
                return;
            }
            level.*counter = 0;
            if (sound >= 0) level.stopEffect(sound);
        });
    }

private:
    ClipScript& script_;
    int up_;
};

// One row of a pose clip's entry actions: the frames it covers (labels, or numbers and spans such as
// "5-9"), the mood sounds stopped on entering them, and whether the clip also stops there (frame 1).
struct PoseRow {
    std::vector<std::string> frames;
    std::vector<int> stops;
    bool rests = false;
};

// The sounds of `set` other than `kept`.
std::vector<int> allBut(const std::vector<int>& set, int kept);

// A character clip with one still pose per labelled frame: entering a frame stops the row's sounds
// (while the episode's sound controller exists). Frames without a row do nothing.
class PoseClip : public rt::MovieClip {
public:
    explicit PoseClip(const std::vector<PoseRow>& rows);
    ~PoseClip() override;

protected:
    void construct() override;

private:
    const std::vector<PoseRow>& rows_;
};

// Registers `symbol` as a pose clip with these rows.
void addPoseClip(ClipShelf& shelf, const std::string& symbol, std::vector<PoseRow> rows);

} // namespace cw
