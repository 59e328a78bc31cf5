#pragma once
// The four levels of Kinmuddle on the single-wish form of the kit. One wish serves the
// three askers, its prefix naming whose bubble shows it ("h" Nuvi with hintH, "m_" Rufo with hintM, any
// other the nanny with hintN); each character stands at one of the place clips baby1 ..., nanny1 ...,
// rufo1 ...; a wish is served once, a wrong drop costs only after a bubble has opened for the wish, and
// an open bubble lets taps through to the scene. Nuvi's and the nanny's ladders follow their places.
// The members below are this episode's names of the form's state and the level's timers.

#include "Step_Kinmuddle.hpp"

#include "episode/kit/MoodLadder.hpp"
#include "episode/kit/SingleWishLevel.hpp"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace cw::kinmuddle {

// A nanny place's calm labels and their tense twins: her one-rung ladder and the labels her wrong-drop
// penalty looks at.
using Pairs = std::vector<std::pair<std::string, std::string>>;

class KinmuddleLevel : public SingleWishLevel<Step_Kinmuddle> {
public:
    explicit KinmuddleLevel(LevelConstants constants);
    KinmuddleLevel(LevelConstants constants, SingleWishRow row);
    ~KinmuddleLevel() override;

    int loopCnt = 0; // shared by the level timers
    int loopCntH = 0, loopCntN = 0, loopCntM = 0, loopCnt1 = 0;
    std::shared_ptr<rt::MovieClip> currentNanny;

    // The askers by the names the episode gives them.
    Asker& nuvi() { return asker("H"); }
    Asker& nanny() { return asker("N"); }
    Asker& rufo() { return asker("M"); }

    // The level's own clip callbacks reach these; public for the clips.
    void playCue(const std::string& cue) { playEffects(cue); }
    void stopSound(int id) { stopEffect(id); }
    void nuviQuiet() { stopMoodSounds(nuvi()); }
    void rufoQuiet();   // his six voice sounds, directly (level 1 has him without a bubble)
    void phoneRings() { // the mobile on the table rings (levels 3 and 4)
        send("mobile", 2);
        playEffects("phoneRing");
    }
    // Callbacks of the poses that several levels share.
    virtual void rattleGiven() {}
    virtual void actionDoneH() {}
    // What a level arms when a bubble opens (changeExp() is set by then).
    virtual void actHintH() {}
    virtual void actHintN() {}
    virtual void actHintM() {}

protected:
    // Shorthands of the rows.
    // A character carried to a place: her wish was open when she was picked, so the bubble is not asked
    // again.
    static DropRule carriedTo(const char* copy, std::vector<std::string> wishes, const char* target,
                              std::function<void()> then) {
        return {.copy = copy,
                .wishes = std::move(wishes),
                .target = target,
                .then = std::move(then),
                .atOpenBubble = false};
    }
    // A character lifted for a wish: the copy shows that frame, the hand points at the drop and the drop's
    // zone takes input; `more` closes the bubble (closes, closesShowing).
    static PropRule lifted(const char* copy, std::vector<std::string> wishes, int frame, const char* hand,
                           const char* zone, std::function<void()> more) {
        return {.copy = copy,
                .wishes = std::move(wishes),
                .frame = frame,
                .hand = hand,
                .zone = zone,
                .more = std::move(more)};
    }
    // A prop row's extra step: the bubble closes as its copy is lifted.
    std::function<void()> closes(const char* bubble) {
        return [this, bubble] { close(bubble); };
    }
    void next(const std::string& wish) { setWish(wish); }
    void postN() { ask(nanny()); }
    void postH() { ask(nuvi()); }
    void holdN() { calm(nanny()); }
    void holdH() { calm(nuvi()); }
    // A level timer: counted after the happy pause, in the count the level timers share, loopCnt.
    FrameTimer& sceneTimer(std::string name, int length, FrameTimer::Action done) {
        return addTimer(std::move(name), length, std::move(done)).countingIn(loopCnt).late();
    }

    // Nuvi's ladders and the nanny's pairs by place, and the places they are read at. Each ladder and
    // pair list is a function of the place alone: the kit asks for them again only when the place changes.
    virtual MoodLadder nuviLadder(int) const { return {}; }
    virtual MoodLadder nuviJump(int) const { return {}; }
    virtual Pairs nannyPairs(int) const { return {}; }
    virtual int nuviPlace() const;
    virtual int nannyPlace() const { return placeOf("N"); }

    void wishOpened(Asker& asker) override;
    int moodPlace(const std::string& who) const override;
    MoodLadder ladderAt(const std::string& who, int place) const override;
    MoodLadder jumpAt(const std::string& who, int place) const override;
};

} // namespace cw::kinmuddle
