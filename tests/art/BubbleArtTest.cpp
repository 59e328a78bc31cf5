// The wish bubbles as a player meets them: every level of the nine episodes played by the automatic
// player under several seeds, and at every frame on the way
// - each open bubble's tail points at its asker: its tip ends on the asker's drawn box (within an
//   antialiased rim of it), and nearer the one who asks than any other character (tests/art/Characters.hpp);
// - no bubble shows its picture or words without its balloon, and no open balloon lies over a
//   character's face;
// - a bubble turned to point its tail shows its picture the right way round, neither mirrored nor upside
//   down;
// - each served wish was asked for with the picture of what served it, as it is drawn at that moment: the
//   first glyph of the copy carried to the asker, or of the thing drawn where the tap landed, is in the
//   bubble's picture, and every thing the bubble shows is drawn by what served it, by where it went (the
//   pictures under the drop, or those a drop zone there stands for) or by the asker; a face showing a
//   mood is drawn somewhere on the stage; hands, arrows and signs only say what to do;
// - and the open balloon lay over neither the thing that served it nor where it went;
// - and at every frame an open balloon hides no more than a sliver of any thing drawn whose glyphs its wish
//   does not name (the next wish's thing, a neighbour on the shelf): a child looks for what is hidden.

#include "BubbleRules.hpp"
#include "Characters.hpp"
#include "Emoji.hpp"
#include "Planted.hpp"
#include "PlayedScreens.hpp"
#include "StageReading.hpp"

#include "app/autoplay/LevelView.hpp"
#include "episode/LevelBase.hpp"
#include "episode/kit/KitSettings.hpp"
#include "episode/kit/LevelKit.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Stage.hpp"
#include "runtime/library/Symbol.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using cwtest::area;
using cwtest::at;
using cwtest::Character;
using cwtest::emojiOf;
using cwtest::glyphs;
using cwtest::has;
using cwtest::overlap;
using cwtest::pathIn;
using cwtest::PlayedFrame;
using cwtest::PlayedRun;
using cwtest::PlayWatch;
using cwtest::Seen;
using cwtest::StageReading;
using Skip = std::set<const rt::DisplayObject*>;

constexpr double kFaceShare = 0.15;         // of a face under a balloon: a child no longer sees who it is
constexpr double kThingShare = 0.25;        // of a thing under a balloon: the wish hides what it asks for
constexpr double kZoneArea = 800 * 480 / 4; // a zone larger than this is a room, not a place

// The pictures of a bubble and everything else that is drawn, from the stage as read.
bool inside(const Seen& s, const rt::DisplayObject* o) {
    return cwtest::within(s.object, o);
}

std::string pictureOf(const rt::DisplayObject& o, const StageReading& stage) {
    std::string s;
    for (const Seen& seen : stage.seen)
        if (seen.kind == Seen::Kind::Picture && inside(seen, &o)) s += seen.text;
    return s;
}

// An open bubble lies wholly on the stage with room to spare, so a child reads its edge as its edge.
constexpr double kEdgeRoom = 6;
const rt::Rect kRoomy{kEdgeRoom, kEdgeRoom, 800 - 2 * kEdgeRoom, 480 - 2 * kEdgeRoom};

bool roomy(const rt::Rect& r) {
    return r.x >= kRoomy.x && r.y >= kRoomy.y && r.x + r.width <= kRoomy.x + kRoomy.width &&
           r.y + r.height <= kRoomy.y + kRoomy.height;
}

// The glyphs a thing shows in any of its looks: a switch drawn off shows its on look too, a thing's other
// states are its own.
void statesOf(const rt::DisplayObject& o, std::vector<std::string>& out) {
    const rt::MovieClip* clip = const_cast<rt::DisplayObject&>(o).asMovieClip();
    const rt::Symbol* symbol = clip ? clip->symbol() : nullptr;
    if (!symbol) return;
    const auto add = [&](const rt::Look& l) {
        for (const std::string& g : glyphs(l.emoji))
            out.push_back(g);
    };
    if (symbol->hasLook) add(symbol->look);
    for (const rt::FrameLook& f : symbol->frameLooks)
        add(f.look);
}

