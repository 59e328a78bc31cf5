#pragma once
// What a stand-in level does in place of play, until the real levels exist: it shows its level number
// (and, where scenes hand over, the clock, score and bar it carries) and takes no part in play. Told to
// (by a test, or a tap on its standInWin or standInLose button), it ends itself as the episode's levels
// do, through the document class two parents up: a passed bubble-form level through endLevel(1), a
// scene by handing over to the next scene or ending its player level, a hint-form level by raising
// the level number itself; a lost one through endLevel(0) or createYouLose.

#include "runtime/Event.hpp"

#include <utility>

namespace cw {

class EpisodeDocument;
class LevelBase;
struct LevelEntry;

class StandIn {
public:
    explicit StandIn(LevelBase& level);
    virtual ~StandIn();

    int number = 0;    // the level number it was built for
    int levelTime = 0; // seconds on the clock
    int gameScore = 0;
    int barFrame = 1; // the happiness bar's frame

    // Reads its number and start values and shows them; the level's construction body runs it.
    void setUp();
    void win();
    void lose();
    // The popup's Replay: the same level (a scene's whole player level) from its start.
    void replay();
    // Taps on its own buttons; the level's onDown hook passes them here.
    void onDown(rt::Event& event);

private:
    const LevelEntry* entry() const;

    LevelBase& level_;
};

// A stand-in level class: `class Step1_Sample : public StandInLevel<Step_Sample> {};`
template <class Base> class StandInLevel : public Base, public StandIn {
public:
    StandInLevel() : StandIn(static_cast<LevelBase&>(*this)) {}
    template <class... Args>
    explicit StandInLevel(Args&&... args)
        : Base(std::forward<Args>(args)...), StandIn(static_cast<LevelBase&>(*this)) {}
    void onDown(rt::Event& event) override { StandIn::onDown(event); }

protected:
    void construct() override {
        Base::construct();
        setUp();
    }
};

} // namespace cw
