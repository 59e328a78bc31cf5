#include "WishPictures.hpp"

#include "BubbleRules.hpp"
#include "Characters.hpp"
#include "Emoji.hpp"

#include "runtime/MovieClip.hpp"
#include "runtime/library/Symbol.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace cwtest {
namespace {

const rt::Rect kStage{0, 0, 800, 480};

// What a thing or a bubble draws, as a child compares them.
struct Drawing {
    std::set<std::string> glyphs; // glyphs and drawn pictures, no hand, arrow or sign
    std::vector<rt::Color> colours;
    std::set<std::string> words; // of its captions, without the little words
    std::string shown;           // its pictures, for a message
};

// A shape's fill a child names as a colour: not white, grey or black.
bool coloured(rt::Color c) {
    const int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    return c.a > 0 && hi - lo >= 0.08 * 255;
}

// Its glyphs with their skin tones: a child tells a girl drawn in another tone from her at a glance.
void addPicture(Drawing& d, const Seen& s) {
    for (const std::string& g : emojiOf(plain(s.text))) {
        if (isSign(g)) continue;
        d.glyphs.insert(g);
        if (patchColour(g).a > 0) d.colours.push_back(patchColour(g));
    }
    if (coloured(s.fill)) d.colours.push_back(s.fill);
    d.shown += s.text;
}

void addWords(Drawing& d, const std::string& caption) {
    static const std::set<std::string> little = {"the",  "and",  "his", "her",    "its",   "for",  "with",
                                                 "into", "onto", "off", "please", "again", "take", "put"};
    std::string word;
    for (const char c : caption + " ") {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += char(std::tolower(static_cast<unsigned char>(c)));
            continue;
        }
        if (word.size() > 2 && !little.count(word)) d.words.insert(word);
        word.clear();
    }
}

// How well a thing matches a bubble: the glyphs and colours both draw, those only one of them does, and
// then the words both say (a child looks at the pictures first).
struct Match {
    int shared = 0, apart = 0, words = 0;
    bool beats(const Match& o) const {
        if (shared != o.shared) return shared > o.shared;
        if (apart != o.apart) return apart < o.apart;
        return words > o.words;
    }
};

Match compare(const Drawing& bubble, const Drawing& thing) {
    Match m;
    for (const std::string& g : bubble.glyphs)
        (thing.glyphs.count(g) ? m.shared : m.apart) += 1;
    for (const std::string& g : thing.glyphs)
        if (!bubble.glyphs.count(g)) ++m.apart;
    const auto matched = [](rt::Color c, const std::vector<rt::Color>& in) {
        return std::any_of(in.begin(), in.end(), [&](rt::Color o) { return sameColour(c, o); });
    };
    for (rt::Color c : bubble.colours)
        (matched(c, thing.colours) ? m.shared : m.apart) += 1;
    for (rt::Color c : thing.colours)
        if (!matched(c, bubble.colours)) ++m.apart;
    for (const std::string& w : bubble.words)
        if (thing.words.count(w)) ++m.words;
    return m;
}

bool withinAny(const rt::DisplayObject* o, const std::vector<const rt::DisplayObject*>& all) {
    return std::any_of(all.begin(), all.end(), [&](const rt::DisplayObject* a) { return within(o, a); });
}

// A picture a child sees on the stage: not a room or a card, not off the stage, not under an opaque card
// or room drawn over it (the room under a close-up).
bool inSight(const Seen& s, const StageReading& stage) {
    if (s.large || s.box.intersected(kStage).empty()) return false;
    const rt::Point mid = s.box.center();
    return std::none_of(stage.seen.begin(), stage.seen.end(), [&](const Seen& o) {
        return o.kind == Seen::Kind::Picture && o.large && o.opaque && o.order > s.order &&
               o.box.contains(mid.x, mid.y);
    });
}

// A zone: a look that paints nothing and no picture below it.
bool drawsNothing(const rt::DisplayObject* o, const std::map<const rt::DisplayObject*, Drawing>& things) {
    return !things.count(o);
}

rt::Rect boxOf(const rt::DisplayObject* o) {
    const rt::MovieClip* c = const_cast<rt::DisplayObject*>(o)->asMovieClip();
    const rt::Look* l = c ? c->look() : nullptr;
    return l ? o->concatenatedMatrix().apply(l->box) : rt::Rect{};
}

} // namespace

