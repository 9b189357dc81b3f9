/*
 * Keeps the roster of a play scene: a record for each user and a robot for each user who is shown,
 * both keyed by Smartfox user id. Add stores the record, builds or adopts the robot, gives it
 * behaviours and, once its chassis has loaded, its body behaviours; Remove takes it apart again.
 * Changes to records are announced through one shared signal. Players whom the user blocks appear
 * as a neutral robot, whether they were blocked before they joined or during play. After Dispose,
 * adding, removing and notifying do nothing.
 */
#include "client/game/components/rosters/BaseRemoteRobotController.h"

#include <algorithm>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/DefaultClickableBoxBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarActivityBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarAnimationBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarMotionEffectBehaviors.h"
#include "client/game/components/avatar/presentation/Sound3DListenerBehavior.h"
#include "client/game/components/avatar/weapons/RobotAvatarWeaponBehaviors.h"
#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorFactory.h"
#include "client/game/components/objects/ShadowBehavior.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/models/social/BlockingModel.h"
#include "client/online/models/social/SocialModel.h"
#include "client/social/IFriend.h"
#include "client/utils/BindWeak.h"
#include "client/utils/Utils.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

// These modes have a ranking rule, set in the constructor; GetGameUsersSortByGameMode returns an
// empty list for any other mode.
constexpr int32_t MODE_DEATHMATCH = 0;
constexpr int32_t MODE_COOPERATIVE_BUILDING = 2;
constexpr int32_t MODE_PARKOUR = 4;
constexpr int32_t MODE_MINING = 8;

/// Equal scores are parted as the room parts them when it hands out the final places: more kills first, then fewer
/// deaths, so that the winner line and the scoreboard name the winner that the post-round popup does.
bool HigherScoreFirst(const Ref<GameModeUserData>& a, const Ref<GameModeUserData>& b) {
    if (a->Score != b->Score) {
        return a->Score > b->Score;
    }
    if (a->Kills != b->Kills) {
        return a->Kills > b->Kills;
    }
    // Two records equal in all three values compare false both ways, as a sort rule must, and the
    // stable sort then leaves them in roster order.
    return a->Deaths < b->Deaths;
}

/// Runs without a time come after every run with one; among timed runs the faster comes first.
bool BetterPersonalBestFirst(const Ref<GameModeUserData>& a, const Ref<GameModeUserData>& b) {
    const double timeA = a->Parkour->PersonalBest;
    const double timeB = b->Parkour->PersonalBest;
    const bool hasA = timeA != ParkourData::NO_TIME;
    const bool hasB = timeB != ParkourData::NO_TIME;
    // If only one has a time, that one wins: a run of 42.5 against none gives true, and the
    // reverse gives false.
    if (hasA != hasB) {
        return hasA;
    }
    // Both have a time here, or neither has. Without hasA, two records without a time would be
    // compared by their placeholder values.
    return hasA && timeA < timeB;
}

// Without a social model or its blocking part, nobody counts as blocked.
bool IsBlockedPlayer(const std::string& profileId) {
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    return social && social->pBlocking && social->pBlocking->IsOrHasBlocked(profileId);
}

}  // namespace

bool BaseRemoteRobotController::BuildNeutralRobot(RobotAvatar& robot) {
    // Without the resource loaded the robot stays without a body.
    Ref<Resource> resource = ResourceManager::GetInstance()->GetResource(BLOCKED_AVATAR_RESOURCE);
    // The resource is only looked up, not loaded from here, so the result depends on its having
    // been loaded earlier. False also comes back when its content is not bytes or the robot
    // rejects them.
    if (!resource || !resource->IsFullyLoaded()) {
        return false;
    }
    const Value content = resource->content();
    return content.isBytes() && robot.InitFromBytearray(content.asBytes());
}

// The signal is obtained from UpdatedSignal and goes back through releaseSignal in Dispose, so
// listeners must not hold on to it beyond that.
BaseRemoteRobotController::BaseRemoteRobotController() : pUpdated(UpdatedSignal::getSignal()) {
    mSortRules[MODE_DEATHMATCH] = HigherScoreFirst;
    mSortRules[MODE_COOPERATIVE_BUILDING] = HigherScoreFirst;
    mSortRules[MODE_MINING] = HigherScoreFirst;
    mSortRules[MODE_PARKOUR] = BetterPersonalBestFirst;
}

