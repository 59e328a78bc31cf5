#include "app/ClassModule.hpp"

#include "runtime/library/PrintableText.hpp"
#include "runtime/services/ModuleApi.hpp"
#include "shell/ModuleFileCheck.hpp"

#include <dlfcn.h>

namespace app {

std::string loadClassModule(const std::string& file, const std::string& assetsDir, rt::Levels levels) {
    // Like episode modules, it is opened once, checked and stays loaded for the whole run.
    std::string why;
    void* handle = shell::openModuleFile(file, why);
    if (!handle) return rt::printable(why);
    auto registerModule = reinterpret_cast<rt::RegisterModuleFn>(dlsym(handle, rt::REGISTER_MODULE_SYMBOL));
    if (!registerModule) return rt::printable(file) + ": no " + rt::REGISTER_MODULE_SYMBOL + " function";
    if (!registerModule(assetsDir.c_str(), levels))
        return rt::printable(file) + ": its classes did not register";
    return {};
}

} // namespace app
