#pragma once
// A level's effect cues: each cue word plays or stops one effect id of the episode's catalogue. A word
// that is not in the table does nothing. Tables never touch music or volumes.

#include <initializer_list>
#include <map>
#include <string>

namespace cw {

struct Cue {
    enum Action { Play, Stop };
    Action action = Play;
    int id = -1;
};

inline Cue play(int id) {
    return {Cue::Play, id};
}
inline Cue stop(int id) {
    return {Cue::Stop, id};
}

class CueTable {
public:
    CueTable() = default;
    CueTable(std::initializer_list<std::pair<const std::string, Cue>> rows) : rows_(rows) {}

    // Adds or replaces rows (a level's table on top of its episode's common cues).
    CueTable& add(const CueTable& more);
    const Cue* find(const std::string& word) const;
    std::size_t size() const { return rows_.size(); }

private:
    std::map<std::string, Cue> rows_;
};

} // namespace cw
