/*
 * Runs a tesla tower: its hum, the idle sparks that show its charge, and the bolts that strike
 * robots. Strikes come from the room through ApplyAction or, in test play, from the tower's own
 * range and sight checks; both end in Fire. Every bolt is taken from a pool by LaunchBolt, listed
 * in mActiveLightning and in the alpha list, and given back by ExpireBolts or ReleaseAllBolts.
 * OnUpdate drives the timing and stores the frame time last, so a new bolt carries the time of the
 * frame before.
 */
#include "client/game/components/worlditems/TeslaTowerWorldItemBehavior.h"

#include <cmath>

#include "base/ByteArray.h"
#include "base/Log.h"
#include "base/Random.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarStatusColorEffectBehavior.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/rosters/BaseRemotePetController.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/sound/Sound3D.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/Utils.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"

namespace tl {
namespace {

/// The name of a robot's player for the log, or "a robot" while its record is not known.
std::string RobotName(const Ref<RobotAvatar>& robot) {
    const Ref<GameModeUserData>& record = robot->pGameModeData;
    return record && record->Name() ? *record->Name() : std::string("a robot");
}

constexpr double TESLA_FULL_TURN_DEGREES = 360;
/// The idle interval of a charge level: "maxcharges" x 75 minus the level x 25 ms.
constexpr double TESLA_IDLE_MS_PER_MAX_CHARGE = 75;
constexpr double TESLA_IDLE_MS_PER_LEVEL = 25;
/// How far an idle spark flies from the top: a sideways step of -1, 0 or 1 times 8 to 12 units, and 0 to 12 up.
constexpr double TESLA_SPARK_REACH = 8;
constexpr double TESLA_SPARK_REACH_SPREAD = 4;

}  // namespace

LightningBolt::LightningBolt() : DynamicMesh("ligning_bolt", KORVANE_LAYER_ALPHA_OBJECT) {}

void LightningBolt::OnConstructed() {
    DynamicMesh::OnConstructed();
    Load(MODEL_ID);
}

void LightningBolt::Generate(double time, const Vec3& from, const Vec3& to) {
    const double length = std::sqrt((to.x - from.x) * (to.x - from.x) + (to.y - from.y) * (to.y - from.y) +
                                    (to.z - from.z) * (to.z - from.z));
    // A pooled bolt still has the stretch of its last use, so the scale is reset before it is
    // placed and turned.
    setScale(1, 1, 1);
    Utils::KorvanePlaceAndLookAt(Ref<Pivot3D>(this), from.x, from.y, from.z, to.x, to.y, to.z);
    // A random roll about its own length makes the same model look different from strike to
    // strike.
    rotateZ(RandomCustom::Fraction() * TESLA_FULL_TURN_DEGREES);
    setScale(1, 1, length * Z_SCALE_PER_UNIT);
    pStartTime = time;
    // Cleared so that a reused bolt cannot expire before an update has marked it as shown.
    pShown = false;
}

void LightningBolt::Dispose() {
    release();
    DynamicMesh::Dispose();
}

TeslaTowerWorldItemBehavior::TeslaTowerWorldItemBehavior()
    : WorldItemBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_TESLA_TOWER) {}

// Separate from OnDispose, which only hands bolts back. LaunchBolt makes a new pool if one is
// needed after this.
void TeslaTowerWorldItemBehavior::DisposePool() {
    if (mLightningBoltPool) {
        mLightningBoltPool->dispose();
    }
    mLightningBoltPool.reset();
}

void TeslaTowerWorldItemBehavior::OnInitialize() {
    if (!mLightningBoltPool) {
        mLightningBoltPool = std::make_unique<GenericPool<LightningBolt>>();
    }
    if (const Ref<GameScene> scene = GameScene::current()) {
        mRemotePetController = scene->pRemotePetController;
    }
    // Must come before the base call at the end: that may start test play, which sets the charge
    // level, and a later reset would switch the sparks off again.
    mLightTime = -1;
    mIdleLightningLastTime = -1;
    const Ref<VoxelMeshObject> placed = As<VoxelMeshObject>(gameObject());
    const auto item = placed ? As<WorldItemCatalogItemValueObject>(placed->baseCatalogItem()) : nullptr;
    if (item) {
        mMaxCharges = item->GetPropertyAsInt("maxcharges");
        mFireRange = item->GetPropertyAsNumber("range");
        mFireDelay = item->GetPropertyAsNumber("firedelay");
    }
    // The base starts test play when the arena already runs it, with the numbers above read.
    WorldItemBehavior::OnInitialize();
}

