#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine3d/CustomCamera3D.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Pivot3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/detail/GlmMath.h"
#include "engine3d/primitives/Primitives3D.h"

namespace tl {
namespace {

constexpr double TRANSFORM_TOLERANCE = 1e-9;

void ExpectVec(const Vec3& actual, double x, double y, double z, double tolerance = TRANSFORM_TOLERANCE) {
    EXPECT_NEAR(actual.x, x, tolerance);
    EXPECT_NEAR(actual.y, y, tolerance);
    EXPECT_NEAR(actual.z, z, tolerance);
}

TEST(Pivot3DTransformTest, PositiveTurnsFollowTheLeftHandedAxes) {
    // +X turns forward down, +Y turns it to the right, +Z turns the right axis up.
    auto node = New<Pivot3D>();
    Vec3 axis;
    node->rotateX(90);
    ExpectVec(node->getDir(axis), 0, -1, 0);
    node->resetTransform();
    node->rotateY(90);
    ExpectVec(node->getDir(axis), 1, 0, 0);
    node->resetTransform();
    node->rotateZ(90);
    ExpectVec(node->getRight(axis), 0, 1, 0);
}

TEST(Pivot3DTransformTest, EulerAnglesReadBackInTheirCanonicalRange) {
    struct Case {
        Vec3 set;
        Vec3 expected;
    };
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-45, 80, 5}, {-45, 80, 5}},
        // A pure heading beyond 90 degrees reads back as x and z of 180 with y inside [-90, 90].
        {{0, 170, 0}, {180, 10, 180}},
        {{0, -120, 0}, {180, -60, 180}},
    };
    for (const Case& each : cases) {
        auto node = New<Pivot3D>();
        node->setRotation(each.set.x, each.set.y, each.set.z);
        Vec3 angles;
        node->getRotation(angles);
        // 180 and -180 are the same turn.
        auto folded = [](double angle, double expected) {
            return expected == 180 ? std::abs(angle) : angle;
        };
        EXPECT_NEAR(folded(angles.x, each.expected.x), each.expected.x, 1e-7) << each.set.toString();
        EXPECT_NEAR(angles.y, each.expected.y, 1e-7) << each.set.toString();
        EXPECT_NEAR(folded(angles.z, each.expected.z), each.expected.z, 1e-7) << each.set.toString();
    }
}

TEST(Pivot3DTransformTest, RotationKeepsPositionAndScale) {
    auto node = New<Pivot3D>();
    node->setPosition(1, 2, 3);
    node->setScale(2, 3, 4);
    node->setRotation(30, 40, 50);
    Vec3 value;
    ExpectVec(node->getPosition(value), 1, 2, 3);
    ExpectVec(node->getScale(value), 2, 3, 4);
    node->rotateAxis(45, Vec3(1, 1, 0), false);
    ExpectVec(node->getPosition(value), 1, 2, 3);
    ExpectVec(node->getScale(value), 2, 3, 4);
}

TEST(Pivot3DTransformTest, WorldTransformsFollowTheParents) {
    auto root = New<Pivot3D>("root");
    auto child = New<Pivot3D>("child");
    root->addChild(child);
    root->setPosition(10, 0, 0);
    root->rotateY(90);
    child->setPosition(0, 0, 5);
    Vec3 world;
    // The child's +Z of 5 becomes +X of 5 after the parent's heading of 90.
    ExpectVec(child->getPosition(world, false), 15, 0, 0);
    root->setPosition(0, 0, 0);
    ExpectVec(child->getPosition(world, false), 5, 0, 0);
    child->setPosition(1, 1, 1, false);
    ExpectVec(child->getPosition(world, false), 1, 1, 1);
    Vec3 local;
    root->globalToLocal(Vec3(1, 1, 1), local);
    ExpectVec(local, child->x(), child->y(), child->z());
}

