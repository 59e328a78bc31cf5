#include "ScreenChecks.hpp"

#include "Emoji.hpp"

#include "app/autoplay/LevelView.hpp"
#include "episode/LevelBase.hpp"
#include "episode/kit/KitSettings.hpp"
#include "episode/kit/LevelKit.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/library/Symbol.hpp"
#include "tests/support/StageGeometry.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace cwtest {
namespace {

// Why `words` are not plain words, or empty. A number may count things ("5 sheets", "1 of 5") or be a
// score, a clock or a card's level; after a name ("mash 9") it is a frame or an instance number.
std::string whyNotPlain(const std::string& words, bool caption) {
    static const std::regex underscore("_"), camel("[a-z][A-Z]"), glued("[A-Za-z][0-9]|[0-9][A-Za-z]"),
        dotted("[A-Za-z0-9]\\.[A-Za-z]"), bracket("[(){}\\[\\]]"), counted("[A-Za-z] [0-9]+$"),
        level("^level [0-9]+$"), counter("[0-9]+ of [0-9]+$"), fraction("[0-9]/[0-9]"),
        placeholder("^0+\\.0+$");
    // The engine's and the art's own words for states and parts, never a player's.
    static const std::regex internal(
        "\\b(rating|intro|jake|blank|normal|canAct|popup|levelup|hint|zone|hit|copy|symbol|instance|frame|"
        "label|mc|btn|android|undefined|null)\\b|^lost$",
        std::regex::icase);
    if (std::regex_search(words, underscore)) return "an underscore";
    if (std::regex_search(words, camel)) return "a name in camel case";
    if (std::regex_search(words, glued)) return "a number glued to a word";
    if (std::regex_search(words, dotted)) return "a file or dotted name";
    if (std::regex_search(words, bracket)) return "a note in brackets";
    if (std::regex_search(words, fraction)) return "a frame count";
    if (caption && std::regex_search(words, counted) && !std::regex_search(words, level) &&
        !std::regex_search(words, counter))
        return "a frame or instance number after a name";
    if (std::regex_search(words, placeholder)) return "a reading of nothing";
    if (std::regex_search(words, internal)) return "an internal name";
    return {};
}

} // namespace

// The same few hundred texts come back on every frame: each is judged once.
std::string notPlain(const std::string& words, bool caption) {
    static std::map<std::pair<std::string, bool>, std::string> judged;
    auto [it, fresh] = judged.try_emplace({words, caption});
    if (fresh) it->second = whyNotPlain(words, caption);
    return it->second;
}

