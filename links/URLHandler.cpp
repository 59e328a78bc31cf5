/*
 * Turns link requests into calls to the installed navigator. Construction copies the link file's
 * settings into class-wide fields and rebuilds the tables. After that, setPortal picks the
 * addresses for one portal code and copies them into requests_, which the openers without
 * arguments read. Openers that take a game or category name look in the tables at the moment of
 * the call. A handler has to be built before setPortal, which copies whatever the settings hold at
 * that time.
 */
#include "links/URLHandler.hpp"

#include "runtime/services/Services.hpp"

namespace cw {
namespace {

constexpr const char* CATEGORIES[] = {"doctor",    "pet",  "baby-care", "grooming", "learning",
                                      "preschool", "kids", "party",     "adventure"};

} // namespace

std::string URLHandler::KRGMore, URLHandler::NVGMore, URLHandler::GPMore, URLHandler::APPSMore,
    URLHandler::AZSMore;
std::string URLHandler::KRGAddGames, URLHandler::NVGAddGames, URLHandler::KRGLogo, URLHandler::NVGLogo;
std::string URLHandler::KRGFBLogo, URLHandler::NVGFBLogo;
std::string URLHandler::PORTAL, URLHandler::CATEGORY;
std::string URLHandler::playmoregamesURL, URLHandler::addgamesURL, URLHandler::siteURL,
    URLHandler::mainsiteURL, URLHandler::FBURL;
std::shared_ptr<const GameURL> URLHandler::gameURLS;
std::map<std::string, std::map<std::string, std::string>> URLHandler::categoryArray;
URLHandler::Requests URLHandler::requests_;
bool URLHandler::built_ = false;

URLHandler::URLHandler() : URLHandler(LinkFile::builtIn()) {}

URLHandler::URLHandler(const LinkFile& file) {
    const LinkSettings& s = file.settings;
    KRGMore = s.KRGMore;
    GPMore = s.GPMore;
    APPSMore = s.APPSMore;
    AZSMore = s.AZSMore;
    KRGAddGames = s.KRGAddGames;
    NVGAddGames = s.NVGAddGames;
    KRGLogo = s.KRGLogo;
    NVGLogo = s.NVGLogo;
    KRGFBLogo = s.KRGFBLogo;
    NVGFBLogo = s.NVGFBLogo;
    siteURL = s.siteURL;
    // Later constructions keep the main site that setPortal chose. They also leave requests_
    // alone, so its openers use the earlier addresses until setPortal runs again.
    if (!built_) mainsiteURL = KRGLogo; // the main site before any portal is chosen
    built_ = true;

    gameURLS = std::make_shared<const GameURL>(file);
    // Without a category word the family site's category page is its home page.
    NVGMore = CATEGORY.empty() ? NVGLogo : NVGLogo + "/" + CATEGORY + "-games";
    categoryArray.clear();
    // For "pet" the NVG cell is NVGLogo + "/pet-games". The KRG cell is empty, which sends
    // openPlayMoreGames to the main site.
    for (const char* c : CATEGORIES)
        categoryArray[c] = {{"KRG", ""}, {"NVG", NVGLogo + "/" + c + "-games"}};
    categoryArray["baby-nuvi"] = {{"KRG", KRGMore}, {"NVG", ""}};
}

std::string URLHandler::buildPortal() {
    return CW_PORTAL;
}

void URLHandler::setPortal(const std::string& portalName) {
    PORTAL = portalName;
    // A code that matches no branch keeps the previous addresses, though PORTAL itself has changed
    // and steers the table lookups.
    if (PORTAL == "KRG") {
        playmoregamesURL = KRGMore;
        addgamesURL = KRGAddGames;
        mainsiteURL = KRGLogo;
        FBURL = KRGFBLogo;
    } else if (PORTAL == "NVG") {
        playmoregamesURL = NVGMore;
        addgamesURL = NVGAddGames;
        mainsiteURL = NVGLogo;
        FBURL = NVGFBLogo;
    } else if (PORTAL == "GP" || PORTAL == "APPS" || PORTAL == "AZS") {
        playmoregamesURL = PORTAL == "GP" ? GPMore : PORTAL == "APPS" ? APPSMore : AZSMore;
        mainsiteURL = NVGLogo; // add games and the social page stay as they were
    }
    // A copy, in the field order of Requests: later writes to the public address fields do not
    // reach the openers until the next setPortal.
    requests_ = {playmoregamesURL, addgamesURL, siteURL, mainsiteURL, FBURL};
}

void URLHandler::getGameLink(const std::string& gamename) {
    // gameURLS is null until a handler is built; that case and a game without a link both end at
    // the more-games page.
    std::string address = gameURLS ? gameURLS->link(gamename, PORTAL) : std::string{};
    if (address.empty())
        openAPKMoreGames();
    else
        open(address);
}

void URLHandler::openPlayMoreGames(const std::string& categoryName) {
    std::string address;
    // Uses find, not operator[], so a lookup never adds rows. The cells exist for KRG and NVG
    // only; under "GP", for instance, the address stays empty and the main site opens.
    if (auto row = categoryArray.find(categoryName); row != categoryArray.end())
        if (auto cell = row->second.find(PORTAL); cell != row->second.end()) address = cell->second;
    if (address.empty())
        openMainSiteURL();
    else
        open(address);
}

void URLHandler::openAPKMoreGames() {
    open(requests_.moreGames);
}

// The store page of the game; with no page there, or when the platform refuses it, the maker's page.
void URLHandler::openGooglePlayBtn(const std::string& gamename) {
    std::string address = gameURLS ? gameURLS->link(gamename, "GP") : std::string{};
    // open returns false for an empty address as well as for a refused one, so this one test
    // covers both fallbacks.
    if (!open(address)) open(GPMore);
}

void URLHandler::openApplePlayBtn(const std::string& gamename) {
    std::string address = gameURLS ? gameURLS->link(gamename, "APPS") : std::string{};
    // Only a missing address falls back here; a refused one is not tried again.
    open(address.empty() ? APPSMore : address);
}

void URLHandler::openSiteURL() {
    open(requests_.site);
}
void URLHandler::openAddMoreGames() {
    open(requests_.addGames);
}
void URLHandler::openMainSiteURL() {
    open(requests_.mainSite);
}
void URLHandler::openFBURL() {
    open(requests_.social);
}

bool URLHandler::open(const std::string& address) {
    if (address.empty()) return false;
    return rt::services().navigator->open(address); // a refusal is not the player's concern
}

void URLHandler::reset() {
    for (std::string* s : {&KRGMore, &NVGMore, &GPMore, &APPSMore, &AZSMore, &KRGAddGames, &NVGAddGames,
                           &KRGLogo, &NVGLogo, &KRGFBLogo, &NVGFBLogo, &PORTAL, &CATEGORY, &playmoregamesURL,
                           &addgamesURL, &siteURL, &mainsiteURL, &FBURL})
        s->clear();
    gameURLS.reset();
    categoryArray.clear();
    requests_ = {};
    // Lets the next construction set mainsiteURL from KRGLogo again.
    built_ = false;
}

} // namespace cw
