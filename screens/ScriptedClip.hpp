#pragma once
// An animation clip of the screens whose frame actions come from its ClipScript: star rows, the
// characters of the welcome, won and lost screens and their poses. The script reaches its screen as an
// ancestor (tested by class where the screen's table says so) and plays sounds through the episode's
// controller, which may not exist yet when a clip is first built.

#include "screens/ClipScript.hpp"

#include "runtime/MovieClip.hpp"

namespace cw {

class EpisodeScreen;
class SoundController;
struct EpisodeStatics;

class ScriptedClip : public rt::MovieClip {
public:
    ScriptedClip(const ClipScript& script, EpisodeStatics& statics);
    ~ScriptedClip() override;

    EpisodeStatics& statics() const { return statics_; }
    SoundController* sound() const;
    void playSound(int id) const;
    void stopSound(int id) const;

    // The ancestor `levels` steps up (1: the parent), or null.
    rt::DisplayObjectContainer* ancestor(int levels) const;
    rt::MovieClip* ancestorClip(int levels) const;
    // The ancestor as an episode screen, or as a given screen class; null when it is not one.
    EpisodeScreen* screen(int levels) const;
    template <class T> T* screenAs(int levels) const { return dynamic_cast<T*>(ancestor(levels)); }

private:
    const ClipScript& script_;
    EpisodeStatics& statics_;
};

} // namespace cw
