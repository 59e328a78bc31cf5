#pragma once
// Registers the four levels of Cradlewee and every clip behaviour of their art under
// the symbols' names, bound to the module's library.

namespace cw {
class EpisodeModule;
} // namespace cw

namespace cw::cradlewee {

void registerCradleweeLevels(EpisodeModule& module);

} // namespace cw::cradlewee
