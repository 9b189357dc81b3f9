// How a pet meets the world: the player's own pet trails the way its owner drives, keeps to the ground when its
// owner jumps or drives off a ledge, and every pet knows when it is under the world's water, another player's where
// the room says it landed.
#include <gtest/gtest.h>

#include "../voxel/VoxelTestWorld.h"
#include "base/Numbers.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/pets/PetBodyBehaviors.h"
#include "client/game/components/pets/PetOnlinePositionSenderBehavior.h"
#include "client/game/components/pets/PetOwnerNodePositionBehavior.h"
#include "client/game/components/pets/PetPositionInterpolatorBehavior.h"
#include "client/game/components/voxel/Arena.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"

namespace tl {
namespace {

// Builds a small voxel world with a stone floor one cell thick, makes robots and pets by hand and
// runs them frame by frame, to check where a pet ends up and which movement flags it carries. The
// behaviours under test read the ground from the arena's chunk manager and the water level from
// its pVo, and their results show in the pet's position and pMovementData. A pet counts as the
// player's own when its owner id is that of GameModels::pUser, which the fixture sets to ALBA; a
// pet of BRUNO therefore plays the part of another player's.
constexpr double FRAME_MS = 16;
constexpr int32_t ALBA = 7;
constexpr int32_t BRUNO = 8;
/// The starter pack's first solid tile.
constexpr int32_t STONE = 1;
/// The top of the floor: one row of cells.
constexpr double FLOOR_TOP = 16;

class PetBodyTest : public testing::Test {
protected:
    // The chunk manager must be initialised before the floor goes in, because the 32 by 32 stone
    // cells are written straight into it. The tests that need water set the level on the new pVo
    // themselves.
    void SetUp() override {
        test::LoadStarterBlocks();
        arena->pChunkManager = New<WorldChunkManager>(nullptr, test::WorldConfig(2, 2, 2), ChunkManagerConfig{});
        arena->pChunkManager->Init();
        arena->pVo = New<UserArenaValueObject>();
        for (int32_t x = 0; x < 32; ++x) {
            for (int32_t z = 0; z < 32; ++z) {
                test::PutBlock(*arena->pChunkManager, x, 0, z, STONE);
            }
        }
        // GameModels::pUser is static and outlives the test, so the user found here is kept and
        // TearDown puts it back; otherwise later tests would run as ALBA.
        mSavedUser = GameModels::pUser;
        GameModels::pUser = New<UserModel>();
        GameModels::pUser->ActorId = ALBA;
    }
    void TearDown() override {
        for (const Ref<GameObject>& object : mMade) {
            object->Dispose();
        }
        GameModels::pUser = mSavedUser;
    }

    /// A cell's corner in world units.
    Vec3 Cell(int32_t x, int32_t y, int32_t z) const {
        Vec3 at;
        // Rows count from 0 and are 16 units high: y 1 gives 16, the top of the floor, and y 2
        // gives 32, the top of a block standing on it.
        return arena->pChunkManager->ToWorldPosition(x, y, z, &at);
    }

    Ref<RobotAvatar> Robot(const Vec3& at) {
        auto robot = New<RobotAvatar>();
        robot->setPosition(at.x, at.y, at.z);
        mMade.push_back(robot);
        return robot;
    }

    Ref<PetAvatar> Pet(int32_t ownerId, const Ref<RobotAvatar>& owner, const Vec3& at) {
        auto record = New<UserPetValueObject>();
        record->ContentId = 31;
        record->OwnerId = ownerId;
        auto pet = New<PetAvatar>();
        pet->Init(record);
        // This link does not keep the owner alive. Tests pass a temporary such as Robot(start),
        // and it is the entry in mMade that holds that robot until TearDown.
        pet->pOwner = owner;
        pet->setPosition(at.x, at.y, at.z);
        mMade.push_back(pet);
        return pet;
    }

    // Runs one object only, Update before LateUpdate as in a game frame. The time is passed as 0
    // throughout, so only the 16 ms step makes anything progress.
    static void Frames(const Ref<GameObject>& object, int32_t count) {
        for (int32_t frame = 0; frame < count; ++frame) {
            object->Update(0, FRAME_MS);
            object->LateUpdate(0, FRAME_MS);
        }
    }

