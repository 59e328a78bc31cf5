// Running one step of a screen's behaviour.

#include "screens/EpisodeScreen.hpp"

#include "episode/EpisodeDocument.hpp"
#include "episode/EpisodeStatics.hpp"
#include "episode/Progression.hpp"
#include "screens/EpisodeScreens.hpp"
#include "sound/SoundController.hpp"

#include "runtime/Diagnostics.hpp"
#include "runtime/services/Services.hpp"

namespace cw {

namespace {
// Turns a table value into one member call on the document. There is no default case, so a value
// without a case does nothing, and a compiler with switch warnings on can point it out.
void callDocument(EpisodeDocument& d, DocCall call) {
    switch (call) {
    case DocCall::CreateWelcome:
        d.createWelcome();
        return;
    case DocCall::CreateTutorial:
        d.createTutorial();
        return;
    case DocCall::CreateInstruction:
        d.createInstruction();
        return;
    case DocCall::CreateCreditScreen:
        d.createCreditScreen();
        return;
    case DocCall::CreateSetting:
        d.createSetting();
        return;
    case DocCall::RemoveInstructionScreen:
        d.removeInstructionScreen();
        return;
    case DocCall::RemoveSettingScreen:
        d.removeSettingScreen();
        return;
    case DocCall::RemoveCreditScreen:
        d.removeCreditScreen();
        return;
    case DocCall::RemoveExitScreen:
        d.removeExitScreen();
        return;
    case DocCall::StartGame:
        d.startGame();
        return;
    case DocCall::StartLevel:
        d.startLevel();
        return;
    case DocCall::UnpauseGame:
        d.unpauseGame();
        return;
    case DocCall::CloseGame:
        d.closeGame();
        return;
    case DocCall::ShowPopup:
        d.showPopup();
        return;
    case DocCall::MainSiteURL:
        d.mainSiteURL();
        return;
    case DocCall::AddMoreGames:
        d.addMoreGames();
        return;
    case DocCall::PlayMoreGames:
        d.playMoreGames();
        return;
    case DocCall::SiteURL:
        d.siteURL();
        return;
    case DocCall::FacebookURL:
        d.facebookURL();
        return;
    }
}

// The cursor service may be absent; the pointer steps then do nothing and the step list goes on.
void pointer(bool show) {
    auto& cursor = rt::services().cursor;
    if (!cursor) return;
    if (show)
        cursor->show();
    else
        cursor->hide();
}
} // namespace

// The base kind claims no op. Returning false sends runStep() into its problem report, so an
// override must return true for each op it handles.
bool EpisodeScreen::runOwn(const Step&) {
    return false;
}

// Reads the live value at each call. GoingToClose is the one flag kept on the document instead of
// the statics, so it reads as false while the screen has no document.
bool EpisodeScreen::flag(Flag f) const {
    switch (f) {
    case Flag::Paused:
        return statics_.Paused;
    case Flag::PauseHome:
        return statics_.pauseHome;
    case Flag::StarFlag:
        return statics_.starFlag;
    case Flag::GoingToClose:
        return document() && document()->goingToClose;
    case Flag::MusicOff:
        return statics_.musicOff;
    case Flag::SoundOff:
        return statics_.soundOff;
    }
    return false;
}

// The statics are held by reference, so a write here is seen at once by whatever else shares them.
// Without a document, a write to GoingToClose is dropped.
void EpisodeScreen::setFlag(Flag f, bool value) {
    switch (f) {
    case Flag::Paused:
        statics_.Paused = value;
        return;
    case Flag::PauseHome:
        statics_.pauseHome = value;
        return;
    case Flag::StarFlag:
        statics_.starFlag = value;
        return;
    case Flag::GoingToClose:
        if (EpisodeDocument* d = document()) d->goingToClose = value;
        return;
    case Flag::MusicOff:
        statics_.musicOff = value;
        return;
    case Flag::SoundOff:
        statics_.soundOff = value;
        return;
    }
}

// `name` matters only for Cond::Var. That case looks the field up with find() because var() would
// add a missing entry, which a const method can't do; a field that was never set counts as 0, so
// the condition fails.
bool EpisodeScreen::holds(Cond cond, const std::string& name) const {
    switch (cond) {
    case Cond::Paused:
        return statics_.Paused;
    case Cond::StarFlag:
        return statics_.starFlag;
    case Cond::OutGoingLinks:
        return !linksOff();
    case Cond::Var: {
        auto it = vars_.find(name);
        return it != vars_.end() && it->second != 0;
    }
    }
    return false;
}

// The child clip a step names; an optional step skips a clip the art lacks, any other reports it.
rt::MovieClip* EpisodeScreen::clip(const Step& step) {
    // Null can come back only from this optional branch, since the other one returns the address
    // of a reference. The frame steps test the result for that reason.
    if (step.optional) {
        rt::DisplayObject* found = find(step.path);
        return found ? found->asMovieClip() : nullptr;
    }
    return &mc(step.path);
}

// Returns false only for a Require whose condition fails. Any other step returns true even when it
// had nothing to act on, so a missing sound controller or document doesn't cut the list short.
// With Paused false, the list {require(Cond::Paused), doc(DocCall::UnpauseGame)} ends before the
// document is called.
bool EpisodeScreen::runStep(const Step& s) {
    SoundController* snd = sound();
    switch (s.op) {
    case Op::Arm:
        arm();
        break;
    case Op::Disarm:
        disarm();
        break;
    case Op::RemoveSelf:
        // Steps may follow this one: playButton() still has a document call and a click to run.
        // The screen object therefore has to outlive its own removal until the list ends.
        remove();
        break;
    case Op::Halt:
        stop();
        break;
    case Op::Click:
        // A negative id, the default of -1, means the episode has no click effect; 0 is a usable
        // id.
        if (snd && episode_.click >= 0) snd->playSound(episode_.click);
        break;
    case Op::Play:
        if (snd) snd->playSound(s.value);
        break;
    case Op::Stop:
        if (snd) snd->stopSound(s.value);
        break;
    case Op::StopAllEffects:
        if (snd) snd->stopAllSoundEffects();
        break;
    case Op::StopMusic:
        if (snd) snd->stopMusic();
        break;
    case Op::MusicVolume:
        if (snd) snd->setMusicVolume(s.value);
        break;
    case Op::EffectsVolume:
        if (snd) snd->setSoundVolume(s.value);
        break;
    case Op::Doc:
        if (EpisodeDocument* d = document()) callDocument(*d, s.doc);
        break;
    case Op::SetFlag:
        // Any value other than 0 sets the flag.
        setFlag(s.flag, s.value != 0);
        break;
    case Op::CurrentLevel1:
        Progression(statics_).restart();
        break;
    case Op::Require:
        // For Cond::Var the step's path carries the field name, not a clip path.
        return holds(s.cond, s.path);
    case Op::ShowPointer:
        pointer(true);
        break;
    case Op::HidePointer:
        pointer(false);
        break;
    case Op::ToFrame:
        // A label wins over the number: the value is used only when the label is empty.
        if (rt::MovieClip* c = clip(s)) s.label.empty() ? c->gotoAndStop(s.value) : c->gotoAndStop(s.label);
        break;
    case Op::PlayFrom:
        if (rt::MovieClip* c = clip(s)) s.label.empty() ? c->gotoAndPlay(s.value) : c->gotoAndPlay(s.label);
        break;
    case Op::NextFrame:
        if (rt::MovieClip* c = clip(s)) c->nextFrame();
        break;
    case Op::Hide:
        // Hide and Show go through child() instead of clip(), so the step's `optional` mark has no
        // influence here.
        child(s.path).visible = false;
        break;
    case Op::Show:
        child(s.path).visible = true;
        break;
    case Op::HideWithoutLinks:
        // Only ever hides. While links are on, the item keeps the visibility it already had.
        if (linksOff()) child(s.path).visible = false;
        break;
    case Op::FrameFromFlag:
        // Frame 2 stands for a set flag and frame 1 for a clear one, the same pairing that
        // pauseSwitches() writes, so a toggle shows the right side when its screen opens.
        if (rt::MovieClip* c = clip(s)) c->gotoAndStop(flag(s.flag) ? 2 : 1);
        break;
    case Op::SetVar:
        var(s.path) = s.value;
        break;
    case Op::Call:
        // The called list runs to its end before the next step here. call() returns nothing, so a
        // Require that fails inside it ends that list but not this one.
        call(s.path);
        break;
    case Op::Open:
        openLink(s.link);
        break;
    default:
        // Ops without a case above are offered to the screen kind, as ExitEntry is to ExitPopup.
        // One that nobody claims is reported by its number, and the list continues.
        if (!runOwn(s))
            rt::reportProblem(path() + ": this screen kind has no step " +
                              std::to_string(static_cast<int>(s.op)));
        break;
    }
    return true;
}

} // namespace cw
