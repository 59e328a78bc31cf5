/*
 * Logs each address as opened or refused and returns the outcome, using the address check
 * inherited from Navigator.
 */
#include "platform/headless/HeadlessNavigator.hpp"

namespace rt {

bool HeadlessNavigator::open(const std::string& address) {
    if (platformRefuses || !allowed(address)) {
        refused_.add(address);
        return false;
    }
    opened_.add(address);
    return true;
}

void HeadlessNavigator::clear() {
    opened_.clear();
    refused_.clear();
}

} // namespace rt
