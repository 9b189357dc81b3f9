/*
 * Vector, rotation and intersection arithmetic with no state of its own: results depend on the
 * arguments alone. Methods that produce a vector or quaternion write it to a caller's object and
 * return that same object, so calls can be chained. Units differ between methods: the Euler
 * conversions work in degrees, while `AngleBetweenTwoVectors` and `RotateVectorAroundY` use
 * radians. Several distance methods take a `root` flag, and without it they give the squared
 * distance, which saves a square root when distances are merely compared.
 */
#include <algorithm>
#include <cmath>

#include "base/math/FastMath.h"
#include "base/math/Mat44.h"
#include "client/utils/Utils.h"

namespace tl {
namespace {

// How close to ±1 the sine of the pitch must come for the gimbal-lock readings of `QuatToEuler`.
constexpr double EULER_GIMBAL_EPSILON = 0.0001;

double UtilsSquaredLength(const Vec3& v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

// One slab of the ray test: the entry and exit distances along `direction` between two planes.
void UtilsRaySlab(double from, double direction, double low, double high, double& tMin, double& tMax) {
    tMin = (low - from) / direction;
    tMax = (high - from) / direction;
    // A ray that runs towards lower coordinates meets the high plane first, so the two are swapped
    // to keep entry before exit.
    if (tMin > tMax) {
        std::swap(tMin, tMax);
    }
}

}  // namespace

double Utils::Sign(double value) {
    if (value > 0) {
        return 1;
    }
    return value < 0 ? -1 : 0;
}

double Utils::Clamp(double clampedNumber, double minBound, double maxBound) {
    if (clampedNumber < minBound) {
        return minBound;
    }
    return clampedNumber > maxBound ? maxBound : clampedNumber;
}

double Utils::SmootherStep(double edge0, double edge1, double x) {
    if (edge1 - edge0 == 0) {
        return edge0;
    }
    const double t = Clamp((x - edge0) / (edge1 - edge0), 0, 1);
    // The polynomial 6t^5 - 15t^4 + 10t^3, which is flat at both ends. For t = 0.5 it gives 0.125
    // * (0.5 * (3 - 15) + 10) = 0.5.
    return t * t * t * (t * (6 * t - 15) + 10);
}

// The result does not fall below `from`: with 10, a depth of -2 and a height of 3, the sum of 4
// becomes 10.
double Utils::GetMiniMapPosition(double from, double depth, double layerHeight) {
    const double value = from + depth * layerHeight;
    return value < from ? from : value;
}

double Utils::DistanceBetween(double x0, double y0, double z0, double x1, double y1, double z1, bool root) {
    const double squared = (x0 - x1) * (x0 - x1) + (y0 - y1) * (y0 - y1) + (z0 - z1) * (z0 - z1);
    return root ? std::sqrt(squared) : squared;
}

double Utils::DistanceBetween2D(double x0, double y0, double x1, double y1, bool root) {
    const double squared = (x0 - x1) * (x0 - x1) + (y0 - y1) * (y0 - y1);
    return root ? std::sqrt(squared) : squared;
}

double Utils::DistanceBetweenVector3D(const Vec3& a, const Vec3& b, bool root) {
    return DistanceBetween(a.x, a.y, a.z, b.x, b.y, b.z, root);
}

Vec3& Utils::NearestPointOnFiniteLine(const Vec3& point, const Vec3& lineStart, const Vec3& lineEnd, Vec3& out) {
    Vec3 direction;
    direction.sub(lineEnd, lineStart);
    const double length = direction.length();
    // A line of no length gets a zero direction instead of a division by zero, and the result is
    // then its start point.
    direction.scaleEqual(length > 0 ? 1 / length : 0);
    Vec3 offset;
    offset.sub(point, lineStart);
    const double along = Clamp(offset.dot(direction), 0, length);
    // Copied first because `out` may be the same object as `lineStart`, which the scaling would
    // overwrite.
    const Vec3 start = lineStart;
    return out.scale(direction, along).addEqual(start);
}

double Utils::DistanceFromPointToLine(const Vec3& point, const Vec3& lineStart, const Vec3& lineEnd,
                                      bool isLineInfinite, bool root) {
    Vec3 line;
    line.sub(lineEnd, lineStart);
    Vec3 fromStart;
    fromStart.sub(point, lineStart);
    if (!isLineInfinite) {
        Vec3 fromEnd;
        fromEnd.sub(point, lineEnd);
        // The foot of the perpendicular must lie strictly between the ends. A segment whose ends
        // coincide also leaves here, since both products are 0, and so does not reach the division
        // below.
        if (fromStart.dot(line) <= 0 || fromEnd.dot(line) >= 0) {
            return OUTSIDE_SEGMENT_DISTANCE;
        }
    }
    Vec3 cross;
    cross.cross(line, fromStart);
    // The cross product's length is the area of the parallelogram over the line, so dividing by
    // the line's length leaves the height. An infinite line therefore needs two different points.
    return root ? cross.length() / line.length() : UtilsSquaredLength(cross) / UtilsSquaredLength(line);
}

// The diagonal gives the size of each component but not its sign; the signs of x, y and z come
// from the differences of mirrored off-diagonal entries. The scalar part is taken as non-negative.
// The matrix must be a pure rotation.
Quat& Utils::QuaternionFromMatrix(const Mat44& m, Quat& out) {
    const auto half = [](double sum) {
        // Rounding can push a sum that should be 0 slightly below it, and the root of that would
        // be NaN.
        return 0.5 * std::sqrt(std::max(0.0, sum));
    };
    double x = half(1 + m.e00 - m.e11 - m.e22);
    double y = half(1 - m.e00 + m.e11 - m.e22);
    double z = half(1 - m.e00 - m.e11 + m.e22);
    if (m.e21 - m.e12 < 0) {
        x = -x;
    }
    if (m.e02 - m.e20 < 0) {
        y = -y;
    }
    if (m.e10 - m.e01 < 0) {
        z = -z;
    }
    return out.init(half(1 + m.e00 + m.e11 + m.e22), x, y, z);
}

Quat& Utils::QuaternionFromEuler(const Vec3& rotVec, Quat& out) {
    const double hx = rotVec.x * HALF_DEG_TO_RAD;
    const double hy = rotVec.y * HALF_DEG_TO_RAD;
    const double hz = rotVec.z * HALF_DEG_TO_RAD;
    const double cx = std::cos(hx);
    const double sx = std::sin(hx);
    const double cy = std::cos(hy);
    const double sy = std::sin(hy);
    const double cz = std::cos(hz);
    const double sz = std::sin(hz);
    return out.init(cz * cy * cx + sz * sy * sx, cz * cy * sx - sz * sy * cx, cz * sy * cx + sz * cy * sx,
                    sz * cy * cx - cz * sy * sx);
}

Vec3& Utils::QuatToEuler(const Quat& q, Vec3& OutVec) {
    // The sine of the turn about y. Near 1 or -1 the turns about x and z act on the same axis, so
    // x is left at 0 and z takes the whole turn.
    const double t = 2 * (q.y * q.s - q.x * q.z);
    double x = 0;
    double y = 0;
    double z = 0;
    if (std::abs(1 - t) < EULER_GIMBAL_EPSILON) {
        z = -2 * FastMath::Atan2(q.x, q.s);
        y = HALF_PI;
    } else if (std::abs(-1 - t) < EULER_GIMBAL_EPSILON) {
        z = 2 * FastMath::Atan2(q.x, q.s);
        y = -HALF_PI;
    } else {
        z = FastMath::Atan2(2 * (q.x * q.y + q.z * q.s), q.x * q.x - q.y * q.y - q.z * q.z + q.s * q.s);
        x = FastMath::Atan2(2 * (q.y * q.z + q.x * q.s), -q.x * q.x - q.y * q.y + q.z * q.z + q.s * q.s);
        // A quaternion that is not quite of unit length can give a sine beyond 1, for which `asin`
        // would return NaN.
        y = std::asin(Clamp(t, -1, 1));
    }
    return OutVec.init(x * RAD_TO_DEG, y * RAD_TO_DEG, z * RAD_TO_DEG);
}

double Utils::GetNormalizedY(const Vec3& rot) {
    if (rot.x == 0) {
        return rot.y >= 0 && rot.y <= 90 ? rot.y : rot.y + 360;
    }
    return 180 - rot.y;
}

double Utils::AngleBetweenTwoVectors(const Vec3& vA, const Vec3& vB) {
    Vec3 cross;
    cross.cross(vA, vB);
    // Both arguments grow with the lengths of the two vectors, so these need not be normalised.
    // The result lies between 0 and pi and has no sign.
    return FastMath::Atan2(cross.length(), vA.dot(vB));
}

// Measured from the z axis towards x, in degrees from 0 up: (1, 0) gives 90, and (-1, 0) gives
// -90, which becomes 270.
double Utils::GetAngleFrom2DVector(double x, double z) {
    const double angle = FastMath::Atan2(x, z) * 180 / PI;
    return angle < 0 ? angle + 360 : angle;
}

Vec3& Utils::RotateVectorAroundY(const Vec3& vec, double radians, Vec3& output) {
    const double cs = std::cos(radians);
    const double sn = std::sin(radians);
    return output.init(cs * vec.x - sn * vec.z, vec.y, sn * vec.x + cs * vec.z);
}

bool Utils::IsFacing(const Vec3& posA, const Vec3& dirA, const Vec3& posB) {
    Vec3 toB;
    toB.sub(posB, posA);
    toB.normalize(toB);
    // True for less than 90 degrees between the two directions; a target exactly to the side does
    // not count.
    return dirA.dot(toB) > 0;
}

Vec3& Utils::GetDir(const Vec3& from, const Vec3& to, Vec3& out) {
    // Built in a local, so `out` may be the same object as `from` or `to`.
    Vec3 direction;
    direction.sub(to, from);
    return out.normalize(direction);
}

Vec3& Utils::CrossProduct(const Vec3& left, const Vec3& right, Vec3& out) {
    return out.init(left.y * right.z - left.z * right.y, right.x * left.z - right.z * left.x,
                    left.x * right.y - left.y * right.x);
}

Vec3& Utils::VectorMin(const Vec3& a, const Vec3& b, Vec3& outMin) {
    return outMin.init(a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z);
}

Vec3& Utils::VectorMax(const Vec3& a, const Vec3& b, Vec3& outMax) {
    return outMax.init(a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z);
}

bool Utils::AABBvsAABB(double minX0, double minY0, double minZ0, double maxX0, double maxY0, double maxZ0, double minX1,
                       double minY1, double minZ1, double maxX1, double maxY1, double maxZ1) {
    // Boxes are apart if they are apart on one axis. The comparisons are strict, so boxes that
    // merely touch, such as 0 to 5 and 5 to 9, overlap.
    return !(maxX0 < minX1 || maxY0 < minY1 || maxZ0 < minZ1 || minX0 > maxX1 || minY0 > maxY1 || minZ0 > maxZ1);
}

// Narrows the stretch of the ray that lies in the box, one axis at a time, and gives up with -1
// once two stretches do not meet. The distance is counted in lengths of `rayDir`, so it is a real
// distance for a unit direction. `out` is optional and is written on a hit alone.
double Utils::RayVSAABB(const Vec3& rayFrom, const Vec3& rayDir, double boxMinX, double boxMinY, double boxMinZ,
                        double boxMaxX, double boxMaxY, double boxMaxZ, Vec3* out) {
    constexpr double miss = -1;
    double tMin = 0;
    double tMax = 0;
    UtilsRaySlab(rayFrom.x, rayDir.x, boxMinX, boxMaxX, tMin, tMax);
    double slabMin = 0;
    double slabMax = 0;
    UtilsRaySlab(rayFrom.y, rayDir.y, boxMinY, boxMaxY, slabMin, slabMax);
    if (tMin > slabMax || slabMin > tMax) {
        return miss;
    }
    tMin = std::max(tMin, slabMin);
    tMax = std::min(tMax, slabMax);
    UtilsRaySlab(rayFrom.z, rayDir.z, boxMinZ, boxMaxZ, slabMin, slabMax);
    if (tMin > slabMax || slabMin > tMax) {
        return miss;
    }
    tMin = std::max(tMin, slabMin);
    if (out) {
        const Vec3 from = rayFrom;
        out->scale(rayDir, tMin).addEqual(from);
    }
    return tMin;
}

// Finds a, b and c of y = ax² + bx + c through three points, ignoring z, and returns them as the
// x, y and z of `out`. The three x values must differ. For (0, 0), (2, 0) and a middle of (1, 1),
// k = 2, a = -2 / 2 = -1, b = 2 and c = 0.
Vec3& Utils::GetParabolaFrom(const Vec3& start, const Vec3& end, const Vec3& mid, Vec3& out) {
    const double d1 = start.x * start.x - mid.x * mid.x;
    const double e1 = start.x - mid.x;
    const double f1 = start.y - mid.y;
    const double d2 = end.x * end.x - start.x * start.x;
    const double e2 = end.x - start.x;
    const double f2 = end.y - start.y;
    const double k = -e2 / e1;
    const double a = (k * f1 + f2) / (k * d1 + d2);
    const double b = (f1 - d1 * a) / e1;
    const double c = mid.y - a * mid.x * mid.x - b * mid.x;
    return out.init(a, b, c);
}

// Appends the cells of a ball, not a flat disc, without clearing `out`. Cells at exactly the
// radius are left out, so a radius of 1 gives just the centre, and the loops can stop short of the
// upper bound.
void Utils::GetCircularArea(int32_t gridX, int32_t gridY, int32_t gridZ, int32_t radius, int32_t minimumHeightvoxel,
                            std::vector<Vec3>& out) {
    // Squared in 64 bits, as a radius of 50000 already exceeds the 32-bit range.
    const int64_t squaredRadius = int64_t{radius} * radius;
    for (int32_t x = std::max(0, gridX - radius); x < gridX + radius; ++x) {
        for (int32_t y = std::max(0, gridY - radius); y < gridY + radius; ++y) {
            for (int32_t z = std::max(0, gridZ - radius); z < gridZ + radius; ++z) {
                const int64_t dx = x - gridX;
                const int64_t dy = y - gridY;
                const int64_t dz = z - gridZ;
                if (y > minimumHeightvoxel && dx * dx + dy * dy + dz * dz < squaredRadius) {
                    out.emplace_back(x, y, z);
                }
            }
        }
    }
}

}  // namespace tl
