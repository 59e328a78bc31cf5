#include "platform/headless/HeadlessNavigator.hpp"

namespace rt {

bool HeadlessNavigator::open(const std::string& address) {
    if (platformRefuses || !allowed(address)) {
        refused_.push_back(address);
        return false;
    }
    opened_.push_back(address);
    return true;
}

void HeadlessNavigator::clear() {
    opened_.clear();
    refused_.clear();
}

} // namespace rt