TEST(Pivot3DTransformTest, TransformsMultiplyToTheBitAsGlmMultipliesThem) {
    // Turned, scaled and moved nodes' transforms, whose products hold zeros of both signs and rounded sums, and
    // matrices that are not affine: a camera's projection, a last row with a zero of negative sign.
    auto turned = New<Pivot3D>();
    turned->rotateY(90);
    turned->rotateX(-37.5);
    turned->setPosition(-3.25, 1e6, 0.1);
    auto scaled = New<Pivot3D>();
    scaled->setScale(-2, 0.3, 7);
    scaled->rotateZ(180);
    scaled->setPosition(0, -0.0, -12);
    auto camera = New<CustomCamera3D>();
    camera->setPosition(4, 5, -6);
    camera->lookAt(0, 0, 0);
    camera->updateProjection(1024, 768);
    Mat44 negativeZero = turned->transform();
    negativeZero.e31 = -0.0;
    const Mat44 matrices[] = {Mat44(), turned->transform(), scaled->transform(), camera->viewProjection(),
                              negativeZero};
    for (const Mat44& a : matrices) {
        for (const Mat44& b : matrices) {
            const Mat44 expected = engine3d::FromGlm(engine3d::ToGlm(a) * engine3d::ToGlm(b));
            const Mat44 product = engine3d::Multiply(a, b);
            EXPECT_EQ(std::memcmp(&product, &expected, sizeof(Mat44)), 0)
                << "a " << (&a - matrices) << ", b " << (&b - matrices);
        }
    }
}

/// A node that tells how often its world transform was worked out.
class CountedNode final : public Pivot3D {
public:
    explicit CountedNode(std::string_view name) : Pivot3D(name) {}
    uint32_t worldRevision() const { return mWorldRevision; }
};

TEST(Pivot3DTransformTest, AMoveReachesEveryNodeBelowItWhicheverWereReadBetween) {
    // root > upper > lower > leaf, and a side branch of root; each node stands at its own x, so that a node's world x
    // is the sum along its way up.
    auto root = New<CountedNode>("root");
    auto upper = New<CountedNode>("upper");
    auto lower = New<CountedNode>("lower");
    auto leaf = New<CountedNode>("leaf");
    auto side = New<CountedNode>("side");
    root->addChild(upper);
    upper->addChild(lower);
    lower->addChild(leaf);
    root->addChild(side);
    const std::vector<Ref<CountedNode>> nodes = {root, upper, lower, leaf, side};
    const auto expectedX = [](const Ref<Pivot3D>& node) {
        double sum = 0;
        for (Ref<Pivot3D> each = node; each; each = each->parent()) {
            sum += each->x();
        }
        return sum;
    };
    struct Step {
        Ref<CountedNode> moved;
        double x;
        /// Read before the others, as a walk reads a node between the moves.
        Ref<CountedNode> readFirst;
    };
    const Step steps[] = {
        {root, 1, nullptr}, {upper, 10, leaf}, {root, 100, upper},   {lower, 1000, root},
        {root, 2, lower},   {leaf, 5, side},   {upper, 20, nullptr}, {side, 7, leaf},
    };
    for (const Step& step : steps) {
        step.moved->setX(step.x);
        if (step.readFirst) {
            step.readFirst->world();
        }
        for (const Ref<CountedNode>& node : nodes) {
            EXPECT_DOUBLE_EQ(node->world().e03, expectedX(node)) << node->name << " after " << step.moved->name;
        }
    }

    // What follows a node's world transform (the layers' view records) hears of a move once, and not of one beside.
    const uint32_t leafRevision = leaf->worldRevision();
    side->setX(8);
    leaf->world();
    EXPECT_EQ(leaf->worldRevision(), leafRevision) << "a move in another branch";
    root->setX(3);
    root->setX(4);
    leaf->world();
    leaf->world();
    EXPECT_EQ(leaf->worldRevision(), leafRevision + 1);

    // Moved under another branch and back, it follows each.
    leaf->setParent(side);
    EXPECT_DOUBLE_EQ(leaf->world().e03, expectedX(leaf));
    leaf->setParent(lower);
    EXPECT_DOUBLE_EQ(leaf->world().e03, expectedX(leaf));
}

