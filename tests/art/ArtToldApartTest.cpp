// Help that points where it means and things a child tells apart, in Cradlewee, Cradlewee1, CradleweeBaby2,
// Kinmuddle, Kinouting and Festoria: each of their levels played by its walkthrough, and at every frame on
// the way a table of cases, each over the levels it names:
// - what an open bubble shows is drawn on the stage as the bubble shows it, and by one kind of thing only;
// - the hint finger lies on no face, on no other thing and across no open balloon;
// - the heroine is drawn as herself; a carry is not asked for as a tap; Rufo's teddy is drawn once;
// - captions name what their pictures show, stand inside the holder they belong to, and every thing of a
//   set (a shelf, a xylophone's rows) has one; a weight has its unit beside it; the baby is drawn once;
//   nothing of a level lies against the host's buttons.
// Each case must have met what it looks at, so that a case no frame reaches fails too.

#include "Characters.hpp"
#include "Emoji.hpp"
#include "PlayedScreens.hpp"
#include "StageReading.hpp"

#include "app/autoplay/LevelView.hpp"
#include "episode/LevelBase.hpp"
#include "episode/kit/Asker.hpp"
#include "episode/kit/KitSettings.hpp"
#include "episode/kit/LevelKit.hpp"
#include "episode/kit/WishBook.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Stage.hpp"
#include "runtime/library/Symbol.hpp"
#include "tests/support/StageGeometry.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using cwtest::area;
using cwtest::at;
using cwtest::gap;
using cwtest::inkOf;
using cwtest::kStage;
using cwtest::overlap;
using cwtest::Seen;
using cwtest::StageReading;

std::vector<std::string> glyphs(const std::string& picture) {
    std::vector<std::string> out;
    for (const std::string& g : cwtest::emojiOf(cwtest::plain(picture)))
        out.push_back(cwtest::toneless(g));
    return out;
}

// A glyph of a thing to fetch or look for: not a sign, a mood or someone.
bool isThing(const std::string& g) {
    return !cwtest::isSign(g) && !cwtest::isMood(g) && !cwtest::isBeing(g);
}

const rt::MovieClip* clipOf(const Seen& s) {
    return const_cast<rt::DisplayObject*>(s.object)->asMovieClip();
}

std::string symbolOf(const Seen& s) {
    const rt::MovieClip* c = clipOf(s);
    return c && c->symbol() ? c->symbol()->name : s.where;
}

struct OpenBubble {
    std::string asker, wish;
    std::string picture, words;
    rt::Rect balloon;
};

// What one frame shows, read once for every case.
struct Now {
    cw::LevelKit& kit;
    const StageReading& stage;
    std::vector<cwtest::Character> characters;
    std::vector<OpenBubble> bubbles;
    std::vector<const Seen*> hand;    // the hint hand's pictures on the stage
    std::vector<const Seen*> props;   // the level's things: pictures not of a bubble, hand, room or carry
    std::vector<const Seen*> carried; // the copy carried

    std::string caption(const Seen& picture) const {
        for (const Seen& s : stage.seen)
            if (s.kind == Seen::Kind::Caption && s.object == picture.object) return s.text;
        return {};
    }
    std::string path(const Seen& s) const { return cwtest::pathIn(*s.object, kit.level()); }
    bool ofCharacter(const Seen& s) const {
        return std::any_of(characters.begin(), characters.end(),
                           [&](const cwtest::Character& c) { return cwtest::within(s.object, c.clip); });
    }
};

