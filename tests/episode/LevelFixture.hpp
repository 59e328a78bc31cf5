#pragma once
// Plays one level of the episode as a player would: the module runs on the recording host, the level is
// started by the document class, and every tap and stroke is a pointer event at an instance's place on
// the stage. Paths are dotted from the level.

#include "EpisodeFixture.hpp"

#include <functional>
#include <string>

namespace cwtest {

// The episode whose levels a test program plays: its build names it (cw_episode_tests).
const char* testedEpisode();

class LevelFixture : public EpisodeFixture {
protected:
    explicit LevelFixture(std::string episode = testedEpisode()) : levelEpisode_(std::move(episode)) {}
    void SetUp() override;

    // The document on the host, then level `n` started as the tutorial card's start button does.
    void startLevel(int n, unsigned seed = 1);
    const std::string& levelEpisode() const { return levelEpisode_; }

    cw::LevelBase& level() const;
    rt::DisplayObject* object(const std::string& path) const;
    rt::MovieClip& clip(const std::string& path) const;
    std::string label(const std::string& path) const;
    int frame(const std::string& path) const;
    std::string text(const std::string& path) const;

    // Press and release at the middle of the instance's stage bounds, whatever lies on top there.
    void tapOn(const std::string& path);
    // `n` pointer moves across the instance, one a frame.
    void strokeOver(const std::string& path, int n);
    // Lets frames pass until `done` holds; false after `max` frames.
    bool waitFor(const std::function<bool()>& done, int max = 3000);
    // The bubble stands open on "canAct" showing `wish`.
    bool asks(const std::string& bubble, const std::string& wish) const;
    // Lets frames pass until the bubble stands open on "canAct" showing `wish`.
    bool waitForWish(const std::string& bubble, const std::string& wish, int max = 3000);
    // Picks up `item` with one tap, then drops it on `target` with the next.
    void carry(const std::string& item, const std::string& target);

    // Entry [score, bonus, total] of the episode's records for a level.
    std::vector<double> record(int n) const;

private:
    std::string levelEpisode_;
};

} // namespace cwtest
