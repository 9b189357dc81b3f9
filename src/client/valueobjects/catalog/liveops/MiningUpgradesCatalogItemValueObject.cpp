/*
 * Loads a mining upgrade step and answers whether the player may have it and can pay for it. The
 * lock comes from the depth condition among the buy rules, the price from the first entry of the
 * buy cost. The two checks are separate: CanBuyUpgrade does not look at the depth.
 */
#include "client/valueobjects/catalog/liveops/MiningUpgradesCatalogItemValueObject.h"

#include <limits>

#include "base/Numbers.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/requirements/RequirementCollection.h"
#include "client/online/catalogs/requirements/Requirements.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/services/BuyType.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/collections/KeyValue.h"
#include "client/utils/collections/KeyValueCollection.h"

namespace tl {

void MiningUpgradesCatalogItemValueObject::LoadFromObject(const Value& object) {
    using namespace catalog;
    BaseUpgradeableCatalogItemValueObject::LoadFromObject(object);
    // NaN keeps a missing value apart from a real 0; test it with isnan, since NaN compares
    // unequal even to itself.
    GainedValue = ReadNumber(object, "GainedValue", std::numeric_limits<double>::quiet_NaN());
    Color = ToUint32(ReadNumber(object, "Color", 0));
    UiColor = ToUint32(ReadNumber(object, "UiColor", 0));
}

CatalogSpace* MiningUpgradesCatalogItemValueObject::catalogSpace() const {
    return &CatalogSpace::CATALOG_SPACE_MINING_UPGRADES;
}

const BuyType* MiningUpgradesCatalogItemValueObject::GetBuyType() const {
    return &BuyType::MINING_UPGRADES;
}

Ref<GameAction> MiningUpgradesCatalogItemValueObject::GetBuyAction() const {
    return GameAction::BUY_TEMPORARY_ITEM;
}

// Without a depth condition the step is not locked.
bool MiningUpgradesCatalogItemValueObject::IsLevelLocked() {
    const auto depth = BuyRules()->GetConditionByClass<RequirementMiningDepth>();
    return depth && !depth->Validate();
}

int32_t MiningUpgradesCatalogItemValueObject::unlockLevel() {
    const auto depth = BuyRules()->GetConditionByClass<RequirementMiningDepth>();
    return depth ? ToInt32(depth->NeededValue()) : 0;
}

// Without a user or an inventory the held amount counts as 0. For a price of 50, holding 50 is
// enough and 49 is not.
bool MiningUpgradesCatalogItemValueObject::CanBuyUpgrade() {
    const auto type = getMaterialCostType();
    if (!type) {
        return true;
    }
    const Ref<UserModel>& user = GameModels::pUser;
    const int32_t held = user && user->Inventory ? user->Inventory->GetAmount(*type) : 0;
    return held >= getMaterialCostAmount();
}

// Only the first cost entry counts, here and in getMaterialCostAmount, so type and amount describe
// the same entry.
std::optional<std::string> MiningUpgradesCatalogItemValueObject::getMaterialCostType() {
    const Ref<KeyValue> first = BuyCost() ? BuyCost()->GetFirstValue() : nullptr;
    return first ? std::optional<std::string>(first->pKey) : std::nullopt;
}

int32_t MiningUpgradesCatalogItemValueObject::getMaterialCostAmount() {
    const Ref<KeyValue> first = BuyCost() ? BuyCost()->GetFirstValue() : nullptr;
    return first ? ToInt32(first->pValue) : 0;
}

}  // namespace tl
