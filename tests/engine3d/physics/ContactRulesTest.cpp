/*
 * Checks the rules by which colliders meet and what a contact then reports: exact normals,
 * triggers, groups, friction, the clearing of contacts, and membership of a world or scene. Most
 * tests step a world from the fixture and read the contacts that a collider has gathered, while
 * others call the broad phase or the collision table directly. Those two fill a contact vector and
 * return a count, and that count, not the vector's size, tells how many entries to read. Settings
 * such as groups, friction and isTrigger are changed on the collider after a helper has added it
 * to the world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>

#include "PhysicsFixture.h"
#include "engine3d/Pivot3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/physics/CollisionTests.h"
#include "engine3d/physics/DefaultBroadPhase.h"
#include "engine3d/physics/IBroadPhase.h"

namespace tl::test {
namespace {

// Walls of every kind, met at heights and speeds where rounding would show: the normal's y is exactly 0.
TEST(PhysicsContactRules, WallNormalsHaveAVerticalComponentOfExactlyZero) {
    // The push is a velocity that is renewed in each frame. The height is that of the centre for a
    // sphere but of the bottom face for a box.
    struct WallCase {
        const char* name;
        Vec3 push;
        double height;
        bool sphere;
    };
    const WallCase cases[] = {
        {"box into +X wall", Vec3(137.3, 0, 0), 0.37, false},   {"box into -Z wall", Vec3(0, 0, -91.1), 3.1, false},
        {"box diagonally", Vec3(77.7, 0, 33.3), 1.7, false},    {"sphere into +X wall", Vec3(113.1, 0, 0), 2.3, true},
        {"sphere diagonally", Vec3(-51.3, 0, 97.9), 4.9, true},
    };
    for (const WallCase& wall : cases) {
        SCOPED_TRACE(wall.name);
        auto world = MakeTestWorld();
        world->setGravity(0, 0, 0);
        // The four walls close a square room from -20 to 20 in x and z. There is neither a floor
        // nor gravity, so walls are all that the body can touch.
        AddStaticBox(world, 20, -50, -50, 10, 100, 100);
        AddStaticBox(world, -30, -50, -50, 10, 100, 100);
        AddStaticBox(world, -50, -50, 20, 100, 100, 10);
        AddStaticBox(world, -50, -50, -30, 100, 100, 10);
        Ref<Collider> body;
        if (wall.sphere) {
            auto sphere = New<SphereCollider>(4.3);
            sphere->rigidBody = true;
            sphere->collectContacts = true;
            sphere->position.init(0.3, wall.height, -0.7);
            world->addCollider(sphere);
            body = sphere;
        } else {
            body = AddBody(world, 0.3, wall.height, -0.7, 7.3);
        }
        int walls = 0;
        for (int frame = 0; frame < 30; ++frame) {
            // The walls take away the speed towards them, so the push is renewed to keep the body
            // in contact. This also sets the vertical speed back to zero.
            body->linearVelocity.copy(wall.push);
            StepFrame(world);
            for (int index = 0; index < body->contactCount; ++index) {
                // Compares without any tolerance, so even a tiny rounding error in y fails.
                EXPECT_EQ(body->contacts[index].normal.y, 0.0);
                ++walls;
            }
        }
        // Without a single contact the loop above would pass and prove nothing.
        EXPECT_GT(walls, 0);
    }
}

TEST(PhysicsContactRules, TriggersReportWithoutPushingAndDisjointGroupsNeverMeet) {
    auto world = MakeTestWorld();
    world->setGravity(0, 0, 0);
    // The trigger fills x from 10 to 20 and the box of the other group 40 to 50, both right in the
    // path of the body.
    auto trigger = AddStaticBox(world, 10, -5, -5);
    trigger->isTrigger = true;
    trigger->collectContacts = true;
    auto otherGroup = AddStaticBox(world, 40, -5, -5);
    otherGroup->groups = 2;
    auto body = AddBody(world, 0, -5, 0);
    bool triggerSaw = false;
    bool bodySaw = false;
    for (int frame = 0; frame < 60; ++frame) {
        body->linearVelocity.init(60, 0, 0);
        StepFrame(world);
        triggerSaw = triggerSaw || trigger->contactCount > 0;
        for (int index = 0; index < body->contactCount; ++index) {
            // Names the trigger as the one permitted partner, so a contact with the box of group 2
            // fails here.
            EXPECT_EQ(body->contacts[index].collider.get(), trigger.get());
            bodySaw = true;
        }
        ASSERT_EQ(body->linearVelocity.x, 60);
    }
    EXPECT_TRUE(triggerSaw);
    EXPECT_TRUE(bodySaw);
    // 60 units a second for 60 frames is 60 units, which takes the body through the trigger and
    // ends it beyond the second box.
    EXPECT_NEAR(body->position.x, 60, 1e-6);

    // Emptied by hand so that a count above zero could come from nothing but the frame below. The
    // body is then put in the middle of the trigger, where its changed groups alone explain the
    // lack of contacts.
    trigger->contactCount = 0;
    body->groups = 4;
    body->position.init(15, 0, 0);
    body->linearVelocity.init();
    StepFrame(world);
    EXPECT_EQ(body->contactCount, 0);
    EXPECT_EQ(trigger->contactCount, 0);
}

TEST(PhysicsContactRules, FrictionSlowsASlidingBodyUntilItStopsAndFrictionlessOnesKeepGoing) {
    // The floor keeps 0.8 in both runs, so the second one also shows that a body with friction 0
    // is not slowed by a rough floor.
    for (double friction : {0.8, 0.0}) {
        SCOPED_TRACE(friction);
        auto world = MakeTestWorld();
        // Reaches to x = 500, far enough for the frictionless body, which travels 400 units in the
        // 60 frames.
        auto floor = AddStaticBox(world, -500, -10, -50, 1000, 10, 100);
        floor->friction = 0.8;
        auto body = AddBody(world, 0, -0.02, 0);
        body->friction = friction;
        body->linearVelocity.x = 400;
        double previous = 400;
        for (int frame = 0; frame < 60; ++frame) {
            StepFrame(world);
            // Friction may neither speed the body up nor, with the next check, push it backwards
            // once it has stopped.
            ASSERT_LE(body->linearVelocity.x, previous);
            ASSERT_GE(body->linearVelocity.x, 0);
            previous = body->linearVelocity.x;
        }
        if (friction > 0) {
            // μ g = 800 units a second squared stops 400 units a second in half a second.
            EXPECT_EQ(body->linearVelocity.x, 0);
            // 400 * 400 / (2 * 800) = 100 units of braking distance, with 5 units of slack for the
            // sub-steps.
            EXPECT_NEAR(body->position.x, 400 * 400 / (2 * 0.8 * -TEST_GRAVITY), 5);
        } else {
            EXPECT_EQ(body->linearVelocity.x, 400);
        }
    }
}

// The third argument of step says whether the old contacts are cleared first. One box on one floor
// box gives one contact a step, so the counts run 1, then 1 + 1 + 1 = 3, then 1 again.
TEST(PhysicsContactRules, ContactsAddUpOverSubStepsUntilTheNextClearingStep) {
    auto world = MakeTestWorld();
    AddStaticBox(world, -50, -10, -50, 100, 10, 100);
    auto body = AddBody(world, 0, -0.02, 0);
    world->step(3, 0.001, true);
    EXPECT_EQ(body->contactCount, 1);
    world->step(3, 0.001, false);
    world->step(3, 0.001, false);
    EXPECT_EQ(body->contactCount, 3);
    world->step(3, 0.001, true);
    EXPECT_EQ(body->contactCount, 1);
}

TEST(PhysicsContactRules, WorldsAreIndependentAndRefuseAColliderTwice) {
    auto first = MakeTestWorld();
    auto second = MakeTestWorld();
    second->setGravity(0, 0, 0);
    auto falling = AddBody(first, 0, 100, 0);
    auto floating = AddBody(second, 0, 100, 0);
    EXPECT_FALSE(first->addCollider(falling));
    EXPECT_EQ(first->colliders().size(), 1U);
    // Removing a collider that belongs to another world must leave this world's list alone.
    first->removeCollider(floating);
    EXPECT_EQ(first->colliders().size(), 1U);
    StepFrame(first);
    StepFrame(second);
    EXPECT_LT(falling->position.y, 105);
    // AddBody takes the bottom face, so a cube of 10 placed at 100 has its centre at 105. Without
    // gravity it must stay there exactly.
    EXPECT_EQ(floating->position.y, 105);
    first->removeCollider(falling);
    EXPECT_TRUE(first->colliders().empty());
    // A world that has become empty can still be stepped and reports no contacts.
    StepFrame(first);
    EXPECT_EQ(first->contactCount(), 0);
}

/// A broad phase that pairs nothing, to show that the world asks only its own.
class PhysicsBlindBroadPhase final : public IBroadPhase {
public:
    // Counts the call and accepts the collider in one expression, since the count is above zero
    // once it has been raised.
    bool addCollider(const Ref<Collider>&) override { return ++added > 0; }
    bool removeCollider(const Ref<Collider>&) override { return true; }
    // Reports no pairs and leaves the vector as it is; the counter shows how often the world asks.
    int32_t test(std::vector<PhysicsContact>&) override {
        ++tests;
        return 0;
    }
    void awake(const Vec3&, double) override {}
    void setCollisionTests(const CollisionTests&) override {}
    int32_t axis() const override { return 0; }
    void setAxis(int32_t) override {}

    int added = 0;
    int tests = 0;
};

TEST(PhysicsContactRules, TheBroadPhaseIsTheWorldsOwnChoice) {
    auto blind = New<PhysicsBlindBroadPhase>();
    // Built directly because MakeTestWorld takes no broad phase, so the gravity has to be set here
    // as well.
    auto world = New<Physics3D>(blind);
    world->setGravity(0, TEST_GRAVITY, 0);
    AddStaticBox(world, -50, -10, -50, 100, 10, 100);
    auto body = AddBody(world, 0, 0, 0);
    for (int frame = 0; frame < 10; ++frame) {
        StepFrame(world);
    }
    EXPECT_EQ(blind->added, 2);
    // One call for each sub-step: 10 * 5 = 50.
    EXPECT_EQ(blind->tests, 10 * TEST_SUB_STEPS);
    // Ten frames of free fall take the body about 14 units down, straight through a floor that no
    // pair ever reported.
    EXPECT_LT(Bottom(*body), -1);
    EXPECT_EQ(body->contactCount, 0);
}

TEST(PhysicsContactRules, ABodyOnANodeStartsFromItAndCarriesItAlong) {
    auto world = MakeTestWorld();
    AddStaticBox(world, -50, -10, -50, 100, 10, 100);
    auto node = New<Pivot3D>("robot");
    node->setPosition(3, 50, 4, false);
    auto body = AddBody(world, 0, 0, 0);
    // Half the cube's height, so the node marks the centre of the bottom face and the body's
    // centre stays 5 above it.
    body->offset.init(0, TEST_CELL / 2, 0);
    body->node = Weak<Pivot3D>(node);
    // The fall from 50 takes about a third of a second, some 19 frames, and the remaining frames
    // let the body settle.
    for (int frame = 0; frame < 120; ++frame) {
        StepFrame(world);
    }
    Vec3 at;
    node->getPosition(at, false);
    // The body was added at x = 0 and z = 0, so 3 and 4 show that it took its start from the node
    // and not the other way round.
    EXPECT_EQ(at.x, 3);
    EXPECT_EQ(at.z, 4);
    EXPECT_NEAR(at.y, -Physics3D::allowedOverlap(), 0.015);
    EXPECT_NEAR(body->position.y - at.y, TEST_CELL / 2, 1e-9);
}

TEST(PhysicsContactRules, TheTestTableTakesTheLowerShapeCodeFirst) {
    auto sphere = New<SphereCollider>(2);
    sphere->position.init(0, 1.5, 0);
    sphere->update(0);
    auto box = New<BoxCollider>(10, 2, 10);
    box->position.init(0, -1, 0);
    box->update(0);
    std::vector<PhysicsContact> contacts;
    // The box is passed first on purpose: the contact must still name the sphere as first, with a
    // normal that points from the box towards it.
    const int32_t count = CollisionTests::Standard().run(*box, *sphere, contacts, 0);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(contacts[0].first, sphere.get());
    EXPECT_EQ(contacts[0].normal, Vec3(0, 1, 0));
    // The sphere's lowest point is 1.5 - 2 = -0.5 and the box's top is at 0, which makes the depth
    // 0.5.
    EXPECT_NEAR(contacts[0].depth, 0.5, 1e-12);
    // The lookup key is the two shape codes joined by OR, so a pair of equal shapes has the plain
    // code as its key. A pair without a test gives null.
    EXPECT_EQ(CollisionTests::Standard().find(Collider::SHAPE_NULL | Collider::SHAPE_BOX), nullptr);
    EXPECT_EQ(CollisionTests::Standard().find(Collider::SHAPE_RAY), nullptr) << "two rays never meet";
}

// A chassis's collider is cloned into the robot's body: same shape and settings, none of the world's state.
TEST(PhysicsContactRules, AClonedColliderKeepsShapeAndSettingsButNotNodeOrContacts) {
    auto world = MakeTestWorld();
    auto floor = AddStaticBox(world, -50, -10, -50, 100, 10, 100);
    auto body = AddBody(world, 2, -0.02, 3, 6);
    body->groups = 5;
    body->friction = 0.25;
    auto node = New<Pivot3D>("chassis");
    body->node = Weak<Pivot3D>(node);
    // Gives the body contacts, in addition to its node, so that there is something for the clone
    // to leave behind.
    StepFrame(world);
    ASSERT_GT(body->contactCount, 0);

    auto slope = AddSlope(world, 0, 0, 0);
    const Ref<Collider> originals[] = {body, floor, slope};
    for (const Ref<Collider>& original : originals) {
        Ref<Collider> copy = original->clone();
        EXPECT_EQ(copy->shape(), original->shape());
        // Equal bounds also mean that the clone keeps the place of its original, not just its
        // dimensions.
        EXPECT_EQ(copy->boundsMin, original->boundsMin);
        EXPECT_EQ(copy->boundsMax, original->boundsMax);
        EXPECT_EQ(copy->groups, original->groups);
        EXPECT_EQ(copy->friction, original->friction);
        EXPECT_EQ(copy->isStatic, original->isStatic);
        EXPECT_EQ(copy->rigidBody, original->rigidBody);
        EXPECT_EQ(copy->contactCount, 0);
        EXPECT_EQ(copy->node.get(), nullptr);
        EXPECT_FALSE(world->hasCollider(copy));
    }
    // These properties belong to one shape each, so the clones are cast back to their concrete
    // type to compare them.
    EXPECT_EQ(As<BoxCollider>(body->clone())->size, body->size);
    EXPECT_EQ(As<MeshCollider>(slope->clone())->separatingAxes().size(), slope->separatingAxes().size());
}

// The sorted sweep must find exactly the pairs that testing every pair finds, whatever the sizes and positions.
TEST(PhysicsContactRules, TheDefaultBroadPhaseFindsTheSamePairsAsTestingEveryPair) {
    // The fixed seed repeats the same layout from run to run. Other standard libraries may turn it
    // into different boxes, so nothing below relies on exact positions or counts.
    std::mt19937 random(20261228);
    std::uniform_real_distribution<double> place(-60, 60);
    std::uniform_real_distribution<double> extent(0.5, 30);
    auto broadPhase = New<DefaultBroadPhase>();
    std::vector<Ref<BoxCollider>> boxes;
    for (int index = 0; index < 120; ++index) {
        // Heights and vertical positions are scaled down, which packs the boxes into a flat layer
        // where many of them overlap.
        auto box = New<BoxCollider>(extent(random), extent(random) / 3, extent(random));
        // The three remainders mix static, disabled and foreign-group boxes, so that each reason
        // to skip a pair occurs, also in combination.
        box->isStatic = index % 3 != 0;
        box->rigidBody = !box->isStatic;
        box->enabled = index % 17 != 0;
        box->groups = index % 11 == 0 ? 2 : 1;
        box->position.init(place(random), place(random) / 6, place(random));
        box->update(0);
        broadPhase->addCollider(box);
        boxes.push_back(box);
    }
    using PairKey = std::pair<const Collider*, const Collider*>;
    // Puts the two pointers in a fixed order, so a pair counts as the same whichever collider is
    // named first.
    auto key = [](const Collider* a, const Collider* b) {
        return a < b ? PairKey(a, b) : PairKey(b, a);
    };
    for (int round = 0; round < 3; ++round) {
        std::vector<PhysicsContact> contacts;
        const int32_t count = broadPhase->test(contacts);
        std::set<PairKey> found;
        for (int32_t index = 0; index < count; ++index) {
            // The insertion fails for a pair that is already in the set, so this also catches
            // pairs reported twice.
            EXPECT_TRUE(found.insert(key(contacts[index].first, contacts[index].second)).second);
        }
        std::set<PairKey> expected;
        std::vector<PhysicsContact> scratch;
        for (size_t a = 0; a < boxes.size(); ++a) {
            for (size_t b = a + 1; b < boxes.size(); ++b) {
                const BoxCollider& first = *boxes[a];
                const BoxCollider& second = *boxes[b];
                // Repeats the conditions under which a pair must be left out: two static boxes, a
                // disabled one, or groups without a common bit.
                if ((first.isStatic && second.isStatic) || !first.enabled || !second.enabled ||
                    (first.groups & second.groups) == 0) {
                    continue;
                }
                if (CollisionTests::Standard().run(*boxes[a], *boxes[b], scratch, 0) > 0) {
                    expected.insert(key(&first, &second));
                }
            }
        }
        EXPECT_EQ(found, expected) << "round " << round;
        // Two empty sets would be equal as well, so each round has to contain a fair number of
        // real pairs.
        EXPECT_GT(expected.size(), 10U);
        for (const Ref<BoxCollider>& box : boxes) {
            // Shifts the boxes by up to 15 units along x, static ones included, so the next round
            // meets a different order. The move happens outside a world step, so update is called
            // by hand.
            box->position.x += place(random) / 4;
            box->update(0);
        }
    }
}

TEST(PhysicsContactRules, ANodesColliderIsInTheScenesWorldWhileTheNodeIsInTheScene) {
    auto world = MakeTestWorld();
    auto scene = New<Scene3D>();
    scene->setPhysics(world);
    auto holder = New<Pivot3D>("holder");
    auto item = New<Pivot3D>("item");
    item->setPosition(7, 8, 9);
    holder->addChild(item);
    auto box = New<BoxCollider>(2, 2, 2);
    // The collider takes on its node and position at once, but joins no world yet, because the
    // item's parent is not in a scene.
    item->setCollider(box);
    EXPECT_EQ(box->node.get(), item.get());
    EXPECT_EQ(box->position, Vec3(7, 8, 9));
    EXPECT_FALSE(world->hasCollider(box));

    scene->addChild(holder);
    EXPECT_TRUE(world->hasCollider(box));
    auto replacement = New<SphereCollider>(1);
    // While the node is in the scene, replacing its collider has to take the old one out of the
    // world and put the new one in.
    item->setCollider(replacement);
    EXPECT_FALSE(world->hasCollider(box));
    EXPECT_TRUE(world->hasCollider(replacement));
    // The holder is removed, not the item that owns the collider, so the change has to reach the
    // nodes below it.
    holder->removeFromParent();
    EXPECT_FALSE(world->hasCollider(replacement));
    scene->addChild(holder);
    EXPECT_TRUE(world->hasCollider(replacement));
    // Disposed while it still hangs in the scene; its collider must leave the world and the item
    // must let go of it.
    item->dispose();
    EXPECT_FALSE(world->hasCollider(replacement));
    EXPECT_EQ(item->collider(), nullptr);
    scene->dispose();
}

}  // namespace
}  // namespace tl::test
