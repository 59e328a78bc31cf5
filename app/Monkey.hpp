#pragma once
// Random input for reliability runs: pointer down, up and move, the back key, deactivate and activate,
// one event per gap, from its own seeded generator (the game's random source stays the game's).

#include "app/GapSource.hpp"
#include "app/InputEvent.hpp"
#include "app/ScreenWatch.hpp"
#include "runtime/Geometry.hpp"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace app {

class Monkey : public GapSource {
public:
    Monkey(int events, std::uint64_t seed, std::weak_ptr<rt::DisplayObject> host);

    bool gap() override;
    // Mixed into another source's play (the deep monkey): sends one event in some gaps, about one in
    // `every`, while fewer than `allowed` are sent (the share of the visits so far), and no back key
    // while `holdBack`; false once all are sent.
    bool stormGap(int every, int allowed, bool holdBack);
    // Instances (by name) the monkey aims at only by chance, not as targets (the host's back button,
    // which would end every visit at once).
    void avoid(std::vector<std::string> names) { avoided_ = std::move(names); }
    // Looks at the main screen after a tick.
    void afterTick();

    int sent() const { return sent_; }
    int events() const { return events_; }
    // Each screen with the number of times it was entered, in order of first visit.
    struct Visit {
        Screen screen;
        int times = 0;
    };
    const std::vector<Visit>& screens() const { return visits_; }
    std::string report() const;

private:
    InputEvent pick(bool holdBack = false);
    rt::Point somewhere();

    int events_, sent_ = 0, settled_ = 0;
    std::mt19937_64 random_;
    ScreenWatch watch_;
    std::vector<Visit> visits_;
    std::vector<std::string> avoided_;
    bool pressed_ = false, active_ = true;
    rt::Point last_{400, 240};
};

} // namespace app
