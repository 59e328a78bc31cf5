#pragma once
// An animation clip whose frame actions are a row of clip steps: a library symbol and, per frame, the
// steps it takes on showing that frame (ClipSteps.hpp). One class runs the clips of every level and every
// screen. The clip serves its nearest ancestor that is a ClipTarget (its level or its screen); a row with
// `up` set serves only the ancestor exactly that many parents up, and a row with `serves` only an ancestor
// of its class: placed anywhere else, or deeper, it asks nothing of anyone.
// The target is found as a frame's list starts and kept to its end, so a step that takes the clip off its
// holder does not cut the steps after it off their level.
//
//     {"bodyBaby_Zip_pan_275", {{4, {clip::stop(), clip::call("nuviCame")}}}}

#include "runtime/Fwd.hpp"
#include "runtime/MovieClip.hpp"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace cw {

class Clip;
class ClipTarget;
class SoundController;
struct EpisodeStatics;

namespace clip {
using Step = std::function<void(Clip&)>;
using Steps = std::vector<Step>;
} // namespace clip

// Whether an ancestor is of the level class (or one of the classes) a clip serves.
using ClassTest = bool (*)(const rt::DisplayObject&);
template <class... L> bool isA(const rt::DisplayObject& o) {
    return ((dynamic_cast<const L*>(&o) != nullptr) || ...);
}

struct ClipRow {
    std::string symbol{};
    std::map<int, clip::Steps> frames{};
    int up = 0;                 // 0: the nearest target ancestor; n: only the ancestor n parents up
    ClassTest serves = nullptr; // the class that ancestor must be of (null: any target)
    int orUp = 0;               // a second distance, tried where the first holds no target of the class
};

// A level's table: each row that names no distance (or no class) of its own serves the ancestor `up`
// parents up (a pose clip stands in a character clip on the level: two) when it is of a class `serves`
// accepts; `elsewhere` gives the distance of rows made by a helper that stand at another depth.
using Depths = std::map<std::string, int>;
std::vector<ClipRow> serving(int up, ClassTest serves, std::vector<ClipRow> rows,
                             const Depths& elsewhere = {});
// Rows of a table that also stand in other levels (a pose with a branch in another room): each row named
// in `names` serves the classes `serves` accepts in place of the table's own. Call it before `serving`.
void servedBy(ClassTest serves, std::vector<ClipRow>& rows, const std::vector<std::string>& names);

class Clip : public rt::MovieClip {
public:
    Clip(const ClipRow& row, EpisodeStatics& statics);
    ~Clip() override;

    EpisodeStatics& statics() const { return statics_; }
    // The level or screen the clip serves, as its interface and as the display object it is; null when
    // the clip stands in none.
    ClipTarget* target() const;
    rt::DisplayObjectContainer* targetObject() const;
    template <class T> T* targetAs() const { return dynamic_cast<T*>(targetObject()); }
    // The parent clip: the character or prop on whose frame the clip stands.
    rt::MovieClip* holder() const;
    // The ancestor `steps` parents up (1: the parent), or null.
    rt::DisplayObjectContainer* ancestor(int steps) const;

    // Straight to the episode's sound controller: nothing while it does not exist yet, and it acts also
    // after the level has ended.
    SoundController* sound() const;
    void playSound(int id) const;
    void stopSound(int id) const;

    void run(const clip::Steps& steps);

private:
    rt::DisplayObjectContainer* findTarget() const;
    rt::DisplayObjectContainer* targetAt(int up) const;

    const ClipRow& row_;
    EpisodeStatics& statics_;
    rt::DisplayObjectContainer* serving_ = nullptr; // the target of the frame list now running
    std::shared_ptr<rt::DisplayObject> servingKept_;
};

// Registers each row's symbol as a clip class of the library. The first form keeps a copy of the rows
// for the run; the others need rows that outlive them (static tables). A row that acts past its
// symbol's last frame is reported.
void registerClips(std::vector<ClipRow> rows, EpisodeStatics& statics, const rt::LibraryPtr& library);
void registerClip(const ClipRow& row, EpisodeStatics& statics, const rt::LibraryPtr& library);
void registerClipTable(const std::vector<ClipRow>& rows, EpisodeStatics& statics,
                       const rt::LibraryPtr& library);

// The greatest frame a row acts on (0 for none).
int lastActingFrame(const ClipRow& row);

} // namespace cw
