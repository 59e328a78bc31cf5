// Every episode's stand-in sounds: the file loads, holds exactly the sounds its catalogue names, and a
// controller built over it plays every id with its own sound, repeat count and volume.

#include "SoundFixture.hpp"
#include "runtime/library/LibraryLoader.hpp"
#include "sound/SoundCatalogue.hpp"
#include "sound/SoundController.hpp"

#include <set>
#include <sstream>
#include <string>

namespace {

using cw::SoundCatalogue;
using cw::SoundEntry;

// Runs the same checks once for each catalogue in SoundCatalogue::all(), the test parameter being
// a pointer to it. The episode name in the catalogue leads to the sound file, load() turns that
// into a library, and the tests compare the library with the catalogue's rows in both directions.
// The last test passes the two to a real SoundController and reads the result from the recorded
// plays. A library that fails to load ends a test at its first assertion, before anything
// dereferences it.
std::string soundsFile(std::string_view episode) {
    return std::string(CW_SOURCE_DIR) + "/assets/" + std::string(episode) + "/sounds.json";
}

// Builds a comparison key from what is heard and leaves the name out, so two names with the same
// shape collide. The stream prints six significant digits: 440.0001 and 440.0002 both become "440"
// and count as equal.
std::string describe(const rt::SoundDef& d) {
    std::ostringstream s;
    s << static_cast<int>(d.kind) << ':' << d.frequency << ':' << d.frequencyEnd << ':' << d.durationMs;
    for (double n : d.notes)
        s << ',' << n;
    return s.str();
}

class SoundAssetsTest : public SoundFixture, public ::testing::WithParamInterface<const SoundCatalogue*> {
protected:
    // Loader errors are added as non-fatal failures, so the whole list shows up in one run. The
    // ASSERT_ macros return void and cannot be used in a function with a result, hence the callers
    // test for null themselves.
    rt::LibraryPtr load() {
        rt::LibraryLoadResult r = rt::loadLibrary(soundsFile(GetParam()->episode));
        for (const std::string& e : r.errors)
            ADD_FAILURE() << e;
        return r.library;
    }
};

TEST_P(SoundAssetsTest, HoldsExactlyTheCataloguedSoundsEachDistinct) {
    rt::LibraryPtr lib = load();
    ASSERT_NE(lib, nullptr);
    EXPECT_EQ(lib->module, GetParam()->episode);
    std::set<std::string> named, held, shapes;
    // Rows that share a library sound collapse into one name in the set. Comparing whole sets then
    // catches a catalogued sound the file lacks as well as a sound in the file that no row names.
    for (const auto* rows : {&GetParam()->musics, &GetParam()->effects})
        for (const SoundEntry& e : *rows)
            if (e.hasSound()) named.insert(std::string(e.soundClass));
    for (const auto& [name, def] : lib->sounds) {
        held.insert(name);
        EXPECT_TRUE(shapes.insert(describe(def)).second) << name << " sounds like another stand-in";
    }
    EXPECT_EQ(held, named);
}

TEST_P(SoundAssetsTest, MusicsAreTunesOfSomeSecondsAndEffectsAreShort) {
    rt::LibraryPtr lib = load();
    ASSERT_NE(lib, nullptr);
    // Music rows get no hasSound() test, unlike the effects below: a music without a sound in the
    // library is a failure.
    for (const SoundEntry& m : GetParam()->musics) {
        const rt::SoundDef* d = lib->sound(std::string(m.soundClass));
        ASSERT_NE(d, nullptr) << m.soundClass;
        EXPECT_EQ(d->kind, rt::SoundKind::Melody) << m.soundClass;
        EXPECT_GE(d->durationMs, 4000) << m.soundClass;
        EXPECT_LE(d->durationMs, 8000) << m.soundClass;
        EXPECT_GE(d->notes.size(), 4u) << m.soundClass;
    }
    for (const SoundEntry& e : GetParam()->effects) {
        if (!e.hasSound()) continue;
        const rt::SoundDef* d = lib->sound(std::string(e.soundClass));
        ASSERT_NE(d, nullptr) << e.soundClass;
        EXPECT_LE(d->durationMs, 1500) << e.soundClass;
    }
    int click = GetParam()->effectId("SOUND_CLICK");
    ASSERT_GE(click, 0);
    EXPECT_EQ(lib->sound(std::string(GetParam()->effect(click)->soundClass))->durationMs, 80);
}

// The end of a tune against its start: the won tune climbs, the lost one sinks.
TEST_P(SoundAssetsTest, WonTuneRisesAndLostTuneFalls) {
    rt::LibraryPtr lib = load();
    ASSERT_NE(lib, nullptr);
    // std::pair deduces const char* from both literals, so the two elements have one type although
    // the strings differ in length.
    for (auto [constant, rising] : {std::pair{"MUSIC_YOUWIN", true}, std::pair{"MUSIC_GAMEOVER", false}}) {
        SCOPED_TRACE(constant);
        int id = GetParam()->musicId(constant);
        ASSERT_GE(id, 0);
        const rt::SoundDef* d = lib->sound(std::string(GetParam()->music(id)->soundClass));
        ASSERT_NE(d, nullptr);
        ASSERT_GE(d->notes.size(), 2u);
        // With an odd count the middle note belongs to neither half: 5 notes give half = 2,
        // comparing notes 0 and 1 with notes 4 and 3. Both sums have equally many terms, so
        // comparing them is comparing the means.
        std::size_t half = d->notes.size() / 2;
        double first = 0, second = 0;
        for (std::size_t i = 0; i < half; ++i) {
            first += d->notes[i];
            second += d->notes[d->notes.size() - 1 - i];
        }
        EXPECT_EQ(second > first, rising) << "the second half's mean against the first's";
        EXPECT_EQ(d->notes.back() > d->notes.front(), rising) << "the last note against the first";
    }
}

TEST_P(SoundAssetsTest, ControllerPlaysEveryIdWithItsOwnSound) {
    rt::LibraryPtr lib = load();
    ASSERT_NE(lib, nullptr);
    cw::SoundController c(*GetParam(), lib);
    for (const SoundEntry& e : GetParam()->effects) {
        // Counting from here lets a row without a sound be checked as adding no entry, and one
        // with a sound as adding exactly one.
        std::size_t before = plays().size();
        c.playSound(e.id);
        if (!e.hasSound()) {
            EXPECT_EQ(plays().size(), before) << e.constant;
            continue;
        }
        ASSERT_EQ(plays().size(), before + 1) << e.constant;
        EXPECT_EQ(plays().back().sound, e.soundClass);
        EXPECT_EQ(plays().back().loops, e.loops ? cw::CustomSound::LOOP_REPEATS : 0) << e.constant;
        EXPECT_DOUBLE_EQ(plays().back().volume, 0.6 * e.factor) << e.constant;
        // Looping effects would otherwise hold their channels, leaving fewer for later rows and
        // spoiling the final count of one.
        c.stopSound(e.id);
    }
    for (const SoundEntry& m : GetParam()->musics) {
        // No stop is needed between musics, because starting one stops the one before.
        c.playMusic(m.id);
        EXPECT_EQ(plays().back().sound, m.soundClass);
        EXPECT_DOUBLE_EQ(plays().back().volume, 0.6 * m.factor) << m.constant;
    }
    EXPECT_EQ(headless.sound->activeChannels(), 1); // only the last music
}

// The episode becomes part of the test name, so it must be unique and made of characters gtest
// accepts there.
INSTANTIATE_TEST_SUITE_P(Episodes, SoundAssetsTest, ::testing::ValuesIn(SoundCatalogue::all()),
                         [](const auto& info) { return std::string(info.param->episode); });

} // namespace
