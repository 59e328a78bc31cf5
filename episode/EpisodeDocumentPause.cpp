// Pause over a snapshot of the level and resume, the application's trips to the background, clearing
// the screens, the reset for the host, and quitting.

#include "episode/EpisodeDocument.hpp"

#include "episode/EpisodeSettings.hpp"
#include "episode/EpisodeStatics.hpp"
#include "episode/LevelContainer.hpp"
#include "episode/Screen.hpp"
#include "sound/SoundController.hpp"

#include "runtime/Bitmap.hpp"
#include "runtime/Stage.hpp"
#include "runtime/services/NativeApp.hpp"
#include "runtime/services/Services.hpp"

namespace cw {

bool EpisodeDocument::pauseScreenShown() const {
    return pauseScreen && isChild(pauseScreen.get());
}

void EpisodeDocument::pauseGame() {
    if (goingToClose) return;
    if (container && pauseScreen && !(settings_.pauseNeedsNoPopup && statics_.isLevelUp)) {
        addChild(pauseScreen); // on top, also when it is already shown
        pauseScreen->init();
        setState(settings_.states.pause);
        // One snapshot per pause: a second call (the host's relay and the episode's own listener both
        // answer one deactivation) paints the same picture again.
        if (!pausedBmp_) {
            auto data = std::make_shared<rt::BitmapData>(
                static_cast<int>(rt::Stage::WIDTH), static_cast<int>(rt::Stage::HEIGHT), false, 0xFFFFFFFFu);
            pausedBmp_ = std::make_shared<rt::Bitmap>(data);
            pausedBmp_->name = "pausedBmp";
        }
        pausedBmp_->bitmapData->draw(*container);
        if (pausedBmp_->parent() != pauseScreen.get()) pauseScreen->addChildAt(pausedBmp_, 0);
        statics_.Paused = true;
        if (settings_.pauseMarks) statics_.marks.flag = true;
    }
    if (settings_.pauseMarks) statics_.marks.isPause = true;
    setVolumes(0, 0);
}

void EpisodeDocument::dropSnapshot() {
    if (!pausedBmp_) return;
    if (auto* holder = pausedBmp_->parent()) holder->removeChild(pausedBmp_.get());
    pausedBmp_.reset();
}

void EpisodeDocument::unpauseGame() {
    auto self = shared_from_this();
    setState(settings_.resumeStateFirst);
    if (pauseScreenShown()) {
        auto screen = pauseScreen;
        setState(settings_.states.resume);
        if (settings_.resumeCallsRemove) screen->remove();
        playEffect(settings_.resumeClick);
        statics_.Paused = false;
        removeChild(screen.get());
    }
    dropSnapshot();
    restoreVolumes(settings_.resumeVolumes);
    if (settings_.resumeVolumesActive && statics_.gameIsActive)
        restoreVolumes(*settings_.resumeVolumesActive);
    if (settings_.handlesPauseHome) {
        statics_.Paused = false;
        if (statics_.pauseHome) {
            statics_.pauseHome = false;
            createWelcome();
        }
    }
}

void EpisodeDocument::handleActive() {
    if (settings_.tracksActive) statics_.gameIsActive = true;
    rt::NativeApp::shared().keepAwake = true;
    if (pauseScreenShown()) {
        // A level sent to the background comes back paused and silent until Play.
        if (settings_.activeSilencesPause) setVolumes(0, 0);
    } else {
        restoreVolumes(settings_.activeVolumes);
    }
}

void EpisodeDocument::handleDeactive() {
    if (settings_.tracksActive) statics_.gameIsActive = false;
    pauseGame();
}

void EpisodeDocument::clearGraphics() {
    auto self = shared_from_this();
    auto clear = [this](ScreenKind kind) {
        if (!held(kind)) return false;
        clearScreen(kind);
        return true;
    };
    switch (settings_.clearMode) {
    case ClearMode::FirstPresent:
        for (ScreenKind kind : settings_.clearOrder)
            if (clear(kind)) break;
        break;
    case ClearMode::Every:
        for (ScreenKind kind : settings_.clearOrder)
            clear(kind);
        break;
    case ClearMode::ContainerThenFirstPresent:
        clear(ScreenKind::Container);
        for (ScreenKind kind : settings_.clearOrder)
            if (kind != ScreenKind::Container && clear(kind)) break;
        break;
    }
}

void EpisodeDocument::clearScreen(ScreenKind kind) {
    if (kind == ScreenKind::Container) {
        if (auto* s = soundController()) {
            s->stopCurrentSound();
            s->stopCurrentMusic();
            s->stopAllSoundEffects();
            if (settings_.clearStopsAllMusics) s->stopAllMusics();
        }
        dropContainer();
        if (auto& sound = rt::services().sound) sound->stopAll();
        return;
    }
    auto screen = *slot(kind);
    auto rule = settings_.clearRules.find(kind);
    if (rule != settings_.clearRules.end()) {
        const ClearRule& r = rule->second;
        if (r.callsRemove) screen->remove();
        if (isChild(screen.get())) {
            if (r.toFrame2) screen->gotoAndStop(2);
            applySteps(*screen, r.ifChild);
            for (int id : r.stopsIfChild)
                stopEffect(id);
            if (r.silencesMusicIfChild) setVolumes(0, -1);
            if (r.stopsMusicIfChild) stopCurrentMusic();
        }
        for (int id : r.stops)
            stopEffect(id);
        if (r.stopsMusic) stopCurrentMusic();
    }
    takeOff(kind);
}

void EpisodeDocument::resetAll() {
    progression().endVisit();
    statics_.Paused = false;
    statics_.isLevelUp = false;
    goingToClose = false;
    statics_.musicOff = false;
    statics_.soundOff = false;
    for (int id : settings_.resetAllStops)
        stopEffect(id);
    stopCurrentMusic();
    // The episode is about to be dropped: none of its sounds may outlive it, and none of its listeners may
    // act on the host or on a later visit.
    if (auto* s = soundController()) {
        s->stopAllSoundEffects();
        s->stopAllMusics();
    }
    removeOwnListeners();
}

void EpisodeDocument::closeGame() {
    if (settings_.closeQuits) {
        rt::NativeApp::shared().exit();
        return;
    }
    // Where closing does nothing, the close button must not leave the episode unable to pause.
    goingToClose = false;
}

} // namespace cw
