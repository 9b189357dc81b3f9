/*
 * Checks the collider that acts as a ray of fixed length, first by running the narrow collision
 * tests directly and then through whole physics steps. AddProbe builds a downward ray and
 * registers it with the world. The direct test reads depth, normal and point from the contacts,
 * while the stepped test lets a rigid ray fall and looks at where it settles.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine3d/physics/CollisionTests.h"

namespace tl::test {
namespace {

/// A ray collider whose start is at (x, y, z), reaching `length` straight down.
Ref<RayCollider> AddProbe(const Ref<Physics3D>& world, double x, double y, double z, double length) {
    auto probe = New<RayCollider>(length);
    probe->collectContacts = true;
    probe->position.init(x, y, z);
    probe->update(0);
    world->addCollider(probe);
    return probe;
}

TEST(PhysicsRayCollider, TouchesWhatItReachesWithinItsLengthOnly) {
    auto world = MakeTestWorld();
    // The box's top is at y 0; a sphere of radius 5 stands beside it with its top at y 5.
    AddStaticBox(world, -5, -TEST_CELL, -5);
    auto sphere = New<SphereCollider>(5);
    sphere->isStatic = true;
    sphere->position.init(40, 0, 0);
    sphere->update(0);
    world->addCollider(sphere);
    struct ProbeCase {
        const char* name;
        Vec3 start;
        double length;
        bool touches;
        double depth;
    };
    // Depth is how far the tip sinks below the surface. From y 3 with length 5 the tip is at y -2,
    // which is 2 below the box top at y 0; from y 8 it is at y 3, which is 2 below the sphere top
    // at y 5.
    const ProbeCase cases[] = {
        {"box within reach", Vec3(0, 3, 0), 5, true, 2},
        {"box out of reach", Vec3(0, 6, 0), 5, false, 0},
        {"sphere within reach", Vec3(40, 8, 0), 5, true, 2},
        {"nothing below", Vec3(20, 3, 0), 50, false, 0},
    };
    for (const ProbeCase& each : cases) {
        SCOPED_TRACE(each.name);
        auto probe = AddProbe(world, each.start.x, each.start.y, each.start.z, each.length);
        EXPECT_NEAR(probe->boundsMin.y, each.start.y - each.length, 1e-9);
        std::vector<PhysicsContact> contacts;
        int32_t count = 0;
        // The box was added first, so it is colliders()[0]. The running count goes into each call
        // and comes back updated, so a contact with either shape shows in the total.
        for (const Ref<Collider>& other : {Ref<Collider>(sphere), world->colliders()[0]}) {
            count = CollisionTests::Standard().run(*probe, *other, contacts, count);
        }
        ASSERT_EQ(count, each.touches ? 1 : 0);
        if (each.touches) {
            EXPECT_NEAR(contacts[0].depth, each.depth, 1e-9);
            EXPECT_NEAR(contacts[0].normal.y, 1, 1e-9) << "pushes the ray back up";
            // The contact lies on the surface that was hit, not at the tip: 3 - 5 + 2 = 0 for the
            // box.
            EXPECT_NEAR(contacts[0].point.y, each.start.y - each.length + each.depth, 1e-9);
        }
        // Takes the probe out again, so that the next case starts with just the box and the
        // sphere.
        world->removeCollider(probe);
    }
}

TEST(PhysicsRayCollider, ARigidRayRestsWithItsTipOnTheFloor) {
    auto world = MakeTestWorld();
    AddStaticBox(world, -5, -TEST_CELL, -5);
    auto probe = AddProbe(world, 0, 20, 0, 4);
    probe->rigidBody = true;
    for (int frame = 0; frame < 120; ++frame) {
        world->step(TEST_SUB_STEPS, TEST_FRAME);
    }
    // The floor is at y 0 and the ray is 4 long, so its start rests near y 4, give or take the
    // overlap the solver tolerates.
    EXPECT_NEAR(probe->position.y, 4, Physics3D::allowedOverlap() + 0.05);
    EXPECT_GT(probe->contactCount, 0);
}

}  // namespace
}  // namespace tl::test
