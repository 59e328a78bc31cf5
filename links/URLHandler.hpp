#pragma once
// Opens the addresses outside the app that link buttons lead to, chosen by the portal code of the
// build. The state is class-wide: one set of addresses and one link table for the whole run, shared by
// every episode. Every episode constructs a handler (which rebuilds the tables) and sets the portal.
// Nothing here reports to the player: a refused or missing address ends the operation quietly, except
// that the Google Play button falls back to the maker's developer page there.

#include "links/GameURL.hpp"
#include "links/LinkFile.hpp"

#include <map>
#include <memory>
#include <string>

namespace cw {

class URLHandler {
public:
    URLHandler(); // from the link file compiled into this build
    explicit URLHandler(const LinkFile& file);

    // The portal code this build is distributed on (a build setting, "GP" unless configured).
    static std::string buildPortal();

    static void setPortal(const std::string& portalName);
    static void getGameLink(const std::string& gamename);
    static void openPlayMoreGames(const std::string& categoryName);
    static void openAPKMoreGames();
    static void openGooglePlayBtn(const std::string& gamename);
    static void openApplePlayBtn(const std::string& gamename);
    static void openSiteURL();
    static void openAddMoreGames();
    static void openMainSiteURL();
    static void openFBURL();

    // Address settings, from the link file; NVGMore is made by each construction.
    static std::string KRGMore, NVGMore, GPMore, APPSMore, AZSMore;
    static std::string KRGAddGames, NVGAddGames, KRGLogo, NVGLogo, KRGFBLogo, NVGFBLogo;

    // Class-wide state; "" stands for none.
    static std::string PORTAL;
    static std::string CATEGORY; // category word of NVGMore; nothing sets it in this build
    static std::string playmoregamesURL, addgamesURL, siteURL, mainsiteURL, FBURL;
    static std::shared_ptr<const GameURL> gameURLS;
    static std::map<std::string, std::map<std::string, std::string>>
        categoryArray; // category -> code -> address

    // Back to the state of a fresh start, before any handler was built (tests).
    static void reset();

private:
    // What the last setPortal fixed as the five opening addresses.
    struct Requests {
        std::string moreGames, addGames, site, mainSite, social;
    };
    static Requests requests_;
    static bool built_;

    static bool open(const std::string& address); // false when empty or refused
};

} // namespace cw