Now readNow(cw::LevelKit& kit, const StageReading& stage) {
    Now now{kit, stage, cwtest::charactersOn(kit, stage), {}, {}, {}, {}};
    std::vector<const rt::DisplayObject*> bubbleClips;
    for (const cw::Asker& a : kit.askers()) {
        rt::MovieClip* bubble = kit.findClip(a.row().bubble);
        if (!bubble || !bubble->effectivelyVisible()) continue;
        bubbleClips.push_back(bubble);
        OpenBubble open{a.row().suffix, a.nextAction(), {}, {}, {}};
        bool balloon = false;
        for (const Seen& s : stage.seen) {
            if (!cwtest::within(s.object, bubble)) continue;
            if (s.kind == Seen::Kind::Picture && s.balloon) {
                open.balloon = s.box;
                balloon = true;
            } else if (s.kind == Seen::Kind::Picture && s.object != bubble) {
                open.picture += s.text;
            } else if (s.kind != Seen::Kind::Picture) {
                open.words += (open.words.empty() ? "" : " ") + s.text;
            }
        }
        if (balloon && !open.picture.empty()) now.bubbles.push_back(open);
    }
    const rt::MovieClip* hand = kit.findClip(kit.kitSettings().hintHand);
    const rt::MovieClip* cursor = kit.findClip(kit.kitSettings().handCursor); // follows the pointer
    for (const Seen& s : stage.seen) {
        if (s.kind != Seen::Kind::Picture || s.text.empty() || !s.box.intersects(kStage)) continue;
        if (hand && cwtest::within(s.object, hand)) {
            now.hand.push_back(&s);
            continue;
        }
        if (cursor && cwtest::within(s.object, cursor)) continue;
        if (s.dragged && !s.bubble) now.carried.push_back(&s);
        if (s.bubble || s.large || s.dragged || !s.icon || !cwtest::within(s.object, &kit.level())) continue;
        if (std::any_of(bubbleClips.begin(), bubbleClips.end(),
                        [&](const rt::DisplayObject* b) { return cwtest::within(s.object, b); }))
            continue;
        now.props.push_back(&s);
    }
    return now;
}

// A case's verdict on one frame: whether it met what it looks at, and what is wrong, if anything.
struct Verdict {
    bool met = false;
    std::vector<std::string> faults;
    void fault(std::string why) { faults.push_back(std::move(why)); }
};

// Every thing an open bubble shows is drawn on the stage, outside the bubbles, as it shows it.
Verdict bubbleThingsDrawn(const Now& now) {
    Verdict v;
    for (const OpenBubble& b : now.bubbles)
        for (const std::string& g : glyphs(b.picture)) {
            if (!isThing(g)) continue;
            v.met = true;
            const auto shows = [&](const Seen* s) {
                const auto own = glyphs(s->text);
                return std::find(own.begin(), own.end(), g) != own.end();
            };
            const bool drawn = std::any_of(now.props.begin(), now.props.end(), shows) ||
                               std::any_of(now.carried.begin(), now.carried.end(), shows);
            if (!drawn)
                v.fault("the bubble of " + b.asker + " \"" + b.words + "\" shows " + g +
                        ", and nothing on the stage is drawn so");
        }
    return v;
}

// What an open bubble shows is drawn by one kind of thing: two things alike, one wanted and one refused,
// leave a child guessing.
Verdict bubbleThingsTold(const Now& now) {
    Verdict v;
    for (const OpenBubble& b : now.bubbles)
        for (const std::string& g : glyphs(b.picture)) {
            if (!isThing(g)) continue;
            std::map<std::string, std::string> kinds; // symbol -> caption
            for (const Seen* s : now.props)
                if (glyphs(s->text).front() == g) kinds[symbolOf(*s)] = now.caption(*s);
            if (kinds.empty()) continue;
            v.met = true;
            if (kinds.size() > 1) {
                std::string named;
                for (const auto& [symbol, words] : kinds)
                    named += (named.empty() ? "\"" : ", \"") + words + "\"";
                v.fault("the bubble of " + b.asker + " \"" + b.words + "\" shows " + g +
                        ", drawn alike by things captioned " + named);
            }
        }
    return v;
}

// The hint finger lies on no character's face.
Verdict fingerOffFaces(const Now& now) {
    Verdict v;
    for (const Seen* h : now.hand) {
        v.met = true;
        for (const cwtest::Character& c : now.characters)
            if (area(c.face) > 0 && !cwtest::within(c.clip, rt::Stage::current().dragged()) &&
                overlap(inkOf(*h), c.face) > 0.1 * area(c.face))
                v.fault("the finger at " + at(inkOf(*h)) + " lies on the face of " + c.name + " at " +
                        at(c.face));
    }
    return v;
}

// The hint finger covers no thing of the level: a child takes what lies under a finger for what it means.
Verdict fingerOffThings(const Now& now) {
    Verdict v;
    for (const Seen* h : now.hand) {
        v.met = true;
        for (const Seen* s : now.props) {
            const rt::Rect ink = inkOf(*s);
            if (!now.ofCharacter(*s) && area(ink) > 0 && overlap(inkOf(*h), ink) > 0.25 * area(ink))
                v.fault("the finger at " + at(inkOf(*h)) + " covers " +
                        std::to_string(std::lround(100 * overlap(inkOf(*h), ink) / area(ink))) + "% of " +
                        s->text + " (" + now.path(*s) + " at " + at(ink) + ")");
        }
    }
    return v;
}

