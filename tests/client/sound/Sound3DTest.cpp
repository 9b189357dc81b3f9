// Positional sound: volume by distance, pan by direction, and the silent wait out of range, heard in the mix.
#include <gtest/gtest.h>

#include <vector>

#include "SoundFixture.h"
#include "client/managers/sound/Sound3D.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "engine3d/Pivot3D.h"
#include "support/CountedAllocations.h"

namespace tl::test {
namespace {

// Places sounds around a listener at the origin and checks the computed factor and pan, then the
// rendered mix. Update on the handler advances each sound's clock by its second argument and gives
// or takes channels by range, whereas rendering moves only the audio. A sound out of range or
// muted stays alive without a channel and starts again from its clock. Sounds end by their length,
// by Dispose or when their last owner leaves.
constexpr double RADIUS = 100;

class Sound3DTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        mListener = New<Pivot3D>("listener");
        Sound3DHandler::GetInstance()->setListener(mListener);
    }
    // The handler is shared between tests, so its sounds go first, then its hold on the listener,
    // and the fixture's reference last.
    void TearDown() override {
        Sound3DHandler::GetInstance()->Clean();
        Sound3DHandler::GetInstance()->setListener(nullptr);
        mListener = nullptr;
        SoundTest::TearDown();
    }
    Ref<Pivot3D> mListener;
};

TEST_F(Sound3DTest, DistanceAndDirectionGiveFactorAndPan) {
    Ref<SoundConfig> source = MakeSound("sound.test.positional_table", 5, 8, Tone(2000));
    Ref<Sound3D> sound = Sound3DHandler::GetInstance()->Play(source, true, 0, 0, 0, RADIUS);
    ASSERT_TRUE(sound);
    // The factor is 1 - (distance / radius) squared: 50 away gives 1 - 0.25 = 0.75, and (30, 0,
    // 30) gives 1 - 0.18 = 0.82. Height counts for the distance but not for the pan. The sign of
    // the pan follows x, a source 45 degrees to the side is still centred, and front and back
    // sound the same.
    const struct {
        double x, y, z;
        double factor;
        double pan;
    } rows[] = {
        {0, 0, 0, 1, 0},           {0, 0, 50, 0.75, 0},  {0, 0, 100, 0, 0},          {50, 0, 0, 0.75, 0.924},
        {-50, 0, 0, 0.75, -0.924}, {30, 0, 30, 0.82, 0}, {43.3, 0, 25, 0.75, 0.586}, {43.3, 0, -25, 0.75, 0.586},
        {0, 50, 0, 0.75, 0},
    };
    for (const auto& row : rows) {
        sound->pX = row.x;
        sound->pY = row.y;
        sound->pZ = row.z;
        // Called directly, so each row is judged without a handler frame or a running clock.
        sound->CalculateVolumeAndPan();
        EXPECT_NEAR(sound->distanceFactor(), row.factor, 0.01) << row.x << "," << row.y << "," << row.z;
        if (row.factor > 0) {
            EXPECT_NEAR(sound->pan(), row.pan, 0.02) << row.x << "," << row.y << "," << row.z;
        }
    }
    mListener->setPosition(0, 0, 50);
    EXPECT_NEAR(sound->GetVolumeBasedOn(0, 0, 0.9), 0.75, 0.001) << "the listener's own place counts";
}

