#pragma once
// The animation clips of the kitchen levels: library symbols whose frame actions come from a table row
// (ClipRow), one row per symbol. An action that touches its level (a callback, a level field, an effect
// cue) reaches the ancestor `up` steps above the clip and runs only when that ancestor is of the level's
// class; stops, input flags and the clip's jumps within itself need no level.
//
//     {"rufo_Say_Mamasay_162", 2, {{18, call(&Step1_Cookaroo::wantMomDone)}}}

#include "runtime/MovieClip.hpp"
#include "runtime/library/Symbol.hpp"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace cw {

class LevelClip;
using ClipAction = std::function<void(LevelClip&)>;

struct ClipRow {
    std::string symbol;
    int up = 2; // steps from the clip to its level: 1 its parent, 2 its grandparent ...
    std::map<int, ClipAction> frames;
};

class LevelClip : public rt::MovieClip {
public:
    explicit LevelClip(const ClipRow& row) : row_(row) {}

    // The ancestor `steps` above the clip, or null.
    rt::DisplayObjectContainer* ancestor(int steps) const;
    // The row's level, when it is of class L; else null.
    template <class L> L* level() const { return dynamic_cast<L*>(ancestor(row_.up)); }
    rt::MovieClip* parentClip() const;

protected:
    void construct() override;

private:
    const ClipRow& row_;
};

// Registers each row's symbol as a clip class of the library; rows must outlive the run (static tables).
void registerClips(const rt::LibraryPtr& library, const std::vector<ClipRow>& rows);

// Actions on the clip itself.
ClipAction stopHere();
ClipAction input(bool self, bool children); // the clip's own pointer-input flags
ClipAction childrenOff();                   // its children take no pointer input
ClipAction playFrom(std::string label);     // a jump within the clip
ClipAction all(std::initializer_list<ClipAction> actions);
// A direct call on the episode's sound catalogue (nothing while it does not exist yet).
void stopSoundNow(int id);

// Actions on the level, each only while the row's ancestor is an L.
template <class L> ClipAction call(void (L::*method)()) {
    return [method](LevelClip& c) {
        if (L* l = c.level<L>()) (l->*method)();
    };
}
template <class L> ClipAction cue(std::string word) {
    return [word = std::move(word)](LevelClip& c) {
        if (L* l = c.level<L>()) l->playEffects(word);
    };
}
template <class L> ClipAction withLevel(std::function<void(L&, LevelClip&)> action) {
    return [action = std::move(action)](LevelClip& c) {
        if (L* l = c.level<L>()) action(*l, c);
    };
}
// The counted clip callback: the counter +1, and once it then exceeds `limit`, 0 and the callback.
template <class L> ClipAction count(int L::*counter, int limit, void (L::*method)()) {
    return [counter, limit, method](LevelClip& c) {
        L* l = c.level<L>();
        if (!l || ++(l->*counter) <= limit) return;
        l->*counter = 0;
        (l->*method)();
    };
}

} // namespace cw
