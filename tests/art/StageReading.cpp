/*
 * Walks a display tree depth first and records what each visible object draws, with boxes in stage
 * coordinates. One counter numbers pictures, captions and texts as they are met, an object's own
 * before its children's, so a higher number lies on top. Opacity, the clip area and the bubble and
 * drag marks are handed down by value, so a branch never passes them to its siblings. The reading
 * keeps plain pointers to the objects, and withoutStandIns follows them up through their parents,
 * so the tree must outlive the reading.
 */
#include "StageReading.hpp"

#include "Emoji.hpp"

#include "episode/StandInArt.hpp"
#include "render/Renderer.hpp"
#include "render/TextPainter.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Sprite.hpp"
#include "runtime/Stage.hpp"
#include "runtime/TextField.hpp"
#include "runtime/library/Symbol.hpp"
#include "tests/support/StageGeometry.hpp"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <tuple>

namespace cwtest {
namespace {

constexpr double kPanelWidth = 260, kPanelHeight = 160; // a popup or card, not a piece of furniture
constexpr double kGutter = 2;                           // the renderer's margin inside a text field

// Whether the text of a field is cut by its box: wrapped by words, a word wider than the box or lines
// below it. Measured once per text and box.
bool textCut(const rt::TextField& t) {
    using Key = std::tuple<std::string, double, double, double, bool>;
    // Lives as long as the process, so the key must hold everything that changes the layout: a
    // property left out would give one field the answer measured for another.
    static std::map<Key, bool> known;
    const Key key{t.text, t.boxWidth, t.boxHeight, t.size, t.bold};
    if (auto it = known.find(key); it != known.end()) return it->second;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(s);
    PangoLayout* l = rt::TextPainter::layout(cr, rt::TextPainter::kTextFont, t.size, t.bold, t.text);
    const double inner = t.boxWidth - 2 * kGutter;
    pango_layout_set_width(l, int(inner * PANGO_SCALE));
    // Breaking only between words leaves a word wider than the box whole, so it shows as a logical
    // width above `inner`.
    pango_layout_set_wrap(l, PANGO_WRAP_WORD);
    PangoRectangle ink, logical;
    pango_layout_get_extents(l, &ink, &logical);
    const double w = double(logical.width) / PANGO_SCALE, h = double(logical.height) / PANGO_SCALE;
    // Half a unit is allowed for rounding. A box 100 wide leaves 96 inside, so a word of 96.4 fits
    // and one of 97 is cut. For the height only the upper gutter counts: 19 of text in a box 20
    // high gives 21, past 20.5, and is cut.
    const bool cut = w > inner + 0.5 || kGutter + h > t.boxHeight + 0.5;
    g_object_unref(l);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return known[key] = cut;
}

// Whether a glowing object at or above `o` cuts `box` off: its drawing is set aside in an area of its own
// bounds, and what lies past that area is not drawn.
bool cutByGlow(const rt::DisplayObject& o, const rt::Rect& box) {
    // Starts at the object itself, since its own glow can cut its caption too; an empty glow area
    // cuts nothing.
    for (const rt::DisplayObject* up = &o; up; up = up->parent()) {
        if (up->filters.empty()) continue;
        const rt::Rect area = rt::Renderer::glowArea(*up, up->concatenatedMatrix());
        if (!area.empty() && box.intersected(area) != box) return true;
    }
    return false;
}

bool hasTail(const rt::MovieClip& c) {
    const rt::Look* look = c.look();
    return look && look->tail.has_value();
}

// Serves one reading. `dragged` must be set before the walk begins, as walk only compares against
// it; null matches no object.
struct Walker {
    StageReading out;
    int order = 0;
    const rt::DisplayObject* dragged = nullptr;

