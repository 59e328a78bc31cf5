#pragma once
// Registers Kinmuddle's library and classes: what the module's exported function does,
// callable in-process by the episode's tests before the module itself is opened.

namespace cw::kinmuddle {

bool registerKinmuddleModule(const char* assetsDir);

} // namespace cw::kinmuddle
