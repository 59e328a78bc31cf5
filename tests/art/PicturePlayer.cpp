#include "PicturePlayer.hpp"

#include "Emoji.hpp"
#include "PictureScene.hpp"
#include "PlayedScreens.hpp"

#include "app/autoplay/Aim.hpp"
#include "app/autoplay/Strategy.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <tuple>

namespace cwtest {

const char* const kPicturePlayer = "pictures";

namespace {

constexpr int kSettle = 10;             // frames a try is given to show what it did
constexpr int kPace = 25;               // frames from one try to the next at the least: a second
constexpr rt::Point kProbe{6, 5};       // how far the hand moves to see what follows it
constexpr std::size_t kSpots = 48;      // plain spots tried for one picture before trying all again
constexpr std::size_t kCarrySpots = 20; // and to put one carried copy on
constexpr int kCarryMoves = 4;          // pointer moves on the way to where a copy is put
constexpr int kRubMoves = 40;           // pointer moves of one stroke
constexpr int kStirMoves = 4;           // pointer moves from one mark of a stir to the next
constexpr double kMarkSize = 48;        // the largest mark: a spot drawn to serve one by one
constexpr int kStrokePerMark = 8;       // pointer moves of a stroke across one mark
constexpr int kQuietTurns = 4;          // turns waited for something to ask before trying what is drawn
// Taps on what a copy was last lifted from before it is given up: a child taps the bowl again while the one
// just fed still swallows.
constexpr int kRepicks = 3;

// A try's name: what it taps and where, to the 4 px.
std::string spot(rt::Point p) {
    return std::to_string(std::lround(p.x / 4)) + "," + std::to_string(std::lround(p.y / 4));
}

// What a turn plays: pointer events in order, one a gap.
struct Step {
    enum class Kind { Tap, Move, Press, Release } kind = Kind::Tap;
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

bool isStop(const std::string& g) {
    return g == "⏹" || g == "🛑";
}

bool isRoundArrow(const std::string& g) {
    static const Glyphs arrows = {"🔄", "🔃", "🔁", "🔂", "↻", "↺", "⟳", "⟲"};
    return has(arrows, g);
}

bool strokes(const Glyphs& wish) {
    return std::any_of(wish.begin(), wish.end(),
                       [](const std::string& g) { return isOpenHand(g) || g == "〰"; });
}

class PicturePlay : public app::autoplay::Strategy {
public:
    explicit PicturePlay(std::uint64_t seed) : order_(seed) {}