    // `clip`: the stage area the ancestors' clip rectangles leave to draw in.
    void walk(const rt::DisplayObject& o, double alpha, const std::string& path, bool inBubble, bool inDrag,
              rt::Rect clip) {
        if (!o.visible) return;
        alpha *= o.alpha;
        // The opacities multiply down the tree, so two nested objects at 0.2 give 0.04 and the
        // inner one is left out with all its children.
        if (alpha < 0.05) return;
        const std::string where = path.empty() ? o.name : path + "." + o.name;
        auto& self = const_cast<rt::DisplayObject&>(o);
        inDrag = inDrag || &o == dragged;
        const rt::Matrix m = o.concatenatedMatrix();
        // Narrowed before anything is recorded, so the rectangle cuts the object's own drawing as
        // well as its children's.
        if (o.scrollRect) clip = clip.intersected(m.apply(*o.scrollRect));
        const auto cutBy = [&clip](const rt::Rect& box) {
            const rt::Rect shown = box.intersected(clip);
            return shown.width < box.width - 0.5 || shown.height < box.height - 0.5;
        };
        if (const rt::TextField* t = self.asTextField()) {
            if (t->text.empty()) return;
            Seen s{Seen::Kind::Text, m.apply(t->ownBounds()), t->text, where, order++, &o, inBubble};
            s.dragged = inDrag;
            s.clipped = textCut(*t) || cutBy(s.box);
            out.seen.push_back(s);
            return;
        }
        if (const rt::MovieClip* c = self.asMovieClip()) {
            // Set before the picture is recorded, so the look with the tail counts as in the
            // bubble, like all below it.
            inBubble = inBubble || hasTail(*c);
            const rt::Look* look = c->look();
            if (look && look->paint) {
                const rt::Rect box = m.apply(look->box);
                const bool draws =
                    look->shape != rt::ShapeKind::None || !look->emoji.empty() || !look->pngFrames.empty();
                if (draws) {
                    // Frames count from 1 and pictures from 0. With three pictures, frame 7 is
                    // held at 3 and reads index 2. The inner max keeps the clamp's range valid
                    // when there are no pictures.
                    const std::size_t frame = std::clamp<std::size_t>(
                        c->currentFrame(), 1, std::max<std::size_t>(1, look->pngFrames.size()));
                    Seen s{Seen::Kind::Picture,
                           box,
                           look->pngFrames.empty() ? plain(look->emoji)
                                                   : drawnPicture(look->pngFrames[frame - 1]),
                           where,
                           order++,
                           &o,
                           inBubble};
                    // Measured on the stage after scaling, so a small look enlarged past both
                    // limits counts as large.
                    s.large = look->shape != rt::ShapeKind::None && box.width >= kPanelWidth &&
                              box.height >= kPanelHeight;
                    s.panel = s.large && look->stroke.a > 0;
                    s.opaque = look->shape != rt::ShapeKind::None && look->fill.a == 255 && alpha > 0.99;
                    s.dragged = inDrag;
                    s.icon = !look->emoji.empty() || !look->pngFrames.empty();
                    s.balloon = hasTail(*c);
                    if (look->shape != rt::ShapeKind::None) s.fill = look->fill;
                    s.at = m.apply(rt::Point{0, 0});
                    if (look->tail) s.tail = m.apply(*look->tail);
                    s.mirroredX = m.a < 0;
                    s.mirroredY = m.d < 0;
                    s.shown = box.intersected(clip);
                    s.round = look->shape == rt::ShapeKind::Ellipse;
                    out.seen.push_back(s);
                }
                // Stands outside the `draws` test, so a look with neither shape nor picture still
                // has its caption read. The caption takes a later number than the picture and so
                // lies above it.
                const rt::Rect cap = rt::Renderer::captionBounds(*c);
                if (!cap.empty() && box.intersects(kStage)) {
                    std::string scratch;
                    Seen s{Seen::Kind::Caption,
                           cap,
                           std::string(rt::Renderer::captionText(*c, look->caption, scratch)),
                           where,
                           order++,
                           &o,
                           inBubble};
                    s.dragged = inDrag;
                    s.clipped = cutBy(cap) || cutByGlow(o, cap);
                    out.seen.push_back(s);
                }
            }
        }
        if (const rt::Sprite* sp = dynamic_cast<const rt::Sprite*>(&o)) {
            // A name counts from its first three letters in either case, with at least one more
            // after them: "BtnPlay" does, "btn" alone does not.
            const bool named = o.name.size() > 3 &&
                               std::tolower(static_cast<unsigned char>(o.name[0])) == 'b' &&
                               std::tolower(static_cast<unsigned char>(o.name[1])) == 't' &&
                               std::tolower(static_cast<unsigned char>(o.name[2])) == 'n';
            const auto* io = static_cast<const rt::InteractiveObject*>(sp);
            if ((sp->buttonMode || named) && io->mouseEnabled) {
                const rt::Rect b = self.getBounds(&rt::Stage::current());
                // Takes the counter without advancing it. If the object's picture is 4 and its
                // caption 5, the button gets 6, the same number as the first thing seen among its
                // children.
                if (!b.empty()) out.buttons.push_back({b, where, &o, order});
            }
        }
        if (const rt::DisplayObjectContainer* k = o.asContainer())
            for (const auto& child : k->children())
                walk(*child, alpha, where, inBubble, inDrag, clip);
    }
};

} // namespace

// An object lies within itself; a null `inner` lies in nothing.
bool within(const rt::DisplayObject* inner, const rt::DisplayObject* outer) {
    for (const rt::DisplayObject* o = inner; o; o = o->parent())
        if (o == outer) return true;
    return false;
}

StageReading withoutStandIns(StageReading reading) {
    const auto standIn = [](const rt::DisplayObject* o) {
        for (; o; o = o->parent())
            if (const rt::MovieClip* c = const_cast<rt::DisplayObject*>(o)->asMovieClip();
                c && c->symbol() && c->symbol()->name.starts_with(cw::standInClassName("")))
                return true;
        return false;
    };
    std::erase_if(reading.seen, [&](const Seen& s) { return standIn(s.object); });
    std::erase_if(reading.buttons, [&](const Button& b) { return standIn(b.object); });
    return reading;
}

// Opacity and clipping start fresh at `root`: what its ancestors hide, fade or clip is not taken
// into account.
StageReading readStage(const rt::DisplayObject& root) {
    Walker w;
    w.dragged = rt::Stage::current().dragged();
    w.walk(root, 1, "", false, false, {-1e6, -1e6, 2e6, 2e6});
    return std::move(w.out);
}

} // namespace cwtest
