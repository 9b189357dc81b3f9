/*
 * Places the camera back from a pivot above the robot, as far as the surroundings allow. An update
 * sizes the limits by the robot's scale, then casts backwards from the pivot against voxels, fixed
 * colliders and, under water, the world's sides. The distance found shrinks at once but grows
 * smoothly from the last one. The target is then pushed towards the pivot, in a limited number of
 * steps, to keep a gap from full blocks, and OnUpdate hands it to PlaceCamera. Without a chunk
 * manager the colliders alone limit the distance.
 */
#include "client/game/components/camera/ThirdPersonCameraBehavior.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "client/app/GlobalData.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/utils/Utils.h"
#include "engine3d/Collider.h"
#include "engine3d/Scene3D.h"
#include "engine3d/physics/Physics3D.h"

namespace tl {
namespace {

constexpr int32_t THIRD_PERSON_SLOPE_LIFT = 20;
constexpr double THIRD_PERSON_SLOPE_DECAY = 0.85;
constexpr double THIRD_PERSON_SLOPE_PROBE = 3;
constexpr int32_t THIRD_PERSON_SLOPE_SHAPE = 1;
constexpr double THIRD_PERSON_PULL_IN = 0.999;
constexpr double THIRD_PERSON_UNDERWATER_MARGIN = 5;
constexpr double THIRD_PERSON_NOT_ZERO = 0.0001;
constexpr double THIRD_PERSON_DIAGONAL_EXTRA = 0.001;
constexpr double THIRD_PERSON_NO_PUSH = -1;
constexpr double THIRD_PERSON_FAR = 2147483647;
constexpr double THIRD_PERSON_NEAR = -2147483648.0;
constexpr int32_t THIRD_PERSON_TILE_PLACED_ITEM = 1;
constexpr int32_t THIRD_PERSON_TILE_FIRST_BLOCK = 10;
constexpr int32_t THIRD_PERSON_FULL_CUBE = 0;
/// The robots in a row behind the own one that the camera's ray passes; beyond them it stops looking.
constexpr size_t MOST_ROBOTS_PASSED = 8;

/// Every exact zero component becomes a tiny positive one, so that no division by it happens.
void MakeVectorNotZero(Vec3& v) {
    for (double* component : {&v.x, &v.y, &v.z}) {
        if (*component == 0) {
            *component = THIRD_PERSON_NOT_ZERO;
        }
    }
}

/// Whether a collider is a robot's body: the own robot's, another player's or a character's.
bool IsRobotBody(const Collider& collider) {
    return static_cast<bool>(As<RobotAvatar>(collider.node.lock()));
}

double AxisOf(const Vec3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

Ref<ChunkManager> CurrentSceneChunkManager() {
    Ref<GameScene> scene = GameScene::current();
    return scene && scene->pArena ? scene->pArena->pChunkManager : nullptr;
}

}  // namespace

ThirdPersonCameraBehavior::ThirdPersonCameraBehavior(const Ref<RobotAvatar>& robotAvatar,
                                                     const Ref<InputScheme>& inputScheme, double pitch,
                                                     const Ref<ChunkManager>& chunkManager)
    : BasePlayerCameraBehavior(robotAvatar, inputScheme, pitch),
      mWorldChunkManager(chunkManager ? chunkManager : CurrentSceneChunkManager()) {
    SetDistanceValue(1);
    mLastDistance = ORIGIN_MAX_TARGET_DISTANCE;
    mRayResult = New<VoxelRayCastResult>();
    mPassedBodies.reserve(MOST_ROBOTS_PASSED + 1);
}

void ThirdPersonCameraBehavior::SetDistanceValue(double multiplier) {
    // The cap stops the camera from receding further for bigger robots. The wall gap scales along
    // with the distances and is measured in grid cells, not world units.
    const double m = std::min(multiplier, MAX_MULTIPLIER);
    mCurrentTargetDistance = ORIGIN_MAX_TARGET_DISTANCE * m;
    mMaxTargetDistanceSquared = mCurrentTargetDistance * mCurrentTargetDistance;
    mCurrentOffsetY = ORIGIN_OFFSET_Y * m;
    mMinWallTileDistance = ORIGIN_MIN_WALL_TILE_DISTANCE * m;
}

void ThirdPersonCameraBehavior::ResetToDefaultValues() {
    BasePlayerCameraBehavior::ResetToDefaultValues();
    // Otherwise the next update would ease out from an earlier, pulled-in distance.
    mLastDistance = mCurrentTargetDistance;
}

void ThirdPersonCameraBehavior::OnUpdate(double /*time*/, double deltaTime) {
    if (!mRobotAvatar) {
        return;
    }
    UpdateCameraPosition(deltaTime);
    PlaceCamera(TARGET_CAM_POS_HELPER, mPivotRotation);
    mLastDistance = mTargetDistance;
    ClearOffset();
}

void ThirdPersonCameraBehavior::UpdateCameraPosition(double deltaTime) {
    SetDistanceValue(mRobotAvatar->pScaleData.pConstantScaleY);
    mRobotAvatar->getPosition(mPivot, false);
    if (IsInSlope(mPivot)) {
        mSlopeOffset = THIRD_PERSON_SLOPE_LIFT;
    } else {
        // The cast to an integer brings the lift down to 0 in eleven updates: 20, 17, 14, 11, 9,
        // 7, 5, 4, 3, 2, 1, 0.
        mSlopeOffset = static_cast<int32_t>(mSlopeOffset * THIRD_PERSON_SLOPE_DECAY);
    }
    mPivot.y += mCurrentOffsetY + mSlopeOffset;
    mPivot.x += mOffset.x;
    mPivot.y += mOffset.y;
    mPivot.z += mOffset.z;

    UpdatePitch();
    ComposePivotRotation(mPivotRotation);
    HELPER_ROTATION = mPivotRotation;
    mHelperPivot->getDir(mBack, true);
    mBack.x = -mBack.x;
    mBack.y = -mBack.y;
    mBack.z = -mBack.z;

    double distance = GetTargetDistance(mPivot, mBack);
    if (distance != mCurrentTargetDistance) {
        // A blocked camera stops just short of the surface: a hit at 10 gives 9.99.
        distance *= THIRD_PERSON_PULL_IN;
    }
    // Pulling in is immediate, so that the camera isn't left behind a wall; moving out is eased.
    // Raising to deltaTime makes two half frames count as one whole. With kept at 0.9, a last
    // distance of 10 and a free 20 give 11.
    if (distance > mLastDistance) {
        const double kept = std::pow(CAMERA_SMOOTHING, deltaTime);
        distance = distance * (1 - kept) + mLastDistance * kept;
    }
    Vec3& target = TARGET_CAM_POS_HELPER;
    // The lift raised the start of the ray over the slope behind the robot; it is taken off again
    // here, so the camera's own height doesn't get it.
    target.init(mPivot.x + mBack.x * distance, mPivot.y + mBack.y * distance - mSlopeOffset,
                mPivot.z + mBack.z * distance);

    mTowardsPivot.init(-mBack.x, -mBack.y, -mBack.z);
    mTowardsPivot.normalize(mTowardsPivot);
    // SphereCheck divides by the components, so none may be 0.
    MakeVectorNotZero(mTowardsPivot);
    if (mWorldChunkManager && mWorldChunkManager->pVoxelsConfig) {
        // One push can bring the target near another block, hence the repeats; the first attempt
        // without a push ends the loop.
        for (int32_t attempt = 0; attempt < MAX_POSITION_FIX_ITERATIONS; ++attempt) {
            if (MovePositionTowardsTarget(target, mTowardsPivot)) {
                continue;
            }
            if (attempt > 0) {
                // Measured again after a push, so that the next update eases from where the camera
                // really stood.
                mScratch.init(target.x - mPivot.x, target.y - mPivot.y, target.z - mPivot.z);
                distance = mScratch.length();
            }
            break;
        }
    }
    mTargetDistance = distance;
}

bool ThirdPersonCameraBehavior::IsInSlope(const Vec3& position) {
    if (!mWorldChunkManager) {
        return false;
    }
    mRobotAvatar->getDir(mScratch, false);
    // Probes 3 units behind the robot. The arguments read mScratch before the call gets it as the
    // place for the cell.
    Vec3& cell = mWorldChunkManager->ToGridPosition(position.x - THIRD_PERSON_SLOPE_PROBE * mScratch.x, position.y,
                                                    position.z - THIRD_PERSON_SLOPE_PROBE * mScratch.z, &mScratch);
    return mWorldChunkManager->GetVoxelShapeInTile(static_cast<int32_t>(cell.x), static_cast<int32_t>(cell.y),
                                                   static_cast<int32_t>(cell.z)) == THIRD_PERSON_SLOPE_SHAPE;
}

double ThirdPersonCameraBehavior::GetTargetDistance(const Vec3& pivot, Vec3& back) {
    // This changes the caller's vector, so the target is later placed along the very direction
    // that was cast.
    MakeVectorNotZero(back);
    double distance = mCurrentTargetDistance;
    if (mWorldChunkManager && mWorldChunkManager->pVoxelsConfig) {
        Ref<VoxelRayCastResult> voxel =
            mWorldChunkManager->HitTest(pivot, back, mCurrentTargetDistance, 0, true, true, mRayResult);
        if (voxel && voxel->hit && voxel->distance >= 0 && voxel->distance <= mCurrentTargetDistance) {
            distance = voxel->distance;
        }
    }
    distance = std::min(distance, StaticColliderDistance(pivot, back));
    if (mIsUnderwater || mRobotAvatar->pMovementData.pTopUnderWater) {
        distance = KeepInsideWorldSides(pivot, back, distance);
    }
    return distance;
}

double ThirdPersonCameraBehavior::StaticColliderDistance(const Vec3& pivot, const Vec3& back) {
    const Ref<Scene3D>& scene = GlobalData::GetInstance()->scene3D();
    if (!scene || !scene->physics()) {
        return mCurrentTargetDistance;
    }
    // Robots pass by: the own body never hides the robot, and another player's, whose collider is a fixed one
    // that follows what the room says of it, would pull the camera in onto the own robot, which then fades. The ray
    // is cast again past each robot that it meets. The world's invisible bounds keep robots in, not the camera:
    // seen from near an edge, the camera stands beyond it.
    mPassedBodies.clear();
    // The own body takes one of the eight places, so a seventh other robot in a row fills the list
    // and ends the loop, which leaves the full distance.
    passBy(mRobotAvatar->collider);
    RayHit hit;
    bool found = false;
    bool robot = false;
    do {
        found = scene->physics()->rayCast(pivot, back, mCurrentTargetDistance, hit, Collider::ALL_GROUPS, false, true);
        robot = found && hit.collider && IsRobotBody(*hit.collider);
        if (robot) {
            passBy(hit.collider);
        }
    } while (robot && mPassedBodies.size() < MOST_ROBOTS_PASSED);
    // These colliders are shared with the physics scene, so they must be enabled again on every
    // way out after the first passBy.
    for (const Ref<Collider>& passed : mPassedBodies) {
        passed->enabled = true;
    }
    mPassedBodies.clear();
    // Moving bodies (pick-ups, debris) pass by too; only the world's fixed colliders hold the camera back.
    const bool fixed = found && !robot && hit.collider && hit.collider->isStatic;
    return fixed ? std::min(hit.distance, mCurrentTargetDistance) : mCurrentTargetDistance;
}

void ThirdPersonCameraBehavior::passBy(const Ref<Collider>& collider) {
    // A collider that was already off stays out of the list, or the restoring loop would switch it
    // on.
    if (collider && collider->enabled) {
        collider->enabled = false;
        mPassedBodies.push_back(collider);
    }
}

double ThirdPersonCameraBehavior::KeepInsideWorldSides(const Vec3& pivot, const Vec3& back, double distance) const {
    if (!mWorldChunkManager || !mWorldChunkManager->pVoxelsConfig) {
        return distance;
    }
    const VoxelConfig& config = *mWorldChunkManager->pVoxelsConfig;
    const Vec3 end(pivot.x + back.x * distance, pivot.y + back.y * distance, pivot.z + back.z * distance);
    const double xMax = config.pWorldWidthWithOffset - THIRD_PERSON_UNDERWATER_MARGIN;
    const double xMin = config.pOffsetTileXInUnits + THIRD_PERSON_UNDERWATER_MARGIN;
    const double zMax = config.pWorldDepthWithOffset - THIRD_PERSON_UNDERWATER_MARGIN;
    const double zMin = config.pOffsetTileZInUnits + THIRD_PERSON_UNDERWATER_MARGIN;
    double alongX = distance;
    if (end.x >= xMax) {
        // The box fills everything beyond the side and is open along the other axes, so the way to
        // it is the way to the side: from x 790 with back.x 0.5, a side at 795 is 10 units away.
        alongX = Utils::RayVSAABB(pivot, back, xMax, THIRD_PERSON_NEAR, THIRD_PERSON_NEAR, THIRD_PERSON_FAR,
                                  THIRD_PERSON_FAR, THIRD_PERSON_FAR);
    } else if (end.x <= xMin) {
        alongX = Utils::RayVSAABB(pivot, back, THIRD_PERSON_NEAR, THIRD_PERSON_NEAR, THIRD_PERSON_NEAR, xMin,
                                  THIRD_PERSON_FAR, THIRD_PERSON_FAR);
    }
    double alongZ = alongX;
    if (end.z >= zMax) {
        alongZ = Utils::RayVSAABB(pivot, back, THIRD_PERSON_NEAR, THIRD_PERSON_NEAR, zMax, THIRD_PERSON_FAR,
                                  THIRD_PERSON_FAR, THIRD_PERSON_FAR);
    } else if (end.z <= zMin) {
        alongZ = Utils::RayVSAABB(pivot, back, THIRD_PERSON_NEAR, THIRD_PERSON_NEAR, THIRD_PERSON_NEAR,
                                  THIRD_PERSON_FAR, THIRD_PERSON_FAR, zMin);
    }
    // A negative way becomes 0, which puts the camera on the pivot.
    return std::max(0.0, std::min(alongX, alongZ));
}

double ThirdPersonCameraBehavior::GridCoordinate(double value, int axis) const {
    const VoxelConfig& config = *mWorldChunkManager->pVoxelsConfig;
    const double origin = axis == 0   ? config.pOffsetTileXInUnits
                          : axis == 1 ? config.pOffsetTileYInUnits
                                      : config.pOffsetTileZInUnits;
    // Counts in cells from the world's origin corner: with an origin of -50 and a grid size of 50,
    // a value of 75 is 2.5, the middle of cell 2. Callers must have checked the chunk manager and
    // its config.
    return (value - origin) / config.pGridSize;
}

bool ThirdPersonCameraBehavior::MovePositionTowardsTarget(Vec3& target, Vec3& direction) const {
    const double push = SphereCheck(target, direction);
    if (push == THIRD_PERSON_NO_PUSH) {
        return false;
    }
    // A push is a gap in cells divided by a component of direction, so multiplying by direction
    // and grid size gives that gap in world units, whatever the vector's length. This matters
    // because direction is scaled in place and goes into the next attempt like that.
    const double scale = push * mWorldChunkManager->pVoxelsConfig->pGridSize;
    direction.x *= scale;
    direction.y *= scale;
    direction.z *= scale;
    double factor = 0;
    if (FixScaleFactor(target, direction, factor)) {
        direction.x *= factor;
        direction.y *= factor;
        direction.z *= factor;
    }
    target.x += direction.x;
    target.y += direction.y;
    target.z += direction.z;
    return true;
}

// Finds the factor on direction, in cells, that brings target clear of blocks nearer than c. Cells
// across a wall are tried first; edges and corners count just when none of those is blocked.
double ThirdPersonCameraBehavior::SphereCheck(const Vec3& target, const Vec3& direction) const {
    const double c = mMinWallTileDistance;
    double grid[3];
    int32_t cell[3];
    double fraction[3];
    int32_t side[3] = {0, 0, 0};
    int nearAxes = 0;
    double best = std::numeric_limits<double>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        grid[axis] = GridCoordinate(AxisOf(target, axis), axis);
        cell[axis] = static_cast<int32_t>(std::trunc(grid[axis]));
        fraction[axis] = grid[axis] - cell[axis];
        // Folds the fraction into a signed distance to the nearest cell wall: 4.1 gives 0.1, with
        // cell 3 as the neighbour, and 4.9 gives -0.1, with cell 5.
        if (fraction[axis] > 0.5) {
            fraction[axis] -= 1;
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(fraction[axis]) >= c) {
            continue;
        }
        side[axis] = fraction[axis] >= 0 ? 1 : -1;
        ++nearAxes;
        int32_t neighbour[3] = {cell[0], cell[1], cell[2]};
        neighbour[axis] -= side[axis];
        if (IsBlocked(neighbour[0], neighbour[1], neighbour[2])) {
            // With c at 0.2, a fraction of 0.1 and a component of 0.5, the push is 0.2. The
            // smallest push wins; another wall gets its turn in the next attempt.
            best = std::min(best, std::abs((c - std::abs(fraction[axis])) / AxisOf(direction, axis)));
        }
    }
    if (best != std::numeric_limits<double>::infinity()) {
        return best;
    }
    if (nearAxes < 2) {
        return THIRD_PERSON_NO_PUSH;
    }
    // An axis that isn't near has side 0, so with two near axes this is the cell across their
    // shared edge, and with three the one across the corner.
    const bool diagonal = IsBlocked(cell[0] - side[0], cell[1] - side[1], cell[2] - side[2]);
    // With three near axes the edge cells count too: moved on x and z, on x and y, on y and z.
    bool edgeXZ = false;
    bool edgeXY = false;
    bool edgeYZ = false;
    if (nearAxes == 3) {
        edgeXZ = IsBlocked(cell[0] - side[0], cell[1], cell[2] - side[2]);
        edgeXY = IsBlocked(cell[0] - side[0], cell[1] - side[1], cell[2]);
        edgeYZ = IsBlocked(cell[0], cell[1] - side[1], cell[2] - side[2]);
    }
    if (!diagonal && !edgeXZ && !edgeXY && !edgeYZ) {
        return THIRD_PERSON_NO_PUSH;
    }
    const bool axisBlocked[3] = {diagonal || edgeXZ || edgeXY, diagonal || edgeXY || edgeYZ,
                                 diagonal || edgeXZ || edgeYZ};
    for (int axis = 0; axis < 3; ++axis) {
        if (side[axis] == 0 || !axisBlocked[axis]) {
            continue;
        }
        const double towards = AxisOf(direction, axis);
        const double raw = grid[axis] - cell[axis];
        double goal = 0;
        // The goal lies ahead along the direction: the gap c from the wall being left, or else the
        // boundary of the next cell. With c at 0.2 and a positive component, 4.1 goes to 4.2 and
        // 4.9 to 5.
        if (towards >= 0) {
            goal = raw < c ? cell[axis] + c : cell[axis] + 1;
        } else {
            goal = raw > 1 - c ? cell[axis] + 1 - c : cell[axis];
        }
        best = std::min(best, std::abs((goal - grid[axis]) / towards));
    }
    if (best == std::numeric_limits<double>::infinity()) {
        return c;
    }
    // The small extra carries the target past the goal, as rounding could leave it just short.
    return best + THIRD_PERSON_DIAGONAL_EXTRA;
}

// Shortens a step that ends more than c inside another cell, so that it stops c past the boundary
// and the next SphereCheck examines the cell just entered. With c at 0.2, a step of 0.6 cells from
// 4.9 would end at 5.5; the factor (0.1 + 0.2) / 0.6 = 0.5 ends it at 5.2. When the result is
// false, factor is left untouched.
bool ThirdPersonCameraBehavior::FixScaleFactor(const Vec3& target, const Vec3& displacement, double& factor) const {
    const double c = mMinWallTileDistance;
    const double gridSize = mWorldChunkManager->pVoxelsConfig->pGridSize;
    bool found = false;
    for (int axis = 0; axis < 3; ++axis) {
        const double from = GridCoordinate(AxisOf(target, axis), axis);
        const double to = GridCoordinate(AxisOf(target, axis) + AxisOf(displacement, axis), axis);
        const double fromCell = std::trunc(from);
        const double toCell = std::trunc(to);
        if (fromCell == toCell) {
            continue;
        }
        const double move = AxisOf(displacement, axis);
        double candidate = 0;
        bool has = false;
        if (move >= 0) {
            if (to - (fromCell + 1) > c) {
                candidate = (1 - (from - fromCell) + c) * gridSize / move;
                has = true;
            }
        } else if (1 - (to - (fromCell - 1)) > c) {
            // The mirrored case: from 4.1 to 3.5 the factor is again 0.5, and the step ends at
            // 3.8.
            candidate = -(from - fromCell + c) * gridSize / move;
            has = true;
        }
        if (has && (!found || candidate < factor)) {
            factor = candidate;
            found = true;
        }
    }
    return found;
}

bool ThirdPersonCameraBehavior::IsBlocked(int32_t x, int32_t y, int32_t z) const {
    const int32_t tile = mWorldChunkManager->GetVoxelInTile(x, y, z);
    const int32_t shape = mWorldChunkManager->GetVoxelShapeInTile(x, y, z);
    // Tile 1 and tiles from 10 up can block, and those just as full cubes; other shapes don't push
    // the camera.
    if ((tile != THIRD_PERSON_TILE_PLACED_ITEM && tile < THIRD_PERSON_TILE_FIRST_BLOCK) ||
        shape != THIRD_PERSON_FULL_CUBE) {
        return false;
    }
    Ref<BaseBlockCatalogItemValueObject> block = CatalogsModel::pGameBlocksCatalog->GetValueObjectByTileId(tile);
    // A tile that the catalogue has no entry for counts as solid.
    return !block || block->Collide;
}

void ThirdPersonCameraBehavior::OnDispose() {
    mWorldChunkManager = nullptr;
    BasePlayerCameraBehavior::OnDispose();
}

}  // namespace tl
