/*
 * Lists the named instances a level needs from its art and tests a level against such a list.
 * artContract draws the names from the kit's settings and rowContract from the level's constants
 * and wish rows; addArtName keeps repeats out. artBreaches looks in the live display tree and,
 * where the level has a symbol and a library, in the placements of that symbol's frames. The reach
 * of each name decides what is enough, and each unmet name yields one message, so an empty result
 * means the contract holds.
 */
#include "episode/kit/ArtContract.hpp"

#include "episode/kit/KitSettings.hpp"
#include "episode/kit/LevelConstants.hpp"
#include "episode/kit/WishBook.hpp"

#include "runtime/MovieClip.hpp"
#include "runtime/library/Symbol.hpp"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace cw {

std::vector<ArtName> artContract(const KitSettings& settings, const LevelConstants& constants,
                                 bool endsOnPopup) {
    // A level's own popup rule replaces the settings' rule whole; its fields are not merged.
    const PopupRule& popup = constants.popup ? *constants.popup : settings.popup;
    // The pause button is written by its path where the pause rule or the form sends it to a frame, or
    // a final laugh takes its input; elsewhere the kit knows it by its name when it is tapped.
    const bool pauseWritten = settings.form == LevelForm::Hint || settings.pause.pressedFrame ||
                              settings.pause.resetEachFrame || constants.finalLaugh > 0;
    std::vector<ArtName> names{
        {art::CLOCK, "the clock's text"},
        {art::SCORE, "the score's text"},
        {art::BAR, "the bar, sent to its frame"},
        {art::PAUSE, "the pause button", pauseWritten ? Reach::FirstFrame : Reach::ByName},
    };
    if (!settings.barGainChild.empty())
        names.push_back(
            {std::string(art::BAR) + "." + settings.barGainChild, "the bar's child played on every gain"});
    if (endsOnPopup) {
        names.push_back({art::POPUP, "the level-up popup, played from its frame 2 at the level's end"});
        names.push_back(
            {popup.scoreBox + "." + art::LEVEL_SCORE, "the popup's score text, written before it plays"});
        names.push_back(
            {popup.scoreBox + "." + settings.bonusField, "the popup's bonus text, written before it plays"});
        if (!settings.smileyClip.empty())
            names.push_back({settings.smileyClip, "the popup's rating, sent to its frame before it plays"});
        const std::pair<unsigned, const char*> buttons[] = {
            {Buttons::Next, art::NEXT}, {Buttons::Replay, art::REPLAY}, {Buttons::Home, art::HOME}};
        // `buttons` is a set of bits: Next and Home together add two names and leave Replay
        // unasked.
        for (const auto& [button, name] : buttons)
            if (popup.buttons & button)
                names.push_back({std::string(art::POPUP) + "." + name, "a popup button, tapped once it rests",
                                 Reach::ByName});
        // This path must be matched exactly, through the score box, while the ByName entry above
        // accepts the button at any depth under the popup. The two are separate demands on the
        // same button.
        if (!popup.nextReadyLabel.empty())
            names.push_back({popup.scoreBox + "." + art::NEXT, "the Next button, held on its ready label",
                             Reach::SomeFrame});
    } else {
        names.push_back({art::POPUP,
                         "the level-up popup, asked whether it rests (a scene handing over has none)",
                         Reach::MayLack});
    }
    names.push_back({settings.handCursor, "the hand cursor that follows the pointer"});
    names.push_back({settings.hintHand, "the hint hand, sent to the frame of what to do next"});
    for (const auto& asker : constants.askers) {
        // An asker without a bubble asks nothing of the art here, neither the bubble nor its
        // picture.
        if (asker.bubble.empty()) continue;
        names.push_back({asker.bubble, "the bubble of asker " + asker.suffix});
        names.push_back(
            {art::wishPictureOf(asker.bubble),
             "the wish's picture in asker " + asker.suffix + "'s bubble, sent to the wish before it opens"});
    }
    if (settings.form == LevelForm::Bubble)
        names.push_back(
            {art::SOUND_PANEL, "the sound switch, taking taps while a copy is carried", Reach::IfPlaced});
    names.push_back({art::LOGO, "the logo, hidden where the links are off", Reach::IfPlaced});
    return names;
}

