#pragma once
// The one loader of episode modules. A load started in a tap finishes in a later gap
// (deliverModuleLoads): the module file is opened there, its registration function runs, and the
// loader dispatches "complete", "ioError" or "securityError". Modules stay loaded for the whole run.
// A loader is owned by a shared pointer: a queued load finishes only while its loader lives.

#include "runtime/EventDispatcher.hpp"
#include "runtime/services/ModuleApi.hpp"

#include <filesystem>
#include <string>

namespace shell {

namespace LoaderEvent {
inline constexpr const char* COMPLETE = "complete";
inline constexpr const char* IO_ERROR = "ioError";
inline constexpr const char* SECURITY_ERROR = "securityError";
} // namespace LoaderEvent

class ModuleLoader : public rt::EventDispatcher {
public:
    // The modules it opens register with `levels`.
    ModuleLoader(std::filesystem::path moduleDir, std::string assetsDir, rt::Levels levels);

    // Queues the load of `file` (a bare file name such as "Cookaroo.so"). False, with nothing queued,
    // while a load is still pending.
    bool load(const std::string& file);
    bool pending() const { return pending_; }
    // Why the last load failed, for the error report.
    const std::string& lastError() const { return lastError_; }

    // Modules opened from disk in this run (a module is read at most once).
    static int filesOpened();
    // Runs every queued load to its event, in the order they were queued.
    static void deliverPending();

private:
    void finish(const std::string& file);
    const char* open(const std::string& file); // null on success, else the event type of the failure

    std::filesystem::path dir_;
    std::string assetsDir_;
    rt::Levels levels_;
    bool pending_ = false;
    std::string lastError_;
};

} // namespace shell
