#include "Characters.hpp"

#include "Emoji.hpp"

#include "episode/LevelBase.hpp"
#include "episode/kit/LevelKit.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/library/Symbol.hpp"
#include "tests/support/StageGeometry.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>

namespace cwtest {
namespace {

// The cast of the nine episodes by the words their art names them with: a copy carried is "D" and the
// name, a part of a holder "inner" or "in" and the name, a close-up "zoom" and the name, a place a number
// after it.
const std::regex kCast("^(D)?(inner|innner|in|out|zoom|anim|crowling)?"
                       "(nuvi|rufo|baby|brother|mom|dad|boy|girl|aunty|kayla|mia|emily|caretaker|ava|ethan|"
                       "granny|grannynuvi|nanny|doctor|ct|kids|both|all|kitty)[0-9]*$",
                       std::regex::icase);

// Where a level keeps no clip in use for an asker, the places it stands at: the first of them that draws.
const std::map<std::pair<std::string, std::string>, std::vector<std::string>> kAskersPlaces = {
    {{"Step3_Cradlewee", "M"}, {"mom1", "mom2"}},
    {{"Step4_Cradlewee", "M"}, {"mom1", "mom2", "mom12"}},
    {{"Step4_Kinfold", "B"}, {"walker.innerMc.rufo", "Drufo"}}, // in the walker, or carried out of it
    {{"Step3_Cradlewee1", "H"}, {"nuvi", "rufo1.nuvi"}},        // in the room, or in the close-up over her
    {{"Step2_CradleweeBaby2", "H"}, {"zoomBaby.nuvi"}},         // in the close-up while she is rubbed clean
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

constexpr double kFaceMargin = 0.1; // of a face glyph's side, on each side

// A picture under an opaque card (the level under its popup or a close-up) shows nothing of the character.
bool underCard(const Seen& s, const StageReading& stage) {
    return coveredByOpaque(s.box, s.order, stage.seen,
                           [](const Seen& o) { return o.kind == Seen::Kind::Picture && o.panel; });
}

bool draws(const rt::DisplayObject& clip, const StageReading& stage) {
    return std::any_of(stage.seen.begin(), stage.seen.end(), [&](const Seen& s) {
        return s.kind == Seen::Kind::Picture && !s.bubble && within(s.object, &clip) && !underCard(s, stage);
    });
}

struct Named {
    const rt::DisplayObject* clip;
    std::string word; // the cast word, lower case
    bool part;        // named as a part of a holder ("innerMom", "inbaby")
};

// The cast word of an instance name and whether it names a part, or an empty word; each name is read
// once.
const std::pair<std::string, bool>& castOf(const std::string& name) {
    static std::map<std::string, std::pair<std::string, bool>> known;
    if (const auto it = known.find(name); it != known.end()) return it->second;
    std::smatch m;
    std::pair<std::string, bool> cast;
    if (std::regex_match(name, m, kCast)) {
        cast.first = m[3].str();
        std::transform(cast.first.begin(), cast.first.end(), cast.first.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        cast.second = m[2].str().starts_with("in");
    }
    return known[name] = cast;
}

void findCast(const rt::DisplayObject& o, std::vector<Named>& out) {
    if (!o.visible) return;
    if (const auto& [word, part] = castOf(o.name); !word.empty()) out.push_back({&o, word, part});
    if (const auto* k = o.asContainer())
        for (const auto& child : k->children())
            findCast(*child, out);
}

} // namespace

std::string pathIn(const rt::DisplayObject& o, const rt::DisplayObject& level) {
    std::string path;
    for (const rt::DisplayObject* p = &o; p && p != &level; p = p->parent())
        path = p->name + (path.empty() ? "" : "." + path);
    return path;
}

rt::Rect inkOf(const rt::Rect& box, const std::string& emoji) {
    const double n = std::max<std::size_t>(1, emojiOf(plain(emoji)).size());
    const double side = std::fmin(box.width / n, box.height) * 0.92;
    const rt::Point c = box.center();
    return {c.x - n * side / 2, c.y - side / 2, n * side, side};
}

rt::Rect inkOf(const Seen& s) {
    return s.text.empty() || s.text.starts_with("[") ? s.box : inkOf(s.box, s.text);
}

std::optional<rt::Point> tipOf(const Seen& s) {
    const std::vector<std::string> glyphs = emojiOf(plain(s.text));
    if (glyphs.size() != 1) return std::nullopt;
    return fingerTip(toneless(glyphs.front()), inkOf(s), s.mirroredX, s.mirroredY);
}

rt::Rect firstGlyph(const rt::Rect& box, const std::string& emoji) {
    const rt::Rect row = inkOf(box, emoji);
    const double side = row.height;
    // The face itself, less the glyph's margin of hair, ears and chin.
    const double in = side * kFaceMargin;
    return {row.x + in, row.y + in, side - 2 * in, side - 2 * in};
}

const rt::DisplayObject* askerClip(const cw::LevelKit& kit, const cw::Asker& a, const StageReading& stage) {
    if (a.current() && draws(*a.current(), stage)) return a.current().get();
    if (!a.row().copy.empty() && kit.carries(a.row().copy)) return kit.dragObject().get();
    const rt::Symbol* level = kit.level().symbol();
    const auto places = kAskersPlaces.find({level ? level->name : "", a.row().suffix});
    if (places != kAskersPlaces.end())
        for (const std::string& place : places->second)
            if (const rt::MovieClip* clip = kit.findClip(place); clip && draws(*clip, stage)) return clip;
    return a.current().get();
}

std::vector<Character> charactersOn(const cw::LevelKit& kit, const StageReading& stage) {
    std::vector<Named> named;
    findCast(kit.level(), named);
    // A part named inside a holder of the cast is the holder itself ("nuvi1.inbaby", "rufo2.rufo",
    // "nuvi1.baby"); another of the cast held is one of its own ("nanny2.rufo", "mom2.brother").
    const auto partOfHolder = [&](const Named& n) {
        for (const Named& outer : named)
            if (outer.clip != n.clip && within(n.clip, outer.clip) &&
                (n.part || n.word == outer.word || n.word == "baby"))
                return true;
        return false;
    };
    std::vector<const rt::DisplayObject*> clips;
    for (const Named& n : named)
        if (!partOfHolder(n)) clips.push_back(n.clip);
    std::vector<std::pair<const rt::DisplayObject*, const cw::Asker*>> askers;
    for (const cw::Asker& a : kit.askers())
        if (const rt::DisplayObject* clip = askerClip(kit, a, stage)) {
            askers.emplace_back(clip, &a);
            if (std::find(clips.begin(), clips.end(), clip) == clips.end()) {
                // An asker's clip inside one of the cast is that character; else it is one of its own.
                const bool inCast = std::any_of(clips.begin(), clips.end(),
                                                [&](const rt::DisplayObject* c) { return within(clip, c); });
                if (!inCast) clips.push_back(clip);
            }
        }
    std::vector<Character> out;
    for (const rt::DisplayObject* clip : clips) {
        Character c;
        c.clip = clip;
        c.name = pathIn(*clip, kit.level());
        double largest = 0;
        bool being = false;
        for (const Seen& s : stage.seen) {
            if (s.kind != Seen::Kind::Picture || s.bubble || !within(s.object, clip) || underCard(s, stage))
                continue;
            const bool held = std::any_of(clips.begin(), clips.end(), [&](const rt::DisplayObject* other) {
                return other != clip && within(other, clip) && within(s.object, other);
            });
            if (held) continue;
            c.box = c.box.united(s.box);
            for (const std::string& g : emojiOf(s.text))
                being = being || isBeing(g);
            if (!s.text.empty() && s.box.width * s.box.height > largest) {
                largest = s.box.width * s.box.height;
                c.face = firstGlyph(s.box, s.text);
            }
        }
        if (c.box.empty()) continue;
        // An asker is the innermost character its clip lies in: a held one of the cast asks for itself,
        // not for its holder; one clip may be several askers.
        for (const auto& [askerClip, asker] : askers)
            if (within(askerClip, clip) &&
                std::none_of(clips.begin(), clips.end(), [&](const rt::DisplayObject* inner) {
                    return inner != clip && within(inner, clip) && within(askerClip, inner);
                }))
                c.askers.push_back(asker);
        // A clip named after one of the cast that draws no one (a crib waiting for Rufo) is furniture.
        if (!c.askers.empty() || being) out.push_back(c);
    }
    return out;
}

} // namespace cwtest
