/*
 * Builds the level for the current level number, passes events on to its hooks and later takes it
 * apart. A single table pairs each event type with its settings bit and hook; arming, counting and
 * teardown all walk it. The step pointer is the shared state: forwarding and teardown both check
 * it, because a hook may end the level while its event is still being handled.
 */
#include "episode/LevelContainer.hpp"

#include "episode/EpisodeSettings.hpp"
#include "episode/EpisodeStatics.hpp"
#include "episode/LevelBase.hpp"
#include "episode/Progression.hpp"
#include "episode/StandInArt.hpp"
#include "sound/SoundController.hpp"

#include "runtime/ClassSpace.hpp"
#include "runtime/Diagnostics.hpp"
#include "runtime/Event.hpp"

#include <array>

namespace cw {

namespace {

// Adding and removing must use the same key, or teardown would leave the listeners armed.
constexpr const char* FORWARD_KEY = "forward";

struct Forwarding {
    unsigned bit;
    const char* type;
    void (LevelBase::*hook)(rt::Event&);
};

// A new kind of event needs a row here and a bit in Forward. The default mask is 1 + 2 + 4 + 8 =
// 15, so Over (16) gives 15 & 16 = 0 and is not armed.
constexpr std::array<Forwarding, 8> forwardings{{
    {Forward::Down, rt::EventType::MOUSE_DOWN, &LevelBase::onDown},
    {Forward::Enter, rt::EventType::ENTER_FRAME, &LevelBase::onEnter},
    {Forward::Move, rt::EventType::MOUSE_MOVE, &LevelBase::onMove},
    {Forward::Out, rt::EventType::MOUSE_OUT, &LevelBase::onOut},
    {Forward::Over, rt::EventType::MOUSE_OVER, &LevelBase::onOver},
    {Forward::Roll, rt::EventType::ROLL_OVER, &LevelBase::onRoll},
    {Forward::Up, rt::EventType::MOUSE_UP, &LevelBase::onUp},
    {Forward::Click, rt::EventType::CLICK, &LevelBase::onClick15},
}};

} // namespace

namespace {
// Raised in the constructor and lowered in the destructor, so a container that is off the stage
// but still referenced counts too.
int live = 0;
}

LevelContainer::LevelContainer(const EpisodeSettings& settings, EpisodeStatics& statics, rt::Levels levels)
    : settings_(settings), statics_(statics), levels_(levels) {
    ++live;
}

LevelContainer::~LevelContainer() {
    --live;
}

int LevelContainer::liveCount() {
    return live;
}

void LevelContainer::init() {
    addLevel();
}

// Both early returns leave step null and arm no listeners, so a container without a level forwards
// nothing.
void LevelContainer::addLevel() {
    const LevelEntry* entry = settings_.level(statics_.currentLevel);
    if (!entry) {
        rt::reportProblem(settings_.containerClass + ": no level for number " +
                          std::to_string(statics_.currentLevel));
        return;
    }
    // A name whose class does not derive from LevelBase gives null here and is reported below.
    step = rt::ClassSpace::shared().createAs<LevelBase>(levelClassName(*entry));
    if (!step) {
        rt::reportProblem(settings_.containerClass + ": \"" + entry->className + "\" is not a level class");
        return;
    }
    step->name = "step";
    addChild(step);
    if (!settings_.leavesTimeline) {
        if (entry->startsPlaying)
            step->gotoAndPlay(1);
        else
            step->gotoAndStop(1);
    }
    // By now the level has this container as parent and, unless leavesTimeline is set, stands on
    // or plays from frame 1, so its init can rely on both.
    step->init();
    // Cleared first, so that without a following scene the symbol stays null and comingScreen()
    // returns null.
    coming_ = {};
    if (const LevelEntry* next = Progression(statics_, settings_).handsOverTo())
        coming_.symbol = rt::ClassSpace::shared().findSymbol(levelClassName(*next), &coming_.library);
    // Muted music gets 0 instead of 80, so building a level does not make it audible again.
    if (settings_.setsLevelVolume && statics_.soundController)
        statics_.soundController->setMusicVolume(statics_.musicOff ? 0 : 80);
    addListeners();
}

std::string LevelContainer::levelClassName(const LevelEntry& entry) const {
    std::string standIn = standInClassName(entry.className);
    const bool useStandIn = levels_ == rt::Levels::StandIns && rt::ClassSpace::shared().has(standIn);
    return useStandIn ? standIn : entry.className;
}

void LevelContainer::addListeners() {
    for (const Forwarding& f : forwardings) {
        // The second test keeps a repeated call from arming a type twice.
        if (!(settings_.forwards & f.bit) || hasEventListener(f.type)) continue;
        auto hook = f.hook;
        addEventListener(f.type, FORWARD_KEY, [this, hook](rt::Event& event) {
            // The level may end itself inside its hook, and the document then drops this container and
            // the level: both stay alive until the hook returns.
            auto self = shared_from_this();
            // A local copy, since removeListeners() may reset step while the hook is still
            // running.
            auto level = step;
            if (!level) return;
            ((*level).*hook)(event);
        });
    }
}

int LevelContainer::armedCount() const {
    int n = 0;
    for (const Forwarding& f : forwardings)
        n += hasEventListener(f.type) ? 1 : 0;
    return n;
}

// Listeners go first, so no event reaches a level that is being emptied. A second call finds
// nothing armed and step null, and returns early.
void LevelContainer::removeListeners() {
    // Every kind, not only those of the row: whatever the forwarding armed goes.
    for (const Forwarding& f : forwardings)
        if (hasEventListener(f.type)) removeEventListener(f.type, FORWARD_KEY);
    if (!step) return;
    auto level = step;
    // Clips are stopped while the tree is still whole; once children are detached, this walk could
    // no longer reach them.
    stopAll(*level);
    while (level->numChildren() > 0)
        level->removeChildAt(0);
    // The level may already have been taken off this container, so the parent is checked before
    // removal.
    if (level->parent() == this) removeChild(level.get());
    step = nullptr;
}

void LevelContainer::resetPause() {
    if (auto level = step) level->resetPause();
}

// Stops the node itself, then its descendants depth first. A child with children of its own is
// stopped by the first line of the recursive call, a childless clip directly in the loop.
void LevelContainer::stopAll(rt::DisplayObjectContainer& node) {
    if (auto* clip = node.asMovieClip()) clip->stop();
    const int count = node.numChildren();
    for (int i = 0; i < count; ++i) {
        rt::DisplayObject* child = node.getChildAt(i);
        if (!child) continue;
        auto* container = child->asContainer();
        if (container && container->numChildren() > 0)
            stopAll(*container);
        else if (auto* clip = child->asMovieClip())
            clip->stop();
    }
}

} // namespace cw
