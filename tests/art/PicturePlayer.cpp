#include "PicturePlayer.hpp"

#include "Characters.hpp"
#include "Emoji.hpp"
#include "PlayedScreens.hpp"
#include "StageReading.hpp"

#include "app/autoplay/Aim.hpp"
#include "app/autoplay/Strategy.hpp"
#include "episode/LevelBase.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Stage.hpp"
#include "runtime/library/Symbol.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace cwtest {

const char* const kPicturePlayer = "pictures";

namespace {

using Glyphs = std::vector<std::string>;

constexpr double kTopBar = 50;     // the bar of score, clock and pause: not part of the play
constexpr int kSettle = 10;        // frames a try is given to show what it did
constexpr double kCursorReach = 1;      // the hand cursor's origin lies at the pointer ...
constexpr std::size_t kCursorLag = 16;  // ... or where it lately was
constexpr std::size_t kSpots = 48;      // plain spots tried for one picture before trying all again
constexpr std::size_t kCarrySpots = 20; // and to put one carried copy on
constexpr double kPastTip = 10;    // a finger points at the spot just past its tip
constexpr int kCarryMoves = 4;     // pointer moves on the way to where a copy is put
constexpr int kRubMoves = 40;      // pointer moves of one stroke
const rt::Rect kStage{0, 0, 800, 480};

Glyphs glyphsOf(const std::string& picture) {
    Glyphs out;
    for (const std::string& g : emojiOf(plain(picture)))
        out.push_back(toneless(g));
    return out;
}

bool has(const Glyphs& all, const std::string& g) {
    return std::find(all.begin(), all.end(), g) != all.end();
}

// Whether a drawn glyph shows `g`: it is `g`, or one of the figures joined in it (a mother holding a
// bottle shows the mother).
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

double distance(rt::Point p, const rt::Rect& r) {
    const double dx = std::fmax(std::fmax(r.x - p.x, 0.0), p.x - (r.x + r.width));
    const double dy = std::fmax(std::fmax(r.y - p.y, 0.0), p.y - (r.y + r.height));
    return std::hypot(dx, dy);
}

rt::Point onStage(rt::Point p) {
    return {std::clamp(p.x, 1.0, 799.0), std::clamp(p.y, 1.0, 479.0)};
}

std::string spot(rt::Point p) {
    return std::to_string(std::lround(p.x / 4)) + "," + std::to_string(std::lround(p.y / 4));
}

// A thing as a child sees it: its glyphs in a row, the box they are drawn in, a shape's colour.
struct Thing {
    Glyphs glyphs;
    rt::Rect box, ink;
    rt::Color fill{0, 0, 0, 0};
    int order = 0;
};

// Where a child taps glyph `i` of a thing: its place in the row the renderer draws.
rt::Point glyphAt(const Thing& t, std::size_t i) {
    if (t.glyphs.size() <= 1 || t.ink.empty()) return onStage(t.box.intersected(kStage).center());
    const double w = t.ink.width / double(t.glyphs.size());
    return onStage({t.ink.x + w * (double(i) + 0.5), t.ink.y + t.ink.height / 2});
}

struct Bubble {
    rt::Rect balloon;
    rt::Point tip;
    Glyphs wish;
    std::string picture;
};

// The finger glyphs and the side of their glyph square the fingertip is on (x, y from -1 to 1).
std::optional<rt::Point> pointing(const std::string& g) {
    if (g == "👇") return rt::Point{0, 1};
    if (g == "👆" || g == "☝") return rt::Point{0, -1};
    if (g == "👉") return rt::Point{1, 0};
    if (g == "👈") return rt::Point{-1, 0};
    return std::nullopt;
}

// An open hand in a bubble: stroke, wipe, smooth.
bool isOpenHand(const std::string& g) {
    static const Glyphs hands = {"🤚", "✋", "👋", "🖐", "🫳", "👐", "🤲"};
    return has(hands, g);
}

// The hand that follows the pointer is the pointer's own, not a hint: a hand whose origin is where the
// pointer is or lately was (a cursor may wait where a copy was lifted).
struct Cursor {
    std::deque<rt::Point> pointer; // the latest pointer positions, newest first
    std::set<const rt::DisplayObject*> known;

