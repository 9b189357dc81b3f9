/*
 * Works out what the player can do with a catalogue item and explains a refusal as text or as a
 * popup. `Process` runs its tests in a fixed order and stops at the first match: in use, owned,
 * craftable, upgradeable, and finally for sale or locked, as the buy rules decide. The verdict is
 * the pair `pType` and `pSubType`, which `GetLockedReason` and `ShowFeedback` read together. They
 * judge nothing anew, so they describe the state at the last `Process` or `ProcessPrefab` call.
 */
#include "client/utils/ItemTransactionData.h"

#include <algorithm>

#include "client/commonui/popups/NotEnoughLevelPopup.h"
#include "client/commonui/popups/NotOnWebPopup.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/requirements/RequirementCollection.h"
#include "client/online/catalogs/requirements/Requirements.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/CurrencyModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/utils/collections/KeyValue.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePassiveSkillCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/liveops/BaseUpgradeableCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/CraftingRecipeCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/MiningUpgradesCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/WheelPrizeCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {

namespace {

constexpr int32_t MINING_GAME_MODE = 8;
constexpr std::string_view HARD_CURRENCY = "hard";
constexpr std::string_view OOPS_TITLE = "DLVMOBILE_OOPS";

Ref<ItemTransactionData> MakeGeneric(int32_t subType) {
    auto record = New<ItemTransactionData>();
    record->pType = ItemTransactionData::TYPE_AVAILABLE_TO_BUY;
    record->pSubType = subType;
    return record;
}

// Whether the rule of that class is among the item's rules and fails now.
template <class Rule>
bool Fails(const Ref<RequirementCollection>& rules) {
    // A rule class that the item does not carry counts as not failing, so it can never be named as
    // the reason for a lock.
    const Ref<Rule> rule = rules->GetConditionByClass<Rule>();
    return rule && !rule->Validate();
}

void ShowMessage(std::string_view message) {
    SimpleTextPopup::OpenWith(std::string(message), std::string(OOPS_TITLE));
}

}  // namespace

// All callers share this one record, built on the first call, so a change made by one holder is
// seen by the others. The item link is cleared each time because the record stands for a shortfall
// without an item. Its type and subtype make `GetLockedReason` return the coins text.
const Ref<ItemTransactionData>& ItemTransactionData::GetGenericNoMoney() {
    static const Ref<ItemTransactionData> generic = MakeGeneric(SUB_TYPE_NOT_ENOUGH_MONEY);
    generic->pItem = nullptr;
    return generic;
}

const Ref<ItemTransactionData>& ItemTransactionData::GetGenericNoHard() {
    static const Ref<ItemTransactionData> generic = MakeGeneric(SUB_TYPE_NOT_ENOUGH_HARD_CURRENCY);
    generic->pItem = nullptr;
    return generic;
}

// Shared in the same way as the money record, but explained by the other route: `ShowFeedback` has
// a message for missing tickets, while `GetLockedReason` returns none.
const Ref<ItemTransactionData>& ItemTransactionData::GetGenericNoWheelTicket() {
    static const Ref<ItemTransactionData> generic = MakeGeneric(SUB_TYPE_NOT_ENOUGH_WHEEL_TICKETS);
    generic->pItem = nullptr;
    return generic;
}

// The object being edited decides: a passive skill is looked up in the vehicle's skills, a
// landscape or skydome is compared with the world's current one. Without an object of the fitting
// kind, and for other kinds of item, the answer is no.
bool ItemTransactionData::IsInUse(const Ref<BaseCatalogItemValueObject>& item,
                                  const Ref<UserContentValueObject>& extraData) {
    if (As<VehiclePassiveSkillCatalogItemValueObject>(item)) {
        const auto robot = As<UserVehicleValueObject>(extraData);
        // The skill list may be absent, so it is tested before it is searched.
        return robot && robot->ParsedPassiveSkills &&
               std::ranges::find(*robot->ParsedPassiveSkills, item->UniqueId) != robot->ParsedPassiveSkills->end();
    }
    const auto world = As<UserArenaValueObject>(extraData);
    if (As<WorldLandscapeCatalogItemValueObject>(item)) {
        return world && world->LandscapeUniqueId == item->UniqueId;
    }
    if (As<WorldSkydomeCatalogItemValueObject>(item)) {
        return world && world->SkydomeUniqueId == item->UniqueId;
    }
    return false;
}

