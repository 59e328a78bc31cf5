#pragma once
// Records screen views instead of sending them.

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

    const std::vector<View>& views() const { return views_; }
    int callsWhileUnavailable() const { return unavailableCalls_; }
    void clear();

private:
    bool available_ = true;
    std::vector<View> views_;
    int unavailableCalls_ = 0;
};

} // namespace rt
