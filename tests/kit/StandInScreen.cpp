/*
 * Stands in for a whole set of episode screens with one class, choosing what to do by the kind
 * given at construction. init() attaches the listeners and prepares the tutorial or end screen;
 * from then on taps reach onTap(), which turns the tapped object's instance name into a call on
 * the document, while the end screens may also count frames in onFrame(). The settings choose
 * between variants of the flow, and the statics carry the state shared with the rest of the
 * episode, such as the score, the pause flags and the sound controller. remove() detaches what
 * init() attached, and several branches of onTap() call it themselves.
 */
#include "StandInScreen.hpp"

#include "episode/EpisodeDocument.hpp"
#include "episode/EpisodeSettings.hpp"
#include "episode/EpisodeStatics.hpp"
#include "episode/Progression.hpp"
#include "episode/ScoreRecord.hpp"
#include "sound/SoundController.hpp"

#include "runtime/TextField.hpp"
#include "runtime/services/HostApi.hpp"
#include "runtime/services/NativeApp.hpp"
#include "runtime/services/Services.hpp"

#include <string>

namespace cw {

namespace {
constexpr const char* TAP_KEY = "standInTap";
constexpr const char* FRAME_KEY = "standInHandBack";

bool silencedOnFrame2(ScreenKind kind) {
    return kind == ScreenKind::Welcome || kind == ScreenKind::YouWin || kind == ScreenKind::YouLose;
}
} // namespace

// Settings and statics are kept as references, so both must outlive the screen.
StandInScreen::StandInScreen(ScreenKind kind, const EpisodeSettings& settings, EpisodeStatics& statics)
    : kind_(kind), settings_(settings), statics_(statics) {
    // Frame 2 of these screens is where clearGraphics sends them: it silences what they started.
    if (settings_.screensHaveOffFrame && silencedOnFrame2(kind_)) {
        addFrameScript(2, [this] {
            stop();
            if (auto& s = statics_.soundController) {
                // The welcome screen leaves the music playing and cuts only the effects; the end
                // screens stop both.
                if (kind_ != ScreenKind::Welcome) s->stopMusic();
                s->stopAllSoundEffects();
            }
        });
    }
}

StandInScreen::~StandInScreen() = default;

void StandInScreen::init() {
    addEventListener(rt::EventType::CLICK, TAP_KEY, [this](rt::Event& e) { onTap(e); });
    switch (kind_) {
    case ScreenKind::Tutorial: {
        if (auto& cursor = rt::services().cursor) cursor->show();
        // A card frame of zero or below means no jump: the tutorial stays on the frame it is on.
        if (int frame = settings_.cardFrame(statics_.currentLevel); frame > 0) gotoAndStop(frame);
        break;
    }
    case ScreenKind::YouWin:
    case ScreenKind::YouLose:
        // restart() comes before showTotal(), so the total is worked out from the state that
        // restart() leaves behind.
        Progression(statics_, settings_).restart();
        if (auto& cursor = rt::services().cursor) cursor->show();
        showTotal();
        if (settings_.endScreensHandBack) {
            // Counting starts over with each init(), so a screen initialised again waits the full
            // time.
            frames_ = 0;
            addEventListener(rt::EventType::ENTER_FRAME, FRAME_KEY, [this](rt::Event&) { onFrame(); });
        }
        break;
    default:
        break;
    }
}

// Detaches the listeners by the same type and key that init() used, and does not take the screen
// off the display. The frame listener is dropped whatever the kind, though just the end screens
// can have added it.
void StandInScreen::remove() {
    removeEventListener(rt::EventType::CLICK, TAP_KEY);
    removeEventListener(rt::EventType::ENTER_FRAME, FRAME_KEY);
}

// The run's total as the won and lost screens show it.
void StandInScreen::showTotal() {
    const int total = runTotal(settings_, statics_);
    // The total is stored only under this scoring rule, whether or not the screen has a finalScore
    // field to show it.
    if (settings_.score.sum == ScoreRecord::Sum::FinalScore) statics_.finalScore = total;
    if (auto* field = dynamic_cast<rt::TextField*>(find("finalScore"))) field->text = std::to_string(total);
}

// Sixty frames after it appears the screen gives control back to the host, two parents up. Once it is
// off the episode, or the episode off the host, it calls nothing.
void StandInScreen::onFrame() {
    // Calls 1 to 59 return here and the 60th goes on. The count then restarts and the listener
    // stays, so if no host is found the next try comes 60 frames later.
    if (++frames_ < HAND_BACK_FRAMES) return;
    frames_ = 0;
    auto* doc = parent();
    auto* hostClip = doc ? doc->parent() : nullptr;
    auto* host = hostClip && hostClip->asMovieClip() ? dynamic_cast<rt::HostApi*>(hostClip) : nullptr;
    if (!host) return;
    auto self = shared_from_this(); // the host drops the episode, and this screen with it, inside the call
    host->backBtn_Press();
}

void StandInScreen::playClick() {
    // A negative screenClick means no click sound; 0 is a valid sound number.
    if (auto& s = statics_.soundController; s && settings_.screenClick >= 0)
        s->playSound(settings_.screenClick);
}

void StandInScreen::onTap(rt::Event& event) {
    auto* target = dynamic_cast<rt::DisplayObject*>(event.target());
    EpisodeDocument* doc = document();
    if (!target || !doc) return;
    auto self = shared_from_this(); // most buttons make the document drop this screen
    auto keepDoc = doc->shared_from_this();
    // This refers into the tapped object, so a branch compares it before making its calls and does
    // not read it afterwards.
    const std::string& name = target->name;
    switch (kind_) {
    case ScreenKind::Welcome:
        if (name == "BtnPlay") {
            // Disarming first keeps a further tap from being handled while the document changes
            // screens. playClick() can still run afterwards because self holds this object.
            remove();
            doc->createTutorial();
            playClick();
        } else if (name == "BtnInstruction") {
            // Where the instruction and credits come through a swap, the welcome disarms itself first.
            if (settings_.infoScreens != InfoScreens::Overlay) remove();
            doc->createInstruction();
        } else if (name == "BtnSetting") {
            doc->createSetting();
        } else if (name == "BtnCredit") {
            if (settings_.infoScreens != InfoScreens::Overlay) remove();
            doc->createCreditScreen();
        }
        break;
    case ScreenKind::Tutorial:
        if (name == "btnStart") {
            doc->startGame();
            playClick();
            // The listeners go last here, after startGame(), which relies on self keeping the
            // screen alive through that call.
            remove();
        }
        break;
    case ScreenKind::Instruction:
        if (name == "BtnBack") {
            remove();
            if (settings_.instructionBackCloses)
                doc->removeInstructionScreen();
            else
                doc->createWelcome();
            playClick();
        }
        break;
    case ScreenKind::Setting:
        if (name == "BtnBack") {
            remove();
            doc->removeSettingScreen();
            playClick();
        } else if (name == "BtnCredit") {
            doc->createCreditScreen();
            playClick();
        }
        break;
    case ScreenKind::Credits:
        if (name == "BtnBack") {
            remove();
            if (settings_.creditsBackCloses)
                doc->removeCreditScreen();
            else
                doc->createWelcome();
            playClick();
        }
        break;
    case ScreenKind::YouWin:
    case ScreenKind::YouLose:
        if (name == "BtnPlayAgain") {
            remove();
            doc->createWelcome();
        }
        break;
    case ScreenKind::Pause:
        if (name == "btnPlay" && (statics_.Paused || settings_.pauseScreenPlaysAnyTime)) {
            doc->unpauseGame();
        } else if (name == "BtnHome" && statics_.Paused && settings_.handlesPauseHome) {
            remove();
            // Set before unpauseGame(), so the flag is already true while that call runs.
            statics_.pauseHome = true;
            doc->unpauseGame();
            playClick();
        }
        break;
    case ScreenKind::Exit:
        if (name == "btnNo")
            doc->removeExitScreen();
        else if (name == "btnYes")
            rt::NativeApp::shared().exit();
        break;
    case ScreenKind::Container:
        break;
    }
}

} // namespace cw
