// Lookups of the link table and what each link operation opens under each portal, with the
// fallbacks for missing rows, missing or empty cells and refusals.

#include "links/URLHandler.hpp"
#include "LinkTestFile.hpp"
#include "platform/headless/HeadlessServices.hpp"
#include "runtime/Diagnostics.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using cw::URLHandler;

// These repeat addresses from TEST_LINKS and must change along with it. GP_FULL stands in two
// rows, NVFull and NVTwin.
const std::string GP_FULL = "https://gp.test.example/store/apps/details?id=com.example.cradlewee.full";
const std::string GP_MORE = "https://gp.test.example/store/apps/developer?id=Maker";
const std::string APPS_MORE = "https://apps.test.example/us/developer/maker/id100000000";
const std::string KRG_MORE = "http://krg.test.example/more.html";
// Equal to the NVGLogo setting, without a trailing slash, so a category path such as
// "/party-games" can be appended directly.
const std::string NV_HOME = "http://nv.test.example";

// An empty `address` means that the lookup is expected to find no page.
struct Lookup {
    const char* key;
    const char* portal;
    std::string address;
};

TEST(GameURLTest, MissingRowMissingCellAndEmptyCellAllGiveNoPage) {
    cw::GameURL table(cw::LinkFile::read(TEST_LINKS, "links-test.json"));
    const Lookup cases[] = {
        {"NVFull", "GP", GP_FULL}, {"NVTwin", "GP", GP_FULL}, // one address serves two keys
        {"NVTwin", "APPS", ""},                               // empty cell
        {"NVPack", "KRG", ""},                                // a collection row has no portal cells
        {"NVFull", "XYZ", ""},                                // no such code
        {"NVFull", "", ""},                                   // no portal chosen yet
        {"NVNone", "GP", ""},                                 // no row
        {"nvfull", "GP", ""},                                 // keys match exactly, case included
    };
    for (const Lookup& c : cases)
        EXPECT_EQ(table.link(c.key, c.portal), c.address) << c.key << " " << c.portal;
    // Reading the same text under another file name must give an equal map: the name has no
    // influence on the addresses.
    EXPECT_EQ(cw::GameURL(cw::LinkFile::read(TEST_LINKS, "again")).gamesurls, table.gamesurls);
}

// URLHandler is used through static members, so what one test sets would reach the next. The
// fixture therefore resets it on both sides of each test and fills it again from TEST_LINKS.
class URLHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless = rt::installHeadlessServices();
        URLHandler::reset();
        // Installed before the handler is built, so a problem reported during construction fails
        // the test, as does one reported later in its body.
        previous = rt::setProblemHandler([](const std::string& m) { ADD_FAILURE() << m; });
        // The object itself ends with SetUp(); the tests go on using the static state that its
        // construction leaves behind.
        URLHandler handler(cw::LinkFile::read(TEST_LINKS, "links-test.json"));
    }
    void TearDown() override {
        // Puts back the handler that SetUp() replaced, so problems in later tests are not reported
        // through this fixture's lambda.
        rt::setProblemHandler(previous);
        URLHandler::reset();
    }
    // What one operation opened, from a clean record.
    std::vector<std::string> opens(const std::function<void()>& operation) {
        // Clearing first makes each result the work of this operation alone, however many ran
        // earlier in the same test.
        headless.navigator->clear();
        operation();
        return headless.navigator->opened();
    }
    using Opened = std::vector<std::string>;

    rt::HeadlessServices headless;
    rt::ProblemHandler previous;
};

TEST_F(URLHandlerTest, GooglePlayPortalOpensGamePagesOrTheDeveloperPage) {
    URLHandler::setPortal("GP");
    EXPECT_EQ(opens([] { URLHandler::getGameLink("NVFull"); }), Opened{GP_FULL});
    EXPECT_EQ(opens([] { URLHandler::getGameLink("NVWebOnly"); }), Opened{GP_MORE}); // empty cell
    EXPECT_EQ(opens([] { URLHandler::getGameLink("NVNone"); }), Opened{GP_MORE});    // no row
    EXPECT_EQ(opens([] { URLHandler::openAPKMoreGames(); }), Opened{GP_MORE});
    EXPECT_EQ(opens([] { URLHandler::openMainSiteURL(); }), Opened{NV_HOME});
    EXPECT_EQ(opens([] { URLHandler::openSiteURL(); }), Opened{"https://maker.test.example/"});
    // Holds only because no other portal was set before GP; after NVG the same call opens NVG's
    // social page.
    EXPECT_EQ(opens([] { URLHandler::openFBURL(); }), Opened{});        // no social page under GP
    EXPECT_EQ(opens([] { URLHandler::openAddMoreGames(); }), Opened{}); // nor an add-games page
    EXPECT_TRUE(headless.navigator->refused().empty());
}

TEST_F(URLHandlerTest, StoreButtonsFallBackToTheDeveloperPageOfTheirStore) {
    URLHandler::setPortal("GP");
    EXPECT_EQ(opens([] { URLHandler::openGooglePlayBtn("NVFull"); }), Opened{GP_FULL});
    EXPECT_EQ(opens([] { URLHandler::openGooglePlayBtn("NVNone"); }), Opened{GP_MORE});
    EXPECT_EQ(opens([] { URLHandler::openGooglePlayBtn("NVWebOnly"); }), Opened{GP_MORE});
    // The Apple button looks in the APPS column although the portal is GP: the store follows the
    // button, not the portal.
    EXPECT_EQ(opens([] { URLHandler::openApplePlayBtn("NVFull"); }),
              Opened{"https://apps.test.example/us/app/nv-full/id123456789?mt=8"});
    EXPECT_EQ(opens([] { URLHandler::openApplePlayBtn("NVNone"); }), Opened{APPS_MORE});
    EXPECT_EQ(opens([] { URLHandler::openApplePlayBtn("NVTwin"); }), Opened{APPS_MORE});
}

