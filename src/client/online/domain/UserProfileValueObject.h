#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Ref.h"

namespace tl {

class GameInstanceAggregate;
class IFriend;
class UserModel;
class UserVehicleValueObject;
class WireObject;

/// What the profile popup, a player's wall and the player pictures know of one player: the game's own data
/// joined to the player's platform profile.
class UserProfileValueObject final : public virtual Object {
public:
    static constexpr int32_t NONE = -1;

    bool pIsKTZUser = false;
    int32_t pKTZActorId = 0;
    std::optional<std::string> pStatus;
    int32_t pMemberMonth = NONE;
    int32_t pMemberYear = NONE;
    std::optional<std::string> pUsername;
    int32_t pLevel = NONE;
    std::optional<std::string> pCountry;
    Ref<UserVehicleValueObject> pLatestUsedVehicle;
    double pModifiedOn = 0;
    std::optional<std::string> pProfileId;
    Ref<GameInstanceAggregate> pGameInstance;

    /// The platform profile from the social model's cache, looked up once; its site and missing name are taken
    /// from this record.
    Ref<IFriend> profile();
    bool HasValidMemberSinceData() const { return pMemberMonth != NONE && pMemberYear != NONE; }
    /// The player's id as the outside moderation service knows it; empty when it cannot be formed.
    std::string SiftId() const;

    void FromFriend(const Ref<IFriend>& friendProfile);
    void FromUserModel(const UserModel& user);
    /// The game's data of another player from the reply of "gui".
    void FromReply(const WireObject& reply);

private:
    void SetMemberSince(double joinTimeMs);

    Ref<IFriend> mProfile;
    bool mProfileLookedUp = false;
};

}  // namespace tl
