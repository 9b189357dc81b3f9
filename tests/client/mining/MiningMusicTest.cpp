/*
 * Checks which tune plays at which depth of the mine and how the handler fades from one to the
 * next. TrackOf() maps a depth to its band's tune without any state. The handler itself reads the
 * depth from the static user model on each Update() and passes from stable through fade out and
 * fade in back to stable, changing the player's volume on the way. The fixture swaps in a user of
 * its own, so depth, clock and volume are under the test's control.
 */
#include <gtest/gtest.h>

#include "client/game/scenes/mining/MiningMusicHandler.h"
#include "client/managers/sound/DistanceBasedMusicPlayer.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/MiningUserModel.h"

namespace tl {
namespace {

using Music = MiningMusicHandler;

/// The own player's depth as the HUD keeps it, and the handler over a music player of its own.
class MiningMusicTest : public testing::Test {
protected:
    void SetUp() override {
        // The user model is static and shared with other tests; it is kept here and put back in
        // TearDown().
        mKeptUser = GameModels::pUser;
        GameModels::pUser = New<UserModel>();
        GameModels::pUser->MiningData = New<MiningUserModel>();
        player->setVolume(1);
    }
    void TearDown() override { GameModels::pUser = mKeptUser; }
    /// Goes to a depth and lets any fade that this starts run to its end.
    void digTo(int32_t depth) {
        GameModels::pUser->MiningData->pCurrentPlayerDepth = depth;
        // This update notices the new depth and may leave the stable state. If the tune stays the
        // same, the loop below does not run at all.
        music->Update(mTime, 16);
        // At most 400 frames of 16 ms, or 6.4 seconds, so a fade that never ends cannot hang the
        // test.
        for (int32_t frame = 0; frame < 400 && music->state() != Music::STATE_STABLE; ++frame) {
            mTime += 16;
            music->Update(mTime, 16);
        }
    }

    Ref<DistanceBasedMusicPlayer> player = New<DistanceBasedMusicPlayer>();
    Ref<Music> music = New<Music>(player);
    // Kept between calls of digTo(), so the handler's time never runs backwards within a test.
    double mTime = 0;

private:
    Ref<UserModel> mKeptUser;
};

TEST(MiningMusicBandsTest, EachDepthHasTheTuneOfItsBandAndNoneBeyondTheLast) {
    const std::pair<int32_t, const Ref<SoundConfig>*> cases[] = {
        {0, &SoundConfig::MINING_MUSIC_SURFACE()},         {20, &SoundConfig::MINING_MUSIC_SURFACE()},
        {21, &SoundConfig::MINING_MUSIC_UNDERGROUND_1()},  {48, &SoundConfig::MINING_MUSIC_UNDERGROUND_1()},
        {49, &SoundConfig::MINING_MUSIC_UNDERGROUND_2()},  {81, &SoundConfig::MINING_MUSIC_UNDERGROUND_3()},
        {200, &SoundConfig::MINING_MUSIC_UNDERGROUND_3()},
    };
    for (const auto& [depth, track] : cases) {
        EXPECT_EQ(Music::TrackOf(depth), *track) << depth;
    }
    // An empty reference stands for no tune, both past the last band and for a negative depth.
    EXPECT_FALSE(Music::TrackOf(201));
    EXPECT_FALSE(Music::TrackOf(-1));
}

TEST_F(MiningMusicTest, DiggingIntoTheNextBandFadesItsTuneInAndASmallClimbBackKeepsIt) {
    digTo(21);
    EXPECT_EQ(music->currentTrack(), SoundConfig::MINING_MUSIC_UNDERGROUND_1());
    EXPECT_DOUBLE_EQ(player->volume(), 1) << "the fade in comes back to the volume before";
    // The tune's band starts at 21. At 17, four cells above that, it still plays although
    // TrackOf() would give the surface tune; at 16, five cells above, it gives way. This keeps a
    // player at the border from switching tunes back and forth.
    digTo(17);
    EXPECT_EQ(music->currentTrack(), SoundConfig::MINING_MUSIC_UNDERGROUND_1()) << "four cells up changes nothing";
    digTo(16);
    EXPECT_EQ(music->currentTrack(), SoundConfig::MINING_MUSIC_SURFACE());
    // No band covers 250, and the handler then keeps the tune it has instead of falling silent.
    digTo(250);
    EXPECT_EQ(music->currentTrack(), SoundConfig::MINING_MUSIC_SURFACE()) << "no tune below the deepest band";
}

TEST_F(MiningMusicTest, AFadeOutFromSilenceEndsAtOnceAndTheHandlerIsStableOnTheNextFrame) {
    // With a volume of 0 the fade out has nothing left to lower, and the fade in has only 0 to
    // come back to, so each takes a single update.
    player->setVolume(0);
    GameModels::pUser->MiningData->pCurrentPlayerDepth = 30;
    music->Update(0, 16);
    EXPECT_EQ(music->state(), Music::STATE_FADE_OUT);
    music->Update(16, 16);
    EXPECT_EQ(music->state(), Music::STATE_FADE_IN);
    music->Update(32, 16);
    EXPECT_EQ(music->state(), Music::STATE_STABLE);
}

}  // namespace
}  // namespace tl
