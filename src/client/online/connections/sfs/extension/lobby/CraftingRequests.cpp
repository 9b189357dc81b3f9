/*
 * Sends a crafting recipe and turns the server's reply into inventory changes and announcements.
 * FillSend keeps the recipe and the temporary flag as the state; ProcessReply passes them to
 * ApplyCraft, which takes the ingredients, works out the reward by the recipe's type and adds it.
 * The announcements come after that, so their listeners find the inventory already changed. The
 * temporary flag picks one inventory type, session or permanent, for all that is taken and added.
 */
#include "client/online/connections/sfs/extension/lobby/CraftingRequests.h"

#include <vector>

#include "base/Numbers.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/collections/KeyValue.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/liveops/CraftingRecipeCatalogItemValueObject.h"
#include "protocol/WireValue.h"

namespace tl {
namespace {

constexpr const char* KEY_REWARD_IDS = "rci";
constexpr const char* KEY_REWARD_AMOUNTS = "rca";
constexpr const char* KEY_MAIN_REWARD = "mri";

// The entries go into the inventory; mainReward is what gets announced and offered to the scene,
// and may be null.
struct CraftReward {
    std::vector<Ref<UserInventoryEntryValueObject>> entries;
    Ref<BaseCatalogItemValueObject> mainReward;
};

// "Content" and "Random": the granted ids paired with their amounts, and the main one of them.
CraftReward ContentRewardOf(const CraftingRecipeCatalogItemValueObject& recipe, const WireObject& reply,
                            int32_t inventoryType) {
    CraftReward reward;
    const WireValue::Array& ids = reply.getArray(KEY_REWARD_IDS);
    const WireValue::Array& amounts = reply.getArray(KEY_REWARD_AMOUNTS);
    const double now = SFSConnection::GetLocalUtcTime();
    // Ids and amounts are paired by index and the shorter list ends the loop: three ids with two
    // amounts give two entries, and the third id is dropped.
    for (size_t index = 0; index < ids.size() && index < amounts.size(); ++index) {
        auto entry = UserInventoryEntryValueObject::CreateFrom(ids[index].asText(), amounts[index].asInt());
        // The time is read once before the loop, so entries of one craft share the same pGottenOn.
        entry->pGottenOn = now;
        entry->pInventoryType = inventoryType;
        reward.entries.push_back(entry);
    }
    std::string mainId = reply.getText(KEY_MAIN_REWARD);
    // The main reward is the "mri" id, else the first granted id, else the recipe's own ContentId.
    // With ids "a" and "b" and no "mri", "a" is looked up in the recipe's catalog space.
    if (mainId.empty()) {
        mainId = ids.empty() ? recipe.ContentId : ids.front().asText();
    }
    reward.mainReward = CatalogsModel::GetGameContentBy(mainId, recipe.ContentCatalogSpace);
    return reward;
}

CraftReward RewardOf(const CraftingRecipeCatalogItemValueObject& recipe, const WireObject& reply,
                     int32_t inventoryType) {
    // An unset type becomes an empty string, which is handled like an unknown one unless a
    // constant matches it: no entries and a null main reward.
    const std::string type = recipe.RewardType.value_or("");
    if (type == CraftingRecipeCatalogItemValueObject::REWARD_TYPE_CONTENT ||
        type == CraftingRecipeCatalogItemValueObject::REWARD_TYPE_RANDOM) {
        return ContentRewardOf(recipe, reply, inventoryType);
    }
    CraftReward reward;
    // Here "rca" is read as a single number, not as the array that the content types use. The
    // entries stay empty, so ApplyCraft adds no currency to the inventory.
    if (type == CraftingRecipeCatalogItemValueObject::REWARD_TYPE_CURRENCY) {
        // Shown only: the balance moves by the server's push.
        reward.mainReward = New<FakeCurrencyCatalogItemValueObject>(recipe.ContentId, reply.getInt(KEY_REWARD_AMOUNTS));
    }
    return reward;
}

}  // namespace

Value CraftItemExchange::FillSend(WireObject& params, const Value& args) {
    Ref<CraftingRecipeCatalogItemValueObject> recipe = args[0].asObjectOf<CraftingRecipeCatalogItemValueObject>();
    // A null recipe is sent as 0 and kept as null in the state, which ProcessReply checks for.
    params.putInt("u", recipe ? recipe->UniqueId : 0);
    return Value::MakeList({Value(recipe), Value(args[1].asBool())});
}

Ref<BaseCatalogItemValueObject> CraftItemExchange::ApplyCraft(const Ref<CraftingRecipeCatalogItemValueObject>& recipe,
                                                              const WireObject& reply, bool temporary) {
    const Ref<UserModel>& user = GameModels::pUser;
    // Leaves before anything is consumed, so without a recipe or a user the inventory is
    // untouched.
    if (!recipe || !user) {
        return nullptr;
    }
    const Ref<InventoryModel>& inventory = user->Inventory;
    const int32_t inventoryType = temporary ? InventoryModel::TYPE_SESSION : InventoryModel::TYPE_PERMANENT;
    const Ref<KeyValueCollection>& ingredients = recipe->Ingredients();
    // An unset ingredient list counts as empty, and the craft then takes nothing. Each pair holds
    // an item's key and the amount to consume.
    for (const Ref<KeyValue>& ingredient : ingredients->pValuesList.value_or(KeyValueCollection::Entries())) {
        inventory->Consume(ingredient->pKey, ToInt32(ingredient->pValue), inventoryType);
    }
    CraftReward reward = RewardOf(*recipe, reply, inventoryType);
    // A recipe that is not repeatable is itself added once, to the same inventory type as its
    // rewards.
    if (!recipe->Repeatable) {
        inventory->AddItem(recipe, 1, inventoryType);
    }
    for (const Ref<UserInventoryEntryValueObject>& entry : reward.entries) {
        inventory->AddValue(entry);
    }
    return reward.mainReward;
}

Value CraftItemExchange::ProcessReply(const WireObject& reply, const Value& state) {
    Ref<CraftingRecipeCatalogItemValueObject> recipe = state[0].asObjectOf<CraftingRecipeCatalogItemValueObject>();
    const bool temporary = state[1].asBool();
    Ref<BaseCatalogItemValueObject> mainReward = ApplyCraft(recipe, reply, temporary);
    // ApplyCraft accepts a null recipe, but the steps below dereference it.
    if (!recipe) {
        return Value();
    }
    // A null main reward skips this action and the scene's ContentBought, while the recipe's own
    // action and the sound still go ahead.
    if (temporary && mainReward) {
        GameAction::BUY_TEMPORARY_ITEM->DispatchWithParams(Value(mainReward));
    }
    if (Ref<GameAction> action = recipe->GetBuyAction()) {
        action->DispatchWithParams(Value(recipe));
    }
    Soma::GetInstance()->PlaySound(SoundConfig::COLLECTIBLE_CRAFT_CLAIMED());
    Ref<BaseScene> scene = BaseScene::current();
    // A reply can arrive when there is no current scene or it has no context, so both are checked
    // before the offer.
    if (mainReward && scene && scene->sceneContext()) {
        scene->sceneContext()->ContentBought(mainReward);
    }
    return Value();
}

}  // namespace tl
