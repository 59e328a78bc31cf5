#pragma once
// Where the automatic player plugs in. It registers a factory; until it does, --autoplay runs the host
// for a number of frames and says that no player is available.

#include "app/GapSource.hpp"

#include <functional>
#include <memory>
#include <string>

namespace rt {
class DisplayObject;
}

namespace app {

class AutoPlayer : public GapSource {
public:
    // Watches each frame after the tick (the state skill games read).
    virtual void afterTick() {}
    // Once gap() has returned false: 0 when every level it played was finished.
    virtual int exitCode() const = 0;
};

// `episode` is an episode name or "all"; null when the player has no walkthrough for it.
using AutoPlayerFactory = std::function<std::unique_ptr<AutoPlayer>(const std::string& episode,
                                                                    std::weak_ptr<rt::DisplayObject> host)>;

void setAutoPlayerFactory(AutoPlayerFactory factory);
std::unique_ptr<AutoPlayer> makeAutoPlayer(const std::string& episode, std::weak_ptr<rt::DisplayObject> host);

} // namespace app