void BaseRemoteRobotController::OnConstructed() {
    // The callback is kept in a field because Dispose has to pass the same one to remove it. The
    // weak binding means that the subscription does not keep the controller alive.
    mBlockingCallback = BindWeak(this, &BaseRemoteRobotController::onBlockOtherChanged);
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    // If the blocking model does not exist yet, no subscription is made later; blocks are then
    // noticed only when a robot is built.
    if (social && social->pBlocking) {
        social->pBlocking->pBlockOtherChanged->add(mBlockingCallback);
    }
}

// Returns the robot only when this call puts a user's robot on the roster. Null means a disposed
// controller, no record, or a user who already has a robot and only gets the new record.
Ref<RobotAvatar> BaseRemoteRobotController::Add(const Ref<GameModeUserData>& userJoinedData,
                                                const Ref<RobotAvatar>& robotInstance) {
    if (mDisposed || !userJoinedData) {
        return nullptr;
    }
    // Keeps the controller alive while the hooks and signal handlers below run, as they may
    // release it.
    Ref<BaseRemoteRobotController> self(this);
    const int32_t id = userJoinedData->SmartfoxUserId;
    // The record is replaced before the check for a robot, so a repeated join refreshes the data
    // even though no second robot is made.
    pUserDataMap[id] = userJoinedData;
    if (const Ref<SocialModel>& social = GameModels::pSocialModel) {
        social->AddPlayer(userJoinedData);
    }
    if (auto present = pAvatarMap.find(id); present != pAvatarMap.end()) {
        // The robot answers for the record that the map now holds, so both see the same participant.
        present->second->pGameModeData = userJoinedData;
        dispatchUpdated(userJoinedData);
        return nullptr;
    }
    Ref<RobotAvatar> robot = robotInstance ? robotInstance : New<RobotAvatar>();
    // A robot handed in may already be listed; a second entry would update it twice per frame.
    if (std::find(pAvatarList.begin(), pAvatarList.end(), robot) == pAvatarList.end()) {
        pAvatarList.push_back(robot);
    }
    pAvatarMap[id] = robot;
    // A robot handed in keeps its own vehicle, record and position, and gets no spawn effect; only
    // the behaviours below are added.
    if (!robotInstance) {
        buildNewRobot(robot, userJoinedData);
    }
    OnUserAdded(robot);
    addBaseBehaviors(robot);
    // This comes after the robot is listed, because OnRobotChassisLoaded ignores robots that are
    // not on the roster.
    robot->WhenReady(Bind(this, &BaseRemoteRobotController::OnRobotChassisLoaded));
    dispatchUpdated(userJoinedData);
    return robot;
}

void BaseRemoteRobotController::buildNewRobot(const Ref<RobotAvatar>& robot, const Ref<GameModeUserData>& record) {
    Ref<UserVehicleValueObject> vehicle;
    if (record->VehicleData) {
        // The robot gets a copy, so the ids written below, and later changes to its vehicle, do
        // not reach the record. Without vehicle data it starts from an empty vehicle.
        vehicle = As<UserVehicleValueObject>(record->VehicleData->Clone());
    } else {
        vehicle = New<UserVehicleValueObject>();
    }
    // The ids come from the joined record and replace those in the copied vehicle. The owner id
    // has to be right, since timed effects are matched against it.
    vehicle->OwnerId = record->ActorId;
    vehicle->ContentId = record->VehicleId;
    robot->pRobotVO = vehicle;
    robot->pGameModeData = record;
    // Placement comes before the spawn particle and sound, which are played where the robot
    // stands.
    Utils::PlacePivotFromCompressedPosition(record->InitialPositionXZ, record->InitialDirectionXZ,
                                            record->InitialPositionDirectionY, robot);
    if (IsBlockedPlayer(record->ProfileId)) {
        BuildNeutralRobot(*robot);
    } else {
        robot->Init(vehicle);
    }
    // The effects play for neutral robots too, even for one that got no body.
    const Vec3 at = robot->position();
    ParticleManager::GetInstance()->SpawnParticleAt(at.x, at.y, at.z, SPAWN_PARTICLE, true);
    Sound3DHandler::GetInstance()->PlayOn(SoundConfig::SPAWN_EFFECT_IN(), false, robot, SPAWN_SOUND_RADIUS);
}

