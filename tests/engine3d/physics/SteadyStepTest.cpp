/*
 * Proves that physics stepping stops allocating memory once the world has warmed up. Eight bodies
 * are driven back and forth over a floor with a slope and a trigger, and the allocation counter is
 * compared before and after a second, identical run.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "support/CountedAllocations.h"

namespace tl::test {
namespace {

TEST(PhysicsSteadyStep, ASteadyStepAllocatesNothing) {
    auto world = MakeTestWorld();
    for (int x = -5; x < 5; ++x) {
        for (int z = -5; z < 5; ++z) {
            AddStaticBox(world, x * TEST_CELL, -TEST_CELL, z * TEST_CELL);
        }
    }
    AddSlope(world, 20, 0, 0);
    auto trigger = AddStaticBox(world, -10, 0, -10);
    trigger->isTrigger = true;
    trigger->collectContacts = true;
    std::vector<Ref<BoxCollider>> bodies;
    for (int index = 0; index < 8; ++index) {
        bodies.push_back(AddBody(world, index * 5.0 - 20, 0, index * 3.0 - 12, 4));
    }
    // The sign flips every 30 frames and neighbours move oppositely: body 0 gets 40 in frames 0 to
    // 29 and -40 in frames 30 to 59.
    auto steer = [&](int frame) {
        for (size_t index = 0; index < bodies.size(); ++index) {
            bodies[index]->linearVelocity.x = (frame / 30 + index) % 2 == 0 ? 40 : -40;
        }
    };
    // Warm-up: buffers may still grow here, before counting starts.
    for (int frame = 0; frame < 120; ++frame) {
        steer(frame);
        StepFrame(world);
    }
    const int64_t before = CountedAllocations();
    for (int frame = 0; frame < 120; ++frame) {
        steer(frame);
        StepFrame(world);
    }
    EXPECT_EQ(CountedAllocations() - before, 0);
    // Without contacts the zero above would prove little.
    EXPECT_GT(world->contactCount(), 0);
}

}  // namespace
}  // namespace tl::test
