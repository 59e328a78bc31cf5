/*
 * Walks the placements of a library's symbols to list the looks and texts that may soon be drawn,
 * and keeps each answer per symbol while the library lives. One walk splits them into near and
 * far; the other follows frame 1 down the tree with a matrix for each item. The lists hold plain
 * pointers into the library's symbols, so a caller must keep the library alive while using them.
 */
#include "render/ReachableLooks.hpp"

#include <algorithm>
#include <unordered_set>

namespace rt {

namespace {

bool drawable(const Look& look) {
    return look.paint && look.pngFrames.empty() && (!look.emoji.empty() || look.shape != ShapeKind::None);
}

void ownLooks(const Symbol& symbol, std::vector<const Look*>& out, std::vector<const TextFieldDef*>& texts) {
    if (symbol.hasLook && drawable(symbol.look)) out.push_back(&symbol.look);
    for (const FrameLook& fl : symbol.frameLooks)
        if (drawable(fl.look)) out.push_back(&fl.look);
    for (const Placement& p : symbol.placements)
        if (p.text) texts.push_back(&*p.text);
}

// Null when the placement names no symbol; callers test for it.
const Symbol* placed(const Placement& p, const Library& library) {
    return p.symbol.empty() ? nullptr : library.symbol(p.symbol);
}

// What a new instance shows when it is built: its frame 1 and its frame-1 children's, theirs included.
void firstFrame(const Symbol& symbol, const Library& library, std::unordered_set<const Symbol*>& seen,
                std::vector<const Look*>& out) {
    if (!seen.insert(&symbol).second) return; // a timeline that places its own kind, however deep
    for (const FrameLook& fl : symbol.frameLooks)
        if (fl.from <= 1 && drawable(fl.look)) out.push_back(&fl.look);
    if (symbol.hasLook && drawable(symbol.look)) out.push_back(&symbol.look);
    for (const Placement& p : symbol.placements)
        if (const Symbol* child = p.from <= 1 ? placed(p, library) : nullptr)
            firstFrame(*child, library, seen, out);
}

// Adds the symbol's own looks on every frame, then goes into its frame-1 placements. `path` holds
// only the ancestors, so a symbol placed twice side by side is listed twice, each with its own
// matrix.
void screenOf(const Symbol& symbol, const Library& library, const Matrix& m, std::vector<const Symbol*>& path,
              std::vector<ReachableLooks::Shown>& out) {
    if (std::find(path.begin(), path.end(), &symbol) != path.end())
        return; // a timeline that places its own kind
    path.push_back(&symbol);
    if (symbol.hasLook && drawable(symbol.look)) out.push_back({&symbol.look, nullptr, m});
    for (const FrameLook& fl : symbol.frameLooks)
        if (drawable(fl.look)) out.push_back({&fl.look, nullptr, m});
    for (const Placement& p : symbol.placements) {
        if (p.from > 1) continue;
        // The parent's matrix goes on the left: in a parent at x 100 with scale 2, a child at x 10
        // lands at 120.
        const Matrix placedAt = m * Matrix::fromProperties(p.x, p.y, p.scaleX, p.scaleY, p.rotation);
        if (p.text)
            out.push_back({nullptr, &*p.text, placedAt});
        else if (const Symbol* child = placed(p, library))
            screenOf(*child, library, placedAt, path, out);
    }
    path.pop_back();
}

} // namespace

// The reference points into a vector that the next call may shrink or grow, so use it before
// calling again.
ReachableLooks::PerLibrary& ReachableLooks::entry(const LibraryPtr& library) {
    // A library let go takes its symbols with it; another may come to live at the same address.
    std::erase_if(libraries_, [](const PerLibrary& e) { return e.library.expired(); });
    for (PerLibrary& e : libraries_)
        if (e.library.lock() == library) return e;
    libraries_.push_back({library, {}, {}});
    return libraries_.back();
}

const ReachableLooks::Looks& ReachableLooks::of(const Symbol& symbol, const LibraryPtr& library) {
    // Static, so the reference returned without a library stays valid.
    static const Looks none;
    if (!library) return none;
    auto& looks = entry(library).looks;
    auto it = looks.find(&symbol);
    if (it != looks.end()) return it->second;
    Looks found;
    ownLooks(symbol, found.near, found.nearTexts);
    // Shared by all the children, so a symbol reached through several of them is walked once.
    std::unordered_set<const Symbol*> seen;
    for (const Placement& p : symbol.placements)
        if (const Symbol* child = placed(p, *library)) {
            ownLooks(*child, found.far, found.farTexts);
            firstFrame(*child, *library, seen, found.far);
        }
    // Each once: a far look that is near too is made with the near ones.
    std::unordered_set<const Look*> kept(found.near.begin(), found.near.end());
    // Insertion fails for a look already near or already met in far: near {A} and far {A, B, B}
    // leave far {B}. The text lists are not thinned this way.
    std::erase_if(found.far, [&](const Look* l) { return !kept.insert(l).second; });
    return looks.emplace(&symbol, std::move(found)).first->second;
}

const std::vector<ReachableLooks::Shown>& ReachableLooks::firstScreen(const Symbol& symbol,
                                                                      const LibraryPtr& library) {
    static const std::vector<Shown> none;
    if (!library) return none;
    auto& screens = entry(library).firstScreens;
    auto it = screens.find(&symbol);
    if (it != screens.end()) return it->second;
    std::vector<Shown> shown;
    std::vector<const Symbol*> path;
    screenOf(symbol, *library, Matrix{}, path, shown);
    return screens.emplace(&symbol, std::move(shown)).first->second;
}

} // namespace rt
