#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"

namespace tl {

class RobotAvatar;

/// The hit test of the offline battles: how squarely a point meets a robot, with some robots given an enlarged
/// zone of their own (a giant duck, an enemy that grew in rage).
class ProjectileCollider final : public virtual Object {
public:
    /// The squared radius of an ordinary robot's hit sphere around its hit centre.
    static constexpr double DEFAULT_HIT_DISTANCE = 250;
    /// A robot's hit centre stands this far above its position.
    static constexpr double HIT_CENTRE_RISE = 16;

    /// From 0 (no hit) to 1 (the centre). An enlarged target's zone is a cylinder around its position: its radius
    /// value meets the squared horizontal distance, its height value the plain vertical one.
    double collided(double x, double y, double z, const RobotAvatar& robot, double hitRadiusRatio = 1) const;
    void AddLargeTarget(int32_t id, int32_t radius, int32_t height);
    /// Removes the first enlarged target of the id; an id that is not there is no matter.
    void RemoveLargeTarget(int32_t id);
    int32_t largeTargetCount() const { return static_cast<int32_t>(mIds.size()); }

private:
    int32_t indexOf(int32_t id) const;

    std::vector<int32_t> mIds;
    std::vector<int32_t> mRadii;
    std::vector<int32_t> mHeights;
};

}  // namespace tl