std::optional<WishFault> wordsWithoutPicture(const StageReading& stage, const rt::DisplayObject& bubble) {
    bool balloon = false, picture = false;
    std::string words;
    for (const Seen& s : stage.seen) {
        if (!within(s.object, &bubble)) continue;
        if (s.kind == Seen::Kind::Picture && (s.balloon || s.object == &bubble)) {
            balloon = balloon || s.balloon || s.fill.a > 0;
            continue;
        }
        if (s.kind != Seen::Kind::Picture) {
            words += (words.empty() ? "" : " ") + s.text;
            continue;
        }
        const auto all = glyphs(s.text);
        // A thought or speech mark, a question mark alone say nothing of what to do.
        if (std::any_of(all.begin(), all.end(),
                        [](const std::string& g) { return g != "💭" && g != "💬" && g != "❓" && g != "❔"; }))
            picture = true;
    }
    if (!balloon || words.empty() || picture) return std::nullopt;
    return WishFault{" words only", "its bubble says \"" + words + "\" with no picture of what to do"};
}

std::optional<std::vector<WishFault>> wantedToldApart(const StageReading& stage,
                                                      const rt::DisplayObject& level,
                                                      const std::vector<const rt::DisplayObject*>& skip,
                                                      const OpenWish& open) {
    if (!open.bubble) return std::nullopt;
    Drawing asked;
    for (const Seen& s : stage.seen) {
        if (!within(s.object, open.bubble) || s.balloon || s.object == open.bubble) continue;
        if (s.kind == Seen::Kind::Picture)
            addPicture(asked, s);
        else if (s.kind == Seen::Kind::Caption)
            addWords(asked, s.text);
    }
    if (asked.glyphs.empty() && asked.colours.empty()) return std::nullopt;
    // What every thing draws, each picture and caption counted to the thing it is part of and to each
    // holder above it; a copy carried counts only as a server.
    std::map<const rt::DisplayObject*, Drawing> things;
    for (const Seen& s : stage.seen) {
        if (s.kind == Seen::Kind::Text || !within(s.object, &level) || s.object == &level || s.bubble ||
            within(s.object, open.bubble) || !inSight(s, stage))
            continue;
        const bool serving = withinAny(s.object, open.servers);
        if (withinAny(s.object, skip) && !serving) continue;
        if (s.dragged && !serving) continue;
        for (const rt::DisplayObject* o = s.object; o && o != &level; o = o->parent()) {
            Drawing& d = things[o];
            if (s.kind == Seen::Kind::Picture)
                addPicture(d, s);
            else
                addWords(d, s.text);
        }
    }
    // The servers as drawn: a zone stands for the thing it lies in, or the things drawn in it.
    const auto drawn = [&](const std::vector<const rt::DisplayObject*>& named) {
        std::vector<const rt::DisplayObject*> out;
        for (const rt::DisplayObject* o : named) {
            if (!drawsNothing(o, things)) {
                out.push_back(o);
                continue;
            }
            if (o->parent() && o->parent() != &level && !drawsNothing(o->parent(), things)) {
                out.push_back(o->parent());
                continue;
            }
            const rt::Rect zone = boxOf(o);
            if (area(zone) <= 0) continue;
            for (const Seen& s : stage.seen)
                if (s.kind == Seen::Kind::Picture && s.icon && things.count(s.object) &&
                    overlap(s.box, zone) >= std::min(area(s.box), area(zone)) / 2)
                    out.push_back(s.object);
        }
        return out;
    };
    const std::vector<const rt::DisplayObject*> servers = drawn(open.servers), places = drawn(open.places);
    // A carry's bubble may show the place too: what serves is the thing with where it goes, and the place
    // is no look-alike of the thing.
    Drawing place;
    for (const rt::DisplayObject* o : places)
        for (const std::string& g : things[o].glyphs)
            place.glyphs.insert(g);
    if (servers.empty()) return std::nullopt;
    const auto related = [&](const rt::DisplayObject* o) {
        const auto near = [&](const rt::DisplayObject* s) { return within(o, s) || within(s, o); };
        return std::any_of(servers.begin(), servers.end(), near) ||
               std::any_of(places.begin(), places.end(), near);
    };
    const rt::DisplayObject* best = nullptr;
    Match bestMatch{-1, 0, 0};
    for (const rt::DisplayObject* s : servers) {
        Drawing carried = things[s];
        for (const std::string& g : place.glyphs)
            if (asked.glyphs.count(g)) carried.glyphs.insert(g);
        for (const Drawing& d : {things[s], carried}) {
            const Match m = compare(asked, d);
            if (m.beats(bestMatch)) {
                bestMatch = m;
                best = s;
            }
        }
    }
    if (!best || bestMatch.shared == 0) return std::nullopt;
    std::vector<WishFault> faults;
    const std::string wish = "its bubble shows " + asked.shown;
    const std::string server = things[best].shown + " (" + pathIn(*best, level) + ")";
    for (const auto& [o, d] : things) {
        if (related(o) || d.glyphs.empty()) continue;
        const Match m = compare(asked, d);
        if (m.shared > 0 && !bestMatch.beats(m))
            faults.push_back({" alike " + d.shown, wish + ", which matches " + d.shown + " (" +
                                                       pathIn(*o, level) + ") as well as what serves it, " +
                                                       server});
    }
    return faults;
}

} // namespace cwtest