namespace {

constexpr double kOverlapPx = kRimArea;   // two pills may touch at their antialiased rims, no more
constexpr double kCoveredShare = 1.0 / 3; // of a caption's pill under a picture: letters gone

constexpr double kFaceShare = 0.15;  // of a caption or a face, whichever is smaller: the face is hidden
constexpr double kSpeckShare = 0.25; // of its caption: a picture too small to be what the caption names
constexpr double kNearThing = 8;     // px under another thing: the caption reads as that thing's too
constexpr double kAcross = 1.0 / 3;  // of a caption's width in another thing's column: between two
constexpr double kOnThing = 0.25;    // of a caption's box on another thing's ink: on it
constexpr double kWhollyOn = 0.95;   // of a caption's box on a thing's ink: it reads as that thing's name
constexpr double kSceneShare = 0.25; // of the stage under a holder's pictures: a scene, not a thing
// Of a face under another thing's glyph: half of it gone, a child no longer sees who it is. The shipped
// things over faces are a rider's mount at her chin (18%) and the tissue and sponge a wipe lays on Rufo's
// face (28%, 44%).
constexpr double kThingOnFace = 0.5;
// Of a face under clothes the character wears: more than a rim. The shipped clothes lie wholly below the
// face; a shirt drawn at the mouth covers a fifth of it.
constexpr double kWornOnFace = 0.05;
constexpr double kCutPx = 2; // px of a glyph's ink past the stage's edge or under a shape: a rim
// Of a glyph under an opaque shape across its top: its width and its height from the top. More and the
// thing's top is gone; the shipped rails and rows over a thing's top lie over a tenth to a fifth of it.
constexpr double kAcrossTop = 0.8;
constexpr double kTopShare = 0.25;

// What a picture draws: a drawn picture fills its box, emoji glyphs stand in a row in it.
rt::Rect inkSeen(const Seen& s) {
    return s.text.front() == '[' ? s.box : inkOf(s.box, s.text);
}

// Whether `o` is drawn as part of any of `holders`.
bool withinAny(const rt::DisplayObject* o, const std::vector<const rt::DisplayObject*>& holders) {
    return std::any_of(holders.begin(), holders.end(), [&](const auto* h) { return within(o, h); });
}

// The symbol a caption belongs to, to find it in the art.
std::string symbolOf(const rt::DisplayObject* o) {
    const rt::MovieClip* c = o ? const_cast<rt::DisplayObject*>(o)->asMovieClip() : nullptr;
    return c && c->symbol() ? c->symbol()->name : "";
}
// A copy of one of the cast (Drufo) is carried, glides home or waits off the stage: what it passes over
// is the child's doing.
bool isCopy(const Character& ch) {
    const std::string own = ch.name.substr(ch.name.rfind('.') + 1);
    return own.size() > 1 && own[0] == 'D' && std::islower(static_cast<unsigned char>(own[1]));
}

// Clothes a character wears lie on its body, below the face: a top, a dress or trousers drawn over the
// face (a shirt over the mouth) is a body drawn apart from its head. A hat or a bow belongs on the head.
bool worn(const std::string& picture) {
    static const std::set<std::string> clothes = {"👕",    "👚", "👗",    "👖",    "🧥", "👔",
                                                  "🩳", "👘", "🥻", "🩱", "🩲"};
    const auto all = emojiOf(plain(picture));
    return std::any_of(all.begin(), all.end(), [](const std::string& g) { return clothes.count(g) > 0; });
}

// A caption under an opaque card or room drawn above it shows nothing (the level's under its popup, the
// settings screen's under the credits page).
bool hiddenUnderCard(const StageReading& r, const Seen& c) {
    return coveredByOpaque(
        c.box, c.order, r.seen, [](const Seen& o) { return o.kind == Seen::Kind::Picture && o.large; },
        Hides::Any);
}

} // namespace

void Findings::add(const PlayedFrame& f, const std::string& subject, const std::string& detail) {
    const std::string episode = f.screen.substr(0, f.screen.find('-'));
    auto [it, fresh] = first_.try_emplace(episode + ": " + subject);
    if (fresh) {
        it->second = whereSeen(f) + ": " + detail;
        pictureOfFailure(f.screen + " " + subject);
    }
}

void Findings::report(const std::string& what, const std::string& run) const {
    std::ostringstream s;
    for (const auto& [subject, detail] : first_)
        s << "\n  " << subject << " -- " << detail;
    EXPECT_TRUE(first_.empty()) << what << " in " << run << ":" << s.str();
}

