/*
 * Builds the error lines of the library readers. A LibraryWhere is a position that is never
 * changed in place: scope() and at() return an extended copy, and error() appends the finished
 * line to the caller's vector. Copies share that vector by pointer, so it must outlive them all.
 * didYouMean() makes an optional ending for such messages.
 */
#include "runtime/library/LibraryWhere.hpp"

#include "runtime/library/PrintableText.hpp"

#include <algorithm>
#include <cctype>

namespace rt {

LibraryWhere::LibraryWhere(std::string file, std::vector<std::string>& errors)
    : file_(std::make_shared<const std::string>(std::move(file))), errors_(&errors) {}

LibraryWhere LibraryWhere::scope(const std::string& kind, const std::string& name) const {
    LibraryWhere w = *this;
    w.scope_ = kind + " " + quote(name);
    // The old path belonged to the enclosing value, so a new scope starts with none.
    w.path_.clear();
    return w;
}

LibraryWhere LibraryWhere::at(const std::string& key) const {
    LibraryWhere w = *this;
    // A dot goes only between parts: at("children"), at(2), at("symbol") give children[2].symbol.
    if (!w.path_.empty()) w.path_ += '.';
    w.path_ += key;
    return w;
}

LibraryWhere LibraryWhere::at(std::size_t index) const {
    LibraryWhere w = *this;
    w.path_ += '[';
    w.path_ += std::to_string(index);
    w.path_ += ']';
    return w;
}

void LibraryWhere::error(const std::string& message) const {
    errors_->push_back(line(message));
}

std::string LibraryWhere::line(const std::string& message) const {
    std::string s = printable(*file_) + ": ";
    if (!scope_.empty()) s += scope_ + ": ";
    if (!path_.empty()) s += path_ + ": ";
    return s + message;
}

std::string quote(const std::string& s) {
    std::string out = printable(s);
    out.insert(out.begin(), '"');
    out.push_back('"');
    return out;
}

namespace {

std::size_t editDistance(const std::string& a, const std::string& b) {
    // One row of the Levenshtein table is enough: before step i, row[j] is the distance from the
    // first i - 1 characters of a to the first j of b. diagonal saves the entry that the last
    // write replaced.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(b[j - 1]));
            const std::size_t next = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = row[j];
            row[j] = next;
        }
    }
    return row[b.size()];
}

} // namespace

std::string didYouMean(const std::string& word, const std::vector<std::string>& candidates) {
    // Case differences cost nothing; short words allow fewer edits so that "x" does not match "y".
    const std::size_t allowed = word.size() <= 3 ? 1 : 2;
    const std::string* best = nullptr;
    std::size_t bestDistance = allowed + 1;
    for (const auto& c : candidates) {
        const std::size_t d = editDistance(word, c);
        // Strictly less, so the earliest of equally close candidates wins.
        if (d < bestDistance) best = &c, bestDistance = d;
    }
    return best ? " (did you mean " + quote(*best) + "?)" : "";
}

} // namespace rt
