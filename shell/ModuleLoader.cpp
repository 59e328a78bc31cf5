#include "shell/ModuleLoader.hpp"

#include "runtime/services/ModuleApi.hpp"
#include "shell/ModuleFileCheck.hpp"

#include <dlfcn.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace shell {
namespace {

struct OpenedModule {
    void* handle = nullptr;
    bool registered = false;
};

// Process-wide, like the class space the modules register into: a module is opened and registered at
// most once per run, whichever loader asks.
std::map<std::string, OpenedModule>& openedModules() {
    static std::map<std::string, OpenedModule> modules;
    return modules;
}

int& openCount() {
    static int count = 0;
    return count;
}

std::vector<std::function<void()>>& queued() {
    static std::vector<std::function<void()>> jobs;
    return jobs;
}

bool isBareFileName(const std::string& file) {
    return !file.empty() && file != "." && file != ".." && file.find('/') == std::string::npos &&
           file.find('\\') == std::string::npos && file.find('\0') == std::string::npos;
}

} // namespace

ModuleLoader::ModuleLoader(std::filesystem::path moduleDir, std::string assetsDir, rt::Levels levels)
    : dir_(std::move(moduleDir)), assetsDir_(std::move(assetsDir)), levels_(levels) {}

bool ModuleLoader::load(const std::string& file) {
    if (pending_) return false;
    pending_ = true;
    std::weak_ptr<EventDispatcher> self = weak_from_this();
    queued().push_back([self, file] {
        if (auto loader = std::static_pointer_cast<ModuleLoader>(self.lock())) loader->finish(file);
    });
    return true;
}

void ModuleLoader::deliverPending() {
    // Handlers may start new loads; those wait for the next gap.
    auto jobs = std::move(queued());
    queued().clear();
    for (auto& job : jobs)
        job();
}

int ModuleLoader::filesOpened() {
    return openCount();
}

void ModuleLoader::finish(const std::string& file) {
    pending_ = false;
    lastError_.clear();
    const char* failure = open(file);
    rt::Event event(failure ? failure : LoaderEvent::COMPLETE);
    dispatchEvent(event);
}

const char* ModuleLoader::open(const std::string& file) {
    if (!isBareFileName(file)) {
        lastError_ = "\"" + file + "\" is not a module file name";
        return LoaderEvent::SECURITY_ERROR;
    }
    OpenedModule& module = openedModules()[file];
    if (module.registered) return nullptr;
    if (module.handle) {
        // Opened before, but its registration failed: it is not run a second time.
        lastError_ = file + ": the module did not register";
        return LoaderEvent::IO_ERROR;
    }
    const std::string path = (dir_ / file).string();
    void* handle = openModuleFile(path, lastError_);
    if (!handle) {
        openedModules().erase(file);
        return LoaderEvent::IO_ERROR;
    }
    ++openCount();
    module.handle = handle; // never closed: its classes stay in the class space for the run
    auto registerModule = reinterpret_cast<rt::RegisterModuleFn>(dlsym(handle, rt::REGISTER_MODULE_SYMBOL));
    if (!registerModule) {
        lastError_ = path + ": no " + rt::REGISTER_MODULE_SYMBOL;
        return LoaderEvent::IO_ERROR;
    }
    if (!registerModule(assetsDir_.c_str(), levels_)) {
        lastError_ = path + ": the module did not register";
        return LoaderEvent::IO_ERROR;
    }
    module.registered = true;
    return nullptr;
}

} // namespace shell
