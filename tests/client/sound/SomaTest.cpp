// The sound manager's admission, priorities, groups and channels, measured in the rendered mix.
#include <gtest/gtest.h>

#include <vector>

#include "SoundFixture.h"
#include "client/managers/sound/SomaSound.h"
#include "support/CountedAllocations.h"

namespace tl::test {
namespace {

using SomaTest = SoundTest;

// Plays short tones through the shared Soma instance and checks who gets a channel, how loud it is
// and when its callbacks run. Admission is tested against two limits, the total number of channels
// and the instances per sound; the second number given to MakeSound is that instance limit. Silent
// data keeps extra channels out of the measured mix, so a change in level can be traced to one
// sound. Time passes for the channels as audio is rendered, which is why Measure and RenderFor
// also move playback towards its end.
TEST_F(SomaTest, APlayEvictsTheLowestPriorityBelowItsOwnStartedLast) {
    Soma& soma = *Soma::GetInstance();
    Ref<SoundData> silence = Tone(2000, 0);
    Ref<SoundConfig> lowest = MakeSound("sound.test.evict_p3", 3, 8, Tone(2000));
    Ref<SoundConfig> middle = MakeSound("sound.test.evict_p5", 5, 8, silence);
    Ref<SoundConfig> high = MakeSound("sound.test.evict_p9", 9, 40, silence);
    Ref<SoundConfig> newcomer = MakeSound("sound.test.evict_p6", 6, 8, silence);
    Ref<SoundConfig> equal = MakeSound("sound.test.evict_p5b", 5, 8, silence);
    Ref<SoundConfig> zero = MakeSound("sound.test.evict_p0", 0, 8, silence);

    int32_t lowestEnded = 0;
    Soma::ChannelCallback countEnd = [&lowestEnded](Ref<SoundChannelEx>) {
        ++lowestEnded;
    };
    ASSERT_TRUE(soma.PlaySound(lowest, 0, -1, -1, 0, {}, countEnd)) << "the only audible one, on the left";
    Ref<SoundChannelEx> firstMiddle = soma.PlaySound(middle);
    Ref<SoundChannelEx> secondMiddle = soma.PlaySound(middle);
    ASSERT_TRUE(firstMiddle && secondMiddle);
    // Fills the remaining channels with priority 9, whose limit of 40 leaves room for that. A
    // refused play ends the test here instead of looping forever.
    while (soma.playingChannels().size() < Soma::MAX_PLAYING_CHANNELS) {
        ASSERT_TRUE(soma.PlaySound(high));
    }
    StereoLoudness before = Measure(100);
    EXPECT_GT(before.left, 0.1);
    EXPECT_LT(before.right, 0.01);

    // All channels are taken, and priority 6 may displace 3 or 5; the lowest goes first.
    ASSERT_TRUE(soma.PlaySound(newcomer));
    EXPECT_EQ(lowestEnded, 1) << "an eviction runs the end callback";
    EXPECT_LT(Measure(100).left, 0.001) << "the priority-3 channel is gone from the mix";
    // One channel left and one came, so the count stays at the maximum.
    EXPECT_EQ(soma.playingChannels().size(), size_t{Soma::MAX_PLAYING_CHANNELS});

    // With priority 3 gone, the two channels of priority 5 are the lowest, and the second of them
    // has to give way.
    ASSERT_TRUE(soma.PlaySound(newcomer));
    const auto& middles = soma.playingChannelsBySound(soma.GetSound(middle));
    ASSERT_EQ(middles.size(), 1u);
    EXPECT_EQ(middles[0].get(), firstMiddle.get()) << "of equal priorities the one started last goes";

    // The lowest priority still playing is now 5, and a newcomer of 5 is not above it.
    EXPECT_FALSE(soma.PlaySound(equal)) << "never evicts an equal priority";
    EXPECT_FALSE(soma.PlaySound(zero)) << "priority 0 never evicts";
    EXPECT_EQ(soma.playingChannels().size(), size_t{Soma::MAX_PLAYING_CHANNELS});
}

TEST_F(SomaTest, TheInstanceLimitRefusesWithoutEvictingAndStopSoundCallsNoEndCallback) {
    Soma& soma = *Soma::GetInstance();
    Ref<SoundConfig> single = MakeSound("sound.test.single", 50, 1, Tone(500));
    int32_t ends = 0;
    Soma::ChannelCallback countEnd = [&ends](Ref<SoundChannelEx>) {
        ++ends;
    };
    ASSERT_TRUE(soma.PlaySound(single, 0, -1, 0, 0, {}, countEnd));
    // The limit for this sound is 1. Its high priority does not help, because the instance limit
    // refuses the play instead of making room.
    EXPECT_FALSE(soma.PlaySound(single));
    EXPECT_EQ(soma.playingChannels().size(), 1u);

    soma.StopSound(single);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(soma.playingChannels().empty());
    EXPECT_LT(Measure(50).left, 0.001);

    // StopSound gave the single instance back, so the same sound is admitted again.
    ASSERT_TRUE(soma.PlaySound(single, 0, -1, 0, 0, {}, countEnd));
    RenderFor(600);
    EXPECT_EQ(ends, 1) << "a natural end calls it";
    EXPECT_TRUE(soma.playingChannels().empty());
}

TEST_F(SomaTest, GroupVolumeMutesAndPanShapeTheMix) {
    Soma& soma = *Soma::GetInstance();
    Ref<SoundConfig> effect = MakeSound("sound.test.group_effect", 5, 2, Tone(3000));
    Ref<SoundChannelEx> channel = soma.PlaySound(effect);
    ASSERT_TRUE(channel);
    // Level at centre pan and full volume; the later measurements are ratios to it.
    const double full = Measure(100).left;
    ASSERT_GT(full, 0.1);

    soma.SetMuteGroup(Soma::GROUP_SOUND, true);
    // Set while the group is muted: the volume is remembered and shows as 0.5 once both mutes are
    // off.
    soma.SetVolumeGroup(Soma::GROUP_SOUND, 0.5);
    EXPECT_LT(Measure(100).left, 0.001) << "a muted group stays silent whatever its volume";
    soma.setMute(true);
    // Lifting the group mute must not make the sound audible while the global one is on.
    soma.SetMuteGroup(Soma::GROUP_SOUND, false);
    EXPECT_LT(Measure(100).left, 0.001) << "the global mute stands above the group's";
    soma.setMute(false);
    EXPECT_NEAR(Measure(100).left / full, 0.5, 0.03);

    // Group volumes are clamped to 0 through 1: 1.5 becomes 1, and -0.2 below becomes 0.
    soma.SetVolumeGroup(Soma::GROUP_SOUND, 1.5);
    EXPECT_EQ(soma.GetVolumeGroup(Soma::GROUP_SOUND), 1);
    // Channel and group volume multiply, here 0.25 * 1.
    channel->setVolume(0.25);
    EXPECT_NEAR(Measure(100).left / full, 0.25, 0.02);
    soma.SetVolumeGroup(Soma::GROUP_SOUND, -0.2);
    EXPECT_EQ(soma.GetVolumeGroup(Soma::GROUP_SOUND), 0);
    // Back to full, or the pan check below would measure silence.
    soma.SetVolumeGroup(Soma::GROUP_SOUND, 1);

    channel->setVolume(1);
    // Pan 1 moves the sound wholly to the right, where it is as loud as it was at the centre.
    channel->setPan(1);
    StereoLoudness right = Measure(100);
    EXPECT_LT(right.left, 0.001);
    EXPECT_NEAR(right.right / full, 1, 0.03);
    soma.SetVolumeGroup(Soma::GROUP_MUSIC, 0);
    EXPECT_NEAR(Measure(100).right / full, 1, 0.03) << "the music's volume leaves effects alone";
}

TEST_F(SomaTest, LoopsRepeatFromTheStartPosition) {
    Soma& soma = *Soma::GetInstance();
    Ref<SoundConfig> blip = MakeSound("sound.test.loops", 5, 4, Tone(300));
    const struct {
        int32_t loops;
        double startMs;
        // The loop count is the number of passes, and 0 counts as 1. Each pass begins at the start
        // position, so three loops from 200 in a 300 ms tone last 3 * (300 - 200) = 300 ms, not
        // 700.
        int32_t expectedMs;  // when the channel ends
    } cases[] = {{0, 0, 300}, {1, 0, 300}, {3, 0, 900}, {3, 200, 300}};
    for (const auto& row : cases) {
        int32_t endedAt = -1;
        int32_t now = 0;
        Soma::ChannelCallback onEnd = [&endedAt, &now](Ref<SoundChannelEx>) {
            endedAt = now;
        };
        ASSERT_TRUE(soma.PlaySound(blip, row.startMs, -1, 0, row.loops, {}, onEnd));
        // The end callback reads `now` before the step is added, so the time can be up to 10 ms
        // early, which the tolerance of 30 covers. If the channel never ends, endedAt stays -1 and
        // the check fails.
        for (now = 0; now < 1200 && endedAt < 0; now += 10) {
            RenderFor(10);
        }
        EXPECT_NEAR(endedAt, row.expectedMs, 30) << "loops " << row.loops << " from " << row.startMs;
    }
}

TEST_F(SomaTest, PauseAndResumeContinueWhereTheChannelWas) {
    Soma& soma = *Soma::GetInstance();
    Ref<SoundConfig> tune = MakeSound("sound.test.pause", 5, 1, Tone(1000));
    Ref<SoundChannelEx> channel = soma.PlaySound(tune);
    ASSERT_TRUE(channel);
    soma.ResumeAllSounds();
    EXPECT_TRUE(channel->transform().has_value()) << "resume without a pause changes nothing";
    RenderFor(400);
    soma.PauseAllSounds();
    // A paused channel has no transform, yet it stays a playing channel of the manager and can be
    // resumed.
    EXPECT_FALSE(channel->transform().has_value());
    EXPECT_LT(Measure(100).left, 0.001);
    soma.ResumeAllSounds();
    // Still 400, not 500: the 100 ms measured during the pause did not move the position.
    EXPECT_NEAR(channel->position(), 400, 30);
    // 400 + 500 = 900 ms is short of the 1000 ms length; the next 200 go past it.
    RenderFor(500);
    EXPECT_EQ(soma.playingChannels().size(), 1u);
    RenderFor(200);
    EXPECT_TRUE(soma.playingChannels().empty()) << "the resumed playback runs to the sound's end";
}

TEST_F(SomaTest, PlaysWaitingForDataStartNewestFirstWithinTheLimit) {
    Soma& soma = *Soma::GetInstance();
    Ref<SoundConfig> later = MakeSound("sound.test.waiting", 5, 2, nullptr);
    std::vector<int32_t> started;
    for (int32_t request = 0; request < 3; ++request) {
        Soma::ChannelCallback onStart = [&started, request](Ref<SoundChannelEx>) {
            started.push_back(request);
        };
        // There is no channel to return yet; the play waits, and onStart is the way to learn of
        // its start.
        EXPECT_FALSE(soma.PlaySound(later, 0, -1, 0, 0, onStart));
    }
    Ref<SomaSound> sound = soma.GetSound(later);
    EXPECT_TRUE(sound->loading());
    // Had this play been enqueued as the newest, it would have taken one of the two instances and
    // left only request 2 to report a start.
    EXPECT_FALSE(soma.PlaySound(later, 0, -1, 0, 0, {}, {}, false)) << "not enqueued";

    // The waiting plays start inside setContent, so the order can be checked straight after it.
    ResourceManager::GetInstance()->GetResource("sound.test.waiting")->setContent(Value(Tone(500)));
    EXPECT_EQ(started, (std::vector<int32_t>{2, 1})) << "the oldest is dropped without a word";
    EXPECT_EQ(soma.playingChannelsBySound(sound).size(), 2u);
    EXPECT_GT(Measure(100).left, 0.1);
}

// A sound whose data never comes keeps only its newest waiting plays, and once its list is full a further play
// reuses the record of the one it drops, so that a sound missing from the pack costs a frame nothing.
TEST_F(SomaTest, ASoundThatNeverLoadsKeepsItsNewestWaitingPlaysAndAFullListCostsNothing) {
    Soma& soma = *Soma::GetInstance();
    // The instance limit equals the channel maximum, so it does not hide how many waiting plays
    // were kept.
    Ref<SoundConfig> late = MakeSound("sound.test.late", 5, Soma::MAX_PLAYING_CHANNELS, nullptr);
    const auto waiting = static_cast<int32_t>(Soma::MAX_WAITING_PER_SOUND);
    const int32_t plays = waiting + 8;
    std::vector<int32_t> started;
    started.reserve(plays);
    // The callbacks are built beforehand, so that making them is not counted as an allocation of
    // PlaySound.
    std::vector<Soma::ChannelCallback> onStarts;
    for (int32_t request = 0; request < plays; ++request) {
        onStarts.emplace_back([&started, request](Ref<SoundChannelEx>) { started.push_back(request); });
    }
    int64_t before = 0;
    for (int32_t request = 0; request < plays; ++request) {
        // Counting begins with the first play that finds the list full, so the last eight plays
        // are measured.
        if (request == waiting) {
            before = CountedAllocations();
        }
        EXPECT_FALSE(soma.PlaySound(late, 0, -1, 0, 0, onStarts[request]));
    }
    EXPECT_EQ(CountedAllocations() - before, 0) << "plays past a full list allocate";

    ResourceManager::GetInstance()->GetResource("sound.test.late")->setContent(Value(Tone(500)));
    std::vector<int32_t> newestFirst;
    // From plays - 1 down to 8: the requests 0 to 7 were pushed out by the eight extra plays.
    for (int32_t request = plays - 1; request >= plays - waiting; --request) {
        newestFirst.push_back(request);
    }
    EXPECT_EQ(started, newestFirst) << "the oldest plays are dropped";
}

TEST_F(SomaTest, AnUnloadedSoundLoadsAgainOnItsNextPlay) {
    Soma& soma = *Soma::GetInstance();
    Ref<SoundConfig> effect = MakeSound("sound.test.unload", 5, 2, Tone(500), Soma::GROUP_SOUND, false);
    Ref<SoundChannelEx> started;
    Soma::ChannelCallback onStart = [&started](Ref<SoundChannelEx> channel) {
        started = channel;
    };
    // The call returns no channel although one is playing when it comes back; it reaches the
    // caller through onStart alone.
    EXPECT_FALSE(soma.PlaySound(effect, 0, -1, 0, 0, onStart)) << "the first play loads, and plays inside the call";
    ASSERT_TRUE(started);
    soma.UnloadAllResources();
    // The manager has let go of the data, while the channel keeps its own hold on it and plays to
    // the end.
    EXPECT_FALSE(soma.GetSound(effect)->sound());
    EXPECT_EQ(soma.playingChannels().size(), 1u) << "a playback goes on with the data it started with";
    RenderFor(600);
    EXPECT_TRUE(soma.playingChannels().empty());
}

}  // namespace
}  // namespace tl::test
