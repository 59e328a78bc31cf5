// The wish bubbles as a player meets them: every level of the nine episodes played by the automatic
// player under several seeds, and at every frame on the way
// - each open bubble's tail points at its asker: its tip lies nearer the one who asks than anyone else;
// - a bubble turned to point its tail shows its picture the right way round, neither mirrored nor upside
// down;
// - each served wish was asked for with the picture of what served it: the emoji or drawn picture (a PNG
//   file) of the copy carried to the asker, or of the thing drawn where the tap (or stroke) landed, is in
//   the bubble's picture.

#include "PlayedScreens.hpp"

#include "app/autoplay/LevelView.hpp"
#include "episode/LevelBase.hpp"
#include "episode/kit/KitSettings.hpp"
#include "episode/kit/LevelKit.hpp"
#include "levels/EpisodeList.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Stage.hpp"
#include "runtime/library/Symbol.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using cwtest::PlayedRun;
using cwtest::PlayWatch;
using Skip = std::set<const rt::DisplayObject*>;

// An emoji as drawn, without the variation selector U+FE0F that only some spellings carry.
std::string plain(std::string s) {
    for (std::size_t at; (at = s.find("\xEF\xB8\x8F")) != std::string::npos;)
        s.erase(at, 3);
    return s;
}

// A drawn picture among the emoji: its file, as "[pictures/towel.png]".
std::string drawnPicture(const std::string& file) {
    const std::filesystem::path path(file);
    std::string name(1, '[');
    name += (path.parent_path().filename() / path.filename()).generic_string();
    name += ']';
    return name;
}

// The emoji and drawn pictures of a picture one by one: a cluster runs on through joiners, selectors, skin
// tones and keycaps.
std::vector<std::string> emojiOf(const std::string& s) {
    std::vector<std::string> out;
    bool join = false;
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == '[' && s.find(']', i) != std::string::npos) {
            const std::size_t end = s.find(']', i) + 1;
            out.push_back(s.substr(i, end - i));
            join = false;
            i = end;
            continue;
        }
        const unsigned char lead = s[i];
        const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? lead : lead & (0x3F >> (n - 1));
        for (std::size_t k = 1; k < n && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        const bool extends = cp == 0x200D || cp == 0x20E3 || (cp >= 0xFE00 && cp <= 0xFE0F) ||
                             (cp >= 0x1F3FB && cp <= 0x1F3FF) || (cp >= 0xE0020 && cp <= 0xE007F);
        if (out.empty() || (!extends && !join)) out.emplace_back();
        out.back() += s.substr(i, n);
        join = cp == 0x200D;
        i += n;
    }
    return out;
}

// Whether the bubble's picture shows something of what served its wish.
bool shows(const std::string& bubble, const std::string& served) {
    const auto asked = emojiOf(bubble);
    for (const std::string& e : emojiOf(served))
        if (std::find(asked.begin(), asked.end(), e) != asked.end()) return true;
    return false;
}

// A path from the level down, without the instance numbers that differ from run to run.
std::string pathIn(const rt::DisplayObject& o, const rt::DisplayObject& level) {
    std::string path;
    for (const rt::DisplayObject* p = &o; p && p != &level; p = p->parent())
        path = p->name + (path.empty() ? "" : "." + path);
    return path;
}

struct Drawn {
    const rt::MovieClip* clip;
    rt::Rect box;      // on the stage
    std::string emoji; // or its drawn picture
};

// Every look drawn under `o` (shown, painted, not see-through), bottom first, the subtrees in `skip` left
// out.
void drawn(const rt::DisplayObject& o, double alpha, const Skip& skip, std::vector<Drawn>& out) {
    if (!o.visible || skip.contains(&o)) return;
    alpha *= o.alpha;
    if (alpha < 0.05) return;
    auto& self = const_cast<rt::DisplayObject&>(o);
    if (const rt::MovieClip* c = self.asMovieClip()) {
        if (const rt::Look* l = c->look(); l && l->paint && !l->pngFrames.empty()) {
            const std::size_t frame = std::clamp<std::size_t>(c->currentFrame(), 1, l->pngFrames.size());
            out.push_back({c, o.concatenatedMatrix().apply(l->box), drawnPicture(l->pngFrames[frame - 1])});
        } else if (l && l->paint && (l->shape != rt::ShapeKind::None || !l->emoji.empty())) {
            out.push_back({c, o.concatenatedMatrix().apply(l->box), plain(l->emoji)});
        }
    }
    if (const auto* k = o.asContainer())
        for (const auto& child : k->children())
            drawn(*child, alpha, skip, out);
}

