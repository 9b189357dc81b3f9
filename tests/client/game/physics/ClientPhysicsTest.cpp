#include <gtest/gtest.h>

#include <cmath>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/scenes/game/physics/CustomBroadPhase.h"
#include "client/game/scenes/game/physics/CustomPhysics.h"
#include "client/game/scenes/game/physics/SmartPhysicsSolver.h"
#include "engine3d/Collider.h"
#include "engine3d/Pivot3D.h"
#include "engine3d/physics/CollisionTests.h"
#include "support/CountedAllocations.h"

namespace tl {
namespace {

/// The game's world as the start-up makes it, with the own robot's 10-unit box resting on a floor.
class ClientPhysicsTest : public testing::Test {
protected:
    void SetUp() override {
        mPhysics = New<CustomPhysics>();
        mPhysics->setGravity(0, 0, 0);
        mFloor = staticBox(Vec3(0, -5, 0), Vec3(200, 10, 200));
        mRobot = New<RobotAvatar>();
        auto body = New<BoxCollider>(10, 10, 10);
        body->rigidBody = true;
        body->collectContacts = true;
        body->friction = 0;
        body->position.init(0, 5 - 0.01, 0);
        mRobot->collider = body;
        mPhysics->addCollider(body);
        mPhysics->pRobot = mRobot;
        mSolver = New<SmartPhysicsSolver>(mPhysics, mRobot);
    }

    Ref<BoxCollider> staticBox(const Vec3& centre, const Vec3& size) {
        auto box = New<BoxCollider>(size.x, size.y, size.z);
        box->isStatic = true;
        box->position = centre;
        box->update(0);
        mPhysics->addCollider(box);
        return box;
    }

    Ref<Collider> body() const { return mRobot->collider; }

