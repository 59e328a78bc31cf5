// The build's check of the shipped art: every level of every episode started on the art the build
// prepared, with its art contract checked as it starts; a breach is a problem, which fails this program.
// The build runs it once the modules and the prepared libraries are made, and a failure there drops the
// prepared forms, so the game reads the JSON and checks each level's art as it starts. A level start
// from the prepared form checks nothing itself: this program made that check.

#include "LevelFixture.hpp"

#include "episode/kit/ArtContract.hpp"
#include "runtime/library/Symbol.hpp"
#include "tests/episode/EpisodeCases.hpp"

namespace {

class ShippedArt : public cwtest::LevelFixture, public ::testing::WithParamInterface<std::string> {
protected:
    ShippedArt() : LevelFixture(GetParam()) {}
    void SetUp() override {
        LevelFixture::SetUp();
        cw::checkArtAtEveryStart(true);
    }
    void TearDown() override {
        LevelFixture::TearDown();
        cw::checkArtAtEveryStart(false);
    }
};

TEST_P(ShippedArt, EveryLevelKeepsItsArtContract) {
    start(levelEpisode());
    const std::vector<cw::LevelEntry> levels = row().levels;
    ASSERT_FALSE(levels.empty());
    for (const cw::LevelEntry& entry : levels) {
        SCOPED_TRACE(levelEpisode() + " level " + std::to_string(entry.number));
        startLevel(entry.number); // a breach is a problem, which the fixture fails
        ASSERT_EQ(level().symbol() ? level().symbol()->name : "", entry.className);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedArt, ::testing::ValuesIn(cwtest::listedEpisodes()),
                         [](const auto& info) { return info.param; });

} // namespace