void BaseRemoteRobotController::addBaseBehaviors(const Ref<RobotAvatar>& robot) {
    const bool own = robot->pRobotVO && robot->pRobotVO->isOwn();
    // Only the player's own robot carries the listener, so that there is a single point from which
    // sounds are heard.
    if (own) {
        robot->AddBehavior(New<Sound3DListenerBehavior>());
    }
    robot->AddBehavior(New<ShadowBehavior>());
    robot->AddBehavior(New<RobotAvatarAnimationBehavior>());
    robot->AddBehavior(New<RobotAvatarScaleBasedOnSpeedBehavior>());
    // A robot without a record passes -1 as its user id.
    const int32_t userId = robot->pGameModeData ? robot->pGameModeData->SmartfoxUserId : -1;
    robot->AddBehavior(New<RobotAvatarActivityBehavior>(userId));
    robot->AddBehavior(New<RobotAvatarBackflipAnimationBehavior>());
    if (!weaponEnabled()) {
        robot->AddBehavior(New<RobotAvatarWeaponAnimationBehavior>());
    }
    robot->AddBehavior(New<RobotAvatarWeaponEffectsBehavior>());
    if (openProfileAtClick()) {
        robot->AddBehavior(New<DefaultClickableBoxBehavior>());
    }
    // The subclass hook runs before the timed effects, so the effects meet a robot with its full
    // set of base behaviours.
    OnAddBaseBehaviors(robot);
    applyTimedEffects(robot);
}

void BaseRemoteRobotController::applyTimedEffects(const Ref<RobotAvatar>& robot) {
    const Ref<GameModeUserData>& record = robot->pGameModeData;
    if (!record || !record->Effects || !robot->pRobotVO) {
        return;
    }
    const double now = SFSConnection::GetLocalUtcTime();
    EffectList& effects = *record->Effects;
    // Walking backwards keeps the remaining indexes valid when an entry is erased: removing index
    // 2 of 4 moves only index 3, which was already visited.
    for (size_t index = effects.size(); index-- > 0;) {
        const Ref<GameInitialReceiveEntityEffectData> effect = effects[index];
        // Effects of another type or another owner are passed over entirely, so even their expired
        // entries stay in the list.
        if (effect->pEffectType != GameInitialReceiveEntityEffectData::EFFECT_TYPE_ROBOT ||
            effect->pOwnerId != robot->pRobotVO->OwnerId) {
            continue;
        }
        // With the clock at 1000, an effect ending at 1000 is dropped and one ending at 1001 is
        // applied. It keeps its original end date, so a late join does not prolong it.
        if (effect->pExpirationDate <= now) {
            effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(index));
        } else if (effect->pCatalog) {
            BehaviorFactory::AddSocialPlayerEffectToRobot(robot, effect->pCatalog, effect->pExpirationDate,
                                                          effect->pSessionEffect);
        }
    }
}

void BaseRemoteRobotController::OnRobotChassisLoaded(const Ref<GameObject>& gameObject) {
    Ref<RobotAvatar> robot = As<RobotAvatar>(gameObject);
    // The load may end long after the robot was added, so the roster is checked again at this
    // point.
    if (robot && isOnRoster(robot)) {
        robot->AddBodyBehaviors();
    }
}

bool BaseRemoteRobotController::isOnRoster(const Ref<RobotAvatar>& robot) const {
    // A robot taken off before its chassis loaded gets no body behaviours when the load ends.
    return !mDisposed && std::find(pAvatarList.begin(), pAvatarList.end(), robot) != pAvatarList.end();
}

