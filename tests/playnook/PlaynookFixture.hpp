#pragma once
// Playnook's levels run by the real module, document and container on a fresh stage: a level
// is started as the card's Start button does, and played by pointer events at the stage positions of its
// instances. The level is seen through the kit (score, bar, askers, carried copy) and its display list.

#include "EpisodeFixture.hpp"

#include "episode/kit/HintKit.hpp"
#include "runtime/TextField.hpp"

#include <functional>
#include <string>

namespace cwtest {

class PlaynookFixture : public EpisodeFixture {
protected:
    void SetUp() override;

    // The episode started and level `number` built and shown, as its card's Start does.
    void toLevel(int number);
    cw::LevelBase& level() const;
    cw::HintKit& kit() const;
    rt::MovieClip& clip(const std::string& path) const { return level().mc(path); }
    std::string label(const std::string& path) const { return clip(path).currentLabel(); }
    bool visible(const std::string& path) const;
    // The stage centre of the level's instance at `path`.
    rt::Point centre(const std::string& path) const;
    // The emoji of the topmost picture shown over that centre (a pick zone's): what a child tapping there
    // sees.
    std::string drawnOver(const std::string& path) const;

    // A tap on the level's instance at `path`, after making sure that a tap there reaches it.
    void tapOn(const std::string& path);
    // A press and release at the stage centre of the level's instance, whatever takes the tap there (a drop
    // on a character or a prop that takes no taps itself).
    void dropOn(const std::string& path);
    // A press and release at a stage point, and a pointer move to one.
    void tapAt(double x, double y);
    void moveTo(double x, double y);
    // Lets frames pass until `done` holds; false when `max` frames have passed first.
    bool until(const std::function<bool()>& done, int max = 2000);
    // The asker's wish `wish` stands open (bubble shown on "end" with it, not served).
    bool open(const std::string& asker, const std::string& wish) const;
    bool waitOpen(const std::string& asker, const std::string& wish, int max = 2000);
    bool playing(int effect) const { return sound().effectPlaying(effect); }
    int score() const { return kit().gameScore(); }
    int bar() const { return kit().barFrame(); }

    // Waits for the asker's wish, picks by a tap on `pick` and drops on `target`; or serves it by one tap.
    void carry(const std::string& asker, const std::string& wish, const std::string& pick,
               const std::string& target);
    void tapFor(const std::string& asker, const std::string& wish, const std::string& path);
    // Plays the level by its walkthrough until the wish ("chint h_bib") has been served `times` times.
    void walkPast(const std::string& wish, int times = 1);

    // The popup rests open with its buttons: waits for it and checks its texts.
    void expectPopup(int levelScore, int bonus);
    // The win pose of `winClip`, then the popup with these texts and its Next: the level's total stored
    // and the next level's number set.
    void winAndGoOn(const std::string& winClip, int levelScore, int bonus);

private:
    int number_ = 0;
};

} // namespace cwtest
