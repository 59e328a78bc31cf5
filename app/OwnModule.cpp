/*
 * Opens a shared library and looks up its entries, giving back all addresses or none.
 */
#include "app/OwnModule.hpp"
#include "runtime/library/PrintableText.hpp"

#include <dlfcn.h>

#include <iostream>

namespace app {

std::vector<void*> openOwnModule(const char* file, const char* what,
                                 std::initializer_list<const char*> entries) {
    std::vector<void*> found;
    // RTLD_NOW resolves the library's undefined symbols here, so a missing one fails the opening
    // instead of a later call. The handle is never closed, which keeps the addresses valid.
    if (void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL))
        for (const char* name : entries)
            if (void* address = dlsym(handle, name)) found.push_back(address);
    if (found.size() == entries.size()) return found;
    // dlerror() tells of the latest failure, so it is read before any other dl call.
    const char* why = dlerror();
    std::cerr << "cradlewee: cannot open the " << what << " module " << rt::printable(file) << ": "
              << rt::printable(why ? why : "its entries are missing") << "\n";
    return {};
}

} // namespace app