// A child that someone still holds outlives a parent that nobody holds: it stands where its own transform puts it,
// and asks nothing of the parent that went (the sanitizers see any read of it).
TEST(Pivot3DTransformTest, AChildOutlivingItsParentStandsOnItsOwn) {
    Ref<Pivot3D> child = New<Pivot3D>("child");
    {
        Ref<Pivot3D> parent = New<Pivot3D>("parent");
        parent->addChild(child);
        parent->setPosition(100, 0, 0);
        Vec3 world;
        ExpectVec(child->getPosition(world, false), 100, 0, 0);
    }
    child->setPosition(1, 2, 3);
    Vec3 world;
    ExpectVec(child->getPosition(world, false), 1, 2, 3);
    EXPECT_FALSE(child->hasParent());
    EXPECT_TRUE(child->inView());
}
TEST(Pivot3DTransformTest, LookAtPointsForwardAndBlendsPartWay) {
    auto node = New<Pivot3D>();
    node->setPosition(60, 60, -100);
    node->lookAt(60, 0, 0);
    Vec3 dir;
    node->getDir(dir);
    const double length = std::sqrt(60.0 * 60 + 100 * 100);
    ExpectVec(dir, 0, -60 / length, 100 / length);
    Vec3 up;
    node->getUp(up);
    EXPECT_GT(up.y, 0);

    auto turning = New<Pivot3D>();
    turning->lookAt(1, 0, 0, Vec3(0, 1, 0), 0.5);
    Vec3 angles;
    turning->getRotation(angles);
    EXPECT_NEAR(angles.y, 45, 1e-7);
}

TEST(Pivot3DTransformTest, SubtreeBoundsAreInTheNodesOwnSpace) {
    auto root = New<Pivot3D>();
    auto near = New<Cube3D>("near", 2, 2, 2);
    auto far = New<Cube3D>("far", 2, 2, 2);
    root->addChild(near);
    root->addChild(far);
    far->setPosition(10, 0, 0);
    root->setPosition(100, 100, 100);
    root->rotateY(30);
    Bounds3D bounds;
    root->getBounds(bounds);
    ExpectVec(bounds.min, -1, -1, -1, 1e-6);
    ExpectVec(bounds.max, 11, 1, 1, 1e-6);
}

TEST(Pivot3DTransformTest, ClonesCopyTheTreeAndShareSurfaces) {
    auto root = New<Pivot3D>("model");
    auto mesh = New<Cube3D>("body");
    root->addChild(mesh);
    mesh->setPosition(1, 2, 3);
    mesh->setLayer(7);
    const Ref<Pivot3D> copy = root->clone();
    ASSERT_EQ(copy->children().size(), 1u);
    const Ref<Mesh3D> copiedMesh = As<Mesh3D>(copy->children()[0]);
    ASSERT_TRUE(copiedMesh);
    EXPECT_NE(copiedMesh, mesh);
    EXPECT_EQ(copiedMesh->name, "body");
    EXPECT_EQ(copiedMesh->layer(), 7);
    EXPECT_EQ(copiedMesh->surfaces[0], mesh->surfaces[0]);
    Vec3 position;
    ExpectVec(copiedMesh->getPosition(position), 1, 2, 3);
    // Disposing one copy keeps the geometry that the other still draws.
    copiedMesh->dispose();
    EXPECT_TRUE(mesh->surfaces[0]->indexData());
}

TEST(Pivot3DTransformTest, CamerasCloneWithTheirLensAndChildren) {
    auto camera = New<CustomCamera3D>();
    camera->setFieldOfView(40);
    camera->setNearClip(2);
    camera->addChild(New<Pivot3D>("marker"));
    const Ref<CustomCamera3D> copy = As<CustomCamera3D>(camera->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->fieldOfView(), 40);
    EXPECT_EQ(copy->nearClip(), 2);
    ASSERT_EQ(copy->children().size(), 1u);
    EXPECT_EQ(copy->children()[0]->name, "marker");
}

}  // namespace
}  // namespace tl