TEST_F(Sound3DTest, TheMixFollowsDistanceAndSideAndResumesWhereTheClockStands) {
    Sound3DHandler& handler = *Sound3DHandler::GetInstance();
    Ref<SoundConfig> source = MakeSound("sound.test.positional_mix", 5, 8, Tone(3000));
    Ref<SoundConfig> reference = MakeSound("sound.test.positional_reference", 5, 8, Tone(3000));
    Ref<SoundChannelEx> full = Soma::GetInstance()->PlaySound(reference);
    ASSERT_TRUE(full);
    const double fullLevel = Measure(100).left;
    // Stopped before the positional sound starts, or it would be heard in all later measurements.
    full->Stop(true);

    Ref<Sound3D> sound = handler.Play(source, false, 0, 0, 50, RADIUS);
    ASSERT_TRUE(sound && sound->pChannel());
    handler.Update(0, 16);
    StereoLoudness ahead = Measure(100);
    EXPECT_NEAR(ahead.left / fullLevel, 0.75, 0.03) << "three quarters at half the radius";
    EXPECT_NEAR(ahead.right, ahead.left, ahead.left * 0.03);

    sound->pX = 50;
    sound->pZ = 0;
    handler.Update(0, 16);
    StereoLoudness right = Measure(100);
    EXPECT_GT(right.right, right.left * 5) << "a source to the right is heard on the right";

    // Twice the radius away: the sound loses its channel but keeps its clock running through the
    // next two frames.
    sound->pX = 200;
    handler.Update(0, 500);
    EXPECT_FALSE(sound->pChannel()) << "out of range the channel goes back";
    EXPECT_LT(Measure(100).right, 0.001);
    handler.Update(0, 1000);
    sound->pX = 0;
    sound->pZ = 0;
    handler.Update(0, 16);
    ASSERT_TRUE(sound->pChannel());
    // The clock adds up the frame times, 16 + 16 + 500 + 1000 = 1532 ms. The audio rendered by
    // Measure does not count towards it.
    EXPECT_NEAR(sound->pChannel()->position(), 1532, 40) << "resumes at its clock";
    handler.Update(0, 16);
    EXPECT_NEAR(Measure(100).left / fullLevel, 1, 0.03);
}

TEST_F(Sound3DTest, AOneShotStartedOutOfRangeEndsAfterItsLengthUnheard) {
    Sound3DHandler& handler = *Sound3DHandler::GetInstance();
    Ref<SoundConfig> source = MakeSound("sound.test.positional_unheard", 5, 8, Tone(1000));
    Ref<Sound3D> sound = handler.Play(source, false, 0, 0, 2 * RADIUS, RADIUS);
    ASSERT_TRUE(sound);
    EXPECT_FALSE(sound->pChannel());
    handler.Update(0, 600);
    EXPECT_FALSE(sound->disposed()) << "it waits while its time runs";
    // Together 1200 ms, more than the 1000 ms length, so the sound disposes itself and leaves the
    // handler without ever having had a channel.
    handler.Update(0, 600);
    EXPECT_TRUE(sound->disposed());
    EXPECT_TRUE(handler.sounds().empty());
}

TEST_F(Sound3DTest, ALoopOutOfRangeStartsOverOnceAtMostBeforeItIsHeardAgain) {
    constexpr double LENGTH = 1000;
    constexpr double STEP = 50;
    struct Row {
        const char* sound;
        double backInRangeAt;  // lengths since the start; out of range from a quarter length
        // Back at 1500 ms, the clock has started over once and stands at 1500 - 1000 = 500. Back
        // at 2500 ms, one restart leaves 1500, which lies past the end.
        double resumesAt;      // ms into the sound
    };
    const std::vector<Row> rows = {
        {"sound.test.positional_loop_short_absence", 1.5, 500},
        // Back after its clock passed the length a second time: the channel asked to start beyond the end ends at
        // once, and the loop starts over from its beginning.
        {"sound.test.positional_loop_long_absence", 2.5, 0},
    };
    Sound3DHandler& handler = *Sound3DHandler::GetInstance();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sound);
        Ref<Sound3D> sound =
            handler.Play(MakeSound(row.sound, 5, 8, Tone(static_cast<int32_t>(LENGTH))), true, 0, 0, 0, RADIUS);
        ASSERT_TRUE(sound && sound->pChannel());
        handler.Update(0, LENGTH / 4);
        // Leaves the range after 250 ms; the loop below then runs the clock in steps of 50 up to
        // the time of return.
        sound->pX = 2 * RADIUS;
        for (double elapsed = LENGTH / 4; elapsed < row.backInRangeAt * LENGTH; elapsed += STEP) {
            handler.Update(0, STEP);
            ASSERT_FALSE(sound->pChannel());
        }
        sound->pX = 0;
        // A frame of zero length brings the channel back without moving the clock.
        handler.Update(0, 0);
        // Gives a channel that started past its end the time to finish and the loop to begin
        // again. The 20 ms stay within the tolerance of 40.
        RenderFor(20);
        ASSERT_TRUE(sound->pChannel());
        EXPECT_NEAR(sound->pChannel()->position(), row.resumesAt, 40);
        sound->Dispose();
    }
}