void addArtName(std::vector<ArtName>& names, ArtName name) {
    // Callers may pass names a level leaves unset, such as an empty win clip, without testing them
    // first.
    if (name.path.empty()) return;
    // A path already listed with a written reach covers any later entry, but one listed ByName
    // covers only another ByName, so a stricter demand is still added beside it. Among written
    // reaches the first stays: a zone that is also a drop target keeps FirstFrame, because
    // rowContract adds zones before drops. Changing that order would loosen the check.
    const bool listed = std::any_of(names.begin(), names.end(), [&](const ArtName& n) {
        return n.path == name.path && (n.reach != Reach::ByName || name.reach == Reach::ByName);
    });
    if (!listed) names.push_back(std::move(name));
}

std::vector<ArtName> rowContract(const LevelConstants& constants, const WishBook& rows) {
    std::vector<ArtName> names;
    const auto add = [&names](const std::string& path, std::string role, Reach reach) {
        addArtName(names, {path, std::move(role), reach});
    };
    const auto quoted = [](const std::string& name) { return "\"" + name + "\""; };
    for (const auto& asker : constants.askers)
        add(asker.clip, "the asker " + asker.suffix + "'s clip, its poses' clip from the start",
            Reach::FirstFrame);
    for (const auto& zone : constants.zones)
        add(zone, "a drop zone, its input off at the start", Reach::FirstFrame);
    for (const auto& name : constants.blanked)
        add(name, "sent to its blank frame at the start", Reach::FirstFrame);
    for (const auto& name : constants.hidden)
        add(name, "hidden at the start", Reach::FirstFrame);
    add(constants.winClip, "the clip whose label wins the level", Reach::SomeFrame);
    for (const auto& [copy, place] : constants.returnPlaces)
        add(place, "the place the copy " + quoted(copy) + " flies back to", Reach::SomeFrame);
    for (const DropRule& drop : rows.drops()) {
        add(drop.target, "the target of a drop of " + quoted(drop.copy), Reach::SomeFrame);
        add(drop.copy, "a copy a drop row serves with", Reach::ByName);
    }
    for (const PickRule& pick : rows.picks()) {
        add(pick.copy, "the copy a pick of " + quoted(pick.name) + " lifts", Reach::SomeFrame);
        add(pick.home, "the home a pick of " + quoted(pick.name) + " lifts its copy from", Reach::SomeFrame);
    }
    for (const std::string& pick : constants.pickables)
        add(pick, "a default pick, lifted when tapped, its own home", Reach::ByName);
    for (const PropRule& prop : rows.props())
        add(prop.zone, "the drop zone a carried " + quoted(prop.copy) + " opens", Reach::SomeFrame);
    return names;
}

namespace {

// One flag for all levels, off until checkArtAtEveryStart sets it.
bool checkEveryStart = false;

} // namespace

void checkArtAtEveryStart(bool every) {
    checkEveryStart = every;
}

bool artCheckedAtEveryStart() {
    return checkEveryStart;
}

