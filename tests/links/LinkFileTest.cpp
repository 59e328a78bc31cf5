// The link file's start-up check: the shipped file passes, and each kind of malformed cell or row is
// refused with a line that names the file and the field.

#include "links/LinkFile.hpp"
#include "LinkTestFile.hpp"
#include "links/GameURL.hpp"
#include "links/LinksText.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using cw::LinkFile;

// Ends each error with a newline, so a whole list can serve as one failure message or be searched
// with a single find(). An empty list gives "".
std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines)
        s += l + "\n";
    return s;
}

TEST(LinkFileTest, ShippedFileIsValidAndServesEveryGameLinkOnGooglePlay) {
    // The second argument is the name the reader puts before its error lines, so a failure here
    // points at the shipped file.
    LinkFile f = LinkFile::read(cw::builtInLinksText(), cw::BUILT_IN_LINKS_FILE);
    // ASSERT rather than EXPECT: the lookups below would fail too if the file were refused, and
    // would bury the error lines that say why.
    ASSERT_TRUE(f.ok()) << joined(f.errors);
    cw::GameURL table(f);
    for (const char* key :
         {"NVCookaroo", "NVKinfold", "NVCradlewee", "NVDoctorVisit", "NVPetSalon", "NVBabyBath", "NVDressUp",
          "NVBirthdayBash", "NVIceCreamShop", "NVGardenDay", "NVBeachDay", "NVPuppyCare", "NVSchoolDay"})
        EXPECT_FALSE(table.link(key, "GP").empty()) << key;
    EXPECT_EQ(table.gamesurls.count("NVCradleweeBaby2"), 0u); // the episode's own store buttons fall back
    // This row needs a filled cell in all five columns; most rows are only checked under GP above.
    for (const char* code : {"KRG", "NVG", "GP", "APPS", "AZS"})
        EXPECT_FALSE(table.link("NVDoctorVisit", code).empty());
    EXPECT_TRUE(LinkFile::builtIn().ok());
}

TEST(LinkFileTest, TestFileIsValid) {
    LinkFile f = LinkFile::read(TEST_LINKS, "links-test.json");
    EXPECT_TRUE(f.ok()) << joined(f.errors);
    // The rows are NVFull, NVTwin, NVWebOnly and NVPack; adding a row to the test text changes
    // this count.
    EXPECT_EQ(f.games.size(), 4u);
    EXPECT_EQ(f.settings.GPMore, "https://gp.test.example/store/apps/developer?id=Maker");
}

// One edit of TEST_LINKS that turns the valid text into a malformed one. `from` must occur in the
// text, and only its first occurrence is replaced, so it has to be long enough to pick out the
// intended row.
struct Broken {
    const char* name;
    std::string from, to;
    std::string message; // expected within one error line

    // GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const Broken& b, std::ostream* os) { *os << b.name; }
};

class LinkFileRejectTest : public ::testing::TestWithParam<Broken> {};

TEST_P(LinkFileRejectTest, NamesFileFieldAndFault) {
    const Broken& b = GetParam();
    std::string text = testLinksWith(b.from, b.to);
    // testLinksWith() returns the text unchanged when `from` is not found. Without this check, a
    // case gone out of step with TEST_LINKS would look like a fault that the reader let through.
    ASSERT_NE(text, TEST_LINKS) << "the case changes nothing";
    LinkFile f = LinkFile::read(text, "links-test.json");
    ASSERT_FALSE(f.ok());
    // The search is for a substring, so the edit may cause other errors as well, and `message` may
    // stop right after the field name, as "games.NVFull.APPS: " does.
    EXPECT_NE(joined(f.errors).find("links-test.json: " + b.message), std::string::npos) << joined(f.errors);
    EXPECT_TRUE(f.games.empty()); // a broken file serves no half table
    EXPECT_TRUE(f.settings.GPMore.empty());
}

