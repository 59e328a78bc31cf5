#include "app/RunParts.hpp"
#include "runtime/library/PrintableText.hpp"

#include <iostream>

namespace app {

bool RunParts::start(const Options& o) {
    // Where frames are painted, looks are rasterised ahead on a worker thread; a headless run that paints
    // nothing has no use for them, nor for the picture module (which says why when it does not open).
    if ((!o.runsHeadless() || o.paint || !o.shotsDir.empty()) && !picture_.prepareLooks()) return false;
    session_ = startSession(o);
    if (!session_.root) {
        std::cerr << "cradlewee: " << session_.error << "\n";
        return false;
    }
    if (o.shotsDir.empty()) return true;
    shots_.emplace(o.shotsDir, picture_, session_.root);
    // The shots' messages hold the folder and screen names as given: escaped here, once.
    if (std::string error = shots_->prepare(); !error.empty()) {
        std::cerr << "cradlewee: " << rt::printable(error) << "\n";
        return false;
    }
    return true;
}

void RunParts::afterTick(std::uint64_t frame, bool drawn) {
    if (shots_ && shotError_.empty()) shotError_ = shots_->afterTick(frame, drawn);
}

bool RunParts::finish() const {
    if (!shotError_.empty()) std::cerr << "cradlewee: " << rt::printable(shotError_) << "\n";
    return shotError_.empty();
}

} // namespace app
