/*
 * Creates one recorder per service, installs them and returns the same shared objects, so a test
 * can read what the running code recorded.
 */
#include "platform/headless/HeadlessServices.hpp"

#include "runtime/services/Services.hpp"

namespace rt {

HeadlessServices installHeadlessServices() {
    HeadlessServices h{std::make_shared<HeadlessSound>(), std::make_shared<HeadlessNavigator>(),
                       std::make_shared<HeadlessDialog>(), std::make_shared<HeadlessAnalytics>(),
                       std::make_shared<HeadlessCursor>()};
    installServices({h.sound, h.navigator, h.dialog, h.analytics, h.cursor});
    return h;
}

} // namespace rt
