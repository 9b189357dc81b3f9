#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "base/math/Vec3.h"

namespace tl {

class Behavior;
class Collider;

/// A player's or computer-controlled robot: a voxel body on a chassis with its weapon.
class RobotAvatar final : public virtual Object {
public:
    /// The robot's position in the world.
    Vec3 position() const;
    /// The robot's behaviour of that type id, or null.
    Ref<Behavior> GetBehaviorByType(int32_t type) const;

    /// The robot's physics collider, or null.
    Ref<Collider> collider;
};

}  // namespace tl
