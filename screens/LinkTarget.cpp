/*
 * Sends a link target to its destination. Some cases call an operation of URLHandler, which gets
 * the key where it takes one; the others pass a stored address to openAddress(), which drops it if
 * it can't be opened.
 */
#include "screens/LinkTarget.hpp"

#include "links/URLHandler.hpp"

#include "runtime/services/Services.hpp"

namespace cw {

namespace {
// An empty address or an absent navigator service ends here silently, so callers needn't check for
// either.
void openAddress(const std::string& address) {
    auto& navigator = rt::services().navigator;
    if (navigator && !address.empty()) navigator->open(address);
}
} // namespace

// The key is read only by the cases that pass it on; for the rest it may stay empty. A new
// LinkCall needs its own case, or its taps do nothing.
void openLink(const LinkTarget& target) {
    switch (target.call) {
    case LinkCall::None:
        return;
    case LinkCall::MainSite:
        URLHandler::openMainSiteURL();
        return;
    case LinkCall::SiteURL:
        URLHandler::openSiteURL();
        return;
    case LinkCall::FBURL:
        URLHandler::openFBURL();
        return;
    case LinkCall::APKMoreGames:
        URLHandler::openAPKMoreGames();
        return;
    case LinkCall::AddMoreGames:
        URLHandler::openAddMoreGames();
        return;
    case LinkCall::PlayMoreGames:
        URLHandler::openPlayMoreGames(target.key);
        return;
    case LinkCall::GameLink:
        URLHandler::getGameLink(target.key);
        return;
    case LinkCall::GooglePlay:
        URLHandler::openGooglePlayBtn(target.key);
        return;
    case LinkCall::ApplePlay:
        URLHandler::openApplePlayBtn(target.key);
        return;
    case LinkCall::FamilySocial:
        openAddress(URLHandler::NVGFBLogo);
        return;
    case LinkCall::FamilySite:
        openAddress(URLHandler::NVGLogo);
        return;
    case LinkCall::PortalSite:
        openAddress(URLHandler::KRGLogo);
        return;
    case LinkCall::CompanySite:
        openAddress(URLHandler::siteURL);
        return;
    case LinkCall::PortalSocial:
        openAddress(URLHandler::KRGFBLogo);
        return;
    case LinkCall::StorePage:
        // The link table is reached through a pointer that may be null, so it is tested before the
        // lookup. An empty result is then dropped by openAddress().
        if (URLHandler::gameURLS) openAddress(URLHandler::gameURLS->link(target.key, "GP"));
        return;
    }
}

} // namespace cw