TEST_F(Sound3DTest, AFrameOfPlayingAndWaitingSoundsAllocatesNothing) {
    Sound3DHandler& handler = *Sound3DHandler::GetInstance();
    Ref<Sound3D> near =
        handler.Play(MakeSound("sound.test.positional_steady_near", 5, 8, Tone(3000)), true, 0, 0, RADIUS / 2, RADIUS);
    Ref<Sound3D> far =
        handler.Play(MakeSound("sound.test.positional_steady_far", 5, 8, Tone(3000)), true, 0, 0, 2 * RADIUS, RADIUS);
    ASSERT_TRUE(near && near->pChannel() && far && !far->pChannel());
    // One frame runs before counting, so that work done once at the start is not charged to the
    // steady frames.
    handler.Update(0, 16);
    const int64_t before = CountedAllocationsOnThisThread();
    // Ten frames make 160 ms, far from the 3000 ms length, so neither sound ends or starts over
    // while allocations are counted.
    for (int32_t frame = 1; frame <= 10; ++frame) {
        handler.Update(frame * 16, 16);
    }
    EXPECT_EQ(CountedAllocationsOnThisThread() - before, 0);
}

TEST_F(Sound3DTest, SharedSoundsLiveWhileTheyHaveOwnersAndMuteGivesChannelsBack) {
    Sound3DHandler& handler = *Sound3DHandler::GetInstance();
    Ref<SoundConfig> music = MakeSound("sound.test.positional_shared", 20, 1, Tone(2000));
    Ref<ISound3DOwner> first = New<ISound3DOwner>();
    Ref<ISound3DOwner> second = New<ISound3DOwner>();
    Ref<Sound3D> sound = handler.GetOrPlay(first, music, true, 0, 0, 10, RADIUS);
    ASSERT_TRUE(sound);
    // The same config finds the sound already playing: the second owner joins it, and the position
    // passed here is ignored.
    EXPECT_EQ(handler.GetOrPlay(second, music, true, 90, 0, 0, RADIUS).get(), sound.get());
    EXPECT_EQ(handler.sounds().size(), 1u);
    EXPECT_EQ(sound->pZ, 10) << "a found sound keeps its own position";

    handler.setMute(true);
    // Muting takes effect in the next frame: the channel is returned, but the sound and its owners
    // remain, so unmuting can bring it back.
    handler.Update(0, 16);
    EXPECT_FALSE(sound->pChannel());
    handler.setMute(false);
    handler.Update(0, 16);
    EXPECT_TRUE(sound->pChannel());

    sound->UnregisterOwner(first);
    EXPECT_EQ(handler.sounds().size(), 1u);
    // With the last owner gone the sound leaves the handler and its channel stops as well.
    sound->UnregisterOwner(second);
    EXPECT_TRUE(handler.sounds().empty());
    EXPECT_TRUE(Soma::GetInstance()->playingChannels().empty());

    EXPECT_FALSE(handler.Play(nullptr, false, 0, 0, 0));
    EXPECT_FALSE(handler.Play(New<SoundConfig>("sound.test.positional_missing", 0, 5, 1), false, 0, 0, 0))
        << "no sound without a resource";
}

}  // namespace
}  // namespace tl::test