void ScreenChecks::report(const std::string& run) const {
    const std::pair<Findings ScreenChecks::*, const char*> kinds[] = {
        {&ScreenChecks::buttons, "buttons without an icon or a word"},
        {&ScreenChecks::words, "texts that are not plain words"},
        {&ScreenChecks::cut, "texts cut by their box or the stage"},
        {&ScreenChecks::through, "captions that show through a see-through card"},
        {&ScreenChecks::crowded, "captions on one another or on a bubble"},
        {&ScreenChecks::covered, "captions covered by a picture"},
        {&ScreenChecks::hidden, "bubbles on buttons or under them"},
        {&ScreenChecks::onButton, "captions on buttons"},
        {&ScreenChecks::onFace, "captions on faces"},
        {&ScreenChecks::column, "captions in another thing's column"},
        {&ScreenChecks::orphan, "captions of things not drawn"},
        {&ScreenChecks::thingOnFace, "things drawn over a character's face"},
        {&ScreenChecks::cutGlyph, "glyphs cut by the stage's edge or at their top by a shape"},
        {&ScreenChecks::colour, "captions that name another colour than their thing's"},
        {&ScreenChecks::unpictured, "bubbles with words and no picture"},
        {&ScreenChecks::lookAlike, "bubbles whose picture does not single out what serves them"},
        {&ScreenChecks::finger, "hint fingers that do not serve, or lie on a button or a face"},
    };
    for (const auto& [findings, what] : kinds)
        (this->*findings).report(what, run);
}

FrameCast castOfRunningLevel(const StageReading& r) {
    FrameCast cast;
    const auto view = app::autoplay::LevelView::running();
    if (!view) return cast;
    const cw::LevelKit& kit = view.kit();
    cast.characters = charactersOn(kit, r);
    for (const auto& a : kit.askers())
        if (const auto* b = kit.findClip(a.row().bubble)) cast.bubbles.push_back(b);
    const rt::DisplayObject* cursor = kit.findClip(kit.kitSettings().handCursor);
    const rt::DisplayObject* hint = kit.findClip(kit.kitSettings().hintHand);
    for (const rt::DisplayObject* h :
         {cursor, hint, static_cast<const rt::DisplayObject*>(kit.dragObject().get())})
        if (h) cast.hands.push_back(h);
    for (const rt::DisplayObject* h : {cursor, static_cast<const rt::DisplayObject*>(kit.dragObject().get())})
        if (h) cast.followPointer.push_back(h);
    cast.level = &kit.level();
    cast.wishes = openWishesOf(kit);
    cast.wanted = wantedNow(kit);
    return cast;
}

// Every open bubble shows a picture, and the picture of an open wish singles out what serves it
// (tests/art/WishPictures.hpp).
void ScreenChecks::wishPictures(const PlayedFrame& f, const StageReading& r, const FrameCast& cast) {
    const std::string level = f.screen.substr(0, f.screen.find('-', f.screen.find('-') + 1));
    // The askers' bubbles and any other balloon drawn (a bubble a level plays by itself for someone who
    // is no asker): the look with the tail, or the clip holding it.
    std::set<const rt::DisplayObject*> bubbles(cast.bubbles.begin(), cast.bubbles.end());
    for (const Seen& s : r.seen)
        if (s.balloon && !withinAny(s.object, cast.bubbles)) {
            const auto* k = s.object->asContainer();
            bubbles.insert(k && !k->children().empty() ? s.object : s.object->parent());
        }
    for (const rt::DisplayObject* b : bubbles)
        if (const auto fault = b ? wordsWithoutPicture(r, *b) : std::nullopt)
            unpictured.add(f, level + " " + b->name + fault->subject, fault->why);
    if (!cast.level) return;
    std::vector<const rt::DisplayObject*> skip = cast.bubbles;
    skip.insert(skip.end(), cast.hands.begin(), cast.hands.end());
    for (const OpenWish& w : cast.wishes) {
        const auto faults = wantedToldApart(r, *cast.level, skip, w);
        if (!faults) continue;
        ++wishesCompared;
        for (const WishFault& fault : *faults)
            lookAlike.add(f, level + " " + w.asker + " \"" + w.wish + "\"" + fault.subject, fault.why);
    }
}

