#include "runtime/services/EpisodeApi.hpp"

namespace rt {

// The key function: the type's vtable and type information live in the runtime library alone, so a
// dynamic_cast across the host and the episode modules agrees on one type.
EpisodeApi::~EpisodeApi() = default;

} // namespace rt