bool ItemTransactionData::IsOwned(const Ref<BaseCatalogItemValueObject>& item) {
    // The exceptions must come before the general fake-item test, or an extra-photos item that is
    // also a fake item would count as owned. Answering no lets these items go on to the later
    // tests in `Process`.
    if (As<FakeExtraPhotosCatalogItemValueObject>(item) || As<CollectibleCatalogItemValueObject>(item)) {
        return false;
    }
    if (As<FakeCatalogItemValueObject>(item)) {
        return true;
    }
    return GameModels::PlayerOwns(item->Id);
}

// The order of the tests matters: an item the player owns is reported as owned even when its buy
// rules fail now, and an item in use is reported as in use without asking about ownership.
void ItemTransactionData::Process(const Ref<BaseCatalogItemValueObject>& item,
                                  const Ref<UserContentValueObject>& extraData) {
    pItem = item;
    if (!item) {
        return;
    }
    // Set before the first early return, so the flag is also right for items in use or owned.
    pIsVip = item->IsVip();
    if (IsInUse(item, extraData)) {
        pType = TYPE_IN_USE;
        return;
    }
    if (IsOwned(item)) {
        pType = TYPE_OWNED;
        return;
    }
    // A recipe is settled here, so its buy rules and buy cost are not consulted.
    if (const auto recipe = As<CraftingRecipeCatalogItemValueObject>(item)) {
        pType = TYPE_AVAILABLE_TO_CRAFT;
        const bool mining = std::ranges::find(recipe->GameModes, MINING_GAME_MODE) != recipe->GameModes.end();
        // Readiness is asked first; the game modes only choose which shortage to name. A recipe
        // that is not ready gives SUB_TYPE_NOT_ENOUGH_MINING_TOKENS with modes {1, 8} and
        // SUB_TYPE_NOT_ENOUGH_MATERIALS with {1}.
        pSubType = recipe->IsReadyForCrafting() ? SUB_TYPE_ENOUGH_MATERIALS
                   : mining                     ? SUB_TYPE_NOT_ENOUGH_MINING_TOKENS
                                                : SUB_TYPE_NOT_ENOUGH_MATERIALS;
        return;
    }
    if (const auto upgrade = As<BaseUpgradeableCatalogItemValueObject>(item)) {
        pType = TYPE_AVAILABLE_TO_UPGRADE;
        // Same scheme as for recipes, except that the item's class instead of its game modes tells
        // a mining shortage from a materials one.
        pSubType = upgrade->CanBuyUpgrade()                         ? SUB_TYPE_ENOUGH_MATERIALS
                   : As<MiningUpgradesCatalogItemValueObject>(item) ? SUB_TYPE_NOT_ENOUGH_MINING_TOKENS
                                                                    : SUB_TYPE_NOT_ENOUGH_MATERIALS;
        return;
    }
    pType = TYPE_AVAILABLE_TO_BUY;
    // The cost is looked at only once the rules pass, so a locked item never reports a shortfall.
    if (item->BuyRules()->Validate()) {
        processForSale(item);
    } else {
        processLocked(item);
    }
}

void ItemTransactionData::processForSale(const Ref<BaseCatalogItemValueObject>& item) {
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<KeyValueCollection>& cost = item->BuyCost();
    // A price in inventory items is judged by its first entry: with a price of 5, holding 5 is
    // enough and holding 4 is not. A missing user counts as holding 0. Wheel prizes get their own
    // pair of subtypes so that `ShowFeedback` can speak of tickets.
    if (item->IsNonCurrencyCost()) {
        const Ref<KeyValue> first = cost->GetFirstValue();
        const int32_t held = user ? user->Inventory->GetAmount(first->pKey) : 0;
        const bool enough = held >= first->pValue;
        if (As<WheelPrizeCatalogItemValueObject>(item)) {
            pSubType = enough ? SUB_TYPE_ENOUGH_WHEEL_TICKETS : SUB_TYPE_NOT_ENOUGH_WHEEL_TICKETS;
        } else {
            pSubType = enough ? SUB_TYPE_ENOUGH_MATERIALS : SUB_TYPE_NOT_ENOUGH_MATERIALS;
        }
        return;
    }
    // An empty cost is affordable even without a user; any other cost needs a user whose
    // currencies contain it.
    if (cost->IsEmpty() || (user && user->Currency->Values->ContainsKeyValueCollection(cost))) {
        pSubType = SUB_TYPE_ENOUGH_MONEY;
    } else {
        // A cost that names hard currency is reported as a hard currency shortfall, even if it
        // names another currency too.
        pSubType = cost->HasKey(HARD_CURRENCY) ? SUB_TYPE_NOT_ENOUGH_HARD_CURRENCY : SUB_TYPE_NOT_ENOUGH_MONEY;
    }
}