double alphaOf(const rt::DisplayObject& o) {
    double a = 1;
    for (const rt::DisplayObject* p = &o; p; p = p->parent())
        a *= p->alpha;
    return a;
}

std::vector<Drawn> drawnUnder(const rt::DisplayObject& o, const Skip& skip = {}) {
    std::vector<Drawn> out;
    if (o.effectivelyVisible()) drawn(o, o.parent() ? alphaOf(*o.parent()) : 1, skip, out);
    return out;
}

// The emoji and drawn pictures an object draws, bottom first.
std::string pictureOf(const rt::DisplayObject& o) {
    std::string s;
    for (const Drawn& d : drawnUnder(o))
        s += d.emoji;
    return s;
}

rt::Rect boundsOf(const rt::DisplayObject& o, const Skip& skip) {
    rt::Rect r;
    for (const Drawn& d : drawnUnder(o, skip))
        r = r.united(d.box);
    return r;
}

double distance(rt::Point p, const rt::Rect& r) {
    const double dx = std::fmax(std::fmax(r.x - p.x, 0.0), p.x - (r.x + r.width));
    const double dy = std::fmax(std::fmax(r.y - p.y, 0.0), p.y - (r.y + r.height));
    return std::hypot(dx, dy);
}

// The tip of the tail an open bubble draws, on the stage.
std::optional<rt::Point> tailTip(const rt::DisplayObject& bubble) {
    for (const Drawn& d : drawnUnder(bubble))
        if (const rt::Look* l = d.clip->look(); l->tail && l->shape != rt::ShapeKind::None)
            return d.clip->concatenatedMatrix().apply(*l->tail);
    return std::nullopt;
}

// The topmost picture drawn at a stage point, and whose it is.
struct Seen {
    std::string emoji, whose;
};
std::optional<Seen> pictureAt(rt::Point p, const Skip& skip, const rt::DisplayObject& level) {
    const auto all = drawnUnder(rt::Stage::current(), skip);
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (!it->emoji.empty() && it->box.contains(p.x, p.y))
            return Seen{it->emoji, pathIn(*it->clip, level)};
    return std::nullopt;
}

// Where a level keeps no clip in use for an asker, the places it stands at: the first of them that draws.
const std::map<std::pair<std::string, std::string>, std::vector<std::string>> kAskersPlaces = {
    {{"Step4_Cradlewee", "M"}, {"mom1", "mom2", "mom12"}},
    {{"Step4_Kinfold", "B"}, {"walker.innerMc.rufo", "Drufo"}}, // in the walker, or carried out of it
    {{"Step3_Cradlewee1", "H"}, {"nuvi"}},
    {{"Step2_CradleweeBaby2", "H"}, {"zoomBaby"}}, // the close-up that shows Nuvi while she is rubbed clean
    {{"Step4_Playnook", "chint"},
     {"caretaker1", "caretaker2", "caretaker3", "caretaker4", "caretaker5", "caretaker6"}},
    // Kinmuddle's Rufo has places but no clip in use; Nuvi and the nanny have none while carried.
    {{"Step1_Kinmuddle", "M"}, {"crib.rufo", "nanny2.rufo", "nanny5.rufo", "Drufo"}},
    {{"Step2_Kinmuddle", "M"},
     {"rufo1", "rufo2", "crib.rufo", "chair.rufo", "nanny3.rufo", "nanny5.rufo", "Drufo"}},
    {{"Step3_Kinmuddle", "M"},
     {"rufo1", "rufo2", "rufo3", "rufo4", "rufo5", "rufo6", "rufo7", "nanny2.rufo", "Drufo"}},
    {{"Step4_Kinmuddle", "M"}, {"rufo1", "crib.rufo", "nanny4.rufo", "Drufo"}},
    {{"Step1_Kinmuddle", "H"}, {"baby1", "baby2", "baby3", "baby4", "baby5", "baby6", "Dbaby"}},
    {{"Step2_Kinmuddle", "H"}, {"baby1", "baby2", "baby3", "baby4", "Dbaby"}},
    {{"Step3_Kinmuddle", "H"}, {"baby1", "baby2", "baby3", "baby4", "Dbaby"}},
    {{"Step4_Kinmuddle", "H"}, {"baby1", "baby2", "baby3", "baby4", "baby5", "Dbaby"}},
    {{"Step1_Kinmuddle", "N"}, {"Dnanny"}},
    {{"Step2_Kinmuddle", "N"}, {"Dnanny"}},
    {{"Step3_Kinmuddle", "N"}, {"Dnanny"}},
    {{"Step4_Kinmuddle", "N"}, {"Dnanny"}},
};

