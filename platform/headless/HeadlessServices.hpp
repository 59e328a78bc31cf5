#pragma once
// Installs the recording services of headless runs and hands them back for inspection.

#include "platform/headless/HeadlessAnalytics.hpp"
#include "platform/headless/HeadlessCursor.hpp"
#include "platform/headless/HeadlessDialog.hpp"
#include "platform/headless/HeadlessNavigator.hpp"
#include "platform/headless/HeadlessSound.hpp"

#include <memory>

namespace rt {

struct HeadlessServices {
    std::shared_ptr<HeadlessSound> sound;
    std::shared_ptr<HeadlessNavigator> navigator;
    std::shared_ptr<HeadlessDialog> dialog;
    std::shared_ptr<HeadlessAnalytics> analytics;
    std::shared_ptr<HeadlessCursor> cursor;
};

// Fresh recorders each call; the previous ones are no longer installed.
HeadlessServices installHeadlessServices();

} // namespace rt