    bool gap(app::autoplay::StrategyContext& context) override {
        if (!steps_.empty()) return play();
        if (settle_ > 0) {
            --settle_;
            return true;
        }
        if (!probe_) {
            // The hand moves a little, to see what follows it.
            before_ = drawnNow();
            const double sign = (++probes_ % 2) ? 1 : -1;
            probe_ = rt::Point{kProbe.x * sign, kProbe.y * sign};
            moved(onStage({pointer_.x + probe_->x, pointer_.y + probe_->y}));
            app::autoplay::moveTo(pointer_);
            return true;
        }
        const std::vector<Drawn> now = drawnNow();
        const std::vector<bool> follows = following(before_, now, *probe_);
        cursor_.watch(now, follows);
        Scene scene = readScene(now, follows, cursor_);
        inOwnOrder(scene.things);
        probe_.reset();
        watchTurning(scene);
        afterTry(scene);
        if (const std::string asked = askedBy(scene); asked != asked_) {
            // A new wish (or none): what was tried for the last one starts afresh, once the bubble has
            // opened.
            asked_ = asked;
            std::erase_if(tried_,
                          [&](const auto& t) { return t.first.rfind(asked, 0) != 0 || asked.empty(); });
            settle_ = kSettle;
            return true;
        }
        if (context.frames < nextTry_) return true; // a child's pace
        std::optional<Try> t = next(scene);
        if (!t) {
            settle_ = stopFor_.empty() ? kSettle : 0; // a turning picture is watched frame by frame
            return true;
        }
        nextTry_ = context.frames + kPace;
        trace(scene, *t);
        steps_.assign(t->steps.begin(), t->steps.end());
        if (scene.carrying && t->steps.front().kind == Step::Kind::Tap) {
            // A copy is carried there: the pointer goes the way first, as a hand does (a lid opens as it
            // comes near).
            const rt::Point to = t->steps.front().at, at = pointer_;
            for (int i = 0; i < kCarryMoves; ++i) // nearest the target first: each goes in front
                steps_.push_front(
                    {Step::Kind::Move,
                     {to.x + (at.x - to.x) * i / kCarryMoves, to.y + (at.y - to.y) * i / kCarryMoves}});
        }
        last_ = *t;
        lastKey_ = keyOf(scene);
        // STOP at once: the strip turns on by the next frame.
        return t->id.rfind("stop", 0) == 0 ? play() : true;
    }

private:
    // The things in an order of the player's own, which every later sort keeps for its ties: first by what
    // is drawn (place, then pictures), for which was drawn first is not seen, then shuffled by the seed, so
    // that no fixed order of places decides what is tried first either.
    void inOwnOrder(std::vector<Thing>& things) {
        const auto drawn = [](const Thing& t) {
            return std::tie(t.box.y, t.box.x, t.box.height, t.box.width, t.glyphs, t.ink.y, t.ink.x,
                            t.ink.height, t.ink.width, t.fill.r, t.fill.g, t.fill.b, t.fill.a, t.round);
        };
        std::sort(things.begin(), things.end(),
                  [&](const Thing& a, const Thing& b) { return drawn(a) < drawn(b); });
        std::shuffle(things.begin(), things.end(), order_);
    }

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
        if (scene.carrying) failedRepicks_ = 0;
        if (!scene.carrying && lifted_ &&
            (askedBy(scene) != liftedFor_ || (repicked_ && ++failedRepicks_ == kRepicks))) {
            lifted_.reset();
            failedRepicks_ = 0;
        }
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
            if (d < beingD && std::any_of(t.glyphs.begin(), t.glyphs.end(),
                                          [](const auto& g) { return isBeing(g) && !isMood(g); }))
                beingD = d, being = &t;
        }
        return being && beingD < 60 ? being : best;
    }

    // Marks drawn to be served one by one: three or more bare shapes of one size and colour (the spots on a
    // baby to put shampoo on), from the one nearest `from` on to the next nearest.
    static std::vector<rt::Point> marks(const Scene& s, rt::Point from) {
        std::map<std::string, std::vector<rt::Point>> alike;
        for (const Thing& t : s.things)
            if (t.glyphs.empty() && t.fill.a > 0 && t.box.width <= kMarkSize && t.box.height <= kMarkSize)
                alike[spot({t.box.width, t.box.height}) + "#" + std::to_string(t.fill.r) + "," +
                      std::to_string(t.fill.g) + "," + std::to_string(t.fill.b)]
                    .push_back(t.box.center());
        std::vector<rt::Point> out;
        for (auto& [key, points] : alike) {
            if (points.size() < 3) continue;
            rt::Point at = from;
            while (!points.empty()) {
                auto near = std::min_element(points.begin(), points.end(), [&](rt::Point a, rt::Point b) {
                    return std::hypot(a.x - at.x, a.y - at.y) < std::hypot(b.x - at.x, b.y - at.y);
                });
                at = *near;
                out.push_back(at);
                points.erase(near);
            }
        }
        return out;
    }

    // One stroke over each of `points` in turn, to and fro across each: rubbing them all.
    static std::optional<Try> strokeThrough(const std::string& what, const std::vector<rt::Point>& points) {
        if (points.empty()) return std::nullopt;
        Try out{what + "@" + spot(points.front()), {}, false};
        for (rt::Point p : points)
            for (int k = 0; k < kStrokePerMark; ++k) {
                const double f = double(k) / double(kStrokePerMark - 1);
                out.steps.push_back(
                    {Step::Kind::Move, onStage({p.x - kMarkSize * (0.5 - f), p.y + (k % 2) * 4.0})});
            }
        return out;
    }

