/*
 * Runs the game menu, loads episodes and asks before leaving. A tap reaches onDown, which matches
 * the target's name: a game goes through loadSwf and myload to completeHandler, which creates the
 * episode and swaps it for the menu, and removeGame swaps them back. `isLoaded` is set from the
 * tap until a failure or removeGame, and blocks a second load meanwhile. GameState follows
 * loadedObject and decides what the back button and back key do. The exit question goes to a
 * native dialog or to the host's popup, whose buttons count only while `canClick` is set.
 */
#include "shell/SWCClass.hpp"

#include "runtime/library/PrintableText.hpp"

#include "runtime/ClassSpace.hpp"
#include "runtime/TextField.hpp"
#include "runtime/services/ModuleApi.hpp"
#include "runtime/services/NativeApp.hpp"
#include "runtime/services/Services.hpp"
#include "shell/DeviceSetup.hpp"
#include "shell/ExitScreen.hpp"
#include "shell/Host.hpp"
#include "shell/MenuStandIns.hpp"
#include "shell/ModuleLoader.hpp"

#include <algorithm>
#include <iostream>

namespace shell {
namespace {

constexpr std::size_t STATUS_HISTORY = 16;

// A listener that captures the host runs only while the host lives; a key makes a second registration
// of the same handler a no-op.
rt::ListenerOptions heldBy(const std::weak_ptr<rt::EventDispatcher>& owner, const std::string& key) {
    rt::ListenerOptions options;
    options.key = key;
    options.owner = owner;
    options.hasOwner = true;
    return options;
}

// Gives the position of the first match, or -1 when the name is absent; callers test for >= 0
// because 0 is a valid game.
template <std::size_t N> int indexIn(const std::array<std::string, N>& names, const std::string& name) {
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

} // namespace

// One entry longer than MENU_ORDER: "Gigglehour" takes index 0 and the menu's games follow from
// index 1.
const std::array<std::string, cw::EPISODE_COUNT + 1> SWCClass::gamelist = [] {
    std::array<std::string, cw::EPISODE_COUNT + 1> names;
    names[0] = "Gigglehour";
    std::copy(cw::MENU_ORDER.begin(), cw::MENU_ORDER.end(), names.begin() + 1);
    return names;
}();
const std::array<std::string, cw::LINKED_EPISODE_COUNT> SWCClass::linkedGames = [] {
    std::array<std::string, cw::LINKED_EPISODE_COUNT> names;
    std::copy(cw::LINKED_ORDER.begin(), cw::LINKED_ORDER.end(), names.begin());
    return names;
}();

SWCClass::SWCClass(rt::Levels levels) : levels_(levels) {
    addFrameScript(1, [this] { stop(); });
}

SWCClass::~SWCClass() = default;

// Needs the object to be owned by a shared pointer already, because the listeners are tied to
// weak_from_this().
void SWCClass::construct() {
    if (!hasEventListener(rt::EventType::CLICK))
        addEventListener(rt::EventType::CLICK, "onDown", [this](rt::Event& e) { onDown(e); });
    if (!hasEventListener(rt::EventType::ENTER_FRAME))
        addEventListener(rt::EventType::ENTER_FRAME, "onEnter", [this](rt::Event&) { onEnter(); });

    std::shared_ptr<rt::Analytics> analytics = rt::services().analytics;
    // `tracker_` is set only when analytics is available, so the tracking methods need only test
    // it for null.
    if (analytics && analytics->available()) {
        tracker_ = analytics;
        tracker_->trackScreen(trackingId(), "Glamworks");
    }

    rt::NativeApp& app = rt::NativeApp::shared();
    const auto self = weak_from_this();
    if (isArmProcessor(app.cpu))
        app.addEventListener(
            rt::EventType::ORIENTATION_CHANGING, [this](rt::Event& e) { onOrientationChanging(e); },
            heldBy(self, "onOrientationChanging"));
    app.addEventListener(
        rt::EventType::ACTIVATE, [this](rt::Event&) { handleActive(); }, heldBy(self, "handleActive"));
    app.addEventListener(
        rt::EventType::DEACTIVATE, [this](rt::Event&) { handleDeactive(); }, heldBy(self, "handleDeactive"));

    // The stage is stretched to the screen and aligned top-left by the front end.
    scrollRect = rt::Rect{0, 0, 800, 480};
    // Replaces the clip rectangle set just above with the one for the actual screen size.
    checkOs();
    initLoader();
    // The exit question uses rt::services().dialog where the platform has one (closeGame).
    app.addEventListener(
        rt::EventType::KEY_DOWN, [this](rt::Event& e) { onBackPressed(e); }, heldBy(self, "onBackPressed"));
    handleActive();

    // Kept as a member because completeHandler takes the menu off the display and removeGame puts
    // the same object back.
    menu_ = childPtr("btn_Games");
    if (menu_ && menu_->asContainer()) addStandInThumbnails(*menu_->asContainer(), gamelist);
    backButton_ = childPtr("btn_back");
}

// Null both when no episode is held and when the held object lacks the episode interface, so
// callers test the result.
rt::EpisodeApi* SWCClass::episode() const {
    return dynamic_cast<rt::EpisodeApi*>(loadedObject.get());
}

void SWCClass::setStatus(const std::string& text) {
    tf("gtext").text = text;
    statusHistory_.push_back(text);
    // Keeps the newest 16 texts: the seventeenth push drops the first.
    if (statusHistory_.size() > STATUS_HISTORY) statusHistory_.erase(statusHistory_.begin());
}

// ---- start-up and device set-up

void SWCClass::checkOs() {
    osType = "android";
    const rt::NativeApp& app = rt::NativeApp::shared();
    scrollRect = clipRectForScreen(app.screenWidth, app.screenHeight);
    setStatus("android");
}

void SWCClass::initLoader() {
    // The loader gets the folders as they stand now. Its three outcomes come back as events,
    // handled by the methods registered below.
    myloader = std::make_shared<ModuleLoader>(moduleDir(), assetsDir(), levels_);
    const auto self = weak_from_this();
    myloader->addEventListener(
        LoaderEvent::COMPLETE, [this](rt::Event&) { completeHandler(); }, heldBy(self, "completeHandler"));
    myloader->addEventListener(
        LoaderEvent::IO_ERROR, [this](rt::Event&) { ioErrorHandler(); }, heldBy(self, "ioErrorHandler"));
    myloader->addEventListener(
        LoaderEvent::SECURITY_ERROR, [this](rt::Event&) { securityErrorHandler(); },
        heldBy(self, "securityErrorHandler"));
}

void SWCClass::handleActive() {
    rt::NativeApp& app = rt::NativeApp::shared();
    app.keepAwake = true;
    // Also runs from construct, so this repeats a registration already made; the shared key keeps
    // it single.
    if (isArmProcessor(app.cpu))
        app.addEventListener(
            rt::EventType::ORIENTATION_CHANGING, [this](rt::Event& e) { onOrientationChanging(e); },
            heldBy(weak_from_this(), "onOrientationChanging"));
}

void SWCClass::handleDeactive() {
    callPause();
}

void SWCClass::onOrientationChanging(rt::Event& event) {
    auto* change = dynamic_cast<rt::OrientationEvent*>(&event);
    if (!change) return;
    const rt::NativeApp& app = rt::NativeApp::shared();
    // Preventing the event's default is how the turn is refused; an allowed change is left
    // untouched.
    if (!orientationChangeAllowed(app.screenWidth, app.screenHeight, change->beforeOrientation,
                                  change->afterOrientation))
        event.preventDefault();
}

void SWCClass::onEnter() {
    // Worked out afresh on each frame from the held episode, so a state set elsewhere lasts only
    // if it agrees with loadedObject.
    GameState = loadedObject ? "play" : "menu";
}

// ---- operations episodes call

void SWCClass::showPopup() {
    ++screenNumber;
    // The count is raised first and then added to the name: going from 2 to 3 records
    // "Glamworks3".
    if (tracker_) tracker_->trackScreen(trackingId(), "Glamworks" + std::to_string(screenNumber));
}

void SWCClass::trackScreen(const std::string& name) {
    if (tracker_) tracker_->trackScreen(trackingId(), gameClassSWFName + name);
}

void SWCClass::callPause() {
    if (rt::EpisodeApi* e = episode()) e->pauseGame();
}

void SWCClass::setPortal(const std::string& code) {
    if (rt::EpisodeApi* e = episode()) e->setPortal(code);
}

void SWCClass::setOutGoingLinks() {
    rt::EpisodeApi* e = episode();
    // Only games in linkedGames are asked to set up outgoing links; the lookup uses `classname`,
    // which must still name the held episode.
    if (e && indexIn(linkedGames, classname) >= 0) e->setOutGoingLinks();
}

void SWCClass::backBtn_Press() {
    removeGame();
}

// ---- menu and module loading

void SWCClass::onDown(rt::Event& event) {
    // A target that is not a display object gives null here, and no name is then matched.
    const auto* target = dynamic_cast<const rt::DisplayObject*>(event.target());
    const std::string name = target ? target->name : "";
    const int index = indexIn(gamelist, name);
    setStatus(std::to_string(index));
    if (index >= 0) {
        // The thumbnail's name serves twice: with the extension it is the module file, and alone
        // it is the class to create.
        const std::string file = name + rt::MODULE_EXTENSION;
        setStatus(file);
        loadSwf(file, name);
        return;
    }
    if (name == "btn_back") {
        // The same button leaves an episode during play and raises the exit question in the menu.
        if (GameState == "play")
            backBtn_Press();
        else
            closeGame();
    } else if (name == "btn_exit") {
        closeGame();
    } else if (name == "btnYes" || name == "btnNo") {
        onExitButton(name, target);
    }
}

void SWCClass::loadSwf(const std::string& file, const std::string& name) {
    // While a load is under way or an episode is held, a tap changes nothing, not even the name that
    // the coming completion creates.
    if (isLoaded) return;
    // Both are set before myload, which may run completeHandler at once and needs the class name
    // there.
    classname = name;
    isLoaded = true;
    myload(file);
}

void SWCClass::myload(const std::string& file) {
    // A class already registered, for example by an episode played earlier in this run, needs no
    // file, so completion follows directly within the tap.
    if (rt::ClassSpace::shared().has(classname)) {
        completeHandler();
        return;
    }
    swfLib = file;
    request = (std::filesystem::path(moduleDir()) / file).string();
    // This only queues the load; the outcome arrives as an event when deliverModuleLoads runs.
    myloader->load(file);
}

void SWCClass::completeHandler() {
    // An exit popup opened while the load was waiting must not stay over the episode.
    removeExitScreen();
    rt::ClassSpace& space = rt::ClassSpace::shared();
    rt::DisplayObjectPtr object = space.has(classname) ? space.create(classname) : nullptr;
    // Covers both a class that was not registered and one that is not an episode; the cast of a
    // null pointer is null too.
    if (!dynamic_cast<rt::EpisodeApi*>(object.get())) {
        failLoad("load failed", "no episode class \"" + classname + "\" in " + swfLib);
        return;
    }
    loaderClass = classname;
    loadedObject = object;
    addChild(object);
    if (menu_ && menu_->parent() == this) removeChild(menu_.get());
    // The portal and the links are set after the episode is on the display and before Main starts
    // it.
    setOSDefinitions();
    setOutGoingLinks();
    if (rt::EpisodeApi* e = episode()) e->Main();
    // The episode was added on top, so the back button is moved to the last index to lie above it.
    if (backButton_ && backButton_->parent() == this) setChildIndex(backButton_.get(), numChildren() - 1);
    GameState = "play";
}

void SWCClass::ioErrorHandler() {
    failLoad("load failed", myloader->lastError());
}

void SWCClass::securityErrorHandler() {
    setStatus("secrity load failed");
    // Clearing the flag lets the next tap on a thumbnail start a load.
    isLoaded = false;
    classname.clear();
}

void SWCClass::failLoad(const std::string& status, const std::string& detail) {
    setStatus(status);
    std::cerr << "cradlewee: Cannot load the specified file."
              << (detail.empty() ? "" : " (" + rt::printable(detail) + ")") << '\n';
    // The menu stays usable: another thumbnail can be loaded.
    isLoaded = false;
    classname.clear();
}

void SWCClass::setOSDefinitions() {
    setPortal("GP");
}

// Undoes completeHandler: the episode is cleared and reset while still on the display, then
// removed and released, and the menu returns. Without a held episode the first part is skipped.
void SWCClass::removeGame() {
    if (loadedObject && loadedObject->parent() == this) {
        if (rt::EpisodeApi* e = episode()) {
            e->clearGraphics();
            e->resetAll();
        }
        removeChild(loadedObject.get());
    }
    loadedObject.reset();
    // Must be cleared here, or loadSwf would ignore the next thumbnail.
    isLoaded = false;
    if (menu_) {
        // Goes in just under the topmost child: with three children left, the menu gets index 2
        // and the former top one moves to 3. The lower bound of 0 covers an empty display.
        addChildAt(menu_, std::max(0, numChildren() - 1));
        if (backButton_ && backButton_->parent() == this)
            setChildIndex(backButton_.get(), std::max(0, getChildIndex(menu_.get()) - 1));
    }
    GameState = "menu";
}

// ---- back key and exit question

void SWCClass::onBackPressed(rt::Event& event) {
    auto* key = dynamic_cast<rt::KeyboardEvent*>(&event);
    // Other keys pass through with their default action intact.
    if (!key || key->keyCode != rt::Keys::BACK) return;
    // Stops the platform's own response to the back key, since the host handles it itself.
    event.preventDefault();
    if (GameState == "play")
        backBtn_Press();
    else if (!exitScreen)
        showExitScreen();
}

// With `exit` true the program ends without a question; otherwise a question is put, and a yes
// calls this again with true.
void SWCClass::closeGame(bool exit) {
    if (exit) {
        rt::NativeApp::shared().exit(0);
        return;
    }
    // Without a native dialog the host's own popup asks the question.
    if (rt::services().dialog && rt::services().dialog->available())
        showModalExitQuestionDialog();
    else if (!exitScreen)
        showExitScreen();
}

void SWCClass::showModalExitQuestionDialog() {
    // Keeps a second request from opening another dialog until the first is answered.
    if (questionOpen_) return;
    questionOpen_ = true;
    std::weak_ptr<SWCClass> self = std::static_pointer_cast<SWCClass>(shared_from_this());
    rt::services().dialog->ask("Do you realy want to exit?", "Yes or no?", "YES!", "NO!",
                               [self](const std::string& label) {
                                   // The answer may come after the host is gone, so the callback
                                   // holds it weakly and then does nothing.
                                   auto host = self.lock();
                                   if (!host) return;
                                   host->questionOpen_ = false;
                                   // The answer is compared with the button's label, so this text
                                   // must match the one passed to ask.
                                   if (label == "YES!") host->closeGame(true);
                               });
}

void SWCClass::showExitScreen() {
    // The buttons stay dead during the entry animation; exitComplete enables them once the panel
    // has arrived.
    canClick = false;
    auto screen = rt::ClassSpace::shared().createAs<ExitScreen>("ExitScreen");
    if (!screen) return;
    exitScreen = screen;
    addChild(screen);
    std::weak_ptr<SWCClass> self = std::static_pointer_cast<SWCClass>(shared_from_this());
    std::weak_ptr<ExitScreen> shown = screen;
    // Both objects are held weakly, so the popup's own callback does not keep it or the host
    // alive.
    screen->enter([self, shown] {
        auto host = self.lock();
        auto popup = shown.lock();
        if (host && popup) host->exitComplete(popup.get());
    });
}

void SWCClass::exitComplete(const ExitScreen* screen) {
    // A late arrival from a popup that has since been replaced or removed must not enable the
    // buttons.
    if (screen == exitScreen.get()) canClick = true;
}

void SWCClass::removeExitScreen() {
    if (!exitScreen) return;
    // Stopping the tweens first keeps the entry from running on in a popup that is leaving the
    // display.
    exitScreen->stopEntry();
    if (exitScreen->parent() == this) removeChild(exitScreen.get());
    exitScreen.reset();
    canClick = false;
}

void SWCClass::onExitButton(const std::string& name, const rt::DisplayObject* target) {
    // Only the host's own popup, once settled; an episode's buttons of the same names are not ours.
    if (!canClick || !exitScreen || !target || !exitScreen->contains(target)) return;
    if (name == "btnYes") {
        // Passes true because the popup was itself the question; the default would ask again.
        closeGame(true);
    } else {
        // Declining is recorded as a new numbered screen view before the popup goes.
        showPopup();
        removeExitScreen();
    }
}

} // namespace shell
