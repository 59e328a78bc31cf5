/*
 * Checks which addresses the program agrees to open, and how the headless and default services
 * behave where no real platform stands behind them. Navigator::allowed judges the text alone;
 * HeadlessNavigator::open refuses what fails the test and files each address as opened or refused.
 * The recorders keep a bounded tail of what they were given, and the default services answer calls
 * without doing anything visible.
 */
#include "runtime/services/Navigator.hpp"
#include "platform/headless/HeadlessAnalytics.hpp"
#include "platform/headless/HeadlessDialog.hpp"
#include "platform/headless/HeadlessNavigator.hpp"
#include "runtime/library/Symbol.hpp"
#include "runtime/services/Services.hpp"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* address;
    bool allowed;
};

TEST(NavigatorAllowed, OnlyWebAddressesWithAHostAndNoControlCharacters) {
    // The accepted rows show that the scheme may be in either case and that a user, a port and a
    // bracketed IPv6 host are fine. Refused rows, among others, drop the host, spoil the port or
    // bracket, change the scheme, or add a space, control character or backslash.
    const Case cases[] = {
        {"http://example.com", true},
        {"https://example.com/path?q=1#top", true},
        {"HTTPS://Example.com/", true},
        {"https://example.com:8080/x", true},
        {"https://user@example.com/", true},
        {"https://[::1]:443/", true},
        {"https://play.example.com/store/apps/details?id=com.example.game", true},
        {"", false},
        {"http://", false},
        {"https://", false},
        {"https:///path", false},
        {"https://?q", false},
        {"https://:80/", false},
        {"https://user@/", false},
        {"https://example.com:80x/", false},
        {"https://[::1/", false},
        {"http:/example.com", false},
        {"http:example.com", false},
        {"example.com", false},
        {"//example.com", false},
        {"file:///etc/passwd", false},
        {"file://host/share", false},
        {"javascript:alert(1)", false},
        {"javascript://example.com/%0aalert(1)", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"market://details?id=com.example", false},
        {"ftp://example.com", false},
        {"httpx://example.com", false},
        {" https://example.com", false},
        {"https://example.com ", false},
        {"https://exa mple.com", false},
        {"https://example.com/a b", false},
        {"https://example.com\n", false},
        {"https://example.com/\r\nfile:///x", false},
        {"https://example.com/\t", false},
        {"https://example.com/\x7f", false},
        {"https:\\\\example.com", false},
        {"https://example.com\\@evil.com", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::Navigator::allowed(c.address), c.allowed) << '"' << c.address << '"';
    // The explicit length matters: 20 characters of address, the NUL and the x make 22. Built from
    // the bare literal, the string would end at the NUL and the test would see an ordinary
    // address.
    EXPECT_FALSE(rt::Navigator::allowed(std::string("https://example.com/\0x", 22))) << "embedded NUL";
}

TEST(HeadlessNavigator, RecordsOpenedAndRefusedAddresses) {
    rt::HeadlessNavigator nav;
    EXPECT_TRUE(nav.open("https://example.com"));
    EXPECT_FALSE(nav.open("intent://x"));
    // From here an address that passes the filter fails as well, and is filed beside those the
    // filter stopped.
    nav.platformRefuses = true;
    EXPECT_FALSE(nav.open("https://example.org"));
    EXPECT_EQ(nav.opened(), std::vector<std::string>{"https://example.com"});
    EXPECT_EQ(nav.refused(), (std::vector<std::string>{"intent://x", "https://example.org"}));
}

// A run of any length records in bounded memory: the newest entries are kept, the dropped ones counted.
TEST(HeadlessRecorders, KeepTheNewestEntriesAndCountTheRest) {
    constexpr std::size_t kept = rt::RecordLog<int>::kKept;
    rt::HeadlessNavigator nav;
    rt::HeadlessAnalytics analytics;
    rt::HeadlessDialog dialog;
    // More than twice what a log may hold, so entries must be dropped whatever size between kept
    // and 2 * kept it ends at.
    const std::size_t n = 5 * kept + 3;
    for (std::size_t i = 0; i < n; ++i) {
        nav.open("https://example.com/" + std::to_string(i));
        analytics.trackScreen("UA-1", std::to_string(i));
        dialog.ask("Exit", "Quit?", "Yes", "No", {});
    }
    for (std::size_t size : {nav.opened().size(), analytics.views().size(), dialog.asked().size()}) {
        EXPECT_LE(size, 2 * kept);
        EXPECT_GE(size, kept);
    }
    EXPECT_EQ(nav.openedDropped() + nav.opened().size(), n);
    EXPECT_EQ(nav.opened().back(), "https://example.com/" + std::to_string(n - 1));
    EXPECT_EQ(analytics.viewsDropped() + analytics.views().size(), n);
    // Entries are numbered from 0, so the number dropped names the oldest survivor: with 7 gone, 0
    // to 6 are missing and the front is "7".
    EXPECT_EQ(analytics.views().front().second, std::to_string(analytics.viewsDropped()));
}

TEST(DefaultServices, AreNeverNullAndBehaveLikeAMissingPlatform) {
    rt::installServices({}); // missing members are filled
    auto& s = rt::services();
    // An assertion, not an expectation, because the lines below dereference these pointers.
    ASSERT_TRUE(s.sound && s.navigator && s.dialog && s.analytics && s.cursor);
    EXPECT_EQ(s.sound->play(rt::SoundDef{}, 0, 0, {}), nullptr);
    EXPECT_FALSE(s.navigator->open("https://example.com"));
    EXPECT_FALSE(s.dialog->available());
    EXPECT_FALSE(s.analytics->available());
    s.cursor->hide();
    EXPECT_FALSE(s.cursor->shown());
    s.cursor->show();
    EXPECT_TRUE(s.cursor->shown());
}

} // namespace
