// The track player and the music that fades near the world's music sources, measured in the mix.
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "client/app/GlobalData.h"
#include "client/managers/sound/DistanceBasedMusicPlayer.h"
#include "client/managers/sound/DistanceBasedMusicRequest.h"
#include "client/managers/sound/ProcessPlaySound.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundPlayer.h"
#include "client/utils/tween/TweenManager.h"
#include "engine3d/Pivot3D.h"

namespace tl::test {
namespace {

// Plays tracks on the shared music player and compares the rendered level with the volume the
// player reports. Frame drives the music player and the tweens on a test clock, while Measure and
// RenderFor produce audio without moving that clock, so fades follow Frame and audible levels are
// sampled between its calls. The distance tests place a silent music source near or far from the
// listener and watch the theme fade or stay. The player and the 3D handler are shared instances,
// so TearDown stops and empties them.
class MusicTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        mListener = New<Pivot3D>("listener");
        Sound3DHandler::GetInstance()->setListener(mListener);
    }
    void TearDown() override {
        GlobalData::GetInstance()->pMusicPlayer->Stop();
        GlobalData::GetInstance()->pMusicPlayer->Clean();
        Sound3DHandler::GetInstance()->Clean();
        Sound3DHandler::GetInstance()->setListener(nullptr);
        SoundTest::TearDown();
    }
    /// Frames of the music player and the tweens, 16 ms apart, up to `timeMs`.
    void Frame(double timeMs) {
        constexpr double FRAME_MS = 16;
        do {
            // The last step is cut short to land exactly on `timeMs`: from 400 to 625 the clock
            // goes 416, 432 and so on to 624, then 625. The loop body runs at least once, so calls
            // have to come with rising times.
            mNow = std::min(mNow + FRAME_MS, timeMs);
            GlobalData::GetInstance()->pMusicPlayer->Update(mNow, FRAME_MS);
            TweenManager::GetInstance()->Update(mNow, FRAME_MS);
        } while (mNow < timeMs);
    }
    // One frame before zero, so that Frame(0) runs exactly one update, at time 0.
    double mNow = -16;
    Ref<Pivot3D> mListener;
};

TEST_F(MusicTest, TheTrackPlayerReplacesTracksAndKeepsOneThatSharesThePath) {
    Ref<SoundConfig> first = MakeSound("music.test_first", 20, 1, Tone(3000), Soma::GROUP_MUSIC);
    // A different object with the same path, which tells a comparison by path from one by
    // identity.
    Ref<SoundConfig> sameFile = New<SoundConfig>("music.test_first", Soma::GROUP_MUSIC, 20, 1);
    Ref<SoundConfig> second = MakeSound("music.test_second", 20, 1, Tone(3000), Soma::GROUP_MUSIC);
    Ref<SoundPlayer> player = New<SoundPlayer>(true);
    player->setVolume(0.5);
    player->Play(first);
    EXPECT_EQ(player->volume(), -1) << "a new track forgets the volume";
    player->onNextFrame();
    Ref<SoundChannelEx> channel = player->channel();
    ASSERT_TRUE(channel);
    // Set again so that the next two plays have a volume to keep or to forget.
    player->setVolume(0.5);
    player->Play(first);
    EXPECT_EQ(player->volume(), 0.5) << "the same config object changes nothing";

    player->Play(sameFile);
    EXPECT_EQ(player->channel().get(), channel.get()) << "plays on without a restart";
    EXPECT_EQ(player->volume(), -1);
    EXPECT_EQ(channel->volume(), 0.5) << "the channel keeps its level";

    // Play only drops the old channel; the new one starts in onNextFrame, so there is a moment
    // without any music channel.
    player->Play(second);
    EXPECT_FALSE(player->channel());
    EXPECT_TRUE(Soma::GetInstance()->playingChannels().empty()) << "the old track stops at once";
    player->onNextFrame();
    ASSERT_TRUE(player->channel());
    EXPECT_EQ(player->channel()->sound()->pId, "music.test_second");
    player->Stop();
    EXPECT_TRUE(Soma::GetInstance()->playingChannels().empty());
    EXPECT_FALSE(player->config());
}

