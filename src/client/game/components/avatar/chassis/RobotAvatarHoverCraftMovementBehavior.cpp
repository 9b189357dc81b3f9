/*
 * Turns each wheel node by a fixed step per update, whatever the robot's speed or the frame time.
 * OnReady copies the robot's wheels and works out one direction for each, and OnUpdate pairs the
 * two lists by index.
 */
#include "client/game/components/avatar/chassis/RobotAvatarHoverCraftMovementBehavior.h"

#include <cmath>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "engine3d/Pivot3D.h"

namespace tl {

RobotAvatarHoverCraftMovementBehavior::RobotAvatarHoverCraftMovementBehavior()
    : RobotAvatarBaseChassisBehavior(BehaviorType::BEHAVIOR_HOVER_CRAFT) {}

// Only the last character counts: "wheel_03" gives 1, "wheel_10" gives -1 because of its 0, and a
// name that is empty or ends in a letter gives -1.
double RobotAvatarHoverCraftMovementBehavior::directionOf(const Pivot3D& node) {
    if (node.name.empty()) {
        return -1;
    }
    const char last = node.name.back();
    return last >= '0' && last <= '9' && (last - '0') % 2 == 1 ? 1 : -1;
}

void RobotAvatarHoverCraftMovementBehavior::OnReady(const Ref<GameObject>& /*gameObject*/) {
    const Ref<RobotAvatar> avatar = robot();
    if (!avatar) {
        return;
    }
    mWheels = avatar->pWheels;
    mDirections.clear();
    for (const Ref<Pivot3D>& wheel : mWheels) {
        mDirections.push_back(directionOf(*wheel));
    }
    // NaN stands for "no speed given", whether the catalog item is missing or holds NaN itself. A
    // speed of 0 is kept and holds the wheels still.
    const double speed = avatar->pChassisCatalogItem ? avatar->pChassisCatalogItem->DummyRotation : NAN;
    mRotationSpeed = std::isnan(speed) ? DEFAULT_ROTATION_SPEED : speed;
}

void RobotAvatarHoverCraftMovementBehavior::OnUpdate(double /*time*/, double /*deltaTime*/) {
    if (mWheels.size() != mDirections.size()) {
        return;
    }
    for (size_t index = 0; index < mWheels.size(); ++index) {
        mWheels[index]->rotateY(mRotationSpeed * mDirections[index]);
    }
}

void RobotAvatarHoverCraftMovementBehavior::OnDispose() {
    mWheels = {};
    mDirections = {};
    RobotAvatarBaseChassisBehavior::OnDispose();
}

}  // namespace tl