// The hint finger lies clear of every open balloon: drawn across one, it reads as part of the wish.
Verdict fingerOffBalloons(const Now& now) {
    Verdict v;
    for (const Seen* h : now.hand)
        for (const OpenBubble& b : now.bubbles) {
            v.met = true;
            if (overlap(inkOf(*h), b.balloon) > 0)
                v.fault("the finger at " + at(inkOf(*h)) + " lies across the balloon of " + b.asker + " \"" +
                        b.words + "\" at " + at(b.balloon));
        }
    return v;
}

// The heroine is drawn as a girl, her mood beside her, never as a thing or a mood alone.
Verdict heroineHerself(const Now& now) {
    Verdict v;
    for (const cw::Asker& a : now.kit.askers()) {
        if (a.row().suffix != "H") continue;
        const rt::DisplayObject* clip = cwtest::askerClip(now.kit, a, now.stage);
        if (!clip) continue;
        for (const Seen& s : now.stage.seen) {
            if (s.kind != Seen::Kind::Picture || s.text.empty() || !cwtest::within(s.object, clip) ||
                !s.box.intersects(kStage))
                continue;
            v.met = true;
            if (glyphs(s.text).front() != "👧")
                v.fault("the heroine " + now.path(s) + " is drawn as " + s.text);
            break; // her own picture is the first she draws
        }
    }
    return v;
}

// A chair is never called a table, on the stage or in a bubble.
Verdict chairNoTable(const Now& now) {
    Verdict v;
    static const std::regex table("\\btable\\b");
    for (const Seen* s : now.props) {
        if (glyphs(s->text).front() != "🪑") continue;
        v.met = true;
        if (std::regex_search(now.caption(*s), table))
            v.fault("a chair " + now.path(*s) + " is captioned \"" + now.caption(*s) + "\"");
    }
    for (const OpenBubble& b : now.bubbles)
        if (std::regex_search(b.words, table)) {
            v.met = true;
            const auto g = glyphs(b.picture);
            if (std::find(g.begin(), g.end(), "🪑") != g.end())
                v.fault("the bubble \"" + b.words + "\" shows a chair");
        }
    return v;
}

// Things a child tells apart by their words: every thing on Kinmuddle level 3's shelf and every row of
// Kinouting level 2's xylophone says what it is, in its own caption or one drawn within it.
Verdict setCaptioned(const Now& now) {
    static const std::set<std::string> named = {
        "Btoy1",  "Btoy2", "Btoy3",   "Btoy4",        "Btoy5",          "Btoy6",         "pencil",
        "mirror", "book",  "dustbin", "xyloMc.redMc", "xyloMc.greenMc", "xyloMc.pinkMc", "xyloMc.blueMc"};
    Verdict v;
    for (const Seen& s : now.stage.seen) {
        if (s.kind != Seen::Kind::Picture || !s.box.intersects(kStage) || !named.count(now.path(s))) continue;
        v.met = true;
        if (std::none_of(now.stage.seen.begin(), now.stage.seen.end(), [&](const Seen& c) {
                return c.kind == Seen::Kind::Caption && cwtest::within(c.object, s.object);
            }))
            v.fault(now.path(s) + " (" + (s.text.empty() ? std::string("a shape") : s.text) +
                    ") has no caption");
    }
    return v;
}

// One of the cast draws each of `things` it has once: a second teddy floating over Rufo's head is another
// teddy, not the one he plays with. What a character drawn within another has is that one's.
Verdict drawnOnce(const Now& now, const std::set<std::string>& things) {
    Verdict v;
    for (const cwtest::Character& c : now.characters) {
        std::map<std::string, std::vector<std::string>> drawnAt; // thing -> the pictures that draw it
        for (const Seen& s : now.stage.seen) {
            if (s.kind != Seen::Kind::Picture || s.text.empty() || !s.box.intersects(kStage) ||
                !cwtest::within(s.object, c.clip) ||
                std::any_of(now.characters.begin(), now.characters.end(), [&](const cwtest::Character& d) {
                    return d.clip != c.clip && cwtest::within(d.clip, c.clip) &&
                           cwtest::within(s.object, d.clip);
                }))
                continue;
            std::set<std::string> own;
            for (const std::string& g : glyphs(s.text))
                if (things.count(g) && own.insert(g).second)
                    drawnAt[g].push_back(now.path(s) + " at " + at(s.box));
        }
        v.met = v.met || !drawnAt.empty();
        for (const auto& [g, where] : drawnAt)
            if (where.size() > 1) v.fault(c.name + " draws " + g + " twice: " + where[0] + ", " + where[1]);
    }
    return v;
}