// The invisible drop and tap zones under a stage point, smallest first.
void zonesAt(const rt::DisplayObject& o, rt::Point p, std::vector<rt::Rect>& out) {
    if (!o.visible) return;
    auto& self = const_cast<rt::DisplayObject&>(o);
    if (const rt::MovieClip* c = self.asMovieClip())
        if (const rt::Look* l = c->look(); l && !l->paint) {
            const rt::Rect box = o.concatenatedMatrix().apply(l->box);
            if (box.contains(p.x, p.y)) out.push_back(box);
        }
    if (const auto* k = o.asContainer())
        for (const auto& child : k->children())
            zonesAt(*child, p, out);
}

// What a player sees at a stage point as the thing there: the pictures under it (no room, no card, no
// bubble, not the copy carried, not the hands) and those that the smallest zone under it stands for (half
// of the picture in the zone).
struct Thing {
    std::string picture, whose;
    rt::Rect box;
    rt::Color fill{0, 0, 0, 0}; // a shape's colour
    const rt::DisplayObject* object = nullptr;
};
std::vector<Thing> thingsAt(rt::Point p, const StageReading& stage, const Skip& skip,
                            const cw::LevelKit& kit) {
    std::vector<rt::Rect> zones;
    zonesAt(kit.level(), p, zones);
    std::sort(zones.begin(), zones.end(),
              [](const rt::Rect& a, const rt::Rect& b) { return area(a) < area(b); });
    std::vector<Thing> out;
    for (auto it = stage.seen.rbegin(); it != stage.seen.rend(); ++it) {
        const Seen& s = *it;
        if (s.kind != Seen::Kind::Picture || s.large || s.bubble || s.dragged) continue;
        if (std::any_of(skip.begin(), skip.end(), [&](const rt::DisplayObject* o) { return inside(s, o); }))
            continue;
        if (!cwtest::within(s.object, &kit.level())) continue;
        const bool under = s.box.contains(p.x, p.y);
        const bool stoodFor =
            !zones.empty() && area(zones.front()) < kZoneArea &&
            overlap(s.box, zones.front()) >= std::fmin(area(s.box), area(zones.front())) / 2;
        if (under || stoodFor)
            out.push_back({s.text, pathIn(*s.object, kit.level()), s.box, s.fill, s.object});
    }
    return out;
}

class BubbleWatch {
public:
    explicit BubbleWatch(std::string run) : run_(std::move(run)) {}

    PlayWatch watch() {
        return {[this](const rt::MouseEvent& e) { pointer(e); }, [this](const PlayedFrame& f) { frame(f); }};
    }

    // A serve: the asker's bubble last open with this wish asked for it; a serve the level scores by
    // itself was asked for by a bubble open just before it whose wish closes with it (one still asking
    // on the next frame is served later, by what the kit serves it with).
    void served(const cw::LevelKit& kit, const cw::Asker* asker, const std::string& wish) {
        ++serves_;
        std::vector<Shown> asking;
        if (asker) {
            const auto it = shown_.find(asker->row().suffix);
            if (it != shown_.end() && it->second.wish == wish) asking.push_back(it->second);
        } else {
            for (const auto& [who, s] : shown_)
                if (s.frame == frames_) asking.push_back(s);
        }
        if (asking.empty()) return; // no bubble asked for it
        Served e = servedNow(kit, asker);
        if (!asker) {
            scored_.push_back({std::move(asking), std::move(e)});
            return;
        }
        ++compared_;
        judge(asking, e);
        // The balloon hid neither the thing nor where it went.
        const Shown& first = asking.front();
        if (const auto b = balloons_.find(asker->row().suffix); b != balloons_.end())
            for (const Thing& t : e.things)
                if (!t.picture.empty() && area(t.box) > 0 &&
                    overlap(b->second, t.box) > kThingShare * area(t.box))
                    fail(e.level + " " + first.who + " \"" + first.wish + "\" covers",
                         "its open balloon at " + at(b->second) + " lies over " +
                             std::to_string(std::lround(100 * overlap(b->second, t.box) / area(t.box))) +
                             "% of " + t.picture + " (" + t.whose + " at " + at(t.box) +
                             "), what it asks for" + e.seen);
    }