namespace {

constexpr int DEEPEST = 16; // nesting of symbols the search follows, far beyond any art's

// The symbol a placement makes, or null for a text field or a symbol the library lacks.
const rt::Symbol* symbolOf(const rt::Library& library, const rt::Placement& placement) {
    return placement.text ? nullptr : library.symbol(placement.symbol);
}

// Whether some frame of `symbol` places the dotted `path`, through the symbols its children are.
bool placesPath(const rt::Library& library, const rt::Symbol& symbol, std::string_view path) {
    // Each call uses up one part of the path, so the recursion ends with the path and needs no
    // depth limit. Without a dot, `substr(0, dot)` is the whole path.
    const auto dot = path.find('.');
    for (const auto& placement : symbol.placements) {
        if (placement.name != path.substr(0, dot)) continue;
        if (dot == std::string_view::npos) return true;
        const rt::Symbol* child = symbolOf(library, placement);
        // A failed branch does not end the search: the same name may be placed again in another
        // frame with a different symbol that does hold the rest.
        if (child && placesPath(library, *child, path.substr(dot + 1))) return true;
    }
    return false;
}

// Every instance name some frame of `symbol` places, at any depth: walked once for all the names a
// contract asks of one symbol. A symbol placed many times is walked once.
void namesPlaced(const rt::Library& library, const rt::Symbol& symbol,
                 std::unordered_set<std::string_view>& names, std::unordered_set<const rt::Symbol*>& walked,
                 int depth = 0) {
    // Depth is tested before the symbol is marked, so one turned away for its depth can still be
    // entered by a shorter way. The mark also ends the walk where symbols place one another in a
    // circle.
    if (depth > DEEPEST || !walked.insert(&symbol).second) return;
    for (const auto& placement : symbol.placements) {
        // The set keeps views of the placements' names, not copies, so it must not outlive the
        // library's symbols.
        names.insert(placement.name);
        if (const rt::Symbol* child = symbolOf(library, placement))
            namesPlaced(library, *child, names, walked, depth + 1);
    }
}

// The symbol some frame of `symbol` places at the dotted `path` (the first), or null.
const rt::Symbol* symbolAt(const rt::Library& library, const rt::Symbol& symbol, std::string_view path) {
    // The empty path is the symbol itself, which is what a ByName entry without a dot searches
    // under.
    if (path.empty()) return &symbol;
    const auto dot = path.find('.');
    for (const auto& placement : symbol.placements) {
        if (placement.name != path.substr(0, dot)) continue;
        const rt::Symbol* child = symbolOf(library, placement);
        // A text field or unknown symbol has nothing to enter, so the search goes on to the next
        // placement of that name.
        if (!child) continue;
        if (dot == std::string_view::npos) return child;
        if (const rt::Symbol* found = symbolAt(library, *child, path.substr(dot + 1))) return found;
    }
    return nullptr;
}

// Whether the level's display list now holds an instance called `name` at any depth under `within`.
bool holdsName(const rt::DisplayObject* within, std::string_view name, int depth = 0) {
    // Null and childless kinds of object both end here as "not held", so callers can pass the
    // result of a lookup unchecked.
    const auto* box = within ? within->asContainer() : nullptr;
    if (!box || depth > DEEPEST) return false;
    for (const auto& child : box->children())
        if (child->name == name || holdsName(child.get(), name, depth + 1)) return true;
    return false;
}

} // namespace

std::vector<std::string> artBreaches(const rt::MovieClip& level, const std::vector<ArtName>& contract) {
    std::vector<std::string> breaches;
    const rt::Symbol* symbol = level.symbol();
    const rt::Library* library = level.library().get();
    // Without both symbol and library only the live tree can be asked, and no name can then be
    // found in a later frame.
    const bool withArt = symbol && library;
    auto breach = [&](const ArtName& name, const char* what) {
        breaches.push_back("\"" + name.path + "\" (" + name.role + ") " + what);
    };
    // Keyed by the symbol searched under, so that several ByName entries with the same parent cost
    // one walk of its art.
    std::unordered_map<const rt::Symbol*, std::unordered_set<std::string_view>> placedUnder;
    const auto placesName = [&](const rt::Symbol& under, std::string_view called) {
        auto [at, fresh] = placedUnder.try_emplace(&under);
        if (fresh) {
            std::unordered_set<const rt::Symbol*> walked;
            namesPlaced(*library, under, at->second, walked);
        }
        return at->second.count(called) > 0;
    };
    for (const ArtName& name : contract) {
        if (name.reach == Reach::ByName) {
            // Splits at the last dot: "a.b.c" is looked for as "c" anywhere under "a.b", and "c"
            // alone anywhere under the level.
            const auto dot = name.path.rfind('.');
            const std::string within = dot == std::string::npos ? "" : name.path.substr(0, dot);
            const std::string called = name.path.substr(dot == std::string::npos ? 0 : dot + 1);
            // The art is asked first because it covers all frames, while the live tree holds only
            // what stands now. The tree decides where there is no art or the art does not place
            // the parent.
            const rt::Symbol* under = withArt ? symbolAt(*library, *symbol, within) : nullptr;
            const bool placed = under ? placesName(*under, called)
                                      : holdsName(within.empty() ? &level : level.find(within), called);
            if (!placed) breach(name, "is in no frame of the level's art");
            continue;
        }
        // Standing in the live tree meets any of the remaining reaches, so the level should be on
        // its first frame when this runs; on a later frame, a name placed only there would pass as
        // present from the start.
        if (name.reach == Reach::MayLack || level.find(name.path)) continue;
        const bool later = withArt && placesPath(*library, *symbol, name.path);
        // An instance placed only in frame 5 is a breach for IfPlaced, which accepts absence but
        // not lateness, and is accepted for SomeFrame. One placed nowhere is the reverse.
        if (name.reach == Reach::IfPlaced && !later) continue;
        if (name.reach == Reach::SomeFrame && later) continue;
        breach(name, later ? "is placed after the level's first frame, where the kit writes it from the start"
                           : "is in no frame of the level's art");
    }
    return breaches;
}

} // namespace cw