// A weight read off the scales has its unit drawn right beside it, on its line: the number alone is the
// display's, the unit the scales' own.
constexpr double kUnitGap = 8; // px between the weight's box and its unit's
Verdict weightHasUnit(const Now& now) {
    static const std::regex weight("^\\s*[0-9]+\\.[0-9]+\\s*$");
    Verdict v;
    for (const Seen& s : now.stage.seen) {
        if (s.kind != Seen::Kind::Text || !std::regex_search(s.text, weight)) continue;
        v.met = true;
        const bool unit = std::any_of(now.stage.seen.begin(), now.stage.seen.end(), [&](const Seen& u) {
            const double after = u.box.x - (s.box.x + s.box.width);
            return u.kind != Seen::Kind::Picture && u.text == "kg" && after > -kUnitGap && after < kUnitGap &&
                   std::fabs(u.box.y - s.box.y) < s.box.height / 2;
        });
        if (!unit) v.fault("the weight \"" + s.text + "\" at " + at(s.box) + " has no unit beside it");
    }
    return v;
}

// The baby is drawn once: in his crib or in someone's arms, not in both.
Verdict babyDrawnOnce(const Now& now) {
    Verdict v;
    std::vector<const Seen*> babies;
    for (const Seen* s : now.props) {
        const auto all = glyphs(s->text);
        if (std::find(all.begin(), all.end(), "👶") != all.end()) babies.push_back(s);
    }
    v.met = !babies.empty();
    if (babies.size() > 1)
        v.fault("the baby is drawn as " + babies[0]->text + " (" + now.path(*babies[0]) + " at " +
                at(inkOf(*babies[0])) + ") and as " + babies[1]->text + " (" + now.path(*babies[1]) + " at " +
                at(inkOf(*babies[1])) + ")");
    return v;
}

// A caption of a thing in an outlined holder (a tray, a shelf) stands inside the holder, clear of its
// outline and rounded corners: one the outline runs across reads as cut.
constexpr double kHolderRoom = 12;
Verdict captionsInHolders(const Now& now) {
    Verdict v;
    for (const Seen& c : now.stage.seen) {
        if (c.kind != Seen::Kind::Caption || c.bubble) continue;
        for (const rt::DisplayObject* up = c.object->parent(); up; up = up->parent()) {
            const rt::MovieClip* holder = const_cast<rt::DisplayObject*>(up)->asMovieClip();
            const rt::Look* look = holder ? holder->look() : nullptr;
            if (!look || look->shape == rt::ShapeKind::None || look->stroke.a == 0 || !look->paint) continue;
            const rt::Rect box = holder->concatenatedMatrix().apply(look->box);
            if (box.width * box.height > 800 * 480 / 4) break; // a room or a card, not a holder
            v.met = true;
            const rt::Rect room{box.x + kHolderRoom, box.y + kHolderRoom, box.width - 2 * kHolderRoom,
                                box.height - 2 * kHolderRoom};
            if (c.box.intersected(room) != c.box)
                v.fault("the caption \"" + c.text + "\" at " + at(c.box) + " is cut by the edge of " +
                        cwtest::pathIn(*holder, now.kit.level()) + " at " + at(box));
            break;
        }
    }
    return v;
}

// Nothing of the level lies against a button of the host: a child taps the thing and leaves the level.
constexpr double kButtonRoom = 8;
Verdict clearOfHostButtons(const Now& now) {
    Verdict v;
    for (const cwtest::Button& b : now.stage.buttons) {
        if (cwtest::within(b.object, &now.kit.level())) continue;
        for (const Seen* s : now.props) {
            v.met = true;
            if (gap(s->box, b.box) < kButtonRoom)
                v.fault(s->text + " (" + now.path(*s) + " at " + at(s->box) + ") lies " +
                        std::to_string(std::lround(gap(s->box, b.box))) + " px from the host's button " +
                        b.where + " at " + at(b.box));
        }
    }
    return v;
}

