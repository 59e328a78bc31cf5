/*
 * Decides from environment variables, sockets and kernel files whether a display or sound device
 * could exist. The two decisions reach the system only through the lookups passed in;
 * processEnvironment and realFiles build the real ones. A variable set to an empty string counts
 * as unset.
 */
#include "platform/sdl/DeviceProbe.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace rt {
namespace {

bool present(const EnvLookup& env, const char* name) {
    auto value = env(name);
    return value && !value->empty();
}

bool socketExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

} // namespace

EnvLookup processEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        if (!v) return std::nullopt;
        return std::string(v);
    };
}

FileRead realFiles() {
    return [](const std::string& path) -> std::optional<std::string> {
        // The prefix is seven characters, so "socket:/run/pulse/native" checks /run/pulse/native.
        // A socket found gives an empty string, which still counts as present because
        // soundDeviceMayExist tests the optional, not its text.
        if (path.rfind("socket:", 0) == 0)
            return socketExists(path.substr(7)) ? std::optional<std::string>("") : std::nullopt;
        std::ifstream in(path);
        if (!in) return std::nullopt;
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    };
}

bool displayServerNamed(const EnvLookup& env) {
    return present(env, "DISPLAY") || present(env, "WAYLAND_DISPLAY") || present(env, "SDL_VIDEODRIVER");
}

bool soundDeviceMayExist(const EnvLookup& env, const FileRead& read) {
    if (present(env, "SDL_AUDIODRIVER") || present(env, "PULSE_SERVER")) return true;
    if (auto runtime = env("XDG_RUNTIME_DIR"); runtime && !runtime->empty()) {
        if (read("socket:" + *runtime + "/pulse/native") || read("socket:" + *runtime + "/pipewire-0"))
            return true;
    }
    // The kernel's list of sound cards. Missing where /proc is mounted: the kernel has no sound driver.
    // Where /proc cannot be read at all (not Linux), a card may exist.
    auto cards = read("/proc/asound/cards");
    if (!cards) return !read("/proc/version");
    // A list that is empty or only blanks counts as no card.
    return cards->find("no soundcards") == std::string::npos &&
           cards->find_first_not_of(" \t\n") != std::string::npos;
}

} // namespace rt
