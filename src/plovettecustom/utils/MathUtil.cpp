/*
 * Plain numeric helpers that keep no state; MathUtil itself cannot be constructed.
 */
#include "plovettecustom/utils/MathUtil.h"

#include <cmath>
#include <numbers>

#include "plovettecustom/errors/PlovetteErrors.h"

namespace tl {

MathUtil::MathUtil() {
    throw AbstractClassError();
}

double MathUtil::normalizeAngle(double angle) {
    constexpr double FULL_TURN = 2 * std::numbers::pi;
    // The remainder keeps the angle's sign and lies within one turn of 0, so a single correction
    // is enough: 1.5π becomes -0.5π.
    angle = std::fmod(angle, FULL_TURN);
    if (angle < -std::numbers::pi) {
        angle += FULL_TURN;
    }
    if (angle > std::numbers::pi) {
        angle -= FULL_TURN;
    }
    return angle;
}

Point MathUtil::intersectLineWithXYPlane(const Vector3D& pointA, const Vector3D& pointB) {
    // The share of the way from A to B where z reaches 0: 0.5 for z values 2 and -2. The two must
    // differ.
    const double t = -pointA.z / (pointB.z - pointA.z);
    return {pointA.x + t * (pointB.x - pointA.x), pointA.y + t * (pointB.y - pointA.y)};
}

int32_t getNextPowerOfTwo(double number) {
    // The highest power an int32_t holds; larger numbers get it too.
    constexpr int32_t LARGEST_POWER = 1 << 30;
    int32_t power = 1;
    while (power < number && power < LARGEST_POWER) {
        power <<= 1;
    }
    return power;
}

}  // namespace tl
