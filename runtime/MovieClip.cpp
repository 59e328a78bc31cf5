/*
 * Answers questions about a clip's playhead, labels and look from the state built inside the clip,
 * and leaves changes of frame and of the playing flag to Timeline. Go-tos by number are clamped,
 * go-tos by label are looked up first, and both set the playing flag before they move. The look
 * found for the current frame also gives the clip's bounds and limits where the pointer can hit
 * it.
 */
#include "runtime/MovieClip.hpp"

#include "runtime/Diagnostics.hpp"
#include "runtime/MovieClipState.hpp"
#include "runtime/Timeline.hpp"

#include <algorithm>

namespace rt {

namespace {
const std::string noLabel;
}

MovieClip::MovieClip() {
    static_assert(sizeof(State) <= STATE_ROOM && alignof(State) <= STATE_ALIGN,
                  "the clip's state outgrew the room that MovieClip.hpp reserves for it");
    // Built by placement new in the clip's own bytes, so nothing destroys it automatically: the
    // destructor has to, or the library and scripts it holds would never be released.
    new (stateRoom_) State;
    asClip_ = this;
}
MovieClip::~MovieClip() {
    // Cleared before the state ends, so that nothing later in destruction takes this for a clip
    // and reads a dead state.
    asClip_ = nullptr;
    clipState().~State();
}

int MovieClip::currentFrame() const {
    return clipState().currentFrame;
}
int MovieClip::totalFrames() const {
    return clipState().totalFrames();
}
bool MovieClip::isPlaying() const {
    return clipState().playing;
}
void MovieClip::play() {
    Timeline::setPlaying(*this, true);
}
void MovieClip::stop() {
    Timeline::setPlaying(*this, false);
}
const Symbol* MovieClip::symbol() const {
    return clipState().symbol;
}
const LibraryPtr& MovieClip::library() const {
    return clipState().library;
}
std::uint64_t MovieClip::arrivalCount() const {
    return clipState().arrivals;
}

const std::string& MovieClip::currentLabel() const {
    const State& s = clipState();
    // Frames start at 1 and labelFrame at 0, so the first read looks the label up. A null answer
    // is kept too.
    if (s.labelFrame != s.currentFrame) {
        s.label = s.symbol ? s.symbol->labelAtOrBefore(s.currentFrame) : nullptr;
        s.labelFrame = s.currentFrame;
    }
    return s.label ? *s.label : noLabel;
}

const std::string& MovieClip::currentFrameLabel() const {
    const State& s = clipState();
    const std::string* label = s.symbol ? s.symbol->labelOn(s.currentFrame) : nullptr;
    return label ? *label : noLabel;
}

int MovieClip::frameOfLabel(const std::string& label) const {
    if (!clipState().symbol) return 0;
    auto it = clipState().symbol->labels.find(label);
    return it == clipState().symbol->labels.end() ? 0 : it->second;
}

void MovieClip::gotoAndPlay(int frame) {
    // The flag goes first because the move can run the frame's action at once, and a stop() in
    // there must win. With 10 frames, 99 goes to 10 and 0 to 1.
    Timeline::setPlaying(*this, true);
    Timeline::moveTo(*this, std::clamp(frame, 1, totalFrames()));
}

void MovieClip::gotoAndStop(int frame) {
    Timeline::setPlaying(*this, false);
    Timeline::moveTo(*this, std::clamp(frame, 1, totalFrames()));
}

void MovieClip::gotoLabel(const std::string& label, bool play) {
    const int frame = frameOfLabel(label);
    // Leaves before the playing flag is touched: a playing clip plays on.
    if (frame == 0) {
        if (!standIn_) reportProblem(path() + ": no frame label '" + label + "'");
        return;
    }
    Timeline::setPlaying(*this, play);
    Timeline::moveTo(*this, frame);
}

void MovieClip::gotoAndPlay(const std::string& label) {
    gotoLabel(label, true);
}
void MovieClip::gotoAndStop(const std::string& label) {
    gotoLabel(label, false);
}

void MovieClip::nextFrame() {
    Timeline::setPlaying(*this, false);
    if (clipState().currentFrame < totalFrames()) Timeline::moveTo(*this, clipState().currentFrame + 1);
}

void MovieClip::prevFrame() {
    Timeline::setPlaying(*this, false);
    if (clipState().currentFrame > 1) Timeline::moveTo(*this, clipState().currentFrame - 1);
}

const Look* MovieClip::look() const {
    if (!clipState().symbol) return nullptr;
    // The first span holding the frame wins, both ends included.
    for (auto& fl : clipState().symbol->frameLooks) {
        if (clipState().currentFrame >= fl.from && clipState().currentFrame <= fl.to) return &fl.look;
    }
    return clipState().symbol->hasLook ? &clipState().symbol->look : nullptr;
}

Rect MovieClip::ownBounds() const {
    const Look* l = look();
    return l ? l->box : Rect{};
}

bool MovieClip::ownShapeContainsLocal(Point p) const {
    // A frame that draws nothing (an empty pose such as "blank") is never hit, whatever the hit shape.
    const Rect box = ownBounds();
    if (box.empty()) return false;
    // look() gives a box only when a symbol is bound, which lets this line read the symbol
    // unchecked.
    const HitShape& hit = clipState().symbol->hit;
    const Rect area = hit.kind == HitKind::Box || hit.rect.empty() ? box : hit.rect;
    if (hit.kind != HitKind::Ellipse) return area.contains(p.x, p.y);
    const Point c = area.center();
    const double dx = (p.x - c.x) / (area.width / 2), dy = (p.y - c.y) / (area.height / 2);
    // For an area 100 by 50 at 0,0, the point 90,25 gives 0.64, a hit; 90,45 gives 1.28, a miss,
    // though the rectangle holds it.
    return dx * dx + dy * dy <= 1;
}

void MovieClip::addFrameScript(int frame, std::function<void()> action) {
    if (frame < 1) {
        reportProblem(path() + ": frame script for frame " + std::to_string(frame) + " ignored");
        return;
    }
    // Indexed by frame number, so slot 0 stays unused: frame 3 needs four slots.
    if (static_cast<int>(clipState().scripts.size()) <= frame) clipState().scripts.resize(frame + 1);
    clipState().scripts[frame] =
        action ? std::make_shared<const std::function<void()>>(std::move(action)) : nullptr;
}

} // namespace rt
