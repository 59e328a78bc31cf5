// The help a child follows points at what it means, and what a level draws stands apart: every level of
// Cookaroo, Kinfold, Kinouting, Playnook, Festoria and Kinmuddle played by the automatic player, and at every
// frame of the moments listed below
// - a hint hand's tip lies on the thing it points at, and its glyph over no balloon and no other thing;
// - a zone where strokes count covers the character drawn there;
// - what an open bubble shows is drawn on the stage outside it before anything is carried;
// - a part a character holds lies off its face, and the things listed stay apart.

#include "Characters.hpp"
#include "Emoji.hpp"
#include "PlayedScreens.hpp"
#include "StageReading.hpp"

#include "app/autoplay/LevelView.hpp"
#include "episode/kit/KitSettings.hpp"
#include "episode/kit/LevelKit.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Stage.hpp"
#include "runtime/library/Symbol.hpp"
#include "tests/support/StageGeometry.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using cwtest::at;
using cwtest::distance;
using cwtest::kStage;
using cwtest::PlayedFrame;
using cwtest::Seen;
using cwtest::StageReading;
using cwtest::tipOf;

constexpr double kTipReach = 4; // px a finger's tip may stop short of its thing: the glyph's own margin
constexpr double kRim = 1;      // px two drawings may share at their antialiased edges

bool apart(const rt::Rect& a, const rt::Rect& b) {
    const rt::Rect both = a.intersected(b);
    return both.empty() || both.width <= kRim || both.height <= kRim;
}

// What a picture draws: the row of glyphs of an emoji, else its shape's box.
rt::Rect inkSeen(const Seen& s) {
    return cwtest::inkOf(s);
}

// The drawing of the instance at `path` in the level: the union of what its pictures draw.
std::optional<rt::Rect> drawnBy(const cw::LevelKit& kit, const StageReading& r, const std::string& path) {
    const rt::MovieClip* clip = kit.findClip(path);
    if (!clip) return std::nullopt;
    std::optional<rt::Rect> out;
    for (const Seen& s : r.seen)
        if (s.kind == Seen::Kind::Picture && cwtest::within(s.object, clip))
            out = out ? out->united(inkSeen(s)) : inkSeen(s);
    return out;
}

struct Moment {
    const PlayedFrame& frame;
    const StageReading& stage;
    const cw::LevelKit& kit;
};

// A check at one frame: nothing when the moment it is about is not on the stage; else what is wrong, or
// an empty string.
using Check = std::function<std::optional<std::string>(const Moment&)>;

// The hint hand on `frame` points at the instance `thing`: its tip on what `thing` draws, and its glyph
// over no balloon and no other thing drawn.
Check handPointsAt(int frame, std::string thing) {
    return [=](const Moment& m) -> std::optional<std::string> {
        const rt::MovieClip* hand = m.kit.findClip(m.kit.kitSettings().hintHand);
        if (!hand || hand->currentFrame() != frame) return std::nullopt;
        const Seen* finger = nullptr;
        for (const Seen& s : m.stage.seen)
            if (s.kind == Seen::Kind::Picture && cwtest::within(s.object, hand) && tipOf(s)) finger = &s;
        const auto target = drawnBy(m.kit, m.stage, thing);
        if (!finger) return std::nullopt;
        if (!target) return "the hand points at " + thing + ", which draws nothing";
        const rt::Point tip = *tipOf(*finger);
        if (distance(tip, *target) > kTipReach)
            return "the tip of " + finger->text + " lies " +
                   std::to_string(std::lround(distance(tip, *target))) + " px off " + thing + " at " +
                   at(*target);
        const rt::MovieClip* thingClip = m.kit.findClip(thing);
        for (const Seen& s : m.stage.seen) {
            if (s.kind != Seen::Kind::Picture || cwtest::within(s.object, hand) || s.dragged ||
                cwtest::within(s.object, thingClip))
                continue;
            if ((s.balloon || s.icon) && !apart(inkSeen(*finger), s.balloon ? s.box : inkSeen(s)))
                return finger->text + " at " + at(inkSeen(*finger)) + " lies over " +
                       (s.balloon ? "the balloon " : s.text + " ") + s.where + " at " + at(inkSeen(s));
        }
        return "";
    };
}

// While the copy `copy` is carried, the hint hand comes to show where it goes: a finger whose tip lies on
// the instance `thing`, where the drop lands (the moment is a frame that shows it; it never comes when
// none does).
Check handWhileCarried(std::string copy, std::string thing) {
    return [=](const Moment& m) -> std::optional<std::string> {
        if (!m.kit.dragObject() || m.kit.dragObject()->name != copy) return std::nullopt;
        const rt::MovieClip* hand = m.kit.findClip(m.kit.kitSettings().hintHand);
        const rt::MovieClip* target = m.kit.findClip(thing);
        for (const Seen& s : m.stage.seen)
            if (s.kind == Seen::Kind::Picture && cwtest::within(s.object, hand) && tipOf(s) && target &&
                distance(*tipOf(s), target->getBounds()) <= kTipReach)
                return "";
        return std::nullopt;
    };
}

