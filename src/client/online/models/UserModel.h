#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Ref.h"

namespace tl {

class HalvaneModel;
class InventoryModel;
class MiningUserModel;
class UserContentModel;
class UserCurrencyModel;
class UserProgressionModel;
class UserSessionModel;
class VipModel;
class UserPetValueObject;

/// The signed-in player: identity and the sub-models of holdings, progress, creations and membership.
class UserModel final : public virtual Object {
public:
    UserModel();

    /// The player's name, the first part of every multiplayer user name.
    std::string UserName;
    int32_t ActorId = 0;
    bool IsModerator = false;
    /// Lower-case country code; none before login.
    std::optional<std::string> Country;
    /// Milliseconds since 1970; -1 after a clean.
    int64_t JoinTime = -1;

    /// Filled once the player's data has been fetched.
    bool IsInitialized = false;

    Ref<HalvaneModel> Halvane;
    Ref<UserSessionModel> Session;
    Ref<UserCurrencyModel> Currency;
    Ref<InventoryModel> Inventory;
    Ref<UserProgressionModel> Progression;
    Ref<UserContentModel> Content;
    Ref<VipModel> Vip;
    Ref<MiningUserModel> MiningData;
    /// The pet that the player takes into scenes; none when no pet is selected.
    Ref<UserPetValueObject> SelectedPet;
};

}  // namespace tl