TEST_F(MusicTest, AClearlyHeardSourceFadesTheMusicOutAfterTheWaitAndBackWhenLeft) {
    DistanceBasedMusicPlayer& music = *GlobalData::GetInstance()->pMusicPlayer;
    Ref<SoundConfig> theme = MakeSound("music.test_theme", 20, 1, Tone(5000), Soma::GROUP_MUSIC);
    // The source has amplitude 0, so what Measure hears is the theme alone.
    Ref<SoundConfig> source = MakeSound("music.test_source", 20, 1, Tone(5000, 0), Soma::GROUP_MUSIC);
    music.Play(theme);
    music.trackPlayer()->onNextFrame();
    ASSERT_TRUE(music.trackPlayer()->channel());
    const double full = Measure(100).left;
    ASSERT_GT(full, 0.1);

    // The source lies 90 from the listener with a radius of 100, which gives 1 - 0.9 * 0.9 = 0.19.
    Ref<DistanceBasedMusicRequest> request = New<DistanceBasedMusicRequest>(source, 0, 0, 90, 100);
    ASSERT_TRUE(request->pSound3D && request->pSound3D->pChannel());
    Frame(0);
    EXPECT_EQ(music.expectedVolume(), 0) << "factor 0.19 with a channel ducks";
    Frame(400);
    EXPECT_NEAR(Measure(60).left / full, 1, 0.03) << "nothing moves during the wait";
    // Partway through the fade: the wait has ended between 400 and 625, and the level is near one
    // half.
    Frame(625);
    EXPECT_NEAR(music.volume(), 0.5, 0.07);
    EXPECT_NEAR(Measure(60).left / full, music.volume(), 0.04);
    Frame(800);
    EXPECT_EQ(music.volume(), 0);
    EXPECT_LT(Measure(60).left, 0.001);

    // Now 590 from the source, far outside its radius of 100, so the theme may return.
    mListener->setPosition(0, 0, -500);
    Frame(816);
    EXPECT_EQ(music.expectedVolume(), 1);
    // Only 480 ms after the change of target; the way back has a wait of its own before the fade
    // starts.
    Frame(816 + 480);
    EXPECT_LT(Measure(60).left, 0.001) << "still waiting";
    Frame(816 + 800);
    EXPECT_NEAR(Measure(60).left / full, 1, 0.03) << "back after the wait and the fade";

    request->Dispose();
    EXPECT_TRUE(Sound3DHandler::GetInstance()->sounds().empty()) << "its last owner left";
}

TEST_F(MusicTest, ABriefPassThroughTheThresholdLeavesTheMusicAlone) {
    DistanceBasedMusicPlayer& music = *GlobalData::GetInstance()->pMusicPlayer;
    Ref<SoundConfig> theme = MakeSound("music.test_brief_theme", 20, 1, Tone(3000), Soma::GROUP_MUSIC);
    Ref<SoundConfig> source = MakeSound("music.test_brief_source", 20, 1, Tone(3000, 0), Soma::GROUP_MUSIC);
    music.Play(theme);
    music.trackPlayer()->onNextFrame();
    // At half the radius the factor is 0.75, well inside the range that ducks the music.
    Ref<DistanceBasedMusicRequest> request = New<DistanceBasedMusicRequest>(source, 0, 0, 50, 100);
    Frame(0);
    EXPECT_EQ(music.expectedVolume(), 0);
    // The listener leaves after a single frame, before the wait is over, so the fade that was
    // asked for must not begin.
    mListener->setPosition(0, 0, -500);
    for (double time = 16; time <= 1200; time += 16) {
        Frame(time);
        // Checked on each frame rather than at the end, so a short dip would be caught too. A
        // volume of -1 means none was set.
        ASSERT_TRUE(music.volume() == -1 || music.volume() == 1) << "at " << time << " ms: " << music.volume();
    }
    request->Dispose();
}

TEST_F(MusicTest, ThePlaySoundStepFinishesAtOnceAndItsLoopGoesOn) {
    Ref<SoundConfig> sting = MakeSound("sound.test.process_sting", 5, 2, Tone(100));
    int32_t finished = 0;
    Ref<ProcessPlaySound> step = New<ProcessPlaySound>(sting, true);
    // The step reports its end inside execute, before any sound is rendered.
    step->execute([&finished](Ref<IProcess>) { ++finished; });
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(Soma::GetInstance()->playingChannels().size(), 1u);
    // More than three lengths of the 100 ms tone, so a sound played once would be over by now.
    RenderFor(350);
    EXPECT_EQ(Soma::GetInstance()->playingChannels().size(), 1u) << "repeats until something stops it";
    EXPECT_GT(Measure(50).left, 0.1);
}

}  // namespace
}  // namespace tl::test
