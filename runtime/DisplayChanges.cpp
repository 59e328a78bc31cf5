#include "runtime/DisplayChanges.hpp"

namespace rt {

std::uint64_t displayChangeCount = 1;

} // namespace rt
