#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "base/math/Vec3.h"
#include "client/game/components/objects/GameObject.h"

namespace tl {

class RobotChunkManager;
class UserVehicleValueObject;

class Collider;

/// The constant factors of a robot's size: its vertical scale is their product.
struct RobotScaleData {
    double pConstantScaleY = 1;
};

/// What a robot's movement knows of its surroundings this frame.
struct RobotMovementData {
    /// Touching the ground.
    bool pOnFloor = false;
    /// The robot's position plus 16 is at or below the water level.
    bool pTopUnderWater = false;
};

/// A player's or computer-controlled robot: a voxel body on a chassis with its weapon.
class RobotAvatar final : public GameObject {
public:
    RobotAvatar() : GameObject("RobotAvatar") {}

    /// The robot's position in the world.
    Vec3 position() const;

    /// The robot's physics collider, or null.
    Ref<Collider> collider;
    /// The voxel body, null until the body is built.
    Ref<RobotChunkManager> pChunkManager;
    /// The robot's record.
    Ref<UserVehicleValueObject> pRobotVO;
    RobotScaleData pScaleData;
    RobotMovementData pMovementData;
};

}  // namespace tl
