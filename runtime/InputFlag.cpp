#include "runtime/InputFlag.hpp"

namespace rt {

std::uint64_t inputFlagChangeCount = 1;

} // namespace rt
