#include "runtime/services/HostApi.hpp"

namespace rt {

// Out of line so the interface's type information lives once, in the runtime, for host and modules alike.
HostApi::~HostApi() = default;

} // namespace rt
