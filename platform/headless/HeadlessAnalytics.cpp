/*
 * Logs screen views while available and only counts the calls otherwise; clearing leaves the
 * availability setting as it is.
 */
#include "platform/headless/HeadlessAnalytics.hpp"

namespace rt {

void HeadlessAnalytics::trackScreen(const std::string& propertyId, const std::string& screenName) {
    if (!available_) {
        ++unavailableCalls_;
        return;
    }
    views_.add({propertyId, screenName});
}

void HeadlessAnalytics::clear() {
    views_.clear();
    unavailableCalls_ = 0;
}

} // namespace rt
