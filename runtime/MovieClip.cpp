#include "runtime/MovieClip.hpp"

#include "runtime/Diagnostics.hpp"
#include "runtime/Timeline.hpp"

namespace rt {

namespace {
const std::string noLabel;
}

MovieClip::MovieClip() = default;
MovieClip::~MovieClip() = default;

const std::string& MovieClip::currentLabel() const {
    if (!symbol_) return noLabel;
    const std::string* best = &noLabel;
    int bestFrame = 0;
    for (auto& [label, frame] : symbol_->labels) {
        if (frame <= currentFrame_ && frame > bestFrame) best = &label, bestFrame = frame;
    }
    return *best;
}

const std::string& MovieClip::currentFrameLabel() const {
    if (!symbol_) return noLabel;
    for (auto& [label, frame] : symbol_->labels) {
        if (frame == currentFrame_) return label;
    }
    return noLabel;
}

int MovieClip::frameOfLabel(const std::string& label) const {
    if (!symbol_) return 0;
    auto it = symbol_->labels.find(label);
    return it == symbol_->labels.end() ? 0 : it->second;
}

void MovieClip::gotoAndPlay(int frame) {
    playing_ = true;
    Timeline::moveTo(*this, std::clamp(frame, 1, totalFrames()));
}

void MovieClip::gotoAndStop(int frame) {
    playing_ = false;
    Timeline::moveTo(*this, std::clamp(frame, 1, totalFrames()));
}

void MovieClip::gotoLabel(const std::string& label, bool play) {
    const int frame = frameOfLabel(label);
    if (frame == 0) {
        if (!standIn_) reportProblem(path() + ": no frame label '" + label + "'");
        return;
    }
    playing_ = play;
    Timeline::moveTo(*this, frame);
}

void MovieClip::gotoAndPlay(const std::string& label) {
    gotoLabel(label, true);
}
void MovieClip::gotoAndStop(const std::string& label) {
    gotoLabel(label, false);
}

void MovieClip::nextFrame() {
    playing_ = false;
    if (currentFrame_ < totalFrames()) Timeline::moveTo(*this, currentFrame_ + 1);
}

void MovieClip::prevFrame() {
    playing_ = false;
    if (currentFrame_ > 1) Timeline::moveTo(*this, currentFrame_ - 1);
}

const Look* MovieClip::look() const {
    if (!symbol_) return nullptr;
    for (auto& fl : symbol_->frameLooks) {
        if (currentFrame_ >= fl.from && currentFrame_ <= fl.to) return &fl.look;
    }
    return symbol_->hasLook ? &symbol_->look : nullptr;
}

Rect MovieClip::ownBounds() const {
    const Look* l = look();
    return l ? l->box : Rect{};
}

bool MovieClip::ownShapeContainsLocal(Point p) const {
    // A frame that draws nothing (an empty pose such as "blank") is never hit, whatever the hit shape.
    const Rect box = ownBounds();
    if (box.empty()) return false;
    const HitShape& hit = symbol_->hit;
    const Rect area = hit.kind == HitKind::Box || hit.rect.empty() ? box : hit.rect;
    if (hit.kind != HitKind::Ellipse) return area.contains(p.x, p.y);
    const Point c = area.center();
    const double dx = (p.x - c.x) / (area.width / 2), dy = (p.y - c.y) / (area.height / 2);
    return dx * dx + dy * dy <= 1;
}

void MovieClip::addFrameScript(int frame, std::function<void()> action) {
    if (frame < 1) {
        reportProblem(path() + ": frame script for frame " + std::to_string(frame) + " ignored");
        return;
    }
    if (static_cast<int>(scripts_.size()) <= frame) scripts_.resize(frame + 1);
    scripts_[frame] = action ? std::make_shared<const std::function<void()>>(std::move(action)) : nullptr;
}

} // namespace rt
