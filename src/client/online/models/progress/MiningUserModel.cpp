/*
 * Keeps the books of a mining round: crystals go into the carried map until the bot's storage is
 * full, then are either lost on death or moved by extraction into the totals and the inventory.
 * pCurrentBotStorage mirrors the sum of the carried counts, so code that empties one has to reset
 * the other, and pCanCarryMoreCrystals has to follow both the load and the capacity. Setup must
 * come before the first AddCrystal, since the capacity starts at 0.
 */
#include "client/online/models/progress/MiningUserModel.h"

#include <algorithm>

#include "base/Numbers.h"
#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/notifications/GameNotificationPickups.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/CollectiblesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/CraftingMaterialsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/MiningUpgradesCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/MiningUpgradesCatalogItemValueObject.h"

namespace tl {

namespace {

int32_t AmountIn(const MiningUserModel::Crystals& crystals, std::string_view id) {
    // Using find instead of operator[] keeps a query from inserting an entry, and the map's
    // std::less<> lets it search by string_view without building a string.
    const auto found = crystals.find(id);
    return found == crystals.end() ? 0 : found->second;
}

}  // namespace

// Needs the mining upgrades catalogue to be set. A type without a default upgrade falls back to
// order 0 and a gained value of 0, which for storage means that nothing can be picked up.
void MiningUserModel::Setup() {
    const auto& upgrades = CatalogsModel::pMiningUpgradesCatalog;
    const auto laser = upgrades->GetDefaultByType(MiningUpgradesCatalogItemValueObject::TYPE_LASER);
    const auto storage = upgrades->GetDefaultByType(MiningUpgradesCatalogItemValueObject::TYPE_STORAGE);
    pLaserUpgradeOrder = laser ? laser->Order : 0;
    pStorageUpgradeOrder = storage ? storage->Order : 0;
    pCurrentBotStorage = 0;
    pLaserMultiplier = laser ? laser->GainedValue : 0;
    pStorageAmount = storage ? ToInt32(storage->GainedValue) : 0;
    pFirstTimeCannotCarry = true;
    pCanCarryMoreCrystals = true;
    mDeepestMined = 0;
    pCurrentPlayerDepth = 0;
    mCurrentCrystals.clear();
    mTotalCrystals.clear();
}

void MiningUserModel::Clean() {
    // The depth reached unlocks items through the depth requirements, so it must not carry over to the next player;
    // the rest goes too, as a mining scene would set it up afresh.
    mCurrentCrystals.clear();
    mTotalCrystals.clear();
    mDeepestMined = 0;
    pCurrentBotStorage = 0;
    pLaserMultiplier = std::numeric_limits<double>::quiet_NaN();
    pStorageAmount = 0;
    pCanCarryMoreCrystals = false;
    pFirstTimeCannotCarry = true;
    pLaserUpgradeOrder = 0;
    pStorageUpgradeOrder = 0;
    pCurrentPlayerDepth = 0;
}

void MiningUserModel::AddCrystal(std::string_view id) {
    if (pCurrentBotStorage >= pStorageAmount) {
        return;
    }
    ++mCurrentCrystals[std::string(id)];
    ++pCurrentBotStorage;
    // With a capacity of 10 and 9 carried, this crystal is accepted and the flag turns false; the
    // next call returns early.
    pCanCarryMoreCrystals = pCurrentBotStorage < pStorageAmount;
}

int32_t MiningUserModel::GetTotalAmount(std::string_view id) const {
    return AmountIn(mTotalCrystals, id);
}

int32_t MiningUserModel::GetCurrentAmount(std::string_view id) const {
    return AmountIn(mCurrentCrystals, id);
}

// Upgrades of other types are ignored. The null check lives here, so direct callers of the two
// setters must pass a real upgrade.
void MiningUserModel::SetUpgrade(const Ref<MiningUpgradesCatalogItemValueObject>& upgrade) {
    if (!upgrade) {
        return;
    }
    if (upgrade->UpgradeType == MiningUpgradesCatalogItemValueObject::TYPE_LASER) {
        SetLaserUpgrade(upgrade);
    } else if (upgrade->UpgradeType == MiningUpgradesCatalogItemValueObject::TYPE_STORAGE) {
        SetStorageUpgrade(upgrade);
    }
}

void MiningUserModel::SetLaserUpgrade(const Ref<MiningUpgradesCatalogItemValueObject>& upgrade) {
    pLaserMultiplier = upgrade->GainedValue;
    pLaserUpgradeOrder = upgrade->Order;
}

void MiningUserModel::SetStorageUpgrade(const Ref<MiningUpgradesCatalogItemValueObject>& upgrade) {
    pStorageAmount = ToInt32(upgrade->GainedValue);
    pStorageUpgradeOrder = upgrade->Order;
    // A larger storage can free room in a full bot: 10 carried of 10 is full, but 10 of 20 is not.
    pCanCarryMoreCrystals = pCurrentBotStorage < pStorageAmount;
}

bool MiningUserModel::OwnsUpgrade(const Ref<BaseCatalogItemValueObject>& item) const {
    const auto upgrade = As<MiningUpgradesCatalogItemValueObject>(item);
    if (!upgrade) {
        return false;
    }
    if (upgrade->UpgradeType == MiningUpgradesCatalogItemValueObject::TYPE_LASER) {
        return upgrade->Order == pLaserUpgradeOrder;
    }
    if (upgrade->UpgradeType == MiningUpgradesCatalogItemValueObject::TYPE_STORAGE) {
        return upgrade->Order == pStorageUpgradeOrder;
    }
    return false;
}

// The totals in mTotalCrystals are left alone: what was extracted earlier survives the death.
void MiningUserModel::OnUserDeath() {
    pCanCarryMoreCrystals = true;
    pCurrentBotStorage = 0;
    mCurrentCrystals.clear();
}

void MiningUserModel::ExtractAllLoot(bool awardCrystals) {
    pCurrentBotStorage = 0;
    int32_t tokens = 0;
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    for (auto& [id, carried] : mCurrentCrystals) {
        if (carried <= 0) {
            continue;
        }
        const int32_t count = carried;
        mTotalCrystals[id] += count;
        // Zeroed in place, as erasing the entry would invalidate the loop's iterator; the check
        // above skips such leftovers at the next extraction.
        carried = 0;
        const auto collectible =
            As<CollectibleCatalogItemValueObject>(CatalogsModel::pCollectiblesCatalog->GetValueObject(id));
        // Three crystals of 5 tokens each are worth 15; an id without a collectible is worth 0 but
        // still counts in the totals.
        const int32_t worth = collectible ? collectible->MiningTokens * count : 0;
        if (root) {
            root->EnqueueBottomGameNotification(GameNotificationCollectiblePickup::CreateMessage(collectible, count));
        }
        tokens += worth;
        if (user && awardCrystals) {
            user->Inventory->AddItem(id, count, InventoryModel::TYPE_PERMANENT);
        }
        // The token payout does not depend on awardCrystals, which governs just the permanent
        // crystal items.
        if (user && worth > 0) {
            user->Inventory->AddItem(MATERIAL_TOKEN, worth, InventoryModel::TYPE_SESSION);
        }
    }
    if (root) {
        root->EnqueueBottomGameNotification(GameNotificationMaterialPickup::CreateMessage(
            CatalogsModel::pCraftingMaterialsCatalog->GetValueObject(MATERIAL_TOKEN), tokens));
    }
    pCanCarryMoreCrystals = true;
    pFirstTimeCannotCarry = true;
}

void MiningUserModel::OnDepthLevelMined(int32_t depth) {
    mDeepestMined = std::max(mDeepestMined, depth);
}

}  // namespace tl