    static double HeightOf(const Ref<PetAvatar>& pet) {
        Vec3 at;
        pet->getPosition(at);
        return at.y;
    }

    Ref<Arena> arena = New<Arena>();

private:
    Ref<UserModel> mSavedUser;
    std::vector<Ref<GameObject>> mMade;
};

TEST_F(PetBodyTest, TheGroundIsTheTopOfTheHighestSolidCellAtOrBelowTheFeet) {
    test::PutBlock(*arena->pChunkManager, 5, 1, 5, STONE);
    struct Case {
        Vec3 at;
        double ground;
        const char* what;
    };
    const Vec3 floor = Cell(3, 1, 3);
    // The added 4 keeps each point inside its cell, off the edges. In the second case the feet are
    // at 16, inside the block that fills 16 to 32, and the answer is 32: the cell that holds the
    // feet counts too, so the ground can lie above them.
    const Case cases[] = {
        {Vec3(floor.x + 4, floor.y, floor.z + 4), Cell(0, 1, 0).y, "on the floor"},
        {Vec3(Cell(5, 1, 5).x + 4, floor.y, Cell(5, 1, 5).z + 4), Cell(0, 2, 0).y, "a block is one step up"},
        {Vec3(floor.x + 4, Cell(0, 9, 0).y, floor.z + 4), Cell(0, 1, 0).y, "far above the floor"},
    };
    for (const Case& entry : cases) {
        // No case expects -1, so a call that returned true without writing the height would still
        // fail.
        double ground = -1;
        ASSERT_TRUE(PetLandingBehavior::GroundUnder(*arena->pChunkManager, entry.at, ground)) << entry.what;
        EXPECT_EQ(ground, entry.ground) << entry.what;
    }
    double ground = -1;
    const Vec3 outside(Cell(40, 1, 3).x, floor.y, floor.z);
    EXPECT_FALSE(PetLandingBehavior::GroundUnder(*arena->pChunkManager, outside, ground)) << "outside the world";
}

TEST_F(PetBodyTest, TheOwnPetFallsToTheGroundInAJumpAndStandsThereWhenItsOwnerJumps) {
    const Vec3 start = Cell(8, 1, 8);
    const Ref<RobotAvatar> alba = Robot(start);
    const Ref<PetAvatar> rex = Pet(ALBA, alba, Vec3(start.x, start.y + 64, start.z));
    rex->AddBehavior(New<PetLandingBehavior>(arena));

    Frames(rex, 1);
    EXPECT_EQ(HeightOf(rex), FLOOR_TOP) << "a pet that comes into the world stands on the ground at once";
    EXPECT_FALSE(rex->pMovementData.pJumping);

    // The walk puts the pet at its owner's height, as its owner jumps; the pet keeps to the ground.
    rex->setPosition(start.x, start.y + 48, start.z);
    // The pet was just put at 64 and is back at 16 after one frame, while the fall from 32 further
    // down takes more than three. A height set from outside is thus overridden and does not start
    // a fall.
    Frames(rex, 1);
    EXPECT_EQ(HeightOf(rex), FLOOR_TOP);

    // A block appears under it: it steps up onto it, then the block goes and it falls, in a jump, back down.
    test::PutBlock(*arena->pChunkManager, 8, 1, 8, STONE);
    Frames(rex, 1);
    EXPECT_EQ(HeightOf(rex), Cell(0, 2, 0).y) << "the pet steps up onto the block";
    CompositionDataEntry empty(8, 1, 8, 0, -1, 0, 0);
    arena->pChunkManager->SetVoxelData(8, 1, 8, empty, true, true, true, true);
    // Three frames are 48 ms: enough to leave the height of 32, too few to reach 16, so the pet is
    // caught in mid-air with its flag set. The 30 frames after that let it land.
    Frames(rex, 3);
    EXPECT_LT(HeightOf(rex), Cell(0, 2, 0).y);
    EXPECT_GT(HeightOf(rex), FLOOR_TOP);
    EXPECT_TRUE(rex->pMovementData.pJumping) << "a falling pet is in a jump";
    Frames(rex, 30);
    EXPECT_EQ(HeightOf(rex), FLOOR_TOP);
    EXPECT_FALSE(rex->pMovementData.pJumping) << "it lands";
}

TEST_F(PetBodyTest, AnotherPlayersPetIsLeftWhereItsOwnersGamePutItAndOnlyToldThatItIsInTheAir) {
    const Vec3 start = Cell(8, 1, 8);
    const Ref<PetAvatar> brunosPet = Pet(BRUNO, Robot(start), Vec3(start.x, start.y + 40, start.z));
    brunosPet->AddBehavior(New<PetLandingBehavior>(arena));
    // The landing behaviour sees ground 40 units below but must not move this pet, whose height
    // belongs to its owner's game. It may only set pJumping, and it clears the flag again in the
    // first frame at floor height.
    Frames(brunosPet, 5);
    EXPECT_EQ(HeightOf(brunosPet), start.y + 40);
    EXPECT_TRUE(brunosPet->pMovementData.pJumping);
    brunosPet->setPosition(start.x, FLOOR_TOP, start.z);
    Frames(brunosPet, 1);
    EXPECT_FALSE(brunosPet->pMovementData.pJumping);
}

TEST_F(PetBodyTest, APetIsUnderWaterWhenItsFeetAreHalfACellBelowTheLevel) {
    const Vec3 start = Cell(8, 1, 8);
    const Ref<PetAvatar> rex = Pet(BRUNO, Robot(start), start);
    rex->AddBehavior(New<PetUnderwaterBehavior>(arena));
    struct Case {
        int32_t level;
        double feet;
        bool under;
    };
    // The limit itself counts as under water, and one unit higher does not. With level 0 and feet
    // at -100 the depth alone would say under water, so this case proves that 0 is treated apart.
    const Case cases[] = {
        {0, -100, false},  // the level 0 means no water
        {40, 40 - PetUnderwaterBehavior::SWIM_DEPTH, true},
        {40, 40 - PetUnderwaterBehavior::SWIM_DEPTH + 1, false},
        {40, 10, true},
    };
    for (const Case& entry : cases) {
        arena->pVo->WaterLevel = entry.level;
        rex->setPosition(start.x, entry.feet, start.z);
        Frames(rex, 1);
        EXPECT_EQ(rex->pMovementData.pUnderwater, entry.under) << entry.level << " " << entry.feet;
    }
}

TEST_F(PetBodyTest, APetThatStopsWalkingAtTheShoreAndFallsIntoTheLakeSwimsForTheOthersToo) {
    // The shore is one cell above the lake's bed, and the water is over the bed by more than half a cell.
    constexpr int32_t SHORE_END = 10;
    for (int32_t x = 0; x < SHORE_END; ++x) {
        for (int32_t z = 0; z < 32; ++z) {
            test::PutBlock(*arena->pChunkManager, x, 1, z, STONE);
        }
    }
    // With the feet on the bed the water stands SWIM_DEPTH + 4 above them, 4 units past the limit,
    // so a pet that has landed there must count as swimming.
    arena->pVo->WaterLevel = ToInt32(FLOOR_TOP + PetUnderwaterBehavior::SWIM_DEPTH + 4);
    const Vec3 shore = Cell(SHORE_END - 1, 2, 8);
    const Ref<PetAvatar> rex = Pet(ALBA, Robot(shore), shore);
    rex->AddBehavior(New<PetLandingBehavior>(arena));
    rex->AddBehavior(New<PetUnderwaterBehavior>(arena));
    const auto sender = New<PetOnlinePositionSenderBehavior>();
    rex->AddBehavior(sender);
    rex->DispatchReady();

    // It walks over the shore's edge and stops just past it, before its fall has begun to take it down.
    const double edge = Cell(SHORE_END, 0, 0).x;
    for (double x = shore.x; x < edge + 2; x += 2) {
        rex->setPosition(x, shore.y, shore.z);
        // Two units in a frame of 16 ms make 0.125 units per ms. The speed is set by hand because
        // the test moves the pet itself.
        rex->pMovementData.pMoveSpeed = 2 / FRAME_MS;
        Frames(rex, 1);
    }
    rex->pMovementData.pMoveSpeed = 0;
    Frames(rex, 1);
    ASSERT_GT(HeightOf(rex), FLOOR_TOP + PetUnderwaterBehavior::SWIM_DEPTH) << "it stopped above the water";
    // The walk is over and the speed is 0, yet the height still changes as the pet falls. The
    // sender has to report that too, or the others would keep the pet at the height where it
    // stopped walking.
    Frames(rex, 60);
    ASSERT_EQ(HeightOf(rex), FLOOR_TOP);
    ASSERT_TRUE(rex->pMovementData.pUnderwater) << "it swims in its owner's game";
    // The count is taken once the pet has landed, so the next 60 frames, nearly a second, must not
    // add a single send.
    const int32_t sends = sender->sentCount();
    EXPECT_EQ(sender->lastSentPlace().y, FLOOR_TOP) << "the room is told where the fall ended";
    Frames(rex, 60);
    EXPECT_EQ(sender->sentCount(), sends) << "a pet that stands still is told once";

    // Bruno's copy of it glides to the place as the room relays it, heights in whole units, and swims there too.
    const Vec3 told = sender->lastSentPlace();
    // This copy has no landing behaviour; only the interpolator can bring it down from the shore.
    // If the place sent were the one above the water, it would never get deep enough to swim.
    const Ref<PetAvatar> copy = Pet(BRUNO, Robot(shore), shore);
    const auto smoothing = New<PetPositionInterpolatorBehavior>(shore, shore);
    copy->AddBehavior(smoothing);
    copy->AddBehavior(New<PetUnderwaterBehavior>(arena));
    smoothing->UpdateTarget(told.x, RoundHalfUp(told.y), told.z, told.x + 16, RoundHalfUp(told.y), told.z, false);
    Frames(copy, 60);
    EXPECT_TRUE(copy->pMovementData.pUnderwater) << "the other player sees the pet swim";
}

TEST_F(PetBodyTest, TheOwnPetTrailsTheWayItsOwnerDroveNotTheWayItTurnsOnTheSpot) {
    const Ref<RobotAvatar> alba = Robot(Vec3(200, FLOOR_TOP, 200));
    const Ref<PetAvatar> rex = Pet(ALBA, alba, Vec3(200, FLOOR_TOP, 150));
    const Ref<PetOwnerNodePositionBehavior> nodes = New<PetOwnerNodePositionBehavior>();
    rex->AddBehavior(nodes);
    // The owner's frame runs before the pet's, so the pet's behaviour works from the place the
    // robot has just reached.
    const auto driveTo = [&](double x, double z) {
        alba->setPosition(x, FLOOR_TOP, z);
        Frames(alba, 1);
        Frames(rex, 1);
    };
    // The first call leaves the robot where it already stands, so the second is a plain move of 60
    // along z, and the follow point has to lie behind it on that axis.
    driveTo(200, 200);
    driveTo(200, 260);
    ASSERT_TRUE(nodes->hasFollowPoint());
    EXPECT_DOUBLE_EQ(nodes->followPoint().x, 200);
    EXPECT_DOUBLE_EQ(nodes->followPoint().z, 260 - PetOwnerNodePositionBehavior::FOLLOW_DISTANCE)
        << "behind the robot that drove forward";

    // The robot now faces another way but stays at 200, 260. Were the follow point taken from the
    // rotation, it would swing round here; it may change only with the drive along x that follows.
    alba->setRotation(0, 90, 0);
    driveTo(200, 260);
    EXPECT_DOUBLE_EQ(nodes->followPoint().z, 260 - PetOwnerNodePositionBehavior::FOLLOW_DISTANCE)
        << "a turn on the spot keeps the place";

    driveTo(300, 260);
    EXPECT_DOUBLE_EQ(nodes->followPoint().x, 300 - PetOwnerNodePositionBehavior::FOLLOW_DISTANCE);
    EXPECT_DOUBLE_EQ(nodes->followPoint().z, 260) << "behind the robot that drove right";
    EXPECT_DOUBLE_EQ(nodes->followPoint().y, FLOOR_TOP);
}

}  // namespace
}  // namespace tl