    void moved(rt::Point p) {
        pointer.push_front(p);
        if (pointer.size() > kCursorLag) pointer.pop_back();
    }
    // A cursor is drawn beside its origin (its fingertip at the pointer), never around it.
    bool is(const rt::DisplayObject* o, rt::Point origin, const rt::Rect& box) {
        if (known.count(o)) return true;
        if (box.contains(origin.x, origin.y)) return false;
        static const bool dump = std::getenv("CW_PICTURE_DUMP") != nullptr;
        const bool at = std::any_of(pointer.begin(), pointer.end(), [&](rt::Point p) {
            return std::hypot(origin.x - p.x, origin.y - p.y) < kCursorReach;
        });
        if (at) known.insert(o);
        if (at && dump) std::cerr << "  cursor at " << origin.x << "," << origin.y << "\n";
        return at;
    }
};

struct Scene {
    std::vector<Bubble> bubbles;
    std::optional<rt::Point> finger; // where the hint finger points: just past its tip
    std::vector<Thing> things;       // what is drawn to act on
    bool carrying = false;           // a copy follows the pointer
    Glyphs carried;
};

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
                std::cerr << "  seen " << s.text << " " << s.where << " at " << s.box.x << "," << s.box.y << " "
                          << s.box.width << "x" << s.box.height << "\n";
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
        if (std::any_of(bar.begin(), bar.end(), [&](const rt::DisplayObject* b) { return within(s.object, b); }))
            continue;
        if (glyphs.size() == 1 && pointing(glyphs[0]) && s.order > fingerOrder) {
            // Any other pointing hand points the way.
            fingerOrder = s.order;
            rt::Point side = *pointing(glyphs[0]);
            if (m.a < 0) side.x = -side.x;
            if (m.d < 0) side.y = -side.y;
            const rt::Rect ink = inkOf(s.box, s.text);
            const rt::Point c = ink.center();
            scene.finger = onStage({c.x + side.x * (ink.width / 2 + kPastTip), c.y + side.y * (ink.height / 2 + kPastTip)});
            // A hand drawn as a button ("tap the arrow") is a thing to tap as well.
        }
        scene.things.push_back({glyphs, s.box, s.text.empty() ? rt::Rect{} : inkOf(s.box, s.text), s.fill, s.order});
    }
    std::erase_if(scene.bubbles, [](const Bubble& b) { return b.wish.empty(); });
    return scene;
}

// What a turn plays: pointer events in order, one a gap.
struct Step {
    enum class Kind { Tap, Move } kind = Kind::Tap;
    rt::Point at;
};
struct Try {
    std::string id; // the same try for the same picture is made once
    std::vector<Step> steps;
    bool pick = false; // a tap that may lift a copy
};

Try tapTry(const std::string& what, rt::Point p, bool pick = false) {
    p = onStage(p);
    return {what + "@" + spot(p), {{Step::Kind::Tap, p}}, pick};
}

// A stroke to and fro across a glyph's square (a face), a little lower each pass.
Try rubTry(const Thing& t, std::size_t i) {
    const rt::Point c = glyphAt(t, i);
    const double side = t.ink.empty() ? std::fmin(t.box.width, t.box.height) : t.ink.height;
    Try out{"rub@" + spot(c), {}, false};
    for (int k = 0; k < kRubMoves; ++k) {
        const double f = double(k % 8) / 7.0, pass = double(k / 8) / double(kRubMoves / 8);
        const double x = (k / 8) % 2 == 0 ? c.x - side * (0.35 - 0.7 * f) : c.x + side * (0.35 - 0.7 * f);
        out.steps.push_back({Step::Kind::Move, onStage({x, c.y - side * 0.25 + side * 0.5 * pass})});
    }
    return out;
}

bool strokes(const Glyphs& wish) {
    return std::any_of(wish.begin(), wish.end(), [](const std::string& g) { return isOpenHand(g) || g == "〰"; });
}

