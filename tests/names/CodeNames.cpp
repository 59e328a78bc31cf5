/*
 * Collects the names a library defines into two sets, then scans each source for names used in
 * code and reports those in neither place they belong. Instance names come from placements and
 * labels from symbols, pooled over the whole library, so a name counts as found whichever symbol
 * has it.
 */
#include "tests/names/CodeNames.hpp"

#include "tests/names/NameScanner.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace cw::names {

namespace fs = std::filesystem;

std::string Miss::text() const {
    return file + ":" + std::to_string(line) + ": " + kind + " \"" + name + "\" is in no symbol of " +
           library;
}

std::vector<std::string> sourcesUnder(const std::string& root, const std::string& dir) {
    std::vector<std::string> files;
    const fs::path base = fs::path(root) / dir;
    if (!fs::is_directory(base)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(base)) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".cpp" || ext == ".hpp"))
            files.push_back(fs::relative(entry.path(), root).generic_string());
    }
    // Directory iteration has no specified order; sorting keeps reports the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<Miss> findMisses(const std::string& root, const std::vector<std::string>& sources,
                             const rt::Library& library, const std::string& libraryFile) {
    std::set<std::string> instances, labels;
    for (const auto& [name, symbol] : library.symbols) {
        // Placements without a name cannot be addressed by code, so they are left out.
        for (const auto& p : symbol.placements)
            if (!p.name.empty()) instances.insert(p.name);
        for (const auto& [label, frame] : symbol.labels)
            labels.insert(label);
    }
    std::vector<Miss> misses;
    for (const std::string& file : sources) {
        std::ifstream in(fs::path(root) / file);
        std::stringstream text;
        text << in.rdbuf();
        for (const UsedName& used : scanNames(text.str())) {
            if (used.kind == NameKind::Label) {
                if (!labels.count(used.name))
                    misses.push_back({file, used.line, "label", used.name, libraryFile});
                continue;
            }
            // A path is checked step by step: for "menu.play" with only "menu" known, the miss
            // names "play". Whether "play" is really a child of "menu" is not checked.
            std::stringstream path(used.name);
            for (std::string step; std::getline(path, step, '.');)
                if (!instances.count(step))
                    misses.push_back({file, used.line, "instance", step, libraryFile});
        }
    }
    return misses;
}

} // namespace cw::names
