#pragma once
// A level's effect cues: each cue word plays or stops one effect id of the episode's catalogue. A word
// that is not in the table does nothing. Tables never touch music or volumes.

#include <initializer_list>
#include <string>
#include <unordered_map>

namespace cw {

struct EffectCue {
    enum Action { Play, Stop };
    Action action = Play;
    int id = -1;
};

inline EffectCue play(int id) {
    return {EffectCue::Play, id};
}
inline EffectCue stop(int id) {
    return {EffectCue::Stop, id};
}

class CueTable {
public:
    CueTable() = default;
    CueTable(std::initializer_list<std::pair<const std::string, EffectCue>> rows);
    CueTable(const CueTable& other);
    CueTable(CueTable&& other) noexcept;
    CueTable& operator=(const CueTable& other);
    CueTable& operator=(CueTable&& other) noexcept;

    // Adds or replaces rows (a level's table on top of its episode's common cues).
    CueTable& add(const CueTable& more);
    const EffectCue* find(const std::string& word) const;
    std::size_t size() const { return rows_.size(); }
    // Taken afresh from a count shared by every table whenever its rows are made, added, copied or
    // moved: a row found before answers for its word for as long as the table's version stays.
    unsigned version() const { return version_; }

private:
    std::unordered_map<std::string, EffectCue> rows_; // asked for on every frame of a level
    unsigned version_ = 0;
};

} // namespace cw
