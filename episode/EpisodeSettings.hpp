#pragma once
// One row per episode: every way in which the nine document classes, level containers and level bases
// differ is a field here. The mechanism (EpisodeDocument, LevelContainer) is written once and reads the
// row; each module fills its row in <Episode>Settings.cpp. Sound ids are the module catalogue's
// constants; -1 means "none".

#include "episode/NamedFlags.hpp"
#include "episode/ScoreRecord.hpp"
#include "episode/ScreenKind.hpp"

#include "runtime/Fwd.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cw {

class SoundController;
struct EpisodeStatics;

// Bubble-form levels end through the document's endLevel; hint-form levels raise the level number and
// call createTutorial, startGame or createYouLose themselves.
enum class LevelForm { Bubble, Hint };

enum class BackKey { None, InConstructor, InMain };

// Where instruction and credits appear: over the welcome, in its place, or over it through a swap.
enum class InfoScreens { Overlay, ReplaceWelcome, OverlayBySwap };

enum class Clear1 { None, Standard, Baby2 };
enum class ClearMode { FirstPresent, Every, ContainerThenFirstPresent };
enum class LevelMusicAtStart { Always, OnReplay, None };
// What a passed level does to the level number before the next card: +1, or what its level row says
// (LevelEntry::passLeadsTo).
enum class PassStep { Raise, FromRow };

// Moments at which an operation stops all sound effects (bits).
namespace StopAt {
inline constexpr unsigned BeforeInit = 1, AfterReset = 2, AfterSwap = 4;
}
// Event kinds the level container forwards to the level (bits).
namespace Forward {
inline constexpr unsigned Down = 1, Enter = 2, Move = 4, Out = 8, Over = 16, Roll = 32, Up = 64, Click = 128;
}
// Groups of statics that resetScore clears (bits).
namespace Reset {
inline constexpr unsigned CurrentLevel = 1, Carry = 2, Totals = 4, Star = 8, StarCount = 16, LevelStars = 32,
                          FinalScore = 64, ScoreArr = 128, Flags = 256, LevelAndBonus = 512;
}

struct Volumes {
    int music = 0, effects = 0;
};

// A child clip of a screen, by dotted path, sent to a frame: stopped, or playing from there.
struct ClipStep {
    std::string path{};
    int frame = 1;
    bool play = false;
};

// One number of playTransition: the screen it shows and the screens it removes first.
struct SwapRule {
    ScreenKind shows = ScreenKind::Welcome;
    std::vector<ScreenKind> removes{};
    bool onTop = false;        // shown above all children instead of at the bottom
    bool stopsEffects = false; // all effects stopped once the container is gone (the lost screen)
};

// What the swaps do to a screen's clips as they take it down or put it up.
struct SwapSteps {
    std::vector<ClipStep> takenDown{}; // before it leaves the display list
    std::vector<int> stopsTakenDown{}; // effects stopped then
    std::vector<ClipStep> placed{};    // once it is shown
};

// What clearGraphics does to a screen before it drops it.
struct ClearRule {
    bool callsRemove = false;
    bool toFrame2 = false;           // sent to frame 2 first when it is a child
    std::vector<ClipStep> ifChild{}; // clip steps when it is a child
    std::vector<int> stopsIfChild{}; // effects stopped when it is a child
    std::vector<int> stops{};        // effects stopped in any case
    bool stopsMusic = false;         // the current music stopped in any case
    bool stopsMusicIfChild = false;
    bool silencesMusicIfChild = false; // music volume 0 when it is a child
};

// One level number: the class the container builds and, in an episode played scene by scene, how a scene
// starts and how it hands over to the next.
struct LevelEntry {
    int number = 1;
    std::string className{};
    int playerLevel = 1;        // the totalScore and star index it writes
    int card = 0;               // the how-to-play card's frame for this number; 0: no card of its own
    bool startsPlaying = false; // its timeline plays from frame 1 instead of standing on it
    // A scene starts with a fresh clock of freshSeconds and score 0, or carries over the clock, score and
    // bar of the scene before it: always (carries), or on its return visit, while the named flag
    // returnVisitWhen is set.
    int freshSeconds = 0;
    bool carries = false;
    std::string returnVisitWhen{};
    // A scene that hands over sets the named flag handOverSets and switches to handOverTo through
    // startGame2 (not on its return visit); one that ends a player level sets the level number to
    // passSets, then endLevel(1).
    int handOverTo = 0;
    std::string handOverSets{};
    int passSets = 0;
    // The level number a passed level leads to where the episode's numbers do not simply rise
    // (PassStep::FromRow); 0 keeps the number, so that its card comes next.
    int passLeadsTo = 0;
    // The popup's Replay: the level number it restarts from and the named flags it clears first.
    int replayFrom = 0;
    std::vector<std::string> replayClears{};
};

// GameState written by each operation; empty leaves it as it is.
struct StateNames {
    std::string welcome{}, instruction{}, credits{}, setting{};
    std::string closeInstruction{}, closeSetting{}, closeCredits{};
    std::string tutorial{}, level{}, won{}, lost{}, pause{}, resume{};
};

// The defaults are the bubble-form family's (the single-wish form included): a row lists only where its
// episode differs from them, a hint-form row only where it differs from hintFormDefaults.
struct EpisodeSettings {
    // Names.
    std::string name{}; // the document class and the module
    std::string containerClass{}, levelBaseClass{};
    std::map<ScreenKind, std::string> screenClasses{}; // a kind without entry: the episode has no such screen
    std::function<std::shared_ptr<SoundController>(rt::LibraryPtr)> makeSoundController{};

