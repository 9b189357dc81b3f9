/*
 * Runs the clock of a placed stick of dynamite, from its beep through a warning to the bang. Every
 * update works out the elapsed time from the start and moves the hands and the fuse to the
 * matching share of their full travel, so uneven frames do not add up to an error. The hands'
 * total turn, not the fuse's depth, decides when the warning sounds and when it explodes. Both
 * happen once, guarded by flags, and no block is changed here.
 */
#include "client/game/components/socialitems/mining/MiningToolDynamiteBehavior.h"

#include <cmath>
#include <utility>

#include "client/app/DeltaTime.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraShakeBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/sound/Sound3D.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "engine3d/Pivot3D.h"

namespace tl {

MiningToolDynamiteBehavior::MiningToolDynamiteBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem)
    : ZozozaVadmBaseBehavior(BehaviorType::MINING_TOOL_DYNAMITE, catalogItem) {
    if (catalogItem) {
        mRadius = catalogItem->GetPropertyAsInt(RADIUS_PROPERTY);
        // Duration is in minutes, so a value of 2 gives a fuse of 120000 ms. Without a catalog
        // item both values stay 0 and the dynamite goes off at its first update.
        mFuseTime = catalogItem->Duration * MS_PER_MINUTE;
    }
}

void MiningToolDynamiteBehavior::OnInnerInitialize() {
    // OnUpdate subtracts this from the same clock, so the two readings must keep the same source.
    mStartTime = DeltaTime::pLastTime;
    mRotation = 0;
    mFuseSunk = 0;
    if (const Ref<GameObject> item = gameObject()) {
        Vec3 at;
        item->getPosition(at, false);
        mBeep = Sound3DHandler::GetInstance()->Play(SoundConfig::MINING_DYNAMITE_BEEP(), true, at.x, at.y, at.z);
    }
}

// A part missing from the model leaves its reference null; the clock still runs and explodes, just
// without that part moving.
void MiningToolDynamiteBehavior::OnInnerReady(const Ref<GameObject>&) {
    const Ref<VoxelMeshObject> placed = mPlacedItem.lock();
    const Ref<Pivot3D> model = placed ? placed->GetDynamicMesh() : nullptr;
    if (!model) {
        return;
    }
    mRightHand = model->getChildByName(RIGHT_HAND);
    mLeftHand = model->getChildByName(LEFT_HAND);
    mFuse = model->getChildByName(FUSE);
    if (mFuse) {
        mFuse->getPosition(mFuseStart);
    }
}

double MiningToolDynamiteBehavior::burnt(double elapsed) const {
    // A fuse of no time, or none at all, is burnt at the first look.
    if (!(mFuseTime > 0)) {
        return 1;
    }
    return elapsed / mFuseTime;
}

void MiningToolDynamiteBehavior::OnUpdate(double, double) {
    const double elapsed = DeltaTime::pLastTime - mStartTime;
    turnHands(elapsed);
    sinkFuse(elapsed);
}

void MiningToolDynamiteBehavior::turnHands(double elapsed) {
    if (mRotation >= TARGET_POINTER_ROTATION) {
        return;
    }
    // The last step is not clipped, so the hands may end a little past the full turn.
    const double step = burnt(elapsed) * TARGET_POINTER_ROTATION - mRotation;
    mRotation += step;
    if (mRightHand) {
        mRightHand->rotateZ(-step);
    }
    if (mLeftHand) {
        mLeftHand->rotateZ(step);
    }
    // With a 120000 ms fuse this comes after about 113333 ms, some 6.7 seconds before the bang.
    // One long frame can cross both marks, and then the warning and the explosion happen in the
    // same call.
    if (!mWarned && mRotation >= WARNING_ROTATION) {
        mWarned = true;
        if (const Ref<GameObject> item = gameObject()) {
            Vec3 at;
            item->getPosition(at, false);
            Sound3DHandler::GetInstance()->Play(SoundConfig::MINING_PRE_DYNAMITE(), false, at.x, at.y, at.z);
        }
    }
    if (!mExploded && mRotation >= TARGET_POINTER_ROTATION) {
        explode();
    }
}

void MiningToolDynamiteBehavior::sinkFuse(double elapsed) {
    if (mFuseSunk >= TARGET_FUSE_DISTANCE) {
        return;
    }
    // Same reckoning as for the hands: at half the fuse the target is 1.55, and only the part not
    // yet sunk is taken off the fuse's height.
    const double step = burnt(elapsed) * TARGET_FUSE_DISTANCE - mFuseSunk;
    mFuseSunk += step;
    if (mFuse) {
        mFuse->setY(mFuse->y() - step);
    }
}

void MiningToolDynamiteBehavior::explode() {
    mExploded = true;
    // Comes before the check for the item, so the beep ends even when there is no place left to
    // show a bang.
    stopBeep();
    const Ref<GameObject> item = gameObject();
    if (!item) {
        return;
    }
    Vec3 at;
    item->getPosition(at, false);
    const std::string id = mCatalogItem ? mCatalogItem->Id : std::string();
    // An id other than these two explodes without a sound, but still with the particle and the
    // shake.
    const Ref<SoundConfig> bang = id == MEDIUM_ID   ? SoundConfig::MINING_BIG_DYNAMITE()
                                  : id == NORMAL_ID ? SoundConfig::MINING_SMALL_DYNAMITE()
                                                    : nullptr;
    if (bang) {
        Sound3DHandler::GetInstance()->Play(bang, false, at.x, at.y, at.z);
    }
    ParticleManager::GetInstance()->SpawnParticleAt(at.x, at.y, at.z, EXPLOSION_PARTICLE, true);
    shakeNearbyCamera();
}

void MiningToolDynamiteBehavior::shakeNearbyCamera() const {
    const Ref<GameScene> scene = GameScene::current();
    const Ref<GameObject> item = gameObject();
    if (!scene || !scene->pMainUserRobot || !item || !scene->pArena || !scene->pArena->pChunkManager) {
        return;
    }
    // The radius counts blocks; the grid size turns it into world units, the measure of the two
    // positions.
    const double reach = mRadius * scene->pArena->pChunkManager->pVoxelsConfig->pGridSize;
    Vec3 at;
    item->getPosition(at, false);
    Vec3 robot;
    scene->pMainUserRobot->getPosition(robot, false);
    const double dx = robot.x - at.x;
    const double dy = robot.y - at.y;
    const double dz = robot.z - at.z;
    // Squared distances avoid a root, and the factor 4 doubles the reach. For a radius of 3 and a
    // grid of 16 the reach is 48, so the camera shakes for a robot up to 96 away.
    if (dx * dx + dy * dy + dz * dz > reach * reach * 4) {
        return;
    }
    const Ref<CameraController>& cameras = scene->pCameraController;
    if (const auto shake =
            cameras ? As<CameraShakeBehavior>(cameras->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_SHAKE))
                    : nullptr) {
        shake->Shake(mRadius, SHAKE_MS);
    }
}

void MiningToolDynamiteBehavior::stopBeep() {
    if (Ref<Sound3D> beep = std::move(mBeep)) {
        beep->Dispose();
    }
}

void MiningToolDynamiteBehavior::OnDispose() {
    // An item removed before its fuse ends would otherwise leave its beep sounding.
    stopBeep();
    mRightHand = nullptr;
    mLeftHand = nullptr;
    mFuse = nullptr;
}

}  // namespace tl
