/*
 * Plays out shots and their damage on the client, without a server. Shoot and MeleeHit only queue
 * entries; Update later moves through them, tests each projectile's path against robots and
 * blocks, and hands the victims to ApplyDamageToRobots. The lists mVictims and mRatios are shared
 * working state: they run in parallel, and each test refills them, so damage must be dealt before
 * the next entry is tested. The player's weapon feeds in through a hook on its fire rate
 * controller, which OnTutorialWeaponSelected sets up. Dispose ends it all, and later calls to
 * Shoot, MeleeHit or Update do nothing.
 */
#include "client/game/scenes/battlebase/FakeProjectileHandlerBase.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "client/app/DeltaTime.h"
#include "client/commonui/ui/battle/FloatingTextNotificationDisplayer.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/offline/RobotAvatarHealthBehaviors.h"
#include "client/game/components/avatar/weapons/EnemyHitSearchResult.h"
#include "client/game/components/avatar/weapons/WeaponBehavior.h"
#include "client/game/components/avatar/weapons/WeaponCrosshairStatic.h"
#include "client/game/components/avatar/weapons/WeaponFireRateController.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/projectiles/Projectile.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/game/scenes/battlebase/ProjectileCollider.h"
#include "client/game/scenes/battlebase/StatsHandler.h"
#include "client/game/scenes/game/BattleBaseScene.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/BulletCatalogItemCollection.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/BulletCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"

