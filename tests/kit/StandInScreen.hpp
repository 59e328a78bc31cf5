#pragma once
// A plain screen of any kind for the kit's test episode, which has no screens of its own: just enough
// for the flow. Each kind answers the taps on the buttons an episode's screen has (by instance name)
// with the same document calls; the won and lost screens hand control back to the host after 60 frames
// where the episode's row says so. The test episode registers it under its screen class names.

#include "episode/Screen.hpp"
#include "episode/ScreenKind.hpp"

#include "runtime/Event.hpp"

namespace cw {

struct EpisodeSettings;
struct EpisodeStatics;

class StandInScreen : public Screen {
public:
    StandInScreen(ScreenKind kind, const EpisodeSettings& settings, EpisodeStatics& statics);
    ~StandInScreen() override;

    void init() override;
    void remove() override;

    ScreenKind kind() const { return kind_; }
    static constexpr int HAND_BACK_FRAMES = 60;

private:
    void onTap(rt::Event& event);
    void onFrame();
    void playClick();
    void showTotal();

    ScreenKind kind_;
    const EpisodeSettings& settings_;
    EpisodeStatics& statics_;
    int frames_ = 0;
};

} // namespace cw
