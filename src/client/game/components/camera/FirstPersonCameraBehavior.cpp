/*
 * Places the camera at the avatar's eyes on each update and lowers it where solid voxels leave too
 * little headroom. OnUpdate first lets GetShouldCrouch probe the voxels around the head, which
 * also sets a ceiling for the eye through mLimitY. The answer starts a timed change of eye height
 * when the stance differs from the current one. The height is then added to the avatar's position,
 * capped by the ceiling and handed to the base class together with the pivot rotation.
 */
#include "client/game/components/camera/FirstPersonCameraBehavior.h"

#include <algorithm>

#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/input/InputScheme.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/utils/easing/Easing.h"

namespace tl {
namespace {

// Null while there is no current scene or it has no arena; GetShouldCrouch then answers false.
Ref<ChunkManager> FirstPersonSceneChunkManager() {
    Ref<GameScene> scene = GameScene::current();
    return scene && scene->pArena ? scene->pArena->pChunkManager : nullptr;
}

}  // namespace

FirstPersonCameraBehavior::FirstPersonCameraBehavior(const Ref<RobotAvatar>& robotAvatar,
                                                     const Ref<InputScheme>& inputScheme, double pitch,
                                                     const Ref<ChunkManager>& chunkManager)
    : BasePlayerCameraBehavior(robotAvatar, inputScheme, pitch),
      mChunkManager(chunkManager ? chunkManager : FirstPersonSceneChunkManager()) {
    if (mChunkManager && mChunkManager->pVoxelsConfig) {
        mGridSize = static_cast<int32_t>(mChunkManager->pVoxelsConfig->pGridSize);
        // Whole-number division: a grid size of 15 gives a half of 7.
        mGridHalfSize = mGridSize / 2;
    }
}

void FirstPersonCameraBehavior::OnInitialize() {
    BasePlayerCameraBehavior::OnInitialize();
    const double scale = SafeScale();
    // Begins upright at full height, so no stance change plays on the first update.
    mStandingUp = true;
    mCurrentCrouchOffset = DEFAULT_HEIGHT_NORMAL * scale;
    mLastRobotScale = scale;
}

// A scale below the minimum is raised to it; without an avatar the scale counts as 1.
double FirstPersonCameraBehavior::SafeScale() const {
    return std::max(MINIMUM_SAFE_SCALE, mRobotAvatar ? mRobotAvatar->pScaleData.pConstantScaleY : 1.0);
}

void FirstPersonCameraBehavior::StartStanceChange(double to, double time, double duration) {
    // Starting from the present height, not from the old stance's full height, lets a change be
    // reversed halfway without a jump.
    mCrouchOffsetFrom = mCurrentCrouchOffset;
    mCroouchOffsetTo = to;
    mStanceChangeStartTime = time;
    mStanceChangeDuration = static_cast<int32_t>(duration);
    mChangingStance = true;
}

void FirstPersonCameraBehavior::OnUpdate(double time, double /*deltaTime*/) {
    if (!mRobotAvatar) {
        return;
    }
    // Zero stands for no ceiling. The reset has to precede GetShouldCrouch, which sets the limit
    // again if a head probe hits.
    mLimitY = 0;
    const double scale = SafeScale();
    // Keep the probe first: with the operands swapped, an avatar in the air would skip it and the
    // eye would lose its ceiling.
    const bool crouch = GetShouldCrouch() && mRobotAvatar->pMovementData.pOnFloor;
    // A new scale sets the height directly, without a transition.
    if (scale != mLastRobotScale) {
        mLastRobotScale = scale;
        mCurrentCrouchOffset = (crouch ? DEFAULT_HEIGHT_CROUCHED : DEFAULT_HEIGHT_NORMAL) * scale;
    }
    // An avatar scaled below 1 does not start a crouch, though the ceiling still caps its eye.
    if (crouch && mLastRobotScale >= 1) {
        // The flags let each stance start its change once; without them the timer would restart on
        // every update and the change would never finish.
        if (!mCrouchingDown) {
            mCrouchingDown = true;
            mStandingUp = false;
            const bool moving =
                mInputScheme && (mInputScheme->pMovementStrafe != 0 || mInputScheme->pMovementForward != 0);
            StartStanceChange(DEFAULT_HEIGHT_CROUCHED * scale, time,
                              moving ? STANCE_CHANGE_DURATION_MOVING : STANCE_CHANGE_DURATION);
        }
    } else if (!mStandingUp) {
        mStandingUp = true;
        mCrouchingDown = false;
        StartStanceChange(DEFAULT_HEIGHT_NORMAL * scale, time, STANCE_CHANGE_DURATION);
    }
    if (mChangingStance) {
        // Time is capped at the end of the change, so a late frame cannot overshoot: with start
        // 1000 and duration 200, an update at 1300 is worked out for 1200. Reaching the target
        // height ends the change.
        mCurrentCrouchOffset = EasingFunctionLinear::Lerp(
            mStanceChangeStartTime, std::min(time, mStanceChangeStartTime + mStanceChangeDuration), mCrouchOffsetFrom,
            mCroouchOffsetTo, mStanceChangeDuration);
        if (mCurrentCrouchOffset == mCroouchOffsetTo) {
            mChangingStance = false;
        }
    }
    mRobotAvatar->getPosition(mEye, false);
    mEye.x += mOffset.x;
    mEye.y += mOffset.y + mCurrentCrouchOffset * scale;
    mEye.z += mOffset.z;
    if (mLimitY != 0 && mLimitY < mEye.y) {
        mEye.y = mLimitY;
    }
    UpdatePitch();
    ComposePivotRotation(mRotation);
    PlaceCamera(mEye, mRotation);
    ClearOffset();
}

// Needs a chunk manager, which GetShouldCrouch checks beforehand. A tile without a catalogue
// entry, or whose block does not collide, counts as free space.
bool FirstPersonCameraBehavior::IsVoxelAtPos(double x, double y, double z) const {
    Vec3 cell;
    mChunkManager->ToGridPosition(x, y, z, &cell);
    const int32_t tile = mChunkManager->GetVoxelInTile(static_cast<int32_t>(cell.x), static_cast<int32_t>(cell.y),
                                                       static_cast<int32_t>(cell.z));
    Ref<BaseBlockCatalogItemValueObject> block = CatalogsModel::pGameBlocksCatalog->GetValueObjectByTileId(tile);
    return block && block->Collide;
}

bool FirstPersonCameraBehavior::GetShouldCrouch() {
    if (!mChunkManager || !mChunkManager->pVoxelsConfig || mGridSize == 0) {
        return false;
    }
    Vec3 at;
    Vec3 forward;
    Vec3 right;
    mRobotAvatar->getPosition(at, false);
    mRobotAvatar->getDir(forward, false);
    mRobotAvatar->getRight(right, false);
    // One and a half cells above the avatar's position: with a grid size of 15, that is 7 + 15 =
    // 22 units up.
    const double head = at.y + mGridHalfSize + mGridSize;
    const Vec3 probes[] = {
        {at.x + HEAD_PROBE_AHEAD * forward.x, head, at.z + HEAD_PROBE_AHEAD * forward.z},
        {at.x - HEAD_PROBE_SIDE * right.x, head, at.z - HEAD_PROBE_SIDE * right.z},
        {at.x + HEAD_PROBE_SIDE * right.x, head, at.z + HEAD_PROBE_SIDE * right.z},
    };
    const VoxelConfig& config = *mChunkManager->pVoxelsConfig;
    for (const Vec3& probe : probes) {
        if (IsVoxelAtPos(probe.x, probe.y, probe.z)) {
            Vec3 cell;
            mChunkManager->ToGridPosition(probe.x, probe.y, probe.z, &cell);
            // Turns the cell's row back into world height, less the gap: with offset 0, grid size
            // 15 and row 3 it is 45 minus CEILING_GAP. The first probe to hit decides, and the
            // others are not tried.
            mLimitY = config.pOffsetTileYInUnits + cell.y * config.pGridSize - CEILING_GAP;
            return true;
        }
    }
    // Looks one cell ahead for a low passage: blocked at head level but open below. This asks for
    // a crouch before the avatar enters and sets no ceiling.
    const double lowX = at.x + forward.x * mGridSize;
    const double lowY = at.y + forward.y * mGridSize + mGridHalfSize;
    const double lowZ = at.z + forward.z * mGridSize;
    return IsVoxelAtPos(lowX, lowY + mGridSize, lowZ) && !IsVoxelAtPos(lowX, lowY, lowZ);
}

void FirstPersonCameraBehavior::OnDispose() {
    mChunkManager = nullptr;
    BasePlayerCameraBehavior::OnDispose();
}

}  // namespace tl