void ScreenChecks::frame(const PlayedFrame& f, const StageReading& r, const FrameCast& cast) {
    const std::vector<Character>& characters = cast.characters;
    const std::vector<const rt::DisplayObject*>& bubbles = cast.bubbles;
    // The bubbles are checked with their wishes, the hands and the copy carried follow the player.
    std::vector<const rt::DisplayObject*> hands = bubbles;
    hands.insert(hands.end(), cast.hands.begin(), cast.hands.end());
    thingsOnFaces(f, r, characters, hands);
    wishPictures(f, r, cast);
    std::vector<const rt::DisplayObject*> notFingers = bubbles;
    notFingers.insert(notFingers.end(), cast.followPointer.begin(), cast.followPointer.end());
    for (const FingerFault& fault : fingerFaults(r, cast.wanted, characters, notFingers, fingersJudged))
        finger.add(f, fault.subject, fault.why);
    for (const Seen& s : r.seen) {
        if (s.kind == Seen::Kind::Picture) {
            glyphCut(f, r, s, hands, characters);
            continue;
        }
        if (const std::string why = notPlain(s.text, s.kind == Seen::Kind::Caption); !why.empty())
            words.add(f, '"' + s.text + '"', why + " (" + s.where + ")");
        if (s.clipped)
            cut.add(f, '"' + s.text + "\" cut",
                    "by its box, a clip rectangle or a glow at " + at(s.box) + " (" + s.where + ")");
        if (!cwtest::wholeOnStage(s.box))
            cut.add(f, '"' + s.text + "\" off the stage", at(s.box) + " (" + s.where + ")");
        if (s.kind == Seen::Kind::Caption) {
            captionNamesItsColour(f, r, s);
            showsThrough(f, r, s);
            crowdedCaption(f, r, s);
            coveredCaption(f, r, s);
            const bool wish = std::any_of(bubbles.begin(), bubbles.end(),
                                          [&](const rt::DisplayObject* b) { return within(s.object, b); });
            if (!wish && !hiddenUnderCard(r, s)) {
                captionOnButtonOrFace(f, r, s, characters);
                captionInItsColumn(f, r, s);
            }
        }
    }
    for (const Button& b : r.buttons) {
        // The button's own box drawn alone says nothing; an emoji, a drawn sign or a word inside it does.
        const bool says = std::any_of(r.seen.begin(), r.seen.end(), [&](const Seen& s) {
            return within(s.object, b.object) && middleIn(s.box, b.box) &&
                   (s.kind != Seen::Kind::Picture || s.icon || s.object != b.object);
        });
        if (!says)
            buttons.add(f, b.where.substr(b.where.rfind('.') + 1),
                        "no icon or word inside " + at(b.box) + " (" + b.where + ")");
        bubbleOnButton(f, r, b);
    }
}

// A thing drawn over a character's face hides who it is: any glyph drawn after the face but the
// character's own parts and what it holds (pictures inside its clip), the copy a child carries, the
// hand cursor and the hint hand, and another character (a nanny's arm round Rufo is checked as his);
// and of its own parts, no clothes it wears.
void ScreenChecks::thingsOnFaces(const PlayedFrame& f, const StageReading& r,
                                 const std::vector<Character>& characters,
                                 const std::vector<const rt::DisplayObject*>& hands) {
    for (const Character& ch : characters) {
        if (area(ch.face) <= 0 || isCopy(ch) || withinAny(ch.clip, hands)) continue;
        const auto face = std::find_if(r.seen.begin(), r.seen.end(), [&](const Seen& s) {
            return s.kind == Seen::Kind::Picture && within(s.object, ch.clip) && !s.text.empty() &&
                   firstGlyph(s.box, s.text).x == ch.face.x && firstGlyph(s.box, s.text).y == ch.face.y;
        });
        const int order = face == r.seen.end() ? -1 : face->order;
        for (const Seen& o : r.seen) {
            if (o.kind != Seen::Kind::Picture || !o.icon || o.order <= order || o.bubble || o.large ||
                o.dragged || withinAny(o.object, hands) ||
                std::any_of(characters.begin(), characters.end(),
                            [&](const Character& c) { return &c != &ch && within(o.object, c.clip); }))
                continue;
            const rt::Rect ink = inkSeen(o);
            const double share = overlap(ink, ch.face) / area(ch.face);
            const bool own = within(o.object, ch.clip) &&
                             std::none_of(characters.begin(), characters.end(), [&](const Character& c) {
                                 return &c != &ch && within(c.clip, ch.clip) && within(o.object, c.clip);
                             });
            if (own && worn(o.text) && share > kWornOnFace)
                thingOnFace.add(f, o.text + " worn over the face of " + ch.name,
                                std::to_string(int(share * 100)) + "% of the face at " + at(ch.face) +
                                    " under its own " + o.where + " at " + at(ink));
            if (!within(o.object, ch.clip) && share > kThingOnFace)
                thingOnFace.add(f, o.text + " on the face of " + ch.name,
                                std::to_string(int(share * 100)) + "% of the face at " + at(ch.face) +
                                    " under " + o.where + " at " + at(ink));
        }
    }
}