namespace tl {
namespace {

/// Tile codes below this are empty cells and the cells of placed items.
constexpr int32_t SIMULATED_FIRST_BLOCK_TILE = 10;
constexpr int32_t NO_TARGET = -1;

}  // namespace

// Run when an entry goes back to the free list, so that a spare entry keeps no robot, weapon or
// projectile alive. The damage modifier returns to 1, not 0, because it is a factor.
void FakeProjectileEntry::Clear() {
    pShooter = nullptr;
    pProjectile = nullptr;
    pWeapon = nullptr;
    pTarget = nullptr;
    pPosX = 0;
    pPosY = 0;
    pPosZ = 0;
    pDamageModifier = 1;
}

FakeProjectileHandlerBase::FakeProjectileHandlerBase(const Ref<BattleBaseScene>& scene, const Ref<RobotAvatar>& anchor)
    : pCollider(New<ProjectileCollider>()), mScene(scene), mAnchor(anchor) {
    if (!scene) {
        return;
    }
    mOwnRobot = scene->pMainUserRobot;
    if (scene->pRemoteRobotController) {
        // This is the address of the controller's live list, not a copy, so robots that join or
        // leave later are seen. It is valid only as long as the controller is, and Dispose clears
        // it.
        mRobots = &scene->pRemoteRobotController->pAvatarList;
    }
    if (scene->pArena) {
        mChunkManager = scene->pArena->pChunkManager;
    }
    if (mChunkManager && mChunkManager->pVoxelsConfig) {
        mWorldWidth = mChunkManager->pVoxelsConfig->pVoxelsPerWidth;
        mWorldHeight = mChunkManager->pVoxelsConfig->pVoxelsPerHeight;
        mWorldDepth = mChunkManager->pVoxelsConfig->pVoxelsPerDepth;
    }
}

void FakeProjectileHandlerBase::OnConstructed() {
    pOnShotMissed = CustomSignal<>::getSignal();
    pOnMainRobotShot = CustomSignal<>::getSignal();
    pOnAnchorRobotShot = CustomSignal<>::getSignal();
}

// The player's own shots.

void FakeProjectileHandlerBase::OnTutorialWeaponSelected() {
    if (!mOwnRobot) {
        return;
    }
    const Ref<WeaponBase> weapon = mOwnRobot->GetWeapon();
    if (!weapon) {
        return;
    }
    // The catalogue item is known at once, but the behaviour and shot points are taken only when
    // the weapon reports ready. The callback holds a reference to the handler, so the handler can
    // be disposed yet still exist by then, hence the mDisposed test.
    mOwnWeapon = weapon->weaponItem();
    Ref<FakeProjectileHandlerBase> self(this);
    Ref<RobotAvatar> own = mOwnRobot;
    weapon->WhenReady(Callback<void(Ref<GameObject>)>([self, own](const Ref<GameObject>&) {
        if (!self->mDisposed) {
            self->bindOwnWeapon(own);
        }
    }));
}

void FakeProjectileHandlerBase::bindOwnWeapon(const Ref<RobotAvatar>& own) {
    const Ref<WeaponBase> weapon = own->GetWeapon();
    if (!weapon) {
        return;
    }
    mOwnSkinId = weapon->pSkinId;
    // The hook comes off the old controller before the behaviour is replaced. Otherwise selecting
    // the same weapon again would hook it twice and launch two projectiles per shot.
    if (mOwnWeaponBehavior && mOwnWeaponBehavior->pFireRateController) {
        mOwnWeaponBehavior->pFireRateController->pBulletFired->remove(
            Bind(this, &FakeProjectileHandlerBase::onOwnShot));
    }
    mOwnWeaponBehavior = weapon->GetBehavior<WeaponBehavior>();
    if (!mOwnWeaponBehavior || !mOwnWeaponBehavior->pFireRateController) {
        return;
    }
    // Callbacks run from the last to the first: at the front, this hook runs after the weapon resolved its aim.
    mOwnWeaponBehavior->pFireRateController->pBulletFired->add(Bind(this, &FakeProjectileHandlerBase::onOwnShot), 0);
    mOwnShotPoint = weapon->pShotPoints().empty() ? nullptr : weapon->pShotPoints().front();
}

// Turns one fired bullet of the player's weapon into a Shoot call. It relies on
// EnemyHitSearchResult having been filled for this very shot, which the hook's place in the
// callback order ensures.
void FakeProjectileHandlerBase::onOwnShot() {
    if (!mOwnRobot || !mOwnWeapon) {
        return;
    }
    static Vec3 muzzle;
    static Vec3 target;
    if (mOwnShotPoint) {
        mOwnShotPoint->getPosition(muzzle, false);
    } else {
        // Without a shot point the bullet starts from the robot's position, raised by
        // HIT_CENTRE_RISE, the same height at which targets are aimed at.
        muzzle.init(mOwnRobot->pPosition.x, mOwnRobot->pPosition.y + HIT_CENTRE_RISE, mOwnRobot->pPosition.z);
    }
    const Ref<RobotAvatar> aimed = EnemyHitSearchResult::pTargetEnemy.lock();
    if (aimed) {
        target.init(aimed->pPosition.x, aimed->pPosition.y + HIT_CENTRE_RISE, aimed->pPosition.z);
    } else {
        static Vec3 along;
        along.sub(EnemyHitSearchResult::pWorldPosition, muzzle);
        along.normalize(along);
        // With no enemy aimed at, the target is pushed past the aim point along the line from the
        // muzzle, so the flight runs through that point and does not merely end on it.
        target.init(EnemyHitSearchResult::pWorldPosition.x + MISS_EXTENSION * along.x,
                    EnemyHitSearchResult::pWorldPosition.y + MISS_EXTENSION * along.y,
                    EnemyHitSearchResult::pWorldPosition.z + MISS_EXTENSION * along.z);
    }
    Shoot(OWN_ID, mOwnWeapon, mOwnSkinId, muzzle, target, mOwnRobot, aimed);
}

// Launching.

Ref<FakeProjectileEntry> FakeProjectileHandlerBase::takeEntry() {
    if (mFreeEntries.empty()) {
        return New<FakeProjectileEntry>();
    }
    Ref<FakeProjectileEntry> entry = std::move(mFreeEntries.back());
    mFreeEntries.pop_back();
    return entry;
}

void FakeProjectileHandlerBase::giveBack(const Ref<FakeProjectileEntry>& entry) {
    entry->Clear();
    mFreeEntries.push_back(entry);
}

// Launches one projectile and records what Update needs to judge it. The bullet comes from the
// weapon's skin; if weapon, projectile, skin or bullet is missing, nothing is launched and no id
// is used up.
void FakeProjectileHandlerBase::Shoot(int32_t smartfoxId, const Ref<VehicleWeaponCatalogItemValueObject>& weapon,
                                      int32_t weaponSkinId, const Vec3& start, const Vec3& targetPos,
                                      const Ref<RobotAvatar>& shooter, const Ref<RobotAvatar>& targetRobot,
                                      double bulletSpeed, double damageModifier) {
    if (mDisposed || !weapon) {
        return;
    }
    const Ref<Projectile> projectile = Projectile::Get(weapon);
    if (!projectile) {
        return;
    }
    const auto skin = CatalogsModel::pWeaponSkinsCatalog
                          ? As<WeaponSkinCatalogItemValueObject>(
                                CatalogsModel::pWeaponSkinsCatalog->GetSkinForItem(weapon->Id, weaponSkinId))
                          : nullptr;
    const Ref<BulletCatalogItemValueObject> bullet =
        skin && CatalogsModel::pBulletsCatalog ? CatalogsModel::pBulletsCatalog->GetValueObject(skin->BulletId)
                                               : nullptr;
    if (!bullet) {
        // The projectile was already taken, so it has to be given back on this way out.
        Projectile::Release(projectile);
        return;
    }
    Ref<FakeProjectileEntry> entry = takeEntry();
    entry->pShooter = shooter;
    entry->pProjectile = projectile;
    entry->pTarget = targetRobot;
    entry->pWeapon = weapon;
    entry->pDamageModifier = damageModifier;
    // The entry's position is the last point tested for a hit. It starts at the muzzle, so the
    // first Update covers the whole way from there.
    entry->pPosX = start.x;
    entry->pPosY = start.y;
    entry->pPosZ = start.z;
    mRanged.push_back(entry);
    // A speed of -1 or less asks for the weapon's own speed. Anything above that, including 0, is
    // used as given.
    const double speed = bulletSpeed <= -1 ? weapon->BulletSpeed : bulletSpeed;
    const bool homing = weapon->TargetingMode == VehicleWeaponCatalogItemValueObject::TARGETING_MODE_HOMING;
    // Only a homing weapon passes on a target id. The entry keeps its target robot for other
    // weapons too, so updateRanged looks at the projectile's target id before it steers.
    const int32_t targetId = homing && targetRobot ? gameIdOf(*targetRobot) : NO_TARGET;
    projectile->Initialize(mIdCounter, smartfoxId, targetId, speed, bullet, start.x, start.y, start.z, targetPos.x,
                           targetPos.y, targetPos.z);
    ++mIdCounter;
}

// Queues the blow for the next Update. The entry has no projectile, and the target is already
// decided, so no collision test follows.
void FakeProjectileHandlerBase::MeleeHit(int32_t /*smartfoxId*/, const Ref<VehicleWeaponCatalogItemValueObject>& weapon,
                                         const Vec3& position, const Ref<RobotAvatar>& attacker,
                                         const Ref<RobotAvatar>& target, double damageModifier) {
    if (mDisposed || !weapon || !target) {
        return;
    }
    Ref<FakeProjectileEntry> entry = takeEntry();
    entry->pShooter = attacker;
    entry->pTarget = target;
    entry->pWeapon = weapon;
    entry->pPosX = position.x;
    entry->pPosY = position.y;
    entry->pPosZ = position.z;
    entry->pDamageModifier = damageModifier;
    mMelee.push_back(entry);
}

// The frame.

void FakeProjectileHandlerBase::Update(double /*time*/, double /*deltaTime*/) {
    if (mDisposed) {
        return;
    }
    // Damage and miss signals run foreign callbacks; this reference keeps the handler alive until
    // the frame is done.
    Ref<FakeProjectileHandlerBase> self(this);
    // Going backwards, an erase moves only entries already handled, and a shot launched by a
    // callback lands at the end, where it waits for the next frame. The local reference keeps the
    // entry alive past the erase.
    for (size_t index = mRanged.size(); index-- > 0;) {
        const Ref<FakeProjectileEntry> entry = mRanged[index];
        if (updateRanged(*entry)) {
            mRanged.erase(mRanged.begin() + static_cast<std::ptrdiff_t>(index));
            giveBack(entry);
        }
    }
    // The size is read again on each pass, so a blow queued by a callback is still dealt in this
    // frame. Indexing also survives the vector growing, which would break an iterator.
    for (size_t index = 0; index < mMelee.size(); ++index) {
        const Ref<FakeProjectileEntry> entry = mMelee[index];
        mVictims.clear();
        mRatios.clear();
        mVictims.push_back(entry->pTarget);
        mRatios.push_back(DIRECT_RATIO);
        ApplyDamageToRobots(*entry, entry->pPosX, entry->pPosY, entry->pPosZ);
    }
    for (const Ref<FakeProjectileEntry>& entry : mMelee) {
        giveBack(entry);
    }
    mMelee.clear();
}

// Advances one shot and returns true when it is over and its entry can be reused. The projectile
// moves by itself; this checks the stretch it has covered since the last call, so a fast one
// cannot skip over a robot or wall between frames.
bool FakeProjectileHandlerBase::updateRanged(FakeProjectileEntry& entry) {
    const Ref<Projectile> projectile = entry.pProjectile;
    const bool own = projectile->pShooterId == ownId();
    mVictims.clear();
    mRatios.clear();
    bool finished = false;
    bool hit = false;
    double x = projectile->pPosX;
    double y = projectile->pPosY;
    double z = projectile->pPosZ;
    int32_t cellX = 0;
    int32_t cellY = 0;
    int32_t cellZ = 0;
    gridCell(x, y, z, cellX, cellY, cellZ);
    // A shot that ended by itself or left the world finishes with hit still false and no victims,
    // so it counts as a miss.
    if (!projectile->pInUse || OutOfBounds(cellX, cellY, cellZ)) {
        finished = true;
    } else {
        // The way from the last test to here, point by point; the shot ends at the first point that meets something.
        const double fromX = entry.pPosX;
        const double fromY = entry.pPosY;
        const double fromZ = entry.pPosZ;
        const double length =
            std::sqrt((x - fromX) * (x - fromX) + (y - fromY) * (y - fromY) + (z - fromZ) * (z - fromZ));
        // A way of 2.5 steps gives 3 points, at 1/3, 2/3 and the end. A projectile that has not
        // moved still gets one point, which also keeps the division below from having a zero
        // divisor.
        const int32_t points = std::max(1, ToInt32(std::ceil(length / FLIGHT_TEST_STEP)));
        const double toX = x;
        const double toY = y;
        const double toZ = z;
        for (int32_t point = 1; point <= points && !finished; ++point) {
            const double share = static_cast<double>(point) / points;
            x = fromX + (toX - fromX) * share;
            y = fromY + (toY - fromY) * share;
            z = fromZ + (toZ - fromZ) * share;
            const FlightEnd end = flightEndAt(projectile->pShooterId, x, y, z);
            finished = end != FlightEnd::None;
            hit = finished;
            // Only a direct hit marks the crosshair; robots caught by the splash from a block do
            // not.
            if (end == FlightEnd::Robot && own) {
                markOwnCrosshairHit();
            }
        }
        // After the loop x, y and z are the impact point, or the projectile's present place if
        // nothing was met. The next call starts from here.
        entry.pPosX = x;
        entry.pPosY = y;
        entry.pPosZ = z;
    }
    if (!finished) {
        // A homing shot is turned every frame from where it is now towards the target's present
        // centre.
        if (entry.pTarget && projectile->pTargetId != NO_TARGET) {
            const Vec3& at = entry.pTarget->pPosition;
            projectile->ChangeMovement(x, y, z, at.x, at.y + HIT_CENTRE_RISE, at.z);
        }
        return false;
    }
    // The ids are collected and the explosion shown before damage is dealt, so callbacks that
    // react to the damage run after it.
    if (projectile->pInUse) {
        mDamaged.clear();
        for (const Ref<RobotAvatar>& victim : mVictims) {
            mDamaged.push_back(gameIdOf(*victim));
        }
        projectile->Detonate(x, y, z, hit, true, hit ? mDamaged : mNoDamaged);
    }
    // A player's shot that meets a block without hurting a robot is a miss as well: what counts is
    // the victim list, not whether something was struck.
    if (projectile->pShooterId == OWN_ID && mVictims.empty()) {
        if (own) {
            countOwnShot(false);
        }
        pOnShotMissed->dispatch();
        return true;
    }
    if (own) {
        countOwnShot(true);
    }
    if (!mVictims.empty()) {
        ApplyDamageToRobots(entry, x, y, z);
    }
    return true;
}

FakeProjectileHandlerBase::FlightEnd FakeProjectileHandlerBase::flightEndAt(int32_t shooterId, double x, double y,
                                                                            double z) {
    // Robots are tested before the block, so a robot at this point takes the direct hit even if
    // the cell is solid. When neither is met, the victim list is left empty.
    HitRobots(shooterId, x, y, z, DIRECT_RATIO, true);
    if (!mVictims.empty()) {
        return FlightEnd::Robot;
    }
    int32_t cellX = 0;
    int32_t cellY = 0;
    int32_t cellZ = 0;
    gridCell(x, y, z, cellX, cellY, cellZ);
    if (!hitsBlock(cellX, cellY, cellZ)) {
        return FlightEnd::None;
    }
    // The second search replaces the empty direct result with the robots within the splash of the
    // block.
    HitRobots(shooterId, x, y, z, SPLASH_RATIO, false);
    return FlightEnd::Block;
}

void FakeProjectileHandlerBase::gridCell(double x, double y, double z, int32_t& cellX, int32_t& cellY,
                                         int32_t& cellZ) const {
    // Without a chunk manager the outputs stay untouched, so callers must set them first; both do,
    // to 0.
    if (!mChunkManager) {
        return;
    }
    Vec3 cell;
    mChunkManager->ToGridPosition(ToInt32(x), ToInt32(y), ToInt32(z), &cell);
    cellX = ToInt32(cell.x);
    cellY = ToInt32(cell.y);
    cellZ = ToInt32(cell.z);
}

bool FakeProjectileHandlerBase::OutOfBounds(int32_t cellX, int32_t cellY, int32_t cellZ) const {
    const auto outside = [](int32_t value, int32_t size) {
        // The padding lets shots leave the grid a little and come back. With a size of 100, cells
        // from -OUT_OF_BOUNDS_PADDING to 100 + OUT_OF_BOUNDS_PADDING are still in bounds, both
        // ends included.
        return value > size + OUT_OF_BOUNDS_PADDING || value < -OUT_OF_BOUNDS_PADDING;
    };
    return outside(cellX, mWorldWidth) || outside(cellY, mWorldHeight) || outside(cellZ, mWorldDepth);
}

bool FakeProjectileHandlerBase::hitsBlock(int32_t cellX, int32_t cellY, int32_t cellZ) const {
    // Cells outside the grid hold no block, so a shot in the padding flies on until OutOfBounds
    // ends it.
    if (!mChunkManager || !mChunkManager->IsInsideGrid(cellX, cellY, cellZ)) {
        return false;
    }
    const int32_t tile = mChunkManager->GetVoxelInTile(cellX, cellY, cellZ);
    if (tile < SIMULATED_FIRST_BLOCK_TILE || !CatalogsModel::pGameBlocksCatalog) {
        return false;
    }
    const Ref<BaseBlockCatalogItemValueObject> block = CatalogsModel::pGameBlocksCatalog->GetValueObjectByTileId(tile);
    return block && block->Collide;
}

// Refills the victims and, at the same index, each one's share of the damage. The shooter is left
// out by game id, so a shot never hurts its own robot as long as the id it was launched with
// matches that robot's record.
void FakeProjectileHandlerBase::HitRobots(int32_t shooterId, double x, double y, double z, double ratio, bool direct) {
    mVictims.clear();
    mRatios.clear();
    if (!mRobots) {
        return;
    }
    for (const Ref<RobotAvatar>& robot : *mRobots) {
        if (!robot || gameIdOf(*robot) == shooterId) {
            continue;
        }
        const double share = pCollider->collided(x, y, z, *robot, ratio);
        if (share > 0) {
            mVictims.push_back(robot);
            mRatios.push_back(share);
        }
    }
    if (!direct || mRatios.empty()) {
        return;
    }
    size_t best = 0;
    for (size_t index = 1; index < mRatios.size(); ++index) {
        // For a direct hit the robot with the largest share is raised to DIRECT_RATIO and the
        // others keep theirs. With shares 0.2, 0.5 and 0.5 the second robot is chosen, since an
        // equal share does not replace an earlier one.
        if (mRatios[index] > mRatios[best]) {
            best = index;
        }
    }
    mRatios[best] = DIRECT_RATIO;
}

// Damage.

void FakeProjectileHandlerBase::ApplyDamageToRobots(const FakeProjectileEntry& entry, double x, double y, double z) {
    Ref<FakeProjectileHandlerBase> self(this);
    const Ref<RobotAvatar> anchor = mAnchor.lock();
    // Victims are read by index from the shared lists, and both sizes are tested on every pass,
    // because the calls below run callbacks. The local reference holds the victim throughout its
    // turn.
    for (size_t index = 0; index < mVictims.size() && index < mRatios.size(); ++index) {
        const Ref<RobotAvatar> victim = mVictims[index];
        if (!victim || !victim->pGameModeData) {
            continue;
        }
        // A share of 0.5, a weapon damage of 30 and a modifier of 1 give 15.
        const int32_t damage = ToInt32(mRatios[index] * entry.pWeapon->Damage * entry.pDamageModifier);
        // CanRobotBeHurtBy holds back only the loss of shield and health. The attacker is still
        // noted and the signals still fire for a robot that cannot be hurt.
        if (CanRobotBeHurtBy(victim, x, y, z)) {
            hurt(entry, victim, damage, x, y, z);
        }
        if (const auto health = As<RobotAvatarNpcHealthBehavior>(
                victim->GetBehaviorByType(BehaviorType::BEHAVIOR_BATTLE_TUTORIAL_NPC_HEALTH))) {
            health->pLastAttacker = entry.pShooter ? gameIdOf(*entry.pShooter) : 0;
        }
        if (victim == mOwnRobot) {
            pOnMainRobotShot->dispatch();
        }
        if (anchor && victim == anchor) {
            pOnAnchorRobotShot->dispatch();
        }
    }
}

// Reports the hit, then takes it from the shield and the rest from health. The numbers shown and
// the damage statistic use the full damage, while OnRobotHurt receives only the part that got past
// the shield.
void FakeProjectileHandlerBase::hurt(const FakeProjectileEntry& entry, const Ref<RobotAvatar>& victim, int32_t damage,
                                     double /*x*/, double /*y*/, double /*z*/) {
    const Ref<BattleBaseScene> scene = mScene.lock();
    const Ref<FloatingTextNotificationDisplayer> display = scene ? scene->pDamageNotificationDisplayer : nullptr;
    const bool byOwnRobot = entry.pShooter && mOwnRobot && gameIdOf(*entry.pShooter) == ownId();
    if (victim == mOwnRobot) {
        if (display) {
            display->ShowDamage(damage);
        }
    } else if (byOwnRobot) {
        if (scene && scene->pStatsHandler) {
            scene->pStatsHandler->OnDamageDone(damage);
        }
        if (display) {
            display->ShowEnemyDamage(damage, victim);
        }
    }
    // Sent before the record changes, so listeners still read the shield and health from before
    // this hit.
    victim->damaged()->dispatch();
    GameModeUserData& data = *victim->pGameModeData;
    int32_t remaining = damage;
    if (data.Shield > 0) {
        // With a shield of 30, damage of 50 leaves -20: the shield becomes 0 and health loses 20.
        // With a shield of 50, damage of 30 leaves 20 and health is untouched.
        data.Shield -= damage;
        if (data.Shield < 0) {
            remaining = ToInt32(-data.Shield);
            data.Shield = 0;
        } else {
            remaining = 0;
        }
    }
    // Health is not stopped at 0 here, so OnRobotHurt may find it negative.
    data.Health -= remaining;
    OnRobotHurt(entry.pShooter, victim, remaining);
}

void FakeProjectileHandlerBase::countOwnShot(bool hit) {
    const Ref<BattleBaseScene> scene = mScene.lock();
    if (!scene || !scene->pStatsHandler) {
        return;
    }
    if (hit) {
        scene->pStatsHandler->OnHitShot();
    } else {
        scene->pStatsHandler->OnMissShot();
    }
}

void FakeProjectileHandlerBase::markOwnCrosshairHit() {
    if (!mOwnWeaponBehavior || !mOwnWeaponBehavior->pLaserCrosshair || mRatios.empty()) {
        return;
    }
    mOwnWeaponBehavior->pLaserCrosshair->pLastHitTime = DeltaTime::pLastTime;
    mOwnWeaponBehavior->pLaserCrosshair->pLastHitDamageRatio = mRatios.front();
}

int32_t FakeProjectileHandlerBase::ownId() const {
    return mOwnRobot ? gameIdOf(*mOwnRobot) : OWN_ID;
}

int32_t FakeProjectileHandlerBase::gameIdOf(const RobotAvatar& robot) {
    // A robot without a record gets 0, which differs from NO_TARGET, so a homing shot can still
    // follow it.
    return robot.pGameModeData ? robot.pGameModeData->SmartfoxUserId : 0;
}

// Ending.

void FakeProjectileHandlerBase::RemoveProjectiles() {
    for (const Ref<FakeProjectileEntry>& entry : mRanged) {
        if (entry->pProjectile && entry->pProjectile->pInUse) {
            entry->pProjectile->Detonate(entry->pProjectile->pPosX, entry->pProjectile->pPosY,
                                         entry->pProjectile->pPosZ, false, true, mNoDamaged);
        }
        giveBack(entry);
    }
    mRanged.clear();
    for (const Ref<FakeProjectileEntry>& entry : mMelee) {
        giveBack(entry);
    }
    mMelee.clear();
}

void FakeProjectileHandlerBase::Dispose() {
    if (mDisposed) {
        return;
    }
    // Comes before the free list is cleared below, because it puts the remaining entries there.
    RemoveProjectiles();
    mDisposed = true;
    if (mOwnWeaponBehavior && mOwnWeaponBehavior->pFireRateController &&
        mOwnWeaponBehavior->pFireRateController->pBulletFired) {
        // The hook has to come off while the behaviour is still referenced, or the controller
        // would go on calling a disposed handler.
        mOwnWeaponBehavior->pFireRateController->pBulletFired->remove(
            Bind(this, &FakeProjectileHandlerBase::onOwnShot));
    }
    for (Ref<CustomSignal<>>* signal : {&pOnShotMissed, &pOnMainRobotShot, &pOnAnchorRobotShot}) {
        if (*signal) {
            CustomSignal<>::releaseSignal(*signal);
            *signal = nullptr;
        }
    }
    mFreeEntries.clear();
    mOwnWeaponBehavior = nullptr;
    mOwnShotPoint = nullptr;
    mOwnRobot = nullptr;
    mChunkManager = nullptr;
    mRobots = nullptr;
}

}  // namespace tl
