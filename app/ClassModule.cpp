#include "app/ClassModule.hpp"

#include "runtime/library/PrintableText.hpp"
#include "runtime/services/ModuleApi.hpp"

#include <dlfcn.h>

namespace app {

std::string loadClassModule(const std::string& file, const std::string& assetsDir, rt::Levels levels) {
    // Like episode modules, it stays loaded for the whole run.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return rt::printable(dlerror());
    auto registerModule = reinterpret_cast<rt::RegisterModuleFn>(dlsym(handle, rt::REGISTER_MODULE_SYMBOL));
    if (!registerModule) return rt::printable(file) + ": no " + rt::REGISTER_MODULE_SYMBOL + " function";
    if (!registerModule(assetsDir.c_str(), levels))
        return rt::printable(file) + ": its classes did not register";
    return {};
}

} // namespace app