    // Levels and their music.
    LevelForm form = LevelForm::Bubble;
    int maxLevel = 4;
    int playerLevels = 4; // totalScore1 .. totalScoreN
    ScoreRecord score{};  // where a level's total is kept and where the end screens keep the sum
    std::vector<LevelEntry> levels{};
    NamedFlags flags{};              // the module's own flags that the level rows name; none by default
    std::map<int, int> levelMusic{}; // level number -> music id (decideSound)
    int musicWelcome = -1, musicWon = -1, musicLost = -1;

    // Statics.
    bool hasLinkSwitch = true; // isOutGoingLinks and setOutGoingLinks exist
    bool linksAtStart = true;
    bool gameStateStatic = false;

    // Construction and Main.
    BackKey backKey = BackKey::InMain;
    bool mainAsksHostLinks = false;
    bool mainAppliesMute = true;
    bool mainStretches = false;
    bool mainClipsToStage = false;
    bool perFrameHook = true;
    bool mainSetsPauseFlag = false;

    StateNames states;

    // Swaps, by number, and what they do to screens' clips.
    std::map<int, SwapRule> swaps{};
    std::map<ScreenKind, SwapSteps> swapSteps{};

    // createWelcome.
    Clear1 clearFirst = Clear1::Standard;
    Volumes clear1Volumes{40, 100};
    bool clear1StopsEffectsAfterWon = false;
    bool welcomeSetsLevel1 = true;
    std::vector<ScreenKind> welcomeSwapWhenHeld{}; // any of these held: swap 1, else a plain placement
    unsigned welcomeStops = StopAt::AfterReset;
    bool welcomeRewinds = false; // sent to frame 1 after its init

    // Instruction and credits.
    InfoScreens infoScreens = InfoScreens::Overlay;
    bool infoStopsEffects = false;

    // createTutorial.
    bool tutorialShowsPopup = true;    // the host's showPopup at level 1
    bool tutorialStopsEffects = false; // after the swap

    // Won and lost screens.
    unsigned wonStops = StopAt::BeforeInit;
    unsigned lostStops = 0;
    bool lostShowsPointer = true;
    int wonExtraEffect = -1;
    std::vector<ClipStep> lostBeforeInit{};

    // Starting a level.
    bool levelStopsEffects = false; // before the container is swapped in
    LevelMusicAtStart levelStartMusic = LevelMusicAtStart::None;
    bool EpisodeStatics::*replayMark = nullptr; // OnReplay: the mark that asks for the track again

    // Level end.
    bool sendsLevelViews = false; // "2", "3", "4", "GameWin", "GameLose" to the host's analytics
    PassStep passStep = PassStep::Raise;
    bool lostStopsEffectsFirst = false; // endLevel(0) stops all effects before the lost screen

    // Level container.
    bool leavesTimeline = false;  // does not send a new level to its frame 1
    bool setsLevelVolume = false; // music volume 80 (0 while muted) after a level is built
    unsigned forwards = Forward::Down | Forward::Enter | Forward::Move | Forward::Out;

    // Pause and resume.
    bool pauseNeedsNoPopup = false; // no pause screen while isLevelUp
    bool pauseMarks = false;        // isPause and flag
    std::string resumeStateFirst{}; // written before anything else, pause screen shown or not
    bool resumeCallsRemove = true;
    int resumeClick = -1;
    Volumes resumeVolumes{40, 100};
    std::optional<Volumes> resumeVolumesActive{}; // a second pass while gameIsActive
    bool handlesPauseHome = true;

    // Foreground and background.
    bool tracksActive = true; // gameIsActive
    bool activeSilencesPause = true;
    Volumes activeVolumes{40, 100};

    // clearGraphics.
    ClearMode clearMode = ClearMode::FirstPresent;
    std::vector<ScreenKind> clearOrder{};
    std::map<ScreenKind, ClearRule> clearRules{};
    bool clearStopsAllMusics = true;

    // resetAll and closeGame.
    std::vector<int> resetAllStops{};
    bool closeQuits = true;

    unsigned resetGroups = Reset::Totals | Reset::Star | Reset::StarCount;

    // What the screens do that the flow relies on (the stand-ins read these as the real screens will).
    int screenClick = -1;
    bool endScreensHandBack = true;     // won and lost screens give control back to the host after 60 frames
    bool instructionBackCloses = false; // the instruction screen's Back closes the overlay, not createWelcome
    bool creditsBackCloses = true;      // the credits screen's Back closes the overlay
    bool screensHaveOffFrame = false;   // welcome, won and lost screens have a frame 2 that silences them
    bool pauseScreenPlaysAnyTime = false; // the pause screen's Play acts also while not paused

    // Lookups.
    bool has(ScreenKind kind) const { return kind == ScreenKind::Container || screenClasses.count(kind) > 0; }
    const std::string& screenClass(ScreenKind kind) const;
    const LevelEntry* level(int number) const; // null for a number the episode does not know
    int swapFor(ScreenKind kind) const;        // the number of the swap that shows kind, or 0
    int musicFor(int level) const;             // -1 when the level has no track
    int cardFrame(int level) const;            // 0 when the card has no frame for it
};

} // namespace cw
