#pragma once
// Drives one numeric property of an object over seconds or ticks with an easing.

#include "runtime/DisplayObject.hpp"
#include "runtime/EventDispatcher.hpp"

#include <functional>
#include <memory>

namespace rt {

enum class Easing {
    None,        // linear
    QuadIn, QuadOut, QuadInOut,
    BackIn, BackOut, BackInOut,
    StrongIn, StrongOut, StrongInOut,
    ElasticOut, BounceOut, SineInOut,
};

double ease(Easing easing, double t); // t in [0, 1]

class Tween : public EventDispatcher {
public:
    using Property = double DisplayObject::*;

    // Starts at once, as the platform's tweens do.
    static std::shared_ptr<Tween> create(std::shared_ptr<DisplayObject> object, Property property, Easing easing,
                                         double begin, double finish, double duration, bool useSeconds);
    Tween(std::shared_ptr<DisplayObject> object, Property property, Easing easing, double begin, double finish,
          double duration, bool useSeconds);
    ~Tween() override;

    std::shared_ptr<DisplayObject> object;
    Property property;
    Easing easing;
    double begin, finish, duration;
    bool useSeconds;

    void start();   // from begin
    void stop();    // no finish event
    void resume();
    bool isPlaying() const { return playing_; }
    double position() const; // the current value

    // Called by the stage's time phase.
    void step();

private:
    bool playing_ = false;
    double startMs_ = 0, pausedElapsed_ = 0;
    std::uint64_t startTick_ = 0;
};

} // namespace rt