// Context in `from` selects the row. NVFull and NVTwin share one GP address, so
// PackageIdOfThreeParts hits NVFull, the first of them, while MarketScheme adds the empty APPS
// cell that only NVTwin has after it. Likewise the closing braces in CellNotText skip NVTwin's
// empty AZS cell and reach NVPack's. Line breaks and indentation inside `from` must match
// TEST_LINKS exactly.
const Broken BROKEN[] = {
    {"PackageIdOfThreeParts", "id=com.example.cradlewee.full\",\n      \"APPS\"",
     "id=com.example.full\",\n      \"APPS\"",
     "games.NVFull.GP: \"https://gp.test.example/store/apps/details?id=com.example.full\" does not have the "
     "form"},
    {"StoreIdTooShort", "id123456789?mt=8", "id12345?mt=8", "games.NVFull.APPS: "},
    {"GooglePlayAddressInTheAppleColumn",
     "\"APPS\": \"https://apps.test.example/us/app/nv-full/id123456789?mt=8\"",
     "\"APPS\": \"https://gp.test.example/store/apps/details?id=com.example.cradlewee.full\"",
     "games.NVFull.APPS: \"https://gp.test.example/store/apps/details?id=com.example.cradlewee.full\" is not "
     "on the "
     "column's host https://apps.test.example"},
    {"SecurePortalAddress", "\"http://krg.test.example/nv-full.html\"",
     "\"https://krg.test.example/nv-full.html\"", "games.NVFull.KRG: "},
    {"MarketScheme",
     "\"https://gp.test.example/store/apps/details?id=com.example.cradlewee.full\",\n      \"APPS\": \"\"",
     "\"market://details?id=com.example.cradlewee.full\",\n      \"APPS\": \"\"",
     "games.NVTwin.GP: \"market://"},
    {"AmazonSlugOfFourWords", "Maker-Kids-Games-Full-Game", "Maker-Kids-Full-Game", "games.NVFull.AZS: "},
    {"UnknownPortal", "\"NVG\": \"\", \"GP\": \"\"", "\"NVX\": \"\", \"GP\": \"\"",
     "games.NVWebOnly.NVX: unknown portal code"},
    {"RowMissingACell", "\"NVG\": \"\", \"GP\": \"\"", "\"GP\": \"\"",
     "games.NVWebOnly: needs all five cells"},
    {"RowWithoutAddress", "\"KRG\": \"http://krg.test.example/nv-web-only.html\"", "\"KRG\": \"\"",
     "games.NVWebOnly: has no address at all"},
    {"CellNotText", "\"AZS\": \"\"\n    }\n  }", "\"AZS\": 7\n    }\n  }",
     "games.NVPack.AZS: expected an address string"},
    {"LowerCaseKey", "\"NVPack\"", "\"nvPack\"",
     "games.nvPack: a game key is letters and digits in upper camel case"},
    {"KeysDifferingOnlyInCase", "\"NVTwin\"", "\"NVFULL\"", "games.NVFull: differs from NVFULL only in case"},
    {"RowWrittenTwice", "\"NVTwin\"", "\"NVFull\"", "games.NVFull: written twice"},
    {"CellWrittenTwice", "\"NVG\": \"\", \"GP\": \"\"", "\"GP\": \"\", \"GP\": \"\"",
     "games.NVWebOnly.GP: written twice"},
    {"SettingNotAWebAddress", "\"AZSMore\": \"http://az.test.example/maker\"",
     "\"AZSMore\": \"javascript:alert(1)\"",
     "settings.AZSMore: \"javascript:alert(1)\" is not an http or https address"},
    {"MissingSetting", "\"siteURL\": \"https://maker.test.example/\",", "", "settings: missing siteURL"},
    {"UnknownSetting", "\"siteURL\"", "\"siteUrl\"", "settings.siteUrl: unknown setting"},
    {"HostWithPath", "\"http://krg.test.example\", \"NVG\"", "\"http://krg.test.example/games\", \"NVG\"",
     "settings.hosts.KRG: \"http://krg.test.example/games\" is not a http://<host> origin without a path"},
    {"Syntax", "\"games\": {", "\"games\": {,", "syntax: "},
};

// The case name becomes part of the test name, so it must be unique and hold only characters
// GoogleTest accepts there, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, LinkFileRejectTest, ::testing::ValuesIn(BROKEN),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