// An open bubble lies wholly on the stage with room to spare, so a child reads its edge as its edge.
constexpr double kEdgeRoom = 6;
const rt::Rect kRoomy{kEdgeRoom, kEdgeRoom, 800 - 2 * kEdgeRoom, 480 - 2 * kEdgeRoom};

bool roomy(const rt::Rect& r) {
    return r.x >= kRoomy.x && r.y >= kRoomy.y && r.x + r.width <= kRoomy.x + kRoomy.width &&
           r.y + r.height <= kRoomy.y + kRoomy.height;
}

// The character who asks: the asker's clip in use while it draws, its own copy while carried, else the
// place it is drawn at.
const rt::DisplayObject* characterOf(const cw::LevelKit& kit, const cw::Asker& a) {
    if (a.current() && !boundsOf(*a.current(), {}).empty()) return a.current().get();
    if (!a.row().copy.empty() && kit.carries(a.row().copy)) return kit.dragObject().get();
    const rt::Symbol* level = kit.level().symbol();
    const auto places = kAskersPlaces.find({level ? level->name : "", a.row().suffix});
    if (places != kAskersPlaces.end())
        for (const std::string& place : places->second)
            if (const rt::MovieClip* clip = kit.findClip(place); clip && !boundsOf(*clip, {}).empty())
                return clip;
    return a.current().get();
}

class BubbleWatch {
public:
    explicit BubbleWatch(std::string run) : run_(std::move(run)) {}

    PlayWatch watch() {
        return {[this](const rt::MouseEvent& e) { pointer(e); },
                [this](const cwtest::PlayedFrame&) { frame(); }};
    }

    // A serve: the asker's bubble last open with this wish asked for it; a serve the level scores by
    // itself was asked for by a bubble open just before it.
    void served(const cw::LevelKit& kit, const cw::Asker* asker, const std::string& wish) {
        ++serves_;
        std::vector<const Shown*> asking;
        if (asker) {
            const auto it = shown_.find(asker->row().suffix);
            if (it != shown_.end() && it->second.wish == wish) asking.push_back(&it->second);
        } else {
            for (const auto& [who, s] : shown_)
                if (s.frame == frames_) asking.push_back(&s);
        }
        if (asking.empty()) return; // no bubble asked for it
        ++compared_;
        std::string by, what;
        if (kit.dragObject()) {
            by = pictureOf(*kit.dragObject());
            what = "the carried " + pathIn(*kit.dragObject(), kit.level());
        } else if (last_) {
            by = last_->emoji;
            what = last_->whose;
        }
        std::string asked;
        for (const Shown* s : asking) {
            if (shows(s->picture, by)) return;
            asked += (asked.empty() ? "" : " or ") + s->picture;
        }
        fail(where(kit) + " " + asking.front()->who + " \"" + asking.front()->wish + "\"",
             "the bubble shows " + asked + ", served by " + (by.empty() ? "nothing drawn" : by) + " (" +
                 what + ")");
    }

