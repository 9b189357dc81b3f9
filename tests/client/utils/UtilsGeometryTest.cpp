/*
 * Pins the scalar, vector, rotation, box and curve helpers of Utils with small worked values. Many
 * helpers fill an output argument and also return it, which lets a test compare the call directly.
 * Euler angles and headings are in degrees, while vector angles and turns about y are in radians.
 * Exact comparison is used where the arithmetic is exact, and a tolerance where trigonometry
 * rounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "base/math/Mat33.h"
#include "base/math/Mat44.h"
#include "client/utils/Utils.h"

namespace tl {
namespace {

constexpr double GEOMETRY_TEST_EPSILON = 1e-9;

TEST(UtilsGeometryTest, ScalarHelpers) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(Utils::Sign(3), 1);
    EXPECT_EQ(Utils::Sign(-0.5), -1);
    // NaN is neither above nor below zero, so its sign is 0. Clamp lets NaN through for the same
    // reason, so it can't be relied on to make a value finite.
    EXPECT_EQ(Utils::Sign(nan), 0);
    EXPECT_EQ(Utils::Clamp(5, 0, 1), 1);
    EXPECT_EQ(Utils::Clamp(-5, 0, 1), 0);
    EXPECT_TRUE(std::isnan(Utils::Clamp(nan, 0, 1)));
    // Equal edges would mean dividing by zero, so the edge itself, 2, comes back. An input past
    // the range, 3 against 0..1, is held at 1.
    EXPECT_EQ(Utils::SmootherStep(2, 2, 7), 2);
    EXPECT_EQ(Utils::SmootherStep(0, 1, 0.5), 0.5);
    EXPECT_EQ(Utils::SmootherStep(0, 1, 3), 1);
    // 10 + 2 * 3 = 16. A negative second argument adds nothing, so the result stays at 10.
    EXPECT_EQ(Utils::GetMiniMapPosition(10, 2, 3), 16);
    EXPECT_EQ(Utils::GetMiniMapPosition(10, -2, 3), 10);
}

TEST(UtilsGeometryTest, DistancesAreSquaredUnlessAskedForTheRoot) {
    // 3 * 3 + 4 * 4 = 25. Callers that compare with a plain distance must pass true to get 5, or
    // square their limit.
    EXPECT_EQ(Utils::DistanceBetween(0, 0, 0, 3, 4, 0), 25);
    EXPECT_EQ(Utils::DistanceBetween(0, 0, 0, 3, 4, 0, true), 5);
    EXPECT_EQ(Utils::DistanceBetween2D(1, 1, 4, 5), 25);
    EXPECT_EQ(Utils::DistanceBetweenVector3D(Vec3(1, 2, 3), Vec3(1, 2, 5), true), 2);

    const Vec3 start(0, 0, 0);
    const Vec3 end(10, 0, 0);
    EXPECT_EQ(Utils::DistanceFromPointToLine(Vec3(5, 3, 0), start, end, false), 9);
    EXPECT_EQ(Utils::DistanceFromPointToLine(Vec3(5, 3, 0), start, end, false, true), 3);
    // The foot of this point falls exactly on the segment's start, which counts as outside unless
    // the fourth argument is true. A segment of zero length has no direction and is reported as
    // outside as well.
    EXPECT_EQ(Utils::DistanceFromPointToLine(Vec3(0, 3, 0), start, end, false), Utils::OUTSIDE_SEGMENT_DISTANCE);
    EXPECT_EQ(Utils::DistanceFromPointToLine(Vec3(0, 3, 0), start, end, true), 9);
    EXPECT_EQ(Utils::DistanceFromPointToLine(Vec3(1, 1, 1), start, start, false), Utils::OUTSIDE_SEGMENT_DISTANCE);

    Vec3 nearest;
    // The foot at x = 15 lies beyond the end and is pulled back to 10, whereas 4 lies inside and
    // stays. A segment of zero length gives its own point.
    EXPECT_EQ(Utils::NearestPointOnFiniteLine(Vec3(15, 2, 0), start, end, nearest), Vec3(10, 0, 0));
    EXPECT_EQ(Utils::NearestPointOnFiniteLine(Vec3(4, 2, 0), start, end, nearest), Vec3(4, 0, 0));
    EXPECT_EQ(Utils::NearestPointOnFiniteLine(Vec3(4, 2, 0), Vec3(1, 1, 1), Vec3(1, 1, 1), nearest), Vec3(1, 1, 1));
}

TEST(UtilsGeometryTest, EulerAnglesThroughQuaternions) {
    Quat q;
    // The scalar part comes first in the constructor, so no rotation is (1, 0, 0, 0).
    EXPECT_EQ(Utils::QuaternionFromEuler(Vec3(0, 0, 0), q), Quat(1, 0, 0, 0));
    Utils::QuaternionFromEuler(Vec3(0, 90, 0), q);
    // A quaternion holds half the angle: 90 degrees about y gives the cosine and sine of 45
    // degrees, which is PI / 4.
    EXPECT_NEAR(q.s, std::cos(Utils::PI / 4), GEOMETRY_TEST_EPSILON);
    EXPECT_NEAR(q.y, std::sin(Utils::PI / 4), GEOMETRY_TEST_EPSILON);

    // Back to angles within the accuracy of the fast arc tangent.
    Vec3 angles;
    Utils::QuatToEuler(Utils::QuaternionFromEuler(Vec3(20, 30, 40), q), angles);
    // The wide tolerance applies to x and z; y comes back almost exactly.
    EXPECT_NEAR(angles.x, 20, 4.1);
    EXPECT_NEAR(angles.y, 30, 1e-9);
    EXPECT_NEAR(angles.z, 40, 4.1);
    // At 90 degrees about y, the turns about x and z act on the same axis and can't be told apart,
    // so x is reported as 0.
    Utils::QuatToEuler(Utils::QuaternionFromEuler(Vec3(0, 90, 0), q), angles);
    EXPECT_EQ(angles.x, 0);
    EXPECT_EQ(angles.y, 90);
}

TEST(UtilsGeometryTest, QuaternionFromTheRotationOfAMatrix) {
    Mat33 rotation;
    rotation.mulRotate(rotation, Utils::PI / 3, 0, 1, 0);
    // Just the nine rotation entries are copied. The turn of 60 degrees must come back as the
    // cosine and sine of half of it, PI / 6.
    Mat44 matrix;
    matrix.e00 = rotation.e00;
    matrix.e01 = rotation.e01;
    matrix.e02 = rotation.e02;
    matrix.e10 = rotation.e10;
    matrix.e11 = rotation.e11;
    matrix.e12 = rotation.e12;
    matrix.e20 = rotation.e20;
    matrix.e21 = rotation.e21;
    matrix.e22 = rotation.e22;
    Quat q;
    Utils::QuaternionFromMatrix(matrix, q);
    EXPECT_NEAR(q.s, std::cos(Utils::PI / 6), GEOMETRY_TEST_EPSILON);
    EXPECT_NEAR(q.y, std::sin(Utils::PI / 6), GEOMETRY_TEST_EPSILON);
    EXPECT_EQ(q.x, 0);
    EXPECT_EQ(q.z, 0);
}

TEST(UtilsGeometryTest, HeadingsAndDirections) {
    // Headings are brought into the range of a full turn: -30 becomes 330. Angles with x and z at
    // 180 describe a flipped form of the same turn, so y = 30 then means 180 - 30 = 150.
    EXPECT_EQ(Utils::GetNormalizedY(Vec3(0, -30, 0)), 330);
    EXPECT_EQ(Utils::GetNormalizedY(Vec3(180, 30, 180)), 150);
    EXPECT_EQ(Utils::GetNormalizedY(Vec3(0, 45, 0)), 45);
    // The heading is measured from the positive second axis towards the positive first: (0, 1) is
    // 0, (1, 0) is 90 and (0, -1) is 180.
    EXPECT_DOUBLE_EQ(Utils::GetAngleFrom2DVector(1, 0), 90);
    EXPECT_DOUBLE_EQ(Utils::GetAngleFrom2DVector(0, -1), 180);
    EXPECT_DOUBLE_EQ(Utils::GetAngleFrom2DVector(0, 1), 0);
    EXPECT_DOUBLE_EQ(Utils::AngleBetweenTwoVectors(Vec3(1, 0, 0), Vec3(0, 1, 0)), Utils::HALF_PI);
    // A zero vector has no direction. The result is 0, where dividing by its length would give
    // NaN.
    EXPECT_EQ(Utils::AngleBetweenTwoVectors(Vec3(0, 0, 0), Vec3(0, 1, 0)), 0);

    Vec3 out;
    // A positive quarter turn takes the x axis to the z axis: (1, 2, 0) becomes (0, 2, 1), with
    // the height unchanged.
    Utils::RotateVectorAroundY(Vec3(1, 2, 0), Utils::HALF_PI, out);
    EXPECT_NEAR(out.x, 0, GEOMETRY_TEST_EPSILON);
    EXPECT_EQ(out.y, 2);
    EXPECT_NEAR(out.z, 1, GEOMETRY_TEST_EPSILON);
    EXPECT_TRUE(Utils::IsFacing(Vec3(0, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 5)));
    EXPECT_FALSE(Utils::IsFacing(Vec3(0, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, -5)));
    // A target at the viewer's own position is not in front, because the direction to it is zero.
    EXPECT_FALSE(Utils::IsFacing(Vec3(2, 2, 2), Vec3(0, 0, 1), Vec3(2, 2, 2)));
    // Equal points give a zero vector, not a unit one, so callers can't count on length 1.
    EXPECT_EQ(Utils::GetDir(Vec3(1, 1, 1), Vec3(1, 1, 1), out), Vec3(0, 0, 0));
    EXPECT_EQ(Utils::GetDir(Vec3(1, 1, 1), Vec3(1, 4, 1), out), Vec3(0, 1, 0));
    EXPECT_EQ(Utils::CrossProduct(Vec3(1, 0, 0), Vec3(0, 1, 0), out), Vec3(0, 0, 1));
    EXPECT_EQ(Utils::VectorMin(Vec3(1, 5, 3), Vec3(2, 4, 3), out), Vec3(1, 4, 3));
    EXPECT_EQ(Utils::VectorMax(Vec3(1, 5, 3), Vec3(2, 4, 3), out), Vec3(2, 5, 3));
}

TEST(UtilsGeometryTest, BoxesAndRays) {
    // Boxes that merely share the face x = 1 overlap. A gap of 0.1 separates them.
    EXPECT_TRUE(Utils::AABBvsAABB(0, 0, 0, 1, 1, 1, 1, 0, 0, 2, 1, 1));
    EXPECT_FALSE(Utils::AABBvsAABB(0, 0, 0, 1, 1, 1, 1.1, 0, 0, 2, 1, 1));

    Vec3 hit;
    // The ray starts 5 units before the face x = 0, so the distance is 5 and the hit lies on that
    // face. The hit argument can be left out, as the next call does.
    EXPECT_EQ(Utils::RayVSAABB(Vec3(-5, 0.5, 0.5), Vec3(1, 0, 0), 0, 0, 0, 1, 1, 1, &hit), 5);
    EXPECT_EQ(hit, Vec3(0, 0.5, 0.5));
    EXPECT_EQ(Utils::RayVSAABB(Vec3(-5, 3, 0.5), Vec3(1, 0, 0), 0, 0, 0, 1, 1, 1), -1);
    // A start inside the box gives a negative distance too, so a negative result doesn't prove
    // that the ray misses.
    EXPECT_LT(Utils::RayVSAABB(Vec3(0.5, 0.5, 0.5), Vec3(1, 0, 0), 0, 0, 0, 1, 1, 1), 0);
    // A box of zero thickness is hit where the ray crosses its plane; min above max acts as the box between.
    EXPECT_EQ(Utils::RayVSAABB(Vec3(0.5, 5, 0.5), Vec3(0, -1, 0), 0, 2, 0, 1, 2, 1), 3);
    EXPECT_EQ(Utils::RayVSAABB(Vec3(-5, 0.5, 0.5), Vec3(1, 0, 0), 1, 0, 0, 0, 1, 1), 5);
}

TEST(UtilsGeometryTest, ParabolaAndCircularArea) {
    Vec3 coefficients;
    // The coefficients are those of y = -x * x + 2 * x + 1, which gives 1 at 0, 2 at 1 and 1 at 2.
    Utils::GetParabolaFrom(Vec3(0, 1), Vec3(2, 1), Vec3(1, 2), coefficients);
    EXPECT_NEAR(coefficients.x, -1, GEOMETRY_TEST_EPSILON);
    EXPECT_NEAR(coefficients.y, 2, GEOMETRY_TEST_EPSILON);
    EXPECT_NEAR(coefficients.z, 1, GEOMETRY_TEST_EPSILON);

    std::vector<Vec3> cells;
    Utils::GetCircularArea(5, 5, 5, 1, 0, cells);
    EXPECT_EQ(cells, (std::vector<Vec3>{Vec3(5, 5, 5)}));
    Utils::GetCircularArea(5, 5, 5, 1, 5, cells);
    EXPECT_EQ(cells.size(), 1u);
    cells.clear();
    Utils::GetCircularArea(0, 3, 0, 2, 0, cells);
    // The list begins one cell below the given centre, at y = 3 - 1 = 2.
    EXPECT_EQ(cells.front(), Vec3(0, 2, 0));
    EXPECT_EQ(cells.size(), 12u);
}

}  // namespace
}  // namespace tl
