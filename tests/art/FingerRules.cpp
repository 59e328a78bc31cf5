#include "FingerRules.hpp"

#include "Emoji.hpp"
#include "WishPictures.hpp"

#include "episode/LevelBase.hpp"
#include "episode/kit/LevelKit.hpp"
#include "runtime/DisplayObjectContainer.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Stage.hpp"
#include "tests/support/StageGeometry.hpp"

#include <algorithm>
#include <cmath>

namespace cwtest {
namespace {

constexpr double kPastTip = 10;   // px: a finger points at its tip and the spot just past it
constexpr double kPartOf = 2;     // a zone takes a drawing up to twice its size whole, else a part of it
constexpr double kOnFace = 0.1;   // of a face under a finger: the finger lies on it, no longer beside it
constexpr double kRim = 1;        // px two drawings may share at their antialiased edges
constexpr double kTopBar = 25;    // a button starting this high belongs to the bar along the top ...
constexpr double kBarDepth = 100; // ... and hangs no lower than this

bool apart(const rt::Rect& a, const rt::Rect& b) {
    const rt::Rect both = a.intersected(b);
    return both.empty() || both.width <= kRim || both.height <= kRim;
}

// The side of its glyph square a pointing glyph's fingertip is on (x, y from -1 to 1), as drawn.
std::optional<rt::Point> pointing(const Seen& s) {
    const auto glyphs = emojiOf(plain(s.text));
    if (glyphs.size() != 1) return std::nullopt;
    return pointingSide(toneless(glyphs.front()), s.mirroredX, s.mirroredY);
}

double share(const rt::Rect& over, const rt::Rect& face) {
    return overlap(over, face) / area(face);
}

bool withinAny(const rt::DisplayObject* o, const std::vector<const rt::DisplayObject*>& holders) {
    return std::any_of(holders.begin(), holders.end(), [&](const auto* h) { return within(o, h); });
}

// A picture under an opaque card drawn later (the level under its popup) is not seen.
bool underACard(const StageReading& r, const Seen& s) {
    return coveredByOpaque(s.box, s.order, r.seen,
                           [](const Seen& o) { return o.kind == Seen::Kind::Picture && o.large; });
}

bool serves(const Serving& z, rt::Point p) {
    if (!z.object || !z.object->hitTestPoint(p.x, p.y, false)) return false;
    return !z.byTarget || within(rt::Stage::current().hitTarget(p.x, p.y), z.object);
}

// The topmost thing drawn under a finger's tip: a picture that is no room, card, bubble or hand.
const Seen* drawnAt(const StageReading& r, const Seen& finger, rt::Point tip,
                    const std::vector<const rt::DisplayObject*>& skipped) {
    const Seen* found = nullptr;
    for (const Seen& o : r.seen)
        if (&o != &finger && o.kind == Seen::Kind::Picture && o.icon && !o.large && !o.bubble && !o.dragged &&
            !o.text.empty() && !pointing(o) && !withinAny(o.object, skipped) &&
            inkOf(o).contains(tip.x, tip.y) && (!found || o.order > found->order))
            found = &o;
    return found;
}

// Of a row of glyphs, the one at `p`: a child taps the shoe Rufo wears, not the middle of his row.
rt::Rect glyphUnder(const Seen& thing, rt::Point p) {
    const rt::Rect ink = inkOf(thing);
    const auto glyphs = emojiOf(plain(thing.text));
    if (glyphs.size() <= 1 || thing.text.front() == '[') return ink;
    const double w = ink.width / double(glyphs.size());
    const double i = std::clamp(std::floor((p.x - ink.x) / w), 0.0, double(glyphs.size() - 1));
    return {ink.x + i * w, ink.y, w, ink.height};
}

std::string listed(const std::vector<Serving>& zones) {
    std::string out;
    for (const Serving& z : zones)
        out += (out.empty() ? "" : ", ") + z.name + " at " + at(z.object->getBounds());
    return out;
}

// The wish the asker has open and not yet served, whether or not its bubble has finished opening: a
// finger shown with the bubble means that wish.
bool openNow(const cw::Asker& a, const std::string& wish) {
    return a.open() && a.nextAction() == wish && !a.servedAlready();
}

// Whether the row's wish (one of its wishes) is open now.
template <class Rule> bool heldNow(const cw::LevelKit& kit, const Rule& rule, const std::string& wish) {
    return std::any_of(kit.askers().begin(), kit.askers().end(), [&](const cw::Asker& a) {
        return (rule.asker.empty() || a.row().suffix == rule.asker) &&
               (openNow(a, wish) || (!rule.atOpenBubble && kit.awaits(a, wish)));
    });
}

template <class Rule> bool fitsNow(const cw::LevelKit& kit, const Rule& rule) {
    return (!rule.servesAWish() || heldNow(kit, rule, rule.wish)) && (!rule.when || rule.when());
}

// Whether the drop row's wish, one of its wishes, is open now.
bool dropHeld(const cw::LevelKit& kit, const cw::DropRule& d) {
    const auto wishes = d.wishes.empty() ? std::vector<std::string>{d.wish} : d.wishes;
    return std::any_of(wishes.begin(), wishes.end(),
                       [&](const std::string& wish) { return !wish.empty() && heldNow(kit, d, wish); });
}

// Whether a drop of `copy` serves an open wish (its own further test aside: it may ask for the carry).
bool dropServes(const cw::LevelKit& kit, const std::string& copy) {
    const auto& drops = kit.wishes().drops();
    return std::any_of(drops.begin(), drops.end(),
                       [&](const cw::DropRule& d) { return d.copy == copy && dropHeld(kit, d); });
}

std::string defaultCopy(const std::string& name) {
    return "D" + name;
}

void named(const rt::DisplayObject& o, const std::string& name, bool byTarget, std::vector<Serving>& out) {
    if (!o.visible) return;
    if (o.name == name) out.push_back({&o, name, byTarget});
    if (const auto* k = o.asContainer())
        for (const auto& child : k->children())
            named(*child, name, byTarget, out);
}

} // namespace

Wanted wantedNow(const cw::LevelKit& kit) {
    const bool open = std::any_of(kit.askers().begin(), kit.askers().end(),
                                  [](const cw::Asker& a) { return openNow(a, a.nextAction()); });
    const auto& carried = kit.dragObject();
    // A character carried has her bubble closed: the drop of her copy serves her wish all the same.
    if (!open && !(carried && dropServes(kit, carried->name))) return std::nullopt;
    std::vector<Serving> out;
    const cw::WishBook& rows = kit.wishes();
    const rt::DisplayObject& level = kit.level();
    if (carried) {
        for (const cw::DropRule& d : rows.drops()) {
            if (d.copy == carried->name && dropHeld(kit, d) && (!d.when || d.when()))
                if (const rt::DisplayObject* target = kit.findClip(d.target))
                    out.push_back({target, d.target, false});
        }
        return out.empty() ? Wanted{} : Wanted{out};
    }
    for (const cw::TapRule& t : rows.taps())
        if (fitsNow(kit, t)) named(level, t.name, true, out);
    for (const cw::PickRule& p : rows.picks())
        if (p.servesAWish() ? fitsNow(kit, p)
                            : (!p.when || p.when()) &&
                                  (p.tap || dropServes(kit, p.copy.empty() ? defaultCopy(p.name) : p.copy)))
            named(level, p.name, true, out);
    // A pickable's copy is its default one ("D" and its name) unless the level chooses another, which
    // no row names then: any drop of an open wish may take it.
    const auto chosen = [&](const std::string& copy) {
        return std::none_of(rows.drops().begin(), rows.drops().end(),
                            [&](const cw::DropRule& d) { return d.copy == copy; }) &&
               std::any_of(rows.drops().begin(), rows.drops().end(),
                           [&](const cw::DropRule& d) { return dropServes(kit, d.copy); });
    };
    for (const std::string& name : kit.constants().pickables)
        if (dropServes(kit, defaultCopy(name)) || chosen(defaultCopy(name))) named(level, name, true, out);
    // The level's pick switch may lift a copy from the thing of its name, which no row names.
    for (const cw::DropRule& d : rows.drops())
        if (const std::string name = liftedByCopyName(kit, d.copy); !name.empty() && dropHeld(kit, d))
            named(level, name, true, out);
    // A wish the level's own code serves (a gesture, a switch of its own) names nothing here.
    return out.empty() ? Wanted{} : Wanted{out};
}

std::vector<FingerFault> fingerFaults(const StageReading& r, const Wanted& wanted,
                                      const std::vector<Character>& characters,
                                      const std::vector<const rt::DisplayObject*>& skipped, int& judged) {
    std::vector<FingerFault> out;
    for (const Seen& s : r.seen) {
        if (s.kind != Seen::Kind::Picture || s.bubble || s.dragged || !s.box.intersects(kStage)) continue;
        const auto tip = tipOf(s);
        if (!tip || withinAny(s.object, skipped) || underACard(r, s)) continue;
        const rt::Rect ink = inkOf(s.box, s.text);
        for (const Button& b : r.buttons)
            if (b.box.y < kTopBar && b.box.y + b.box.height < kBarDepth && !apart(ink, b.box))
                out.push_back({s.text + " under the button " + b.where.substr(b.where.rfind('.') + 1),
                               s.where + " at " + at(ink) + " lies over " + b.where + " at " + at(b.box),
                               *tip});
        for (const Character& c : characters)
            if (!c.face.empty() && !within(s.object, c.clip) && !withinAny(c.clip, skipped) &&
                share(ink, c.face) > kOnFace)
                out.push_back({s.text + " on the face of " + c.name,
                               s.where + " at " + at(ink) + " lies over the face at " + at(c.face) + " (" +
                                   std::to_string(std::lround(share(ink, c.face) * 100)) + "% of it)",
                               *tip});
        if (!wanted) continue;
        ++judged;
        const rt::Point side = *pointing(s);
        const rt::Point past{tip->x + side.x * kPastTip, tip->y + side.y * kPastTip};
        const auto zone = std::find_if(wanted->begin(), wanted->end(),
                                       [&](const Serving& z) { return serves(z, *tip) || serves(z, past); });
        if (zone == wanted->end()) {
            out.push_back({s.text + " pointing where nothing serves",
                           "the tip of " + s.where + " at " + at(*tip) + " serves no open wish; " +
                               listed(*wanted) + " would",
                           *tip});
            continue;
        }
        // The thing drawn at the tip is what a child taps: the zone takes a tap or a drop on all of it.
        rt::Point on = past;
        const Seen* thing = drawnAt(r, s, past, skipped);
        if (!thing) thing = drawnAt(r, s, on = *tip, skipped);
        // A zone much smaller than the drawing under the tip is a part of it (a cheek of a face drawn close).
        const rt::Rect glyph = thing ? glyphUnder(*thing, on) : rt::Rect{};
        const rt::Rect place = zone->object->getBounds();
        if (thing && area(glyph) <= kPartOf * area(place)) {
            const rt::Point mid = glyph.center();
            if (!serves(*zone, mid))
                out.push_back({s.text + " on " + thing->text + " that " + zone->name + " leaves out",
                               "the tip of " + s.where + " at " + at(*tip) + " lies on " + thing->where +
                                   " drawn at " + at(glyph) + ", whose middle " + zone->name + " at " +
                                   at(place) + " does not take",
                               *tip});
        }
    }
    return out;
}

} // namespace cwtest
