#pragma once
// What both front ends build once their services are in place: the session's root on the stage, the
// picture of the stage, and the --shots watcher.

#include "app/Options.hpp"
#include "app/ScreenShots.hpp"
#include "app/Session.hpp"
#include "app/StagePicture.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace app {

class RunParts {
public:
    // False, having said why on standard error, when the root or the shots folder cannot be made.
    bool start(const Options& options);

    std::weak_ptr<rt::DisplayObject> host() const { return session_.root; }
    StagePicture& picture() { return picture_; }

    // After a tick: a shot when the main screen changed (`drawn`: the picture already shows this frame).
    // The first error stops further shots.
    void afterTick(std::uint64_t frame, bool drawn);
    // Says what went wrong with the shots; true when nothing did.
    bool finish() const;

private:
    Session session_;
    StagePicture picture_;
    std::optional<ScreenShots> shots_;
    std::string shotError_;
};

} // namespace app
