// The catalogues as the episodes use them: slot counts, empty slots, loops, factors, classes,
// compile-time constants and the run-time lookup by name.

#include "sound/Festoria_SoundController.hpp"
#include "sound/SoundController_Cookaroo.hpp"
#include "sound/SoundController_Cradlewee.hpp"
#include "sound/SoundController_Cradlewee1.hpp"
#include "sound/SoundController_CradleweeBaby2.hpp"
#include "sound/SoundController_Kinfold.hpp"
#include "sound/SoundController_Kinmuddle.hpp"
#include "sound/SoundController_Kinouting.hpp"
#include "sound/SoundController_Playnook.hpp"
#include "tests/episode/EpisodeCases.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using cw::SoundCatalogue;
using cw::SoundEntry;

// Levels and screens name ids as compile-time constants, by episode or by controller class.
static_assert(cw::CookarooSounds::SOUND_CLICK == 6 && cw::SoundController_Cookaroo::SOUND_SELECTION == 10);
// These checks are made while compiling, so a changed id stops the build before any test runs.
static_assert(cw::Festoria_SoundController::MUSIC_INGAME31 == 9 && cw::FestoriaSounds::SOUND_STAR3 == 119);
// The same number twice is no clash: musics and effects are numbered separately.
static_assert(cw::PlaynookSounds::MUSIC_YOUWIN == 4 && cw::PlaynookSounds::SOUND_LAUGH == 4);
static_assert(cw::CradleweeBaby2Sounds::SOUND_PLEASECHANGE == 173 &&
              cw::CradleweeBaby2Sounds::SOUND_JBEAUTY == 107);
static_assert(cw::KinmuddleSounds::SOUND_SWITCHON == 21 && cw::KinmuddleSounds::SOUND_SCAREDN == 58);
// Two constants share one slot here; the last test in the file covers how the lookup by name
// treats them.
static_assert(cw::KinoutingSounds::SOUND_KOTY == cw::KinoutingSounds::SOUND_KO);
static_assert(cw::CradleweeSounds::SOUND_TVOFF == 15 && cw::Cradlewee1Sounds::SOUND_CHUTKI == 49);
static_assert(cw::KinfoldSounds::SOUND_RATTLEDROP == 66);

// What one episode's catalogue must add up to. The figures are counted independently, so a sound
// lost from a slot shows up in both objects and emptySlots.
struct Shape {
    const char* episode;
    // slots counts every effect entry, empty ones included; constants counts those with a name,
    // objects those with a sound, and loopingEffects those with a sound that also loops.
    std::size_t musics, slots, constants, objects, loopingEffects;
    // Both ends belong to the range: {7, 9} stands for 7, 8 and 9, and a single slot is written
    // {5, 5}.
    std::vector<std::pair<int, int>> emptySlots; // every slot without a sound object, as ranges
    // Music ids, not effect ids. An episode lacking the constant would need -1 here, the answer
    // musicId gives for an unknown name.
    int youWin, gameOver;
};

const Shape SHAPES[] = {
// Each listed episode's row, from its tests/<episode>/cases/SoundCatalogue.inc.
#include "cases/SoundCatalogue.inc"
};

// The parameter is just the episode's name, so the same list of episodes drives both tests, and
// the row is looked up only where it is needed.
class CatalogueShapeTest : public ::testing::TestWithParam<std::string> {
protected:
    const Shape& shape() const { return cwtest::caseFor(SHAPES, GetParam()); }
};

TEST_P(CatalogueShapeTest, SlotsConstantsObjectsAndLoopsAreAsTheEpisodeHasThem) {
    const Shape& s = shape();
    const SoundCatalogue* c = SoundCatalogue::find(s.episode);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->musics.size(), s.musics);
    EXPECT_EQ(c->effects.size(), s.slots);
    // count_if gives a signed number; the cast lets it be compared with the unsigned fields of
    // Shape.
    auto count = [&](auto pred) {
        return static_cast<std::size_t>(std::count_if(c->effects.begin(), c->effects.end(), pred));
    };
    EXPECT_EQ(count([](const SoundEntry& e) { return !e.constant.empty(); }), s.constants);
    EXPECT_EQ(count([](const SoundEntry& e) { return e.hasSound(); }), s.objects);
    // A loop flag on a slot without a sound is left out of the count.
    EXPECT_EQ(count([](const SoundEntry& e) { return e.hasSound() && e.loops; }), s.loopingEffects);
    // Comparing sets of ids rather than totals makes a failure name the slots that differ, and
    // catches one slot emptied while another is filled.
    std::set<int> expectedEmpty, empty;
    for (auto [from, to] : s.emptySlots)
        for (int id = from; id <= to; ++id)
            expectedEmpty.insert(id);
    for (const SoundEntry& e : c->effects)
        if (!e.hasSound()) empty.insert(e.id);
    EXPECT_EQ(empty, expectedEmpty);
    // Every music has to have a sound and loop, in each episode, which is why Shape has no field
    // for either.
    for (const SoundEntry& m : c->musics) {
        EXPECT_TRUE(m.hasSound() && m.loops) << s.episode << " " << m.constant;
    }
    // The welcome music has id 0 in every listed episode, while the other two vary and come from
    // the row.
    EXPECT_EQ(c->musicId("MUSIC_WELCOME"), 0);
    EXPECT_EQ(c->musicId("MUSIC_YOUWIN"), s.youWin);
    EXPECT_EQ(c->musicId("MUSIC_GAMEOVER"), s.gameOver);
}