    // The scores the level added by itself, judged against the bubbles that closed with them.
    void settleScores() {
        for (Scored& s : scored_) {
            std::erase_if(s.asking, [&](const Shown& asked) {
                const auto now = shown_.find(asked.who);
                return now != shown_.end() && now->second.frame == frames_ && now->second.wish == asked.wish;
            });
            if (!s.asking.empty()) judge(s.asking, s.served);
        }
        scored_.clear();
    }

    int serves() const { return serves_; }
    // The serves of an asker's wish compared with its bubble: a score the level adds by itself is judged
    // too, but says nothing of whether the kit's serves are watched.
    int compared() const { return compared_; }
    int bubbles() const { return bubbles_; }
    const std::map<std::string, std::string>& failures() const { return failures_; }

private:
    struct Shown {
        std::string who, wish, picture;
        long frame = 0; // the last frame it was seen open
    };
    struct Pointer {
        rt::Point at;
        std::string emoji, whose;
        rt::Rect box;
        const rt::DisplayObject* object = nullptr;
    };

    // What served a wish, as the stage shows it at the serve.
    struct Served {
        std::string level, seen;           // where, for the messages
        std::string by, what;              // the pictures of what served and its name
        bool rub = false;                  // served by a stroke
        std::vector<Thing> things;         // the served thing where it stood, and where it went
        std::vector<std::string> present;  // the glyphs drawn by what took part
        std::vector<std::string> anywhere; // the glyphs drawn on the stage
        bool someone = false;              // one of the cast took part
    };
    struct Scored {
        std::vector<Shown> asking;
        Served served;
    };

    // What served, read from the stage now: the copy carried and where it went, what a stroke rubbed (with
    // the copy carried as its tool), or what the tap landed on; and what is drawn by all that took part.
    Served servedNow(const cw::LevelKit& kit, const cw::Asker* asker) const {
        const StageReading stage = cwtest::readStage(rt::Stage::current());
        const Skip skip = furniture(kit);
        Served e;
        e.level = where(kit);
        e.seen = " [" + cwtest::whereSeen(frame_) + "]";
        e.rub = lastType_ == rt::EventType::MOUSE_MOVE;
        if (carried(kit)) {
            e.by = pictureOf(*kit.dragObject(), stage);
            e.what = "the carried " + pathIn(*kit.dragObject(), kit.level());
            if (picked_)
                e.things.push_back({picked_->emoji, picked_->whose, picked_->box, {}, picked_->object});
        }
        if (e.rub && under_) {
            // The tool of a stroke: the copy carried, or the thing tapped just before the stroke began.
            for (const auto& tool : {press_, pressBefore_})
                if (tool && !carried(kit) && tool->object != under_->object) {
                    e.by += tool->emoji;
                    e.what += (e.what.empty() ? "" : " or ") + tool->whose;
                    e.things.push_back({tool->emoji, tool->whose, tool->box, {}, tool->object});
                }
            e.by = under_->emoji + e.by;
            e.what = under_->whose + (e.what.empty() ? "" : " with " + e.what);
        } else if (!carried(kit) && last_) {
            e.by = last_->emoji;
            e.what = last_->whose;
            e.things.push_back({last_->emoji, last_->whose, last_->box, {}, last_->object});
        }
        if (last_)
            for (const Thing& t : thingsAt(last_->at, stage, skip, kit))
                e.things.push_back(t);
        // Drawn by what took part: the served thing, where it went, the asker; someone shown is anyone who
        // takes part (a character drawn in a mood shows a face, not its own glyph).
        const std::vector<Character> characters = cwtest::charactersOn(kit, stage);
        const auto isCharacter = [&](const rt::DisplayObject* o) {
            return o && std::any_of(characters.begin(), characters.end(),
                                    [&](const Character& c) { return cwtest::within(o, c.clip); });
        };
        e.present = glyphs(e.by);
        e.someone = carried(kit) && isCharacter(kit.dragObject().get());
        if (carried(kit)) statesOf(*kit.dragObject(), e.present);
        for (const Thing& t : e.things) {
            for (const std::string& g : glyphs(t.picture))
                e.present.push_back(g);
            if (t.object) statesOf(*t.object, e.present);
            e.someone = e.someone || isCharacter(t.object);
        }
        if (asker)
            if (const rt::DisplayObject* clip = cwtest::askerClip(kit, *asker, stage))
                for (const std::string& g : glyphs(pictureOf(*clip, stage)))
                    e.present.push_back(g);
        for (const Seen& s : stage.seen)
            if (s.kind == Seen::Kind::Picture && !s.bubble)
                for (const std::string& g : glyphs(s.text))
                    e.anywhere.push_back(g);
        return e;
    }

