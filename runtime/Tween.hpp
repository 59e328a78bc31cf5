#pragma once
// Drives one numeric property of an object over seconds or ticks with an easing.

#include "runtime/DisplayObject.hpp"
#include "runtime/EventDispatcher.hpp"

#include <functional>
#include <memory>

namespace rt {

enum class Easing {
    None, // linear
    QuadIn,
    QuadOut,
    QuadInOut,
    BackIn,
    BackOut,
    BackInOut,
    StrongIn,
    StrongOut,
    StrongInOut,
    ElasticOut,
    BounceOut,
    SineInOut,
};

double ease(Easing easing, double t); // t in [0, 1]; 0 gives 0 and 1 gives 1

// value = begin + (finish - begin) * ease(min(elapsed / duration, 1)), set in the time phase of each tick,
// with motionChange each time. At the duration it sets the end value, stops and sends motionFinish once.
// While it plays the runtime holds it, and it holds its object.
class Tween : public EventDispatcher {
public:
    using Property = Drawn<double> DisplayObject::*;

    // Starts at once, as the platform's tweens do.
    static std::shared_ptr<Tween> create(std::shared_ptr<DisplayObject> object, Property property,
                                         Easing easing, double begin, double finish, double duration,
                                         bool useSeconds);
    // Constructed, it does not play until start().
    Tween(std::shared_ptr<DisplayObject> object, Property property, Easing easing, double begin,
          double finish, double duration, bool useSeconds);
    ~Tween() override;

    // May be changed while stopped (a retarget), then start() again.
    std::shared_ptr<DisplayObject> object;
    Property property;
    Easing easing;
    double begin, finish, duration; // duration in seconds, or in ticks
    bool useSeconds;

    void start();  // from begin: sets the begin value now and records the time stamp (or tick)
    void stop();   // no finish event
    void resume(); // goes on from where stop() left it
    bool isPlaying() const { return playing_; }
    double position() const; // the current value

    // Called by the stage's time phase.
    void step();
    // Every playing tween, in creation order; and dropping them all (the stage's reset).
    static void stepAll();
    static void clearAll();

private:
    bool playing_ = false;
    double startMs_ = 0, pausedElapsed_ = 0;
    std::uint64_t startTick_ = 0;
    std::uint64_t serial_;
    double elapsed() const; // seconds or ticks
};

} // namespace rt
