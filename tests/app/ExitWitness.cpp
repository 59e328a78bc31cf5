// Preloaded into the program by the tests of an end on the spot: its handler runs where the program
// ends through exit() (which also runs every destructor), never where it ends through _exit().
#include <cstdlib>
#include <unistd.h>

namespace {

void say() {
    static const char line[] = "exit witness: the program ended through exit()\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line, sizeof line - 1);
}

const int registered = std::atexit(say);

} // namespace
