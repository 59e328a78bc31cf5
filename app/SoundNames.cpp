/*
 * Keeps one resolver for the whole program and asks it at each lookup; installing an empty one
 * brings back plain ids.
 */
#include "app/SoundNames.hpp"

namespace app {
namespace {

SoundNameResolver& installed() {
    static SoundNameResolver resolver;
    return resolver;
}

} // namespace

void setSoundNameResolver(SoundNameResolver resolver) {
    installed() = std::move(resolver);
}

std::string resolveSoundName(const std::string& id) {
    if (const auto& r = installed()) {
        if (auto name = r(id)) return *name;
    }
    return id;
}

} // namespace app