    int serves() const { return serves_; }
    int compared() const { return compared_; }
    int bubbles() const { return bubbles_; }
    const std::map<std::string, std::string>& failures() const { return failures_; }

private:
    struct Shown {
        std::string who, wish, picture;
        long frame = 0; // the last frame it was seen open
    };
    struct Character {
        const cw::Asker* who;
        const rt::DisplayObject* clip;
        rt::Rect box;
    };
    struct Pointer {
        rt::Point at;
        std::string emoji, whose;
    };

    static std::string where(const cw::LevelKit& kit) {
        const rt::Symbol* s = kit.level().symbol();
        return s ? s->name : kit.level().path();
    }

    void fail(const std::string& key, const std::string& why) {
        failures_.emplace(key, why + " [" + run_ + "]");
    }

    // What the level's pictures leave out: the bubbles, the hand cursor and the hint hand.
    static Skip furniture(cw::LevelKit& kit) {
        Skip skip;
        for (const cw::Asker& a : kit.askers())
            if (auto* b = kit.findClip(a.row().bubble)) skip.insert(b);
        for (const std::string& name : {kit.kitSettings().handCursor, kit.kitSettings().hintHand})
            if (auto* h = kit.findClip(name)) skip.insert(h);
        return skip;
    }

    // The press's object: the copy carried to it, or the picture drawn where it lands.
    void pointer(const rt::MouseEvent& e) {
        const auto view = app::autoplay::LevelView::running();
        if (!view) return;
        const rt::Point p{e.stageX, e.stageY};
        // A release where the press was keeps the press's record: the tap's object, not what it picked.
        if (e.type() == rt::EventType::MOUSE_UP && last_ && last_->at.x == p.x && last_->at.y == p.y) return;
        if (const auto& copy = view.kit().dragObject()) {
            last_ = Pointer{p, pictureOf(*copy), "the carried " + pathIn(*copy, view.level())};
            return;
        }
        const auto seen = pictureAt(p, furniture(view.kit()), view.level());
        std::ostringstream at;
        at << "nothing drawn at " << p.x << "," << p.y;
        last_ = Pointer{p, seen ? seen->emoji : "", seen ? seen->whose : at.str()};
    }

