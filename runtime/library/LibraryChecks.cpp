#include "runtime/library/LibraryChecks.hpp"

#include "runtime/library/LibraryLimits.hpp"
#include "runtime/library/LibraryWhere.hpp"
#include "runtime/library/PngHeader.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>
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

// The library's symbols by number, in name order, each with its placements as the numbers of the symbols
// they name (kNone for a text or an unknown name): looked up by name once, then followed by number on every
// walk, in arrays rather than maps.
class SymbolGraph {
public:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    explicit SymbolGraph(const Library& library) {
        symbols_.reserve(library.symbols.size());
        names_.reserve(library.symbols.size());
        for (const auto& [name, s] : library.symbols) {
            names_.push_back(&name);
            symbols_.push_back(&s);
        }
        numbers_.reserve(names_.size());
        for (std::uint32_t i = 0; i < size(); ++i)
            numbers_.emplace(*names_[i], i);
        first_.reserve(symbols_.size() + 1);
        for (const Symbol* s : symbols_) {
            first_.push_back(static_cast<std::uint32_t>(children_.size()));
            for (const Placement& p : s->placements)
                children_.push_back(find(p.symbol));
        }
        first_.push_back(static_cast<std::uint32_t>(children_.size()));
    }

    std::uint32_t size() const { return static_cast<std::uint32_t>(symbols_.size()); }
    const Symbol& symbol(std::uint32_t i) const { return *symbols_[i]; }
    const std::string& name(std::uint32_t i) const { return *names_[i]; }
    const std::vector<const std::string*>& names() const { return names_; }
    std::uint32_t childCount(std::uint32_t i) const { return first_[i + 1] - first_[i]; }
    // The symbol that placement `k` of symbol `i` names.
    std::uint32_t child(std::uint32_t i, std::uint32_t k) const { return children_[first_[i] + k]; }

private:
    std::uint32_t find(const std::string& name) const {
        const auto it = numbers_.find(name);
        return it == numbers_.end() ? kNone : it->second;
    }

    std::vector<const Symbol*> symbols_;
    std::vector<const std::string*> names_;
    std::unordered_map<std::string_view, std::uint32_t> numbers_; // by name
    std::vector<std::uint32_t> first_;    // where each symbol's children start in children_; one more
    std::vector<std::uint32_t> children_; // every symbol's, one after another
};

constexpr std::uint32_t kNone = SymbolGraph::kNone;

void checkKnown(const SymbolGraph& graph, const SymbolFile& fileOf, std::vector<std::string>& errors) {
    std::vector<std::string> names; // for "did you mean", made at the first unknown name
    for (std::uint32_t i = 0; i < graph.size(); ++i) {
        const Symbol& s = graph.symbol(i);
        for (std::uint32_t k = 0; k < graph.childCount(i); ++k) {
            const Placement& p = s.placements[k];
            if (p.symbol.empty() || graph.child(i, k) != kNone) continue;
            if (names.empty())
                for (const std::string* known : graph.names())
                    names.push_back(*known);
            childSymbolWhere(s, p, fileOf, errors)
                .error("unknown symbol " + quote(p.symbol) + didYouMean(p.symbol, names));
        }
    }
}

// Depth-first walk without recursion, so that a long chain of symbols cannot exhaust the stack.
// A child leading to a symbol still on the walk closes a loop; each loop is reported once.
void checkRecursion(const SymbolGraph& graph, const SymbolFile& fileOf, std::vector<std::string>& errors) {
    enum class Mark : std::uint8_t { Unseen, OnWalk, Done };
    std::vector<Mark> marks(graph.size(), Mark::Unseen);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> walk; // symbol, next child
    for (std::uint32_t root = 0; root < graph.size(); ++root) {
        if (marks[root] != Mark::Unseen) continue;
        walk.assign(1, {root, 0});
        marks[root] = Mark::OnWalk;
        while (!walk.empty()) {
            auto& [s, next] = walk.back();
            if (next == graph.childCount(s)) {
                marks[s] = Mark::Done;
                walk.pop_back();
                continue;
            }
            const std::uint32_t holder = s, k = next++, child = graph.child(holder, k);
            if (child == kNone) continue;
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
                if (inLoop) loop += quote(graph.symbol(onWalk).name) + " > ";
            }
            const Symbol& from = graph.symbol(holder);
            childSymbolWhere(from, from.placements[k], fileOf, errors)
                .error("symbol recursion " + loop + quote(graph.symbol(child).name));
        }
    }
}

// How many symbols deep each symbol's instances nest (a symbol without children: 1), computed without
// recursion; building an instance follows that chain, so a deep one is refused before it is built.
// Runs only on a library without loops.
void checkNesting(const SymbolGraph& graph, const SymbolFile& fileOf, std::vector<std::string>& errors) {
    std::vector<std::size_t> depth(graph.size(), 0); // 0: not yet known
    std::vector<std::pair<std::uint32_t, std::uint32_t>> walk;
    for (std::uint32_t root = 0; root < graph.size(); ++root) {
        walk.assign(1, {root, 0});
        while (!walk.empty()) {
            auto& [s, next] = walk.back();
            if (depth[s]) {
                walk.pop_back();
                continue;
            }
            const std::uint32_t kids = graph.childCount(s);
            if (next < kids) {
                const std::uint32_t child = graph.child(s, next++);
                if (child != kNone && !depth[child]) walk.push_back({child, 0});
                continue;
            }
            std::size_t deepest = 0;
            for (std::uint32_t k = 0; k < kids; ++k)
                if (const std::uint32_t child = graph.child(s, k); child != kNone)
                    deepest = std::max(deepest, depth[child]);
            depth[s] = deepest + 1;
            walk.pop_back();
        }
    }
    // Said once, of the outermost symbols that are too deep.
    std::vector<bool> placed(graph.size(), false);
    for (std::uint32_t i = 0; i < graph.size(); ++i)
        for (std::uint32_t k = 0; k < graph.childCount(i); ++k)
            if (const std::uint32_t child = graph.child(i, k); child != kNone) placed[child] = true;
    for (std::uint32_t i = 0; i < graph.size(); ++i) {
        if (placed[i] || depth[i] <= limits::kSymbolDepth) continue;
        const std::string& name = graph.name(i);
        LibraryWhere(fileOf(name), errors)
            .scope("symbol", name)
            .at("children")
            .error("instances nested " + std::to_string(depth[i]) + " symbols deep; at most " +
                   std::to_string(limits::kSymbolDepth));
    }
}

} // namespace

void checkSymbolReferences(const Library& library, const SymbolFile& fileOf,
                           std::vector<std::string>& errors) {
    const SymbolGraph graph(library);
    checkKnown(graph, fileOf, errors);
    const std::size_t before = errors.size();
    checkRecursion(graph, fileOf, errors);
    if (errors.size() == before) checkNesting(graph, fileOf, errors);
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

void checkPngTotal(const Library& library, const std::string& file, std::vector<std::string>& errors) {
    std::unordered_set<std::string_view> counted; // the renderer decodes a file once, whoever names it
    std::uint64_t total = 0;
    forEachLook(library, [&](const Look& look) {
        for (const std::string& png : look.pngFrames) {
            PngSize size;
            if (counted.insert(png).second && pngProblem(png, &size).empty()) total += size.decodedBytes();
        }
    });
    if (std::string problem = pngTotalProblem(total); !problem.empty())
        LibraryWhere(file, errors).error(problem);
}

} // namespace rt
