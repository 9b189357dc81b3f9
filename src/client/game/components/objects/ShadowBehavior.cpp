/*
 * Keeps one blended mesh instance lying on the voxel floor beneath its owner and shrinks it as the
 * owner rises. Initialisation and `Reset` put the instance into the scene's alpha batch under a
 * view id chosen from the constructor's arguments or the robot's chassis. The late update samples
 * the owner's position and scale, and searches the voxel column downwards only when a watched
 * value differs from the last placement. `mFirstTry` links these steps: while it is false every
 * late update searches again, and only a found floor sets it.
 */
#include "client/game/components/objects/ShadowBehavior.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/math/Quat.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/EntityMesh.h"
#include "client/game/components/meshes/MeshBatchConfiguration.h"
#include "client/game/components/meshes/MeshBatchesCollection.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/pets/PetAvatarScaleData.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/utils/Utils.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "engine3d/physics/colliders/RotationTransform.h"

namespace tl {

namespace {

/// Tile ids from this one up are blocks; tile 1 is a cell taken by a placed item with collision.
constexpr int32_t FIRST_BLOCK_TILE = 10;
constexpr int32_t PLACED_ITEM_TILE = 1;
constexpr int32_t SHAPE_CUBE = 0;
constexpr int32_t SHAPE_TRIANGLE = 1;
constexpr int32_t ALPHA_BLEND_MODE = 2;
constexpr double SLOPE_TILT = 45;

/// How a shadow lies on an upward slope: the axis along which the owner's distance counts, whether the floor
/// falls or rises with it, and the tilt about X or Z.
struct SlopeLie {
    int32_t simplifiedRotation;
    bool alongZ;
    // True when the floor gets lower as the coordinate along the chosen axis grows.
    bool falls;
    double tiltX;
    double tiltZ;
};

// Keyed by the simplified rotation, with each key present once, so at most one row applies. A
// positive turn about X lowers the +Z side while a negative turn about Z lowers the +X side, which
// is why the signs of the two falling rows differ.
constexpr SlopeLie SLOPE_LIES[] = {
    {0, true, true, SLOPE_TILT, 0},
    {4, false, true, 0, -SLOPE_TILT},
    {8, true, false, -SLOPE_TILT, 0},
    {5, false, false, 0, SLOPE_TILT},
};

bool isFloor(int32_t tile, int32_t shape) {
    return (tile >= FIRST_BLOCK_TILE && (shape == SHAPE_CUBE || shape == SHAPE_TRIANGLE)) || tile == PLACED_ITEM_TILE;
}

/// A rotation about a world axis (x or z) by degrees.
Quat& tiltAbout(double degrees, bool aboutX, Quat& out) {
    // A quaternion takes half the angle, hence 360 and not 180: 45 degrees gives about 0.393
    // radians, so a scalar part of 0.924 and an axis part of 0.383.
    const double half = degrees * std::numbers::pi / 360;
    return out.init(std::cos(half), aboutX ? std::sin(half) : 0, 0, aboutX ? 0 : std::sin(half));
}

// Scratch values shared by all shadows within one placement.
Quat SHADOW_ROTATION;
Quat SHADOW_TILT;
Quat SHADOW_TILTED;

}  // namespace

ShadowBehavior::ShadowBehavior(bool validatePosition, bool validateDirection, bool useNpcShadow,
                               std::string_view shadowView)
    : Behavior(BehaviorType::BEHAVIOR_SHADOW), pValidatePosition(validatePosition), mEntityMesh(New<EntityMesh>()),
      mShadowViewType(shadowView), mValidateDirection(validateDirection), mUseNpcShadow(useNpcShadow) {}

void ShadowBehavior::OnInitialize() {
    const Ref<GameScene> scene = GameScene::current();
    mScene = Weak<GameScene>(scene);
    const Ref<GameObject> owner = gameObject();
    mRobot = Weak<RobotAvatar>(As<RobotAvatar>(owner));
    mVoxelObject = Weak<VoxelMeshObject>(As<VoxelMeshObject>(owner));
    if (As<PetAvatar>(owner)) {
        mPet = owner;
    }
    // Comes last because it reads `mScene` for the batch and `mRobot` for the view id.
    loadShadowModel();
}

void ShadowBehavior::Reset() {
    loadShadowModel();
}

// The NPC flag wins over everything, then the chassis of a robot that has one; a robot without a
// chassis falls back to the constructor's view.
std::string ShadowBehavior::chooseShadowView() const {
    if (mUseNpcShadow) {
        return std::string(SHADOW_PREFIX) + std::string(NPC_VIEW);
    }
    if (const Ref<RobotAvatar> robot = mRobot.lock(); robot && robot->pChassisCatalogItem) {
        return std::string(SHADOW_PREFIX) + robot->pChassisCatalogItem->ShadowViewId;
    }
    return std::string(SHADOW_PREFIX) + mShadowViewType;
}

void ShadowBehavior::loadShadowModel() {
    const Ref<GameScene> scene = mScene.lock();
    if (scene) {
        mBatch = Weak<MeshBatchesCollection>(scene->meshAlphaRenderBatch());
    }
    const Ref<MeshBatchesCollection> batch = mBatch.lock();
    // The instance is filed under its view id, so it must leave the batch under the old id before
    // `mShadowView` is overwritten.
    if (mShadowView && batch) {
        batch->RemoveEntityMesh(mEntityMesh, *mShadowView);
    }
    mShadowView = chooseShadowView();
    if (batch) {
        batch->AddWithViewId(mEntityMesh, *mShadowView,
                             MeshBatchConfiguration::Get()->WithDepthWrite(false)->WithBlendMode(ALPHA_BLEND_MODE));
    }
}

void ShadowBehavior::HideShadow() {
    pActive = false;
    // Forgetting the placement forces a new search after `ShowShadow`, even if the owner has not
    // moved; otherwise the instance would stay hidden.
    mFirstTry = false;
    hideInstance();
}

void ShadowBehavior::ShowShadow() {
    pActive = true;
}

void ShadowBehavior::OnDeactivated() {
    hideInstance();
}

void ShadowBehavior::hideInstance() {
    mEntityMesh->pVisible = false;
    mEntityMesh->pCheckCamera = false;
}

// Looks the chunk manager up again only when the weak reference has expired. The sampling and
// placing steps dereference it unchecked, so they may run only after this returned true.
bool ShadowBehavior::takeWorld() {
    if (!mWorldChunkManager.expired()) {
        return true;
    }
    const Ref<GameScene> scene = mScene.lock();
    if (!scene || !scene->pArena || !scene->pArena->pChunkManager) {
        return false;
    }
    mWorldChunkManager = Weak<ChunkManager>(scene->pArena->pChunkManager);
    return true;
}

bool ShadowBehavior::samplePoint(Vec3& point, double& scaleX, double& scaleZ) const {
    const Ref<GameObject> owner = gameObject();
    if (!owner) {
        return false;
    }
    point = owner->pPosition;
    scaleX = 1;
    scaleZ = 1;
    if (const Ref<RobotAvatar> robot = mRobot.lock()) {
        scaleX = robot->pScaleData.pConstantScaleX;
        scaleZ = robot->pScaleData.pConstantScaleZ;
    } else if (const auto pet = As<PetAvatar>(mPet.lock())) {
        if (pet->pScaleData) {
            scaleX = pet->pScaleData->pScaleX;
            scaleZ = pet->pScaleData->pScaleZ;
        }
    } else {
        const Ref<ChunkManager> world = mWorldChunkManager.lock();
        // Owners that are neither robots nor pets are sampled half a cell higher, so an origin
        // resting on a cell's lower face falls well inside that cell.
        point.y += 0.5 * world->pVoxelsConfig->pGridSize;
    }
    return true;
}

// Position and direction count only when their flags ask for it, but a changed scale always does.
// The comparisons are exact, so the smallest movement triggers a search.
bool ShadowBehavior::needsPlacement(const Vec3& point, const Vec3& dir, double scaleX, double scaleZ) const {
    if (!mFirstTry) {
        return true;
    }
    if (pValidatePosition && !(point == mPrevPos)) {
        return true;
    }
    if (mValidateDirection && !(dir == mPrevDir)) {
        return true;
    }
    return scaleX != mPrevRobotScale.x || scaleZ != mPrevRobotScale.z;
}

void ShadowBehavior::OnLateUpdate(double /*time*/, double /*deltaTime*/) {
    if (!takeWorld()) {
        return;
    }
    const Ref<GameObject> owner = gameObject();
    if (!owner) {
        return;
    }
    Vec3 point;
    double scaleX = 1;
    double scaleZ = 1;
    samplePoint(point, scaleX, scaleZ);
    if (!needsPlacement(point, owner->pDir, scaleX, scaleZ)) {
        return;
    }
    mPrevPos = point;
    mPrevDir = owner->pDir;
    mPrevRobotScale.init(scaleX, 0, scaleZ);
    place(point, scaleX, scaleZ);
}

void ShadowBehavior::place(const Vec3& point, double scaleX, double scaleZ) {
    const Ref<ChunkManager> world = mWorldChunkManager.lock();
    const VoxelConfig& grid = *world->pVoxelsConfig;
    const double size = grid.pGridSize;
    const auto cellX = static_cast<int32_t>((point.x - grid.pOffsetTileXInUnits) * grid.pGridSizeInv);
    auto cellY = static_cast<int32_t>((point.y - grid.pOffsetTileYInUnits) * grid.pGridSizeInv);
    const auto cellZ = static_cast<int32_t>((point.z - grid.pOffsetTileZInUnits) * grid.pGridSizeInv);
    if (const Ref<VoxelMeshObject> item = mVoxelObject.lock();
        item && item->pVoxelMeshCatalogItem && item->pVoxelMeshCatalogItem->Collide) {
        // A colliding item occupies its own cell with a tile that counts as floor, so the search
        // starts one cell lower to keep the shadow from landing on the item itself.
        --cellY;
    }
    // Walks down from the owner's cell, that cell included, and stops at the first floor. Blocks
    // of other shapes are passed through, and a negative start skips the loop and hides the
    // shadow.
    for (int32_t y = cellY; y >= 0; --y) {
        const int32_t tile = world->GetVoxelInTile(cellX, y, cellZ);
        const int32_t shape = world->GetVoxelShapeInTile(cellX, y, cellZ);
        if (!isFloor(tile, shape)) {
            continue;
        }
        mFirstTry = true;
        pVoxelHitX = cellX;
        pVoxelHitY = y;
        pVoxelHitZ = cellZ;
        // Starts from the owner's full world rotation and overwrites the shared scratch value, so
        // nothing carries over from another shadow's placement.
        Utils::QuaternionFromMatrix(gameObject()->world(), SHADOW_ROTATION);
        double floor = (y + 1) * size;
        const int32_t rotation = world->GetVoxelRotationCaseInTile(cellX, y, cellZ);
        if (shape == SHAPE_TRIANGLE && RotationTransform::IsUpwardSlope(rotation)) {
            const int32_t simplified = RotationTransform::GetSimplifiedRotation(rotation);
            for (const SlopeLie& lie : SLOPE_LIES) {
                if (lie.simplifiedRotation != simplified) {
                    continue;
                }
                const double edge = lie.alongZ ? point.z - (cellZ * size + grid.pOffsetTileZInUnits)
                                               : point.x - (cellX * size + grid.pOffsetTileXInUnits);
                // `edge` is the distance into the cell. With a cell size of 1, a flat top at 4 and
                // an edge of 0.25, a falling slope puts the floor at 3.75 and a rising one at
                // 3.25.
                floor = lie.falls ? floor - edge : floor - size + edge;
                // The tilt turns about the world axis, after the owner's own turn.
                tiltAbout(lie.tiltX != 0 ? lie.tiltX : lie.tiltZ, lie.tiltX != 0, SHADOW_TILT);
                SHADOW_ROTATION.copy(SHADOW_TILTED.mul(SHADOW_TILT, SHADOW_ROTATION));
            }
        }
        floor += FLOOR_LIFT;
        const double height = point.y - floor;
        // The height factor is clamped first and then multiplied by the mean of the two scales, so
        // a large owner can exceed 1: factor 1 with scales 1 and 2 gives 1.5.
        const double scale =
            std::clamp(1 - (height - FULL_SIZE_HEIGHT) * SHRINK_PER_UNIT, MIN_SCALE, 1.0) * (scaleX + scaleZ) / 2;
        if (scale != mPrevScale) {
            mPrevScale = scale;
            // The instance has no separate scale here; its uniform size travels in the fourth
            // position component.
            mEntityMesh->pPosW = scale;
        }
        mEntityMesh->SetPosition(point.x, floor, point.z);
        mEntityMesh->pRotX = SHADOW_ROTATION.x;
        mEntityMesh->pRotY = SHADOW_ROTATION.y;
        mEntityMesh->pRotZ = SHADOW_ROTATION.z;
        mEntityMesh->pRotW = SHADOW_ROTATION.s;
        mEntityMesh->pVisible = true;
        mEntityMesh->pCheckCamera = true;
        return;
    }
    // No floor lies below. A shadow that was never placed still has `mFirstTry` false, so the next
    // late update tries again.
    hideInstance();
}

void ShadowBehavior::OnDispose() {
    if (const Ref<MeshBatchesCollection> batch = mBatch.lock(); batch && mShadowView) {
        batch->RemoveEntityMesh(mEntityMesh, *mShadowView);
    }
    // Clearing the id marks the instance as no longer filed, so a later removal is not attempted
    // with it.
    mShadowView.reset();
    mBatch = Weak<MeshBatchesCollection>();
    mWorldChunkManager = Weak<ChunkManager>();
}

}  // namespace tl
