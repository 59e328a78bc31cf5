/*
 * Holds one process-wide map of sound copies, handed out as shared pointers, so a sound found
 * earlier stays valid after clear().
 */
#include "sound/SoundRegistry.hpp"

#include "runtime/library/Symbol.hpp"

namespace cw {

SoundRegistry& SoundRegistry::shared() {
    static SoundRegistry registry;
    return registry;
}

int SoundRegistry::add(const rt::Library& library) {
    int added = 0;
    for (const auto& [name, def] : library.sounds) {
        // One lookup both tests and claims the name; a taken name is skipped before any copy is
        // made.
        auto [it, fresh] = sounds_.try_emplace(name, nullptr);
        if (!fresh) continue;
        auto copy = std::make_shared<rt::SoundDef>(def);
        copy->name = name;
        it->second = std::move(copy);
        ++added;
    }
    return added;
}

std::shared_ptr<const rt::SoundDef> SoundRegistry::find(const std::string& name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : it->second;
}

void SoundRegistry::clear() {
    sounds_.clear();
}

} // namespace cw