// A wish the level serves by a carry and by no tap is not asked for as a tap.
Verdict carryNotTap(const Now& now) {
    Verdict v;
    const cw::WishBook& rows = now.kit.wishes();
    for (const OpenBubble& b : now.bubbles) {
        const auto serves = [&](const auto& r) { return r.asker == b.asker && r.wish == b.wish; };
        if (!std::any_of(rows.drops().begin(), rows.drops().end(), serves)) continue;
        v.met = true;
        if (b.words.rfind("tap ", 0) == 0 && std::none_of(rows.taps().begin(), rows.taps().end(), serves))
            v.fault("the bubble of " + b.asker + " asks \"" + b.words + "\" for the wish " + b.wish +
                    ", which only a carry serves");
    }
    return v;
}

// The invisible zones (places to tap or drop on) of the level, not the room's, with their stage boxes.
void zonesOf(const rt::DisplayObject& o, std::vector<std::pair<const rt::MovieClip*, rt::Rect>>& out) {
    if (!o.visible) return;
    if (const rt::MovieClip* c = const_cast<rt::DisplayObject&>(o).asMovieClip())
        if (const rt::Look* l = c->look(); l && !l->paint && c->totalFrames() == 1) { // not a blank pose
            const rt::Rect box = o.concatenatedMatrix().apply(l->box);
            if (area(box) < area(kStage) / 4) out.emplace_back(c, box);
        }
    if (const auto* k = o.asContainer())
        for (const auto& child : k->children())
            zonesOf(*child, out);
}

// A finger that shows what to take points at a thing drawn: with nothing carried, the zone under its tip
// and any zone it mostly covers has a thing drawn in it, unless the zone is a character's own (a finger on
// someone means them).
Verdict fingerAtDrawnThing(const Now& now) {
    Verdict v;
    if (!now.carried.empty()) return v; // where to put it down: a place, a person
    std::vector<std::pair<const rt::MovieClip*, rt::Rect>> zones;
    zonesOf(now.kit.level(), zones);
    for (const Seen* h : now.hand) {
        const rt::Rect ink = inkOf(*h);
        // A hand that does not point (an open hand) has no tip: only what it covers counts.
        const rt::Point tip = cwtest::tipOf(*h).value_or(rt::Point{-1e6, -1e6});
        const auto smallest = std::min_element(zones.begin(), zones.end(), [&](const auto& a, const auto& b) {
            const bool inA = a.second.contains(tip.x, tip.y), inB = b.second.contains(tip.x, tip.y);
            return inA != inB ? inA : area(a.second) < area(b.second);
        });
        for (std::size_t i = 0; i < zones.size(); ++i) {
            const auto& [zone, box] = zones[i];
            const bool pointed = smallest != zones.end() && i == std::size_t(smallest - zones.begin()) &&
                                 box.contains(tip.x, tip.y);
            if (!pointed && overlap(ink, box) <= area(box) / 2) continue;
            if (std::any_of(now.characters.begin(), now.characters.end(),
                            [&](const cwtest::Character& c) { return cwtest::within(zone, c.clip); }))
                continue;
            v.met = true;
            const bool drawn = std::any_of(now.props.begin(), now.props.end(), [&](const Seen* s) {
                const rt::Point mid = s->box.center();
                return isThing(glyphs(s->text).front()) && box.contains(mid.x, mid.y);
            });
            if (!drawn)
                v.fault("the finger at " + at(ink) + " points at " + cwtest::pathIn(*zone, now.kit.level()) +
                        " at " + at(box) + ", where no thing is drawn");
        }
    }
    return v;
}