// While the zone at `zone` takes the pointer, it covers all that the character at `who` draws.
Check zoneCovers(std::string zone, std::string who) {
    return [=](const Moment& m) -> std::optional<std::string> {
        rt::MovieClip* z = m.kit.findClip(zone);
        if (!z || !z->visible || !z->mouseEnabled || !z->look()) return std::nullopt;
        const rt::MovieClip* clip = m.kit.findClip(who);
        for (const cwtest::Character& c : cwtest::charactersOn(m.kit, m.stage)) {
            if (c.clip != clip) continue;
            const rt::Rect box = z->concatenatedMatrix().apply(z->look()->box);
            const rt::Rect in = box.intersected(c.box);
            if (in.width < c.box.width - 2 * kRim || in.height < c.box.height - 2 * kRim)
                return zone + " at " + at(box) + " leaves out part of " + who + " drawn at " + at(c.box);
            return "";
        }
        return std::nullopt;
    };
}

// While the wish `wish` of the asker `suffix` is open and nothing is carried, every thing its bubble shows
// (no hand, arrow or sign) is drawn on the stage outside the bubble.
Check bubbleThingsDrawn(std::string suffix, std::string wish) {
    return [=](const Moment& m) -> std::optional<std::string> {
        if (m.kit.dragObject()) return std::nullopt;
        for (const cw::Asker& a : m.kit.askers()) {
            if (a.row().suffix != suffix || a.nextAction() != wish || !a.open()) continue;
            const rt::MovieClip* bubble = m.kit.findClip(a.row().bubble);
            std::vector<std::string> shown, drawn;
            for (const Seen& s : m.stage.seen) {
                // the copies waiting off the stage draw nothing a child sees
                if (s.kind != Seen::Kind::Picture || s.balloon || s.box.intersected(kStage).empty()) continue;
                for (const std::string& g : cwtest::emojiOf(cwtest::plain(s.text)))
                    (cwtest::within(s.object, bubble) ? shown : drawn).push_back(cwtest::toneless(g));
            }
            if (shown.empty()) return std::nullopt;
            for (const std::string& g : shown)
                if (!cwtest::isSign(g) && std::find(drawn.begin(), drawn.end(), g) == drawn.end())
                    return "the bubble of " + wish + " shows " + g + ", which nothing on the stage draws";
            return "";
        }
        return std::nullopt;
    };
}

// The part `part` (an instance name) a character holds lies off that character's face.
Check partOffFace(std::string part) {
    return [=](const Moment& m) -> std::optional<std::string> {
        std::optional<std::string> found;
        for (const cwtest::Character& c : cwtest::charactersOn(m.kit, m.stage))
            for (const Seen& s : m.stage.seen) {
                if (s.kind != Seen::Kind::Picture || !s.object || s.object->name != part ||
                    !cwtest::within(s.object, c.clip) || c.face.empty())
                    continue;
                if (!apart(inkSeen(s), c.face))
                    return part + " " + s.text + " at " + at(inkSeen(s)) + " lies over the face of " +
                           c.name + " at " + at(c.face);
                found = "";
            }
        return found;
    };
}

// The drawing of one instance of the level, or one of its captions ("mom1" "Mother"), or the balloon of an
// asker's bubble (its suffix).
struct Drawing {
    enum class Kind { Thing, Caption, Balloon } kind;
    std::string path, words;
};

std::optional<std::pair<rt::Rect, std::string>> find(const Moment& m, const Drawing& d) {
    if (d.kind == Drawing::Kind::Thing) {
        const auto box = drawnBy(m.kit, m.stage, d.path);
        if (box) return std::pair{*box, d.path};
        return std::nullopt;
    }
    const rt::MovieClip* clip = nullptr;
    if (d.kind == Drawing::Kind::Balloon) {
        for (const cw::Asker& a : m.kit.askers())
            if (a.row().suffix == d.path) clip = m.kit.findClip(a.row().bubble);
    } else {
        clip = m.kit.findClip(d.path);
    }
    for (const Seen& s : m.stage.seen) {
        if (!clip || !cwtest::within(s.object, clip)) continue;
        if (d.kind == Drawing::Kind::Balloon && s.balloon)
            return std::pair{s.box, "the balloon of " + d.path};
        if (d.kind == Drawing::Kind::Caption && s.kind == Seen::Kind::Caption && s.text == d.words)
            return std::pair{s.box, '"' + d.words + '"'};
    }
    return std::nullopt;
}

// The two drawings never overlap while both show.
Check keepApart(Drawing a, Drawing b) {
    return [=](const Moment& m) -> std::optional<std::string> {
        const auto first = find(m, a), second = find(m, b);
        if (!first || !second) return std::nullopt;
        if (!apart(first->first, second->first))
            return first->second + " at " + at(first->first) + " lies over " + second->second + " at " +
                   at(second->first);
        return "";
    };
}

