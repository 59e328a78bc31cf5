#pragma once
// The shared mechanism of every episode screen: a clip of the episode's library whose behaviour is its
// ScreenRow. init() and remove() run the row's step lists; arming registers the listeners it names
// (the tap listener, the per-frame counter, the hand-back to the menu, hover and hand-cursor handlers),
// each once; a tap runs the step list of the tapped instance's name, so nested buttons act by their own
// names. The screen reaches its episode as its parent, the statics by reference.

#include "episode/Screen.hpp"
#include "episode/clip/ClipTarget.hpp"
#include "screens/ScreenRow.hpp"

#include <map>
#include <string>

namespace cw {

class SoundController;
struct EpisodeScreens;
struct EpisodeStatics;

class EpisodeScreen : public Screen, public ClipTarget {
public:
    EpisodeScreen(const EpisodeScreens& episode, const ScreenRow& row, EpisodeStatics& statics);
    ~EpisodeScreen() override;

    void init() override;
    void remove() override;
    // What the settings, instruction and credits pages call their disarming.
    void removeListeners();

    // A field of the screen (counters, flags its clips share); unknown names start at 0.
    int& var(const std::string& name);
    // A named step list of the screen, called by its clips (toyPlayDone, planeGone ...).
    void call(const std::string& callback);
    void run(const Steps& list);

    // What the screen's clips ask by name: its callbacks, its fields as counters and tests. Screens
    // have no cue words.
    void cueWord(const std::string&) override {}
    bool callByName(const std::string& name) override;
    bool binds(const std::string& name) override { return row_.callbacks.count(name) != 0; }
    int* counterByName(const std::string& name) override { return &var(name); }
    bool testByName(const std::string& name) override { return var(name) != 0; }

    const EpisodeScreens& episode() const { return episode_; }
    const ScreenRow& row() const { return row_; }
    EpisodeStatics& statics() const { return statics_; }
    SoundController* sound() const;
    bool armed() const { return armed_; }

protected:
    // Steps of the one screen kind that has them; false for an op the kind does not know.
    virtual bool runOwn(const Step& step);
    // Whether a link item should be hidden now.
    bool linksOff() const;

private:
    bool runStep(const Step& step); // false: stop the list here
    void arm();
    void disarm();
    void onTap(rt::Event& event);
    void onCount();
    void onHandBack();
    void onHoverMove(rt::Event& event);
    void onHoverOut(rt::Event& event);
    void onFrameChores();
    void callMainScreen();
    bool holds(Cond cond, const std::string& var) const;
    void setFlag(Flag flag, bool value);
    bool flag(Flag flag) const;
    rt::MovieClip* clip(const Step& step);

    const EpisodeScreens& episode_;
    const ScreenRow& row_;
    EpisodeStatics& statics_;
    std::map<std::string, int> vars_;
    bool armed_ = false;
};

} // namespace cw
