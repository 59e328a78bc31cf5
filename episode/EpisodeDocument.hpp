#pragma once
// The document class of an episode, written once for all nine and driven by the episode's settings row:
// the host's entry points (setPortal, setOutGoingLinks, Main, pauseGame, clearGraphics, resetAll), the
// screen state machine, level progression and scores, pause, resume and teardown. Each module's
// document class (Sample, Demo ...) is this with its row and its statics.
//
// The operations keep the names the screens and levels call them by. The class is large, so its source
// is split by job: EpisodeDocument.cpp (start-up and host calls), EpisodeDocumentScreens.cpp (screens and
// swaps), EpisodeDocumentLevels.cpp (progression and scores), EpisodeDocumentPause.cpp (pause, resume,
// teardown).

#include "episode/Progression.hpp"
#include "episode/ScreenKind.hpp"

#include "runtime/MovieClip.hpp"
#include "runtime/services/EpisodeApi.hpp"

#include <memory>
#include <string>
#include <vector>

namespace rt {
class Bitmap;
class HostApi;
} // namespace rt

namespace cw {

class LevelContainer;
class Screen;
class SoundController;
class URLHandler;
struct ClipStep;
struct EpisodeSettings;
struct EpisodeStatics;
struct Volumes;

class EpisodeDocument : public rt::MovieClip, public rt::EpisodeApi {
public:
    EpisodeDocument(const EpisodeSettings& settings, EpisodeStatics& statics);
    ~EpisodeDocument() override;

    const EpisodeSettings& settings() const { return settings_; }
    EpisodeStatics& statics() const { return statics_; }
    Progression progression() const { return Progression(statics_, settings_); }
    SoundController* soundController() const;

    // Screen slots: each holds its screen from creation until it is swapped away.
    std::shared_ptr<Screen> welcome, tutorial, instruction, setting, creditScreen, youWin, youLose;
    std::shared_ptr<Screen> pauseScreen, exitScreen;
    std::shared_ptr<LevelContainer> container;
    int maxLevel;
    bool goingToClose = false;
    // The screen state: an instance field, or the episode's static where its row says so.
    std::string& GameState();

    // What the host calls.
    void setPortal(const std::string& portal = "GP") override;
    bool hasOutGoingLinks() const override;
    void setOutGoingLinks() override;
    void Main() override;
    void pauseGame() override;
    void unpauseGame() override;
    void clearGraphics() override;
    void resetAll() override;

    void initialise();

    // Screens.
    void createWelcome();
    void createInstruction();
    void createCreditScreen();
    void createSetting();
    void createTutorial();
    void createYouWin();
    void createYouLose();
    void removeInstructionScreen();
    void removeSettingScreen();
    void removeCreditScreen();
    void removeExitScreen();
    void playTransition(int n);
    void clearGraphics1();
    void mainSiteURL();
    void addMoreGames();
    void playMoreGames();
    void siteURL();
    void facebookURL();

    // Levels.
    void startGame();
    void nextLevel();
    void startLevel();
    void startGame2();
    void endLevel(int n);
    void resetScore();
    void decideSound();

    // Pause, life cycle, quitting.
    void handleActive();
    void handleDeactive();
    void closeGame();
    void showPopup();
    void trackScreen(const std::string& name);
    bool pauseScreenShown() const;
    const std::shared_ptr<rt::Bitmap>& pausedBmp() const { return pausedBmp_; }

    // The host, when the parent is one (and a clip); null otherwise.
    rt::HostApi* host() const;

    // The slot of a screen kind (null for the container and for kinds the document does not hold).
    std::shared_ptr<Screen>* slot(ScreenKind kind);
    // The object a kind's slot holds, the container included; null when empty.
    rt::DisplayObject* held(ScreenKind kind) const;
    bool isChild(const rt::DisplayObject* object) const;

protected:
    void construct() override;

private:
    // Start-up.
    void registerNativeListeners(bool backKeyToo);
    void registerBackKey();
    void removeOwnListeners();
    void onBackPressed(rt::Event& event);
    void onEnter();

    // Screens.
    Screen& ensure(ScreenKind kind);
    void takeOff(ScreenKind kind);
    void place(ScreenKind kind, bool onTop);
    void setState(const std::string& state);
    void showInfoScreen(ScreenKind kind, const std::string& state);
    void applySteps(rt::DisplayObject& screen, const std::vector<ClipStep>& steps);
    void clearStandard1();
    void clearBaby21();
    void clearScreen(ScreenKind kind);

    // Levels.
    void buildContainer();
    void dropContainer();

    // Sound, always through the episode's controller (none before Main).
    void stopEffects();
    void stopEffect(int id);
    void playEffect(int id);
    void playMusic(int id);
    void stopCurrentMusic();
    void setVolumes(int music, int effects);
    void restoreVolumes(const Volumes& volumes);
    void dropSnapshot();

    const EpisodeSettings& settings_;
    EpisodeStatics& statics_;
    std::string gameState_ = "menu";
    std::shared_ptr<rt::Bitmap> pausedBmp_;
    std::vector<rt::ListenerId> nativeListeners_;
    rt::ListenerId enterListener_ = 0;
    std::shared_ptr<URLHandler> linkHandler_; // built first thing: its construction rebuilds the link tables
};

} // namespace cw
