#pragma once
// The program's own modules (the window's, the picture's) are opened once and kept for the process:
// their libraries start threads that outlive any one call.

#include <initializer_list>
#include <vector>

namespace app {

// Opens `file` and finds its entries by name: their addresses, in order. Empty, after saying on standard
// error that the `what` module did not open and why, when the file cannot be opened or lacks an entry.
std::vector<void*> openOwnModule(const char* file, const char* what,
                                 std::initializer_list<const char*> entries);

} // namespace app