// A glyph cut by the stage's edge, or at its top by an opaque shape, shows a broken thing (the hand
// cursor and the hint hand follow the player's taps to the edge).
void ScreenChecks::glyphCut(const PlayedFrame& f, const StageReading& r, const Seen& s,
                            const std::vector<const rt::DisplayObject*>& hands,
                            const std::vector<Character>& characters) {
    if (!s.icon || s.dragged || s.text.empty() || withinAny(s.object, hands)) return;
    const rt::Rect ink = inkSeen(s);
    if (ink.empty()) return;
    const rt::Rect shown = ink.intersected(kStage);
    if (!shown.empty() && (shown.width < ink.width - kCutPx || shown.height < ink.height - kCutPx))
        cutGlyph.add(f, s.text + " cut by the stage's edge", at(ink) + " (" + s.where + ")");
    // An opaque shape laid across a glyph's top (a lid over a flower's head) leaves a stalk without its
    // thing. Shapes before a thing's foot (a blanket, a crib's rail, a body in front of a door) leave its
    // top, where a child sees what it is; one of the cast sits or stands before a thing (the mother on
    // her sofa). A copy waiting off the stage shows nothing, and under a screen laid over this one (a
    // popup and its buttons, a close-up) the glyph is that screen's business.
    if (shown.empty()) return;
    for (const Seen& o : r.seen)
        if (o.kind == Seen::Kind::Picture && (o.large || o.panel) && o.order > s.order &&
            overlap(o.box, ink) > 0)
            return;
    for (const Seen& o : r.seen) {
        if (o.kind != Seen::Kind::Picture || o.order <= s.order || !o.opaque || o.large || o.bubble ||
            o.dragged || within(s.object, o.object) || withinAny(o.object, hands) ||
            std::any_of(r.buttons.begin(), r.buttons.end(),
                        [&](const Button& b) { return within(o.object, b.object); }) ||
            std::any_of(characters.begin(), characters.end(),
                        [&](const Character& c) { return within(o.object, c.clip); }))
            continue;
        const rt::Rect over = ink.intersected(o.box);
        if (over.empty() || over.y > ink.y + kCutPx || over.width < kAcrossTop * ink.width ||
            over.height < kTopShare * ink.height || over.y + over.height >= ink.y + ink.height - kCutPx)
            continue;
        cutGlyph.add(f, s.text + " cut at its top by " + o.where.substr(o.where.rfind('.') + 1),
                     std::to_string(int(100 * over.height / ink.height)) + "% of " + s.where + " at " +
                         at(ink) + " from the top under the shape " + o.where + " at " + at(o.box));
    }
}

