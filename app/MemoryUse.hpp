#pragma once
// The process's memory as a session measures it: the most it has held resident, and what the heap
// hands out now (blocks in use, not what the allocator keeps back for later).

namespace app {

double peakResidentMiB();
double heapInUseMiB();

} // namespace app
