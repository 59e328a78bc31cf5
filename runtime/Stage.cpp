/*
 * Keeps the one current stage, runs the steps of a tick in a fixed order and passes pointer calls
 * on to the PointerInput inside Impl. current() makes a stage when there is none; reset() clears
 * timelines, tweens, timers and enter-frame listeners before it puts a new stage in place.
 */
#include "runtime/Stage.hpp"

#include "runtime/Clock.hpp"
#include "runtime/PointerInput.hpp"
#include "runtime/Sprite.hpp"
#include "runtime/Timeline.hpp"
#include "runtime/Timer.hpp"
#include "runtime/Tween.hpp"

namespace rt {

struct Stage::Impl {
    explicit Impl(Stage& stage) : input(stage) {}
    PointerInput input;
};

namespace {
std::shared_ptr<Stage>& slot() {
    static auto* stage = new std::shared_ptr<Stage>; // outlives whatever is destroyed at exit
    return *stage;
}
} // namespace

Stage::Stage() : impl_(std::make_unique<Impl>(*this)) {
    isStage_ = true;
    name = "stage";
    markDisplayChanged(); // a new stage, which may stand where an old one was
}

// Defined here, where Impl is complete, because the unique_ptr needs the full type to delete it.
Stage::~Stage() = default;

std::shared_ptr<Stage> Stage::currentPtr() {
    current(); // makes one when there is none
    return slot();
}

Stage& Stage::current() {
    if (!slot()) slot() = std::make_shared<Stage>();
    return *slot(); // no copy of the pointer: asked for many times a frame
}

void Stage::reset() {
    Timeline::reset();
    Tween::clearAll();
    Timer::clearAll();
    EventDispatcher::clearEnterFrameListeners();
    // Drops the slot's hold on the old stage: a reference from current() may dangle after this,
    // while a pointer from currentPtr() keeps its stage alive.
    slot() = std::make_shared<Stage>();
    Clock::shared().reset();
    DisplayObject::resetInstanceSerial();
}

void Stage::tick() {
    // Code run during the tick may call reset(); this hold keeps the stage alive until the tick
    // ends.
    auto keep = selfPtr();
    Clock::shared().beginTick();
    Timeline::advance(*this);
    EventDispatcher::dispatchEnterFrame();
    Timeline::runQueue();
    Timer::stepAll();
    Tween::stepAll();
}

std::uint64_t Stage::tickCount() const {
    return Clock::shared().frames();
}

void Stage::pointerDown(double x, double y) {
    impl_->input.down(x, y);
}
void Stage::pointerUp(double x, double y) {
    impl_->input.up(x, y);
}
void Stage::pointerMove(double x, double y) {
    impl_->input.move(x, y);
}
Point Stage::pointer() const {
    return impl_->input.position();
}
bool Stage::pointerIsDown() const {
    return impl_->input.isDown();
}
DisplayObject* Stage::hitTarget(double x, double y) const {
    return impl_->input.targetAt({x, y});
}
Sprite* Stage::dragged() const {
    return impl_->input.dragged();
}
void Stage::setDragged(Sprite* sprite, bool lockCenter) {
    impl_->input.setDragged(sprite, lockCenter);
}

} // namespace rt
