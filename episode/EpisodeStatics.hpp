#pragma once
// Episode-wide state that the levels, screens and clips reach by the document class's name
// (Sample::statics().currentLevel). Each module keeps one in static storage, so it lives for the
// whole run: unloading and reloading an episode finds it as resetAll and the last visit left it.
// One shape serves all nine episodes; a field that an episode does not have is simply never used there.

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace cw {

class SoundController;
struct EpisodeSettings;

struct EpisodeStatics {
    explicit EpisodeStatics(const EpisodeSettings& settings);

    // Flow.
    int currentLevel{1}; // written only through Progression
    bool Paused = false;
    bool pauseHome = false;
    bool gameIsActive = false;
    bool isLevelUp = false;
    bool pauseFlag = false;
    // Marks the episodes keep under their own names though play never changes or reads them: startPause
    // gates a pause button (CradleweeBaby2's) and is never cleared, so that pause is always allowed;
    // the document's pause sets isPause (and flag, with a level up) where the settings' pauseMarks say so;
    // pauseGame is the mark the level bases declare, and stays false.
    struct DeclaredMarks {
        bool startPause = true;
        bool isPause = false, flag = false;
        bool pauseGame = false;
    } marks;
    std::string GameState = "menu"; // used where the episode keeps its screen state as a static

    // Level-end popup.
    bool levelup = false;
    bool starFlag = false;
    bool clickLevelup = false;
    bool babyHappy = false;

    // Scores; the arrays are indexed by level number, entry 0 unused: totalScore[1] is totalScore1.
    std::array<double, 6> totalScore{};
    std::array<double, 6> levelScore{};
    std::array<double, 6> bonusScore{};
    double totalScoreSum = 0; // the plain `totalScore` of an episode that sums its levels
    int finalScore = 0;
    // Entries 1 to 4 hold {score, bonus, total} once resetScore has run; entry 0 stays empty.
    std::vector<std::vector<double>> scoreArr;
    double star = 0; // an int in some episodes, a real number in others: a double holds both
    int starCount = 0;
    std::array<double, 5> levelStar{}; // star1 .. star4

    // Sound.
    std::shared_ptr<SoundController> soundController;
    bool musicOff = false, soundOff = false;
    bool musicFlag = false;
    double musicVol = 0;

    // Switches.
    bool isOutGoingLinks = true;
    bool showLogo = false;

    // Replay marks: each episode uses the one its settings name.
    bool isReplayCalled = false, isReplay = false, replayFlag = false;

    // A scene-by-scene episode's carry-over from scene to scene (its flags are the module's own:
    // EpisodeSettings::flags).
    int stepTime = 240, stepScore = 0, stepHappiness = 0;

    bool popUpFlag = false; // shown the fourth level's tutorial turn since the welcome screen
    bool isSocks = false;
};

} // namespace cw
