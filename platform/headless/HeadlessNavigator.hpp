#pragma once
// Records the addresses it is asked to open; refuses what the platform would never open.

#include "platform/headless/RecordLog.hpp"
#include "runtime/services/Navigator.hpp"

#include <string>
#include <vector>

namespace rt {

class HeadlessNavigator : public Navigator {
public:
    bool open(const std::string& address) override;

    // Set: behave like a device that cannot open even a valid address (no browser, no store).
    bool platformRefuses = false;

    // The newest addresses (RecordLog), and how many older ones were dropped.
    const std::vector<std::string>& opened() const { return opened_.entries(); }
    std::size_t openedDropped() const { return opened_.dropped(); }
    const std::vector<std::string>& refused() const { return refused_.entries(); }
    void clear();

private:
    RecordLog<std::string> opened_, refused_;
};

} // namespace rt
