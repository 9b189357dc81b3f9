#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/CustomSignal.h"
#include "client/online/models/room/BaseGameModeData.h"

namespace tl {

class IFriend;
class IntVector;
class UserVehicleValueObject;
class WireObject;

/// A participant's parkour run: personal best, last round, and the last checkpoint reached.
class ParkourData final : public virtual Object {
public:
    static constexpr double NO_TIME = -1;

    ParkourData();

    double PersonalBest = NO_TIME;
    double LastRoundTime = NO_TIME;
    double RespawnTime = 0;
    double RespawnHealth = 0;
    Ref<IntVector> RespawnPoint;

    void ProcessRound(double roundTime) { LastRoundTime = roundTime; }
    std::string GetFormattedPersonalBest() const;
    std::string GetFormattedRoundTime() const;
    void RespawnPointReached(int32_t x, int32_t y, int32_t z, double time, double health);
    bool HasRespawnData() const;
    void Clean();
};

/// One participant of a game room: ids, name, round counters, health, robot, start position and flags.
class GameModeUserData final : public BaseGameModeData {
public:
    static constexpr int32_t ACTOR_FLAG_NEMESIS = 2;
    static constexpr int32_t ACTOR_FLAG_PARKOUR_NEW_PERSONAL_BEST = 4;
    static constexpr int32_t ACTOR_FLAG_PARKOUR_NEW_DAILY_BEST = 8;
    static constexpr int32_t ACTOR_FLAG_PARKOUR_NEW_ALL_TIME_BEST = 16;
    static constexpr int32_t EFFECT_TYPE = 1;
    static constexpr int32_t DEFAULT_MINING_COLOR = 0xFFFFFF;

    /// A record filled from a room message object.
    static Ref<GameModeUserData> FromSFSObject(const WireObject& obj);

    int32_t SmartfoxUserId = 0;
    int32_t ActorId = 0;
    int32_t Placement = 0;
    std::string EscapedName;
    int32_t Score = 0;
    int32_t Kills = 0;
    int32_t Revenges = 0;
    int32_t Assists = 0;
    int32_t Deaths = 0;
    int32_t VehicleId = 0;
    int32_t Level = 0;
    double Health = -1;
    double MaxHealth = 0;
    int32_t State = 0;
    double Shield = 0;
    Ref<UserVehicleValueObject> VehicleData;
    int32_t CoinsEarned = 0;
    int32_t XpEarned = 0;
    std::optional<std::string> ScreenshotUrl;
    /// x + 1000 in the low 16 bits, z + 1000 in the high 16 bits.
    int32_t InitialPositionXZ = 0;
    int32_t InitialDirectionXZ = 0;
    /// Start y + 1000 low, the facing point's y + 1000 high.
    int32_t InitialPositionDirectionY = 0;
    int32_t Activity = 0;
    double ModifiedOn = 0;
    std::string ProfileId;
    /// The country code of the room's number for it; none for a number the country list does not name.
    std::optional<std::string> SocialRegion;
    Ref<ParkourData> Parkour = New<ParkourData>();
    int32_t MiningColor = DEFAULT_MINING_COLOR;
    /// Kills of each other participant this round, by room user id; gone after `Dispose`.
    std::optional<std::map<int32_t, int32_t>> KillsMap = std::map<int32_t, int32_t>();

    const std::optional<std::string>& Name() const { return mName; }
    void setName(const std::optional<std::string>& name);
    /// The packed start position unpacked: x, y, z.
    std::tuple<int32_t, int32_t, int32_t> InitialPosition() const;
    Ref<IFriend> profile();
    const Ref<CustomSignal<>>& updated();
    bool hasUpdatedSignal() const { return bool(mUpdated); }
    void ResetAfterRound();
    void CountKill(int32_t smartfoxUserId);
    void SetActorFlag(int32_t flag) { mActorFlags |= flag; }
    void RemoveActorFlag(int32_t flag) { mActorFlags &= ~flag; }
    bool HasActorFlag(int32_t flag) const { return (mActorFlags & flag) != 0; }
    int32_t GetParkourRecordState() const;
    void Dispose();

    int32_t GetOwnerId() const override { return ActorId; }
    int32_t GetEffectType() const override { return EFFECT_TYPE; }
    bool AffectsCooldown() const override { return true; }

    /// The country code of a room's country number, by the game parameters' country list.
    static std::optional<std::string> CountryOfNumber(int32_t number);

private:
    std::optional<std::string> mName;
    int32_t mActorFlags = 0;
    Ref<CustomSignal<>> mUpdated;
    Ref<IFriend> mProfile;
};

}  // namespace tl
