/*
 * Casts rays into a small static world and checks which collider is hit, at which point and with
 * which normal. One test runs a table of rays against several shapes in the same world; the other
 * keeps a single ray and varies its range, group mask and trigger flag. A cast writes its result
 * into the RayHit it is given, so the checks read that object after a cast that returned true.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"

namespace tl::test {
namespace {

TEST(PhysicsRayCast, FindsTheNearestShapeWithItsFaceNormal) {
    auto world = MakeTestWorld();
    auto nearBox = AddStaticBox(world, 20, -5, -5);
    AddStaticBox(world, 50, -5, -5);
    auto sphere = New<SphereCollider>(5);
    sphere->isStatic = true;
    sphere->position.init(0, 40, 0);
    sphere->update(0);
    world->addCollider(sphere);
    auto slope = AddSlope(world, -5, -50, -5);

    struct RayCase {
        const char* name;
        Vec3 origin;
        Vec3 direction;
        Collider* expected;
        Vec3 point;
        Vec3 normal;
    };
    // A unit normal tilted by 45 degrees has components of size sqrt(0.5). The slope climbs from y
    // -50 at x -5, so at x 0 its face is at y -45.
    const double diagonal = std::sqrt(0.5);
    // The box ray's direction has length 3, so the exact hit point also shows that directions need
    // not be normalised.
    const RayCase cases[] = {
        {"box side", Vec3(0, 1, 2), Vec3(3, 0, 0), nearBox.get(), Vec3(20, 1, 2), Vec3(-1, 0, 0)},
        {"sphere top", Vec3(0, 100, 0), Vec3(0, -1, 0), sphere.get(), Vec3(0, 45, 0), Vec3(0, 1, 0)},
        {"slope face", Vec3(0, -20, 0), Vec3(0, -1, 0), slope.get(), Vec3(0, -45, 0), Vec3(-diagonal, diagonal, 0)},
    };
    for (const RayCase& ray : cases) {
        SCOPED_TRACE(ray.name);
        RayHit hit;
        ASSERT_TRUE(world->rayCast(ray.origin, ray.direction, 1000, hit));
        EXPECT_EQ(hit.collider.get(), ray.expected);
        EXPECT_NEAR(hit.point.x, ray.point.x, 1e-9);
        EXPECT_NEAR(hit.point.y, ray.point.y, 1e-9);
        EXPECT_NEAR(hit.point.z, ray.point.z, 1e-9);
        EXPECT_NEAR(hit.normal.x, ray.normal.x, 1e-9);
        EXPECT_NEAR(hit.normal.y, ray.normal.y, 1e-9);
        EXPECT_NEAR(hit.normal.z, ray.normal.z, 1e-9);
    }
}

TEST(PhysicsRayCast, RespectsRangeGroupsAndTriggers) {
    auto world = MakeTestWorld();
    auto trigger = AddStaticBox(world, 10, -5, -5);
    trigger->isTrigger = true;
    auto wall = AddStaticBox(world, 30, -5, -5);
    wall->groups = 2;
    const Vec3 origin(0, 0, 0);
    const Vec3 direction(1, 0, 0);
    RayHit hit;
    // The trigger at x 10 is within reach but is skipped by default, and the wall at x 30 is one
    // unit too far.
    EXPECT_FALSE(world->rayCast(origin, direction, 29, hit));
    ASSERT_TRUE(world->rayCast(origin, direction, 31, hit));
    EXPECT_EQ(hit.collider, Ref<Collider>(wall));
    // Mask 1 shares no bit with the wall's groups value 2, so the wall no longer counts.
    EXPECT_FALSE(world->rayCast(origin, direction, 100, hit, 1));
    ASSERT_TRUE(world->rayCast(origin, direction, 100, hit, 1, true));
    EXPECT_EQ(hit.collider, Ref<Collider>(trigger));
    EXPECT_EQ(hit.distance, 10);
    // A zero direction gives no hit; it must not end in a division by zero length.
    EXPECT_FALSE(world->rayCast(origin, Vec3(), 100, hit));
}

}  // namespace
}  // namespace tl::test
