#pragma once
// One step of a screen's behaviour. The screens of the nine episodes differ mostly in which of the same
// few things they do, and in what order: arm the listeners, call the document, play the click, send a
// clip to a frame. So each screen is described by ordered step lists (its init, its remove, one list per
// tapped name, one per counter cue) that EpisodeScreen runs. The builders in namespace `steps` keep the
// per-episode tables short: {steps::removeSelf(), steps::doc(DocCall::CreateTutorial), steps::click()}.

#include "screens/LinkTarget.hpp"

#include <string>
#include <vector>

namespace cw {

enum class Op {
    Arm,    // register the screen's listeners, each once
    Disarm, // unregister them, each only if registered
    RemoveSelf,
    Halt,  // the screen's own timeline stops
    Click, // the episode's click sound
    Play,
    Stop,
    StopAllEffects,
    StopMusic,
    MusicVolume,
    EffectsVolume,
    Doc,     // an operation of the document class
    SetFlag, // an episode flag (or the document's goingToClose)
    CurrentLevel1,
    Require, // the rest of the list runs only while a condition holds
    ShowPointer,
    HidePointer,
    ToFrame, // a child clip to a frame or label, stopped there
    PlayFrom,
    NextFrame,
    Hide,
    Show,
    HideWithoutLinks, // hidden while the episode's outgoing-link switch is off
    FrameFromFlag,    // a toggle clip on frame 2 while a mute flag is set, else frame 1
    SetVar,           // a field of the screen
    Call,             // a named step list of the screen (what its clips call back)
    Open,             // a link: a link-handler operation or an address of the build
    // Operations of one screen kind only.
    CardFrame,
    UpdateScore,
    UpdateStar,
    ExitEntry,
};

enum class DocCall {
    CreateWelcome,
    CreateTutorial,
    CreateInstruction,
    CreateCreditScreen,
    CreateSetting,
    RemoveInstructionScreen,
    RemoveSettingScreen,
    RemoveCreditScreen,
    RemoveExitScreen,
    StartGame,
    StartLevel,
    UnpauseGame,
    CloseGame,
    ShowPopup,
    MainSiteURL,
    AddMoreGames,
    PlayMoreGames,
    SiteURL,
    FacebookURL,
};

enum class Flag { Paused, PauseHome, StarFlag, GoingToClose, MusicOff, SoundOff };
enum class Cond { Paused, StarFlag, OutGoingLinks, Var };

struct Step {
    Op op = Op::Click;
    int value = 0;         // sound id, volume, frame, variable or flag value
    std::string path{};    // child path, variable or callback name
    std::string label{};   // ToFrame and PlayFrom by label
    bool optional = false; // clip steps: skipped where the art lacks the clip
    DocCall doc = DocCall::CreateWelcome;
    Flag flag = Flag::Paused;
    Cond cond = Cond::Paused;
    LinkTarget link{};
};

using Steps = std::vector<Step>;

namespace steps {
Step arm();
Step disarm();
Step removeSelf();
Step halt();
Step click();
Step play(int id);
Step stop(int id);
Steps stop(std::initializer_list<int> ids);
Step stopAllEffects();
Step stopMusic();
Step musicVolume(int percent);
Step effectsVolume(int percent);
Step doc(DocCall call);
Step set(Flag flag, bool value);
Step currentLevel1();
Step require(Cond cond);
Step requireVar(const std::string& name);
Step showPointer();
Step hidePointer();
Step toFrame(const std::string& path, int frame);
Step toLabel(const std::string& path, const std::string& label);
Step playFrom(const std::string& path, int frame);
Step nextFrame(const std::string& path);
// Where the art may lack the clip.
Step optional(Step step);
Step hide(const std::string& path);
Step show(const std::string& path);
Steps hideWithoutLinks(std::initializer_list<const char*> paths);
Step frameFromFlag(const std::string& path, Flag flag);
Step setVar(const std::string& name, int value);
Step call(const std::string& callback);
Step open(LinkTarget target);
Step cardFrame();
Step updateScore();
Step updateStar();
Step exitEntry();
} // namespace steps

// Joins step lists: join({steps::arm()}, steps::stop({a, b}), {steps::disarm()}).
Steps join(std::initializer_list<Steps> parts);

} // namespace cw
