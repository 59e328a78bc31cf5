#pragma once
// The level container: builds the level class for the episode's current level number, makes it its only
// child, arms the forwarding of pointer and per-frame events to the level's hooks, and tears the level
// down again (every clip stopped before any child is removed). Each episode's container class
// (Container_Sample, Demo_Container ...) is this with its episode's row and statics; the levels it builds
// (real or stand-ins) are those its module was registered with.

#include "runtime/MovieClip.hpp"
#include "runtime/services/ModuleApi.hpp"

#include <memory>
#include <string>

namespace cw {

class LevelBase;
struct EpisodeSettings;
struct EpisodeStatics;
struct LevelEntry;

class LevelContainer : public rt::MovieClip {
public:
    // With rt::Levels::StandIns it builds each level's stand-in (standInClassName) where one is registered.
    LevelContainer(const EpisodeSettings& settings, EpisodeStatics& statics, rt::Levels levels);
    ~LevelContainer() override;

    std::shared_ptr<LevelBase> step; // the level built; null before init and after teardown

    // Builds the level and arms the forwarding; called once, before the container is shown.
    void init();
    // Teardown: the forwarding listeners removed, the level stopped, emptied and dropped. A second call
    // does nothing.
    void removeListeners();
    void addListeners();
    void resetPause();

    const EpisodeSettings& settings() const { return settings_; }
    // The scene the level hands over to when it ends by itself, if it does.
    const rt::ComingScreen* comingScreen() const override { return coming_.symbol ? &coming_ : nullptr; }
    // How many level containers exist now, shown or not: a search of the stage for one can stop early.
    static int liveCount();
    // The event types whose forwarding is armed now.
    int armedCount() const;

private:
    void addLevel();
    std::string levelClassName(const LevelEntry& entry) const;
    static void stopAll(rt::DisplayObjectContainer& node);

    const EpisodeSettings& settings_;
    EpisodeStatics& statics_;
    const rt::Levels levels_;
    rt::ComingScreen coming_;
};

} // namespace cw
