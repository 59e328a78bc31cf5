#pragma once
// Scripts name sounds by id. The episode framework registers a resolver that maps its catalogue constants
// (SOUND_CLICK ...) to the library sound names the sound system records; without one, or when it does not
// know the id, the id is the sound name itself.

#include <functional>
#include <optional>
#include <string>

namespace app {

using SoundNameResolver = std::function<std::optional<std::string>(const std::string& id)>;

void setSoundNameResolver(SoundNameResolver resolver);
std::string resolveSoundName(const std::string& id);

} // namespace app
