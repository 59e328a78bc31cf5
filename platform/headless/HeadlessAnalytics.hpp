#pragma once
// Records screen views instead of sending them.

#include "platform/headless/RecordLog.hpp"
#include "runtime/services/Analytics.hpp"

#include <string>
#include <utility>
#include <vector>

namespace rt {

class HeadlessAnalytics : public Analytics {
public:
    using View = std::pair<std::string, std::string>; // property id, screen name

    bool available() const override { return available_; }
    void setAvailable(bool available) { available_ = available; }
    // An unavailable service sends nothing; such calls are only counted, so tests can show they happen.
    void trackScreen(const std::string& propertyId, const std::string& screenName) override;

    // The newest views (RecordLog), and how many older ones were dropped.
    const std::vector<View>& views() const { return views_.entries(); }
    std::size_t viewsDropped() const { return views_.dropped(); }
    int callsWhileUnavailable() const { return unavailableCalls_; }
    void clear();

private:
    bool available_ = true;
    RecordLog<View> views_;
    int unavailableCalls_ = 0;
};

} // namespace rt