    // A wish asked for by one of these bubbles was served as E shows.
    void judge(const std::vector<Shown>& asking, const Served& e) {
        std::string named;
        for (const Shown& s : asking)
            named += (named.empty() ? "" : " or ") + s.picture;
        const Shown& first = asking.front();
        const std::string key = e.level + " " + first.who + " \"" + first.wish + "\"";
        const auto servedBy = glyphs(e.by);
        // The bubble shows the thing as it is drawn: its first glyph (a stroke's: the rubbed thing's or the
        // tool's).
        const auto showsServed = [&](const Shown& s) {
            const auto asked = glyphs(s.picture);
            if (e.rub)
                return std::any_of(servedBy.begin(), servedBy.end(),
                                   [&](const auto& g) { return has(asked, g); });
            return !servedBy.empty() && has(asked, servedBy.front());
        };
        if (!std::any_of(asking.begin(), asking.end(), showsServed))
            fail(key + " serve", "the bubble shows " + named + ", served by " +
                                     (e.by.empty() ? "nothing drawn" : e.by) + " (" + e.what + ")" + e.seen);
        // Every thing the bubble shows is drawn by what took part; a patch of colour may be a shape of that
        // colour there; a mood is a face anywhere.
        const auto patchThere = [&](const std::string& g) {
            return std::any_of(e.things.begin(), e.things.end(), [&](const Thing& t) {
                return cwtest::sameColour(cwtest::patchColour(g), t.fill);
            });
        };
        // A mood beside someone or something says how they feel or what to do (a hug, a yawn); a bubble of
        // moods alone asks for a face, and one of them is on the stage.
        const auto asked = glyphs(first.picture);
        const bool onlyMoods = std::all_of(asked.begin(), asked.end(), [](const std::string& g) {
            return cwtest::isSign(g) || cwtest::isMood(g);
        });
        const bool moodShown = std::any_of(asked.begin(), asked.end(), [&](const std::string& g) {
            return cwtest::isMood(g) && has(e.anywhere, g);
        });
        std::string missing;
        for (const std::string& g : asked) {
            if (cwtest::isSign(g) || has(e.present, g) || patchThere(g)) continue;
            if (cwtest::isMood(g) && (!onlyMoods || moodShown)) continue;
            if (cwtest::isBeing(g) && !cwtest::isMood(g) && e.someone) continue;
            missing += g;
        }
        if (!missing.empty()) {
            std::string drawn;
            for (const Thing& t : e.things)
                drawn += (drawn.empty() ? "" : ", ") + (t.picture.empty() ? "a shape" : t.picture) + " (" +
                         t.whose + ")";
            fail(key + " thing", "the bubble shows " + first.picture + ": " + missing +
                                     " is drawn by neither what served it (" +
                                     (e.by.empty() ? "nothing" : e.by) + ", " + e.what +
                                     ") nor where it went (" + (drawn.empty() ? "nothing" : drawn) +
                                     ") nor the asker" + e.seen);
        }
    }

