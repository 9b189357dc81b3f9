/*
 * Sends the player's requests: purchases, crafting, rewards, settings and placed items. Account
 * matters go over the persistent connection and matters of the running game over the active game
 * connection, while a current tutorial scene takes over upgrades, temporary crafting and placed
 * items itself. Exchanges report back through callbacks; messages sent with SendOnly do not.
 * Claims, redemptions and player effects change the local model at once, ahead of the server, and
 * a refused claim is put right by fetching the collects again.
 */
#include "client/online/services/UserService.h"

#include <algorithm>
#include <string>
#include <vector>

#include "client/commonui/ui/browser/BrowserDataProviderParameters.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/tutorial/ITutorialScene.h"
#include "client/game/scenes/tutorial/TutorialScene.h"
#include "client/managers/application/ApplicationRaterController.h"
#include "client/managers/crossproduct/CrossProductDataActiveUser.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/CraftingMaterialsCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/progress/CollectValueObject.h"
#include "client/online/models/progress/CollectsModel.h"
#include "client/online/models/progress/UserEffectsModel.h"
#include "client/online/services/distribution/ServletInvoke.h"
#include "client/social/IFriend.h"
#include "client/social/MingleronHandler.h"
#include "client/social/session/FriendFactory.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/errors/ServerError.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/CraftingRecipeCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"

