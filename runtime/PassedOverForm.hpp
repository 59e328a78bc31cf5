#pragma once
// The line of a library's load that passed its prepared form over for the JSON (LibraryLoadResult's
// `passedOver`): its names were escaped as they joined it, as the loader's error lines are, so it is
// shown as it is and not escaped a second time.

#include "runtime/library/LibraryLoader.hpp"

namespace rt {

// Reports the line as one problem when the load gave one; nothing otherwise.
void reportPassedOver(const LibraryLoadResult& loaded);

} // namespace rt
