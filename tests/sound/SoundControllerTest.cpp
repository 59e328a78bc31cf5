// The one controller mechanism over a small catalogue of its own: current music, effects by id,
// empty slots, and the two volumes.

#include "sound/SoundController.hpp"
#include "SoundFixture.hpp"

#include <algorithm>

using cw::SoundController;
using cw::SoundEntry;

namespace {

// Drives a SoundController built over three musics and five effect slots whose factors, loop flags
// and gaps are chosen to tell the cases apart. A test calls make() first, then plays, stops and
// changes volumes by id, and reads the outcome from the recorded plays, the controller's indexes
// and the channel levels. An audible level is the controller's music or effects volume times the
// row's factor. Since the fixture fails a test on an unexpected problem report, the tests without
// expectProblems also check that their calls report nothing.
constexpr SoundEntry MUSIC_ROWS[] = {
    {"MUSIC_WELCOME", 0, "Welcome", 1, true},
    {"MUSIC_INGAME1", 1, "Ingame1", 0.5, true},
    {"MUSIC_YOUWIN", 2, "Win", 1.5, true},
};
constexpr int WELCOME = 0, INGAME1 = 1, YOUWIN = 2;

// An id is also the index of its slot, so the two rows without a sound must stay to keep
// SOUND_WELLAUGH at 4. The two Laugh rows differ in factor and looping, which shows whether the
// objects really are separate.
constexpr SoundEntry EFFECT_ROWS[] = {
    {"SOUND_CLICK", 0, "Click", 1, false},
    {"SOUND_LAUGH", 1, "Laugh", 2, true},
    {"SOUND_CRY", 2, "", 1, false}, // a constant without a sound object
    {"", 3, "", 1, false},          // a value without a constant
    {"SOUND_WELLAUGH", 4, "Laugh", 0.5, false},
};
constexpr int CLICK = 0, LAUGH = 1, CRY = 2, WELLAUGH = 4;

const cw::SoundCatalogue TEST_CATALOGUE{"Test", MUSIC_ROWS, EFFECT_ROWS, {}};

class SoundControllerTest : public SoundFixture {
protected:
    // Built on request and not in SetUp, so that a test can set expectProblems before the
    // constructor has a chance to report.
    SoundController& make() {
        // Sounds of 5000 ms outlast the longest wait here, 30 ticks or 1200 ms, so a position
        // above 0 needs no thought about a loop wrapping round.
        controller = std::make_unique<SoundController>(
            TEST_CATALOGUE, library({"Welcome", "Ingame1", "Win", "Click", "Laugh"}, 5000));
        return *controller;
    }
    // Dereferences the slot, so the id must have a sound object; effect(CRY) and effect(3) would
    // dereference null.
    const cw::CustomSound& music(int id) const { return *controller->musics[id]; }
    const cw::CustomSound& effect(int id) const { return *controller->sounds[id]; }
    double audible(const cw::CustomSound& s) const { return s._channel->soundTransform().volume; }
    // Counts requests, including those that got no channel.
    std::size_t playsOf(const std::string& sound) const { return headless.sound->playCount(sound); }

