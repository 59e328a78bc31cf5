#pragma once
// Library sounds by class name for the whole run. Every module's library adds its sounds; a name that
// two modules define keeps the sound of the module added first, as the shared class space does.

#include "runtime/Fwd.hpp"

#include <map>
#include <memory>
#include <string>

namespace cw {

class SoundRegistry {
public:
    static SoundRegistry& shared();

    // Adds every sound of the library whose name is not taken yet; returns how many were new.
    int add(const rt::Library& library);
    // Null when no library added so far has the name.
    std::shared_ptr<const rt::SoundDef> find(const std::string& name) const;
    void clear(); // tests only

private:
    std::map<std::string, std::shared_ptr<const rt::SoundDef>> sounds_;
};

} // namespace cw