TEST_P(CatalogueShapeTest, EveryConstantResolvesByNameAndBack) {
    const SoundCatalogue* c = SoundCatalogue::find(GetParam());
    ASSERT_NE(c, nullptr);
    std::set<std::string_view> seen;
    for (const SoundEntry& e : c->effects) {
        // Unnamed slots have nothing to look up, and two of them would trip the check for
        // duplicates below.
        if (e.constant.empty()) continue;
        EXPECT_TRUE(seen.insert(e.constant).second) << e.constant << " declared twice";
        EXPECT_EQ(c->effectId(e.constant), e.id);
        EXPECT_EQ(c->effectName(e.id), e.constant);
    }
    // Starts from the name and goes through the id back to the name, so a music found under the
    // wrong id fails.
    for (const SoundEntry& m : c->musics)
        EXPECT_EQ(c->musicName(c->musicId(m.constant)), m.constant);
    EXPECT_EQ(c->effectId("SOUND_NOTHING"), -1);
    // Slots without a constant hold an empty name, yet asking for the empty name must not find one
    // of them.
    EXPECT_EQ(c->effectId(""), -1);
    EXPECT_EQ(c->effectName(-1), "");
    // Ids start at 0, so the size is the first id past the end: with 60 slots the last is 59 and
    // 60 has no name.
    EXPECT_EQ(c->effectName(static_cast<int>(c->effects.size())), "");
    EXPECT_EQ(c->musicId("SOUND_CLICK"), -1); // the two id spaces are separate
}

// The episode's name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Episodes, CatalogueShapeTest, ::testing::ValuesIn(cwtest::listedEpisodes()),
                         [](const auto& info) { return info.param; });

// One effect with everything the catalogue binds to it. The constant is looked up by name and must
// lead to id, whose entry must then match the remaining fields.
struct Row {
    const char* episode;
    const char* constant;
    int id;
    const char* soundClass;
    double factor;
    bool loops;
};

// Rows the episodes depend on: off-rule class names, shared classes, factors far from 1, loops.
const Row ROWS[] = {
    {"Festoria", "SOUND_DOLLFLYING", 96, "DollFlyingSound_Festy", 2.2, true},
    {"Festoria", "SOUND_SPLASH", 74, "SplashSound_Festy", 0.3, false},
    {"Festoria", "SOUND_IWILLGETHER", 105, "IWillJustGetHer_Fsty", 1, false},
    {"Festoria", "SOUND_DOOROPEN", 12, "DoorOpenSound_Festy", 1, false},
    {"Festoria", "SOUND_WATERFILLING", 29, "WaterfillingSound_Festy", 1, true},
    {"Playnook", "SOUND_WELLAUGH", 12, "LaughSound_Playnook", 0.8, false},
    {"Playnook", "SOUND_LAUGH", 4, "LaughSound_Playnook", 0.8, true},
    {"Playnook", "SOUND_GLOW", 59, "HighlightSound_Playnook", 1, false},
    {"Playnook", "SOUND_STAR1", 117, "StarSound1", 1, false},
    {"Playnook", "SOUND_OK", 11, "OkSound_Playnook", 3, false},
    {"Cookaroo", "SOUND_SELECTION", 10, "SelectionSound", 4, false},
    {"Cookaroo", "SOUND_SOB", 5, "sobbingSound", 2, true},
    {"Cookaroo", "SOUND_STAR1", 58, "StarSound1", 1, false},
    {"Cradlewee", "SOUND_CLAPG", 28, "ClapSound_Cradlewee", 1, true},
    {"Cradlewee", "SOUND_LAUGHWEL", 33, "LaughSound_Cradlewee", 1, false},
    {"Cradlewee", "SOUND_LAUGH2", 9, "LaughSound2_Cradlewee", 3, true},
    {"CradleweeBaby2", "SOUND_MRING", 152, "Ring_CradleweeBaby2", 0.5, true},
    {"CradleweeBaby2", "SOUND_WELLAUGH", 12, "LaughSound_CradleweeBaby2", 0.8, true},
    {"CradleweeBaby2", "SOUND_PLEASECHANGE", 173, "ChangeNappy_CradleweeBaby2", 0.5, false},
    {"Cradlewee1", "SOUND_CHUTKI", 49, "ChutkiSound_Cradlewee1", 5, false},
    {"Cradlewee1", "SOUND_SLEEP", 17, "SleepSound_Cradlewee1", 0.2, true},
    {"Kinfold", "SOUND_POEM", 56, "PoemSound_Kinfold", 1.5, true},
    {"Kinfold", "SOUND_DRAWER", 13, "drawerSound_Kinfold", 2, false},
    {"Kinouting", "SOUND_KO", 18, "HappyKinouting_Kinouting", 1, false},
    {"Kinouting", "SOUND_GAME", 20, "PlayingGame_Kinouting", 0.2, true},
    {"Kinmuddle", "SOUND_THROWMBL", 37, "ThrowMobile_Kinmuddle", 7, false},
    {"Kinmuddle", "SOUND_SWITCHON", 21, "SwichOff_Kinmuddle", 2, false},
};

