// Library sounds by name for the whole run: the module added first supplies a name that two define.

#include "SoundFixture.hpp"
#include "sound/SoundController_Cookaroo.hpp"

namespace {

class SoundRegistryTest : public SoundFixture {};

TEST_F(SoundRegistryTest, FirstModuleKeepsASharedName) {
    auto first = library({"StarSound1", "OnlyFirst"}, 300);
    auto second = library({"StarSound1", "OnlySecond"}, 900);
    cw::SoundRegistry& r = cw::SoundRegistry::shared();
    EXPECT_EQ(r.add(*first), 2);
    EXPECT_EQ(r.add(*second), 1);
    EXPECT_EQ(r.add(*second), 0);
    EXPECT_DOUBLE_EQ(r.find("StarSound1")->durationMs, 300);
    EXPECT_DOUBLE_EQ(r.find("OnlySecond")->durationMs, 900);
    EXPECT_EQ(r.find("Unknown"), nullptr);
}

// The star sounds of Cookaroo come from whichever episode was opened first.
TEST_F(SoundRegistryTest, ControllerPlaysTheSoundOfTheModuleOpenedFirst) {
    expectProblems = true; // the stand-in libraries here hold only the star sounds
    auto other = library({"StarSound1"}, 300);
    cw::SoundRegistry::shared().add(*other);
    cw::SoundController_Cookaroo c(library({"StarSound1"}, 900));

    c.playSound(cw::SoundController_Cookaroo::SOUND_STAR1);
    ASSERT_NE(c.sounds[cw::CookarooSounds::SOUND_STAR1]->_channel, nullptr);
    tick(10); // 400 ms: the 300 ms sound of the first module has run out, the 900 ms one would not have
    EXPECT_FALSE(c.effectPlaying(cw::CookarooSounds::SOUND_STAR1));
}

} // namespace
