// The screen state machine: screen slots, the swaps, and the operations that show each screen.

#include "episode/EpisodeDocument.hpp"

#include "episode/EpisodeSettings.hpp"
#include "episode/EpisodeStatics.hpp"
#include "episode/LevelContainer.hpp"
#include "episode/Screen.hpp"
#include "sound/SoundController.hpp"

#include "runtime/ClassSpace.hpp"
#include "runtime/Diagnostics.hpp"
#include "runtime/services/Services.hpp"

#include <algorithm>

namespace cw {

// Hands out the address of the member itself, so callers can fill or empty the slot in place. The
// container has its own pointer type and yields null, so code that dereferences the result
// unchecked must not pass that kind.
std::shared_ptr<Screen>* EpisodeDocument::slot(ScreenKind kind) {
    switch (kind) {
    case ScreenKind::Welcome:
        return &welcome;
    case ScreenKind::Tutorial:
        return &tutorial;
    case ScreenKind::Instruction:
        return &instruction;
    case ScreenKind::Setting:
        return &setting;
    case ScreenKind::Credits:
        return &creditScreen;
    case ScreenKind::YouWin:
        return &youWin;
    case ScreenKind::YouLose:
        return &youLose;
    case ScreenKind::Pause:
        return &pauseScreen;
    case ScreenKind::Exit:
        return &exitScreen;
    case ScreenKind::Container:
        return nullptr;
    }
    return nullptr;
}

rt::DisplayObject* EpisodeDocument::held(ScreenKind kind) const {
    if (kind == ScreenKind::Container) return container.get();
    // slot() is not const because its result is writable; here it is only read through.
    auto* s = const_cast<EpisodeDocument*>(this)->slot(kind);
    return s ? s->get() : nullptr;
}

// Looks at the direct parent only. Held and shown are separate: a screen that was created but not
// yet placed is in its slot and still gives false here.
bool EpisodeDocument::isChild(const rt::DisplayObject* object) const {
    return object && object->parent() == this;
}

// A screen is created only when its slot is empty. A class the module lacks is reported and replaced by an
// empty screen, so that a swap always has its target.
Screen& EpisodeDocument::ensure(ScreenKind kind) {
    // A reference to the member, so the assignments below fill the slot. The kind must have a
    // slot.
    std::shared_ptr<Screen>& s = *slot(kind);
    if (!s) {
        const std::string& className = settings_.screenClass(kind);
        if (!className.empty()) s = rt::ClassSpace::shared().createAs<Screen>(className);
        if (!s) {
            rt::reportProblem(settings_.name + ": no screen class for the " +
                              std::string(screenKindName(kind)) + " screen (\"" + className + "\")");
            s = std::make_shared<Screen>();
        }
        // Name and settings are given once, at creation. A screen still in its slot comes back as
        // it was left, which is why callers run init() themselves.
        s->name = std::string(screenKindName(kind));
        s->setEpisodeSettings(settings_);
    }
    return *s;
}

// Takes a screen out of the display list (the container after its teardown) and empties its slot.
void EpisodeDocument::takeOff(ScreenKind kind) {
    if (kind == ScreenKind::Container) {
        dropContainer();
        return;
    }
    std::shared_ptr<Screen>* s = slot(kind);
    if (!s || !*s) return;
    // This copy keeps the screen alive while it leaves the display list and its slot is emptied.
    auto screen = *s;
    if (isChild(screen.get())) removeChild(screen.get());
    s->reset();
}

// Listeners go first, while the container is still in the display list, and the local copy keeps
// it alive until the end. A second call finds the slot empty and does nothing.
void EpisodeDocument::dropContainer() {
    if (!container) return;
    auto c = container;
    c->removeListeners();
    if (isChild(c.get())) removeChild(c.get());
    container.reset();
}

// Main screens go to the bottom, so that overlays added later stay above them.
void EpisodeDocument::place(ScreenKind kind, bool onTop) {
    rt::DisplayObjectPtr object;
    if (kind == ScreenKind::Container)
        object = container;
    else if (auto* s = slot(kind))
        object = *s;
    // Nothing held means nothing shown, for instance when buildContainer could not create the
    // container.
    if (!object) return;
    if (onTop)
        addChild(object);
    else
        addChildAt(object, 0);
}

// An empty string keeps the current state, so a settings row can leave a state out.
void EpisodeDocument::setState(const std::string& state) {
    if (!state.empty()) GameState() = state;
}

void EpisodeDocument::applySteps(rt::DisplayObject& screen, const std::vector<ClipStep>& steps) {
    auto* holder = screen.asContainer();
    if (!holder) return;
    for (const ClipStep& step : steps) {
        rt::MovieClip& clip = holder->mc(step.path);
        if (step.play)
            clip.gotoAndPlay(step.frame);
        else
            clip.gotoAndStop(step.frame);
    }
}

// Performs swap n of the settings row: takes down the listed screens, then places the new one and
// runs its placed steps. It creates nothing, so the caller must have filled the target's slot
// before. An unknown number is reported and leaves the display as it was.
void EpisodeDocument::playTransition(int n) {
    auto rule = settings_.swaps.find(n);
    if (rule == settings_.swaps.end()) {
        rt::reportProblem(settings_.name + ": no screen swap " + std::to_string(n));
        return;
    }
    for (ScreenKind kind : rule->second.removes) {
        rt::DisplayObject* screen = held(kind);
        if (!screen) continue;
        auto steps = settings_.swapSteps.find(kind);
        // A screen that is held but not on display skips the taken-down steps and stops, yet
        // takeOff still empties its slot.
        if (steps != settings_.swapSteps.end() && isChild(screen)) {
            applySteps(*screen, steps->second.takenDown);
            for (int id : steps->second.stopsTakenDown)
                stopEffect(id);
        }
        takeOff(kind);
    }
    if (rule->second.stopsEffects) stopEffects();
    place(rule->second.shows, rule->second.onTop);
    auto steps = settings_.swapSteps.find(rule->second.shows);
    if (rt::DisplayObject* shown = held(rule->second.shows); shown && steps != settings_.swapSteps.end())
        applySteps(*shown, steps->second.placed);
}

void EpisodeDocument::clearGraphics1() {
    switch (settings_.clearFirst) {
    case Clear1::None:
        return;
    case Clear1::Standard:
        clearStandard1();
        return;
    case Clear1::Baby2:
        clearBaby21();
        return;
    }
}

// Removes the first present of won screen, lost screen, card and container; with none of them, the pause
// screen and its snapshot go and the welcome's volumes are set.
void EpisodeDocument::clearStandard1() {
    // One branch runs per call: with a won screen and a container both held, only the won screen
    // goes here. remove() is called even if the screen was not on display, whereas the card below
    // goes through takeOff without it.
    if (youWin) {
        auto screen = youWin;
        if (isChild(screen.get())) {
            auto steps = settings_.swapSteps.find(ScreenKind::YouWin);
            if (steps != settings_.swapSteps.end()) applySteps(*screen, steps->second.takenDown);
            removeChild(screen.get());
        }
        if (settings_.clear1StopsEffectsAfterWon) stopEffects();
        screen->remove();
        youWin.reset();
    } else if (youLose) {
        auto screen = youLose;
        if (isChild(screen.get())) removeChild(screen.get());
        screen->remove();
        youLose.reset();
    } else if (tutorial) {
        takeOff(ScreenKind::Tutorial);
    } else if (container) {
        stopEffects();
        dropContainer();
    } else {
        // The pause screen leaves the display list but keeps its slot, because pauseGame does
        // nothing visible without a held pause screen and Main creates it only once.
        if (pauseScreen && isChild(pauseScreen.get())) removeChild(pauseScreen.get());
        dropSnapshot();
        restoreVolumes(settings_.clear1Volumes);
    }
}

// Here the container comes first, then the lost and the won screen, and again at most one of them
// goes. With none held, nothing changes.
void EpisodeDocument::clearBaby21() {
    if (container) {
        if (auto* s = soundController()) {
            s->stopCurrentSound();
            s->stopCurrentMusic();
            s->stopAllSoundEffects();
        }
        dropContainer();
        // Outside the controller check, so it runs for a dropped container even when the episode
        // has no controller.
        if (auto& sound = rt::services().sound) sound->stopAll();
    } else if (youLose) {
        takeOff(ScreenKind::YouLose);
    } else if (youWin) {
        if (isChild(youWin.get())) {
            removeChild(youWin.get());
            // Only the effect ids of the taken-down entry are used; its clip steps are not
            // applied.
            auto steps = settings_.swapSteps.find(ScreenKind::YouWin);
            if (steps != settings_.swapSteps.end())
                for (int id : steps->second.stopsTakenDown)
                    stopEffect(id);
        }
        youWin.reset();
    }
}

// Also the way back from a level or an end screen, so it clears before it builds. The welcome's
// init() runs ahead of resetScore, and so before the score groups are cleared. The three stop
// points are bits of one setting and can be combined.
void EpisodeDocument::createWelcome() {
    setState(settings_.states.welcome);
    // resetScore may restart the progression too, but only after init(); this restart is already
    // in effect when the welcome initialises.
    if (settings_.welcomeSetsLevel1) progression().restart();
    statics_.popUpFlag = false;
    clearGraphics1();
    if (settings_.welcomeStops & StopAt::BeforeInit) stopEffects();
    Screen& screen = ensure(ScreenKind::Welcome);
    screen.init();
    // A welcome still in its slot is reused, so it may stand on a later frame.
    if (settings_.welcomeRewinds) screen.gotoAndStop(1);
    resetScore();
    if (settings_.welcomeStops & StopAt::AfterReset) stopEffects();
    const auto& swapWhen = settings_.welcomeSwapWhenHeld;
    // Counts what is still held after clearGraphics1. If the lost screen is the only listed kind
    // held and the standard clearing has just dropped it, no kind matches and the welcome is
    // placed directly, with the same placed steps a swap would run.
    if (std::any_of(swapWhen.begin(), swapWhen.end(), [this](ScreenKind k) { return held(k) != nullptr; })) {
        playTransition(settings_.swapFor(ScreenKind::Welcome));
    } else {
        place(ScreenKind::Welcome, false);
        auto steps = settings_.swapSteps.find(ScreenKind::Welcome);
        if (welcome && steps != settings_.swapSteps.end()) applySteps(*welcome, steps->second.placed);
    }
    if (settings_.welcomeStops & StopAt::AfterSwap) stopEffects();
    // Comes after the last stop point; a negative id plays nothing.
    playMusic(settings_.musicWelcome);
}

// Instruction and credits: over the welcome, in its place, or over it through a swap.
void EpisodeDocument::showInfoScreen(ScreenKind kind, const std::string& state) {
    // A kind the row lacks changes nothing, not even the state.
    if (!settings_.has(kind)) return;
    setState(state);
    // Must precede the switch, since both place and playTransition show only what the slot already
    // holds.
    ensure(kind).init();
    switch (settings_.infoScreens) {
    case InfoScreens::Overlay:
        place(kind, true);
        break;
    case InfoScreens::ReplaceWelcome:
        if (settings_.infoStopsEffects) stopEffects();
        playTransition(settings_.swapFor(kind));
        break;
    case InfoScreens::OverlayBySwap:
        playTransition(settings_.swapFor(kind));
        break;
    }
}

void EpisodeDocument::createInstruction() {
    showInfoScreen(ScreenKind::Instruction, settings_.states.instruction);
}

void EpisodeDocument::createCreditScreen() {
    showInfoScreen(ScreenKind::Credits, settings_.states.credits);
}

void EpisodeDocument::createSetting() {
    if (!settings_.has(ScreenKind::Setting)) return;
    setState(settings_.states.setting);
    ensure(ScreenKind::Setting).init();
    // Placed on top without a swap, so the screens below stay held and reappear when
    // removeSettingScreen takes this one off.
    place(ScreenKind::Setting, true);
}

// The slot is emptied, so the next createInstruction builds a new screen. With nothing held, only
// the state changes.
void EpisodeDocument::removeInstructionScreen() {
    takeOff(ScreenKind::Instruction);
    setState(settings_.states.closeInstruction);
}

void EpisodeDocument::removeSettingScreen() {
    takeOff(ScreenKind::Setting);
    setState(settings_.states.closeSetting);
}

void EpisodeDocument::removeCreditScreen() {
    takeOff(ScreenKind::Credits);
    setState(settings_.states.closeCredits);
}

// Sets no state, because onBackPressed shows the exit screen without changing it: the state is
// "menu" before and after.
void EpisodeDocument::removeExitScreen() {
    if (exitScreen && isChild(exitScreen.get())) takeOff(ScreenKind::Exit);
}

// endLevel advances the progression before calling this, so the card, the popup test and the music
// all go by the new current level. Nothing is cleared beforehand; the swap's own list decides what
// leaves.
void EpisodeDocument::createTutorial() {
    if (settings_.tutorialShowsPopup && statics_.currentLevel == 1) showPopup();
    setState(settings_.states.tutorial);
    ensure(ScreenKind::Tutorial).init();
    playTransition(settings_.swapFor(ScreenKind::Tutorial));
    if (settings_.tutorialStopsEffects) stopEffects();
    decideSound();
}

void EpisodeDocument::createYouWin() {
    setState(settings_.states.won);
    // Has to come before ensure: clearing afterwards could empty the slot of the screen just
    // created. It also ends the level's sounds when it drops the container, so the won music is
    // started last.
    clearGraphics();
    Screen& screen = ensure(ScreenKind::YouWin);
    if (settings_.wonStops & StopAt::BeforeInit) stopEffects();
    screen.init();
    playTransition(settings_.swapFor(ScreenKind::YouWin));
    if (settings_.wonStops & StopAt::AfterSwap) stopEffects();
    playMusic(settings_.musicWon);
    // Follows the last stopEffects, which would otherwise cut it off. A negative id plays nothing.
    playEffect(settings_.wonExtraEffect);
}

// Same order as the won screen: state, clearing, creation, init, swap, music. endLevel calls it
// for result 0 and leaves the current level unchanged.
void EpisodeDocument::createYouLose() {
    setState(settings_.states.lost);
    if (settings_.lostShowsPointer)
        if (auto& cursor = rt::services().cursor) cursor->show();
    clearGraphics();
    Screen& screen = ensure(ScreenKind::YouLose);
    if (settings_.lostStops & StopAt::BeforeInit) stopEffects();
    // Runs before init(), so init() finds the clips on the frames these steps chose.
    applySteps(screen, settings_.lostBeforeInit);
    screen.init();
    playTransition(settings_.swapFor(ScreenKind::YouLose));
    if (settings_.lostStops & StopAt::AfterSwap) stopEffects();
    playMusic(settings_.musicLost);
}

} // namespace cw
