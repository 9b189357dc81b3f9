#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "RobotPhysicsWorld.h"
#include "base/ByteArray.h"
#include "client/config/RobotConfig.h"
#include "client/game/components/avatar/behaviors/RobotAvatarJumpVoxelBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarOutOfBoundsBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarPostRenderBehavior.h"
#include "client/game/components/materials/ColorizableMaterial3D.h"
#include "client/game/components/materials/Material3DUtils.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/models/ZKM3Loader.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/resources/types/ResourceModels.h"
#include "client/online/models/room/GameModeUserData.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/materials/ShaderMaterial3D.h"
#include "support/CountedAllocations.h"

namespace tl {
namespace {

using test::PLAIN_BLOCK;
using test::RobotPhysicsWorld;

constexpr int32_t LADDER_BLOCK = 21;
constexpr int32_t SHAPE_SLOPE = 1;
constexpr int32_t START_X = 8;
constexpr int32_t START_Z = 4;

double HorizontalSpeed(const RobotAvatar& robot) {
    return std::hypot(robot.collider->linearVelocity.x, robot.collider->linearVelocity.z);
}

// Standing still on a floor made of separate cell boxes: the floor holds the robot and it never leaves it.
TEST(RobotMovementTest, StandsSixHundredFramesOnTheFloor) {
    RobotPhysicsWorld world;
    world.placeAt(START_X, 1, START_Z);
    const Vec3 start = world.feet();
    int32_t framesOnFloor = 0;
    for (int32_t frame = 0; frame < 600; ++frame) {
        world.frame();
        framesOnFloor += world.movement().pOnFloor ? 1 : 0;
    }
    EXPECT_EQ(framesOnFloor, 600);
    EXPECT_NEAR(world.feet().y, start.y, 0.1);
    EXPECT_NEAR(world.feet().x, start.x, 1e-9);
    EXPECT_NEAR(world.feet().z, start.z, 1e-9);
    EXPECT_EQ(world.movement().JumpCount, 0);
}

// On a desktop the axes are quantised (one key gives 1, two give the diagonal factor on each), backwards scales the
// speed by the back factor, and a dead robot writes nothing and keeps the body's velocity.
TEST(RobotMovementTest, TheInputGivesQuantisedSpeedsTheBackFactorAndNothingWhileDead) {
    RobotPhysicsWorld world;
    world.placeAt(START_X, 1, START_Z);
    world.frames(3);
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    const double accel = parameters->pBaseRobotConfig->pBaseAcceleration * RobotPhysicsWorld::SPEED_STAT * 0.01;
    const double back = parameters->pBaseRobotConfig->pBaseBackDeceleration;
    const double strafe = parameters->pStrafe_speed_multiplier;
    const double diagonal = parameters->pDiagonal_movement_multiplier;
    ASSERT_NE(diagonal, 1);
    const struct {
        const char* name;
        double forwardInput;
        double strafeInput;
        double forwardSpeed;
        double strafeSpeed;
    } cases[] = {
        {"forward", 1, 0, accel, 0},
        {"a light press counts whole", 0.3, 0, accel, 0},
        {"backward", -1, 0, -accel * back, 0},
        {"sideways", 0, -1, 0, -accel * strafe},
        {"diagonal", 1, 1, diagonal * accel, diagonal * accel * strafe},
        {"diagonal backward", -0.5, 1, -diagonal * accel * back, diagonal * accel * strafe},
        {"released", 0, 0, 0, 0},
    };
    for (const auto& row : cases) {
        world.input->pMovementForward = row.forwardInput;
        world.input->pMovementStrafe = row.strafeInput;
        world.frame();
        EXPECT_NEAR(world.movement().pForwardSpeed, row.forwardSpeed, 1e-9) << row.name;
        EXPECT_NEAR(world.movement().pStrafeSpeed, row.strafeSpeed, 1e-9) << row.name;
    }

    world.input->pMovementForward = 1;
    world.frames(20);
    auto participant = New<GameModeUserData>();
    participant->State = 2;
    world.robot->pGameModeData = participant;
    world.input->pMovementForward = -1;
    const Vec3 before = world.robot->collider->linearVelocity;
    world.running->Update(0, RobotPhysicsWorld::FRAME_MS);
    EXPECT_EQ(world.movement().pForwardSpeed, accel) << "a dead robot keeps its last speeds";
    EXPECT_EQ(world.robot->collider->linearVelocity.z, before.z);
    world.robot->pGameModeData = nullptr;
}

// The bound is on the larger horizontal component: the direction stays.
TEST(RobotMovementTest, TheBodysHorizontalSpeedIsBoundByItsLargerComponent) {
    RobotPhysicsWorld world;
    Vec3& velocity = world.robot->collider->linearVelocity;
    const struct {
        Vec3 given;
        Vec3 bound;
    } cases[] = {
        {{2000, 0, 1000}, {1500, 0, 750}},
        {{-600, 30, 3000}, {-300, 30, 1500}},
        {{1500, 0, -1500}, {1500, 0, -1500}},
    };
    for (const auto& row : cases) {
        velocity = row.given;
        world.running->ClampSpeed();
        EXPECT_NEAR(velocity.x, row.bound.x, 1e-9);
        EXPECT_NEAR(velocity.y, row.bound.y, 1e-9);
        EXPECT_NEAR(velocity.z, row.bound.z, 1e-9);
    }
}

double Heading(const RobotAvatar& robot) {
    Vec3 rotation;
    return robot.getRotation(rotation).y;
}

// A forced placement lifts the robot by half its box unless told not to, and turns it only when given a heading.
TEST(RobotPhysicsBodyTest, AForcedPlacementLiftsByHalfTheBoxAndTurnsOnlyWhenGivenAHeading) {
    RobotPhysicsWorld world;
    const double half = RobotAvatarPhysicsBehavior::INITIAL_BOX_EDGE / 2;
    world.body->ForceWorldPosition(40, 100, 60, 30);
    EXPECT_EQ(world.feet().y, 100 + half);
    EXPECT_EQ(world.robot->collider->position.y, 100 + 2 * half);
    EXPECT_NEAR(Heading(*world.robot), 30, 1e-9);
    world.movement().JumpCount = 2;
    world.robot->collider->linearVelocity.init(5, 6, 7);
    world.body->ForceWorldPosition(40, 100, 60, RobotAvatarPhysicsBehavior::KEEP_ANGLE, true, false);
    EXPECT_EQ(world.feet().y, 100);
    EXPECT_EQ(world.robot->collider->position.y, 100 + half);
    EXPECT_NEAR(Heading(*world.robot), 30, 1e-9) << "no heading keeps the robot's";
    EXPECT_EQ(world.robot->collider->linearVelocity.length(), 0);
    EXPECT_EQ(world.movement().JumpCount, 0);
}

// Over the floor of row 0 a robot two or more cells up drops onto it; in a gap it rises to the first two free cells
// above, and with none up to the world's top it goes over the top.
TEST(RobotPhysicsBodyTest, TheBodyDropsToItsColumnsGroundOrRisesToTheFirstTwoFreeCells) {
    const double half = RobotAvatarPhysicsBehavior::INITIAL_BOX_EDGE / 2;
    const struct {
        int32_t row;
        int32_t landsOn;
        double lift;
    } drops[] = {{1, 1, 0}, {2, 1, half}, {6, 1, half}};
    for (const auto& drop : drops) {
        RobotPhysicsWorld world;
        const Vec3 start = world.cellBottom(START_X, drop.row, START_Z);
        world.body->ForceWorldPosition(start.x, start.y, start.z, 0, true, false);
        world.body->MoveToGroundLevel();
        EXPECT_EQ(world.feet().y, world.cellBottom(START_X, drop.landsOn, START_Z).y + drop.lift) << drop.row;
    }

    const struct {
        const char* name;
        std::vector<int32_t> solidRows;
        int32_t risesTo;
    } gaps[] = {
        {"free where it stands", {3, 4}, 1},
        {"a gap under two blocks", {2, 3, 5}, 6},
        {"one free cell is not enough", {2, 4}, 5},
    };
    for (const auto& gap : gaps) {
        RobotPhysicsWorld world;
        for (int32_t row : gap.solidRows) {
            world.put(START_X, row, START_Z, PLAIN_BLOCK);
        }
        world.placeAt(START_X, 1, START_Z);
        world.body->MoveToFreeSpaceAbove();
        const double lift = gap.risesTo == 1 ? 0 : half;
        EXPECT_EQ(world.feet().y, world.cellBottom(START_X, gap.risesTo, START_Z).y + lift) << gap.name;
    }

    RobotPhysicsWorld walled;
    const VoxelConfig& config = *walled.arena->pChunkManager->pVoxelsConfig;
    for (int32_t row = 2; row < config.pVoxelsPerHeight; ++row) {
        walled.put(START_X, row, START_Z, PLAIN_BLOCK);
    }
    walled.placeAt(START_X, 1, START_Z);
    walled.body->MoveToFreeSpaceAbove();
    EXPECT_EQ(walled.feet().y, config.pWorldHeightWithOffset + 1.5 + half);
}

// Driving along +z over 10 seams between floor cells: once up to speed the robot never slows and never drops.
TEST(RobotMovementTest, DrivesOverSeamsWithoutAStall) {
    RobotPhysicsWorld world;
    world.placeAt(START_X, 1, 2);
    world.frames(5);
    world.input->pMovementForward = 1;
    world.frames(60);
    const double cruising = HorizontalSpeed(*world.robot);
    double slowest = cruising;
    double lowest = world.feet().y;
    double highest = world.feet().y;
    const double startZ = world.feet().z;
    for (int32_t frame = 0; frame < 90; ++frame) {
        world.frame();
        slowest = std::min(slowest, HorizontalSpeed(*world.robot));
        lowest = std::min(lowest, world.feet().y);
        highest = std::max(highest, world.feet().y);
        EXPECT_TRUE(world.movement().pOnFloor) << "frame " << frame;
    }
    // Acceleration 1.5 (1.5 x speed 100 x 0.01) caps the running speed at 90 units a second, up to 1.625 times
    // that while the robot keeps straight ahead.
    EXPECT_GT(cruising, 90);
    EXPECT_LE(cruising, 90 * RobotAvatarInputMovementBehavior::MAX_MAX_SPEED_MULTIPLIER);
    EXPECT_GT(slowest, cruising * 0.95);
    EXPECT_LT(highest - lowest, 0.1);
    EXPECT_GT(world.feet().z - startZ, 10 * world.grid());
    EXPECT_NEAR(world.robot->collider->linearVelocity.x, 0, 1e-9);
}

// A jump from the floor: 210 x 0.99 up, pulled back at 625 units a second squared after one frame of grace, so it
// peaks about 38 units up and lands again; the input held on landing keeps the count until it is released.
TEST(RobotMovementTest, JumpsAndLands) {
    RobotPhysicsWorld world;
    world.placeAt(START_X, 1, START_Z);
    world.frames(5);
    const double floor = world.feet().y;
    world.input->pJump = true;
    world.frame();
    EXPECT_DOUBLE_EQ(world.robot->collider->linearVelocity.y, 210 * 0.99);
    EXPECT_TRUE(world.movement().pJumpedThisFrame);
    EXPECT_EQ(world.movement().JumpCount, 1);
    double peak = floor;
    int32_t airborne = 0;
    for (int32_t frame = 0; frame < 120 && (airborne == 0 || !world.movement().pOnFloor); ++frame) {
        world.frame();
        peak = std::max(peak, world.feet().y);
        ++airborne;
    }
    // 34.6 units of a steady pull, and 3.5 more for the frame of grace after the take-off.
    EXPECT_NEAR(peak - floor, 207.9 * 207.9 / (2 * 625) + 207.9 / 60, 2);
    EXPECT_TRUE(world.movement().pOnFloor);
    EXPECT_NEAR(world.feet().y, floor, 0.1);
    EXPECT_EQ(world.movement().JumpCount, 1);
    world.input->pJump = false;
    world.frame();
    EXPECT_EQ(world.movement().JumpCount, 0);
}

// Two jumps are allowed: the second press in the air replaces the falling speed with the jump speed.
TEST(RobotMovementTest, TheSecondJumpInTheAirIsABackflipThatResetsTheSpeed) {
    RobotPhysicsWorld world;
    world.placeAt(START_X, 1, START_Z);
    world.frames(5);
    world.input->pJump = true;
    world.frames(25);
    world.input->pJump = false;
    world.frame();
    EXPECT_LT(world.robot->collider->linearVelocity.y, 0);
    world.input->pJump = true;
    world.frame();
    EXPECT_EQ(world.movement().JumpCount, 2);
    EXPECT_TRUE(world.movement().pJumpedThisFrame);
    world.input->pJump = false;
    world.frame();
    world.input->pJump = true;
    world.frame();
    EXPECT_FALSE(world.movement().pJumpedThisFrame);
}

struct StepCase {
    const char* name;
    int32_t wallHeight;
    int32_t endRow;
};

// Driving at a wall of one cell steps up onto it; a wall of two stops the robot at its foot.
TEST(RobotMovementTest, StepsUpOneCellAndIsStoppedByTwo) {
    const StepCase cases[] = {{"one cell", 1, 2}, {"two cells", 2, 1}};
    for (const StepCase& step : cases) {
        SCOPED_TRACE(step.name);
        RobotPhysicsWorld world;
        constexpr int32_t wallZ = START_Z + 3;
        for (int32_t x = 0; x < 32; ++x) {
            for (int32_t z = wallZ; z < 32; ++z) {
                for (int32_t y = 1; y <= step.wallHeight; ++y) {
                    world.put(x, y, z, PLAIN_BLOCK);
                }
            }
        }
        world.placeAt(START_X, 1, START_Z);
        world.frames(5);
        world.input->pMovementForward = 1;
        world.frames(120);
        EXPECT_EQ(world.feetRow(), step.endRow);
        const double wallFace = world.cellBottom(START_X, 1, wallZ).z - world.grid() / 2;
        if (step.endRow == 1) {
            EXPECT_LE(world.feet().z + 5, wallFace + 0.1);
            EXPECT_GT(world.feet().z + 5, wallFace - 1);
        } else {
            EXPECT_GT(world.feet().z, wallFace);
        }
    }
}

// A busy machine's long frame steps the world as a normal one: the step up and the pull of gravity count the same
// time, so the robot steps up in one go however long its frames, and does not fall back off the step's edge.
TEST(RobotMovementTest, StepsUpOneCellInOneGoHoweverLongTheFrames) {
    for (const double ms : {RobotPhysicsWorld::FRAME_MS, 100.0, 250.0}) {
        SCOPED_TRACE(ms);
        RobotPhysicsWorld world;
        constexpr int32_t wallZ = START_Z + 3;
        for (int32_t x = 0; x < 32; ++x) {
            for (int32_t z = wallZ; z < 32; ++z) {
                world.put(x, 1, z, PLAIN_BLOCK);
            }
        }
        world.placeAt(START_X, 1, START_Z);
        world.frames(5);
        world.input->pMovementForward = 1;
        int32_t kicks = 0;
        int32_t state = world.stairs->state();
        for (int32_t frame = 0; frame < 120; ++frame) {
            world.frame(ms);
            const int32_t now = world.stairs->state();
            if (now == RobotAvatarStairBehavior::STATE_IMPULSE && state != now) {
                ++kicks;
            }
            state = now;
        }
        EXPECT_EQ(world.feetRow(), 2);
        EXPECT_EQ(kicks, 1);
    }
}

// A ramp met from its low side is walked up without a step; the robot ends on the block behind it.
TEST(RobotMovementTest, TakesARamp) {
    RobotPhysicsWorld world;
    constexpr int32_t rampZ = START_Z;
    for (int32_t x = 0; x < 32; ++x) {
        world.put(x, 1, rampZ, PLAIN_BLOCK, SHAPE_SLOPE, 0);
        for (int32_t z = 0; z < rampZ; ++z) {
            world.put(x, 1, z, PLAIN_BLOCK);
        }
    }
    world.placeAt(START_X, 1, START_Z + 3, 180);
    world.frames(5);
    world.input->pMovementForward = 1;
    int32_t framesWalkingUp = 0;
    for (int32_t frame = 0; frame < 60; ++frame) {
        world.frame();
        const bool rising = world.robot->collider->linearVelocity.y > 40;
        if (rising && world.movement().pOnFloor && world.stairs->state() == RobotAvatarStairBehavior::STATE_SEARCH) {
            ++framesWalkingUp;
        }
    }
    EXPECT_EQ(world.feetRow(), 2);
    EXPECT_LT(world.feet().z, world.cellBottom(START_X, 1, rampZ).z);
    EXPECT_GE(framesWalkingUp, 5);
}

// Facing a column of ladder blocks, forward input climbs at 80 units a second with gravity and running off.
TEST(RobotMovementTest, ClimbsALadder) {
    RobotPhysicsWorld world;
    constexpr int32_t ladderZ = START_Z + 1;
    for (int32_t y = 1; y <= 6; ++y) {
        world.put(START_X, y, ladderZ, LADDER_BLOCK);
    }
    world.placeAt(START_X, 1, START_Z);
    world.frames(10);
    world.input->pMovementForward = 1;
    world.frames(30);
    EXPECT_TRUE(world.ladder->isOnLadder());
    EXPECT_FALSE(world.running->pActive && world.robot->GetBehaviorByType(BehaviorType::BEHAVIOR_GRAVITY)->pActive);
    const double before = world.feet().y;
    world.frames(30);
    EXPECT_NEAR(world.feet().y - before, 80 * 0.5, 2);
    EXPECT_GE(world.feetRow(), 3);
}

// Water over the floor: the robot counts as under water, runs at half its cap, and after a second swims up at
// 40 units a second while the jump is held.
TEST(RobotMovementTest, Swims) {
    RobotPhysicsWorld world;
    const double floorTop = world.cellBottom(START_X, 1, START_Z).y;
    world.arena->pVo->WaterLevel = static_cast<int32_t>(floorTop + 48);
    world.placeAt(START_X, 1, START_Z);
    world.frames(5);
    EXPECT_TRUE(world.movement().pBottomUnderWater);
    EXPECT_TRUE(world.movement().pTopUnderWater);
    EXPECT_DOUBLE_EQ(world.movement().pMovementMultiplier, 0.5);
    EXPECT_DOUBLE_EQ(world.robot->pGravityData.CombinedGravityMultiplier(), 0.05);
    EXPECT_FALSE(world.jump->pActive);
    world.input->pJump = true;
    world.frames(30);
    EXPECT_DOUBLE_EQ(world.robot->collider->linearVelocity.y, 40);
    const double before = world.feet().y;
    world.frames(30);
    EXPECT_NEAR(world.feet().y - before, 20, 1);

    // The water drains away: nothing is submerged any more, and the robot may jump and step again.
    world.arena->pVo->WaterLevel = 0;
    world.frame();
    EXPECT_FALSE(world.movement().pTopUnderWater);
    EXPECT_FALSE(world.movement().pBottomUnderWater);
    EXPECT_TRUE(world.jump->pActive);
    EXPECT_TRUE(world.stairs->pActive);
    EXPECT_DOUBLE_EQ(world.movement().pMovementMultiplier, 1);
}

// The same input gives the same path, to the last bit: nothing in a frame depends on anything but the input.
TEST(RobotMovementTest, TheSameInputTwiceGivesTheSamePath) {
    auto drive = [](std::vector<Vec3>& path) {
        RobotPhysicsWorld world;
        world.put(START_X, 1, START_Z + 4, PLAIN_BLOCK);
        world.placeAt(START_X, 1, START_Z);
        for (int32_t frame = 0; frame < 240; ++frame) {
            world.input->pMovementForward = frame < 200 ? 1 : 0;
            world.input->pMovementStrafe = frame % 80 < 20 ? 1 : 0;
            world.input->pCameraHorizontal = frame % 60 < 10 ? 3 : 0;
            world.input->pJump = frame % 90 > 80;
            world.frame();
            path.push_back(world.feet());
        }
    };
    std::vector<Vec3> first;
    std::vector<Vec3> second;
    drive(first);
    drive(second);
    ASSERT_EQ(first.size(), second.size());
    for (size_t frame = 0; frame < first.size(); ++frame) {
        ASSERT_EQ(first[frame], second[frame]) << "frame " << frame;
    }
    EXPECT_GT(std::abs(first.back().z - first.front().z), 60);
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

constexpr int32_t JUMP_PAD_BLOCK = 20;
constexpr int32_t SWIRL_BLOCK = 22;
constexpr int32_t STICKY_BLOCK = 23;
constexpr int32_t ICE_BLOCK = 25;
constexpr int32_t PAD_X = 8;
constexpr int32_t PAD_Z = 4;

// A jump pad of force 400 under the robot throws it up 400 units a second, about 134 units high with the frame of
// grace, once a landing; every throw shows one effect.
TEST(RobotBlockReactionsTest, BouncesOnAJumpPad) {
    test::RobotPhysicsWorld world;
    world.put(PAD_X, 0, PAD_Z, JUMP_PAD_BLOCK);
    world.placeAt(PAD_X, 1, PAD_Z);
    const double floor = world.feet().y;
    const auto pad =
        As<RobotAvatarJumpVoxelBehavior>(world.robot->GetBehaviorByType(BehaviorType::BEHAVIOR_VOXEL_JUMP));
    ASSERT_TRUE(pad);
    double peak = floor;
    int32_t landings = 0;
    bool wasOnFloor = true;
    for (int32_t frame = 0; frame < 240; ++frame) {
        world.frame();
        peak = std::max(peak, world.feet().y);
        if (world.movement().pOnFloor && !wasOnFloor) {
            ++landings;
        }
        wasOnFloor = world.movement().pOnFloor;
    }
    EXPECT_NEAR(peak - floor, 400.0 * 400 / 1250 + 400.0 / 60, 4);
    EXPECT_GE(landings, 1);
    EXPECT_EQ(pad->effectsShown(), landings + 1);
}

struct GroundCase {
    const char* name;
    int32_t tile;
};

// Driving, then letting go: ice keeps the robot sliding far, sticky goo stops it short, plain blocks between.
TEST(RobotBlockReactionsTest, IceSlidesAndStickyGooHolds) {
    const GroundCase grounds[] = {{"sticky", STICKY_BLOCK}, {"plain", PLAIN_BLOCK}, {"ice", ICE_BLOCK}};
    double lastSlide = 0;
    for (const GroundCase& ground : grounds) {
        SCOPED_TRACE(ground.name);
        test::RobotPhysicsWorld world;
        for (int32_t x = 0; x < 32; ++x) {
            for (int32_t z = 0; z < 32; ++z) {
                world.put(x, 0, z, ground.tile);
            }
        }
        world.placeAt(PAD_X, 1, 2);
        world.frames(3);
        world.input->pMovementForward = 1;
        world.frames(60);
        world.input->pMovementForward = 0;
        const double released = world.feet().z;
        world.frames(120);
        const double slide = world.feet().z - released;
        EXPECT_GT(slide, lastSlide);
        lastSlide = slide;
    }
}

// On a confusion block, 150 ms after the step, forward input drives the robot backwards.
TEST(RobotBlockReactionsTest, AConfusionBlockReversesTheInput) {
    test::RobotPhysicsWorld world;
    world.put(PAD_X, 0, PAD_Z, SWIRL_BLOCK);
    world.placeAt(PAD_X, 1, PAD_Z);
    world.frames(12);
    EXPECT_TRUE(world.running->isConfused());
    const double start = world.feet().z;
    world.input->pMovementForward = 1;
    world.frames(10);
    EXPECT_LT(world.feet().z, start);
}

/// The alpha that a fading writes into a material, or none when no fading slot reads the material.
std::optional<float> FadingAlphaOf(const Ref<Material3D>& material) {
    const auto shader = As<ShaderMaterial3D>(material);
    if (!shader) {
        return std::nullopt;
    }
    // The colour-replacing materials and the fading copies of shared ones carry the alpha under one name.
    static_assert(ColorizableMaterial3D::CUSTOM_ALPHA_PARAM == Material3DUtils::FADING_ALPHA_PARAM);
    const std::span<const float> values = shader->param(Material3DUtils::FADING_ALPHA_PARAM);
    return values.empty() ? std::nullopt : std::optional<float>(values[0]);
}

/// The alpha of every surface of the meshes under a node.
std::vector<std::optional<float>> SurfaceAlphas(const Pivot3D& node) {
    std::vector<std::optional<float>> alphas;
    for (const Ref<Pivot3D>& child : node.children()) {
        if (const auto mesh = As<Mesh3D>(child)) {
            for (const Ref<Surface3D>& surface : mesh->surfaces) {
                alphas.push_back(FadingAlphaOf(surface->material));
            }
        }
        const std::vector<std::optional<float>> below = SurfaceAlphas(*child);
        alphas.insert(alphas.end(), below.begin(), below.end());
    }
    return alphas;
}

/// The compiled star model, read into a loader.
Ref<ZKM3Loader> StarModel(const std::string& path) {
    auto loader = New<ZKM3Loader>(path, nullptr, GlobalData::GetInstance()->scene3D());
    std::ifstream file(std::filesystem::path("build/content") / path, std::ios::binary);
    EXPECT_TRUE(file) << "the compiled starter pack";
    ByteArray bytes(Bytes(std::istreambuf_iterator<char>(file), {}));
    loader->loadBytesFrom3DFormat(bytes);
    return loader;
}

// Whether the star model is in when the confusion asks for it or comes after, the stars fade with the robot.
TEST(RobotBlockReactionsTest, TheConfusionsStarsFadeWithTheRobotOnceTheirModelIsIn) {
    const std::string path = "assets/models/mesh/confused_stars_01.3d";
    for (const bool modelComesLater : {true, false}) {
        test::RobotPhysicsWorld world;
        const auto stars = As<ResourceKorvanePivot3D>(ResourceManager::GetInstance()->AddDynamicResource(
            RobotAvatarConfusionBehavior::CONFUSION_MESH_NAME, path, "korvane-mesh"));
        ASSERT_TRUE(stars);
        if (!modelComesLater) {
            stars->Update(StarModel(path));
        }
        auto fading = New<RobotAvatarPostRenderBehavior>();
        fading->pCalculateAlpha = false;
        world.robot->AddBehavior(fading);
        world.robot->DispatchReady();
        world.put(PAD_X, 0, PAD_Z, SWIRL_BLOCK);
        world.placeAt(PAD_X, 1, PAD_Z);
        world.frames(12);
        ASSERT_TRUE(world.running->isConfused());
        if (modelComesLater) {
            stars->Update(StarModel(path));
        }
        fading->UpdateRobotAlpha(0.25);
        int32_t starNodes = 0;
        for (const Ref<Pivot3D>& child : world.robot->children()) {
            if (child->name != RobotAvatarConfusionBehavior::CONFUSION_NAME) {
                continue;
            }
            ++starNodes;
            const std::vector<std::optional<float>> alphas = SurfaceAlphas(*child);
            ASSERT_FALSE(alphas.empty()) << "the model is in";
            for (const std::optional<float>& alpha : alphas) {
                EXPECT_EQ(alpha, 0.25f) << (modelComesLater ? "a model that comes later" : "a model already in");
            }
        }
        EXPECT_EQ(starNodes, 2);
        ResourceManager::GetInstance()->Reset();
    }
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

struct BoundsCase {
    const char* name;
    double dx;
    double dy;
    bool out;
};

// The box reaches 5 units past the grid's sides and floor and 40 cells above its top; a point on it is inside.
TEST(RobotOutOfBoundsTest, TheBoxAroundTheWorldIsFiveUnitsWideAndFortyCellsHigh) {
    test::RobotPhysicsWorld world;
    const VoxelConfig& config = *world.arena->pChunkManager->pVoxelsConfig;
    const double top = config.pOffsetTileYInUnits + config.pHeightInUnits;
    const BoundsCase cases[] = {
        {"on the margin", config.pOffsetTileXInUnits - 5, 20, false},
        {"one unit past it", config.pOffsetTileXInUnits - 6, 20, true},
        {"39 cells above the top", 100, top + 39 * world.grid(), false},
        {"41 cells above the top", 100, top + 41 * world.grid(), true},
    };
    const auto guard = As<RobotAvatarOutOfBoundsBehavior>(
        world.robot->GetBehaviorByType(BehaviorType::BEHAVIOR_ROBOT_AVATAR_OUT_OF_BOUNDS));
    ASSERT_TRUE(guard);
    for (const BoundsCase& place : cases) {
        SCOPED_TRACE(place.name);
        world.body->ForceWorldPosition(place.dx, place.dy, 100, 0, true, false);
        world.robot->Update(0, 16);
        EXPECT_EQ(guard->isOutOfBounds(), place.out);
    }
}

// Falling off the world's edge, the robot is stopped and reported once, however long it stays outside; a robot
// present without playing is never reported.
TEST(RobotOutOfBoundsTest, LeavingTheWorldReactsOnceAndOnlyWhilePlaying) {
    test::RobotPhysicsWorld world;
    const auto guard = As<RobotAvatarOutOfBoundsBehavior>(
        world.robot->GetBehaviorByType(BehaviorType::BEHAVIOR_ROBOT_AVATAR_OUT_OF_BOUNDS));
    world.placeAt(31, 1, 8, 90);
    world.input->pMovementForward = 1;
    int32_t framesOutside = 0;
    for (int32_t frame = 0; frame < 240; ++frame) {
        world.frame();
        framesOutside += guard->isOutOfBounds() ? 1 : 0;
    }
    EXPECT_GT(framesOutside, 20);
    EXPECT_EQ(guard->reactions(), 1);

    world.robot->pGameModeData = New<GameModeUserData>();
    world.robot->pGameModeData->State = 5;
    world.frames(5);
    world.placeAt(8, 1, 8);
    world.frames(5);
    world.body->ForceWorldPosition(-500, 20, 100, 0, true, false);
    world.frames(5);
    EXPECT_EQ(guard->reactions(), 1);
    world.robot->pGameModeData->State = 1;
    world.frame();
    EXPECT_EQ(guard->reactions(), 2);
    EXPECT_EQ(world.robot->collider->linearVelocity, Vec3());
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

// Driving in circles over a floor of cells and over a step: once the voxel neighbourhood's pools have grown, a
// frame of the robot and its physics allocates nothing.
TEST(RobotSteadyFrameTest, AFrameOfTheOwnRobotAllocatesNothing) {
    test::RobotPhysicsWorld world;
    world.put(8, 1, 12, PLAIN_BLOCK);
    world.placeAt(8, 1, 8);
    auto drive = [&](int32_t frame) {
        world.input->pMovementForward = 1;
        world.input->pCameraHorizontal = 2;
        world.frame();
    };
    for (int32_t frame = 0; frame < 400; ++frame) {
        drive(frame);
    }
    const int64_t before = test::CountedAllocations();
    for (int32_t frame = 0; frame < 400; ++frame) {
        drive(frame);
    }
    EXPECT_EQ(test::CountedAllocations() - before, 0);
}

// A chassis that brings a collider of its own replaces the initial box once; the behaviours that read the
// robot's collider go on reading the one in the physics world, so the robot still stands and jumps on it.
TEST(RobotChassisColliderTest, BehavioursFollowTheChassisCollider) {
    test::RobotPhysicsWorld world;
    world.placeAt(8, 1, 8);
    world.frames(5);
    auto chassis = New<AnimatedColorizableMesh>("", "chassis", 0);
    auto own = New<BoxCollider>(12, 8, 12);
    own->offset.init(0, 4, 0);
    chassis->pPhysicsCollider = own;
    world.robot->pChassis = chassis;
    const Ref<Collider> initial = world.robot->collider;
    world.robot->DispatchReady();
    world.robot->DispatchReady();
    ASSERT_NE(world.robot->collider, initial);
    EXPECT_NE(world.robot->collider, own);
    EXPECT_TRUE(world.body->hasCustomCollider());
    EXPECT_EQ(As<BoxCollider>(world.robot->collider)->size, Vec3(12, 8, 12));
    world.placeAt(8, 1, 8);
    world.frames(30);
    EXPECT_TRUE(world.movement().pOnFloor);
    world.input->pJump = true;
    world.frame();
    EXPECT_TRUE(world.movement().pJumpedThisFrame);
    EXPECT_GT(world.robot->collider->linearVelocity.y, 0);
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

// Sticky goo is a no-jump block: on it the jump input does nothing, and stepping off gives the jumps back.
TEST(RobotBlockReactionsTest, NoJumpBlocksHoldTheJumpsOff) {
    constexpr int32_t GOO = 23;
    test::RobotPhysicsWorld world;
    world.put(8, 0, 8, GOO);
    world.placeAt(8, 1, 8);
    world.frames(5);
    world.input->pJump = true;
    world.frames(5);
    EXPECT_FALSE(world.jump->pActive);
    EXPECT_EQ(world.movement().JumpCount, 0);
    world.input->pJump = false;
    world.placeAt(3, 1, 3);
    world.frames(5);
    EXPECT_TRUE(world.jump->pActive);
    world.input->pJump = true;
    world.frame();
    EXPECT_EQ(world.movement().JumpCount, 1);
}

}  // namespace
}  // namespace tl