    static std::string where(const cw::LevelKit& kit) {
        const rt::Symbol* s = kit.level().symbol();
        return s ? s->name : kit.level().path();
    }

    void fail(const std::string& key, const std::string& why) {
        if (failures_.emplace(key, why + " [" + run_ + "]").second)
            cwtest::pictureOfFailure(run_ + " " + key);
    }

    // The kit's copy follows the pointer (not gliding home, not left where it was given).
    static bool carried(const cw::LevelKit& kit) {
        return kit.dragObject() && rt::Stage::current().dragged() == kit.dragObject().get();
    }

    // What the level's pictures leave out: the bubbles, the hand cursor and the hint hand.
    static Skip furniture(const cw::LevelKit& kit) {
        Skip skip;
        for (const cw::Asker& a : kit.askers())
            if (auto* b = kit.findClip(a.row().bubble)) skip.insert(b);
        for (const std::string& name : {kit.kitSettings().handCursor, kit.kitSettings().hintHand})
            if (auto* h = kit.findClip(name)) skip.insert(h);
        return skip;
    }

    // The press's object: the copy carried to it, or the picture drawn where it lands; and what a move
    // passes over (a stroke rubs it).
    void pointer(const rt::MouseEvent& e) {
        const auto view = app::autoplay::LevelView::running();
        if (!view) return;
        lastType_ = e.type();
        const rt::Point p{e.stageX, e.stageY};
        const StageReading stage = cwtest::readStage(rt::Stage::current());
        const auto things = thingsAt(p, stage, furniture(view.kit()), view.kit());
        // The topmost picture under the pointer, not one a zone there stands for.
        const auto top = std::find_if(things.begin(), things.end(), [&](const Thing& t) {
            return !t.picture.empty() && t.box.contains(p.x, p.y);
        });
        const Pointer under = top != things.end()
                                  ? Pointer{p, top->picture, top->whose, top->box, top->object}
                                  : Pointer{p, "", "nothing drawn at " + at(p), {}, nullptr};
        under_ = under;
        // A release where the press was keeps the press's record: the tap's object, not what it picked.
        if (e.type() == rt::EventType::MOUSE_UP && last_ && last_->at.x == p.x && last_->at.y == p.y) return;
        if (carried(view.kit())) {
            const auto& copy = view.kit().dragObject();
            last_ = Pointer{
                p, pictureOf(*copy, stage), "the carried " + pathIn(*copy, view.level()), {}, copy.get()};
            return;
        }
        if (e.type() == rt::EventType::MOUSE_MOVE) return; // a move picks nothing
        last_ = under;
        if (e.type() == rt::EventType::MOUSE_DOWN) {
            pressBefore_ = press_;
            press_ = last_;
        }
    }

    void frame(const PlayedFrame& f) {
        ++frames_;
        frame_ = f;
        const auto view = app::autoplay::LevelView::running();
        if (!view) {
            settleScores(); // no bubble is open between screens
            level_ = nullptr;
            return;
        }
        cw::LevelKit& kit = view.kit();
        if (&view.level() != level_) {
            settleScores(); // the last level's bubbles are gone
            level_ = &view.level();
            shown_.clear();
            balloons_.clear();
            last_.reset();
            press_.reset();
            pressBefore_.reset();
            picked_.reset();
            under_.reset();
        }
        // The thing a copy was lifted from: the press that lifted it.
        if (carried(kit) && !carrying_) picked_ = press_;
        carrying_ = carried(kit);
        const StageReading stage = cwtest::readStage(rt::Stage::current());
        const std::vector<Character> characters = cwtest::charactersOn(kit, stage);
        for (const cw::Asker& a : kit.askers())
            bubble(kit, a, stage, characters);
        settleScores();
    }