class PicturePlay : public app::autoplay::Strategy {
public:
    bool gap(app::autoplay::StrategyContext& context) override {
        if (!steps_.empty()) {
            const Step s = steps_.front();
            steps_.pop_front();
            if (s.kind == Step::Kind::Tap)
                app::autoplay::tapAt(s.at);
            else
                app::autoplay::moveTo(s.at);
            pointer_ = s.at;
            cursor_.moved(s.at);
            if (steps_.empty()) settle_ = kSettle;
            return true;
        }
        if (settle_ > 0) {
            --settle_;
            return true;
        }
        const Scene scene = readScene(cursor_, context.level.level());
        afterTry(scene);
        if (const std::string asked = askedBy(scene); asked != asked_) {
            // A new wish (or none): what was tried for the last one starts afresh, once the bubble has
            // opened.
            asked_ = asked;
            std::erase_if(tried_, [&](const auto& t) { return t.first.rfind(asked, 0) != 0 || asked.empty(); });
            settle_ = kSettle;
            return true;
        }
        std::optional<Try> t = next(scene);
        if (!t) {
            settle_ = kSettle;
            return true;
        }
        trace(scene, *t);
        steps_.assign(t->steps.begin(), t->steps.end());
        if (scene.carrying && t->steps.front().kind == Step::Kind::Tap) {
            // A copy is carried there: the pointer goes the way first, as a hand does (a lid opens as it
            // comes near).
            const rt::Point to = t->steps.front().at, at = pointer_.x < 0 ? to : pointer_;
            for (int i = 0; i < kCarryMoves; ++i) // nearest the target first: each goes in front
                steps_.push_front({Step::Kind::Move, {to.x + (at.x - to.x) * i / kCarryMoves,
                                                      to.y + (at.y - to.y) * i / kCarryMoves}});
        }
        last_ = *t;
        lastKey_ = keyOf(scene);
        return true;
    }

private:
    // What the open bubbles ask, or where the finger points, or nothing: tries are told apart by it.
    static std::string askedBy(const Scene& s) {
        std::vector<std::string> pictures;
        for (const Bubble& b : s.bubbles)
            pictures.push_back(b.picture + "@" + spot({b.tip.x / 10, b.tip.y / 10}));
        std::sort(pictures.begin(), pictures.end());
        std::string key;
        for (const auto& p : pictures)
            key += p + ";";
        if (key.empty() && s.finger) key = "finger@" + spot({s.finger->x / 5, s.finger->y / 5});
        return key;
    }
    std::string keyOf(const Scene& s) const {
        std::string key = askedBy(s);
        if (s.carrying) {
            key += "|carrying ";
            for (const auto& g : s.carried)
                key += g;
            key += " from " + (lifted_ ? lifted_->id : std::string("?"));
        }
        return key;
    }

    // A pick that lifted a copy is made again while the copy has places left to try.
    void afterTry(const Scene& scene) {
        if (scene.carrying && last_ && last_->pick && !lifted_) {
            lifted_ = last_;
            liftedFor_ = lastKey_;
        }
        // The wish moved on (served, or another one), or the thing no longer lifts: the lift is done with.
        if (!scene.carrying && lifted_ && (askedBy(scene) != liftedFor_ || repicked_)) lifted_.reset();
        repicked_ = false;
    }

    std::optional<Try> first(std::vector<Try> tries, const std::string& key) {
        auto& done = tried_[key];
        for (Try& t : tries)
            if (!done.count(t.id)) {
                done.insert(t.id);
                return std::move(t);
            }
        return std::nullopt;
    }

    // The asker: the one drawn nearest the tail's tip, a being if one is near.
    static const Thing* askerOf(const Bubble& b, const Scene& s) {
        const Thing *best = nullptr, *being = nullptr;
        double bestD = 1e9, beingD = 1e9;
        for (const Thing& t : s.things) {
            const double d = distance(b.tip, t.box);
            if (d < bestD) bestD = d, best = &t;
            if (d < beingD && std::any_of(t.glyphs.begin(), t.glyphs.end(), [](const auto& g) {
                    return isBeing(g) && !isMood(g);
                }))
                beingD = d, being = &t;
        }
        return being && beingD < 60 ? being : best;
    }

