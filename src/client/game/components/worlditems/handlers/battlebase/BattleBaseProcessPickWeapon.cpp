/*
 * Keeps the weapon choice open until the popup answers with a skin the catalog knows. `onExecute`
 * opens the popup, and its answer returns to `onChosen`, which records the old weapon, mounts the
 * new one, tells the scene and only then finishes the step. The record lives in the session helper
 * rather than in the step, so `BattleBaseProcessRestoreWeapon` can read it later.
 */
#include "client/game/components/worlditems/handlers/battlebase/BattleBaseProcessPickWeapon.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/game/scenes/battlebase/FakeProjectileHandlerBase.h"
#include "client/game/scenes/battlebase/popups/BattleTutorialWeaponChoicePopup.h"
#include "client/game/scenes/battletutorial/BattleTutorialScene.h"
#include "client/game/scenes/horde/FakeProjectileHandlerHorde.h"
#include "client/game/scenes/horde/HordeScene.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"

namespace tl {

BattleBaseProcessPickWeapon::BattleBaseProcessPickWeapon(const Ref<RobotAvatar>& robot) : mRobot(robot) {}

void BattleBaseProcessPickWeapon::onExecute() {
    Ref<BattleBaseProcessPickWeapon> self(this);
    BattleTutorialWeaponChoicePopup::OpenWith(Bind(this, &BattleBaseProcessPickWeapon::onChosen));
}

void BattleBaseProcessPickWeapon::onChosen(int32_t skinId) {
    // An answer may arrive after the step has finished or been disposed; it must not change the
    // weapon a second time.
    if (mDone || mDisposed) {
        return;
    }
    const auto skin =
        CatalogsModel::pWeaponSkinsCatalog
            ? As<WeaponSkinCatalogItemValueObject>(CatalogsModel::pWeaponSkinsCatalog->GetByUniqueId(skinId))
            : nullptr;
    // An id that gives no skin, or a catalog that is not there, leaves the step unfinished and
    // asks again.
    if (!skin || !mRobot) {
        BattleTutorialWeaponChoicePopup::OpenWith(Bind(this, &BattleBaseProcessPickWeapon::onChosen));
        return;
    }
    // Has to come before `ChangeWeapon`, because it reads the weapon that is still mounted.
    rememberCurrentWeapon();
    mRobot->ChangeWeapon(skin);
    // The new weapon fires as the player works it.
    mRobot->AddWeaponsBehaviors();
    OnWeaponSelected();
    Finish();
}

void BattleBaseProcessPickWeapon::rememberCurrentWeapon() {
    const Ref<BattleTutorialSessionHelper>& record = UserSessionHelper::pBattleTutorial;
    // Only the first change is recorded. With weapon A carried and B then C picked, the second
    // call returns here, so the record keeps A and not the training weapon B.
    if (!record || record->pChangedWeapon) {
        return;
    }
    const Ref<WeaponBase> weapon = mRobot->GetWeapon();
    record->pChangedWeapon = true;
    // A robot without a weapon is recorded as null with `NO_SKIN`, which the restoring step reads
    // as "remove the weapon".
    record->pWeapon = weapon ? weapon->weaponItem() : nullptr;
    record->pSkinId = weapon ? weapon->pSkinId : WeaponBase::NO_SKIN;
}

void BattleBaseProcessPickWeapon::dispose() {
    mRobot = nullptr;
    BaseEnqueableProcess::dispose();
}

void BattleTutorialProcessPickWeapon::OnWeaponSelected() {
    if (const Ref<BattleTutorialScene> scene = BattleTutorialScene::current()) {
        scene->OnTutorialWeaponSelected();
        if (scene->pFakeProjectiles) {
            scene->pFakeProjectiles->OnTutorialWeaponSelected();
        }
    }
}

void HordeProcessPickWeapon::OnWeaponSelected() {
    if (const Ref<HordeScene> scene = HordeScene::current()) {
        scene->OnTutorialWeaponSelected();
        if (scene->pFakeProjectiles) {
            scene->pFakeProjectiles->OnTutorialWeaponSelected();
        }
    }
}

}  // namespace tl