class CatalogueRowTest : public ::testing::TestWithParam<Row> {};

TEST_P(CatalogueRowTest, BindsTheLibrarySoundFactorAndLoop) {
    const Row& r = GetParam();
    const SoundCatalogue* c = SoundCatalogue::find(r.episode);
    ASSERT_NE(c, nullptr);
    // Settles the id before the entry is read: if the constant has moved, the test stops here
    // instead of comparing the fields of another slot.
    ASSERT_EQ(c->effectId(r.constant), r.id);
    const SoundEntry& e = *c->effect(r.id);
    EXPECT_EQ(e.soundClass, r.soundClass);
    // Allows for the last bits of rounding, which matters for factors such as 0.3 that have no
    // exact binary form.
    EXPECT_DOUBLE_EQ(e.factor, r.factor);
    EXPECT_EQ(e.loops, r.loops);
}

INSTANTIATE_TEST_SUITE_P(Rows, CatalogueRowTest, ::testing::ValuesIn(ROWS), [](const auto& info) {
    // The episode goes in front because constants recur: SOUND_STAR1 has a row for both Playnook
    // and Cookaroo, and GoogleTest wants distinct names.
    return std::string(info.param.episode) + "_" + info.param.constant;
});

TEST(CatalogueMusicTest, FactorsOfTheMusicsThatStandOut) {
    struct M {
        const char* episode;
        const char* constant;
        double factor;
    };
    // Each music is reached by name and then id, so these rows hold no ids and stay valid if the
    // musics are renumbered.
    for (const M& m : {M{"Festoria", "MUSIC_BIRTHDAYBG", 1.2}, M{"Playnook", "MUSIC_INGAME4", 0.2},
                       M{"Cookaroo", "MUSIC_YOUWIN", 1.5}, M{"CradleweeBaby2", "MUSIC_INGAME1", 0.2},
                       M{"Kinouting", "MUSIC_GAMEOVER", 1.3}, M{"Kinmuddle", "MUSIC_WELCOME", 0.2}}) {
        const SoundCatalogue* c = SoundCatalogue::find(m.episode);
        EXPECT_DOUBLE_EQ(c->music(c->musicId(m.constant))->factor, m.factor)
            << m.episode << " " << m.constant;
    }
}

TEST(CatalogueFindTest, KnowsTheListedEpisodesAndNoOther) {
    // The equal count, together with each row being found below, leaves no room for a catalogue
    // outside the list.
    ASSERT_EQ(SoundCatalogue::all().size(), cw::EPISODE_COUNT);
    for (const cw::EpisodeRow& row : cw::EPISODE_ROWS) {
        const SoundCatalogue* c = SoundCatalogue::find(row.name);
        ASSERT_NE(c, nullptr) << row.name;
        EXPECT_EQ(c->episode, row.name);
    }
    // Gigglehour is a name the menu lists, but it has no catalogue; the lower-case name below
    // shows that case matters.
    EXPECT_EQ(SoundCatalogue::find("Gigglehour"), nullptr);
    EXPECT_EQ(SoundCatalogue::find("cookaroo"), nullptr);
    // Compares addresses: the controller class and the lookup by name must give the same table,
    // not two equal ones.
    EXPECT_EQ(&cw::SoundController_Kinouting::table(), SoundCatalogue::find("Kinouting"));
}

// Both names lead to slot 18, but the slot keeps one name of its own, so going from SOUND_KOTY to
// the id and back yields SOUND_KO.
TEST(CatalogueFindTest, KinoutingGreetingAnswersToBothNames) {
    const SoundCatalogue& c = cw::KinoutingSounds::table();
    EXPECT_EQ(c.effectId("SOUND_KOTY"), 18);
    EXPECT_EQ(c.effectName(18), "SOUND_KO");
}

} // namespace
