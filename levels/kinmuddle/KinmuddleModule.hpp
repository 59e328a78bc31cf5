#pragma once
// Registers Kinmuddle's library and classes: what the module's exported function does,
// callable in-process by the episode's tests before the module itself is opened.

#include "runtime/services/ModuleApi.hpp"

namespace cw::kinmuddle {

bool registerKinmuddleModule(const char* assetsDir, rt::Levels levels);

} // namespace cw::kinmuddle
