// A module that, as it is loaded, puts the file beside it named as it is with ".next" added in its own
// place, where there is one: a module file that changes while the loader opens it, for the tests of the
// loads by path.

#include <cstdio>
#include <dlfcn.h>
#include <string>

namespace {

__attribute__((constructor)) void swapItsFile() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&swapItsFile), &info) || !info.dli_fname) return;
    const std::string self = info.dli_fname;
    std::rename((self + ".next").c_str(), self.c_str());
}

} // namespace