// A caption on a button reads as the button's word, and one on a face hides who it is.
void ScreenChecks::captionOnButtonOrFace(const PlayedFrame& f, const StageReading& r, const Seen& c,
                                         const std::vector<Character>& characters) {
    if (c.dragged) return;
    // A button under an opaque card or room drawn above it (the host's menu under its splash) is not
    // seen there.
    const auto underCard = [&](const Button& b) {
        // A button's order is that of the first picture drawn after it began.
        return coveredByOpaque(
            b.box, b.order - 1, r.seen,
            [&](const Seen& o) {
                return o.kind == Seen::Kind::Picture && (o.panel || o.large) && !within(b.object, o.object);
            },
            Hides::Any);
    };
    for (const Button& b : r.buttons)
        if (!within(c.object, b.object) && !within(b.object, c.object) &&
            overlap(c.box, b.box) > kOverlapPx && !underCard(b))
            onButton.add(f, '"' + c.text + "\" on " + b.where.substr(b.where.rfind('.') + 1),
                         "the caption at " + at(c.box) + " (" + c.where + "), the button at " + at(b.box) +
                             " (" + b.where + ")");
    for (const Character& ch : characters) {
        const double share = overlap(c.box, ch.face) / std::fmin(area(c.box), area(ch.face));
        if (share > kFaceShare)
            onFace.add(f, '"' + c.text + "\" on the face of " + ch.name,
                       std::to_string(int(share * 100)) + "% of the caption at " + at(c.box) + " (" +
                           c.where + ") on the face at " + at(ch.face));
    }
}

// A caption stands under its own thing (or over it, at the stage's foot): in its column, and close to
// no other thing, so that it reads as no one else's; and under something drawn, not under nothing or
// a speck (a thing hidden, used or put away takes its caption with it). A word placed by itself names
// the thing that holds it.
void ScreenChecks::captionInItsColumn(const PlayedFrame& f, const StageReading& r, const Seen& c) {
    if (c.dragged || c.bubble) return;
    rt::Rect own;
    for (const rt::DisplayObject* owner = c.object; owner && own.empty(); owner = owner->parent()) {
        for (const Seen& o : r.seen)
            if (o.kind == Seen::Kind::Picture && within(o.object, owner) && (o.object == owner || o.icon))
                own = own.united(o.box);
        if (owner == c.object) continue;
        // The word's holder, no further; a holder whose pictures spread over a scene (the level, a
        // room) is no thing of the word's.
        if (area(own) > kSceneShare * area(kStage)) own = {};
        break;
    }
    if (area(own) < kSpeckShare * area(c.box)) {
        orphan.add(f, '"' + c.text + '"',
                   (own.empty() ? std::string("nothing of its own is drawn")
                                : "its own picture is a speck at " + at(own)) +
                       " (" + c.where + " of " + symbolOf(c.object) + ", the caption at " + at(c.box) + ")");
        return;
    }
    const rt::Point mid = c.box.center();
    if (mid.x < own.x || mid.x > own.x + own.width)
        column.add(f, '"' + c.text + "\" beside its thing",
                   "the caption at " + at(c.box) + " (" + c.where +
                       ") stands outside the column of its thing at " + at(own));
    // Another thing is a picture a child names (not a room, a shape, a hand or the thing its owner
    // stands on or holds), not hidden under a card.
    const rt::DisplayObject* holder = c.object->parent();
    const auto hidden = [&](const Seen& o) {
        return coveredByOpaque(o.box, o.order, r.seen,
                               [](const Seen& p) { return p.kind == Seen::Kind::Picture && p.large; });
    };
    // A caption on a card (a popup) stands among the card's things only.
    int layer = -1;
    for (const Seen& p : r.seen)
        if (p.kind == Seen::Kind::Picture && p.panel && p.opaque && p.order < c.order &&
            p.box.contains(mid.x, mid.y))
            layer = std::max(layer, p.order);
    for (const Seen& o : r.seen) {
        if (o.kind != Seen::Kind::Picture || o.order < layer || !o.icon || o.large || o.bubble || o.dragged ||
            within(o.object, c.object) || within(c.object, o.object) || (holder && o.object == holder) ||
            isSign(emojiOf(o.text).empty() ? "" : emojiOf(o.text).front()) || hidden(o))
            continue;
        // On the thing's ink, or standing right under a neighbour in its column (between two). A
        // neighbour that touches the caption's own thing (what it stands on or holds) may lie under the
        // caption in part, not wholly.
        const rt::Rect ink = o.text.empty() || o.text.front() == '[' ? o.box : inkOf(o.box, o.text);
        const double on = overlap(c.box, ink) / area(c.box);
        if (overlap(o.box, own) > kOverlapPx) {
            if (on >= kWhollyOn)
                column.add(f, '"' + c.text + "\" by " + o.where.substr(o.where.rfind('.') + 1),
                           "the caption at " + at(c.box) + " (" + c.where + ") lies wholly on " + o.text +
                               " drawn at " + at(ink) + " (" + o.where + "), beside its own thing at " +
                               at(own));
            continue;
        }
        const double across =
            c.box.intersected({ink.x, c.box.y, ink.width, c.box.height}).width / c.box.width;
        const double below = c.box.y - (ink.y + ink.height);
        if (on >= kOnThing || (across >= kAcross && below >= -c.box.height / 2 && below < kNearThing))
            column.add(f, '"' + c.text + "\" by " + o.where.substr(o.where.rfind('.') + 1),
                       "the caption at " + at(c.box) + " (" + c.where + ") lies " +
                           (on >= kOnThing ? "on " : "right under ") + o.text + " drawn at " + at(ink) +
                           " (" + o.where + "), not only under its own thing at " + at(own));
    }
}

