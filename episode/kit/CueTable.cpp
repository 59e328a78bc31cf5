#include "episode/kit/CueTable.hpp"

namespace cw {

CueTable& CueTable::add(const CueTable& more) {
    for (const auto& [word, cue] : more.rows_)
        rows_[word] = cue;
    return *this;
}

const EffectCue* CueTable::find(const std::string& word) const {
    auto it = rows_.find(word);
    return it == rows_.end() ? nullptr : &it->second;
}

} // namespace cw
