#pragma once
// The cross-promotion link table: for each game key, the address of the game's page on each portal.
// Filled once by the constructor and only read afterwards.

#include "links/LinkFile.hpp"

#include <string>

namespace cw {

class GameURL {
public:
    GameURL(); // the table of the link file compiled into this build
    explicit GameURL(const LinkFile& file);

    // The game's page on the portal, exactly as stored; "" when the key has no row, the row has no
    // cell for the code, or the cell is "".
    std::string link(const std::string& gamename, const std::string& portal) const;

    GameTable gamesurls;
};

} // namespace cw
