// Link clips and family logos open their address through the link handler only once they are armed:
// those that arm on frame 2 ignore a tap while they still show frame 1. The family logos answer only a
// tap on their inner button, and start invisible while the episode's showLogo is set.

#include "ScreenFixture.hpp"

#include "links/URLHandler.hpp"
#include "runtime/Stage.hpp"

#include <functional>

namespace cwtest {
namespace {

struct LinkCase {
    cw::EpisodeId episode;
    const char* symbol;
    const char* tapped;                   // the child tapped, or "" for the clip itself
    bool armedAtOnce;                     // arms on frame 1
    std::function<std::string()> address; // what it opens under the portal "GP"; "" opens nothing
};

std::string store(const char* key) {
    return cw::URLHandler::gameURLS->link(key, "GP");
}

const LinkCase CASES[] = {
    {cw::EpisodeId::Kinfold, "moregames_984", "", false, [] { return cw::URLHandler::GPMore; }},
    {cw::EpisodeId::Festoria, "mowel_1710", "BtnMoreGame", false, [] { return cw::URLHandler::GPMore; }},
    {cw::EpisodeId::Festoria, "Symbol7_664", "", false, [] { return cw::URLHandler::NVGLogo; }},
    {cw::EpisodeId::Playnook, "krglogo_70", "", false, [] { return cw::URLHandler::NVGLogo; }},
    {cw::EpisodeId::Playnook, "moregames_1copy_1163", "", true, [] { return store("NVGardenDay"); }},
    {cw::EpisodeId::Cookaroo, "imaglink1_742", "btnGame2", true, [] { return store("NVCradlewee"); }},
    {cw::EpisodeId::Kinmuddle, "img1_1240", "", true, [] { return store("NVIceCreamShop"); }},
    {cw::EpisodeId::CradleweeBaby2, "gp_94", "", false, [] { return store("NVPuppyCare"); }},
    // The episode's own key has no row: the maker's page in the store instead.
    {cw::EpisodeId::CradleweeBaby2, "gp_23", "", false, [] { return cw::URLHandler::GPMore; }},
    {cw::EpisodeId::CradleweeBaby2, "Symbol85_61", "button_FB", true,
     [] { return cw::URLHandler::KRGFBLogo; }},
    {cw::EpisodeId::CradleweeBaby2, "linkkrg_93", "krowelHub", false, [] { return cw::URLHandler::NVGLogo; }},
    // The portal "GP" sets no social page: nothing opens.
    {cw::EpisodeId::CradleweeBaby2, "fbbutton_16", "", false, [] { return std::string(); }},
    {cw::EpisodeId::Kinfold, "NVLogo_Kinfold", "btnLogo", true, [] { return cw::URLHandler::NVGLogo; }},
    {cw::EpisodeId::Cookaroo, "Symbol2logo_49", "btnLogo", true, [] { return cw::URLHandler::NVGLogo; }},
    // Frame 1 leads straight on to its arming frame. Its category page: under "GP" none, so the main site.
    {cw::EpisodeId::CradleweeBaby2, "NVLogo_CradleweeBaby2", "btnLogo", true,
     [] { return cw::URLHandler::NVGLogo; }},
};

class Link : public ScreenFixture, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(Link, OpensOnlyOnceArmed) {
    const LinkCase& c = GetParam();
    start(c.episode, false);
    auto clip = make(c.symbol);
    rt::Stage::current().addChild(clip);
    clip->x = 400;
    clip->y = 240;
    const rt::DisplayObject& target = *c.tapped ? clip->child(c.tapped) : *clip;
    auto& opened = recorders.navigator->opened();

    tap(target);
    const std::size_t early = opened.size();
    EXPECT_EQ(early, c.armedAtOnce && !c.address().empty() ? 1u : 0u);
    ticks(1);
    tap(target);
    if (c.address().empty()) {
        EXPECT_TRUE(opened.empty());
    } else {
        ASSERT_EQ(opened.size(), early + 1);
        EXPECT_EQ(opened.back(), c.address());
    }
    // Passing the arming frame again registers nothing twice: one tap, one page.
    ticks(3);
    const std::size_t before = opened.size();
    tap(target);
    EXPECT_EQ(opened.size(), before + (c.address().empty() ? 0 : 1));
    rt::Stage::current().removeChild(clip.get());
}

INSTANTIATE_TEST_SUITE_P(Clips, Link, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.symbol); });

TEST_F(ScreenFixture, AFamilyLogoAnswersOnlyItsButtonAndHidesWhileShowLogoIsSet) {
    start(cw::EpisodeId::Cradlewee1, false);
    auto logo = make("NVLogo_Cradlewee1");
    EXPECT_TRUE(logo->visible);
    rt::Stage::current().addChild(logo);
    logo->x = 400;
    logo->y = 240;
    rt::Event click(rt::EventType::CLICK, true);
    logo->dispatchEvent(click); // a tap reported for the logo itself, not its button
    EXPECT_TRUE(recorders.navigator->opened().empty());
    rt::Stage::current().removeChild(logo.get());

    statics().showLogo = true;
    EXPECT_FALSE(make("NVLogo_Cradlewee1")->visible);
}

} // namespace
} // namespace cwtest