// With avatarOnly, the robot goes but the user's record stays and no farewell effect plays. With
// dispose false, the robot is stripped and detached but left usable for whoever still holds it.
void BaseRemoteRobotController::Remove(int32_t smartfoxUserId, bool dispose, bool avatarOnly) {
    if (mDisposed) {
        return;
    }
    Ref<BaseRemoteRobotController> self(this);
    // The record is held here so that it can still be announced after it is erased. For an unknown
    // id it stays null, and the signal goes out with null.
    Ref<GameModeUserData> record;
    if (auto found = pUserDataMap.find(smartfoxUserId); found != pUserDataMap.end()) {
        record = found->second;
        if (!avatarOnly) {
            pUserDataMap.erase(found);
        }
    }
    if (auto found = pAvatarMap.find(smartfoxUserId); found != pAvatarMap.end()) {
        // This reference keeps the robot alive after both the list and the map have let go of it.
        Ref<RobotAvatar> robot = found->second;
        // A robot without a parent is not in the scene, so no effect is shown for it. The test
        // must come before setParent(nullptr) below, after which it would always fail.
        if (!avatarOnly && robot->parent()) {
            const Vec3 at = robot->position();
            ParticleManager::GetInstance()->SpawnParticleAt(at.x, at.y, at.z, TELEPORT_PARTICLE, true);
            Sound3DHandler::GetInstance()->PlayOn(SoundConfig::SPAWN_EFFECT_OUT(), false, robot, SPAWN_SOUND_RADIUS);
        }
        robot->RemoveAllBehaviors(true);
        // The robot's child objects carry behaviours of their own, which the call on the robot is
        // not relied on to remove.
        for (const Ref<GameObject>& child : robot->gameObjects()) {
            if (child) {
                child->RemoveAllBehaviors(true);
            }
        }
        robot->setParent(nullptr);
        // The hook sees the robot detached and without behaviours, but not yet disposed and still
        // on the roster.
        OnUserRemoved(robot);
        if (dispose) {
            robot->Dispose();
        }
        pAvatarList.erase(std::remove(pAvatarList.begin(), pAvatarList.end(), robot), pAvatarList.end());
        pAvatarMap.erase(smartfoxUserId);
    }
    dispatchUpdated(record);
}

void BaseRemoteRobotController::Update(double time, double deltaTime) {
    // The index and the fresh size check tolerate a robot's update that changes the roster. If the
    // robot at 2 removes itself, the next one moves to 2 and has its turn in the following frame.
    for (size_t index = 0; index < pAvatarList.size(); ++index) {
        Ref<RobotAvatar> robot = pAvatarList[index];
        robot->Update(time, deltaTime);
    }
}

void BaseRemoteRobotController::LateUpdate(double time, double deltaTime) {
    for (size_t index = 0; index < pAvatarList.size(); ++index) {
        Ref<RobotAvatar> robot = pAvatarList[index];
        robot->LateUpdate(time, deltaTime);
    }
}

// Searches the records and not the robots, so it still finds a user whose robot was removed with
// avatarOnly. The lookups by actor id, profile id and name go through the robots and do not.
Ref<GameModeUserData> BaseRemoteRobotController::GetGameUserBySmartfoxId(int32_t id) const {
    auto found = pUserDataMap.find(id);
    return found == pUserDataMap.end() ? nullptr : found->second;
}

template <class Test>
Ref<GameModeUserData> BaseRemoteRobotController::findRobotRecord(Test test) const {
    // Takes the first match in roster order, and null if there is none; robots without a record
    // are skipped.
    for (const Ref<RobotAvatar>& robot : pAvatarList) {
        const Ref<GameModeUserData>& record = robot->pGameModeData;
        if (record && test(*record)) {
            return record;
        }
    }
    return nullptr;
}

Ref<GameModeUserData> BaseRemoteRobotController::GetGameUserByActorId(int32_t id) const {
    return findRobotRecord([id](const GameModeUserData& record) { return record.ActorId == id; });
}

Ref<GameModeUserData> BaseRemoteRobotController::GetGameUserByProfileId(const std::string& profileId) const {
    return findRobotRecord([&profileId](const GameModeUserData& record) { return record.ProfileId == profileId; });
}

Ref<GameModeUserData> BaseRemoteRobotController::GetGameUserByName(const std::string& name) const {
    return findRobotRecord([&name](const GameModeUserData& record) { return record.Name() == name; });
}

std::vector<Ref<GameModeUserData>> BaseRemoteRobotController::GetGameUsersSortByGameMode(int32_t gameMode) const {
    std::vector<Ref<GameModeUserData>> users;
    auto rule = mSortRules.find(gameMode);
    if (rule == mSortRules.end()) {
        return users;
    }
    for (const Ref<RobotAvatar>& robot : pAvatarList) {
        if (robot->pGameModeData) {
            users.push_back(robot->pGameModeData);
        }
    }
    // Sorts a list of its own, so the roster keeps its order, and users whom the rule holds equal
    // stay in that order.
    std::stable_sort(users.begin(), users.end(), rule->second);
    return users;
}