void TeslaTowerWorldItemBehavior::StartClientTestMode() {
    // No delay is pending, so the first update in test play may strike at once.
    mDelayTime = 0;
    SetChargeLevel(mMaxCharges);
}

void TeslaTowerWorldItemBehavior::StopClientTestMode() {
    SetChargeLevel(0);
}

// Turns a charge level into the pause between idle sparks; -1 means no sparks. With 4 charges at
// most, level 1 gives 300 - 25 = 275 ms and level 4 gives 300 - 100 = 200 ms, so a fuller tower
// sparks more often.
void TeslaTowerWorldItemBehavior::SetChargeLevel(int32_t level) {
    if (level == 0) {
        mLightTime = -1;
        return;
    }
    const int32_t maxCharges = mCatalogItem ? mCatalogItem->GetPropertyAsInt("maxcharges") : mMaxCharges;
    mLightTime = maxCharges * TESLA_IDLE_MS_PER_MAX_CHARGE - level * TESLA_IDLE_MS_PER_LEVEL;
}

void TeslaTowerWorldItemBehavior::ApplyAction(ByteArray& bytes) {
    // The action byte decides what follows: a charge level or the struck player's id, each an int.
    // Other actions read nothing more.
    const int32_t action = bytes.readByte();
    if (action == ACTION_ID_CHARGE_LEVEL) {
        SetChargeLevel(bytes.readInt());
    } else if (action == ACTION_ID_FIRING) {
        const int32_t userId = bytes.readInt();
        const Ref<BaseRemoteRobotController> roster = robotRoster();
        if (!roster) {
            return;
        }
        const auto found = roster->pAvatarMap.find(userId);
        // A player who is not in the roster is skipped, and so is an empty entry, because Fire
        // dereferences its target.
        if (found != roster->pAvatarMap.end() && found->second) {
            LogDebug("tesla: the room's tower strikes {}", RobotName(found->second));
            Fire(found->second);
        }
    }
}

// Works out the tower's top from its grid cell: the middle of the cell sideways, its full height
// upwards. With a grid size of 10, zero offsets, GridX 3, GridY 2 and a Height of 4, x is 30 + 5 =
// 35 and y is 20 + 40 = 60. Without a placed record or voxel config the behaviour's own world
// position serves.
Vec3 TeslaTowerWorldItemBehavior::FallbackOrigin() const {
    const Ref<VoxelMeshObject> placed = mesh();
    if (!placed || !placed->pVO || !mVoxelConfig) {
        return Vec3(pWorldX, pWorldY, pWorldZ);
    }
    const VoxelConfig& config = *mVoxelConfig;
    const double grid = config.pGridSize;
    const double height = mCatalogItem ? mCatalogItem->Height : 0;
    return Vec3(config.pOffsetTileXInUnits + placed->pVO->GridX * grid + grid * 0.5,
                config.pOffsetTileYInUnits + placed->pVO->GridY * grid + height * grid,
                config.pOffsetTileZInUnits + placed->pVO->GridZ * grid + grid * 0.5);
}

Vec3 TeslaTowerWorldItemBehavior::Origin() {
    // The node is kept once found. Until then each call looks again, so a model that arrives late
    // is still picked up.
    if (!mLightningPoint) {
        const Ref<VoxelMeshObject> placed = mesh();
        const Ref<Pivot3D> model = placed ? placed->GetDynamicMesh() : nullptr;
        mLightningPoint = model ? model->getChildByName(LIGHTNING_POINT) : nullptr;
    }
    if (!mLightningPoint) {
        return FallbackOrigin();
    }
    Vec3 point;
    mLightningPoint->getPosition(point, false);
    return point;
}

