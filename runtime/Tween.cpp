/*
 * Moves one numeric property of a display object from begin to finish over a number of seconds or
 * clock frames. start() writes begin and joins a process-wide list; stepAll() steps a snapshot of
 * it, and each step derives its progress from the shared clock, passes it through ease() and
 * writes the result before dispatching events. Stopping saves the elapsed time, and resume() moves
 * the start back by that much.
 */
#include "runtime/Tween.hpp"

#include "runtime/ActiveList.hpp"
#include "runtime/Clock.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

ActiveList<Tween>& playing() {
    static auto* list = new ActiveList<Tween>;
    return *list;
}

std::uint64_t nextSerial = 0;

constexpr double BACK = 1.70158; // the standard overshoot of the back easings

// Four parabolas that meet at 1, the later three with low points at 0.75, 0.9375 and 0.984375.
// Since 7.5625 is 2.75 squared, the first reaches 1 at t = 1 / 2.75; t = 0.5 falls in the second
// and gives 0.765625.
double bounceOut(double t) {
    constexpr double k = 7.5625, d = 2.75;
    if (t < 1 / d) return k * t * t;
    double u;
    if (t < 2 / d) return u = t - 1.5 / d, k * u * u + 0.75;
    if (t < 2.5 / d) return u = t - 2.25 / d, k * u * u + 0.9375;
    return u = t - 2.625 / d, k * u * u + 0.984375;
}

} // namespace

double ease(Easing easing, double t) {
    // Pins both ends exactly: the ElasticOut formula alone would give about 1.0005 at t = 1.
    // Between the ends the back and elastic curves may leave the range 0 to 1; BackIn at 0.5 gives
    // about -0.088.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (easing) {
    case Easing::None:
        return t;
    case Easing::QuadIn:
        return t * t;
    case Easing::QuadOut:
        return 1 - (1 - t) * (1 - t);
    case Easing::QuadInOut:
        return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Easing::BackIn:
        return t * t * ((BACK + 1) * t - BACK);
    case Easing::BackOut: {
        const double u = t - 1;
        return u * u * ((BACK + 1) * u + BACK) + 1;
    }
    case Easing::BackInOut: {
        const double s = BACK * 1.525;
        if (t < 0.5) return 2 * t * t * ((s + 1) * 2 * t - s);
        const double u = 2 * t - 2;
        return (u * u * ((s + 1) * u + s) + 2) / 2;
    }
    case Easing::StrongIn:
        return std::pow(t, 5);
    case Easing::StrongOut:
        return 1 - std::pow(1 - t, 5);
    case Easing::StrongInOut:
        return t < 0.5 ? 16 * std::pow(t, 5) : 1 - 16 * std::pow(1 - t, 5);
    case Easing::ElasticOut: {
        const double period = 0.3;
        return std::pow(2, -10 * t) * std::sin((t - period / 4) * (2 * M_PI) / period) + 1;
    }
    case Easing::BounceOut:
        return bounceOut(t);
    case Easing::SineInOut:
        return -(std::cos(M_PI * t) - 1) / 2;
    }
    return t;
}

std::shared_ptr<Tween> Tween::create(std::shared_ptr<DisplayObject> object, Property property, Easing easing,
                                     double begin, double finish, double duration, bool useSeconds) {
    auto tween =
        std::make_shared<Tween>(std::move(object), property, easing, begin, finish, duration, useSeconds);
    tween->start();
    return tween;
}

Tween::Tween(std::shared_ptr<DisplayObject> object, Property property, Easing easing, double begin,
             double finish, double duration, bool useSeconds)
    : object(std::move(object)), property(property), easing(easing), begin(begin), finish(finish),
      duration(duration), useSeconds(useSeconds), serial_(++nextSerial) {}

Tween::~Tween() {
    playing().remove(this);
}

double Tween::elapsed() const {
    const Clock& clock = Clock::shared();
    if (useSeconds) return (clock.nowMs() - startMs_) / 1000;
    return static_cast<double>(clock.frames() - startTick_);
}

void Tween::start() {
    pausedElapsed_ = 0;
    startMs_ = Clock::shared().nowMs();
    startTick_ = Clock::shared().frames();
    if (object) object.get()->*property = begin;
    playing_ = true;
    playing().add(std::static_pointer_cast<Tween>(selfPtr()), serial_);
}

void Tween::stop() {
    if (!playing_) return;
    pausedElapsed_ = elapsed();
    playing_ = false;
    playing().remove(this);
}

void Tween::resume() {
    if (playing_) return;
    const Clock& clock = Clock::shared();
    startMs_ = clock.nowMs() - pausedElapsed_ * 1000;
    // The cap keeps the unsigned subtraction from wrapping when the clock has counted fewer frames
    // than were saved; 4 frames saved and resumed at frame 10 give a start of 6.
    startTick_ =
        clock.frames() - static_cast<std::uint64_t>(std::min<double>(pausedElapsed_, clock.frames()));
    playing_ = true;
    playing().add(std::static_pointer_cast<Tween>(selfPtr()), serial_);
}

double Tween::position() const {
    return object ? (object.get()->*property).get() : 0;
}

void Tween::step() {
    if (!playing_) return;
    double t = duration > 0 ? elapsed() / duration : 1;
    if (t >= 1 - 1e-9) t = 1; // the end is reached on the tick whose stamp is the duration, however rounded
    // With begin 100, finish 200 and QuadIn at half the duration, ease() gives 0.25 and 125 is
    // written.
    if (object) object.get()->*property = begin + (finish - begin) * ease(easing, t);
    const bool done = t >= 1;
    // Stopped before the events go out, so a handler sees the finished tween as not playing and
    // can start it again.
    if (done) stop();
    Event change(EventType::MOTION_CHANGE);
    dispatchEvent(change);
    if (done) {
        Event finished(EventType::MOTION_FINISH);
        dispatchEvent(finished);
    }
}

void Tween::stepAll() {
    for (auto& tween : playing().snapshot())
        tween->step();
}

void Tween::clearAll() {
    playing().clear();
}

} // namespace rt