    void bubble(const cw::LevelKit& kit, const cw::Asker& a, const StageReading& stage,
                const std::vector<Character>& characters) {
        rt::MovieClip* bubble = kit.findClip(a.row().bubble);
        balloons_.erase(a.row().suffix);
        if (!bubble || !bubble->effectivelyVisible()) return;
        const std::string key = where(kit) + " " + a.row().suffix + " \"" + a.nextAction() + "\"";
        const std::string name = pathIn(*bubble, kit.level());
        const std::string seen = " [" + cwtest::whereSeen(frame_) + "]";
        const Seen* balloon = nullptr;
        std::string hint; // the picture and words drawn in the bubble besides its balloon
        std::string picture;
        for (const Seen& s : stage.seen) {
            if (!inside(s, bubble)) continue;
            // The balloon: the look with the tail, or the bubble's own shape; the bubble's own puff while it
            // opens is neither balloon nor wish.
            if (s.kind == Seen::Kind::Picture && (s.balloon || s.object == bubble)) {
                const rt::MovieClip* clip = const_cast<rt::DisplayObject*>(s.object)->asMovieClip();
                if (clip && clip->look()->shape != rt::ShapeKind::None && (s.balloon || !balloon))
                    balloon = &s;
                continue;
            }
            if (s.kind == Seen::Kind::Picture) picture += s.text;
            hint +=
                (hint.empty() ? "" : " ") + (s.kind == Seen::Kind::Picture ? s.text : "\"" + s.text + "\"");
        }
        if (!balloon) {
            if (!hint.empty())
                fail(key + " bare",
                     "its bubble " + name + " shows " + hint + " with no balloon around it" + seen);
            return;
        }
        if (picture.empty()) return; // open, but with no wish in it
        ++bubbles_;
        shown_[a.row().suffix] = {a.row().suffix, a.nextAction(), picture, frames_};
        balloons_[a.row().suffix] = balloon->box;
        hidesNothingElse(kit, stage, characters, *balloon, picture, key, name, seen);
        for (const Seen& s : stage.seen) {
            if (!inside(s, bubble) || s.kind != Seen::Kind::Picture || s.text.empty()) continue;
            const rt::Matrix m = s.object->concatenatedMatrix();
            const rt::MovieClip* clip = const_cast<rt::DisplayObject*>(s.object)->asMovieClip();
            if (clip && !clip->look()->tail && (m.a < 0 || m.d < 0))
                fail(key + " picture", "its bubble " + name + " draws " + s.text + " " +
                                           (m.a < 0 ? "mirrored" : "upside down") + " (" +
                                           pathIn(*s.object, kit.level()) + ")" + seen);
        }
        const rt::MovieClip* balloonClip = const_cast<rt::DisplayObject*>(balloon->object)->asMovieClip();
        const rt::Look* look = balloonClip->look();
        if (!look->tail) {
            fail(key, "its bubble " + name + " shows " + picture + " with no tail" + seen);
            return;
        }
        const rt::Point tip = balloonClip->concatenatedMatrix().apply(*look->tail);
        if (!roomy(balloon->box))
            fail(key + " edge", "its bubble " + name + " lies at " + at(balloon->box) + ", within " +
                                    std::to_string(int(kEdgeRoom)) + " px of the stage's edge or past it" +
                                    seen);
        if (!kRoomy.contains(tip.x, tip.y))
            fail(key + " edge", "the tail of " + name + " ends off the stage" + seen);
        for (const Character& c : characters) {
            const double covered = overlap(balloon->box, c.face);
            if (area(c.face) > 0 && covered > kFaceShare * area(c.face))
                fail(key + " face", "its balloon " + name + " at " + at(balloon->box) + " lies over " +
                                        std::to_string(std::lround(100 * covered / area(c.face))) +
                                        "% of the face of " + c.name + " (at " + at(c.face) + ")" + seen);
        }
        const auto own = std::find_if(characters.begin(), characters.end(), [&](const Character& c) {
            return std::find(c.askers.begin(), c.askers.end(), &a) != c.askers.end();
        });
        if (own == characters.end()) {
            const rt::DisplayObject* clip = cwtest::askerClip(kit, a, stage);
            fail(key, "its bubble " + name + " is open while its asker (" +
                          (clip ? pathIn(*clip, kit.level()) : "no clip in use") + ") draws nothing" + seen);
            return;
        }
        for (const cwtest::BubbleFault& fault : cwtest::tailFaults(tip, *own, characters, name))
            fail(key + fault.subject, fault.why + seen);
    }

