#include "PictureScene.hpp"

#include "Characters.hpp"
#include "Emoji.hpp"
#include "StageReading.hpp"

#include "runtime/Stage.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <set>

namespace cwtest {
namespace {

constexpr double kTopBar = 50;         // the bar of score, clock and pause: not part of the play
constexpr double kBarDepth = 100;      // the bar's buttons (the host's way back) hang no lower
constexpr double kCursorReach = 1;     // the hand cursor is drawn as it was from the pointer ...
constexpr std::size_t kCursorLag = 16; // ... or where it lately was
constexpr double kPastTip = 10;        // a finger points at the spot just past its tip

Glyphs glyphsOf(const std::string& picture) {
    Glyphs out;
    for (const std::string& g : emojiOf(plain(picture)))
        out.push_back(toneless(g));
    return out;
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

rt::Point onStage(rt::Point p) {
    return {std::clamp(p.x, 1.0, 799.0), std::clamp(p.y, 1.0, 479.0)};
}

rt::Point glyphAt(const Thing& t, std::size_t i) {
    if (t.glyphs.size() <= 1 || t.ink.empty()) return onStage(t.box.intersected(kStage).center());
    const double w = t.ink.width / double(t.glyphs.size());
    return onStage({t.ink.x + w * (double(i) + 0.5), t.ink.y + t.ink.height / 2});
}

std::vector<Drawn> drawnNow() {
    std::vector<Drawn> out;
    for (const Seen& s : readStage(rt::Stage::current()).seen)
        if (s.kind == Seen::Kind::Picture)
            out.push_back({s.text, s.box, s.at, s.order, s.fill, s.opaque, s.large, s.tail, s.mirroredX,
                           s.mirroredY, s.shown, s.round});
    return out;
}

std::vector<bool> following(const std::vector<Drawn>& before, const std::vector<Drawn>& now,
                            rt::Point moved) {
    std::vector<bool> out(now.size(), false);
    if (std::hypot(moved.x, moved.y) < 1) return out;
    std::multiset<std::pair<std::string, std::pair<long, long>>> was;
    const auto key = [](const Drawn& d, rt::Point by) {
        return std::pair{d.text,
                         std::pair{std::lround((d.at.x - by.x) * 4), std::lround((d.at.y - by.y) * 4)}};
    };
    for (const Drawn& d : before)
        was.insert(key(d, {0, 0}));
    for (std::size_t i = 0; i < now.size(); ++i)
        out[i] = was.count(key(now[i], moved)) > 0 && !was.count(key(now[i], {0, 0}));
    return out;
}

void Cursor::moved(rt::Point p) {
    pointer_.push_front(p);
    if (pointer_.size() > kCursorLag) pointer_.pop_back();
}

namespace {
bool isLoneHand(const std::string& text) {
    const Glyphs g = glyphsOf(text);
    return g.size() == 1 && (pointingSide(g[0]) || isOpenHand(g[0]));
}
} // namespace

void Cursor::watch(const std::vector<Drawn>& now, const std::vector<bool>& follows) {
    for (std::size_t i = 0; i < now.size(); ++i)
        if (follows[i] && isLoneHand(now[i].text) && !is(now[i], false))
            looks_.push_back({now[i].text, {now[i].box.x - at().x, now[i].box.y - at().y}});
}

bool Cursor::is(const Drawn& hand, bool follows) const {
    if (!isLoneHand(hand.text)) return false;
    if (follows) return true;
    return std::any_of(looks_.begin(), looks_.end(), [&](const Look& look) {
        return look.hand == hand.text && std::any_of(pointer_.begin(), pointer_.end(), [&](rt::Point p) {
                   return std::hypot(hand.box.x - p.x - look.corner.x, hand.box.y - p.y - look.corner.y) <
                          kCursorReach;
               });
    });
}

Scene readScene(const std::vector<Drawn>& now, const std::vector<bool>& follows, const Cursor& cursor) {
    Scene scene;
    static const bool dump = std::getenv("CW_PICTURE_DUMP") != nullptr;
    if (dump)
        for (std::size_t i = 0; i < now.size(); ++i)
            if (const Drawn& s = now[i]; s.box.intersects(kStage))
                std::cerr << "  drawn " << s.text << (follows[i] ? " (follows)" : "") << " at " << s.box.x
                          << "," << s.box.y << " " << s.box.width << "x" << s.box.height << " origin "
                          << s.at.x << "," << s.at.y << (s.tail ? " tail" : "") << "\n";
    const auto isHand = [](const Glyphs& g) {
        return g.size() == 1 && (pointingSide(g[0]) || isOpenHand(g[0]));
    };
    // The balloons: shapes with a tail.
    std::vector<const Drawn*> balloons;
    for (std::size_t i = 0; i < now.size(); ++i)
        if (now[i].tail && !follows[i]) {
            balloons.push_back(&now[i]);
            scene.bubbles.push_back({now[i].box, *now[i].tail, {}, {}});
        }
    // What is drawn on a balloon after it is its picture; a hand only if it lies wholly on it (a hand drawn
    // across the balloon's edge points the way).
    const auto onBalloon = [&](const Drawn& s, const Glyphs& glyphs) -> Bubble* {
        const rt::Point c = s.box.center();
        const rt::Rect ink = s.text.empty() ? s.box : inkOf(s.box, s.text);
        for (std::size_t i = 0; i < balloons.size(); ++i) {
            const Drawn& b = *balloons[i];
            if (s.order <= b.order || !b.box.contains(c.x, c.y)) continue;
            if (isHand(glyphs) && ink.intersected(b.box).width < ink.width - 0.5) continue;
            if (isHand(glyphs) && ink.intersected(b.box).height < ink.height - 0.5) continue;
            return &scene.bubbles[i];
        }
        return nullptr;
    };
    // What an opaque shape drawn later covers is not seen (the room under a close-up, a toy under a
    // bubble's balloon).
    const auto hidden = [&](const Drawn& s) {
        return coveredByOpaque(s.box, s.order, now, [](const Drawn&) { return true; });
    };
    int fingerOrder = -1;
    for (std::size_t i = 0; i < now.size(); ++i) {
        const Drawn& s = now[i];
        if (s.tail) continue;
        const Glyphs glyphs = glyphsOf(s.text);
        if (cursor.is(s, follows[i])) continue;
        if (follows[i]) {
            scene.carrying = true;
            for (const std::string& g : glyphs)
                scene.carried.push_back(g);
            continue;
        }
        if (!s.box.intersects(kStage) || hidden(s)) continue;
        if (Bubble* b = onBalloon(s, glyphs)) {
            b->picture += s.text;
            for (const std::string& g : glyphs)
                b->wish.push_back(g);
            continue;
        }
        // The bar along the top (score, clock, pause, the way back) is the screen's, not the play's.
        const bool bar = s.box.y < kTopBar / 2 && s.box.y + s.box.height < kBarDepth;
        if (s.large || s.box.center().y < kTopBar || bar) continue;
        if (glyphs.size() == 1 && pointingSide(glyphs[0]) && s.order > fingerOrder) {
            // Any other pointing hand points the way.
            fingerOrder = s.order;
            scene.finger =
                onStage(*fingerTip(glyphs[0], inkOf(s.box, s.text), s.mirroredX, s.mirroredY, kPastTip));
            // A hand drawn as a button ("tap the arrow") is a thing to tap as well.
        }
        Thing t{glyphs, s.box, s.text.empty() ? rt::Rect{} : inkOf(s.box, s.text), s.fill, s.order, s.round};
        if (glyphs.size() > 1 && !t.ink.empty() && s.shown.width < s.box.width - 0.5) {
            // A row seen through a window: only the glyphs in the window are seen.
            const double w = t.ink.width / double(glyphs.size());
            Thing seen{{}, s.shown, {}, s.fill, s.order, s.round};
            for (std::size_t k = 0; k < glyphs.size(); ++k) {
                const double mid = t.ink.x + w * (double(k) + 0.5);
                if (mid < s.shown.x || mid > s.shown.x + s.shown.width) continue;
                seen.glyphs.push_back(glyphs[k]);
                const rt::Rect slot{t.ink.x + w * double(k), t.ink.y, w, t.ink.height};
                seen.ink = seen.ink.empty() ? slot : seen.ink.united(slot);
            }
            if (seen.glyphs.empty()) continue;
            t = seen;
        }
        scene.things.push_back(t);
    }
    std::erase_if(scene.bubbles, [](const Bubble& b) { return b.wish.empty(); });
    return scene;
}

} // namespace cwtest
