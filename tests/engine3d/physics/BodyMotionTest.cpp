/*
 * Builds small worlds out of static boxes and wedges, steps them frame by frame and checks how a
 * moving body fares: where it rests, how much speed it keeps and which way its contact normals
 * point. Speeds are written to linearVelocity before StepFrame, because contacts and gravity
 * change them during the step. Resting depth is compared with Physics3D::allowedOverlap(), a
 * setting shared by all worlds, which MakeTestWorld puts back to its default so that a test that
 * changes it does not affect the next one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"

namespace tl::test {
namespace {

// Room for rounding only; a body that catches on a seam loses far more speed than this.
constexpr double MOTION_SLACK = 1e-9;
// Long enough to cross dozens of seams, short enough to stay on the floor.
constexpr int SLIDE_FRAMES = 40;

TEST(PhysicsBodyMotion, RestingBoxKeepsOneFloorContactInEveryFrameWithinTheAllowedOverlap) {
    // The body starts 0.02 inside the floor, so a contact exists from the start even in the run
    // without gravity, where nothing would press it down.
    for (double gravity : {TEST_GRAVITY, 0.0}) {
        SCOPED_TRACE(gravity);
        auto world = MakeTestWorld();
        world->setGravity(0, gravity, 0);
        AddStaticBox(world, -50, -10, -50, 100, 10, 100);
        auto body = AddBody(world, 0, -0.02, 0);
        for (int frame = 0; frame < 600; ++frame) {
            StepFrame(world);
            // An assertion that ends the test, because the next lines read contacts[0], which
            // means nothing when the count is zero.
            ASSERT_GE(body->contactCount, 1) << "frame " << frame;
            EXPECT_EQ(body->contacts[0].normal, Vec3(0, 1, 0));
            EXPECT_LE(body->contacts[0].point.y, body->position.y);
        }
        EXPECT_NEAR(Bottom(*body), -Physics3D::allowedOverlap(), 0.015);
        // The slack is 1000 / 60, about 16.7: the speed that gravity adds in one frame.
        EXPECT_NEAR(body->linearVelocity.y, 0, -TEST_GRAVITY * TEST_FRAME);
    }
}

// The start is the centre of the cube's bottom face, as AddBody takes it, and of the velocity only
// x and z are used.
struct SlideCase {
    const char* name;
    Vec3 velocity;
    double size;
    Vec3 start;
    /// The game's solver rewrites the allowed overlap every frame; a slow frame now and then doubles it.
    bool alternateOverlap = false;
};

class PhysicsTiledFloorSlide : public testing::TestWithParam<SlideCase> {};

// Every tile is its own box, so the body crosses a seam every few sub-steps; any catch shows as lost speed.
TEST_P(PhysicsTiledFloorSlide, KeepsItsSpeedAndOnlyEverTouchesTheFloorFromAbove) {
    const SlideCase& slide = GetParam();
    auto world = MakeTestWorld();
    // 24 by 24 tiles cover -120 to 120 on both axes, with their tops at y = 0.
    for (int x = -12; x < 12; ++x) {
        for (int z = -12; z < 12; ++z) {
            AddStaticBox(world, x * TEST_CELL, -TEST_CELL, z * TEST_CELL);
        }
    }
    auto body = AddBody(world, slide.start.x, slide.start.y, slide.start.z, slide.size);
    // The body first settles to its resting depth. Only x and z of the velocity are set
    // afterwards, so the settled vertical motion is left alone, and the distance is measured from
    // here.
    for (int frame = 0; frame < 20; ++frame) {
        StepFrame(world);
    }
    body->linearVelocity.x = slide.velocity.x;
    body->linearVelocity.z = slide.velocity.z;
    const double startX = body->position.x;
    for (int frame = 0; frame < SLIDE_FRAMES; ++frame) {
        // The factor goes 1, 2, 1, 2 and so on. It has to be set before the step, since the depth
        // check below compares with the same value.
        if (slide.alternateOverlap) {
            Physics3D::setAllowedOverlap(Physics3D::DEFAULT_ALLOWED_OVERLAP * (frame % 2 + 1));
        }
        StepFrame(world);
        ASSERT_NEAR(body->linearVelocity.x, slide.velocity.x, MOTION_SLACK) << "frame " << frame;
        ASSERT_NEAR(body->linearVelocity.z, slide.velocity.z, MOTION_SLACK) << "frame " << frame;
        ASSERT_GE(body->contactCount, 1);
        for (int index = 0; index < body->contactCount; ++index) {
            // The side face of a neighbouring tile would show up here as a normal along x or z.
            ASSERT_EQ(body->contacts[index].normal, Vec3(0, 1, 0)) << "frame " << frame;
        }
        // When the overlap alternates, the body has a single frame to follow each jump of its
        // target depth, hence the wider slack.
        ASSERT_NEAR(Bottom(*body), -Physics3D::allowedOverlap(), slide.alternateOverlap ? 0.05 : 0.02);
    }
    // AlongX, for example, covers 240 * 40 / 60 = 160 units; AlongZ must not move in x at all.
    EXPECT_NEAR(body->position.x - startX, slide.velocity.x * SLIDE_FRAMES * TEST_FRAME, 1e-6);
}

// The names become part of the test names, so they must be unique and free of spaces. Slowly moves
// just 1 unit in x, but its leading edge goes from 9.4 to 10.4 and so still crosses the seam at
// 10.
INSTANTIATE_TEST_SUITE_P(Seams, PhysicsTiledFloorSlide,
                         testing::Values(SlideCase{"AlongX", Vec3(240, 0, 0), 10, Vec3(-60, 0, 5)},
                                         SlideCase{"BackAlongX", Vec3(-240, 0, 0), 10, Vec3(60, 0, 5)},
                                         SlideCase{"AlongZ", Vec3(0, 0, 240), 10, Vec3(5, 0, -60)},
                                         SlideCase{"Diagonally", Vec3(170, 0, -170), 10, Vec3(-60, 0, 60)},
                                         SlideCase{"SmallOffGrid", Vec3(133, 0, 57), 3.3, Vec3(-61.7, 0, -13.1)},
                                         SlideCase{"Slowly", Vec3(1.5, 0, 0.5), 10, Vec3(4.4, 0, 0.2)},
                                         SlideCase{"WhileTheAllowedOverlapChanges", Vec3(211, 0, 97), 8.1,
                                                   Vec3(-55.5, 0, -20.3), true}),
                         [](const testing::TestParamInfo<SlideCase>& info) { return info.param.name; });

TEST(PhysicsBodyMotion, SlidesAlongAWallOfSeparateBoxesWithoutCatching) {
    auto world = MakeTestWorld();
    for (int x = -12; x < 12; ++x) {
        AddStaticBox(world, x * TEST_CELL, -TEST_CELL, 0, TEST_CELL, TEST_CELL, 20);
        for (int y = 0; y < 2; ++y) {
            AddStaticBox(world, x * TEST_CELL, y * TEST_CELL, 20);
        }
    }
    auto body = AddBody(world, -60, 0, 15);
    // Presses the body against the wall face at z = 20 until it rests there, while x is held at
    // zero so that the slide begins from a known state.
    for (int frame = 0; frame < 60; ++frame) {
        body->linearVelocity.x = 0;
        body->linearVelocity.z = 100;
        StepFrame(world);
    }
    // Set once, unlike z, which the wall takes away and the loop has to renew. Any loss of x speed
    // therefore stays visible in later frames.
    body->linearVelocity.x = 240;
    const double startX = body->position.x;
    for (int frame = 0; frame < 30; ++frame) {
        body->linearVelocity.z = 100;
        StepFrame(world);
        ASSERT_NEAR(body->linearVelocity.x, 240, MOTION_SLACK) << "frame " << frame;
        for (int index = 0; index < body->contactCount; ++index) {
            const Vec3& normal = body->contacts[index].normal;
            // Up is the floor and -Z is the wall; an x component would mean that the end face of a
            // box was hit.
            ASSERT_TRUE(normal == Vec3(0, 1, 0) || normal == Vec3(0, 0, -1)) << normal.toString();
        }
    }
    EXPECT_NEAR(body->position.x - startX, 120, 1e-6);
    EXPECT_NEAR(body->boundsMax.z, 20 + Physics3D::allowedOverlap(), 0.02);
}

TEST(PhysicsBodyMotion, ClimbsAWedgeOntoTheBlockBehindIt) {
    auto world = MakeTestWorld();
    for (int x = -4; x < 8; ++x) {
        AddStaticBox(world, x * TEST_CELL, -TEST_CELL, 0);
    }
    AddSlope(world, 30, 0, 0);
    AddStaticBox(world, 40, 0, 0);
    AddStaticBox(world, 50, 0, 0);
    auto body = AddBody(world, 0, 0, 5);
    for (int frame = 0; frame < 60 && body->position.x < 55; ++frame) {
        body->linearVelocity.x = 100;
        // A free frame at 100 units a second covers 1.67 units, and the check below asks for at
        // least a quarter of that, 0.42.
        const double before = body->position.x;
        StepFrame(world);
        // Up a 45 degree slope and against gravity a good part of the speed is left; a catch leaves nothing.
        ASSERT_GT(body->position.x - before, 100 * TEST_FRAME / 4) << "held back at frame " << frame;
        for (int index = 0; index < body->contactCount; ++index) {
            // The wedge's normal has y = 0.71 and the flat tops have 1, while a vertical face has
            // 0 and fails.
            ASSERT_GE(body->contacts[index].normal.y, 0.5) << "caught at frame " << frame;
        }
    }
    // Needed besides the check per frame: sixty frames of the smallest permitted progress would
    // end at about 25.
    EXPECT_GE(body->position.x, 50);
    EXPECT_NEAR(Bottom(*body), TEST_CELL - Physics3D::allowedOverlap(), 0.05);
}

TEST(PhysicsBodyMotion, WalkingIntoTheHighSideOfAWedgeIsAWall) {
    auto world = MakeTestWorld();
    for (int x = -4; x < 8; ++x) {
        AddStaticBox(world, x * TEST_CELL, -TEST_CELL, 0);
    }
    // The wedge rises from x = 20 to x = 30, so a body coming from the right meets its vertical
    // face at 30.
    AddSlope(world, 20, 0, 0);
    auto body = AddBody(world, 50, 0, 5);
    for (int frame = 0; frame < 60; ++frame) {
        body->linearVelocity.x = -100;
        StepFrame(world);
    }
    EXPECT_NEAR(body->boundsMin.x, 30 - Physics3D::allowedOverlap(), 0.02);
    EXPECT_NEAR(Bottom(*body), -Physics3D::allowedOverlap(), 0.02);
    // The loop would also pass without a wall contact, so the flag makes sure that one was seen.
    // Floor contacts have y = 1 and are skipped.
    bool touchedWall = false;
    for (int index = 0; index < body->contactCount; ++index) {
        if (body->contacts[index].normal.y == 0) {
            touchedWall = true;
            EXPECT_EQ(body->contacts[index].normal, Vec3(1, 0, 0));
        }
    }
    EXPECT_TRUE(touchedWall);
}

TEST(PhysicsBodyMotion, ASphereDroppedOnAWedgeRestsOnItsSlopeAndSlidesDown) {
    auto world = MakeTestWorld();
    AddSlope(world, 0, 0, 0);
    auto sphere = New<SphereCollider>(2);
    sphere->rigidBody = true;
    sphere->collectContacts = true;
    sphere->friction = 0;
    sphere->position.init(8.5, 14, 5);
    world->addCollider(sphere);
    // The slope's surface is the plane y = x, so this is its unit normal. The centre starts (14 -
    // 8.5) * 0.707 = 3.9 above the plane and touches at about 2, the radius.
    const Vec3 slopeNormal(-std::sqrt(0.5), std::sqrt(0.5), 0);
    bool touched = false;
    for (int frame = 0; frame < 8; ++frame) {
        StepFrame(world);
        // Height of the centre above the slope's plane, which passes through the origin.
        const double height = sphere->position.dot(slopeNormal);
        ASSERT_GT(height, sphere->radius - Physics3D::allowedOverlap() - 0.1) << "frame " << frame;
        for (int index = 0; index < sphere->contactCount; ++index) {
            touched = true;
            EXPECT_NEAR(sphere->contacts[index].normal.x, slopeNormal.x, 1e-9);
            EXPECT_NEAR(sphere->contacts[index].normal.y, slopeNormal.y, 1e-9);
        }
    }
    EXPECT_TRUE(touched);
    EXPECT_LT(sphere->linearVelocity.x, 0);
    // Motion along the plane y = x changes both coordinates equally, so equal components show that
    // no speed into or out of the slope is left.
    EXPECT_NEAR(sphere->linearVelocity.x, sphere->linearVelocity.y, 1e-6);
}

// Sub-steps as the game chooses them: one more for every 100 units a second.
TEST(PhysicsBodyMotion, AtFifteenHundredUnitsASecondNeitherFloorNorWallIsPassed) {
    constexpr double FAST = 1500;
    // 5 + 15 = 20 sub-steps, so a sub-step moves the body 1500 / 60 / 20 = 1.25 units, well below
    // the 10 units of floor or wall thickness.
    const int subSteps = TEST_SUB_STEPS + static_cast<int>(FAST / 100);
    {
        auto world = MakeTestWorld();
        world->setGravity(0, 0, 0);
        AddStaticBox(world, -50, -10, -50, 100, 10, 100);
        auto body = AddBody(world, 0, 200, 0);
        for (int frame = 0; frame < 30; ++frame) {
            // Renewed in each frame because the floor stops the body. At 25 units a frame it lands
            // after 8 frames and is driven into the floor for the rest.
            body->linearVelocity.y = -FAST;
            StepFrame(world, subSteps);
        }
        EXPECT_NEAR(Bottom(*body), -Physics3D::allowedOverlap(), 0.01);
    }
    {
        auto world = MakeTestWorld();
        AddStaticBox(world, -50, -10, -50, 100, 10, 100);
        AddStaticBox(world, 40, 0, -50, 10, 20, 100);
        auto body = AddBody(world, -30, 0, 0);
        for (int frame = 0; frame < 30; ++frame) {
            body->linearVelocity.x = FAST;
            StepFrame(world, subSteps);
        }
        EXPECT_NEAR(body->boundsMax.x, 40 + Physics3D::allowedOverlap(), 0.01);
    }
}

}  // namespace
}  // namespace tl::test