// Plays the blast at the target, tells the target's pet that its owner was struck, and launches
// the bolt. The pet part is skipped when the pet controller is gone, the robot has no record or it
// owns no pet. The target must not be null.
void TeslaTowerWorldItemBehavior::Fire(const Ref<RobotAvatar>& target) {
    Vec3 point;
    target->getPosition(point, false);
    Sound3DHandler::GetInstance()->Play(SoundConfig::BATTLE_TESLA_BLAST(), false, point.x, point.y, point.z,
                                        BLAST_SOUND_RADIUS);
    const Ref<BaseRemotePetController> pets = mRemotePetController.lock();
    if (pets && target->pGameModeData) {
        if (const Ref<PetAvatar> pet = pets->GetPetByOwnerId(target->pGameModeData->ActorId)) {
            pet->pMovementData.pOwnerStruckByTesla = true;
        }
    }
    LaunchBolt(point);
}

void TeslaTowerWorldItemBehavior::FireAt(const Vec3& point) {
    LaunchBolt(point);
}

void TeslaTowerWorldItemBehavior::LaunchBolt(const Vec3& target) {
    Vec3 origin = Origin();
    Vec3 direction(target.x - origin.x, target.y - origin.y, target.z - origin.z);
    const double length = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    // The start is moved along the line towards the target by BOLT_START_OFFSET. A target exactly
    // at the origin has no direction, and the check avoids dividing by zero.
    if (length > 0) {
        origin.x += direction.x / length * BOLT_START_OFFSET;
        origin.y += direction.y / length * BOLT_START_OFFSET;
        origin.z += direction.z / length * BOLT_START_OFFSET;
    }
    if (!mLightningBoltPool) {
        mLightningBoltPool = std::make_unique<GenericPool<LightningBolt>>();
    }
    const Ref<LightningBolt> bolt = mLightningBoltPool->instantiate();
    bolt->Generate(mLastUpdateTime, origin, target);
    KorvaneRendererAlphaList::GetInstance()->Add(bolt);
    mActiveLightning.push_back(bolt);
}

void TeslaTowerWorldItemBehavior::OnUpdate(double time, double deltaTime) {
    // The hum starts once, at the origin known on the first update, and does not move when the
    // lightning point turns up later.
    if (mFirstRun) {
        mFirstRun = false;
        const Vec3 origin = Origin();
        mAmbientSound = Sound3DHandler::GetInstance()->Play(SoundConfig::BATTLE_TESLA_AMBIENT(), true, origin.x,
                                                            origin.y, origin.z, AMBIENT_SOUND_RADIUS);
    }
    // Old bolts go first and new ones are launched after, so a bolt launched in this update is
    // marked as shown below and lasts at least until the next one.
    ExpireBolts(time);
    IdleSpark(time);
    if (mClientTestMode) {
        StrikeInTestPlay(deltaTime);
    }
    // This frame shows what is left, strikes of the room's word since the last frame too.
    for (const Ref<LightningBolt>& bolt : mActiveLightning) {
        bolt->pShown = true;
    }
    mLastUpdateTime = time;
}

void TeslaTowerWorldItemBehavior::ExpireBolts(double time) {
    // Walks backwards because erasing moves the later entries down: the indices still to be
    // visited stay valid.
    for (size_t index = mActiveLightning.size(); index-- > 0;) {
        const Ref<LightningBolt> bolt = mActiveLightning[index];
        // A strike heard between two frames longer than a bolt's life is stamped with the earlier one's time; it
        // still shows for a frame.
        if (bolt->pShown && time - bolt->pStartTime >= BOLT_LIFE_MS) {
            // Taken off the draw list before it returns to the pool, so that a bolt waiting for
            // reuse is not drawn.
            KorvaneRendererAlphaList::GetInstance()->Remove(bolt);
            mActiveLightning.erase(mActiveLightning.begin() + static_cast<std::ptrdiff_t>(index));
            if (mLightningBoltPool) {
                mLightningBoltPool->release(bolt);
            }
        }
    }
}

