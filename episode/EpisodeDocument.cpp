#include "episode/EpisodeDocument.hpp"

#include "episode/EpisodeSettings.hpp"
#include "episode/EpisodeStatics.hpp"
#include "episode/LevelContainer.hpp"
#include "episode/Screen.hpp"
#include "links/URLHandler.hpp"
#include "sound/SoundController.hpp"

#include "runtime/ClassSpace.hpp"
#include "runtime/Event.hpp"
#include "runtime/LastFound.hpp"
#include "runtime/Stage.hpp"
#include "runtime/services/HostApi.hpp"
#include "runtime/services/NativeApp.hpp"

namespace cw {

EpisodeDocument::EpisodeDocument(const EpisodeSettings& settings, EpisodeStatics& statics)
    : maxLevel(settings.maxLevel), settings_(settings), statics_(statics) {
    linkHandler_ = std::make_shared<URLHandler>();
    URLHandler::setPortal("GP");
    stop();
}

EpisodeDocument::~EpisodeDocument() {
    removeOwnListeners();
}

void EpisodeDocument::construct() {
    if (settings_.backKey == BackKey::InConstructor) registerBackKey();
}

SoundController* EpisodeDocument::soundController() const {
    return statics_.soundController.get();
}

std::string& EpisodeDocument::GameState() {
    return settings_.gameStateStatic ? statics_.GameState : gameState_;
}

rt::HostApi* EpisodeDocument::host() const {
    rt::DisplayObjectContainer* p = parent();
    if (!p || !p->asMovieClip()) return nullptr;
    // Asked many times a frame; the cast crosses libraries and compares type names.
    static rt::LastFound<rt::HostApi*> hostOf;
    return hostOf.get(p, [p] { return dynamic_cast<rt::HostApi*>(p); });
}

void EpisodeDocument::setPortal(const std::string& portal) {
    URLHandler::setPortal(portal);
}

bool EpisodeDocument::hasOutGoingLinks() const {
    return settings_.hasLinkSwitch;
}

void EpisodeDocument::setOutGoingLinks() {
    if (settings_.hasLinkSwitch) statics_.isOutGoingLinks = false;
}

void EpisodeDocument::Main() {
    if (settings_.mainAsksHostLinks)
        if (rt::HostApi* h = host()) h->setOutGoingLinks();
    // Any controller of an earlier visit is replaced; its sounds were stopped when that visit ended.
    if (settings_.makeSoundController)
        statics_.soundController =
            settings_.makeSoundController(rt::ClassSpace::shared().libraryOf(settings_.name));
    if (settings_.mainAppliesMute) {
        if (statics_.musicOff) setVolumes(0, -1);
        if (statics_.soundOff) setVolumes(-1, 0);
    }
    // Created once and kept for every pause of this visit.
    if (settings_.has(ScreenKind::Pause)) ensure(ScreenKind::Pause);
    // The front end stretches the 800 by 480 stage to the window for every episode, so the stretching
    // step has nothing left to do here.
    if (settings_.mainClipsToStage) scrollRect = rt::Rect{0, 0, rt::Stage::WIDTH, rt::Stage::HEIGHT};
    registerNativeListeners(settings_.backKey == BackKey::InMain);
    if (settings_.perFrameHook)
        enterListener_ =
            addEventListener(rt::EventType::ENTER_FRAME, "onEnter", [this](rt::Event&) { onEnter(); });
    if (settings_.mainSetsPauseFlag) statics_.pauseFlag = true;
    initialise();
}

void EpisodeDocument::initialise() {
    rt::Stage* s = stage();
    if (!s) return;
    s->focus = this;
    s->stageFocusRect = false;
    createWelcome();
}

void EpisodeDocument::onEnter() {
    if (rt::HostApi* h = host()) h->GameState = "play";
}

// The native application's listeners run only while this document lives, and resetAll removes them, so
// a dropped episode never acts on the host or on a later visit.
void EpisodeDocument::registerNativeListeners(bool backKeyToo) {
    rt::ListenerOptions options;
    options.owner = weak_from_this();
    options.hasOwner = true;
    auto& app = rt::NativeApp::shared();
    nativeListeners_.push_back(app.addEventListener(
        rt::EventType::ACTIVATE, [this](rt::Event&) { handleActive(); }, options));
    nativeListeners_.push_back(app.addEventListener(
        rt::EventType::DEACTIVATE, [this](rt::Event&) { handleDeactive(); }, options));
    if (backKeyToo) registerBackKey();
}

void EpisodeDocument::registerBackKey() {
    rt::ListenerOptions options;
    options.owner = weak_from_this();
    options.hasOwner = true;
    nativeListeners_.push_back(rt::NativeApp::shared().addEventListener(
        rt::EventType::KEY_DOWN, [this](rt::Event& e) { onBackPressed(e); }, options));
}

void EpisodeDocument::removeOwnListeners() {
    for (rt::ListenerId id : nativeListeners_)
        rt::NativeApp::shared().removeEventListener(id);
    nativeListeners_.clear();
    if (enterListener_) {
        removeEventListener(enterListener_);
        enterListener_ = 0;
    }
}

// The host's back-key listener runs first and unloads the episode, so this one finds no host and does
// nothing; it is kept for the case where the episode runs without that host.
void EpisodeDocument::onBackPressed(rt::Event& event) {
    auto* key = dynamic_cast<rt::KeyboardEvent*>(&event);
    if (!key || key->keyCode != rt::Keys::BACK) return;
    rt::HostApi* h = host();
    if (!h || h->GameState != "play") return;
    key->preventDefault();
    auto self = shared_from_this();
    const std::string state = GameState();
    if (state == "menu") {
        if (exitScreen && isChild(exitScreen.get())) {
            removeExitScreen();
        } else if (settings_.has(ScreenKind::Exit)) {
            Screen& exit = ensure(ScreenKind::Exit);
            place(ScreenKind::Exit, true);
            exit.init();
        }
    } else if (state == "inst" && settings_.has(ScreenKind::Instruction)) {
        removeInstructionScreen();
    } else if (state == "setting") {
        removeSettingScreen();
    } else if (state == "credit") {
        removeCreditScreen();
    } else {
        createWelcome();
    }
}

void EpisodeDocument::showPopup() {
    if (rt::HostApi* h = host()) h->showPopup();
}

void EpisodeDocument::trackScreen(const std::string& name) {
    if (rt::HostApi* h = host()) h->trackScreen(name);
}

void EpisodeDocument::mainSiteURL() {
    URLHandler::openMainSiteURL();
}
void EpisodeDocument::addMoreGames() {
    URLHandler::openAddMoreGames();
}
void EpisodeDocument::playMoreGames() {}
void EpisodeDocument::siteURL() {
    URLHandler::openSiteURL();
}
void EpisodeDocument::facebookURL() {
    URLHandler::openFBURL();
}

// Sound goes through the episode's controller; before Main there is none and nothing sounds.
void EpisodeDocument::stopEffects() {
    if (auto* s = soundController()) s->stopAllSoundEffects();
}
void EpisodeDocument::stopEffect(int id) {
    if (auto* s = soundController(); s && id >= 0) s->stopSound(id);
}
void EpisodeDocument::playEffect(int id) {
    if (auto* s = soundController(); s && id >= 0) s->playSound(id);
}
void EpisodeDocument::playMusic(int id) {
    if (auto* s = soundController(); s && id >= 0) s->playMusic(id);
}
void EpisodeDocument::stopCurrentMusic() {
    if (auto* s = soundController()) s->stopCurrentMusic();
}
// A negative volume leaves that channel alone.
void EpisodeDocument::setVolumes(int music, int effects) {
    auto* s = soundController();
    if (!s) return;
    if (music >= 0) s->setMusicVolume(music);
    if (effects >= 0) s->setSoundVolume(effects);
}
// Each channel goes to its level unless the player muted it.
void EpisodeDocument::restoreVolumes(const Volumes& volumes) {
    setVolumes(statics_.musicOff ? -1 : volumes.music, statics_.soundOff ? -1 : volumes.effects);
}

} // namespace cw
