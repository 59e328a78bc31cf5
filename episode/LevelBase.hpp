#pragma once
// The common parent of every level class: the hooks the level container calls, all empty here, and the
// episode's row and statics, so that shared level code (the level kit) reads the episode it runs in
// without naming it. Each episode's level base (Step_Sample, Demo_Step ...) derives from it and
// passes its episode's row; the level kit and the levels override the hooks they need.

#include "runtime/EventDispatcher.hpp"
#include "runtime/MovieClip.hpp"

#include <string>

namespace cw {

class EpisodeDocument;
struct EpisodeSettings;
struct EpisodeStatics;

class LevelBase : public rt::MovieClip {
public:
    static constexpr int READY = 0, EXECUTING = 1;

    LevelBase(const EpisodeSettings& settings, EpisodeStatics& statics);
    ~LevelBase() override;

    const EpisodeSettings& settings() const { return settings_; }
    EpisodeStatics& statics() const { return statics_; }

    virtual void init() { CurrentStep = 1; }
    virtual void onDown(rt::Event&) {}
    virtual void onUp(rt::Event&) {}
    virtual void onMove(rt::Event&) {}
    virtual void onOut(rt::Event&) {}
    virtual void onOver(rt::Event&) {}
    virtual void onRoll(rt::Event&) {}
    virtual void onEnter(rt::Event&) {}
    virtual void onClick15(rt::Event&) {}
    virtual void resetPause() {}

    // The document class two parents up (level, container, document), or null once the level is off.
    EpisodeDocument* document() const;

protected:
    // A listener on another object (a tween, a timer) that runs only while this level is alive, so that
    // a tween finishing after its level is gone calls nothing.
    rt::ListenerId listenWhileAlive(rt::EventDispatcher& source, const std::string& type,
                                    rt::Handler handler);

    unsigned CurrentStep = 1;

private:
    const EpisodeSettings& settings_;
    EpisodeStatics& statics_;
};

} // namespace cw
