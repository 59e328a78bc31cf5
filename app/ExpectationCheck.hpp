#pragma once
// Evaluates script expectations against the display list and the recording services.

#include "app/Script.hpp"

#include <cstddef>
#include <memory>
#include <string>

namespace rt {
class HeadlessNavigator;
class HeadlessAnalytics;
} // namespace rt

namespace app {

class SoundTracker;

struct Recorders {
    std::shared_ptr<rt::HeadlessNavigator> navigator;
    std::shared_ptr<rt::HeadlessAnalytics> analytics;
    std::shared_ptr<SoundTracker> sound;
};

struct Outcome {
    bool held = false;
    std::string expected, found; // for "expected ..., found ..."
};

class ExpectationCheck {
public:
    explicit ExpectationCheck(Recorders recorders) : recorders_(std::move(recorders)) {}

    // `opened` and `view` look at what happened since the last one of their kind held.
    Outcome check(const Expectation& e);

private:
    Recorders recorders_;
    std::size_t openedSeen_ = 0, viewsSeen_ = 0;
};

} // namespace app
