/*
 * Scores a point against a robot: robots registered by id get a cylinder that answers 0 or 1, the
 * others a sphere with a graded score. The registrations sit in three parallel vectors, so adding
 * and removing must keep the same index in all three.
 */
#include "client/game/scenes/battlebase/ProjectileCollider.h"

#include <cmath>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/online/models/room/GameModeUserData.h"

namespace tl {

double ProjectileCollider::collided(double x, double y, double z, const RobotAvatar& robot,
                                    double hitRadiusRatio) const {
    const Vec3& at = robot.pPosition;
    // A robot without mode data is looked up as id 0.
    const int32_t id = robot.pGameModeData ? robot.pGameModeData->SmartfoxUserId : 0;
    if (const int32_t large = indexOf(id); large >= 0) {
        const double dx = x - at.x;
        const double dz = z - at.z;
        // The ratio scales the squared distance: a radius value of 250 at ratio 1 reaches about
        // 15.8 units sideways.
        if (dx * dx + dz * dz > mRadii[large] * hitRadiusRatio) {
            return 0;
        }
        return std::abs(y - at.y) <= mHeights[large] * hitRadiusRatio ? 1 : 0;
    }
    const double dx = x - at.x;
    const double dy = y - (at.y + HIT_CENTRE_RISE);
    const double dz = z - at.z;
    const double squared = dx * dx + dy * dy + dz * dz;
    const double reach = DEFAULT_HIT_DISTANCE * hitRadiusRatio;
    // At ratio 1, a point 10 units from the centre scores (250 - 100) / 250 = 0.6.
    return squared <= reach ? (reach - squared) / reach : 0;
}

void ProjectileCollider::AddLargeTarget(int32_t id, int32_t radius, int32_t height) {
    mIds.push_back(id);
    mRadii.push_back(radius);
    mHeights.push_back(height);
}

void ProjectileCollider::RemoveLargeTarget(int32_t id) {
    const int32_t index = indexOf(id);
    if (index < 0) {
        return;
    }
    mIds.erase(mIds.begin() + index);
    mRadii.erase(mRadii.begin() + index);
    mHeights.erase(mHeights.begin() + index);
}

int32_t ProjectileCollider::indexOf(int32_t id) const {
    for (size_t index = 0; index < mIds.size(); ++index) {
        if (mIds[index] == id) {
            return static_cast<int32_t>(index);
        }
    }
    return -1;
}

}  // namespace tl