struct Case {
    std::string name;
    std::vector<std::string> levels; // screens, "Kinmuddle-level2"; an episode's name: all its levels
    std::function<Verdict(const Now&)> check;
};

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"the bubble's things are drawn as it shows them",
         {"Kinmuddle-level2", "Cradlewee1-level1", "CradleweeBaby2-level4", "Kinouting-level2"},
         bubbleThingsDrawn},
        {"the bubble's thing is told apart from its look-alikes", {"Cradlewee1-level3"}, bubbleThingsTold},
        {"the finger lies on no face", {"Cradlewee"}, fingerOffFaces},
        {"the finger covers no thing", {"Kinmuddle-level1", "CradleweeBaby2-level4"}, fingerOffThings},
        {"the finger points at a thing to take", {"CradleweeBaby2-level4"}, fingerAtDrawnThing},
        {"the finger lies clear of the balloons", {"CradleweeBaby2-level2"}, fingerOffBalloons},
        {"a carry is not asked for as a tap",
         {"CradleweeBaby2-level1", "CradleweeBaby2-level3"},
         carryNotTap},
        {"the heroine is drawn as herself", {"Cradlewee"}, heroineHerself},
        {"a chair is not called a table", {"Kinmuddle-level1"}, chairNoTable},
        {"every thing of a set is captioned", {"Kinmuddle-level3", "Kinouting-level2"}, setCaptioned},
        {"Rufo plays with one teddy",
         {"Festoria-level2"},
         [](const Now& now) { return drawnOnce(now, {"🧸"}); }},
        {"a weight says its unit", {"Cradlewee1-level4"}, weightHasUnit},
        {"the baby is drawn once", {"Cradlewee1-level1"}, babyDrawnOnce},
        {"captions stand inside their holders", {"CradleweeBaby2-level2"}, captionsInHolders},
        {"nothing lies against the host's buttons",
         {"CradleweeBaby2-level3", "CradleweeBaby2-level4"},
         clearOfHostButtons},
    };
    return all;
}

// The entry of a case's levels that covers a level ("Kinmuddle-level2"), or null.
const std::string* covering(const Case& c, const std::string& level) {
    const std::string episode = level.substr(0, level.find('-'));
    const auto it = std::find_if(c.levels.begin(), c.levels.end(),
                                 [&](const std::string& l) { return l == level || l == episode; });
    return it == c.levels.end() ? nullptr : &*it;
}

// The level part of a screen's name: "Kinmuddle-level2-popup" -> "Kinmuddle-level2".
std::string levelOf(const std::string& screen) {
    static const std::regex level("^([A-Za-z0-9]+-level[0-9]+)");
    std::smatch m;
    return std::regex_search(screen, m, level) ? m[1].str() : std::string();
}

class ArtToldApart : public ::testing::TestWithParam<std::string> {};

TEST_P(ArtToldApart, HelpPointsWhereItMeansAndThingsAreToldApart) {
    const std::string episode = GetParam();
    std::map<std::string, int> met;            // case in level -> frames it met what it looks at
    std::map<std::string, std::string> faults; // case, level and fault -> its first sight
    const cwtest::PlayedRun run = cwtest::playWatched(
        episode, 1, {{}, [&](const cwtest::PlayedFrame& f) {
                         if (!f.ticked) return;
                         const auto view = app::autoplay::LevelView::running();
                         if (!view) return;
                         const std::string level = levelOf(f.screen);
                         const StageReading stage = cwtest::readStage(rt::Stage::current());
                         const Now now = readNow(view.kit(), stage);
                         for (const Case& c : cases()) {
                             const std::string* entry = covering(c, level);
                             if (!entry) continue;
                             const Verdict v = c.check(now);
                             if (v.met) ++met[c.name + " in " + *entry];
                             // A fault once per case, level and thing: the same words but for where it is
                             // drawn.
                             static const std::regex numbers("[0-9]+");
                             for (const std::string& why : v.faults)
                                 if (faults
                                         .try_emplace(c.name + ", " + level + ": " +
                                                          std::regex_replace(why, numbers, "#"),
                                                      why + " [" + cwtest::whereSeen(f) + "]")
                                         .second)
                                     cwtest::pictureOfFailure(level + " " + c.name);
                         }
                     }});
    ASSERT_TRUE(run.finished) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const Case& c : cases())
        for (const std::string& level : c.levels) {
            if (level.substr(0, level.find('-')) != episode) continue;
            EXPECT_GT(met[c.name + " in " + level], 0)
                << c.name << ": no frame of " << level << " showed what it looks at";
        }
    for (const auto& [what, why] : faults)
        ADD_FAILURE() << what.substr(0, what.find(": ")) << ": " << why;
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, ArtToldApart,
                         ::testing::Values("Cradlewee", "Cradlewee1", "CradleweeBaby2", "Kinmuddle",
                                           "Kinouting", "Festoria"),
                         [](const auto& info) { return info.param; });

} // namespace
