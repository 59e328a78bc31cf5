/*
 * Hands a load's passed-over line to the reporter for escaped text.
 */
#include "runtime/PassedOverForm.hpp"

#include "runtime/Diagnostics.hpp"

namespace rt {

void reportPassedOver(const LibraryLoadResult& loaded) {
    if (!loaded.passedOver.empty()) reportEscapedProblem(loaded.passedOver);
}

} // namespace rt