    // Plain drawn spots, nearest `from` first: tapped, or for a stroke rubbed.
    static void spots(const Scene& s, rt::Point from, std::vector<Try>& out, bool rub = false,
                      std::size_t most = kSpots) {
        std::vector<const Thing*> all;
        for (const Thing& t : s.things)
            all.push_back(&t);
        // Pictures of things before bare shapes (a tray, a slot), each nearest first.
        std::sort(all.begin(), all.end(), [&](const Thing* a, const Thing* b) {
            if (a->glyphs.empty() != b->glyphs.empty()) return b->glyphs.empty();
            return distance(from, a->box) < distance(from, b->box);
        });
        std::size_t n = 0;
        for (const Thing* t : all) {
            for (std::size_t i = 0; i < std::max<std::size_t>(1, t->glyphs.size()); ++i)
                out.push_back(rub ? rubTry(*t, i) : tapTry("spot", glyphAt(*t, i), true));
            if (++n == most) break;
        }
    }

    // The things drawn with glyph `g` (other than those in `but`), each where its glyph is.
    static void drawnWith(const Scene& s, const std::string& g, const std::string& what, std::vector<Try>& out,
                          bool pick) {
        for (const Thing& t : s.things)
            for (std::size_t i = 0; i < t.glyphs.size(); ++i)
                if (shows(t.glyphs[i], g)) out.push_back(tapTry(what + g, glyphAt(t, i), pick));
    }

    // The things drawn with the bubble's glyphs (not its signs and moods), those that show the most of
    // them first: a bowl of strawberries before an empty bowl.
    static void askedFor(const Scene& s, const Bubble& b, std::vector<Try>& out) {
        struct Hit {
            const Thing* thing;
            std::size_t glyph;
            std::size_t shown;
        };
        std::vector<Hit> hits;
        for (const Thing& t : s.things) {
            std::optional<std::size_t> first;
            std::size_t shown = 0;
            for (const std::string& g : b.wish) {
                if (isSign(g) || isMood(g)) continue;
                for (std::size_t i = 0; i < t.glyphs.size(); ++i)
                    if (shows(t.glyphs[i], g)) {
                        if (!first) first = i;
                        ++shown;
                        break;
                    }
            }
            if (first) hits.push_back({&t, *first, shown});
        }
        std::stable_sort(hits.begin(), hits.end(), [](const Hit& x, const Hit& y) { return x.shown > y.shown; });
        for (const Hit& h : hits)
            out.push_back(tapTry("thing " + h.thing->glyphs[h.glyph], glyphAt(*h.thing, h.glyph), true));
    }

    // The beings drawn (people, animals, faces), nearest `from` first, each with the glyph that is one.
    static std::vector<std::pair<const Thing*, std::size_t>> beings(const Scene& s, rt::Point from) {
        std::vector<std::pair<const Thing*, std::size_t>> out;
        for (const Thing& t : s.things)
            for (std::size_t i = 0; i < t.glyphs.size(); ++i)
                if (isBeing(t.glyphs[i])) {
                    out.emplace_back(&t, i);
                    break;
                }
        std::sort(out.begin(), out.end(), [&](const auto& a, const auto& b) {
            return distance(from, a.first->box) < distance(from, b.first->box);
        });
        return out;
    }

