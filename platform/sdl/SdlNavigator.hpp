#pragma once
// Opens allowed addresses with the system's opener (browser or store); refuses everything else.

#include "runtime/services/Navigator.hpp"

namespace rt {

class SdlNavigator : public Navigator {
public:
    bool open(const std::string& address) override;
};

} // namespace rt