TEST_F(URLHandlerTest, RefusedGooglePlayPageFallsBackAndOtherRefusalsEndQuietly) {
    URLHandler::setPortal("GP");
    headless.navigator->platformRefuses = true;
    headless.navigator->clear();
    URLHandler::openGooglePlayBtn("NVFull");
    // The order shows the fallback: the game page is tried first, then the developer page, and
    // both are refused. The extra parentheses keep the macro from splitting its arguments at the
    // comma inside the braces.
    EXPECT_EQ(headless.navigator->refused(), (Opened{GP_FULL, GP_MORE}));

    // Drops the two refusals recorded above, so the count below covers just the next three calls.
    // Refusing stays switched on.
    headless.navigator->clear();
    URLHandler::getGameLink("NVFull");
    URLHandler::openApplePlayBtn("NVFull");
    URLHandler::openMainSiteURL();
    EXPECT_EQ(headless.navigator->refused().size(), 3u); // one try each, no fallback
}

struct CategoryCase {
    const char* portal;
    const char* category;
    std::string opened;
};

TEST_F(URLHandlerTest, CategoryPagesByPortalElseTheMainSite) {
    const CategoryCase cases[] = {
        {"GP", "baby-nuvi", NV_HOME},         {"GP", "doctor", NV_HOME},
        {"KRG", "baby-nuvi", KRG_MORE},       {"KRG", "doctor", "http://krg.test.example/"},
        {"NVG", "baby-nuvi", NV_HOME},        {"NVG", "party", NV_HOME + "/party-games"},
        {"NVG", "no-such-category", NV_HOME},
    };
    for (const CategoryCase& c : cases) {
        URLHandler::setPortal(c.portal);
        EXPECT_EQ(opens([&] { URLHandler::openPlayMoreGames(c.category); }), Opened{c.opened})
            << c.portal << " " << c.category;
    }
}

// Choosing GP replaces the more-games page but not the add-games and social pages, so those of NVG
// remain. The order of the two setPortal() calls is what this test is about.
TEST_F(URLHandlerTest, StorePortalsKeepTheAddGamesAndSocialPagesOfBefore) {
    URLHandler::setPortal("NVG");
    URLHandler::setPortal("GP");
    EXPECT_EQ(opens([] { URLHandler::openAddMoreGames(); }), Opened{"http://nv.test.example/add.html"});
    EXPECT_EQ(opens([] { URLHandler::openFBURL(); }), Opened{"https://social.test.example/nv"});
    EXPECT_EQ(opens([] { URLHandler::openAPKMoreGames(); }), Opened{GP_MORE});
}

TEST_F(URLHandlerTest, PortalCodesChooseTheirMoreGamesPage) {
    struct P {
        const char* code;
        std::string more;
    };
    // GP has to stay last: the check after the loop expects the unknown code to leave GP's page in
    // place.
    for (const P& p : {P{"KRG", KRG_MORE}, P{"NVG", NV_HOME}, P{"APPS", APPS_MORE},
                       P{"AZS", "http://az.test.example/maker"}, P{"GP", GP_MORE}}) {
        URLHandler::setPortal(p.code);
        EXPECT_EQ(opens([] { URLHandler::openAPKMoreGames(); }), Opened{p.more}) << p.code;
    }
    URLHandler::setPortal("XX"); // unknown: everything stays
    EXPECT_EQ(opens([] { URLHandler::openAPKMoreGames(); }), Opened{GP_MORE});
    // The code itself is stored even though no page changes with it.
    EXPECT_EQ(URLHandler::PORTAL, "XX");
}

TEST_F(URLHandlerTest, NothingOpensBeforeAPortalIsSet) {
    // All four calls share one record, so a page opened by any of them would show up here.
    EXPECT_EQ(opens([] {
                  URLHandler::openAPKMoreGames();
                  URLHandler::openMainSiteURL();
                  URLHandler::openSiteURL();
                  URLHandler::openPlayMoreGames("baby-nuvi");
              }),
              Opened{});
    // The main site already has an address at this point, yet openMainSiteURL() above opened
    // nothing: having an address is not enough without a portal.
    EXPECT_EQ(URLHandler::mainsiteURL, "http://krg.test.example/"); // the initial main site
}

TEST_F(URLHandlerTest, EveryConstructionRebuildsTheSameTable) {
    // Keeps hold of the table made in SetUp(), to compare it with the one the second construction
    // puts in its place.
    auto first = URLHandler::gameURLS;
    URLHandler again(cw::LinkFile::read(TEST_LINKS, "links-test.json"));
    EXPECT_NE(URLHandler::gameURLS, first);
    EXPECT_EQ(URLHandler::gameURLS->gamesurls, first->gamesurls);
}

// Uses TEST rather than the fixture because it needs neither a link table nor a chosen portal.
TEST(URLHandlerBuildTest, PortalIsTheBuildSetting) {
    EXPECT_EQ(URLHandler::buildPortal(), CW_PORTAL_EXPECTED);
}

} // namespace