    // An open balloon over a thing its wish does not name hides that thing (tests/art/BubbleRules.hpp).
    void hidesNothingElse(const cw::LevelKit& kit, const StageReading& stage,
                          const std::vector<Character>& characters, const Seen& balloon,
                          const std::string& picture, const std::string& key, const std::string& name,
                          const std::string& seen) {
        for (const cwtest::BubbleFault& fault :
             cwtest::thingsHidden(stage, kit.level(), furniture(kit), characters, balloon, picture, name))
            fail(key + fault.subject, fault.why + seen);
    }

    std::string run_;
    const cw::LevelBase* level_ = nullptr;
    long frames_ = 0;
    PlayedFrame frame_;
    std::map<std::string, Shown> shown_; // by asker: the wish and picture its bubble showed when last open
    std::map<std::string, rt::Rect> balloons_; // by asker: its open balloon now
    // The last press or release's object, the last press's, the lifting press's, what the pointer is over.
    std::optional<Pointer> last_, press_, pressBefore_, picked_, under_;
    std::string lastType_; // of the last pointer event
    bool carrying_ = false;
    std::vector<Scored> scored_; // this frame's scores the level added by itself
    int serves_ = 0, compared_ = 0, bubbles_ = 0;
    std::map<std::string, std::string> failures_;
};

// How much of its bubbles a walkthrough must show for the checks to have looked at something: serves
// compared with an open bubble's picture, and frames with a bubble open. An episode of a few short levels
// says less in its tests/<episode>/cases/BubblesSeen.inc; every other episode meets the default.
struct BubblesSeen {
    std::string episode;
    int compared = 11, frames = 101;
};

BubblesSeen leastSeen(const std::string& episode) {
    static const std::vector<BubblesSeen> rows = {
#include "cases/BubblesSeen.inc"
    };
    for (const BubblesSeen& row : rows)
        if (row.episode == episode) return row;
    return {episode};
}

// Plays with the watch told of every serve, and reports what it found.
void watchBubbles(const std::function<PlayedRun(const PlayWatch&)>& play, BubbleWatch& watch) {
    cw::LevelKit::watchServes([&](const cw::LevelKit& kit, const cw::Asker* a, const std::string& wish) {
        watch.served(kit, a, wish);
    });
    const PlayedRun run = play(watch.watch());
    cw::LevelKit::watchServes({});
    watch.settleScores(); // a score on the last frame
    ASSERT_TRUE(run.finished) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const std::string& problem : run.problems)
        ADD_FAILURE() << "problem: " << problem;
    for (const auto& [key, why] : watch.failures())
        ADD_FAILURE() << key << ": " << why;
}

class BubbleArt : public ::testing::TestWithParam<cwtest::Played> {};

TEST_P(BubbleArt, EveryBubbleShowsWhatServesItAndPointsAtItsAsker) {
    const auto [episode, seed] = GetParam();
    BubbleWatch watch(std::string(episode) + " under seed " + std::to_string(seed));
    watchBubbles([&](const PlayWatch& w) { return cwtest::playWatched(episode, seed, w); }, watch);
    const BubblesSeen least = leastSeen(episode);
    EXPECT_GE(watch.compared(), least.compared) << "serves asked for by bubbles, of " << watch.serves();
    EXPECT_GE(watch.bubbles(), least.frames) << "frames with an open bubble";
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, BubbleArt, ::testing::ValuesIn(cwtest::episodesUnderThreeSeeds()),
                         [](const auto& info) { return cwtest::playedName(info.param); });