void BaseRemoteRobotController::NotifyGameUserDataChanged(const Ref<GameModeUserData>& model) {
    if (!model || mDisposed) {
        return;
    }
    // The roster's listeners are told first, then those of the record itself.
    dispatchUpdated(model);
    if (model->hasUpdatedSignal() && !model->updated()->isEmpty()) {
        model->updated()->dispatch();
    }
}

void BaseRemoteRobotController::ResetStatsAfterRound() {
    for (size_t index = 0; index < pAvatarList.size(); ++index) {
        // The reference is a copy because the handlers called below may take the robot off the
        // roster, and the record must outlive that.
        const Ref<GameModeUserData> record = pAvatarList[index]->pGameModeData;
        if (record) {
            record->ResetAfterRound();
            NotifyGameUserDataChanged(record);
        }
    }
}

void BaseRemoteRobotController::AddBehaviorToRobots(const ClassOf<Behavior>& behaviorClass, int32_t excludeSmartfoxId) {
    for (size_t index = 0; index < pAvatarList.size(); ++index) {
        const Ref<RobotAvatar> robot = pAvatarList[index];
        if (!robot->pRobotVO) {
            continue;
        }
        // A robot without a record cannot be matched to the excluded id, so it receives the
        // behaviour.
        if (excludeSmartfoxId != NO_EXCLUDED_USER && robot->pGameModeData &&
            robot->pGameModeData->SmartfoxUserId == excludeSmartfoxId) {
            continue;
        }
        // Each robot gets an instance of its own; one shared between robots would mix their state.
        robot->AddBehavior(behaviorClass.create());
    }
}

void BaseRemoteRobotController::Clean() {
    // Everything is emptied before the first robot is disposed, so disposal cannot change the list
    // under this loop. Unlike Remove, this calls no OnUserRemoved, plays no effects and sends no
    // signal.
    std::vector<Ref<RobotAvatar>> robots = std::move(pAvatarList);
    pAvatarList.clear();
    pAvatarMap.clear();
    pUserDataMap.clear();
    for (const Ref<RobotAvatar>& robot : robots) {
        robot->Dispose();
    }
}

void BaseRemoteRobotController::Dispose() {
    if (mDisposed) {
        return;
    }
    Clean();
    mDisposed = true;
    mSortRules.clear();
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    if (social && social->pBlocking) {
        social->pBlocking->pBlockOtherChanged->remove(mBlockingCallback);
    }
    mBlockingCallback = nullptr;
    if (pUpdated) {
        UpdatedSignal::releaseSignal(pUpdated);
        // Set to null after release, so that dispatchUpdated does not send through a signal that
        // this controller has given back.
        pUpdated = nullptr;
    }
}

void BaseRemoteRobotController::dispatchUpdated(const Ref<GameModeUserData>& record) {
    if (pUpdated && !pUpdated->isEmpty()) {
        pUpdated->dispatch(record);
    }
}

void BaseRemoteRobotController::onBlockOtherChanged(const Ref<IFriend>& profile) {
    if (mDisposed || !profile) {
        return;
    }
    const Ref<GameModeUserData> record = GetGameUserByProfileId(profile->profileId());
    // Only a new block is acted on. Lifting one returns here, and the robot keeps its neutral body
    // until it is built again.
    if (!record || !IsBlockedPlayer(record->ProfileId)) {
        return;
    }
    auto found = pAvatarMap.find(record->SmartfoxUserId);
    if (found == pAvatarMap.end()) {
        return;
    }
    RobotAvatar& robot = *found->second;
    // The owner id is saved first because the neutral build may overwrite the robot's vehicle
    // data. A robot without a vehicle falls back on the record's actor id.
    const int32_t owner = robot.pRobotVO ? robot.pRobotVO->OwnerId : record->ActorId;
    // The vehicle is read afresh after the build, in case it was replaced. With its owner id
    // restored, a robot owned by 42 still belongs to 42 and looks neutral; after a failed build
    // nothing is written.
    if (BuildNeutralRobot(robot) && robot.pRobotVO) {
        robot.pRobotVO->OwnerId = owner;
    }
}

}  // namespace tl
