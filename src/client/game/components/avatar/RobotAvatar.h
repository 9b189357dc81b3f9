#pragma once

#include "base/Ref.h"
#include "base/math/Vec3.h"

namespace tl {

/// A player's or computer-controlled robot: a voxel body on a chassis with its weapon.
class RobotAvatar final : public virtual Object {
public:
    /// The robot's position in the world.
    Vec3 position() const;
};

}  // namespace tl