namespace tl {
namespace {

constexpr std::string_view LATEST_ROBOT_SERVLET = "clusterstat/user/getlatestrobot";

// An empty callback stays empty, so the connection is not handed a wrapper that would call
// nothing.
ExchangeCallback WithoutValue(const Callback<void()>& callback) {
    if (!callback) {
        return nullptr;
    }
    return ExchangeCallback([callback](const Value&) { callback(); });
}

// Turns a failure into the same plain call as a success, for callers that only wait for the
// exchange to be over.
ExchangeErrorCallback WithoutError(const Callback<void()>& callback) {
    if (!callback) {
        return nullptr;
    }
    return ExchangeErrorCallback([callback](const Ref<ServerError>&) { callback(); });
}

// The senders of the pending collects whose profiles the platform client has not told yet (none cached, or one
// without a name), once each in the order they are first met.
std::vector<std::string> UnknownCollectSenders(MingleronHandler& platform) {
    std::vector<std::string> unknown;
    const Ref<UserModel>& user = GameModels::pUser;
    if (!user) {
        return unknown;
    }
    for (const Ref<CollectValueObject>& collect : user->Collects->pValues) {
        for (const Ref<CollectSenderValueObject>& sender : collect->Senders) {
            const std::string& id = sender->SenderProfileId();
            // The order matters: contains is asked first, so the cached user is looked up only for
            // an id the factory holds.
            const bool known =
                platform.GetFriendsFactory()->contains(id) && platform.GetUserFromCache(id)->name().has_value();
            // A sender without an id cannot be asked for and is skipped. The search through the
            // list so far keeps ids unique and in order: "a", "b", "a" gives "a", "b".
            if (!id.empty() && !known && std::ranges::find(unknown, id) == unknown.end()) {
                unknown.push_back(id);
            }
        }
    }
    return unknown;
}

// Refreshes all senders, not just those whose profiles were loaded, and looks the player up anew
// because it may run long after the collects arrived. Without a player it goes straight to the
// callback.
void RefreshCollectSenders(const Callback<void()>& callback) {
    if (const Ref<UserModel>& user = GameModels::pUser) {
        for (const Ref<CollectValueObject>& collect : user->Collects->pValues) {
            for (const Ref<CollectSenderValueObject>& sender : collect->Senders) {
                sender->refresh();
            }
        }
    }
    if (callback) {
        callback();
    }
}

// The collects popup names who sent each reward: the senders' profiles are loaded before the callback when the
// platform client does not know them yet. A failed load reaches the fail callback alone.
void LoadCollectSenders(const Callback<void()>& callback, const UserService::ErrorCallback& failCallback) {
    const Ref<MingleronHandler> platform = MingleronHandler::Current();
    // Without a platform client the list is empty, so the method returns below with the senders as
    // they are. That also guarantees that platform is set where the profiles are requested.
    const std::vector<std::string> unknown = platform ? UnknownCollectSenders(*platform) : std::vector<std::string>();
    if (unknown.empty()) {
        RefreshCollectSenders(callback);
        return;
    }
    platform->GetUsersByProfileIdsFailable(unknown, Callback<void()>([callback] { RefreshCollectSenders(callback); }),
                                           MingleronHandler::RestFailure([failCallback](const Ref<RestError>&) {
                                               if (failCallback) {
                                                   // The platform's own error type does not fit this
                                                   // callback, so the cause is replaced by the general
                                                   // server error.
                                                   failCallback(ServerError::Unknown);
                                               }
                                           }));
}

}  // namespace

void UserService::GetUserData(const std::string& userName, const Callback<void()>& onSuccess,
                              const ErrorCallback& onError) {
    persistentConnection()->SendExchange(SFSCommand::GET_USER_DATA, WithoutValue(onSuccess), onError,
                                         Value::MakeList({Value(userName)}));
}

void UserService::GetUserProfileFromFriend(const Ref<IFriend>& other, const Callback<void(const Value&)>& callback,
                                           const ErrorCallback& onError) {
    persistentConnection()->SendExchange(SFSCommand::GET_USER_PROFILE, callback, onError,
                                         Value::MakeList({Value(other)}));
}

void UserService::UserOutOfBounds() {
    activeGameConnection()->SendOnlyNoParams(SFSCommand::OUT_OF_BOUNDS_KILL);
}

void UserService::GetUserVehicles(const Callback<void()>& onSuccess, const ErrorCallback& onError) {
    persistentConnection()->SendExchangeNoParams(SFSCommand::GET_USER_VEHICLES, WithoutValue(onSuccess), onError);
}

void UserService::GetNewCollects(const Callback<void()>& callback, const ErrorCallback& failCallback) {
    // The reply's value is not used: LoadCollectSenders reads the collects from the player model,
    // so they have to be there when this runs. The fail callback serves both stages, the exchange
    // and the loading of the profiles.
    ExchangeCallback onCollects([callback, failCallback](const Value&) { LoadCollectSenders(callback, failCallback); });
    persistentConnection()->SendExchangeNoParams(SFSCommand::GET_COLLECTS_V3, onCollects, failCallback);
}

void UserService::HasAnyCollects(const Callback<void()>& callback) {
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<SFSLobbyConnection> lobby = persistentConnection();
    // An error, also that of a lobby that goes before its answer, says nothing of the collects: whoever waits (a
    // scene's preparation) goes on, and the collects stay due, to be asked for at the next lobby. A lobby that is
    // down or not yet logged in again (while the game reconnects) is not asked.
    if (user && user->Collects->NeedsUpdate() && lobby && lobby->IsLoggedIn()) {
        // Answer and error both lead to the one callback, and the return keeps it from running a
        // second time below.
        lobby->SendExchangeNoParams(SFSCommand::HAS_COLLECTS_V3, WithoutValue(callback), WithoutError(callback));
        return;
    }
    // Nothing to ask, so the callback runs before this method returns; callers must be ready for
    // that.
    if (callback) {
        callback();
    }
}

void UserService::ClaimAllCollects(const ErrorCallback& failCallback) {
    if (const Ref<UserModel>& user = GameModels::pUser) {
        // A copy, because ClaimLocally removes each collect from the model's list, which would
        // invalidate an iteration over the original.
        const std::vector<Ref<CollectValueObject>> pending = user->Collects->pValues;
        for (const Ref<CollectValueObject>& collect : pending) {
            ClaimLocally(collect);
        }
    }
    // Sent even when no collect was pending locally, so the server's view decides what there is to
    // claim.
    ClaimAllCollectsV3(failCallback);
}

void UserService::ClaimAllCollectsV3(const ErrorCallback& failCallback) {
    std::vector<int32_t> types;
    // Types are numbered from 1 and the count itself is included: a count of 3 gives 1, 2, 3. A
    // new collect type is claimed here only once the count covers it.
    for (int32_t type = 1; type <= COLLECT_TYPE_COUNT; ++type) {
        types.push_back(type);
    }
    SendClaim(types, failCallback);
}

void UserService::ClaimCollect(const Ref<CollectValueObject>& collect, const ErrorCallback& failCallback) {
    if (!collect) {
        return;
    }
    // The local part runs first, so the reward is shown and the collect gone without waiting for
    // the server, which is told only the type.
    ClaimLocally(collect);
    SendClaim({collect->CollectType}, failCallback);
}

void UserService::ClaimLocally(const Ref<CollectValueObject>& collect) {
    // Set before the actions go out, so their listeners already see the collect as claimed.
    // Removal from the model comes last, so they can still find it there.
    collect->Claimed = true;
    // One action for each collect that the object stands for: a number of 3 dispatches three
    // times, and 0 dispatches nothing though the object is still removed.
    for (int32_t index = 0; index < collect->NumberOfCollects; ++index) {
        GameAction::CLAIM_COLLECT->DispatchWithParams(Value(collect));
    }
    // Reaching either threshold exactly is enough to start the rating process.
    if (collect->Xp >= RATING_PROMPT_XP || collect->Soft >= RATING_PROMPT_SOFT) {
        ApplicationRaterController::StartRateProcess();
    }
    if (const Ref<UserModel>& user = GameModels::pUser) {
        user->Collects->Remove(collect);
    }
}

void UserService::SendClaim(const std::vector<int32_t>& types, const ErrorCallback& failCallback) {
    Value::List list;
    for (int32_t type : types) {
        list.emplace_back(type);
    }
    // A refused claim gives back what the client took away: the pending collects are fetched again from the
    // server, which still holds them.
    Weak<UserService> weak(Ref<UserService>(this));
    // Holds the service weakly, so a pending claim does not keep it alive. If the service is gone,
    // the refetch is skipped but the caller still hears of the error.
    ExchangeErrorCallback onRefusal([weak, failCallback](const Ref<ServerError>& error) {
        if (Ref<UserService> service = weak.lock()) {
            // Fetched without callbacks, since the caller learns of the refusal through its own
            // callback below.
            service->GetNewCollects(nullptr, nullptr);
        }
        if (failCallback) {
            failCallback(error);
        }
    });
    // The list of types is the whole parameter list here, not one parameter inside another list as
    // in UpdateTutorialSteps.
    persistentConnection()->SendExchange(SFSCommand::CLAIM_COLLECTS_V3, nullptr, onRefusal, Value(std::move(list)));
}

void UserService::BuyItem(const Ref<BaseCatalogItemValueObject>& item, const Callback<void(int32_t)>& callback,
                          const ErrorCallback& fail) {
    // An item without a buy type cannot be bought: the method returns with no sound, no message
    // and neither callback run.
    if (!item || !item->GetBuyType()) {
        return;
    }
    // Plays when the purchase is asked for, not when it is granted, so it says nothing about the
    // result.
    Soma::GetInstance()->PlaySound(SoundConfig::PURCHASE_ITEM());
    ExchangeCallback onCode =
        callback ? ExchangeCallback([callback](const Value& code) { callback(code.asInt()); }) : ExchangeCallback();
    persistentConnection()->SendExchange(SFSCommand::BUY_ENTITY, onCode, fail, Value::MakeList({Value(item)}));
}

void UserService::BuyExtraPhotos(const Callback<void(int32_t)>& callback, const ErrorCallback& error) {
    Soma::GetInstance()->PlaySound(SoundConfig::PURCHASE_ITEM());
    ExchangeCallback onCode =
        callback ? ExchangeCallback([callback](const Value& code) { callback(code.asInt()); }) : ExchangeCallback();
    persistentConnection()->SendExchangeNoParams(SFSCommand::BUY_EXTRA_PHOTOS, onCode, error);
}

void UserService::CraftItem(const Ref<CraftingRecipeCatalogItemValueObject>& recipe, const Callback<void()>& success,
                            const ErrorCallback& error) {
    // Both crafting methods use the same command; the flag tells them apart, false here for a
    // lasting item and true for a temporary one, which also goes over the game connection.
    persistentConnection()->SendExchange(SFSCommand::CRAFT_ITEM, WithoutValue(success), error,
                                         Value::MakeList({Value(recipe), Value(false)}));
}

void UserService::CraftTemporaryItem(const Ref<CraftingRecipeCatalogItemValueObject>& recipe,
                                     const Callback<void()>& success, const ErrorCallback& error) {
    // In a tutorial the scene crafts the item and takes over both callbacks, so the game
    // connection is not used.
    if (const Ref<ITutorialScene> training = TutorialScene::current()) {
        training->CraftItem(recipe, success, error);
        return;
    }
    activeGameConnection()->SendExchange(SFSCommand::CRAFT_ITEM, WithoutValue(success), error,
                                         Value::MakeList({Value(recipe), Value(true)}));
}

void UserService::RedeemCollectibles(const Ref<CollectibleCatalogItemValueObject>& collectible) {
    if (!collectible) {
        return;
    }
    // Sent ahead of the checks below, so the redemption reaches the server even when the player
    // model or the reward's catalog entry is missing. Only the local inventory is left unchanged
    // then.
    persistentConnection()->SendOnly(SFSCommand::REDEEM_COLLECTIBLES, Value::MakeList({Value(collectible)}));
    const Ref<UserModel>& user = GameModels::pUser;
    Ref<BaseCatalogItemValueObject> material =
        collectible->RedeemReward ? CatalogsModel::pCraftingMaterialsCatalog->GetValueObject(*collectible->RedeemReward)
                                  : nullptr;
    if (!user || !material) {
        return;
    }
    // Mirrors one redemption in the local inventory: with a minimum of 10, ten collectibles are
    // used up and a single material is added. A larger stock needs further calls.
    user->Inventory->Consume(collectible->Id, collectible->MinRedeemAmount, InventoryModel::TYPE_PERMANENT);
    user->Inventory->AddItem(material, 1, InventoryModel::TYPE_PERMANENT);
}

void UserService::ClaimVipPurchasedItem(const Ref<BaseCatalogItemValueObject>& item,
                                        const Callback<void(bool)>& callback, const ErrorCallback& error) {
    if (!item) {
        return;
    }
    ExchangeCallback onAnswer =
        callback ? ExchangeCallback([callback](const Value& granted) { callback(granted.asBool()); }) : nullptr;
    persistentConnection()->SendExchange(SFSCommand::CLAIM_VIP_PURCHASED_ITEM, onAnswer, error,
                                         Value::MakeList({Value(item)}));
}

void UserService::ClaimVipPurchasedPet(const Ref<PetsCatalogItemValueObject>& pet, const std::string& petName,
                                       const std::vector<uint32_t>& petColors,
                                       const Callback<void(const Value&)>& callback, const ErrorCallback& error) {
    if (!pet) {
        return;
    }
    Value::List colourList;
    for (uint32_t colour : petColors) {
        // Sent as a double because a colour can exceed the signed 32-bit range: 0xFF000000 is
        // 4278190080, above 2147483647. A double holds each 32-bit value exactly.
        colourList.emplace_back(static_cast<double>(colour));
    }
    // The values are read by position, and the order differs from BuyPet: pet, colours, name here;
    // id, name, colours there.
    persistentConnection()->SendExchange(SFSCommand::CLAIM_VIP_PURCHASED_PET, callback, error,
                                         Value::MakeList({Value(pet), Value(std::move(colourList)), Value(petName)}));
}

void UserService::BuyUpgrade(const Ref<BaseCatalogItemValueObject>& item, const Callback<void(int32_t)>& callback) {
    if (!item) {
        return;
    }
    Soma::GetInstance()->PlaySound(SoundConfig::PURCHASE_ITEM());
    // Checked after the sound, so a tutorial purchase sounds like a real one. The scene then
    // answers through the same callback.
    if (const Ref<ITutorialScene> training = TutorialScene::current()) {
        training->PurchaseItem(item, callback);
        return;
    }
    ExchangeCallback onCode =
        callback ? ExchangeCallback([callback](const Value& code) { callback(code.asInt()); }) : ExchangeCallback();
    // No error callback is passed, so the caller hears only of an answer with a code.
    activeGameConnection()->SendExchange(SFSCommand::BUY_UPGRADE, onCode, nullptr, Value::MakeList({Value(item)}));
}

void UserService::BuyPet(int32_t uniqueId, const std::string& name, const std::vector<uint32_t>& colors,
                         const Callback<void(const Value&)>& callback, const ErrorCallback& error) {
    Soma::GetInstance()->PlaySound(SoundConfig::PURCHASE_ITEM());
    Value::List colourList;
    for (uint32_t colour : colors) {
        colourList.emplace_back(static_cast<double>(colour));
    }
    persistentConnection()->SendExchange(SFSCommand::CREATE_PET, callback, error,
                                         Value::MakeList({Value(uniqueId), Value(name), Value(std::move(colourList))}));
}

void UserService::GetCollectiblesHistory(int32_t, int32_t, const Callback<void(const Value&)>& callback,
                                         const std::string&, const Value& params, const ErrorCallback& fail) {
    // Only the actor is taken from the parameters; the unnamed arguments do not reach the server.
    // Parameters of another type yield null, and NO_ACTOR is sent in place of an id.
    Ref<BrowserDataProviderParameters> query = params.asObjectOf<BrowserDataProviderParameters>();
    const int32_t actorId = query ? query->pActorId : BrowserDataProviderParameters::NO_ACTOR;
    persistentConnection()->SendExchange(SFSCommand::GET_COLLECTIBLES_HISTORY, callback, fail,
                                         Value::MakeList({Value(actorId)}));
}

void UserService::GetCollectiblesHistoryByTag(int32_t, int32_t, const Callback<void(const Value&)>& callback,
                                              const std::string&, const Value& params, const ErrorCallback& fail) {
    Ref<BrowserDataProviderParameters> query = params.asObjectOf<BrowserDataProviderParameters>();
    const int32_t actorId = query ? query->pActorId : BrowserDataProviderParameters::NO_ACTOR;
    // A missing tag is sent as an empty string, so the message keeps its two values in both cases.
    const std::string tag = query ? query->pTag.value_or("") : std::string();
    persistentConnection()->SendExchange(SFSCommand::GET_COLLECTIBLES_HISTORY_BY_TAG, callback, fail,
                                         Value::MakeList({Value(actorId), Value(tag)}));
}

void UserService::GetTutorialProgress(int32_t gameMode, const Callback<void(int32_t)>& success,
                                      const ErrorCallback& fail) {
    ExchangeCallback onProgress =
        success ? ExchangeCallback([success](const Value& progress) { success(progress.asInt()); }) : nullptr;
    persistentConnection()->SendExchange(SFSCommand::GET_PARKOUR_TUTORIAL_PROGRESS, onProgress, fail,
                                         Value::MakeList({Value(gameMode)}));
}

void UserService::ValidateVipAction(const Callback<void(bool)>& callback) {
    // A failed check must not leave the player waiting at the portal: it is answered as a refusal.
    ExchangeCallback onAnswer =
        callback ? ExchangeCallback([callback](const Value& allowed) { callback(allowed.asBool()); }) : nullptr;
    ExchangeErrorCallback onFailure =
        callback ? ExchangeErrorCallback([callback](const Ref<ServerError>&) { callback(false); }) : nullptr;
    persistentConnection()->SendExchangeNoParams(SFSCommand::VALIDATE_VIP_ACTION, onAnswer, onFailure);
}

void UserService::UpdateSettingsValues(const std::vector<std::string>& keys, const std::vector<Value>& values) {
    Value::List names;
    for (const std::string& key : keys) {
        names.emplace_back(key);
    }
    // Names and values travel as two parallel lists matched by position, so callers must pass both
    // in the same order and length.
    persistentConnection()->SendOnly(SFSCommand::UPDATE_USER_SETTINGS_VALUE,
                                     Value::MakeList({Value(std::move(names)), Value(Value::List(values))}));
}

void UserService::UpdateSettingValueOnly(const std::string& key, const Value& value) {
    // Uses the same command with lists of one: key "a" with value 1 is sent as ["a"] and [1].
    UpdateSettingsValues({key}, {value});
}

void UserService::UpdateTutorialSteps(const std::vector<Ref<BaseCatalogItemValueObject>>& completedSteps) {
    Value::List steps;
    for (const Ref<BaseCatalogItemValueObject>& step : completedSteps) {
        steps.emplace_back(step);
    }
    persistentConnection()->SendOnly(SFSCommand::UPDATE_TUTORIAL_STEPS, Value::MakeList({Value(std::move(steps))}));
}

void UserService::UpdateSceneTime(int32_t scene, int32_t time) {
    persistentConnection()->SendOnly(SFSCommand::UPDATE_SCENE_SESSION_TIME,
                                     Value::MakeList({Value(scene), Value(time)}));
}

void UserService::UpdateCurrentlyPlayingScene(const Ref<BaseScene>& scene) {
    if (!scene) {
        return;
    }
    // The scene is sent by its name, not as an object or number.
    persistentConnection()->SendOnly(SFSCommand::UPDATE_CURRENTLY_PLAYING_SCENE,
                                     Value::MakeList({Value(scene->sceneName())}));
}

void UserService::UpdateCurrentActivity(int32_t activity) {
    activeGameConnection()->SendOnly(SFSCommand::PLAYER_ACTIVITY, Value::MakeList({Value(activity)}));
}

void UserService::ClaimFreeGift(const Ref<BaseCatalogItemValueObject>& gift) {
    if (gift) {
        persistentConnection()->SendOnly(SFSCommand::CLAIM_GIFT, Value::MakeList({Value(gift)}));
    }
}

void UserService::PlaceZozozaVadm(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem,
                                  const Ref<BaseVoxelMeshValueObject>& vo) {
    if (!catalogItem) {
        return;
    }
    // Raised before the tutorial and the category are looked at, so listeners hear of the attempt
    // in a tutorial too, and also when PlacePlayerEffect then turns it down.
    GameAction::PLACE_SOCIAL_ITEM->DispatchWithParams(Value(catalogItem));
    if (const Ref<ITutorialScene> training = TutorialScene::current()) {
        training->PlaceZozozaVadm(catalogItem, vo);
        return;
    }
    const std::string& category = catalogItem->Category;
    // The category decides what is sent: the item's unique id for a room effect, the placed mesh
    // object for a room item. A user effect first has to pass the check in PlacePlayerEffect, and
    // another category sends nothing.
    if (category == ZozozaVadmCatalogItemValueObject::CATEGORY_ROOM_EFFECT) {
        activeGameConnection()->SendOnly(SFSCommand::PLACE_ROOM_EFFECT,
                                         Value::MakeList({Value(catalogItem->UniqueId)}));
    } else if (category == ZozozaVadmCatalogItemValueObject::CATEGORY_ROOM_ITEM) {
        activeGameConnection()->SendOnly(SFSCommand::PLACE_ROOM_ITEM, Value::MakeList({Value(vo)}));
    } else if (category == ZozozaVadmCatalogItemValueObject::CATEGORY_USER_EFFECT) {
        PlacePlayerEffect(catalogItem);
    }
}

void UserService::PlacePlayerEffect(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem) {
    const Ref<UserModel>& user = GameModels::pUser;
    // One effect of a type may run in a session. A second is turned down here: the scene, if there
    // is one, shows the limit, and neither the inventory nor the server is touched.
    if (user && user->UserEffects->HasSessionEffectType(catalogItem->Type)) {
        if (const Ref<GameScene> scene = GameScene::current(); scene && scene->sceneContext()) {
            scene->sceneContext()->HandleZozozaVadmError(BaseSceneContext::SOCIAL_ITEM_RESULT_USER_LIMIT,
                                                         catalogItem->Category, catalogItem->Name);
        }
        return;
    }
    if (user) {
        // Used up locally as the request goes out, since SendOnly brings no answer to wait for.
        // InventoryType names the stock that the unit is taken from.
        user->Inventory->Consume(catalogItem->Id, 1, catalogItem->InventoryType());
    }
    activeGameConnection()->SendOnly(SFSCommand::PLACE_PLAYER_EFFECT, Value::MakeList({Value(catalogItem->UniqueId)}));
}

void UserService::InteractWithRoomItem(const Ref<BaseVoxelMeshValueObject>& vo) {
    if (vo) {
        activeGameConnection()->SendOnly(SFSCommand::INTERACT_WITH_ITEM, Value::MakeList({Value(vo)}));
    }
}

void UserService::ClearPlayerEffect(int32_t uniqueId) {
    activeGameConnection()->SendOnly(SFSCommand::CLEAR_PLAYER_EFFECT, Value::MakeList({Value(uniqueId)}));
}

void UserService::GetLatestRobotServlet(const Ref<CrossProductDataActiveUser>& data,
                                        const Callback<void(const Value&)>& success, const ErrorCallback& fail) {
    // Without data neither callback runs, so a caller waiting on them must check first.
    if (!data) {
        return;
    }
    // A missing country or profile id becomes an empty string and the request is still made. The
    // country serves twice, for setting up the request and as a parameter of it.
    const std::string country = data->Country.value_or("");
    auto request = New<ServletInvokeBinary>(std::string(LATEST_ROBOT_SERVLET), country);
    request->AddParameter("country", country);
    request->AddParameter("profileId", data->ProfileId.value_or(""));
    // This goes through a servlet request instead of the game's connections, so it needs neither
    // the lobby nor a running game.
    request->Execute(success, fail);
}

}  // namespace tl