// The captions of the parts of `holder` lie inside the holder's own shape (a crib's toys and their words
// in the crib, not across its edge among the crib's own words).
Check captionsInside(std::string holder, std::vector<std::string> parts) {
    return [=](const Moment& m) -> std::optional<std::string> {
        const rt::MovieClip* clip = m.kit.findClip(holder);
        if (!clip) return std::nullopt;
        std::optional<rt::Rect> shape;
        for (const Seen& s : m.stage.seen)
            if (s.kind == Seen::Kind::Picture && cwtest::within(s.object, clip) && s.text.empty() &&
                (!shape || s.box.width * s.box.height > shape->width * shape->height))
                shape = s.box;
        if (!shape) return std::nullopt;
        for (const std::string& part : parts)
            for (const Seen& s : m.stage.seen) {
                if (s.kind != Seen::Kind::Caption ||
                    !cwtest::within(s.object, m.kit.findClip(holder + "." + part)))
                    continue;
                const rt::Rect in = s.box.intersected(*shape);
                if (in.width < s.box.width - kRim || in.height < s.box.height - kRim)
                    return '"' + s.text + "\" of " + part + " at " + at(s.box) + " crosses the edge of " +
                           holder + " at " + at(*shape);
            }
        return "";
    };
}

struct Case {
    std::string episode, screen, what;
    Check check;
};

const std::vector<Case>& cases() {
    using K = Drawing::Kind;
    static const std::vector<Case> all = {
        {"Kinfold", "Kinfold-level3", "the hand at the toy ladder's place", handPointsAt(7, "sidiSpot")},
        {"Playnook", "Playnook-level2", "the hand at Rufo's shoes", handPointsAt(8, "rufoshoes")},
        {"Kinfold", "Kinfold-level1", "the hand at the shoe Rufo wears", handPointsAt(16, "rufo")},
        {"Playnook", "Playnook-level1", "the hand at Rufo for Nuvi", handPointsAt(5, "rufo1")},
        {"Playnook", "Playnook-level1", "Nuvi's drop on all of Rufo", zoneCovers("dropnuvi2", "rufo1")},
        {"Cookaroo", "Cookaroo-level4", "the hand at the crib for Rufo", handPointsAt(4, "rufo1")},
        {"Kinmuddle", "Kinmuddle-level1", "the hand at Nuvi for the paper",
         handWhileCarried("Dpaper", "baby2")},
        {"Cookaroo", "Cookaroo-level1", "strokes count over all of Rufo", zoneCovers("hitRufoFace", "rufo")},
        {"Kinouting", "Kinouting-level3", "the fruit the bubble shows", bubbleThingsDrawn("H", "putFruits")},
        {"Festoria", "Festoria-level2", "the spots the bubble shows", bubbleThingsDrawn("H", "fr_powder")},
        {"Cookaroo", "Cookaroo-level2", "the tray Nuvi holds", partOffFace("trayMc")},
        {"Festoria", "Festoria-level2", "Mother's bubble and the cupboard",
         keepApart({K::Balloon, "Mom", ""}, {K::Thing, "cupboard", ""})},
        {"Festoria", "Festoria-level2", "Mother's name and the watch",
         keepApart({K::Caption, "mom1", "Mother"}, {K::Thing, "watch", ""})},
        {"Cookaroo", "Cookaroo-level4", "the words of the crib's toys",
         captionsInside("rufo1", {"doll", "musicBox"})},
    };
    return all;
}

class HelpPointsAtIt : public ::testing::TestWithParam<std::string> {};

TEST_P(HelpPointsAtIt, AtEveryFrameOfItsMoments) {
    const std::string episode = GetParam();
    std::map<std::string, int> checked;
    std::map<std::string, std::string> wrong; // the first finding of each case
    cwtest::PlayWatch watch;
    watch.frame = [&](const PlayedFrame& f) {
        if (!f.ticked) return;
        const auto view = app::autoplay::LevelView::running();
        if (!view) return;
        const StageReading stage = cwtest::readStage(rt::Stage::current());
        for (const Case& c : cases()) {
            if (c.episode != episode || !f.screen.starts_with(c.screen)) continue;
            const auto found = c.check({f, stage, view.kit()});
            if (!found) continue;
            ++checked[c.what];
            if (!found->empty() && !wrong.contains(c.what)) {
                wrong[c.what] = *found + " (" + cwtest::whereSeen(f) + ")";
                cwtest::pictureOfFailure("help-" + episode + "-" + std::to_string(f.tick));
            }
        }
    };
    const cwtest::PlayedRun run = cwtest::playWatched(episode, 1, watch);
    ASSERT_TRUE(run.finished) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const Case& c : cases()) {
        if (c.episode != episode) continue;
        EXPECT_GT(checked[c.what], 0) << c.what << ": the moment never came";
        EXPECT_FALSE(wrong.contains(c.what)) << c.what << ": " << wrong[c.what];
    }
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, HelpPointsAtIt,
                         ::testing::Values("Cookaroo", "Kinfold", "Kinouting", "Playnook", "Festoria",
                                           "Kinmuddle"),
                         [](const auto& info) { return info.param; });

} // namespace
