/*
 * Detaches a robot's weapon, disposes it and finishes in the same call. The removal itself is
 * static, so it can also be used without a script step.
 */
#include "client/game/components/worlditems/handlers/base/BaseProcessRemoveWeapon.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"

namespace tl {

BaseProcessRemoveWeapon::BaseProcessRemoveWeapon(const Ref<RobotAvatar>& robot) : mRobot(robot) {}

void BaseProcessRemoveWeapon::RemoveWeaponOf(const Ref<RobotAvatar>& robot) {
    // This local reference keeps the weapon alive after the robot lets go of it, for the Dispose
    // at the end.
    const Ref<WeaponBase> weapon = robot ? robot->GetWeapon() : nullptr;
    if (!weapon) {
        return;
    }
    // A weapon without a placement has no grid cell to name, so it is removed by reference.
    const Ref<BaseVoxelMeshValueObject> placement = weapon->pVO;
    if (placement) {
        robot->RemoveWeapon(placement->GridX, placement->GridY, placement->GridZ);
    } else {
        robot->RemoveFoundWeapon(weapon);
    }
    weapon->Dispose();
}

void BaseProcessRemoveWeapon::onExecute() {
    RemoveWeaponOf(mRobot);
    Finish();
}

void BaseProcessRemoveWeapon::dispose() {
    mRobot = nullptr;
    BaseEnqueableProcess::dispose();
}

}  // namespace tl
