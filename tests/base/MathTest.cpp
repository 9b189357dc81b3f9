/*
 * Checks vectors, matrices, quaternions and the fast approximations against results worked out by
 * hand or reached by a second route. The operations write into the object they are called on and
 * return it, so many checks start from a fresh temporary and chain calls. Several pass the
 * receiver as an argument too, which works only if the inputs are read before they are
 * overwritten. Exact comparison is used where the arithmetic has no rounding, and `ExpectNear`
 * where sines, roots or divisions bring some in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/math/FastMath.h"
#include "base/math/Mat33.h"
#include "base/math/Mat44.h"
#include "base/math/Quat.h"
#include "base/math/Vec3.h"

namespace tl {
namespace {

// An absolute tolerance, which suits the small values compared here.
constexpr double MATH_TEST_EPSILON = 1e-12;

void ExpectNear(const Quat& actual, const Quat& expected) {
    EXPECT_NEAR(actual.s, expected.s, MATH_TEST_EPSILON) << actual.toString();
    EXPECT_NEAR(actual.x, expected.x, MATH_TEST_EPSILON) << actual.toString();
    EXPECT_NEAR(actual.y, expected.y, MATH_TEST_EPSILON) << actual.toString();
    EXPECT_NEAR(actual.z, expected.z, MATH_TEST_EPSILON) << actual.toString();
}

void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, MATH_TEST_EPSILON) << actual.toString();
    EXPECT_NEAR(actual.y, expected.y, MATH_TEST_EPSILON) << actual.toString();
    EXPECT_NEAR(actual.z, expected.z, MATH_TEST_EPSILON) << actual.toString();
}

TEST(Vec3Test, OperationsWriteIntoTheReceiverEvenWhenItIsAnArgument) {
    Vec3 a(1, 2, 3);
    const Vec3 b(4, 5, 6);
    // The receiver is also the left operand. Here y is 3*4 - 1*6 = 6; had the new x of -3 been
    // stored first, it would come out as 3*4 + 3*6 = 30.
    a.cross(a, b);
    EXPECT_EQ(a, Vec3(-3, 6, -3));
    EXPECT_EQ(a.add(a, b).scaleEqual(2), Vec3(2, 22, 6));
    EXPECT_EQ(Vec3(1, 2, 3).dot(b), 32);
    // A zero vector has no direction and normalizes to zero, not to NaN from a division by its
    // length.
    EXPECT_EQ(Vec3().normalize(Vec3()), Vec3(0, 0, 0));
    ExpectNear(Vec3().normalize(Vec3(3, 0, 4)), Vec3(0.6, 0, 0.8));
    EXPECT_EQ(Vec3(1, -2, 3).invert(Vec3(1, -2, 3)), Vec3(-1, 2, -3));
    EXPECT_EQ(Vec3(1, 2, 3).toString(), "Vec3(1.0000, 2.0000, 3.0000)");
}

TEST(Vec3Test, MatrixTimesColumnVector) {
    // The nine arguments are given row by row: the first row times (1, 0, -1) is 1 - 3 = -2.
    const Mat33 m(1, 2, 3, 4, 5, 6, 7, 8, 9);
    Vec3 v(1, 0, -1);
    v.mulMat(m, v);
    EXPECT_EQ(v, Vec3(-2, -2, -2));
}

TEST(Mat33Test, ProductAppliesTheRightFactorFirst) {
    Mat33 m(1, 2, 0, 0, 1, 0, 0, 0, 1);
    const Mat33 n(0, 0, 1, 0, 1, 0, 1, 0, 0);
    Mat33 product;
    // The first row of the product is 1 times the first row of `n` plus 2 times its second: (0, 0,
    // 1) + (0, 2, 0) = (0, 2, 1). The same product is then repeated with `m` as its own receiver.
    product.mul(m, n);
    EXPECT_EQ(product, Mat33(0, 2, 1, 0, 1, 0, 1, 0, 0));
    m.mul(m, n);
    EXPECT_EQ(m, product);
    m.transpose(m);
    EXPECT_EQ(m, Mat33(0, 0, 1, 2, 1, 0, 1, 0, 0));
}

TEST(Mat33Test, ScaleMultipliesColumnsOrRowsWhenPrepended) {
    const Mat33 m(1, 1, 1, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(Mat33().mulScale(m, 2, 3, 4), Mat33(2, 3, 4, 2, 3, 4, 2, 3, 4));
    EXPECT_EQ(Mat33().mulScale(m, 2, 3, 4, true), Mat33(2, 2, 2, 3, 3, 3, 4, 4, 4));
}

TEST(Mat33Test, RotationFollowsTheRightHandRule) {
    // A default matrix is the identity, so rotating it yields the bare rotation.
    Mat33 m;
    m.mulRotate(m, std::numbers::pi / 2, 0, 0, 1);
    ExpectNear(Vec3().mulMat(m, Vec3(1, 0, 0)), Vec3(0, 1, 0));
    Mat33 aboutX;
    aboutX.mulRotate(aboutX, std::numbers::pi / 2, 1, 0, 0);
    // Appended, the new factor acts first; prepended, last.
    Mat33 appended = m;
    appended.mulRotate(appended, std::numbers::pi / 2, 1, 0, 0);
    Mat33 prepended = m;
    prepended.mulRotate(prepended, std::numbers::pi / 2, 1, 0, 0, true);
    // The vector tells the two orders apart: appended, y goes to z about X and then stays there,
    // giving (0, 0, 1); prepended, y goes to -x about Z and then stays there, giving (-1, 0, 0).
    ExpectNear(Vec3().mulMat(appended, Vec3(0, 1, 0)), Vec3().mulMat(m, Vec3().mulMat(aboutX, Vec3(0, 1, 0))));
    ExpectNear(Vec3().mulMat(prepended, Vec3(0, 1, 0)), Vec3().mulMat(aboutX, Vec3().mulMat(m, Vec3(0, 1, 0))));
}

TEST(Mat33Test, InverseAndSingularMatrix) {
    // The determinant is 8 and the inverse holds only halves, quarters and ones, which doubles
    // represent exactly, so the product can be compared without a tolerance.
    const Mat33 m(2, 0, 0, 0, 4, 0, 1, 0, 1);
    Mat33 inverse;
    inverse.invert(m);
    Mat33 identity;
    identity.mul(m, inverse);
    EXPECT_EQ(identity, Mat33());
    // A matrix without an inverse gives all zeros, which a caller can tell from a real inverse.
    EXPECT_EQ(Mat33().invert(Mat33(1, 1, 1, 1, 1, 1, 1, 1, 1)), Mat33(0, 0, 0, 0, 0, 0, 0, 0, 0));
}

TEST(Mat33Test, QuaternionMatrixAgreesWithAxisRotation) {
    // A quaternion holds the cosine and sine of half its angle, so pi/6 here matches a turn of
    // pi/3 about Y.
    const double half = std::numbers::pi / 6;
    const Quat q(std::cos(half), 0, std::sin(half), 0);
    Mat33 fromQuat;
    fromQuat.setQuat(q);
    Mat33 fromAxis;
    fromAxis.mulRotate(fromAxis, 2 * half, 0, 1, 0);
    ExpectNear(Vec3().mulMat(fromQuat, Vec3(1, 2, 3)), Vec3().mulMat(fromAxis, Vec3(1, 2, 3)));

    Mat44 big;
    // `e01` lies in the upper left three by three part and is copied; `e23` is in the fourth
    // column and is dropped.
    big.e01 = 5;
    big.e23 = 7;
    EXPECT_EQ(Mat33().copyMat44(big), Mat33(1, 5, 0, 0, 1, 0, 0, 0, 1));
}

TEST(QuatTest, ProductConjugateAndNormalize) {
    const Quat i(0, 1, 0, 0);
    const Quat j(0, 0, 1, 0);
    EXPECT_EQ(Quat().mul(i, j), Quat(0, 0, 0, 1));
    EXPECT_EQ(Quat().mul(j, i), Quat(0, 0, 0, -1));
    // `invert` only conjugates: a true inverse of 2 would be 0.5. For unit quaternions the two are
    // the same.
    EXPECT_EQ(Quat().invert(Quat(2, 0, 0, 0)), Quat(2, 0, 0, 0));
    EXPECT_EQ(Quat().normalize(Quat(0, 0, 0, 0)), Quat(0, 0, 0, 0));
    ExpectNear(Quat().normalize(Quat(0, 0, 3, 4)), Quat(0, 0, 0.6, 0.8));
    EXPECT_EQ(Quat().toString(), "Quat(1.0000, 0.0000, 0.0000, 0.0000)");
}

TEST(QuatTest, ArcTurnsTheFirstVectorIntoTheSecond) {
    // Makes vectors with three components of this size unit length.
    const double root = 1 / std::sqrt(3.0);
    const struct {
        Vec3 from;
        Vec3 to;
    } cases[] = {
        {{1, 0, 0}, {0, 1, 0}},
        {{0, 0, 1}, {0, 0, 1}},
        {{0, 0, 1}, {0, 0, -1}},
        {{root, root, -root}, {-root, -root, root}},
        {{-root, -root, root}, {root, root, -root}},
        {{0.6, 0.8, 0}, {-0.6, -0.8, 0}},
    };
    for (const auto& c : cases) {
        Quat q;
        q.arc(c.from, c.to);
        EXPECT_NEAR(q.length(), 1, MATH_TEST_EPSILON) << q.toString();
        Mat33 m;
        // Compares the turned vector and not the quaternion, since q and -q describe the same
        // rotation.
        m.setQuat(q);
        ExpectNear(Vec3().mulMat(m, c.from), c.to);
    }
    // Infinitely many half turns join opposite vectors; this fixes which axis is picked for Z.
    ExpectNear(Quat().arc(Vec3(0, 0, 1), Vec3(0, 0, -1)), Quat(0, -1, 0, 0));
    ExpectNear(Quat().arc(Vec3(0, 1, 0), Vec3(0, 1, 0)), Quat(1, 0, 0, 0));
}

TEST(QuatTest, ArcOfOppositeVectorsWhoseDotRoundsBelowMinusOne) {
    // These unit vectors' dot product rounds to just below −1.
    const Vec3 a = Vec3().normalize(Vec3(0.1, 0.1, 0.3));
    const Vec3 b = Vec3().invert(a);
    // Makes sure the case still bites: below -1, 1 + dot is negative and its square root would be
    // NaN.
    ASSERT_LT(a.dot(b), -1);
    Quat q;
    q.arc(a, b);
    // One NaN component makes the whole sum NaN.
    EXPECT_FALSE(std::isnan(q.s + q.x + q.y + q.z));
    EXPECT_EQ(q.s, 0);
    EXPECT_NEAR(q.length(), 1, MATH_TEST_EPSILON);
}

TEST(FastMathTest, Atan2AtTheEighthsOfATurnAndBetween) {
    const double pi = std::numbers::pi;
    // On the negative x axis the expected angle is -pi, where `std::atan2(0, -1)` gives +pi.
    const struct {
        double y, x, angle;
    } exact[] = {
        {1, 1, pi / 4}, {1, 0, pi / 2},      {-1, 0, -pi / 2},      {0, 1, 0},
        {0, -1, -pi},   {1, -1, 3 * pi / 4}, {-1, -1, -3 * pi / 4}, {-1, 1, -pi / 4},
    };
    for (const auto& c : exact) {
        EXPECT_DOUBLE_EQ(FastMath::Atan2(c.y, c.x), c.angle) << c.y << ", " << c.x;
    }
    EXPECT_EQ(FastMath::Atan2(0, 0), 0);
    // Stays just inside plus and minus pi, where the angle jumps by a whole turn. The allowed
    // error of 0.0712 radians is about 4 degrees.
    for (double angle = -3.1; angle < 3.1; angle += 0.01) {
        EXPECT_NEAR(FastMath::Atan2(std::sin(angle), std::cos(angle)), angle, 0.0712) << angle;
    }
}

TEST(FastMathTest, PowersOfTwo) {
    const struct {
        // `next` may equal the number but `prev` is strictly below it: 8 gives 8 and 4. From 1
        // downwards they are 1 and 0.
        int32_t n, next, prev;
    } cases[] = {{8, 8, 4}, {5, 8, 4}, {2, 2, 1}, {1, 1, 0}, {0, 1, 0}, {-3, 1, 0}, {1025, 2048, 1024}};
    for (const auto& c : cases) {
        EXPECT_EQ(getNextPowerOfTwo(c.n), c.next) << c.n;
        EXPECT_EQ(getPrevPowerOfTwo(c.n), c.prev) << c.n;
    }
}

}  // namespace
}  // namespace tl
