/*
 * Answers page lookups from each instance's own copy of a link table, using find so that a miss
 * adds no row.
 */
#include "links/GameURL.hpp"

namespace cw {

GameURL::GameURL() : GameURL(LinkFile::builtIn()) {}

GameURL::GameURL(const LinkFile& file) : gamesurls(file.games) {}

std::string GameURL::link(const std::string& gamename, const std::string& portal) const {
    auto row = gamesurls.find(gamename);
    if (row == gamesurls.end()) return {};
    auto cell = row->second.find(portal);
    return cell == row->second.end() ? std::string{} : cell->second;
}

} // namespace cw
