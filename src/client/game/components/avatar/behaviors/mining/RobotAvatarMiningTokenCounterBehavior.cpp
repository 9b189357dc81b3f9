/*
 * Waits for the moment when the own player's tokens cover the cheaper next upgrade, then has the
 * HUD show the helper's upgrade view and removes itself. Each frame compares the token amount with
 * the last one seen, and only a change leads on to the catalogue search in NextUpgradeCost. Until
 * the user's inventory, mining data and the upgrades catalogue are all there, nothing is looked at
 * or remembered.
 */
#include "client/game/components/avatar/behaviors/mining/RobotAvatarMiningTokenCounterBehavior.h"

#include <algorithm>

#include "base/Log.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/game/scenes/mining/ui/MiningSceneHUD.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/MiningUpgradesCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/progress/MiningUserModel.h"

namespace tl {

RobotAvatarMiningTokenCounterBehavior::RobotAvatarMiningTokenCounterBehavior()
    : Behavior(BehaviorType::MINING_TOKEN_COUNTER) {}

// An upgrade is next when its order is one above the order reached in its own line. With laser
// order 2 and storage order 0, laser 3 and storage 1 qualify; at 50 and 30 tokens the result is
// 30. Upgrades paid in another material are passed over.
std::optional<int32_t>
RobotAvatarMiningTokenCounterBehavior::NextUpgradeCost(const MiningUpgradesCatalogItemCollection& upgrades,
                                                       int32_t laserOrder, int32_t storageOrder) {
    std::optional<int32_t> cheapest;
    for (const Ref<MiningUpgradesCatalogItemValueObject>& upgrade : upgrades.valueObjects()) {
        const bool laser = upgrade->UpgradeType == MiningUpgradesCatalogItemValueObject::TYPE_LASER;
        const bool storage = upgrade->UpgradeType == MiningUpgradesCatalogItemValueObject::TYPE_STORAGE;
        const bool next =
            (laser && upgrade->Order == laserOrder + 1) || (storage && upgrade->Order == storageOrder + 1);
        if (!next || upgrade->getMaterialCostType() != MiningUserModel::MATERIAL_TOKEN) {
            continue;
        }
        const int32_t cost = upgrade->getMaterialCostAmount();
        cheapest = cheapest ? std::min(*cheapest, cost) : cost;
    }
    return cheapest;
}

void RobotAvatarMiningTokenCounterBehavior::OnUpdate(double /*time*/, double /*deltaTime*/) {
    const Ref<UserModel>& user = GameModels::pUser;
    if (!user || !user->Inventory || !user->MiningData || !CatalogsModel::pMiningUpgradesCatalog) {
        return;
    }
    const int32_t tokens = user->Inventory->GetAmount(MiningUserModel::MATERIAL_TOKEN);
    // mTokensSeen starts at -1, so even a player holding 0 tokens gets a first look at the costs.
    if (tokens == mTokensSeen) {
        return;
    }
    mTokensSeen = tokens;
    const std::optional<int32_t> cost =
        NextUpgradeCost(*CatalogsModel::pMiningUpgradesCatalog, user->MiningData->pLaserUpgradeOrder,
                        user->MiningData->pStorageUpgradeOrder);
    const Ref<MiningScene> scene = MiningScene::current();
    // An empty cost has to be ruled out before it is dereferenced; it means that no next upgrade
    // is paid in tokens.
    if (!cost || tokens < *cost || !scene || !scene->pHud) {
        return;
    }
    LogInfo("mining: {} tokens pay for an upgrade", tokens);
    scene->pHud->ShowHelperUpgrade();
    RemoveMe();
}

}  // namespace tl