    std::optional<Try> next(const Scene& s) {
        const std::string key = keyOf(s);
        std::vector<Try> tries;
        const Bubble* bubble = s.bubbles.empty() ? nullptr : &s.bubbles.front();
        const rt::Point from = bubble ? bubble->tip : s.finger ? *s.finger : rt::Point{400, 300};
        if (s.carrying) {
            // Where the finger points, what else the bubble shows, someone to give it to, a face to wipe,
            // the asker, then anywhere.
            if (s.finger) tries.push_back(tapTry("finger", *s.finger));
            // A patch of colour goes where that colour is.
            for (const std::string& g : s.carried)
                if (const rt::Color c = patchColour(g); c.a > 0)
                    for (const Thing& t : s.things)
                        if (sameColour(c, t.fill)) tries.push_back(tapTry("colour " + g, t.box.center()));
            for (const Bubble& b : s.bubbles)
                for (const std::string& g : b.wish)
                    if (!has(s.carried, g) && !isSign(g)) drawnWith(s, g, "onto ", tries, false);
            for (const auto& [t, i] : beings(s, from))
                tries.push_back(tapTry("to", glyphAt(*t, i)));
            for (const auto& [t, i] : beings(s, from))
                tries.push_back(rubTry(*t, i));
            for (const Bubble& b : s.bubbles)
                if (const Thing* a = askerOf(b, s)) {
                    tries.push_back(tapTry("asker", a->box.center()));
                    tries.push_back(tapTry("tail", b.tip));
                }
            // A thing the bubble does not show is only tried with those; one it shows, anywhere.
            const bool asked = std::any_of(s.bubbles.begin(), s.bubbles.end(), [&](const Bubble& b) {
                return std::any_of(s.carried.begin(), s.carried.end(), [&](const std::string& g) {
                    return std::any_of(b.wish.begin(), b.wish.end(), [&](const std::string& w) { return shows(g, w); });
                });
            });
            if (asked || s.bubbles.empty()) {
                spots(s, from, tries, false, kCarrySpots);
                spots(s, from, tries, true, kCarrySpots); // a cloth or a sponge wipes what it is put on
            }
            if (auto t = first(std::move(tries), key)) return t;
            // Every place tried: put it back where it came from and try another thing.
            tried_.erase(key);
            const rt::Point home = lifted_ ? lifted_->steps.front().at : rt::Point{400, 470};
            lifted_.reset();
            return tapTry("back", home);
        }
        if (lifted_ && askedBy(s) == liftedFor_) {
            repicked_ = true;
            return *lifted_;
        }
        if (s.finger) {
            tries.push_back(tapTry("finger", *s.finger, true));
        }
        for (const Bubble& b : s.bubbles) {
            askedFor(s, b, tries);
            const Thing* a = askerOf(b, s);
            if (strokes(b.wish)) {
                // What the bubble shows besides the hand, drawn where the stroke goes ("smooth me").
                for (const std::string& g : b.wish)
                    for (const Thing& t : s.things)
                        for (std::size_t i = 0; i < t.glyphs.size(); ++i)
                            if (shows(t.glyphs[i], g) && !isOpenHand(g)) tries.push_back(rubTry(t, i));
                for (const auto& [t, i] : beings(s, b.tip))
                    tries.push_back(rubTry(*t, i));
            }
            if (a) tries.push_back(tapTry("asker", glyphAt(*a, 0), true));
            for (const std::string& g : b.wish)
                if (isMood(g)) drawnWith(s, g, "mood ", tries, true);
            for (const std::string& g : b.wish)
                if (const rt::Color c = patchColour(g); c.a > 0)
                    for (const Thing& t : s.things)
                        if (sameColour(c, t.fill)) tries.push_back(tapTry("colour " + g, t.box.center(), true));
        }
        if (!bubble && !s.finger) {
            // Nothing asks yet: a while to see whether something will, then what is drawn.
            if (++quiet_ < 4) return std::nullopt;
        } else {
            quiet_ = 0;
        }
        if (bubble && strokes(bubble->wish)) spots(s, from, tries, true);
        spots(s, from, tries);
        if (auto t = first(std::move(tries), key)) return t;
        tried_.erase(key); // all tried: things may have moved; try them all again
        return std::nullopt;
    }

    void trace(const Scene& s, const Try& t) const {
        static const bool on = std::getenv("CW_PICTURE_TRACE") != nullptr;
        if (!on) return;
        static int tries = 0;
        std::cerr << "[pictures] " << ++tries << " " << keyOf(s) << " -> " << t.id << "\n";
        pictureOfFailure("try" + std::to_string(tries)); // with CW_ART_SHOTS: the stage as the try was chosen
    }

    std::deque<Step> steps_;
    int settle_ = 0, quiet_ = 0;
    rt::Point pointer_{-100, -100};
    std::map<std::string, std::set<std::string>> tried_;
    std::optional<Try> last_, lifted_;
    std::string lastKey_, liftedFor_;
    std::string asked_;     // what the last turn saw asked
    Cursor cursor_;
    bool repicked_ = false; // the last try lifted the last copy again
};

} // namespace

void registerPicturePlayer() {
    app::autoplay::registerStrategy(kPicturePlayer,
                                    [](const std::vector<std::string>&) { return std::make_unique<PicturePlay>(); });
}

} // namespace cwtest