    Ref<CustomPhysics> mPhysics;
    Ref<BoxCollider> mFloor;
    Ref<RobotAvatar> mRobot;
    Ref<SmartPhysicsSolver> mSolver;
};

// The resting robot meets the floor once in every sub-step and the contacts add up over the frame, so the contact
// count shows the number of sub-steps; the distance moved shows the frame time that was simulated.
TEST_F(ClientPhysicsTest, TheFrameTimeAndTheRobotsSpeedChooseSubStepsTimeAndAllowedOverlap) {
    struct FrameCase {
        const char* name;
        double deltaTime;
        double speed;
        int32_t subSteps;
        double simulatedSeconds;
        double allowedOverlap;
    };
    const FrameCase cases[] = {
        {"standing at 60 fps", 16.7, 0, 5, 0.016, 0.025},
        {"250 units a second", 16, 250, 7, 0.016, 0.025},
        {"fastest axis downward", 16, -199, 6, 0.016, 0.025},
        {"a long frame is a normal one", 120, 30, 5, 0.016, 0.025},
        {"20 fps", 50, 0, 5, 0.05, 0.05},
        {"99 ms", 99.9, 0, 5, 0.099, 0.75 - 0.035 * (1000.0 / 99)},
        {"21 fps", 47, 0, 5, 0.047, 0.025},
    };
    for (const FrameCase& frame : cases) {
        SCOPED_TRACE(frame.name);
        body()->position.init(0, 5 - 0.01, 0);
        body()->linearVelocity.init(frame.speed, 0, 0);
        if (frame.speed < 0) {
            body()->linearVelocity.init(10, frame.speed, 0);
        }
        body()->update(0);
        const double startX = body()->position.x;
        mSolver->Update(frame.deltaTime);
        EXPECT_EQ(body()->contactCount, frame.subSteps);
        EXPECT_NEAR(body()->position.x - startX, body()->linearVelocity.x * frame.simulatedSeconds, 1e-9);
        EXPECT_NEAR(CustomPhysics::allowedOverlap(), frame.allowedOverlap, 1e-12);
    }
}

TEST_F(ClientPhysicsTest, AFrameOfNoTimeOrANegativeOneMovesNothing) {
    for (double deltaTime : {0.0, 0.4, -16.0}) {
        SCOPED_TRACE(deltaTime);
        body()->linearVelocity.init(100, 0, 0);
        const Vec3 start = body()->position;
        mSolver->Update(deltaTime);
        EXPECT_EQ(body()->position, start);
        EXPECT_EQ(CustomPhysics::allowedOverlap(), SmartPhysicsSolver::NORMAL_OVERLAP);
    }
}

TEST_F(ClientPhysicsTest, WithoutARobotColliderTheRobotCountsAsStanding) {
    auto other = New<BoxCollider>(10, 10, 10);
    other->rigidBody = true;
    other->collectContacts = true;
    other->position.init(30, 5 - 0.01, 0);
    other->linearVelocity.init(900, 0, 0);
    mPhysics->addCollider(other);
    mPhysics->removeCollider(body());
    mRobot->collider = nullptr;
    mSolver->Update(16);
    EXPECT_EQ(other->contactCount, SmartPhysicsSolver::DEFAULT_SUB_STEPS);
    EXPECT_NEAR(other->position.x, 30 + 900 * 0.016, 1e-9);
}

TEST_F(ClientPhysicsTest, CollidersJoinOnceAndLeaveFromEveryList) {
    EXPECT_EQ(mPhysics->addCollider(body()), nullptr);
    EXPECT_EQ(mPhysics->colliders().size(), 2U);
    ASSERT_EQ(mPhysics->movingColliders().size(), 1U);
    EXPECT_EQ(mPhysics->movingColliders()[0], body());

    auto stranger = New<BoxCollider>();
    mPhysics->removeCollider(stranger);
    EXPECT_EQ(mPhysics->colliders().size(), 2U);

    auto broadPhase = As<CustomBroadPhase>(mPhysics->broadPhase());
    ASSERT_TRUE(broadPhase);
    EXPECT_EQ(broadPhase->staticCount(), 1);
    EXPECT_EQ(broadPhase->movingCount(), 1);

    // A collider whose static flag changed while in the world still leaves it wholly.
    body()->isStatic = true;
    mPhysics->removeCollider(body());
    body()->isStatic = false;
    EXPECT_TRUE(mPhysics->movingColliders().empty());
    EXPECT_EQ(broadPhase->movingCount(), 0);
    EXPECT_EQ(broadPhase->staticCount(), 1);
    mPhysics->customStep(0, 3, 3, 0.01);
    EXPECT_EQ(body()->contactCount, 0);

    EXPECT_NE(mPhysics->addCollider(body()), nullptr);
    EXPECT_EQ(body()->gravity, mPhysics->gravity());
}

// The robot rests on the floor (static), inside a trigger (static), beside a second robot that overlaps it
// (moving), and a floor of another group lies under both.
TEST_F(ClientPhysicsTest, OnlyMovingAgainstStaticCollidersThatAreEnabledAndShareAGroup) {
    auto otherRobot = New<BoxCollider>(10, 10, 10);
    otherRobot->rigidBody = true;
    otherRobot->collectContacts = true;
    otherRobot->position.init(5, 5, 0);
    mPhysics->addCollider(otherRobot);
    auto trigger = staticBox(Vec3(0, 5, 0), Vec3(4, 4, 4));
    trigger->isTrigger = true;
    auto foreign = staticBox(Vec3(0, -1, 0), Vec3(50, 2, 50));
    foreign->groups = 2;
    auto disabled = staticBox(Vec3(0, -2, 0), Vec3(50, 2, 50));
    disabled->enabled = false;

    mPhysics->customStep(0, 1, 3, 0.001);
    auto touched = [&](const Collider& collider, const Collider& what) {
        for (int32_t index = 0; index < collider.contactCount; ++index) {
            if (collider.contacts[index].collider.get() == &what) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(touched(*body(), *mFloor));
    EXPECT_TRUE(touched(*body(), *trigger));
    EXPECT_FALSE(touched(*body(), *otherRobot));
    EXPECT_FALSE(touched(*otherRobot, *body()));
    EXPECT_FALSE(touched(*body(), *foreign));
    EXPECT_FALSE(touched(*body(), *disabled));

    // The moving collider's own enabled flag is not asked.
    body()->enabled = false;
    mPhysics->customStep(0, 1, 3, 0.001);
    EXPECT_TRUE(touched(*body(), *mFloor));
    body()->sleeping = true;
    mPhysics->customStep(0, 1, 3, 0.001);
    EXPECT_EQ(body()->contactCount, 0);
}

// A static collider on a node is moved with it in the first sub-step; the later sub-steps leave it alone, which
// shows in its last movement: it is still the whole move of the first.
TEST_F(ClientPhysicsTest, StaticCollidersAreRefreshedInTheFirstSubStepOnly) {
    auto node = New<Pivot3D>("platform");
    node->setPosition(0, 0, 0, false);
    auto platform = staticBox(Vec3(100, 5, 0), Vec3(10, 10, 10));
    platform->node = Weak<Pivot3D>(node);
    mPhysics->customStep(0, 1, 3, 0.001);
    node->setPosition(3, 0, 0, false);
    mPhysics->customStep(0, 4, 3, 0.001);
    EXPECT_EQ(platform->position, Vec3(3, 0, 0));
    EXPECT_EQ(platform->displacement, Vec3(3, 0, 0));
    EXPECT_EQ(body()->displacement, Vec3());
}

// A robot walking over a floor of cell boxes and up against a wall, frame after frame.
TEST_F(ClientPhysicsTest, ASteadyFrameOfTheSolverAllocatesNothing) {
    for (int x = -5; x < 5; ++x) {
        for (int z = -5; z < 5; ++z) {
            staticBox(Vec3(x * 10 + 5, -5, z * 10 + 5), Vec3(10, 10, 10));
        }
    }
    staticBox(Vec3(45, 5, 0), Vec3(10, 10, 100));
    auto walk = [&](int frame) {
        body()->linearVelocity.x = frame % 60 < 30 ? 150 : -150;
        mSolver->Update(16.7);
    };
    for (int frame = 0; frame < 240; ++frame) {
        walk(frame);
    }
    const int64_t before = test::CountedAllocations();
    for (int frame = 0; frame < 240; ++frame) {
        walk(frame);
    }
    EXPECT_EQ(test::CountedAllocations() - before, 0);
    EXPECT_GT(body()->contactCount, 0);
}

TEST(ClientPhysicsWorld, StartsWithTheGamesAllowedOverlap) {
    Physics3D::setAllowedOverlap(1);
    auto physics = New<CustomPhysics>();
    EXPECT_EQ(Physics3D::allowedOverlap(), CustomPhysics::ALLOWED_OVERLAP);
    EXPECT_TRUE(As<CustomBroadPhase>(physics->broadPhase()));
    EXPECT_EQ(physics->broadPhase()->axis(), 0);
    physics->broadPhase()->setAxis(2);
    EXPECT_EQ(physics->broadPhase()->axis(), 2);
}

}  // namespace
}  // namespace tl
