/*
 * Keeps cue rows in a hash map and gives the table a new version on each change, so a caller
 * holding a row from find can tell when to look it up again.
 */
#include "episode/kit/CueTable.hpp"

#include <atomic>
#include <utility>

namespace cw {

namespace {

unsigned nextVersion() {
    // Numbering starts at 1, which leaves 0 to default-made tables that were never filled.
    static std::atomic<unsigned> last{0};
    return ++last;
}

} // namespace

CueTable::CueTable(std::initializer_list<std::pair<const std::string, EffectCue>> rows)
    : rows_(rows), version_(nextVersion()) {}

CueTable::CueTable(const CueTable& other) : rows_(other.rows_), version_(nextVersion()) {}

CueTable::CueTable(CueTable&& other) noexcept : rows_(std::move(other.rows_)), version_(nextVersion()) {
    // The source's rows were taken, so rows found in it earlier must count as stale too.
    other.version_ = nextVersion();
}

CueTable& CueTable::operator=(const CueTable& other) {
    rows_ = other.rows_;
    version_ = nextVersion();
    return *this;
}

CueTable& CueTable::operator=(CueTable&& other) noexcept {
    rows_ = std::move(other.rows_);
    version_ = nextVersion();
    other.version_ = nextVersion();
    return *this;
}

CueTable& CueTable::add(const CueTable& more) {
    // For a word in both tables the row from more wins.
    for (const auto& [word, cue] : more.rows_)
        rows_[word] = cue;
    version_ = nextVersion();
    return *this;
}

const EffectCue* CueTable::find(const std::string& word) const {
    auto it = rows_.find(word);
    return it == rows_.end() ? nullptr : &it->second;
}

} // namespace cw