    std::unique_ptr<SoundController> controller;
};

TEST_F(SoundControllerTest, ConstructionBindsEverySlotAndPlaysNothing) {
    SoundController& c = make();
    ASSERT_EQ(c.musics.size(), 3u);
    ASSERT_EQ(c.sounds.size(), 5u);
    EXPECT_EQ(c.sounds[CRY], nullptr);
    EXPECT_EQ(c.sounds[3], nullptr);
    EXPECT_NE(c.sounds[LAUGH], c.sounds[WELLAUGH]); // one library sound, two objects
    EXPECT_TRUE(effect(LAUGH).isLooping);
    EXPECT_FALSE(effect(WELLAUGH).isLooping);
    EXPECT_DOUBLE_EQ(music(YOUWIN).customVolume(), 1.5);
    EXPECT_EQ(c.currentMusicIndex, -1);
    EXPECT_EQ(c.currentSoundIndex, -1);
    EXPECT_TRUE(plays().empty());
}

TEST_F(SoundControllerTest, AskingForThePlayingMusicNeitherRestartsNorRelevels) {
    SoundController& c = make();
    c.playMusic(WELCOME);
    tick(10);
    // Written past setMusicVolume on purpose: the running channel keeps its level, and a playMusic
    // that set the level again would show as 0.1.
    c._musicTransform.volume = 0.1;
    c.playMusic(WELCOME);
    EXPECT_EQ(playsOf("Welcome"), 1u);
    EXPECT_DOUBLE_EQ(audible(music(WELCOME)), 0.6);
}

TEST_F(SoundControllerTest, MusicAskedForAfterAStopStartsFromTheBeginning) {
    SoundController& c = make();
    c.playMusic(WELCOME);
    tick(10);
    c.stopMusic();
    EXPECT_EQ(c.currentMusicIndex, WELCOME); // kept for the volume and the restart
    // The index still says WELCOME, so playMusic cannot go by the index alone; it has to see that
    // the music is no longer running.
    c.playMusic(WELCOME);
    EXPECT_EQ(playsOf("Welcome"), 2u);
    EXPECT_EQ(music(WELCOME)._channel->position(), 0);
}

TEST_F(SoundControllerTest, StopMusicIgnoresItsArgument) {
    SoundController& c = make();
    c.playMusic(WELCOME);
    c.stopMusic(YOUWIN);
    EXPECT_FALSE(c.musicPlaying(WELCOME));
}

TEST_F(SoundControllerTest, NewMusicStopsTheOldOne) {
    SoundController& c = make();
    c.playMusic(WELCOME);
    c.playMusic(INGAME1);
    EXPECT_FALSE(c.musicPlaying(WELCOME));
    EXPECT_TRUE(c.musicPlaying(INGAME1));
    EXPECT_EQ(headless.sound->activeChannels(), 1);
}

TEST_F(SoundControllerTest, MusicSwitchedWhileMutedRunsSilentlyAndIsHeardAtTheUnmute) {
    SoundController& c = make();
    c.playMusic(WELCOME);
    c.setMusicVolume(0);
    c.playMusic(INGAME1);
    // Muting does not suppress the start: the music gets its channel at level 0, which is why it
    // can be heard later without a second play.
    EXPECT_DOUBLE_EQ(plays().back().volume, 0);
    tick(30);
    c.setMusicVolume(80);
    EXPECT_DOUBLE_EQ(audible(music(INGAME1)), 0.4); // 80 x 0.5 / 100
    EXPECT_GT(music(INGAME1)._channel->position(), 0);
    EXPECT_EQ(playsOf("Ingame1"), 1u);
}

// The volume asked for in percent, and the fractions the controller should then hold for music and
// for effects.
struct VolumeCase {
    double asked;
    double musicFraction, effectsFraction;
};

class SoundControllerVolumeTest : public SoundControllerTest,
                                  public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(SoundControllerVolumeTest, MusicIsClampedToAHundredEffectsOnlyBelow) {
    SoundController& c = make();
    c.setMusicVolume(GetParam().asked);
    c.setSoundVolume(GetParam().asked);
    // Asking for 150 leaves music at 1 but effects at 1.5, so the factor 2 effect below starts at
    // 3. Asking for -5 gives 0 for both.
    EXPECT_DOUBLE_EQ(c._musicTransform.volume, GetParam().musicFraction);
    EXPECT_DOUBLE_EQ(c._soundTransform.volume, GetParam().effectsFraction);
    c.playSound(LAUGH); // factor 2
    EXPECT_DOUBLE_EQ(plays().back().volume, GetParam().effectsFraction * 2);
}

INSTANTIATE_TEST_SUITE_P(Volumes, SoundControllerVolumeTest,
                         ::testing::Values(VolumeCase{150, 1, 1.5}, VolumeCase{-5, 0, 0},
                                           VolumeCase{40, 0.4, 0.4}, VolumeCase{100, 1, 1}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(SoundControllerTest, MusicVolumeWhileTheMusicIsStoppedOnlyChangesLaterStarts) {
    SoundController& c = make();
    c.playMusic(YOUWIN);
    c.stopMusic();
    c.setMusicVolume(50);
    EXPECT_EQ(music(YOUWIN)._channel, nullptr);
    c.playMusic(YOUWIN);
    // 0.5 from the volume set while stopped, times the factor 1.5.
    EXPECT_DOUBLE_EQ(plays().back().volume, 0.75);
}

TEST_F(SoundControllerTest, MutedEffectsKeepLoopingSilentlyAndLaterEffectsStartSilent) {
    SoundController& c = make();
    c.playSound(LAUGH);
    c.setSoundVolume(0);
    EXPECT_TRUE(c.effectPlaying(LAUGH));
    EXPECT_DOUBLE_EQ(audible(effect(LAUGH)), 0);
    c.playSound(CLICK);
    EXPECT_DOUBLE_EQ(plays().back().volume, 0);
    c.setSoundVolume(100);
    // CLICK was the last effect asked for, yet LAUGH changes too: setSoundVolume reaches running
    // effects and not just the current one. 1 x 2 gives 2.
    EXPECT_DOUBLE_EQ(audible(effect(LAUGH)), 2);
}

TEST_F(SoundControllerTest, EffectWithoutSoundObjectIsRecordedAndSilent) {
    SoundController& c = make();
    c.playSound(CRY);
    EXPECT_EQ(c.currentSoundIndex, CRY);
    // The current index now points at an empty slot, so stopping by it has to cope with a null
    // object.
    c.stopCurrentSound();
    c.stopSound(CRY);
    // An effect id outside the slots is ignored without a report, in contrast to an unknown music
    // id.
    c.playSound(99); // no slot at all
    c.stopSound(99);
    c.stopSound(-1);
    EXPECT_TRUE(plays().empty());
}

TEST_F(SoundControllerTest, StopsBeforeAnythingWasAskedForDoNothing) {
    SoundController& c = make();
    // Both current indexes are still -1 here and must not be used to reach a slot.
    c.stopCurrentSound();
    c.stopMusic();
    c.stopCurrentMusic();
    c.setMusicVolume(30);
    EXPECT_TRUE(plays().empty());
}

TEST_F(SoundControllerTest, StartingLevelIsSixtyPercentTimesTheFactor) {
    SoundController& c = make();
    c.playSound(CLICK);
    EXPECT_DOUBLE_EQ(plays().back().volume, 0.6);
    c.playSound(LAUGH);
    EXPECT_DOUBLE_EQ(plays().back().volume, 1.2);
    c.playMusic(INGAME1);
    EXPECT_DOUBLE_EQ(plays().back().volume, 0.3);
}

TEST_F(SoundControllerTest, TwoObjectsOfOneSoundPlayAndStopApart) {
    SoundController& c = make();
    c.playSound(LAUGH);
    c.playSound(WELLAUGH);
    EXPECT_TRUE(c.effectPlaying(LAUGH));
    EXPECT_TRUE(c.effectPlaying(WELLAUGH));
    // Stopping by library sound instead of by object would silence LAUGH as well.
    c.stopSound(WELLAUGH);
    EXPECT_TRUE(c.effectPlaying(LAUGH));
}

TEST_F(SoundControllerTest, StoppingAllEffectsSkipsEmptySlotsAndLeavesTheMusic) {
    SoundController& c = make();
    c.playMusic(WELCOME);
    c.playSound(LAUGH);
    c.playSound(CLICK);
    // The loop over the slots meets null at 2 and 3 before it reaches the last effect.
    c.stopAllSoundEffects();
    EXPECT_FALSE(c.effectPlaying(LAUGH));
    EXPECT_FALSE(c.effectPlaying(CLICK));
    EXPECT_TRUE(c.musicPlaying(WELCOME));
    c.stopAllMusics();
    EXPECT_EQ(headless.sound->activeChannels(), 0);
}

TEST_F(SoundControllerTest, MusicThatGotNoChannelStartsWhenAskedForAgain) {
    SoundController& c = make();
    auto held = occupyAllChannels();
    c.playMusic(WELCOME);
    EXPECT_EQ(c.currentMusicIndex, WELCOME);
    EXPECT_FALSE(c.musicPlaying(WELCOME));
    EXPECT_EQ(playsOf("Welcome"), 2u); // asked once more at once

    held.clear();
    // Dropping the references above does not end the filler loops; stopping them in the mixer is
    // what frees the channels.
    headless.sound->stopAll();
    c.playMusic(WELCOME);
    EXPECT_TRUE(c.musicPlaying(WELCOME));
}

TEST_F(SoundControllerTest, UnknownMusicIdIsReportedAndChangesNothing) {
    expectProblems = true;
    SoundController& c = make();
    c.playMusic(WELCOME);
    // The id has to be rejected before the old music is stopped or the index changed, or the
    // checks below would find WELCOME gone.
    c.playMusic(7);
    EXPECT_EQ(c.currentMusicIndex, WELCOME);
    EXPECT_TRUE(c.musicPlaying(WELCOME));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("no music id 7"), std::string::npos);
}

TEST_F(SoundControllerTest, MissingLibrarySoundsAreReportedOnceAndStaySilent) {
    expectProblems = true;
    // The count goes by row and not by distinct name: Ingame1, Win, Click and Laugh twice make 5,
    // while the two rows without a sound do not count. Musics are looked up before effects, so
    // Ingame1 is the first.
    SoundController c(TEST_CATALOGUE, library({"Welcome"}));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Test sound catalogue: 5 library sound(s) missing, first \"Ingame1\""),
              std::string::npos)
        << problems[0];
    c.playSound(CLICK);
    EXPECT_TRUE(plays().empty());
}

} // namespace
