#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Value.h"

namespace tl {

class GameModeCatalogItemValueObject;

class BaseCatalogItemValueObject;
class BaseScene;
class BaseVoxelMeshValueObject;
class CollectValueObject;
class CollectibleCatalogItemValueObject;
class CraftingRecipeCatalogItemValueObject;
class CrossProductDataActiveUser;
class IFriend;
class PetsCatalogItemValueObject;
class ServerError;
class ZozozaVadmCatalogItemValueObject;

/// The lobby requests about the player: data, robots, buying, settings, tutorial steps and scene reports, VIP
/// checks. It keeps no state: each method sends one request.
class UserService final : public virtual Object {
public:
    using ErrorCallback = Callback<void(const Ref<ServerError>&)>;
    static constexpr int32_t COLLECT_TYPE_COUNT = 21;
    /// A claim this rich asks the player to rate the game.
    static constexpr int32_t RATING_PROMPT_XP = 500;
    static constexpr int32_t RATING_PROMPT_SOFT = 100;

    /// The player's data after login ("gud"); the user name is kept by the request, not sent.
    void GetUserData(const std::string& userName, const Callback<void()>& onSuccess, const ErrorCallback& onError);
    /// Another player's game data by their platform profile ("gui"); the callback receives the profile record.
    void GetUserProfileFromFriend(const Ref<IFriend>& other, const Callback<void(const Value&)>& callback,
                                  const ErrorCallback& onError);
    /// The own robot left the world while playing ("dk" to the joined room; no reply).
    void UserOutOfBounds();
    /// Every robot of the player, merged into the player's robots ("gmv").
    void GetUserVehicles(const Callback<void()>& onSuccess, const ErrorCallback& onError);
    /// The rewards that wait for the player ("gc"), then the senders' profiles that the platform client does not
    /// know loaded and every sender refreshed.
    void GetNewCollects(const Callback<void()>& callback, const ErrorCallback& failCallback);
    /// Whether rewards wait ("ho"), asked only when the collects model is due; else the callback at once.
    void HasAnyCollects(const Callback<void()>& callback);
    /// Claims every pending collect on the client, then all 21 types on the server.
    void ClaimAllCollects(const ErrorCallback& failCallback);
    /// Claims all 21 collect types on the server ("ct").
    void ClaimAllCollectsV3(const ErrorCallback& failCallback);
    /// Claims one collect on the client, then its type on the server ("ct").
    void ClaimCollect(const Ref<CollectValueObject>& collect, const ErrorCallback& failCallback);
    /// Buys a catalogue item with its purchase sound ("ah"); the callback receives the result code, 0 bought.
    /// An item that names no buy type is not sent and reaches no callback.
    void BuyItem(const Ref<BaseCatalogItemValueObject>& item, const Callback<void(int32_t)>& callback,
                 const ErrorCallback& fail = nullptr);
    /// Buys a mining upgrade with the round's materials in the mining room ("uit"); the callback gets the code,
    /// 0 for bought. The training buys for itself.
    void BuyUpgrade(const Ref<BaseCatalogItemValueObject>& item, const Callback<void(int32_t)>& callback);
    /// Buys more photos for hard currency ("bep"); the callback receives the code, 0 bought, and the error callback an
    /// error answer.
    void BuyExtraPhotos(const Callback<void(int32_t)>& callback, const ErrorCallback& error = nullptr);
    /// Crafts a recipe on the lobby ("cit"); its rewards are permanent.
    void CraftItem(const Ref<CraftingRecipeCatalogItemValueObject>& recipe, const Callback<void()>& success,
                   const ErrorCallback& error);
    /// Crafts a recipe in the joined room ("cit"); its ingredients and rewards are the session's.
    void CraftTemporaryItem(const Ref<CraftingRecipeCatalogItemValueObject>& recipe, const Callback<void()>& success,
                            const ErrorCallback& error);
    /// Trades collectibles for a crafting material ("rcl"); the inventory changes at once.
    void RedeemCollectibles(const Ref<CollectibleCatalogItemValueObject>& collectible);
    /// Claims an item of a granted VIP package ("cavi"); the callback receives whether it was granted.
    void ClaimVipPurchasedItem(const Ref<BaseCatalogItemValueObject>& item, const Callback<void(bool)>& callback,
                               const ErrorCallback& error = nullptr);
    /// Claims the pet of a granted VIP package, named and coloured by the player ("cavp"); the callback receives
    /// the new pet, or nothing when the server refused.
    void ClaimVipPurchasedPet(const Ref<PetsCatalogItemValueObject>& pet, const std::string& petName,
                              const std::vector<uint32_t>& petColors, const Callback<void(const Value&)>& callback,
                              const ErrorCallback& error);
    /// Adopts a pet of the pets catalogue ("cp") with its purchase sound; the callback receives the new pet.
    void BuyPet(int32_t uniqueId, const std::string& name, const std::vector<uint32_t>& colors,
                const Callback<void(const Value&)>& callback, const ErrorCallback& error);
    /// Whether the player may use a VIP-only feature ("vva"); a failed answer is a refusal.
    void ValidateVipAction(const Callback<void(bool)>& callback);
    /// Whether the player may enter a game mode: false when its buy rules fail; for a VIP rule the lobby is asked
    /// ("vva") behind the busy spinner, which the caller hides.
    void ValidateGameModeRules(const Ref<GameModeCatalogItemValueObject>& gameMode,
                               const Callback<void(bool)>& callback);
    /// Every collectible of a player's wall ("gch", the parameters' actor); a browser's call shape, whose page
    /// window is not sent: the whole history is one page.
    void GetCollectiblesHistory(int32_t skip, int32_t take, const Callback<void(const Value&)>& callback,
                                const std::string& key, const Value& params, const ErrorCallback& fail = nullptr);
    /// The collectibles of a player's wall with the parameters' tag ("gcht").
    void GetCollectiblesHistoryByTag(int32_t skip, int32_t take, const Callback<void(const Value&)>& callback,
                                     const std::string& key, const Value& params, const ErrorCallback& fail = nullptr);
    /// The player's progress through a game mode's training ("gtp"); the success callback receives it.
    void GetTutorialProgress(int32_t gameMode, const Callback<void(int32_t)>& success, const ErrorCallback& fail);
    /// Settings kept by the server, as two parallel lists of names and values ("usv").
    void UpdateSettingsValues(const std::vector<std::string>& keys, const std::vector<Value>& values);
    void UpdateSettingValueOnly(const std::string& key, const Value& value);
    /// The tutorial steps completed since the last report ("ts").
    void UpdateTutorialSteps(const std::vector<Ref<BaseCatalogItemValueObject>>& completedSteps);
    /// Whole seconds spent in a scene ("sst").
    void UpdateSceneTime(int32_t scene, int32_t time);
    /// Tells the lobby which scene the player is in ("ucps").
    void UpdateCurrentlyPlayingScene(const Ref<BaseScene>& scene);

