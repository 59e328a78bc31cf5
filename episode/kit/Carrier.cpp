/*
 * Moves one carried copy between its home and the pointer by setting clip state directly: drag,
 * input flags, position, frame or visibility. A return undoes what the matching leave did, so a
 * stepping home lifted on frame 3 shows 4 and goes back to 3. Both leave methods tolerate a
 * missing home, while the drag, glide and return steps use the copy, home or tweens unchecked and
 * need them set.
 */
#include "episode/kit/Carrier.hpp"

#include "runtime/MovieClip.hpp"
#include "runtime/Tween.hpp"

#include <algorithm>

namespace cw {

namespace {
bool named(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
} // namespace

bool Carrier::carries(const std::string& copyName) const {
    return copy_ && copy_->name == copyName;
}

void Carrier::makeGlide(std::shared_ptr<rt::Tween> alongX, std::shared_ptr<rt::Tween> alongY) {
    glideX_ = std::move(alongX);
    glideY_ = std::move(alongY);
}

bool Carrier::returning() const {
    return glideX_ && glideX_->isPlaying();
}

void Carrier::followPointer() {
    copy_->startDrag(true);
    // Input is switched off so that the copy under the pointer does not take events meant for what
    // lies beneath it.
    copy_->mouseEnabled = false;
    copy_->mouseChildren = false;
}

void Carrier::release(double parkX) {
    // The drag ends before the copy is parked, so pointer moves cannot pull it back.
    copy_->stopDrag();
    copy_->x = parkX;
    letGo();
}

void Carrier::leaveHome(const std::vector<std::string>& stepping) {
    if (!home_) return;
    if (named(stepping, home_->name))
        home_->gotoAndStop(home_->currentFrame() + 1);
    else
        home_->visible = false;
}

void Carrier::startGlideHome(rt::Point from, rt::Point to) {
    copy_->stopDrag();
    glideX_->object = copy_;
    glideX_->begin = from.x;
    glideX_->finish = to.x;
    glideY_->object = copy_;
    glideY_->begin = from.y;
    glideY_->finish = to.y;
    glideX_->start();
    glideY_->start();
}

void Carrier::endGlideHome(const std::vector<std::string>& stepping, const std::vector<std::string>& kept) {
    home_->mouseEnabled = true;
    home_->mouseChildren = false;
    // A stepping home was not hidden by leaveHome, so only its frame is set back; one named in
    // both lists stays on the later frame.
    if (!named(stepping, home_->name))
        home_->visible = true;
    else if (!named(kept, home_->name))
        home_->gotoAndStop(home_->currentFrame() - 1);
}

void Carrier::leaveShownHome(const std::vector<std::string>& stepping) {
    if (!home_) return;
    if (named(stepping, home_->name))
        home_->gotoAndStop(home_->currentFrame() + 1);
    else
        home_->gotoAndStop(2);
}

void Carrier::backToShownHome(const std::vector<std::string>& stepping) {
    home_->mouseEnabled = true;
    home_->mouseChildren = true;
    if (named(stepping, home_->name))
        home_->gotoAndStop(home_->currentFrame() - 1);
    else
        home_->gotoAndStop(1);
}

} // namespace cw
