#pragma once
// Records the addresses it is asked to open; refuses what the platform would never open.

#include "runtime/services/Navigator.hpp"

#include <string>
#include <vector>

namespace rt {

class HeadlessNavigator : public Navigator {
public:
    bool open(const std::string& address) override;

    // Set: behave like a device that cannot open even a valid address (no browser, no store).
    bool platformRefuses = false;

    const std::vector<std::string>& opened() const { return opened_; }
    const std::vector<std::string>& refused() const { return refused_; }
    void clear();

private:
    std::vector<std::string> opened_, refused_;
};

} // namespace rt