    /// Tells the current game room the player's activity code ("pssr").
    void UpdateCurrentActivity(int32_t activity);
    /// Uses a social item in the joined room by its category: a room effect ("ure"), a placed item ("uri", its
    /// record `vo`) or an effect on the own robot ("upe"), which is taken from the inventory at once. An effect of a
    /// kind already running for the session is refused on the spot and nothing is taken or sent.
    void PlaceZozozaVadm(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem,
                         const Ref<BaseVoxelMeshValueObject>& vo);
    /// Uses a placed social item of the joined room ("iwi", its record; no reply).
    void InteractWithRoomItem(const Ref<BaseVoxelMeshValueObject>& vo);
    /// Ends an effect of a social item on the own robot in the joined room ("cpe"; no reply).
    void ClearPlayerEffect(int32_t uniqueId);
    /// The latest robot of an account recently active on this device, from its country's backend; the success
    /// callback receives the reply's bytes.
    void GetLatestRobotServlet(const Ref<CrossProductDataActiveUser>& data, const Callback<void(const Value&)>& success,
                               const ErrorCallback& fail);
    /// Claims a free gift of the gifts catalogue ("cg"); the gifts model has marked it claimed already.
    void ClaimFreeGift(const Ref<BaseCatalogItemValueObject>& gift);

private:
    void ClaimLocally(const Ref<CollectValueObject>& collect);
    void PlacePlayerEffect(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem);
    void SendClaim(const std::vector<int32_t>& types, const ErrorCallback& failCallback);
};

}  // namespace tl