// The bubble check judges the game's own frames: a look planted into the frames of a level as its
// walkthrough plays it, breaking a rule of the open bubble, is reported by the walkthroughs' own watch.
struct PlantedBreach {
    const char* name;
    const char* symbol;  // planted under the open balloon's middle, or at its tail's tip
    const char* planted; // its instance name: "girl7" is one of the cast
    bool atTail;
    const char* subject; // the finding it makes, after the wish
};

TEST(BubbleCheck, ReportsABreachPlantedOnTheGamesFrames) {
    const cwtest::PlantedLooks looks(R"("giraffe": {"look": {"emoji": "🦒", "box": [60, 60]}},
                                        "girl": {"look": {"emoji": "👧", "box": [60, 60]}})");
    for (const PlantedBreach& c :
         {PlantedBreach{"a thing its wish does not name, under its balloon", "giraffe", "plantedThing", false,
                        "\" hides 🦒"},
          PlantedBreach{"another character at its tail's tip", "girl", "girl7", true, "\" tail girl7"}}) {
        const cwtest::Plant plant = [&](cw::LevelKit& kit,
                                        const PlayedFrame&) -> std::shared_ptr<rt::DisplayObject> {
            const StageReading stage = cwtest::readStage(rt::Stage::current());
            const auto balloon = std::find_if(stage.seen.begin(), stage.seen.end(), [&](const Seen& s) {
                return s.balloon && s.tail && cwtest::within(s.object, &kit.level());
            });
            auto look = balloon == stage.seen.end() ? nullptr : looks.make(c.symbol, c.planted);
            if (!look) return nullptr;
            const rt::Point at = kit.level().globalToLocal(c.atTail ? *balloon->tail : balloon->box.center());
            look->x = at.x;
            look->y = at.y;
            // Under the bubble: below the level's child that holds it.
            const rt::DisplayObject* holder = balloon->object;
            while (holder->parent() && holder->parent() != &kit.level())
                holder = holder->parent();
            kit.level().addChildAt(look,
                                   c.atTail ? kit.level().numChildren() : kit.level().getChildIndex(holder));
            return look;
        };
        BubbleWatch watch(std::string("Cradlewee level 1 with ") + c.name);
        const std::vector<std::string> failures = cwtest::failuresOf([&] {
            watchBubbles(
                [&](const PlayWatch& w) {
                    return cwtest::playWatched(cwtest::oneLevel("Cradlewee", 1), 1,
                                               cwtest::plantedIn(w, plant));
                },
                watch);
        });
        EXPECT_TRUE(std::any_of(failures.begin(), failures.end(),
                                [&](const std::string& m) { return m.find(c.subject) != std::string::npos; }))
            << c.name << ": " << failures.size() << " failures, none with " << c.subject;
    }
}

// The bubbles a level's script opens (in its own order, by hand as a child might), which no walkthrough
// may meet.
class ScriptedBubbles : public ::testing::TestWithParam<cwtest::Scripted> {};

TEST_P(ScriptedBubbles, EveryBubbleShowsWhatServesItAndPointsAtItsAsker) {
    BubbleWatch watch(cwtest::scriptedRun(GetParam()));
    watchBubbles([&](const PlayWatch& w) { return cwtest::playScripted(GetParam(), w); }, watch);
    EXPECT_GT(watch.bubbles(), 0) << "frames with an open bubble: a level's script meets its wishes";
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptedBubbles, ::testing::ValuesIn(cwtest::episodeScripts(false)),
                         [](const auto& info) { return cwtest::scriptedName(info.param); });

} // namespace
