/*
 * Works in two steps on each update: a timed scan of the catalogue against the inventory records
 * which collectible types are full, and a search of the scene's drops then posts a notice for
 * those lying near the robot. The set of full types, their count and the timer are shared by both
 * steps. Each notice uses up its type, so the drops are searched only while something is left to
 * announce.
 */
#include "client/game/components/avatar/presentation/RobotAvatarCollectibleFullBehavior.h"

#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/notifications/GameNotificationGeneric.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/drops/DropManager.h"
#include "client/game/components/drops/GameDropFactory.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/CollectiblesCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"

namespace tl {

void RobotAvatarCollectibleFullBehavior::OnUpdate(double, double deltaTime) {
    // The timer starts at 0, so the first update already runs a check.
    mCheckTimer -= deltaTime;
    if (mCheckTimer <= 0) {
        checkFullCollectibles();
    }
    if (mFullCount > 0) {
        announceNearPickUps();
    }
}

void RobotAvatarCollectibleFullBehavior::checkFullCollectibles() {
    // Cleared before the early return, so without a catalogue, user or inventory nothing counts as
    // full and no notice can come from an older check.
    mFullTypes.clear();
    mFullCount = 0;
    mCheckTimer = CHECK_INTERVAL;
    const Ref<UserModel>& user = GameModels::pUser;
    if (!CatalogsModel::pCollectiblesCatalog || !user || !user->Inventory) {
        return;
    }
    for (const Ref<BaseCatalogItemValueObject>& item :
         CatalogsModel::pCollectiblesCatalog->GetDefaultPurchasableItems(false)) {
        const auto collectible = As<CollectibleCatalogItemValueObject>(item);
        // Holding exactly the maximum is already full: with a maximum of 3, an amount of 3 counts
        // and 2 does not.
        if (collectible && collectible->MaxAmount <= user->Inventory->GetAmount(collectible->Id)) {
            ++mFullCount;
            mFullTypes.insert(collectible->Type);
        }
    }
}

void RobotAvatarCollectibleFullBehavior::announceNearPickUps() {
    const Ref<GameScene> scene = GameScene::current();
    const Ref<GameObject> robot = gameObject();
    if (!scene || !scene->pDropManager || !robot) {
        return;
    }
    const Vec3& at = robot->pPosition;
    // Walked from the end: the list is the manager's own, and nothing here changes it.
    const std::vector<Ref<GameDrop>>& drops = scene->pDropManager->pDrops;
    for (auto drop = drops.rbegin(); drop != drops.rend() && mFullCount > 0; ++drop) {
        if (!As<CollectiblePickUpDrop>(*drop) || !(*drop)->pCatalogItem) {
            continue;
        }
        const int32_t type = (*drop)->pCatalogItem->Type;
        const Vec3& where = (*drop)->pPosition;
        const double dx = where.x - at.x;
        const double dy = where.y - at.y;
        const double dz = where.z - at.z;
        // Squared lengths are compared, which spares a square root: offsets of 12, 0 and 10 give
        // 244 and count as near, while 12, 0 and 11 give 265 and do not.
        if (!mFullTypes.contains(type) || dx * dx + dy * dy + dz * dz > NEAR_SQUARED) {
            continue;
        }
        // With 4 seconds left to the next check, a notice makes it 10 again. The type is erased
        // before the message is built, so further drops of it stay silent until a check finds it
        // full again.
        mCheckTimer = CHECK_INTERVAL;
        mFullTypes.erase(type);
        --mFullCount;
        const Ref<CollectibleCatalogItemValueObject> kind = CatalogsModel::pCollectiblesCatalog->GetDefaultOfType(type);
        const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
        if (kind && root) {
            root->EnqueueBottomGameNotification(
                GameNotificationGeneric::CreateMessage(kind->GetPreviewViewId(), localize(FULL_TEXT)));
        }
    }
}

}  // namespace tl
