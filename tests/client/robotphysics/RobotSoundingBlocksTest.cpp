#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "RobotPhysicsWorld.h"
#include "client/managers/sound/Sound3D.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/sound/SoundFixture.h"

namespace tl {
namespace {

// Tile ids of the starter pack's sounding blocks.
constexpr int32_t DRUM_BLOCK = 31;
constexpr int32_t BELL_BLOCK = 32;
constexpr int32_t ROCKET_PAD_BLOCK = 35;
constexpr int32_t PAD_X = 8;
constexpr int32_t PAD_Z = 4;
constexpr const char* DRUM_NOTE = "sound.block.music.block_music_drum";
constexpr const char* BELL_NOTE = "sound.block.music.block_music_bell";
constexpr const char* ROCKET_ROAR = "sound.block.propulsion_effect";

/// The robot's world with the sounds of its blocks at hand, so that what they play can be counted.
class RobotSoundingBlocksTest : public test::SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        for (const char* path : {DRUM_NOTE, BELL_NOTE, ROCKET_ROAR}) {
            MakeSound(path, 5, 8, Tone(2000));
        }
        world.emplace();
    }
    void TearDown() override {
        world.reset();
        Sound3DHandler::GetInstance()->Clean();
        SoundTest::TearDown();
    }

    static int32_t played(const std::string& path) {
        const auto& sounds = Sound3DHandler::GetInstance()->sounds();
        return static_cast<int32_t>(std::count_if(sounds.begin(), sounds.end(), [&](const Ref<Sound3D>& sound) {
            return sound->soundConfig() && sound->soundConfig()->pPath == path;
        }));
    }

    std::optional<test::RobotPhysicsWorld> world;
};

// A music block plays its note once a step: standing on it plays nothing more, stepping off and on again plays it
// again, and another music block plays its own note.
TEST_F(RobotSoundingBlocksTest, AMusicBlockPlaysItsNoteOnceAStep) {
    world->put(PAD_X, 0, PAD_Z, DRUM_BLOCK);
    world->put(PAD_X + 2, 0, PAD_Z, BELL_BLOCK);
    world->placeAt(PAD_X, 1, PAD_Z);
    world->frames(60);
    EXPECT_EQ(played(DRUM_NOTE), 1);
    world->placeAt(PAD_X + 1, 1, PAD_Z);
    world->frames(5);
    EXPECT_EQ(played(DRUM_NOTE), 1);
    world->placeAt(PAD_X, 1, PAD_Z);
    world->frames(5);
    EXPECT_EQ(played(DRUM_NOTE), 2);
    world->placeAt(PAD_X + 2, 1, PAD_Z);
    world->frames(5);
    EXPECT_EQ(played(BELL_NOTE), 1);
    EXPECT_EQ(played(DRUM_NOTE), 2);
}

// A rocket pad of force 600 throws a robot that drives onto it far higher than a jump, with one roar, and the
// robot flies half as fast again until it lands off the pad.
TEST_F(RobotSoundingBlocksTest, ARocketPadThrowsTheRobotUpAndSpeedsItUntilItLandsOffThePad) {
    world->put(PAD_X, 0, PAD_Z, ROCKET_PAD_BLOCK);
    world->placeAt(PAD_X, 1, PAD_Z - 2);
    const double floor = world->feet().y;
    world->input->pMovementForward = 1;
    int32_t frames = 0;
    while (!world->propulsion->flying() && frames < 120) {
        world->frame();
        ++frames;
    }
    ASSERT_TRUE(world->propulsion->flying());
    EXPECT_EQ(world->movement().pMovementMultiplier, RobotAvatarPropulsionBehavior::FLIGHT_SPEED);
    double peak = floor;
    for (frames = 0; world->propulsion->flying() && frames < 600; ++frames) {
        world->frame();
        peak = std::max(peak, world->feet().y);
    }
    EXPECT_GT(peak - floor, 600.0 * 600 / 1250);
    EXPECT_FALSE(world->propulsion->flying()) << "landed on the floor beyond the pad";
    EXPECT_GT(world->feet().z, world->cellBottom(PAD_X, 1, PAD_Z).z + world->grid());
    EXPECT_EQ(world->movement().pMovementMultiplier, 1);
    EXPECT_EQ(world->propulsion->launches(), 1);
    EXPECT_EQ(played(ROCKET_ROAR), 1);
}

// Without a pad under it the robot neither flies nor roars.
TEST_F(RobotSoundingBlocksTest, PlainGroundLaunchesNothing) {
    world->placeAt(PAD_X, 1, PAD_Z);
    world->frames(60);
    EXPECT_FALSE(world->propulsion->flying());
    EXPECT_EQ(world->propulsion->launches(), 0);
    EXPECT_EQ(played(ROCKET_ROAR), 0);
}

}  // namespace
}  // namespace tl
