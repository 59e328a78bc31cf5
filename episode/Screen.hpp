#pragma once
// The base of every screen an episode document creates by class name (welcome, card, instruction,
// settings, credits, won, lost, pause, exit). The document calls init() on every request and remove()
// where its episode's flow takes the screen away; a screen reaches its episode as its parent.

#include "runtime/MovieClip.hpp"

namespace cw {

class EpisodeDocument;
struct EpisodeSettings;

class Screen : public rt::MovieClip {
public:
    Screen();
    ~Screen() override;

    virtual void init() {}
    virtual void remove() {}

    // The parent, when it is an episode document.
    EpisodeDocument* document() const;

    // The settings of the episode whose document made the screen; null for a screen made otherwise. Kept
    // apart from the parent, as a screen is initialised before it is placed.
    const EpisodeSettings* episodeSettings() const { return settings_; }
    void setEpisodeSettings(const EpisodeSettings& settings) { settings_ = &settings; }

private:
    const EpisodeSettings* settings_ = nullptr;
};

} // namespace cw
