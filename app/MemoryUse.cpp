#include "app/MemoryUse.hpp"

#include <malloc.h>
#include <sys/resource.h>

namespace app {

double peakResidentMiB() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return static_cast<double>(usage.ru_maxrss) / 1024; // in KiB on Linux
}

double heapInUseMiB() {
    const struct mallinfo2 info = mallinfo2(); // summed over every arena
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

} // namespace app
