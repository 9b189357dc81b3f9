/*
 * Translates the mining game's messages between the wire and the client. Requests pack their
 * arguments by position; most receivers do the reverse and hand their callback a list whose order
 * is fixed here, so handlers depend on it. Two paths also change the player's models: a bought
 * upgrade and the rewards of a chest. Both look items up in the catalogues, update the mining data
 * or inventory, announce the result and only then let the callback have its value.
 */
#include "client/online/connections/sfs/extension/mining/MiningMessages.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/notifications/GameNotificationGeneric.h"
#include "client/commonui/notifications/GameNotificationPickups.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/game/scenes/mining/chests/MiningChest.h"
#include "client/game/scenes/mining/chests/MiningChestsHandler.h"
#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/BaseCatalogItemCollection.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/progress/MiningUserModel.h"
#include "client/online/models/room/LavaStateData.h"
#include "client/online/models/room/MiningGameData.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/liveops/MiningUpgradesCatalogItemValueObject.h"
#include "protocol/WireValue.h"

namespace tl {
namespace {

// Reads one argument from a list, or takes a bare value for whatever index is asked. A request
// with a single argument can thus be sent with 5 as well as with [5].
int32_t MiningArgInt(const Value& args, size_t index) {
    return args.isList() ? args.at(index).asInt() : args.asInt();
}

void MiningCall(const ReceiverCallback& callback, const Value& value) {
    if (callback) {
        // The copy keeps the callable alive while it runs, even if the handler clears or replaces
        // the callback this reference points to.
        ReceiverCallback held = callback;
        held(value);
    }
}

/// A catalogue item named by the number of its space and its unique id; null when either is unknown.
Ref<BaseCatalogItemValueObject> MiningCatalogItem(int32_t space, int32_t uniqueId) {
    const CatalogSpace* catalogSpace = CatalogSpace::FromInt(space);
    if (!catalogSpace || !catalogSpace->catalog) {
        return nullptr;
    }
    return catalogSpace->catalog->GetByUniqueId(uniqueId);
}

/// One reward of a chest: a mining upgrade is fitted at once, anything else is held; either way it is announced.
void ApplyChestReward(const WireObject& reward, int32_t inventoryType) {
    Ref<BaseCatalogItemValueObject> item = MiningCatalogItem(reward.getInt(MiningChestRewardReceive::RESPONSE_CATALOG),
                                                             reward.getInt(MiningChestRewardReceive::RESPONSE_ID));
    if (!item) {
        return;
    }
    const int32_t amount = reward.getInt(MiningChestRewardReceive::RESPONSE_AMOUNT);
    const Ref<UserModel>& user = GameModels::pUser;
    // An upgrade goes to the mining data and not to the inventory, so inventoryType has no effect
    // on it and the amount shows only in the notice.
    if (auto upgrade = As<MiningUpgradesCatalogItemValueObject>(item)) {
        if (user && user->MiningData) {
            user->MiningData->SetUpgrade(upgrade);
        }
    } else if (user && user->Inventory) {
        user->Inventory->AddItem(item, amount, inventoryType);
    }
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    if (root) {
        // An amount of 3 and a localized name of "Iron" give "+3 Iron".
        const std::string text = "+" + std::to_string(amount) + " " + localize(item->Name);
        root->EnqueueBottomGameNotification(GameNotificationGeneric::CreateMessage(item->GetPreviewViewId(), text));
    }
}

void ApplyChestRewards(const WireObject& params, const char* key, int32_t inventoryType) {
    // Chests may bring one kind of reward without the other, so a missing key means no rewards of
    // that kind.
    if (!params.containsKey(key)) {
        return;
    }
    for (const WireValue& reward : params.getArray(key)) {
        if (reward.type() == WireType::Object) {
            ApplyChestReward(reward.asObject(), inventoryType);
        }
    }
}

/// A bought upgrade: fitted on the bot, held for the round and paid with its material.
void ApplyBoughtUpgrade(const Ref<MiningUpgradesCatalogItemValueObject>& upgrade) {
    const Ref<UserModel>& user = GameModels::pUser;
    if (!user) {
        return;
    }
    if (user->MiningData) {
        // The upgrade's type chooses the slot to fill; a type that is neither laser nor storage
        // leaves both slots alone but still enters the inventory below.
        if (upgrade->UpgradeType == MiningUpgradesCatalogItemValueObject::TYPE_LASER) {
            user->MiningData->SetLaserUpgrade(upgrade);
        } else if (upgrade->UpgradeType == MiningUpgradesCatalogItemValueObject::TYPE_STORAGE) {
            user->MiningData->SetStorageUpgrade(upgrade);
        }
    }
    if (user->Inventory) {
        // Item and material both move in the session inventory, not the permanent one. An upgrade
        // without a material cost consumes nothing.
        user->Inventory->AddItem(upgrade, 1, InventoryModel::TYPE_SESSION);
        if (const std::optional<std::string> material = upgrade->getMaterialCostType()) {
            user->Inventory->Consume(*material, upgrade->getMaterialCostAmount(), InventoryModel::TYPE_SESSION);
        }
    }
    // Dispatched after the models have changed, so listeners read the new state; without a user it
    // is not reached.
    GameAction::BUY_TEMPORARY_ITEM->DispatchWithParams(Value(Ref<Object>(upgrade)));
}

}  // namespace

void BuyUpgradeExchange::FillParams(WireObject& params, const Value& args) {
    Ref<BaseCatalogItemValueObject> item = args.isList() ? args.at(0).asObjectOf<BaseCatalogItemValueObject>()
                                                         : args.asObjectOf<BaseCatalogItemValueObject>();
    // With no item the parameters stay empty and only the warning tells of it.
    if (!item) {
        LogWarn("an upgrade bought without its catalogue item");
        return;
    }
    const CatalogSpace* space = item->catalogSpace();
    params.putInt(PARAMETER_CATALOG_SPACE, space ? space->Value : 0);
    params.putInt(PARAMETER_ID, item->UniqueId);
}

Value BuyUpgradeExchange::ProcessResponse(const WireObject& reply) {
    const int32_t code = reply.getInt(RESULT_CODE);
    if (code == CODE_BOUGHT) {
        // The item is resolved from the reply's own keys, so the request keeps no state. If they
        // name no mining upgrade, the code is still returned but nothing is applied.
        if (auto upgrade = As<MiningUpgradesCatalogItemValueObject>(
                MiningCatalogItem(reply.getInt(PARAMETER_CATALOG_SPACE), reply.getInt(PARAMETER_ID)))) {
            ApplyBoughtUpgrade(upgrade);
        }
    }
    return Value(code);
}

void MiningLaserBeginRequest::FillParams(WireObject& params, const Value& args) {
    params.putInt(KEY_X, MiningArgInt(args, 0));
    params.putInt(KEY_Y, MiningArgInt(args, 1));
    params.putInt(KEY_Z, MiningArgInt(args, 2));
    params.putInt(KEY_FACE, MiningArgInt(args, 3));
}

void MiningChestRewardRequest::FillParams(WireObject& params, const Value& args) {
    params.putInt(POS_X, MiningArgInt(args, 0));
    params.putInt(POS_Y, MiningArgInt(args, 1));
    params.putInt(POS_Z, MiningArgInt(args, 2));
    params.putInt(ACTORID, MiningArgInt(args, 3));
    // Filling the request also tells the local chest that its loot was claimed, at the send and
    // before any reply. With no mining scene, or no chest at that position, only the parameters
    // are filled.
    const Ref<MiningScene> scene = MiningScene::current();
    const Ref<MiningChest> chest =
        scene && scene->pChestHandler
            ? scene->pChestHandler->GetChestAt(MiningArgInt(args, 0), MiningArgInt(args, 1), MiningArgInt(args, 2))
            : nullptr;
    if (chest) {
        chest->OnLootClaimed();
    }
}

void MiningTeleporterRequest::FillParams(WireObject& params, const Value& args) {
    params.putInt(ACTOR_ID, args.at(0).asInt());
    params.putBool(STATUS, args.at(1).asBool());
    params.putBool(IS_UP, args.at(2).asBool());
    // Positions arrive here as general numbers and are converted, where the laser and chest
    // requests read integers.
    params.putInt(X, ToInt32(args.at(3).asNumber()));
    params.putInt(Y, ToInt32(args.at(4).asNumber()));
    params.putInt(Z, ToInt32(args.at(5).asNumber()));
}

Value MiningGetLayersExchange::ProcessResponse(const WireObject& reply) {
    return Value(Ref<Object>(MiningGameData::FromSfsObject(reply)));
}

Value MiningGetLavaStateExchange::ProcessResponse(const WireObject& reply) {
    auto lava = New<LavaStateData>();
    lava->pLavaState = reply.getInt(LAVA_STATE);
    // The heights travel as doubles but are stored as whole numbers, unlike the times, which are
    // integers on the wire.
    lava->pLavaHeight = ToInt32(reply.getDouble(LAVA_HEIGHT));
    lava->pLavaTargetHeight = ToInt32(reply.getDouble(LAVA_TARGET_HEIGHT));
    lava->pLavaTime = reply.getInt(LAVA_TIME);
    lava->pLavaTimeSinceStart = reply.getInt(LAVA_TIME_SINCE_START);
    return Value(Ref<Object>(lava));
}

void MiningPetBaseSend::FillParams(WireObject& params, const Value& args) {
    params.putInt(PARAM_ID, MiningArgInt(args, 0));
}

void MiningLaserBeginReceive::Apply(const std::string&, const WireObject& params) {
    // Handlers read by position: actor, x, y, z, face, duration, progress. Progress alone is a
    // double.
    MiningCall(callback(),
               Value::MakeList({params.getInt(RESULT_ACTOR_ID), params.getInt(RESULT_X), params.getInt(RESULT_Y),
                                params.getInt(RESULT_Z), params.getInt(RESULT_FACE), params.getInt(RESULT_DURATION),
                                params.getDouble(RESULT_PROGRESS)}));
}

void MiningLaserEndReceive::Apply(const std::string&, const WireObject& params) {
    MiningCall(callback(), Value::MakeList({params.getInt(RESULT_ACTOR_ID), params.getInt(RESULT_DURATION)}));
}

void MiningBlockMinedReceive::Apply(const std::string&, const WireObject& params) {
    // One block can have several miners, so the actors form a nested list, empty when the key is
    // absent. Actors 4 and 9 at (1, 2, 3) with reward 7 give [[4, 9], 1, 2, 3, 7].
    Value actors = Value::MakeList();
    if (params.containsKey(RESULT_ACTOR_ID)) {
        for (const WireValue& actor : params.getArray(RESULT_ACTOR_ID)) {
            actors.push(actor.asInt());
        }
    }
    MiningCall(callback(),
               Value::MakeList({std::move(actors), params.getInt(RESULT_POSITION_X), params.getInt(RESULT_POSITION_Y),
                                params.getInt(RESULT_POSITION_Z), params.getInt(RESULT_REWARD_ID)}));
}

void MiningBotUpgradedReceive::Apply(const std::string&, const WireObject& params) {
    MiningCall(callback(), Value::MakeList({params.getInt(RESULT_ACTOR_ID), params.getInt(RESULT_UNIQUE_ID)}));
}

void MiningLavaSurgeReceive::Apply(const std::string&, const WireObject& params) {
    // State, height and duration, in that order; the height is a double on the wire and reaches
    // the handler as an integer.
    MiningCall(callback(), Value::MakeList({params.getInt(RESULT_STATE), ToInt32(params.getDouble(RESULT_HEIGHT)),
                                            params.getInt(RESULT_DURATION)}));
}

void MiningChestStateReceive::Apply(const std::string&, const WireObject& params) {
    // Returns early to spare building the list when nobody listens; MiningCall would drop it
    // anyway.
    if (!callback()) {
        return;
    }
    MiningCall(callback(),
               Value::MakeList({params.getInt(RESPONSE_X), params.getInt(RESPONSE_Y), params.getInt(RESPONSE_Z),
                                params.getInt(RESPONSE_STATE), params.getInt(RESPONSE_DURATION)}));
}

void MiningChestRewardReceive::Apply(const std::string&, const WireObject& params) {
    // Holds this receiver until the end: the models and notifications called below could release
    // it, and callback() is still read last.
    Ref<MiningChestRewardReceive> self(this);
    ApplyChestRewards(params, RESPONSE_TEMPORARY_REWARDS, InventoryModel::TYPE_SESSION);
    ApplyChestRewards(params, RESPONSE_REWARDS, InventoryModel::TYPE_PERMANENT);
    // Coins are only announced here; no balance is changed.
    if (params.containsKey(RESPONSE_COINS)) {
        if (const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot()) {
            root->EnqueueBottomGameNotification(
                GameNotificationCoinsPickup::CreateMessage(COINS_TEXT, params.getInt(RESPONSE_COINS)));
        }
    }
    // Called last and without data, so a handler finds the rewards already applied.
    MiningCall(callback(), Value());
}

void MiningTeleporterReceive::Apply(const std::string&, const WireObject& params) {
    // The order matches the arguments of MiningTeleporterRequest: actor, status, up, then x, y, z.
    MiningCall(callback(), Value::MakeList({params.getInt(RESULT_ACTOR_ID), params.getBool(RESULT_STATUS),
                                            params.getBool(RESULT_IS_UP), params.getInt(RESULT_X),
                                            params.getInt(RESULT_Y), params.getInt(RESULT_Z)}));
}

void DynamiteExplodedReceive::Apply(const std::string&, const WireObject& params) {
    MiningCall(callback(), Value::MakeList({params.getInt(RESPONSE_POS_X), params.getInt(RESPONSE_POS_Y),
                                            params.getInt(RESPONSE_POS_Z), params.getInt(RESPONSE_RADIUS)}));
}

void MiningPetBaseReceive::Apply(const std::string&, const WireObject& params) {
    // The pet's id is passed bare, not inside a list.
    MiningCall(callback(), Value(params.getInt(RESULT_PET_ID)));
}

}  // namespace tl