// A caption that names a colour names its thing's: a square, a disc or a tile of another colour captioned
// "pink" teaches a child the wrong word and sends her to the wrong row. Its thing is its own picture or,
// for a word placed by itself, its holder's; a thing of many colours or of a glyph's own (a dress, a
// bowl) is not judged.
void ScreenChecks::captionNamesItsColour(const PlayedFrame& f, const StageReading& r, const Seen& c) {
    static const std::regex named("\\b(red|orange|yellow|green|blue|purple|lilac|violet|pink|brown|black|"
                                  "white|grey|gray)\\b",
                                  std::regex::icase);
    std::smatch m;
    if (!std::regex_search(c.text, m, named)) return;
    const Seen* own = nullptr;
    for (const rt::DisplayObject* o = c.object; o && !own; o = o->parent())
        for (const Seen& s : r.seen)
            if (s.kind == Seen::Kind::Picture && s.object == o) own = &s;
    if (!own) return;
    rt::Color drawn = own->fill;
    if (!own->text.empty()) {
        drawn = {0, 0, 0, 0};
        for (const std::string& g : emojiOf(plain(own->text))) {
            const rt::Color p = patchColour(g);
            if (p.a == 0 || (drawn.a > 0 && !(p == drawn))) return;
            drawn = p;
        }
    }
    if (drawn.a == 0) return;
    std::string word = m[1].str();
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char ch) { return std::tolower(ch); });
    if (word == "lilac" || word == "violet") word = "purple";
    if (word == "gray") word = "grey";
    const std::vector<std::string> words = colourWords(drawn);
    if (std::find(words.begin(), words.end(), word) == words.end())
        colour.add(
            f, '"' + c.text + "\" drawn " + (words.empty() ? std::string("another colour") : words.front()),
            (own->text.empty() ? std::string("a shape") : own->text) + " at " + at(own->box) + " (" +
                own->where + "), the caption at " + at(c.box));
}

// An open bubble on a button hides the button or the wish, whichever lies under: a level's bubble
// under the back button or the pause button is half a wish.
void ScreenChecks::bubbleOnButton(const PlayedFrame& f, const StageReading& r, const Button& b) {
    for (const Seen& s : r.seen)
        if (s.balloon && !within(b.object, s.object->parent()) && overlap(s.box, b.box) > kOverlapPx)
            hidden.add(
                f, "bubble " + s.object->parent()->name + " and " + b.where.substr(b.where.rfind('.') + 1),
                "the bubble at " + at(s.box) + ", the button at " + at(b.box) + " (" + b.where + ")");
}