    void frame() {
        ++frames_;
        const auto view = app::autoplay::LevelView::running();
        if (!view) {
            level_ = nullptr;
            return;
        }
        cw::LevelKit& kit = view.kit();
        if (&view.level() != level_) {
            level_ = &view.level();
            shown_.clear();
            last_.reset();
        }
        const Skip skip = furniture(kit);
        std::vector<Character> characters;
        for (const cw::Asker& a : kit.askers())
            if (const rt::DisplayObject* clip = characterOf(kit, a))
                characters.push_back({&a, clip, boundsOf(*clip, skip)});
        for (const cw::Asker& a : kit.askers()) {
            rt::MovieClip* bubble = kit.findClip(a.row().bubble);
            if (!bubble || !bubble->effectivelyVisible()) continue;
            const std::string picture = pictureOf(*bubble);
            const auto looks = drawnUnder(*bubble);
            const bool balloon = std::any_of(looks.begin(), looks.end(), [](const Drawn& d) {
                return d.clip->look()->shape != rt::ShapeKind::None;
            });
            if (picture.empty() || !balloon) continue; // closed or opening: no balloon with a wish in it
            ++bubbles_;
            shown_[a.row().suffix] = {a.row().suffix, a.nextAction(), picture, frames_};
            const std::string key = where(kit) + " " + a.row().suffix + " \"" + a.nextAction() + "\"";
            const std::string name = pathIn(*bubble, kit.level());
            for (const Drawn& d : looks) {
                const rt::Matrix m = d.clip->concatenatedMatrix();
                if (!d.emoji.empty() && !d.clip->look()->tail && (m.a < 0 || m.d < 0))
                    fail(key + " picture", "its bubble " + name + " draws " + d.emoji + " " +
                                               (m.a < 0 ? "mirrored" : "upside down") + " (" +
                                               pathIn(*d.clip, kit.level()) + ")");
            }
            const auto tip = tailTip(*bubble);
            if (!tip) {
                fail(key, "its bubble " + name + " shows " + picture + " with no tail");
                continue;
            }
            for (const Drawn& d : looks)
                if (d.clip->look()->tail && !roomy(d.box))
                    fail(key + " edge",
                         "its bubble " + name + " lies at " + std::to_string(std::lround(d.box.x)) + "," +
                             std::to_string(std::lround(d.box.y)) + " " +
                             std::to_string(std::lround(d.box.width)) + "x" +
                             std::to_string(std::lround(d.box.height)) + ", within " +
                             std::to_string(int(kEdgeRoom)) + " px of the stage's edge or past it");
            if (!kRoomy.contains(tip->x, tip->y))
                fail(key + " edge", "the tail of " + name + " ends off the stage");
            const Character* own = nullptr;
            for (const Character& c : characters)
                if (c.who == &a && !c.box.empty()) own = &c;
            if (!own) {
                const rt::DisplayObject* clip = characterOf(kit, a);
                fail(key, "its bubble " + name + " is open while its asker (" +
                              (clip ? pathIn(*clip, kit.level()) : "no clip in use") + ") draws nothing");
                continue;
            }
            const double mine = distance(*tip, own->box);
            for (const Character& other : characters) {
                if (other.who == &a || other.box.empty() || other.clip == own->clip) continue;
                const double theirs = distance(*tip, other.box);
                const rt::Point c = other.box.center(), o = own->box.center();
                if (theirs < mine || (theirs == mine && std::hypot(tip->x - c.x, tip->y - c.y) <
                                                            std::hypot(tip->x - o.x, tip->y - o.y))) {
                    std::ostringstream s;
                    s << "the tail of " << name << " ends at " << std::lround(tip->x) << ","
                      << std::lround(tip->y) << ", " << std::lround(theirs) << " from "
                      << other.who->row().suffix << " (" << pathIn(*other.clip, kit.level()) << ") and "
                      << std::lround(mine) << " from its asker (" << pathIn(*own->clip, kit.level())
                      << ", drawn at " << own->box.x << "," << own->box.y << " " << own->box.width << "x"
                      << own->box.height << "; the other at " << other.box.x << "," << other.box.y << " "
                      << other.box.width << "x" << other.box.height << ")";
                    fail(key, s.str());
                }
            }
        }
    }

    std::string run_;
    const cw::LevelBase* level_ = nullptr;
    long frames_ = 0;
    std::map<std::string, Shown> shown_; // by asker: the wish and picture its bubble showed when last open
    std::optional<Pointer> last_;
    int serves_ = 0, compared_ = 0, bubbles_ = 0;
    std::map<std::string, std::string> failures_;
};

struct Played {
    std::string episode;
    int seed;
};

class BubbleArt : public ::testing::TestWithParam<Played> {};

TEST_P(BubbleArt, EveryBubbleShowsWhatServesItAndPointsAtItsAsker) {
    const auto [episode, seed] = GetParam();
    BubbleWatch watch(std::string(episode) + " under seed " + std::to_string(seed));
    cw::LevelKit::watchServes([&](const cw::LevelKit& kit, const cw::Asker* a, const std::string& wish) {
        watch.served(kit, a, wish);
    });
    const PlayedRun run = cwtest::playWatched(episode, seed, watch.watch());
    cw::LevelKit::watchServes({});
    ASSERT_TRUE(run.finished) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const std::string& problem : run.problems)
        ADD_FAILURE() << "problem: " << problem;
    for (const auto& [key, why] : watch.failures())
        ADD_FAILURE() << key << ": " << why;
    EXPECT_GT(watch.compared(), 10) << "serves asked for by bubbles, of " << watch.serves();
    EXPECT_GT(watch.bubbles(), 100) << "frames with an open bubble";
}

std::vector<Played> episodesUnderThreeSeeds() {
    std::vector<Played> out;
    for (const cw::EpisodeRow& episode : cw::EPISODE_ROWS)
        for (int seed : {1, 2, 3})
            out.push_back({std::string(episode.name), seed});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, BubbleArt, ::testing::ValuesIn(episodesUnderThreeSeeds()),
                         [](const auto& info) {
                             return info.param.episode + "Seed" + std::to_string(info.param.seed);
                         });

} // namespace
