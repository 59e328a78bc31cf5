#include "PictureScene.hpp"

#include "Characters.hpp"
#include "Emoji.hpp"
#include "StageReading.hpp"

#include "runtime/MovieClip.hpp"
#include "runtime/Stage.hpp"
#include "runtime/library/Symbol.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

namespace cwtest {
namespace {

constexpr double kTopBar = 50;         // the bar of score, clock and pause: not part of the play
constexpr double kCursorReach = 1;     // the hand cursor's origin lies at the pointer ...
constexpr std::size_t kCursorLag = 16; // ... or where it lately was
constexpr double kPastTip = 10;        // a finger points at the spot just past its tip

Glyphs glyphsOf(const std::string& picture) {
    Glyphs out;
    for (const std::string& g : emojiOf(plain(picture)))
        out.push_back(toneless(g));
    return out;
}

// The finger glyphs and the side of their glyph square the fingertip is on (x, y from -1 to 1).
std::optional<rt::Point> pointing(const std::string& g) {
    if (g == "👇") return rt::Point{0, 1};
    if (g == "👆" || g == "☝") return rt::Point{0, -1};
    if (g == "👉") return rt::Point{1, 0};
    if (g == "👈") return rt::Point{-1, 0};
    return std::nullopt;
}

} // namespace

bool has(const Glyphs& all, const std::string& g) {
    return std::find(all.begin(), all.end(), g) != all.end();
}

bool shows(const std::string& drawn, const std::string& g) {
    if (drawn == g) return true;
    static const std::string joiner = "\u200d";
    if (drawn.find(joiner) == std::string::npos) return false;
    for (std::size_t at = 0; at <= drawn.size();) {
        const std::size_t end = std::min(drawn.find(joiner, at), drawn.size());
        if (drawn.substr(at, end - at) == g) return true;
        at = end + joiner.size();
    }
    return false;
}

bool isOpenHand(const std::string& g) {
    static const Glyphs hands = {"🤚", "✋", "👋", "🖐", "🫳", "👐", "🤲"};
    return has(hands, g);
}

double distance(rt::Point p, const rt::Rect& r) {
    const double dx = std::fmax(std::fmax(r.x - p.x, 0.0), p.x - (r.x + r.width));
    const double dy = std::fmax(std::fmax(r.y - p.y, 0.0), p.y - (r.y + r.height));
    return std::hypot(dx, dy);
}

rt::Point onStage(rt::Point p) {
    return {std::clamp(p.x, 1.0, 799.0), std::clamp(p.y, 1.0, 479.0)};
}

rt::Point glyphAt(const Thing& t, std::size_t i) {
    if (t.glyphs.size() <= 1 || t.ink.empty()) return onStage(t.box.intersected(kStage).center());
    const double w = t.ink.width / double(t.glyphs.size());
    return onStage({t.ink.x + w * (double(i) + 0.5), t.ink.y + t.ink.height / 2});
}

void Cursor::moved(rt::Point p) {
    pointer_.push_front(p);
    if (pointer_.size() > kCursorLag) pointer_.pop_back();
}

bool Cursor::is(const rt::DisplayObject* hand, rt::Point origin, const rt::Rect& box) {
    if (known_.count(hand)) return true;
    if (box.contains(origin.x, origin.y)) return false;
    const bool at = std::any_of(pointer_.begin(), pointer_.end(), [&](rt::Point p) {
        return std::hypot(origin.x - p.x, origin.y - p.y) < kCursorReach;
    });
    if (at) known_.insert(hand);
    return at;
}

Scene readScene(Cursor& cursor, const rt::DisplayObject& level) {
    const StageReading stage = readStage(rt::Stage::current());
    Scene scene;
    std::vector<const rt::DisplayObject*> bar;
    for (const Button& b : stage.buttons)
        if (b.box.y < kTopBar / 2) bar.push_back(b.object);
    static const bool dump = std::getenv("CW_PICTURE_DUMP") != nullptr;
    if (dump)
        for (const Seen& s : stage.seen)
            if (s.kind == Seen::Kind::Picture && s.box.intersects(kStage))
                std::cerr << "  seen " << s.text << " " << s.where << " at " << s.box.x << "," << s.box.y
                          << " " << s.box.width << "x" << s.box.height << "\n";
    // The balloons, and what is drawn on them after them: the wish's picture.
    std::vector<const Seen*> balloons;
    for (const Seen& s : stage.seen) {
        if (s.kind != Seen::Kind::Picture || !s.balloon || s.dragged) continue;
        auto* clip = const_cast<rt::DisplayObject*>(s.object)->asMovieClip();
        const rt::Look* look = clip ? clip->look() : nullptr;
        if (!look || !look->tail) continue;
        balloons.push_back(&s);
        scene.bubbles.push_back({s.box, s.object->concatenatedMatrix().apply(*look->tail), {}, {}});
    }
    const auto onBalloon = [&](const Seen& s) -> Bubble* {
        const rt::Point c = s.box.center();
        for (std::size_t i = 0; i < balloons.size(); ++i) {
            const Seen& b = *balloons[i];
            // The bubble that holds the balloon holds its picture; a balloon placed on the level itself
            // holds it inside.
            const rt::DisplayObject* holder = b.object->parent();
            if (!holder || within(&level, holder)) holder = b.object;
            if (s.order > b.order && b.box.contains(c.x, c.y) && within(s.object, holder))
                return &scene.bubbles[i];
        }
        return nullptr;
    };
    // What an opaque shape drawn later covers is not seen (the room under a close-up); a balloon hides
    // little of what it lies on.
    std::vector<const Seen*> covers;
    for (const Seen& s : stage.seen)
        if (s.kind == Seen::Kind::Picture && s.opaque && !s.dragged && !s.bubble) covers.push_back(&s);
    const auto hidden = [&](const Seen& s) {
        const rt::Point c = s.box.center();
        return std::any_of(covers.begin(), covers.end(), [&](const Seen* o) {
            return o->order > s.order && o->box.contains(c.x, c.y) && !within(s.object, o->object);
        });
    };
    int fingerOrder = -1;
    for (const Seen& s : stage.seen) {
        if (s.kind != Seen::Kind::Picture || s.balloon) continue;
        if (s.dragged) {
            scene.carrying = true;
            for (const std::string& g : glyphsOf(s.text))
                scene.carried.push_back(g);
            continue;
        }
        if (!s.box.intersects(kStage) || hidden(s)) continue;
        const Glyphs glyphs = glyphsOf(s.text);
        const rt::Matrix m = s.object->concatenatedMatrix();
        if (glyphs.size() == 1 && (pointing(glyphs[0]) || isOpenHand(glyphs[0]))) {
            const rt::Point origin = m.apply(rt::Point{0, 0});
            if (cursor.is(s.object, origin, s.box)) continue;
        }
        if (Bubble* b = onBalloon(s)) {
            b->picture += s.text;
            for (const std::string& g : glyphsOf(s.text))
                b->wish.push_back(g);
            continue;
        }
        if (s.bubble || s.large || s.box.center().y < kTopBar) continue;
        if (std::any_of(bar.begin(), bar.end(),
                        [&](const rt::DisplayObject* b) { return within(s.object, b); }))
            continue;
        if (glyphs.size() == 1 && pointing(glyphs[0]) && s.order > fingerOrder) {
            // Any other pointing hand points the way.
            fingerOrder = s.order;
            rt::Point side = *pointing(glyphs[0]);
            if (m.a < 0) side.x = -side.x;
            if (m.d < 0) side.y = -side.y;
            const rt::Rect ink = inkOf(s.box, s.text);
            const rt::Point c = ink.center();
            scene.finger = onStage(
                {c.x + side.x * (ink.width / 2 + kPastTip), c.y + side.y * (ink.height / 2 + kPastTip)});
            // A hand drawn as a button ("tap the arrow") is a thing to tap as well.
        }
        scene.things.push_back(
            {glyphs, s.box, s.text.empty() ? rt::Rect{} : inkOf(s.box, s.text), s.fill, s.order});
    }
    std::erase_if(scene.bubbles, [](const Bubble& b) { return b.wish.empty(); });
    return scene;
}

} // namespace cwtest