// A card over the screen (a popup, a settings screen) hides the captions under it, unless it is
// see-through: then they read through its words.
void ScreenChecks::showsThrough(const PlayedFrame& f, const StageReading& r, const Seen& c) {
    for (const Seen& o : r.seen)
        if (o.kind == Seen::Kind::Picture && o.panel && !o.opaque && o.order > c.order &&
            overlap(c.box, o.box) > kOverlapPx)
            through.add(f, '"' + c.text + "\" under " + o.where.substr(o.where.rfind('.') + 1),
                        o.where + " of " + symbolOf(o.object) + " (" + c.where + " at " + at(c.box) + ")");
}

// Two captions on one another read as neither, and a caption on a bubble that is not its own hides
// the wish; a caption under an opaque card or room (the level under its popup) is hidden with its
// screen.
void ScreenChecks::crowdedCaption(const PlayedFrame& f, const StageReading& r, const Seen& c) {
    if (c.dragged) return;
    if (hiddenUnderCard(r, c)) return;
    const auto ownBubble = [&](const Seen& o) {
        return o.object->parent() && within(c.object, o.object->parent());
    };
    for (const Seen& o : r.seen) {
        if (&o == &c || o.dragged || o.object == c.object || overlap(c.box, o.box) <= kOverlapPx) continue;
        const std::string detail = " (" + c.where + " of " + symbolOf(c.object) + " at " + at(c.box) + ")";
        if (o.kind == Seen::Kind::Caption && o.order > c.order)
            crowded.add(f, '"' + c.text + "\" and \"" + o.text + '"',
                        "overlap: " + o.where + " of " + symbolOf(o.object) + " at " + at(o.box) + detail);
        else if (o.kind == Seen::Kind::Picture && o.bubble && !ownBubble(o))
            crowded.add(f, '"' + c.text + "\" on a bubble", o.where + detail);
    }
}

// A picture drawn over a caption (a character, a prop, a hint hand, the hand cursor) hides its words.
// A child still reads a word whose pill loses its rim or a corner; with a third of the pill under a
// picture whole letters are gone, and that is covered. A cover that also hides two thirds of the
// caption's own picture hides the thing itself (a lid on a tray, a door on a cupboard): nothing is
// left to name. A room or card of screen size is no cover: an opaque one hides the screen with the
// caption, a see-through one is checked above.
void ScreenChecks::coveredCaption(const PlayedFrame& f, const StageReading& r, const Seen& c) {
    if (c.dragged) return;
    if (hiddenUnderCard(r, c)) return;
    const double area = c.box.width * c.box.height;
    const auto own = std::find_if(r.seen.begin(), r.seen.end(), [&](const Seen& o) {
        return o.kind == Seen::Kind::Picture && o.object == c.object;
    });
    const auto hidesOwner = [&](const Seen& o) {
        return own != r.seen.end() && own->order < o.order &&
               overlap(own->box, o.box) >= kCoveredShare * 2 * own->box.width * own->box.height;
    };
    for (const Seen& o : r.seen) {
        if (o.kind != Seen::Kind::Picture || o.order < c.order || o.dragged || o.large || o.bubble ||
            o.object == c.object)
            continue;
        const double share = overlap(c.box, o.box) / area;
        if (share < kCoveredShare || hidesOwner(o)) continue;
        covered.add(f, '"' + c.text + "\" under " + symbolOf(o.object),
                    std::to_string(int(share * 100)) + "% by " + o.where + " at " + at(o.box) + " (" +
                        c.where + " of " + symbolOf(c.object) + " at " + at(c.box) + ")");
    }
}
} // namespace cwtest
