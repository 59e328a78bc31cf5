#pragma once
// Records named screen views under a tracking property id.

#include <string>

namespace rt {

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual bool available() const = 0;
    virtual void trackScreen(const std::string& propertyId, const std::string& screenName) = 0;
};

} // namespace rt