    // Plain drawn spots, nearest `from` first: tapped, or for a stroke rubbed.
    static void spots(const Scene& s, rt::Point from, std::vector<Try>& out, bool rub = false,
                      std::size_t most = kSpots) {
        std::vector<const Thing*> all;
        for (const Thing& t : s.things)
            all.push_back(&t);
        // Pictures of things before bare shapes (a tray, a slot), each nearest first.
        std::stable_sort(all.begin(), all.end(), [&](const Thing* a, const Thing* b) {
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

    // The things drawn with glyph `g`, each where its glyph is.
    static void drawnWith(const Scene& s, const std::string& g, const std::string& what,
                          std::vector<Try>& out, bool pick) {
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
        std::stable_sort(hits.begin(), hits.end(),
                         [](const Hit& x, const Hit& y) { return x.shown > y.shown; });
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
        std::stable_sort(out.begin(), out.end(), [&](const auto& a, const auto& b) {
            return distance(from, a.first->box) < distance(from, b.first->box);
        });
        return out;
    }

    // A bubble of STOP and a picture, and what turns on the stage since: STOP is tapped while the turning
    // picture shows the one asked for, and nothing else is tried.
    void watchTurning(const Scene& s) {
        for (const Bubble& b : s.bubbles) {
            Glyphs wanted;
            if (std::any_of(b.wish.begin(), b.wish.end(), isStop))
                for (const std::string& g : b.wish)
                    if (!isSign(g)) wanted.push_back(g);
            if (wanted != stopFor_) turning_.clear(); // a new turn: what turns is seen afresh
            stopFor_ = wanted;
        }
        for (const Thing& t : s.things)
            if (t.glyphs.size() == 1) turning_[placeOf(t)].insert(t.glyphs[0]);
    }
    static std::string placeOf(const Thing& t) {
        return spot(t.box.center()) + spot({t.box.width, t.box.height});
    }
    // STOP while the turning picture (one that has shown glyph after glyph where it stands) shows the
    // wish, or the small picture drawn on it that tells the wish again.
    std::optional<Try> stopOn(const Scene& s) {
        // More than two: a picture that only changed to the new wish once (the reminder) does not turn.
        const auto turns = [&](const Thing& t) { return turning_[placeOf(t)].size() > 2; };
        const auto tells = [&](const Thing& strip, const Glyphs& g) {
            if (g == stopFor_) return true;
            return std::any_of(s.things.begin(), s.things.end(), [&](const Thing& o) {
                const rt::Point c = o.box.center();
                return &o != &strip && o.glyphs == g && o.box.width < strip.box.width / 2 &&
                       strip.box.contains(c.x, c.y);
            });
        };
        const auto shown = std::find_if(s.things.begin(), s.things.end(), [&](const Thing& t) {
            return t.glyphs.size() == 1 && turns(t) && tells(t, t.glyphs);
        });
        if (shown == s.things.end()) return std::nullopt;
        for (const Thing& t : s.things)
            if (t.glyphs.size() == 1 && isStop(t.glyphs[0]))
                return tapTry("stop on " + shown->glyphs[0] + " at " + spot(shown->box.center()) + " for " +
                                  (stopFor_.empty() ? std::string() : stopFor_[0]),
                              glyphAt(t, 0));
        return std::nullopt;
    }

    // A round arrow with marks round it says: hold and stir through the marks, the way round it goes.
    static void stirs(const Scene& s, std::vector<Try>& out) {
        for (const Thing& arrow : s.things) {
            if (arrow.glyphs.size() != 1 || !isRoundArrow(arrow.glyphs[0])) continue;
            const rt::Point c = arrow.ink.empty() ? arrow.box.center() : arrow.ink.center();
            const double reach = std::fmax(arrow.box.width, arrow.box.height);
            std::vector<std::pair<double, rt::Point>> marks;
            for (const Thing& m : s.things) {
                const rt::Point p = m.box.center();
                if (!m.round || !m.glyphs.empty() || m.box.width > reach / 2 ||
                    std::hypot(p.x - c.x, p.y - c.y) > reach)
                    continue;
                double a = std::atan2(p.y - c.y, p.x - c.x); // from the left over the top: clockwise
                if (a > M_PI - 0.01) a -= 2 * M_PI;
                marks.emplace_back(a, p);
            }
            if (marks.size() < 2) continue;
            std::stable_sort(marks.begin(), marks.end(),
                             [](const auto& x, const auto& y) { return x.first < y.first; });
            Try t{"stir@" + spot(c), {{Step::Kind::Press, marks.front().second}}, false};
            rt::Point at = marks.front().second;
            for (const auto& [a, p] : marks) {
                for (int k = 1; k <= kStirMoves; ++k)
                    t.steps.push_back(
                        {Step::Kind::Move,
                         {at.x + (p.x - at.x) * k / kStirMoves, at.y + (p.y - at.y) * k / kStirMoves}});
                at = p;
            }
            t.steps.push_back({Step::Kind::Move, c});
            t.steps.push_back({Step::Kind::Release, c});
            out.push_back(t);
        }
    }

    // The next try for what the stage shows: where to put the copy carried, or what to take or tap.
    std::optional<Try> next(const Scene& s) {
        const Bubble* bubble = s.bubbles.empty() ? nullptr : &s.bubbles.front();
        const rt::Point from = bubble ? bubble->tip : s.finger ? *s.finger : rt::Point{400, 300};
        return s.carrying ? whereToPut(s, from) : whatToTake(s, bubble, from);
    }

    // Where the finger points, a patch of its colour, what else the bubble shows, someone to give it to,
    // a face to wipe, the asker, then anywhere; at last back where it came from.
    std::optional<Try> whereToPut(const Scene& s, rt::Point from) {
        const std::string key = keyOf(s);
        std::vector<Try> tries;
        if (s.finger) tries.push_back(tapTry("finger", *s.finger));
        const std::vector<rt::Point> spotsToServe = marks(s, pointer_);
        for (rt::Point p : spotsToServe)
            tries.push_back(tapTry("mark", p));
        if (auto t = strokeThrough("wipe marks", spotsToServe)) tries.push_back(*t);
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
                return std::any_of(b.wish.begin(), b.wish.end(),
                                   [&](const std::string& w) { return shows(g, w); });
            });
        });
        if (asked || s.bubbles.empty()) {
            spots(s, from, tries, false, kCarrySpots);
            spots(s, from, tries, true, kCarrySpots); // a cloth or a sponge wipes what it is put on
        }
        if (auto t = first(std::move(tries), key)) return t;
        tried_.erase(key);
        const rt::Point home = lifted_ ? lifted_->steps.front().at : rt::Point{400, 470};
        lifted_.reset();
        return tapTry("back", home);
    }

