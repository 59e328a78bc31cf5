/*
 * Parses a text file of permitted misses into a map from library, kind and name to line number,
 * then answers queries from that map. Bad lines are collected as errors and skipped, so one read
 * reports them all; callers should look at the errors before relying on the entries.
 */
#include "tests/names/AllowList.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace cw::names {

AllowList::AllowList(const std::string& path) : path_(path) {
    std::ifstream in(path);
    if (!in) {
        errors_.push_back(path + ": cannot read");
        return;
    }
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // Without a `#`, find() gives npos and substr() takes the whole line, so the fields are
        // still checked before the missing reason is reported.
        const std::size_t hash = line.find('#');
        const std::string entry = line.substr(0, hash);
        std::istringstream words(entry);
        std::string library, kind, name, extra;
        if (!(words >> library)) continue; // blank or comment
        const std::string where = path + ":" + std::to_string(number) + ": ";
        // Exactly three words must precede the `#`; a fourth makes the line malformed.
        if (!(words >> kind >> name) || (words >> extra) || (kind != "instance" && kind != "label")) {
            errors_.push_back(where + "expected `<library> <instance|label> <name>  # <reason>`");
            continue;
        }
        if (hash == std::string::npos || line.find_first_not_of(" #", hash) == std::string::npos) {
            errors_.push_back(where + "an allowed miss needs its reason after `#`");
            continue;
        }
        // emplace() keeps the first of two equal entries, so its line number is the one reported.
        entries_.emplace(std::make_tuple(library, kind, name), number);
    }
}

bool AllowList::allows(const std::string& library, const std::string& kind, const std::string& name) const {
    return entries_.count({library, kind, name}) > 0;
}

} // namespace cw::names

namespace cw::names {

std::vector<std::string>
AllowList::unused(const std::string& library,
                  const std::vector<std::pair<std::string, std::string>>& used) const {
    std::vector<std::string> out;
    for (const auto& [entry, line] : entries_) {
        const auto& [lib, kind, name] = entry;
        if (lib != library) continue;
        if (std::find(used.begin(), used.end(), std::make_pair(kind, name)) != used.end()) continue;
        out.push_back(path_ + ":" + std::to_string(line) + ": " + lib + " " + kind + " " + name);
    }
    return out;
}

} // namespace cw::names
