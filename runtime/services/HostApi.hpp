#pragma once
// What an episode calls on the host that holds it (its parent); the episode never includes the host's
// headers. An episode reaches the host by testing that its parent is one: dynamic_cast<HostApi*>(parent()).

#include <string>

namespace rt {

class HostApi {
public:
    virtual ~HostApi();

    // "menu" or "play"; a running episode may write "play" on its frames.
    std::string GameState = "menu";

    // One more popup view: the screen counter grows and its analytics view is sent.
    virtual void showPopup() = 0;
    // The analytics view of the game's name followed by `name`.
    virtual void trackScreen(const std::string& name = "unknown") = 0;
    // Passes on to the held episode, when it is one that has outgoing links.
    virtual void setOutGoingLinks() = 0;
    // Unloads the held episode and shows the menu again.
    virtual void backBtn_Press() = 0;
    // Pauses the held episode.
    virtual void callPause() = 0;
};

} // namespace rt
