#pragma once
// The registration of the whole episode (library, document, container, levels, clip behaviours, screens)
// that the module's exported function performs; tests that run the episode in-process call it first.

#include "runtime/services/ModuleApi.hpp"

namespace cw::cradlewee {

bool registerCradleweeModule(const char* assetsDir, rt::Levels levels);

} // namespace cw::cradlewee
