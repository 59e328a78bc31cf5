// The playable unit: restarts of one-shots, untouched running loops, volumes through the factor.

#include "sound/CustomSound.hpp"
#include "SoundFixture.hpp"

using cw::CustomSound;

namespace {

// Takes one one-shot and one looping CustomSound through play, stop and volume calls and checks
// the outcome from two sides: the requests the headless sound system recorded, and the object's
// own _channel and _transform. A play multiplies the asked volume by the custom factor and hands
// the product to the mixer, while setVolume takes a percentage and changes a channel that is
// already held. Time moves only through tick(), so a sound's position depends on the frames a test
// has run.
class CustomSoundTest : public SoundFixture {
protected:
    CustomSoundTest() { loop.setLoop(true); }

    static rt::SoundTransform at(double volume) { return {volume, 0}; }
    // Reads the level from the channel itself, so the object must hold one: _channel is null
    // before the first granted play and after stopSound.
    double audible(const CustomSound& s) const { return s._channel->soundTransform().volume; }

    // gtest constructs the fixture before it calls SetUp, so both objects exist before the
    // headless services do. Constructing a CustomSound must therefore not need the sound system.
    CustomSound oneShot{"Pop", def("Pop")};
    CustomSound loop{"Hum", def("Hum")};
};

TEST_F(CustomSoundTest, OneShotPlayedAgainCutsTheFirstAndStartsFromTheBeginning) {
    oneShot.playSound(at(0.5));
    // The copy keeps the cut channel readable after the second play has put another one in
    // _channel.
    auto first = oneShot._channel;
    tick(5);
    oneShot.playSound(at(0.5));

    ASSERT_EQ(plays().size(), 2u);
    EXPECT_FALSE(first->playing());
    EXPECT_NE(oneShot._channel, first);
    // Five ticks took the first channel to 200 ms of its 1000, so a position of 0 shows a new
    // start and not a continued one.
    EXPECT_EQ(oneShot._channel->position(), 0);
    EXPECT_EQ(plays()[1].loops, 0); // plays once
    EXPECT_EQ(headless.sound->activeChannels(), 1);
}

TEST_F(CustomSoundTest, RunningLoopIsLeftAloneAndKeepsItsAudibleVolume) {
    loop.playSound(at(0.6));
    auto channel = loop._channel;
    tick(3);
    loop.playSound(at(0.2));

    ASSERT_EQ(plays().size(), 1u);
    EXPECT_EQ(plays()[0].loops, CustomSound::LOOP_REPEATS);
    EXPECT_EQ(loop._channel, channel);
    EXPECT_DOUBLE_EQ(audible(loop), 0.6);
    loop.setVolume(30); // only setVolume changes what is heard
    EXPECT_DOUBLE_EQ(audible(loop), 0.3);
}

// Two plays within one frame: the loop still reads position 0 but is running; a second channel would
// run on where stopSound can no longer reach it.
TEST_F(CustomSoundTest, LoopPlayedTwiceInOneFrameStartsOnceAndStopsCompletely) {
    loop.playSound(at(0.6));
    loop.playSound(at(0.6));
    EXPECT_EQ(plays().size(), 1u);

    loop.stopSound();
    EXPECT_EQ(headless.sound->activeChannels(), 0);
    EXPECT_EQ(loop._channel, nullptr);
}

TEST_F(CustomSoundTest, VolumeOfAnIdleObjectChangesNothingAndTheNextPlayUsesItsTransform) {
    oneShot.setCustomVolume(2);
    oneShot.setVolume(90); // never played
    EXPECT_FALSE(oneShot._transform.has_value());

    oneShot.playSound(at(0.25));
    oneShot.stopSound();
    oneShot.setVolume(90); // stopped
    // Still 0.25 x 2 from the play: a setVolume that reached the stopped object would have left 90
    // x 2 / 100 = 1.8.
    EXPECT_DOUBLE_EQ(oneShot._transform->volume, 0.5);

    oneShot.playSound(at(0.4));
    EXPECT_DOUBLE_EQ(plays().back().volume, 0.8);
}

TEST_F(CustomSoundTest, StopOnAnIdleObjectOrTwiceDoesNothing) {
    oneShot.stopSound();
    oneShot.playSound(at(1));
    oneShot.stopSound();
    oneShot.stopSound();
    EXPECT_EQ(oneShot._channel, nullptr);
    EXPECT_TRUE(oneShot._transform.has_value()); // the transform stays
    EXPECT_EQ(headless.sound->activeChannels(), 0);
}

TEST_F(CustomSoundTest, NewFactorCountsFromTheNextStartOrVolumeChange) {
    loop.playSound(at(0.5));
    loop.setCustomVolume(2);
    EXPECT_DOUBLE_EQ(audible(loop), 0.5);
    loop.setVolume(50);
    EXPECT_DOUBLE_EQ(audible(loop), 1.0);
}

TEST_F(CustomSoundTest, VolumeAboveOneIsHandedOverUnclamped) {
    oneShot.setCustomVolume(3);
    oneShot.playSound(at(0.6));
    EXPECT_DOUBLE_EQ(plays().back().volume, 1.8);
    EXPECT_DOUBLE_EQ(oneShot._transform->volume, 1.8);
    EXPECT_DOUBLE_EQ(plays().back().pan, 0);
}

TEST_F(CustomSoundTest, NoFreeChannelIsSilenceAndTheNextPlayTriesAgain) {
    auto held = occupyAllChannels();
    loop.playSound(at(0.6));
    EXPECT_EQ(loop._channel, nullptr);
    // A refused request is recorded too, with granted false, so the last entry is the loop's own
    // attempt.
    EXPECT_FALSE(plays().back().granted);

    held.front()->stop();
    loop.playSound(at(0.6));
    ASSERT_NE(loop._channel, nullptr);
    EXPECT_TRUE(loop.playing());
}

TEST_F(CustomSoundTest, SpentLoopChannelIsReplacedNotDoubled) {
    loop.playSound(at(0.6));
    auto spent = loop._channel;
    headless.sound->stopAll(); // the mixer stopped it behind the object's back
    loop.playSound(at(0.6));   // a stopped channel reads the position it stopped at: 0 here
    EXPECT_NE(loop._channel, spent);
    EXPECT_EQ(headless.sound->activeChannels(), 1);
}

TEST_F(CustomSoundTest, SoundMissingFromTheLibraryStaysSilent) {
    CustomSound missing("Nowhere", nullptr);
    missing.playSound(at(0.6));
    missing.setVolume(50);
    missing.stopSound();
    // Without a definition the mixer is not even asked, unlike a play that finds no free channel,
    // which leaves an entry.
    EXPECT_TRUE(plays().empty());
    EXPECT_FALSE(missing.playing());
}

TEST_F(CustomSoundTest, DroppingAPlayingObjectStopsItsChannel) {
    auto temporary = std::make_unique<CustomSound>("Hum", def("Hum"));
    temporary->setLoop(true);
    temporary->playSound(at(0.6));
    auto channel = temporary->_channel;
    temporary.reset();
    EXPECT_FALSE(channel->playing());
}

} // namespace
