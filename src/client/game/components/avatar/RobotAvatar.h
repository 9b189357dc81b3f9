#pragma once

#include <cstdint>

#include "base/CustomSignal.h"
#include "base/Ref.h"
#include "base/math/Vec3.h"
#include "client/game/components/avatar/RobotAvatarData.h"
#include "client/game/components/objects/GameObject.h"

namespace tl {

class RobotChunkManager;
class BodySkinCatalogItemValueObject;
class GameModeUserData;
class UserVehicleValueObject;

class Collider;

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
    /// The participant record of the robot's user in the room; null outside rooms.
    Ref<GameModeUserData> pGameModeData;
    /// The chassis skin record; null until the robot is built.
    Ref<BodySkinCatalogItemValueObject> pChassisCatalogItem;
    RobotAvatarScaleData pScaleData;
    RobotAvatarMovementData pMovementData;
    RobotAvatarGravityData pGravityData;

    /// Raised on every jump; made on first access.
    const Ref<CustomSignal<>>& jump();
    bool hasJumpSignal() const { return static_cast<bool>(mJump); }

private:
    Ref<CustomSignal<>> mJump;
};

}  // namespace tl