void ItemTransactionData::processLocked(const Ref<BaseCatalogItemValueObject>& item) {
    pType = TYPE_LOCKED;
    const Ref<RequirementCollection>& rules = item->BuyRules();
    // The first failing rule in this order gives the reason. An item that fails both level and VIP
    // is reported as locked by level, so the player gets the level popup and not the VIP text.
    if (Fails<RequirementUserLevel>(rules)) {
        pSubType = SUB_TYPE_LOCKED_BY_LEVEL;
    } else if (Fails<RequirementContentQuantity>(rules)) {
        pSubType = SUB_TYPE_LOCKED_BY_CONTENT_QUANTITY;
    } else if (Fails<RequirementUserVip>(rules)) {
        pSubType = SUB_TYPE_LOCKED_BY_VIP;
    } else if (Fails<RequirementNoWeb>(rules)) {
        pSubType = SUB_TYPE_LOCKED_BY_PLATFORM;
    }
}

// A prefab has no price or rules to judge, so the subtype is set to a value for which neither
// `GetLockedReason` nor `ShowFeedback` has an explanation. A null prefab ends as in use.
void ItemTransactionData::ProcessPrefab(const Ref<UserPrefabValueObject>& prefab) {
    pPrefab = prefab;
    pIsVip = false;
    pSubType = SUB_TYPE_ENOUGH_MONEY;
    pType = prefab && prefab->isOwn() ? TYPE_OWNED : TYPE_IN_USE;
}

std::optional<std::string> ItemTransactionData::GetLockedReason() const {
    if (pType == TYPE_LOCKED && pSubType == SUB_TYPE_LOCKED_BY_VIP) {
        // The link to the item is weak, so the item may be gone by now; then there is no text to
        // return.
        const Ref<BaseCatalogItemValueObject> item = pItem.lock();
        return item ? std::optional<std::string>(localize(item->GetVipOnlyLocale())) : std::nullopt;
    }
    if (pType == TYPE_LOCKED && pSubType == SUB_TYPE_LOCKED_BY_PLATFORM) {
        return localize("KT_NOT_ON_WEB");
    }
    // Of the buying shortfalls only coins and diamonds have a text here; materials and tickets are
    // explained by `ShowFeedback`.
    if (pType == TYPE_AVAILABLE_TO_BUY && pSubType == SUB_TYPE_NOT_ENOUGH_MONEY) {
        return localize("KT_NOT_ENOUGH_COINS_TEXT");
    }
    if (pType == TYPE_AVAILABLE_TO_BUY && pSubType == SUB_TYPE_NOT_ENOUGH_HARD_CURRENCY) {
        return localize("KT_NOT_ENOUGH_DIAMONDS_TEXT");
    }
    return std::nullopt;
}

// Complements `GetLockedReason`: currency shortfalls, VIP locks and content quantity locks open no
// popup here, whereas a platform lock is covered by both methods.
void ItemTransactionData::ShowFeedback() const {
    // Recipes and upgrades share their shortage subtypes, so both types are treated alike below.
    // The materials message also serves items for sale, because `processForSale` can set that
    // subtype for a price in inventory items.
    const bool crafting = pType == TYPE_AVAILABLE_TO_CRAFT || pType == TYPE_AVAILABLE_TO_UPGRADE;
    if ((pType == TYPE_AVAILABLE_TO_BUY || crafting) && pSubType == SUB_TYPE_NOT_ENOUGH_MATERIALS) {
        ShowMessage("KT_NOT_ENOUGH_MATERIALS");
    } else if (pType == TYPE_AVAILABLE_TO_BUY && pSubType == SUB_TYPE_NOT_ENOUGH_WHEEL_TICKETS) {
        ShowMessage("KT_WHEEL_NOT_ENOUGH_TICKES");
    } else if (crafting && pSubType == SUB_TYPE_NOT_ENOUGH_MINING_TOKENS) {
        ShowMessage("KT_MINING_NOT_ENOUGH_MATERIALS");
    } else if (pType == TYPE_LOCKED && pSubType == SUB_TYPE_LOCKED_BY_LEVEL) {
        NotEnoughLevelPopup::OpenWithLevelLock(pItem.lock());
    } else if (pType == TYPE_LOCKED && pSubType == SUB_TYPE_LOCKED_BY_PLATFORM) {
        NotOnWebPopup::OpenItem(pItem.lock());
    }
}

}  // namespace tl
