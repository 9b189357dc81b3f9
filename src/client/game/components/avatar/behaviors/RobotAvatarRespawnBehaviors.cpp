/*
 * Brings back a robot that has dropped below a fixed height, in two independent ways, both checked
 * in OnLateUpdate after the frame's movement. The checkpoint behavior picks a world item in the
 * arena, turns its grid cell into a world point, places the robot there and turns it toward a
 * target. The last-position behavior keeps recording where the robot stands and which way it
 * faces, and returns it there after a fall.
 */
#include "client/game/components/avatar/behaviors/RobotAvatarRespawnBehaviors.h"

#include <cmath>
#include <unordered_set>

#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarPhysicsBehavior.h"
#include "client/game/components/avatar/behaviors/RobotBehaviorSupport.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/WorldItemTriggeredBehavior.h"
#include "client/game/components/worlditems/common/SpawnPointWorldItemBehavior.h"
#include "client/game/components/worlditems/intro/AnchorCharacterPositionWorldItemBehavior.h"
#include "client/game/scenes/intro/IntroScene.h"
#include "client/utils/Utils.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "engine3d/Pivot3D.h"

namespace tl {

using namespace robotbehavior;

namespace {

/// Places the robot through its physics body, turned to angle 0 with its velocities reset; directly without one.
void PlaceRobot(RobotAvatar& robot, const Vec3& at) {
    if (const auto body = As<RobotAvatarPhysicsBehavior>(robot.GetBehaviorByType(BehaviorType::BEHAVIOR_PHYSICS))) {
        body->ForceWorldPosition(at.x, at.y, at.z, 0, true);
    } else {
        robot.setPosition(at.x, at.y, at.z);
    }
}

}  // namespace

void RobotAvatarRespawnCheckPointBehavior::OnInitialize() {
    mArena = SceneArena();
}

void RobotAvatarRespawnCheckPointBehavior::OnLateUpdate(double, double) {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    if (robot && robot->pPosition.y < RESPAWN_HEIGHT) {
        Respawn();
    }
}

Ref<WorldItemBehavior> RobotAvatarRespawnCheckPointBehavior::respawnItem(const Arena& arena) const {
    // A triggered spawn point wins over the welcome item. The result is null when the arena has
    // neither, and Respawn then leaves the robot where it is.
    if (Ref<SpawnPointWorldItemBehavior> spawn = SpawnPointWorldItemBehavior::FirstTriggered(arena)) {
        return spawn;
    }
    return arena.GetWorldItemBehaviorByTriggerId(std::string(WELCOME_TRIGGER_ID));
}

Ref<WorldItemBehavior>
RobotAvatarRespawnCheckPointBehavior::latestEventOfChain(const Arena& arena,
                                                         const Ref<WorldItemBehavior>& welcome) const {
    // The welcome item counts as reached without a check. The walk passes over untriggered items,
    // so in a chain of welcome, B untriggered and C triggered, the answer is C.
    Ref<WorldItemBehavior> latest = welcome;
    // A chain that leads back to an item already passed ends there instead of going round for ever.
    std::unordered_set<const WorldItemBehavior*> visited{welcome.get()};
    Ref<WorldItemBehavior> item = welcome;
    while (item && item->catalogItem() && !item->catalogItem()->NextTriggerId.empty()) {
        const auto next =
            As<WorldItemTriggeredBehavior>(arena.GetWorldItemBehaviorByTriggerId(item->catalogItem()->NextTriggerId));
        if (!next || !visited.insert(next.get()).second) {
            break;
        }
        if (next->triggered()) {
            latest = next;
        }
        item = next;
    }
    return latest;
}

Ref<Pivot3D> RobotAvatarRespawnCheckPointBehavior::facingTarget(const Arena& arena,
                                                                const WorldItemBehavior& respawnItem) const {
    // The guide character is faced only while it has a parent; otherwise the choice falls to the
    // event chain, and to the nearest mark when there is no welcome item.
    if (const Ref<IntroScene> intro = IntroScene::current();
        intro && intro->pAnchorCharacter && intro->pAnchorCharacter->parent()) {
        return intro->pAnchorCharacter;
    }
    if (const Ref<WorldItemBehavior> welcome = arena.GetWorldItemBehaviorByTriggerId(std::string(WELCOME_TRIGGER_ID))) {
        const Ref<WorldItemBehavior> latest = latestEventOfChain(arena, welcome);
        return latest ? latest->gameObject() : nullptr;
    }
    const auto mark = respawnItem.getNearest<AnchorCharacterPositionWorldItemBehavior>();
    return mark ? mark->gameObject() : nullptr;
}

void RobotAvatarRespawnCheckPointBehavior::Respawn() {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    const Ref<Arena> arena = mArena.lock();
    if (!robot || !arena || !arena->pChunkManager || !arena->pChunkManager->pVoxelsConfig) {
        return;
    }
    const Ref<WorldItemBehavior> item = respawnItem(*arena);
    const Ref<VoxelMeshObject> placed = item ? item->mesh() : nullptr;
    // Each lookup that can fail comes before the robot is moved, so a failure leaves it untouched
    // rather than half placed.
    if (!placed || !placed->pVO) {
        return;
    }
    const VoxelConfig& config = *arena->pChunkManager->pVoxelsConfig;
    const double grid = config.pGridSize;
    // Half a cell is added in X and Z to reach the cell's centre, while Y stays at its bottom.
    // With a grid of 32 and no offsets, cell (3, 2, 3) gives (112, 64, 112).
    const Vec3 point(placed->pVO->GridX * grid + config.pOffsetTileXInUnits + grid / 2,
                     placed->pVO->GridY * grid + config.pOffsetTileYInUnits,
                     placed->pVO->GridZ * grid + config.pOffsetTileZInUnits + grid / 2);
    const Ref<Pivot3D> target = facingTarget(*arena, *item);
    PlaceRobot(*robot, point);
    if (target && target->parent()) {
        Vec3 at;
        target->getPosition(at, false);
        // The position is read back after placing, because the physics body may have put the robot
        // at a slightly different height. The look point takes the cell's height instead of the
        // target's own, so a target high above does not tilt the robot upward.
        const Vec3 from = robot->position();
        Utils::KorvaneLookAtFrom(robot, from.x, from.y, from.z, at.x, point.y, at.z);
    }
}

void RobotAvatarRespawnCheckPointBehavior::OnDispose() {
    mArena = nullptr;
}

void RobotAvatarRespawnLastPositionBehavior::OnLateUpdate(double, double) {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    if (!robot) {
        return;
    }
    // The saved place is overwritten on each frame spent on the floor above the limit, so it is
    // the last footing before the fall.
    if (robot->pMovementData.pOnFloor && robot->pPosition.y >= RESPAWN_HEIGHT) {
        mLastValidPosition = robot->pPosition;
        Vec3 facing;
        robot->getDir(facing, false);
        // The heading is measured from +z toward +x: facing (0, 1) in x and z gives 0 degrees,
        // facing (1, 0) gives 90.
        mLastValidHeading = std::atan2(facing.x, facing.z) * RADIANS_TO_DEGREES;
        mHasValidPosition = true;
        return;
    }
    // A jump or a fall still above the limit is left alone, and so is a robot that has not yet
    // stood anywhere, as there is no place to return it to.
    if (robot->pPosition.y >= RESPAWN_HEIGHT || !mHasValidPosition) {
        return;
    }
    if (const auto body = As<RobotAvatarPhysicsBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_PHYSICS))) {
        // The place stood on is where the feet were: no lift is added.
        body->ForceWorldPosition(mLastValidPosition.x, mLastValidPosition.y, mLastValidPosition.z, mLastValidHeading,
                                 true, false);
    } else {
        robot->setPosition(mLastValidPosition.x, mLastValidPosition.y, mLastValidPosition.z);
    }
}

}  // namespace tl
