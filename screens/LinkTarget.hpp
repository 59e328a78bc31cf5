#pragma once
// Where a link button leads: an operation of the link handler (which follows the portal choice), or an
// address of the build opened directly, as the settings and credits pages and one social clip do.

#include <string>

namespace cw {

enum class LinkCall {
    None,
    // Through the link handler.
    MainSite,
    SiteURL,
    FBURL,
    APKMoreGames,
    AddMoreGames,
    PlayMoreGames, // key: the category
    GameLink,      // key: a game of the link table
    GooglePlay,    // key: a game of the link table
    ApplePlay,     // key: a game of the link table
    // Addresses of the build, opened directly.
    FamilySocial,
    FamilySite,
    PortalSite,
    CompanySite,
    PortalSocial,
    StorePage, // the Android store page of the link table's game `key`
};

struct LinkTarget {
    LinkCall call = LinkCall::None;
    std::string key{};
};

// Opens it; a missing or refused address opens nothing and reports nothing to the player.
void openLink(const LinkTarget& target);

} // namespace cw
