#pragma once
// --shots DIR: a PNG each time the screen a user would name changes, named after it (a namer set by the
// program: "Cookaroo-welcome.png", "Cookaroo-level2-popup.png", a repeat as "Cookaroo-welcome-2.png");
// where the namer names nothing (a bare library run), each time the main screen changes, named by frame
// and a name that entered.

#include "app/ScreenWatch.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace app {

class StagePicture;

// The name of the screen showing now, or empty; set once by the program.
using ScreenNamer = std::function<std::string()>;
void setScreenNamer(ScreenNamer namer);

class ScreenShots {
public:
    ScreenShots(std::string dir, StagePicture& picture, std::weak_ptr<rt::DisplayObject> host);

    // Makes the folder; an error text, empty on success.
    std::string prepare() const;
    // After a tick: saves a shot when the main screen changed. `drawn` says the picture already shows
    // this frame (the window draws every frame). An error text, empty on success.
    std::string afterTick(std::uint64_t frame, bool drawn);
    int saved() const { return saved_; }

private:
    std::string save(const std::string& file, bool drawn);

    std::string dir_;
    StagePicture& picture_;
    ScreenWatch watch_;
    std::string named_;                // the named screen last saved
    std::map<std::string, int> shown_; // how often each named screen was saved
    int saved_ = 0;
};

} // namespace app
