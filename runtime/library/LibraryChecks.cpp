#include "runtime/library/LibraryChecks.hpp"

#include "runtime/library/LibraryLimits.hpp"
#include "runtime/library/LibraryWhere.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace rt {

namespace {

LibraryWhere childSymbolWhere(const Symbol& s, const Placement& p, const SymbolFile& fileOf,
                              std::vector<std::string>& errors) {
    return LibraryWhere(fileOf(s.name), errors)
        .scope("symbol", s.name)
        .at("children")
        .at(static_cast<std::size_t>(p.id))
        .at("symbol");
}

// Each symbol's placements, in order, as the symbols they name (null for a text or an unknown name):
// looked up by name once, then followed by address on every walk.
using Children = std::unordered_map<const Symbol*, std::vector<const Symbol*>>;

Children childrenOf(const Library& library) {
    Children children;
    children.reserve(library.symbols.size());
    for (const auto& [name, s] : library.symbols) {
        std::vector<const Symbol*>& kids = children[&s];
        kids.reserve(s.placements.size());
        for (const Placement& p : s.placements)
            kids.push_back(library.symbol(p.symbol));
    }
    return children;
}

void checkKnown(const Library& library, const Children& children, const SymbolFile& fileOf,
                std::vector<std::string>& errors) {
    std::vector<std::string> names; // for "did you mean", made at the first unknown name
    for (const auto& [name, s] : library.symbols) {
        const std::vector<const Symbol*>& kids = children.at(&s);
        for (std::size_t i = 0; i < s.placements.size(); ++i) {
            const Placement& p = s.placements[i];
            if (p.symbol.empty() || kids[i]) continue;
            if (names.empty())
                for (const auto& [known, unused] : library.symbols)
                    names.push_back(known);
            childSymbolWhere(s, p, fileOf, errors)
                .error("unknown symbol " + quote(p.symbol) + didYouMean(p.symbol, names));
        }
    }
}

// Depth-first walk without recursion, so that a long chain of symbols cannot exhaust the stack.
// A child leading to a symbol still on the walk closes a loop; each loop is reported once.
void checkRecursion(const Library& library, const Children& children, const SymbolFile& fileOf,
                    std::vector<std::string>& errors) {
    enum class Mark { Unseen, OnWalk, Done };
    std::unordered_map<const Symbol*, Mark> marks; // by address: no name compared on the walk
    marks.reserve(library.symbols.size());
    for (const auto& [root, rootSymbol] : library.symbols) {
        if (marks[&rootSymbol] != Mark::Unseen) continue;
        std::vector<std::pair<const Symbol*, std::size_t>> walk{{&rootSymbol, 0}};
        marks[&rootSymbol] = Mark::OnWalk;
        while (!walk.empty()) {
            auto& [s, next] = walk.back();
            if (next == s->placements.size()) {
                marks[s] = Mark::Done;
                walk.pop_back();
                continue;
            }
            const Placement& p = s->placements[next];
            const Symbol* child = children.at(s)[next++];
            if (!child) continue;
            Mark& mark = marks[child];
            if (mark == Mark::Done) continue;
            if (mark == Mark::Unseen) {
                mark = Mark::OnWalk;
                walk.push_back({child, 0});
                continue;
            }
            std::string loop;
            bool inLoop = false;
            for (const auto& [onWalk, unusedIndex] : walk) {
                inLoop = inLoop || onWalk == child;
                if (inLoop) loop += quote(onWalk->name) + " > ";
            }
            childSymbolWhere(*s, p, fileOf, errors).error("symbol recursion " + loop + quote(child->name));
        }
    }
}

// How many symbols deep each symbol's instances nest (a symbol without children: 1), computed without
// recursion; building an instance follows that chain, so a deep one is refused before it is built.
// Runs only on a library without loops.
void checkNesting(const Library& library, const Children& children, const SymbolFile& fileOf,
                  std::vector<std::string>& errors) {
    std::unordered_map<const Symbol*, std::size_t> depth;
    depth.reserve(library.symbols.size());
    for (const auto& [root, rootSymbol] : library.symbols) {
        std::vector<std::pair<const Symbol*, std::size_t>> walk{{&rootSymbol, 0}};
        while (!walk.empty()) {
            auto& [s, next] = walk.back();
            if (depth.count(s)) {
                walk.pop_back();
                continue;
            }
            const std::vector<const Symbol*>& kids = children.at(s);
            if (next < kids.size()) {
                const Symbol* child = kids[next++];
                if (child && !depth.count(child)) walk.push_back({child, 0});
                continue;
            }
            std::size_t deepest = 0;
            for (const Symbol* child : kids)
                if (child) deepest = std::max(deepest, depth[child]);
            depth[s] = deepest + 1;
            walk.pop_back();
        }
    }
    // Said once, of the outermost symbols that are too deep.
    std::unordered_set<const Symbol*> placed;
    for (const auto& [s, kids] : children)
        for (const Symbol* child : kids)
            if (child) placed.insert(child);
    for (const auto& [name, s] : library.symbols) {
        if (placed.count(&s) || depth[&s] <= limits::kSymbolDepth) continue;
        LibraryWhere(fileOf(name), errors)
            .scope("symbol", name)
            .at("children")
            .error("instances nested " + std::to_string(depth[&s]) + " symbols deep; at most " +
                   std::to_string(limits::kSymbolDepth));
    }
}

} // namespace

void checkSymbolReferences(const Library& library, const SymbolFile& fileOf,
                           std::vector<std::string>& errors) {
    const Children children = childrenOf(library);
    checkKnown(library, children, fileOf, errors);
    const std::size_t before = errors.size();
    checkRecursion(library, children, fileOf, errors);
    if (errors.size() == before) checkNesting(library, children, fileOf, errors);
}

void checkSoundTotal(const Library& library, const std::string& file, std::vector<std::string>& errors) {
    double total = 0;
    for (const auto& [name, sound] : library.sounds)
        total += sound.durationMs;
    if (total <= limits::kAllSoundsMs) return;
    LibraryWhere(file, errors)
        .at("sounds")
        .error("all sounds together last " + std::to_string(static_cast<long long>(std::ceil(total))) +
               " ms; at most " + std::to_string(static_cast<long long>(limits::kAllSoundsMs)));
}

} // namespace rt
