/*
 * Undoes the weapon change from the session's record: the constructor takes the record,
 * `onExecute` applies it to the robot, and `dispose` resets it. The record must therefore still be
 * filled when the step executes.
 */
#include "client/game/components/worlditems/handlers/battlebase/BattleBaseProcessRestoreWeapon.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessRemoveWeapon.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"

namespace tl {

BattleBaseProcessRestoreWeapon::BattleBaseProcessRestoreWeapon(const Ref<RobotAvatar>& robot)
    : mRobot(robot), mRecord(UserSessionHelper::pBattleTutorial) {}

void BattleBaseProcessRestoreWeapon::onExecute() {
    if (mRecord && mRecord->pChangedWeapon && mRobot) {
        // A changed weapon with a null `pWeapon` means that the robot carried none before, so the
        // training weapon is taken off instead of swapped.
        if (mRecord->pWeapon) {
            const Ref<WeaponSkinsCatalogItemCollection>& skins = CatalogsModel::pWeaponSkinsCatalog;
            const auto skin = skins ? As<WeaponSkinCatalogItemValueObject>(
                                          skins->GetSkinForItem(mRecord->pWeapon->Id, mRecord->pSkinId))
                                    : nullptr;
            // If the catalog no longer yields the recorded skin, the robot keeps its present
            // weapon.
            if (skin) {
                mRobot->ChangeWeapon(skin);
            }
        } else {
            BaseProcessRemoveWeapon::RemoveWeaponOf(mRobot);
        }
    }
    // Reached also when there was nothing to restore, so a queue is not held up by this step.
    Finish();
}

void BattleBaseProcessRestoreWeapon::dispose() {
    if (mRecord) {
        mRecord->Reset();
    }
    mRecord = nullptr;
    mRobot = nullptr;
    BaseEnqueableProcess::dispose();
}

}  // namespace tl