void TeslaTowerWorldItemBehavior::IdleSpark(double time) {
    // The first call only starts the clock, so a full pause passes before the first spark.
    if (mIdleLightningLastTime == -1) {
        mIdleLightningLastTime = time;
    }
    if (mLightTime == -1 || time - mIdleLightningLastTime < mLightTime) {
        return;
    }
    mIdleLightningLastTime = time;
    // The end point is scattered round the computed top, while the bolt itself starts at Origin. A
    // step of 0 on both x and z sends the spark straight up.
    Vec3 point = FallbackOrigin();
    point.x += (RandomCustom::NumberBetween(-1, 1)) *
               (TESLA_SPARK_REACH + TESLA_SPARK_REACH_SPREAD * RandomCustom::Fraction());
    point.y += RandomCustom::Fraction() * (TESLA_SPARK_REACH + TESLA_SPARK_REACH_SPREAD * RandomCustom::Fraction());
    point.z += (RandomCustom::NumberBetween(-1, 1)) *
               (TESLA_SPARK_REACH + TESLA_SPARK_REACH_SPREAD * RandomCustom::Fraction());
    FireAt(point);
}

void TeslaTowerWorldItemBehavior::StrikeInTestPlay(double deltaTime) {
    // Counts the pause down. The frame in which it reaches 0 still returns, so the strike comes
    // one update later.
    if (mDelayTime != 0) {
        mDelayTime -= deltaTime;
        if (mDelayTime <= 0) {
            mDelayTime = 0;
        }
        return;
    }
    const Ref<BaseRemoteRobotController> roster = robotRoster();
    const Ref<VoxelMeshObject> placed = mesh();
    if (!roster || !placed) {
        return;
    }
    Vec3 tower;
    placed->getPosition(tower, false);
    const double rangeSquared = mFireRange * mFireRange;
    // Iterates over a copy, so a change to the roster's list during a strike cannot upset the
    // loop.
    const std::vector<Ref<RobotAvatar>> robots = roster->pAvatarList;
    for (const Ref<RobotAvatar>& robot : robots) {
        Vec3 position;
        robot->getPosition(position, false);
        const double dx = position.x - tower.x;
        const double dy = position.y - tower.y;
        const double dz = position.z - tower.z;
        // Compares squares, which spares the root: a range of 50 allows a sum up to 2500, the
        // limit included.
        if (dx * dx + dy * dy + dz * dz > rangeSquared) {
            continue;
        }
        if (!InSight(position, tower)) {
            continue;
        }
        Fire(robot);
        if (const auto flash = As<RobotAvatarStatusColorEffectBehavior>(
                robot->GetBehaviorByType(BehaviorType::BEHAVIOR_STATUS_COLOR_EFFECT))) {
            flash->Show();
        }
        // The loop goes on after a hit, so every robot in range and in sight is struck in the same
        // update, and the pause starts once for all of them.
        mDelayTime = mFireDelay;
    }
}

bool TeslaTowerWorldItemBehavior::InSight(const Vec3& robot, const Vec3& tower) const {
    const Ref<Arena> arena = mArena.lock();
    // Without an arena, its chunks or the voxel config nothing can be tested, and the robot counts
    // as visible.
    if (!arena || !arena->pChunkManager || !mVoxelConfig) {
        return true;
    }
    // Both ends stand on floors: the line is drawn half a cell above them, so that the floor itself hides nothing.
    const double lift = mVoxelConfig->pGridSize * 0.5;
    return !arena->pChunkManager->HitTestLine(Vec3(robot.x, robot.y + lift, robot.z),
                                              Vec3(tower.x, tower.y + lift, tower.z), false);
}

// Ends all bolts at once whatever their age, in the same order as ExpireBolts: off the draw list,
// then back to the pool.
void TeslaTowerWorldItemBehavior::ReleaseAllBolts() {
    for (const Ref<LightningBolt>& bolt : mActiveLightning) {
        KorvaneRendererAlphaList::GetInstance()->Remove(bolt);
        if (mLightningBoltPool) {
            mLightningBoltPool->release(bolt);
        }
    }
    mActiveLightning.clear();
}

// Clears only the bolts; the hum, the charge level and the test-play delay carry on.
void TeslaTowerWorldItemBehavior::Reset() {
    ReleaseAllBolts();
}

void TeslaTowerWorldItemBehavior::OnDispose() {
    if (Ref<Sound3D> sound = std::move(mAmbientSound)) {
        sound->Dispose();
    }
    // The bolts must leave the alpha list here, as no later update of this tower would expire
    // them.
    ReleaseAllBolts();
    mLightningPoint = nullptr;
    mRemotePetController.reset();
    WorldItemBehavior::OnDispose();
}

}  // namespace tl