    // The last thing lifted again while it has places left; else where the finger points, the things the
    // bubble shows, a stroke where the bubble's hand says, the asker, a mood or colour it shows, then plain
    // drawn spots nearest the tail. Nothing while nothing asks, for a little while.
    std::optional<Try> whatToTake(const Scene& s, const Bubble* bubble, rt::Point from) {
        if (!stopFor_.empty()) return stopOn(s);
        if (lifted_ && askedBy(s) == liftedFor_) {
            repicked_ = true;
            return *lifted_;
        }
        const std::string key = keyOf(s);
        std::vector<Try> tries;
        stirs(s, tries);
        if (s.finger) tries.push_back(tapTry("finger", *s.finger, true));
        for (const Bubble& b : s.bubbles) {
            askedFor(s, b, tries);
            if (strokes(b.wish)) {
                if (auto t = strokeThrough("rub marks", marks(s, pointer_))) tries.push_back(*t);
                std::vector<rt::Point> shown;
                for (const std::string& g : b.wish)
                    for (const Thing& t : s.things)
                        for (std::size_t i = 0; i < t.glyphs.size(); ++i)
                            if (shows(t.glyphs[i], g) && !isOpenHand(g)) shown.push_back(glyphAt(t, i));
                if (shown.size() > 1)
                    if (auto t = strokeThrough("rub all shown", shown)) tries.push_back(*t);
                // What the bubble shows besides the hand, drawn where the stroke goes ("smooth me").
                for (const std::string& g : b.wish)
                    for (const Thing& t : s.things)
                        for (std::size_t i = 0; i < t.glyphs.size(); ++i)
                            if (shows(t.glyphs[i], g) && !isOpenHand(g)) tries.push_back(rubTry(t, i));
                for (const auto& [t, i] : beings(s, b.tip))
                    tries.push_back(rubTry(*t, i));
            }
            if (const Thing* a = askerOf(b, s)) tries.push_back(tapTry("asker", glyphAt(*a, 0), true));
            for (const std::string& g : b.wish)
                if (isMood(g)) drawnWith(s, g, "mood ", tries, true);
            for (const std::string& g : b.wish)
                if (const rt::Color c = patchColour(g); c.a > 0)
                    for (const Thing& t : s.things)
                        if (sameColour(c, t.fill))
                            tries.push_back(tapTry("colour " + g, t.box.center(), true));
        }
        if (!bubble && !s.finger && ++quiet_ < kQuietTurns) return std::nullopt;
        if (bubble || s.finger) quiet_ = 0;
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

    // The next pointer event of the try.
    bool play() {
        const Step s = steps_.front();
        steps_.pop_front();
        if (s.kind == Step::Kind::Tap)
            app::autoplay::tapAt(s.at);
        else if (s.kind == Step::Kind::Press)
            app::autoplay::pressAt(s.at);
        else if (s.kind == Step::Kind::Release)
            app::autoplay::releaseAt(s.at);
        else
            app::autoplay::moveTo(s.at);
        moved(s.at);
        if (steps_.empty()) settle_ = kSettle;
        return true;
    }

    void moved(rt::Point p) {
        pointer_ = p;
        cursor_.moved(p);
    }

    std::deque<Step> steps_;
    int settle_ = 0, quiet_ = 0, probes_ = 0, nextTry_ = 0;
    Glyphs stopFor_;                                       // what STOP is to be tapped on
    std::map<std::string, std::set<std::string>> turning_; // the glyphs seen at each place
    std::optional<rt::Point> probe_; // the hand's last small move, made to see what follows it
    std::vector<Drawn> before_;      // what was drawn before it
    rt::Point pointer_{400, 300};
    std::map<std::string, std::set<std::string>> tried_;
    std::optional<Try> last_, lifted_;
    std::string lastKey_, liftedFor_;
    std::string asked_; // what the last turn saw asked
    Cursor cursor_;
    std::mt19937_64 order_; // shuffles the things seen, by the player's seed
    bool repicked_ = false; // the last try lifted the last copy again
    int failedRepicks_ = 0; // of the copy lifted last, since it was last lifted
};

} // namespace

void registerPicturePlayer() {
    app::autoplay::registerStrategy(
        kPicturePlayer,
        [](const std::vector<std::string>& args) {
            return std::make_unique<PicturePlay>(args.empty() ? 0 : std::stoull(args[0]));
        },
        [](const std::vector<std::string>& args) {
            const bool seed = args.size() == 1 && !args[0].empty() &&
                              std::all_of(args[0].begin(), args[0].end(), ::isdigit);
            return args.empty() || seed ? std::string() : std::string("takes one seed, a number");
        });
}

} // namespace cwtest
