#pragma once
// What the host calls on a loaded episode; it never includes an episode's headers.

#include <string>

namespace rt {

class EpisodeApi {
public:
    virtual ~EpisodeApi();
    virtual void setPortal(const std::string& portal) = 0;
    virtual bool hasOutGoingLinks() const = 0;
    virtual void setOutGoingLinks() = 0;
    virtual void Main() = 0;
    virtual void pauseGame() = 0;
    virtual void unpauseGame() = 0;
    virtual void clearGraphics() = 0;
    virtual void resetAll() = 0;
};

} // namespace rt
