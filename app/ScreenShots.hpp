#pragma once
// --shots DIR: a PNG each time the main screen changes, named by frame and a name that entered.

#include "app/ScreenWatch.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace app {

class StagePicture;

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
    std::string dir_;
    StagePicture& picture_;
    ScreenWatch watch_;
    int saved_ = 0;
};

} // namespace app
