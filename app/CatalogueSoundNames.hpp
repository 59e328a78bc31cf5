#pragma once
// Lets scripts name sounds by the running episode's catalogue constants (SOUND_CLICK, MUSIC_WELCOME).

namespace app {

void installCatalogueSoundNames();

} // namespace app
