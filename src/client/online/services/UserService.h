#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Value.h"

namespace tl {

class BaseCatalogItemValueObject;
class BaseScene;
class ServerError;

/// The lobby requests about the player: data, robots, buying, settings, tutorial steps and scene reports, VIP
/// checks. It keeps no state: each method sends one request.
class UserService final : public virtual Object {
public:
    using ErrorCallback = Callback<void(const Ref<ServerError>&)>;

    /// The player's data after login ("gud"); the user name is kept by the request, not sent.
    void GetUserData(const std::string& userName, const Callback<void()>& onSuccess, const ErrorCallback& onError);
    /// Every robot of the player, merged into the player's robots ("gmv").
    void GetUserVehicles(const Callback<void()>& onSuccess, const ErrorCallback& onError);
    /// Buys a catalogue item with its purchase sound ("ah"); the callback receives the result code, 0 bought.
    /// An item that names no buy type is not sent and reaches no callback.
    void BuyItem(const Ref<BaseCatalogItemValueObject>& item, const Callback<void(int32_t)>& callback);
    /// Whether the player may use a VIP-only feature ("vva"); a failed answer is a refusal.
    void ValidateVipAction(const Callback<void(bool)>& callback);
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
    /// Claims a free gift of the gifts catalogue ("cg"); the gifts model has marked it claimed already.
    void ClaimFreeGift(const Ref<BaseCatalogItemValueObject>& gift);
};

}  // namespace tl
