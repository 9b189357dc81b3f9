/*
 * Checks how rotation codes are reduced to the distinct placements of a slope, and the matrices
 * and mesh that go with them. The fixture runs ChunkConstants::Init and
 * EmbeddedMeshSlope::LoadMesh before each test, since the rotation tables and the slope model are
 * shared static state. Apply then lets the tests compare a matrix with a direction they can work
 * out by hand.
 */
#include <gtest/gtest.h>

#include "client/constants/ChunkConstants.h"
#include "engine3d/Collider.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/physics/colliders/EmbeddedMeshSlope.h"
#include "engine3d/physics/colliders/RotationTransform.h"

namespace tl {
namespace {

// Multiplies by the upper 3 by 3 part only, so it suits directions: the offset in e03 and its like
// is ignored.
Vec3 Apply(const Mat44& m, const Vec3& v) {
    return Vec3(m.e00 * v.x + m.e01 * v.y + m.e02 * v.z, m.e10 * v.x + m.e11 * v.y + m.e12 * v.z,
                m.e20 * v.x + m.e21 * v.y + m.e22 * v.z);
}

class SlopeRotationTest : public testing::Test {
protected:
    void SetUp() override {
        ChunkConstants::Init();
        EmbeddedMeshSlope::LoadMesh();
    }
};

TEST_F(SlopeRotationTest, EveryCodeSimplifiesToThePlacementOfItsSlope) {
    // The sloped face of code 0 looks up and to the front; its cut edge is the only thing that tells placements apart.
    const Vec3 face(0, 1, 1);
    for (int32_t code = 0; code < RotationTransform::ROTATION_CODES; ++code) {
        Vec3 turned = face;
        ChunkConstants::RotateByCode(turned, code);
        const Vec3 placed =
            Apply(RotationTransform::ROTATION_VECTOR[RotationTransform::GetSimplifiedRotation(code)], face);
        EXPECT_EQ(placed, turned) << "code " << code;
    }
    // Codes below PLACEMENTS stand for themselves, so simplifying twice gives the same result as
    // once.
    for (int32_t simplified = 0; simplified < RotationTransform::PLACEMENTS; ++simplified) {
        EXPECT_EQ(RotationTransform::GetSimplifiedRotation(simplified), simplified);
    }
    EXPECT_EQ(RotationTransform::GetSimplifiedRotation(37), 7);
}

TEST_F(SlopeRotationTest, RampsAndUprightTurns) {
    EXPECT_TRUE(RotationTransform::IsUpwardSlope(12));
    EXPECT_TRUE(RotationTransform::IsUpwardSlope(42));
    EXPECT_FALSE(RotationTransform::IsUpwardSlope(1));
    EXPECT_TRUE(RotationTransform::IsBasicRotationY(34));
    EXPECT_TRUE(RotationTransform::IsBasicRotationY(31));
    EXPECT_FALSE(RotationTransform::IsBasicRotationY(8));
    // Code 12 is an upward slope yet not a basic turn about Y, so neither check can replace the
    // other.
    EXPECT_FALSE(RotationTransform::IsBasicRotationY(12));
}

TEST_F(SlopeRotationTest, LoadTransformWritesTheWholeMatrix) {
    Mat44 transform;
    // An offset and a diagonal value are spoiled first, so a load that wrote only some of the
    // elements would leave one behind.
    transform.e03 = 50;
    transform.e11 = 7;
    RotationTransform::LoadTransform(transform, 42);
    EXPECT_EQ(transform, Mat44());
    Mat44 quarter;
    RotationTransform::LoadTransform(quarter, 21);
    Mat44 other;
    RotationTransform::LoadTransform(other, 4);
    EXPECT_EQ(quarter, other);
    // The image of (0, 0, 1) is the third column of the matrix, so this fixes the direction of the
    // quarter turn and not just its axis.
    EXPECT_EQ(Apply(quarter, Vec3(0, 0, 1)), Vec3(1, 0, 0));
}

TEST_F(SlopeRotationTest, EachLoadMakesANewModelAndItsColliders) {
    // Holding this reference keeps the old mesh alive, so the new one cannot take its address and
    // make the comparison fail.
    const Ref<Mesh3D> first = EmbeddedMeshSlope::GetMesh();
    EmbeddedMeshSlope::LoadMesh();
    EXPECT_NE(EmbeddedMeshSlope::GetMesh(), first);
    Ref<MeshCollider> collider = EmbeddedMeshSlope::CreateCollider();
    ASSERT_TRUE(collider);
    EXPECT_NE(collider, EmbeddedMeshSlope::CreateCollider());
    // The wedge y + z <= 0 in a cell of 16: six corners, none above the diagonal plane.
    ASSERT_EQ(collider->localVertices().size(), 6u);
    for (const Vec3& corner : collider->localVertices()) {
        // Equality is allowed because corners on the sloped face lie on the plane itself: y = 8
        // and z = -8 add up to 0.
        EXPECT_LE(corner.y + corner.z, 0);
        EXPECT_EQ(std::abs(corner.x), 8);
    }
}

}  // namespace
}  // namespace tl
