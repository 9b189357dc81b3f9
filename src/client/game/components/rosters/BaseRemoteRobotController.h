#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Callback.h"
#include "base/ClassOf.h"
#include "base/CustomSignal.h"
#include "base/Ref.h"

namespace tl {

class Behavior;
class GameModeUserData;
class GameObject;
class IFriend;
class RobotAvatar;

/// The register of the robots present in a play scene, keyed by the server user id of their users: it builds and
/// places the robots that the room announces, gives every robot its behaviour set, updates them once a frame and
/// answers lookups and scoreboard orders.
class BaseRemoteRobotController : public virtual Object {
public:
    static constexpr int32_t RESPAWN_LAST_POSITION = 0;
    static constexpr int32_t RESPAWN_CHECKPOINT = 1;
    static constexpr int32_t NO_EXCLUDED_USER = -1;
    static constexpr const char* BLOCKED_AVATAR_RESOURCE = "blocked_avatar";
    static constexpr const char* SPAWN_PARTICLE = "spawn_effect_01";
    static constexpr const char* TELEPORT_PARTICLE = "teleport_effect_01";
    static constexpr double SPAWN_SOUND_RADIUS = 160;

    using UpdatedSignal = CustomSignal<Ref<GameModeUserData>>;

    BaseRemoteRobotController();
    void OnConstructed() override;

    /// Adds a participant with the given robot or a new one; null when the user had a robot already.
    Ref<RobotAvatar> Add(const Ref<GameModeUserData>& userJoinedData, const Ref<RobotAvatar>& robotInstance = nullptr);
    /// Takes a participant's robot out, and with `avatarOnly` false its record too.
    void Remove(int32_t smartfoxUserId, bool dispose = true, bool avatarOnly = false);

    virtual void Update(double time, double deltaTime);
    virtual void LateUpdate(double time, double deltaTime);

    Ref<GameModeUserData> GetGameUserBySmartfoxId(int32_t id) const;
    Ref<GameModeUserData> GetGameUserByActorId(int32_t id) const;
    Ref<GameModeUserData> GetGameUserByProfileId(const std::string& profileId) const;
    Ref<GameModeUserData> GetGameUserByName(const std::string& name) const;
    int32_t GetAmountOfUsers() const { return static_cast<int32_t>(pUserDataMap.size()); }
    /// The records of the robots in the order of the game mode's scoreboard; empty for a mode without one.
    std::vector<Ref<GameModeUserData>> GetGameUsersSortByGameMode(int32_t gameMode) const;
    void NotifyGameUserDataChanged(const Ref<GameModeUserData>& model);
    void ResetStatsAfterRound();
    /// A new behaviour of the class on every robot with a record, but the excluded user's.
    void AddBehaviorToRobots(const ClassOf<Behavior>& behaviorClass, int32_t excludeSmartfoxId = NO_EXCLUDED_USER);

    /// Disposes every robot and forgets every participant; the signal stays.
    virtual void Clean();
    virtual void Dispose();
    bool disposed() const { return mDisposed; }

    /// Builds the robot from the neutral robot that the blocked players' robots show; false when it is not loaded.
    static bool BuildNeutralRobot(RobotAvatar& robot);

    // Policies of the scene family.
    virtual int32_t respawnPolicy() const { return RESPAWN_LAST_POSITION; }
    virtual bool useNameTags() const { return false; }
    virtual bool openProfileAtClick() const { return false; }
    virtual bool weaponEnabled() const { return false; }
    virtual bool isServerRelated() const { return true; }

    Ref<UpdatedSignal> pUpdated;
    std::vector<Ref<RobotAvatar>> pAvatarList;
    std::unordered_map<int32_t, Ref<RobotAvatar>> pAvatarMap;
    std::unordered_map<int32_t, Ref<GameModeUserData>> pUserDataMap;

protected:
    /// After a robot was made or taken over, before its behaviours.
    virtual void OnUserAdded(const Ref<RobotAvatar>& /*robot*/) {}
    /// In the middle of the base behaviour set: the family's behaviours.
    virtual void OnAddBaseBehaviors(const Ref<RobotAvatar>& /*robot*/) {}
    /// The robot's chassis has loaded.
    virtual void OnRobotChassisLoaded(const Ref<GameObject>& gameObject);
    /// After a robot was stripped and detached, before it is disposed.
    virtual void OnUserRemoved(const Ref<RobotAvatar>& /*robot*/) {}

private:
    using SortRule = std::function<bool(const Ref<GameModeUserData>&, const Ref<GameModeUserData>&)>;

    void buildNewRobot(const Ref<RobotAvatar>& robot, const Ref<GameModeUserData>& record);
    void addBaseBehaviors(const Ref<RobotAvatar>& robot);
    void applyTimedEffects(const Ref<RobotAvatar>& robot);
    bool isOnRoster(const Ref<RobotAvatar>& robot) const;
    void dispatchUpdated(const Ref<GameModeUserData>& record);
    void onBlockOtherChanged(const Ref<IFriend>& profile);
    template <class Test>
    Ref<GameModeUserData> findRobotRecord(Test test) const;

    std::map<int32_t, SortRule> mSortRules;
    Callback<void(const Ref<IFriend>&)> mBlockingCallback;
    bool mDisposed = false;
};

}  // namespace tl
