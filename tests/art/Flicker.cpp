#include "Flicker.hpp"

#include <algorithm>
#include <cstdio>

namespace cwtest {
namespace {

// What a look draws, apart from where: its glyphs or words and its fill.
std::string stateOf(const Seen& s) {
    char fill[16];
    std::snprintf(fill, sizeof fill, "#%02x%02x%02x%02x", s.fill.r, s.fill.g, s.fill.b, s.fill.a);
    return s.text + " " + fill;
}

constexpr const char* kNotDrawn = "(not drawn)";

} // namespace

void FlickerWatch::step(Track& t, const std::string& state, const std::string& screen,
                        const std::string& where) {
    if (t.seen == 0 || state == t.last)
        t.alternating = 1;
    else if (state == t.before && t.alternating >= 2)
        ++t.alternating;
    else
        t.alternating = 2;
    t.before = t.last;
    t.last = state;
    t.seen = frames_;
    if (t.alternating > kBlinkFrames && !t.told) {
        t.told = true;
        blinks_.push_back(screen + ": " + t.what + " (" + where + ") swaps between \"" + t.before +
                          "\" and \"" + t.last + "\" on every frame for more than " +
                          std::to_string(kBlinkFrames) + " frames");
    }
}

void FlickerWatch::frame(const PlayedFrame& f, const StageReading& r,
                         const std::vector<const rt::DisplayObject*>& followPointer) {
    if (f.screen != screen_) {
        tracks_.clear();
        aside_.clear();
    }
    aside_.insert(followPointer.begin(), followPointer.end());
    screen_ = f.screen;
    ++frames_;
    const std::string screen = whereSeen(f);
    for (const Seen& s : r.seen) {
        if (std::any_of(aside_.begin(), aside_.end(),
                        [&](const rt::DisplayObject* o) { return within(s.object, o); }))
            continue;
        Track& t = tracks_[{int(s.kind), s.where}];
        if (t.seen == frames_) continue; // one state a frame
        if (!s.text.empty()) t.what = s.text;
        if (t.what.empty()) t.what = "a shape";
        step(t, stateOf(s), screen, s.where);
    }
    // A look drawn on the last frame and not on this one is hidden this frame (a look shown on every other
    // frame blinks too); one not drawn for two frames is gone.
    for (auto it = tracks_.begin(); it != tracks_.end();) {
        Track& t = it->second;
        if (t.seen + 1 == frames_ && t.last != kNotDrawn) {
            step(t, kNotDrawn, screen, it->first.second);
            ++it;
        } else if (t.seen < frames_) {
            it = tracks_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace cwtest
