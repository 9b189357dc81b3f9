/*
 * Runs the movement behaviours of a robot chassis frame by frame and compares the angles and
 * texture offsets they produce with worked values. Each test builds a ChassisRig with the nodes
 * its behaviour drives, attaches the behaviour through Start, and then advances time with Frames.
 * Results are read from the nodes' rotations, from the behaviour's own counters or from the
 * material filters. Many checks first run enough frames for the motion to settle, because a speed
 * takes effect gradually.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/chassis/RobotAvatarHoverCraftMovementBehavior.h"
#include "client/game/components/avatar/chassis/RobotAvatarJetpackMovementBehavior.h"
#include "client/game/components/avatar/chassis/RobotAvatarSpheroMovementBehavior.h"
#include "client/game/components/avatar/chassis/RobotAvatarTreadsMovementBehavior.h"
#include "client/game/components/avatar/chassis/RobotAvatarWheelsMovementBehavior.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/materials/ShaderFilters.h"

namespace tl {
namespace {

// The expected values of the ball and of the roll's ease are computed from this step; the others
// are literals and have to be checked again if it changes.
constexpr double FRAME_MS = 16.7;

/// A robot whose chassis node holds bare nodes of the given names, the "wheel_" ones listed as its wheels, as a
/// loaded chassis model would give them; made ready with a behaviour on it.
class ChassisRig {
public:
    explicit ChassisRig(const std::vector<std::string>& nodes) {
        robot->pChassis = New<AnimatedColorizableMesh>("", RobotAvatar::CHASSIS_NODE_NAME, RobotAvatar::LAYER_CHASSIS);
        robot->addChild(robot->pChassis);
        for (const std::string& name : nodes) {
            auto node = New<Pivot3D>(name);
            robot->pChassis->addChild(node);
            // The match is case-sensitive, so "Wheel_rotation_dummy" and "Roll_dummy" become
            // chassis children without being listed as wheels.
            if (name.starts_with(RobotAvatar::WHEEL_MESH_NAME)) {
                robot->pWheels.push_back(node);
            }
        }
    }

    // The behaviour is attached before the ready signal, and the nodes it needs must be in place
    // by then: the treads test finds its filters right after this call.
    void Start(const Ref<Behavior>& behavior) {
        robot->AddBehavior(behavior);
        robot->DispatchReady();
    }

    // Speeds are written anew before every update, so a call without them means the controls are
    // released. The clock runs on from one call to the next.
    void Frames(int32_t count, double forward = 0, double strafe = 0) {
        for (int32_t frame = 0; frame < count; ++frame) {
            time += FRAME_MS;
            robot->pMovementData.pForwardSpeed = forward;
            robot->pMovementData.pStrafeSpeed = strafe;
            robot->Update(time, FRAME_MS);
            robot->LateUpdate(time, FRAME_MS);
        }
    }

    Vec3 RotationOf(const std::string& name) const {
        Vec3 rotation;
        return robot->pChassis->getChildByName(name)->getRotation(rotation);
    }

    /// The turn of one frame about X, from an upright node.
    double TurnOfOneFrame(const std::string& name, double forward, double strafe = 0) {
        // Starting from zero makes the angle after the frame equal to that frame's turn. The speed
        // the behaviour has built up is not touched.
        robot->pChassis->getChildByName(name)->setRotation(0, 0, 0);
        Frames(1, forward, strafe);
        return RotationOf(name).x;
    }

    Ref<RobotAvatar> robot = New<RobotAvatar>();
    double time = 1000;
};

TEST(ChassisBehaviorsTest, WheelsTurnWithTheSpeedAndShareTheirAccumulatorWithTheRoll) {
    ChassisRig plain({"wheel_0", "wheel_1"});
    plain.Start(New<RobotAvatarWheelsMovementBehavior>());
    plain.Frames(60, 1);
    EXPECT_NEAR(plain.TurnOfOneFrame("wheel_0", 1), 3.5, 0.01);

    ChassisRig rolling({"wheel_0", "Roll_dummy"});
    rolling.Start(New<RobotAvatarWheelsMovementBehavior>());
    rolling.Frames(60, 1);
    // With the accumulator back at zero each frame, the turn stays at 1.05, which is 0.3 of the
    // settled 3.5.
    EXPECT_NEAR(rolling.TurnOfOneFrame("wheel_0", 1), 1.05, 1e-9)
        << "the roll step resets the shared accumulator every frame";
}

TEST(ChassisBehaviorsTest, TheTyreSpinsOnlyAboveItsThreshold) {
    // The turn is not proportional to the speed: half speed gives 4.2857, which is 6 * 0.5 / 0.7,
    // and 0.3 gives no turn at all.
    const struct {
        double forward;
        double degreesPerFrame;
    } cases[] = {{1, 6}, {0.5, 4.2857}, {0.3, 0}};
    for (const auto& sample : cases) {
        ChassisRig rig({"Wheel_rotation_dummy"});
        auto wheels = New<RobotAvatarWheelsMovementBehavior>();
        rig.Start(wheels);
        rig.Frames(60, sample.forward);
        const double before = wheels->spinAngle();
        rig.Frames(1, sample.forward);
        EXPECT_NEAR(wheels->spinAngle() - before, sample.degreesPerFrame, 1e-3) << sample.forward;
    }
}

TEST(ChassisBehaviorsTest, TheRollTurnsWhileStrafingAndEasesToAHalfTurnWhenReleased) {
    ChassisRig rig({"Roll_dummy"});
    auto wheels = New<RobotAvatarWheelsMovementBehavior>();
    rig.Start(wheels);
    rig.Frames(10, 0, 1);
    double before = wheels->rollAngle();
    rig.Frames(1, 0, 1);
    EXPECT_NEAR(wheels->rollAngle() - before, -11.538, 1e-3);
    // Steps of about 11.5 degrees stop this loop between -250 and roughly -262, safely inside the
    // second half turn, so that the end computed below is -360.
    while (wheels->rollAngle() > -250) {
        rig.Frames(1, 0, 1);
    }
    const double released = wheels->rollAngle();
    const double end = (std::trunc(released / 180) - 1) * 180;
    // The ease takes 400 ms for a half turn and proportionally less for a part. Released at -255,
    // 105 degrees remain, which take about 233 ms or 14 frames.
    const double duration = std::abs(released - end) / 180 * 400;
    rig.Frames(1);
    EXPECT_EQ(wheels->rollState(), RobotAvatarWheelsMovementBehavior::STATE_RIGHT);
    EXPECT_EQ(end, -360);
    // The node reports its angle within half a turn either way, so the running angle is folded
    // first: -255 becomes 105.
    EXPECT_NEAR(rig.RotationOf("Roll_dummy").z, std::remainder(released, 360), 1e-6) << "the ease starts now";
    rig.Frames(1);
    EXPECT_NEAR(wheels->rollAngle(), released + (end - released) * FRAME_MS / duration, 1e-6);
    // The extra frame makes up for the truncated division, so the ease is sure to have ended. The
    // angle then restarts at 0 instead of staying at the equivalent -360.
    rig.Frames(static_cast<int32_t>(duration / FRAME_MS) + 1);
    EXPECT_EQ(wheels->rollState(), RobotAvatarWheelsMovementBehavior::STATE_FREE);
    EXPECT_EQ(wheels->rollAngle(), 0);
}

TEST(ChassisBehaviorsTest, HovercraftNodesSpinEachTheirOwnWayWhetherOrNotTheRobotMoves) {
    ChassisRig rig({"wheel_1", "wheel_2", "wheel_b"});
    rig.Start(New<RobotAvatarHoverCraftMovementBehavior>());
    // No speed is given, yet each node turns 20 degrees in the frame; the sign depends on the
    // node.
    rig.Frames(1);
    EXPECT_NEAR(rig.RotationOf("wheel_1").y, 20, 1e-9);
    EXPECT_NEAR(rig.RotationOf("wheel_2").y, -20, 1e-9);
    EXPECT_NEAR(rig.RotationOf("wheel_b").y, -20, 1e-9);
}

TEST(ChassisBehaviorsTest, JetpackTurbinesSpinUpToASteadyRate) {
    ChassisRig rig({std::string(RobotAvatarJetpackMovementBehavior::LEFT_TURBINE)});
    auto jetpack = New<RobotAvatarJetpackMovementBehavior>();
    rig.Start(jetpack);
    rig.Frames(400, 1);
    EXPECT_NEAR(jetpack->leftSpin(), 48, 0.01);
    rig.Frames(400);
    // The comparison is exact: the spin has to reach zero after release, not merely come close to
    // it.
    EXPECT_EQ(jetpack->leftSpin(), 0);
}

TEST(ChassisBehaviorsTest, TheBallRollsByTheFramesTimeUpToItsLimit) {
    // At speed 0.01 a frame gives 0.01 * 16.7 * 15 = 2.505 degrees. The same product at full speed
    // would be 250.5, so the limit of 15 applies.
    for (const auto& [forward, degrees] : {std::pair{0.01, 0.01 * FRAME_MS * 15}, std::pair{1.0, 15.0}}) {
        ChassisRig rig({std::string(RobotAvatarSpheroMovementBehavior::BALL_NODE_NAME)});
        rig.Start(New<RobotAvatarSpheroMovementBehavior>());
        EXPECT_NEAR(rig.TurnOfOneFrame("ball_rotation", forward), degrees, 1e-9) << forward;
    }
}

TEST(ChassisBehaviorsTest, TreadsScrollTheirOwnCopyOfTheTreadMaterialForAFewFramesAtTheStart) {
    // Two robots of one chassis model: their tread meshes share the model's surface, as the copies of a model do.
    auto surface = New<Surface3D>();
    auto shared = Shader3D::Textured(nullptr, RobotAvatarTreadsMovementBehavior::SURFACE_MATERIAL_NAME);
    surface->material = shared;
    ChassisRig rig({});
    ChassisRig other({});
    std::vector<Ref<RobotAvatarTreadsMovementBehavior>> behaviors;
    std::vector<Ref<Mesh3D>> treadMeshes;
    for (ChassisRig* each : {&rig, &other}) {
        auto tread = New<Mesh3D>("wheel_tread");
        tread->addSurface(surface);
        each->robot->pChassis->addChild(tread);
        each->robot->pWheels.push_back(tread);
        behaviors.push_back(New<RobotAvatarTreadsMovementBehavior>());
        treadMeshes.push_back(tread);
        each->Start(behaviors.back());
    }
    const Ref<RobotAvatarTreadsMovementBehavior>& treads = behaviors.front();
    // An ASSERT, because the front() calls below need a filter to exist.
    ASSERT_EQ(treads->treadFilters().size(), 1u);
    const Ref<Surface3D>& own = treadMeshes.front()->surfaces.front();
    EXPECT_NE(own->material, shared);
    EXPECT_NE(own->material, treadMeshes.back()->surfaces.front()->material) << "each robot draws its own treads";
    EXPECT_EQ(surface->material, shared) << "the model's surface keeps the model's material";
    const Ref<TextureMapFilter>& filter = treads->treadFilters().front();
    EXPECT_EQ(As<Shader3D>(own->material)->filter<TextureMapFilter>(), filter) << "the driven filter is the one drawn";
    EXPECT_EQ(filter->offsetU, 0.2);
    rig.Frames(1);
    // Each step is 0.7 of the one before: 0.2 + 0.14 = 0.34, then 0.34 + 0.098 = 0.438.
    EXPECT_NEAR(filter->offsetU, 0.34, 1e-12);
    rig.Frames(1);
    EXPECT_NEAR(filter->offsetU, 0.438, 1e-12);
    rig.Frames(30);
    const double settled = filter->offsetU;
    rig.Frames(5);
    // After 32 frames the offset stands exactly still, so equality is checked without a tolerance.
    EXPECT_EQ(filter->offsetU, settled);
    // The other robot was started but given no frames, so a filter shared between the two would
    // show up here as a changed offset.
    EXPECT_EQ(behaviors.back()->treadFilters().front()->offsetU, 0.2) << "the other robot's treads did not move";
    EXPECT_EQ(As<TextureMapFilter>(shared->filters().front())->offsetU, 0) << "the shared material is left alone";
}

}  // namespace
}  // namespace tl
