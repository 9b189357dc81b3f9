/*
 * Flies the camera from where it stands to a framing of a target node, by blending a start and an
 * end pair of position and look-at point over time. SetupAnimation must come first: it stores the
 * start pair, computes the first end pair and starts the clock that Animate measures from. While
 * the target is another robot that still lives, the end pair is computed anew on every update, so
 * the blend follows it. StopAnimation takes the behaviour off its controller and hands the camera
 * back.
 */
#include "client/game/components/camera/KillCamBehavior.h"

#include <algorithm>
#include <cmath>

#include "client/app/DeltaTime.h"
#include "client/app/GlobalData.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarDynamicCameraBehavior.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraShakeBehavior.h"
#include "client/game/components/camera/CameraWaterBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/scenes/battle/ui/KillCamHUD.h"
#include "client/game/scenes/game/BattleBaseScene.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

constexpr double MS_TO_SECONDS = 0.001;

/// A node that a framing turns: one shared by every kill cam, made once and kept to the end.
Pivot3D& ScratchNode() {
    static const auto* node = new Ref<Pivot3D>(New<Pivot3D>());
    return **node;
}

const Ref<VoxelRayCastResult>& OcclusionHit() {
    static const auto* hit = new Ref<VoxelRayCastResult>(New<VoxelRayCastResult>());
    return *hit;
}

/// The horizontal offset of an end framing: 27 units out along the node's facing, 9 up.
Vec3 FramingOffset(const Pivot3D& node) {
    Vec3 dir;
    node.getDir(dir, false);
    // Flattened before it is normalised, so that pitch doesn't shorten the horizontal reach: a
    // facing of (3, y, 4) has length 5 and gives (16.2, 9, 21.6). A facing straight up or down
    // leaves just the height.
    dir.y = 0;
    const double length = std::sqrt(dir.x * dir.x + dir.z * dir.z);
    if (length > 0) {
        dir.x = dir.x / length * KillCamBehavior::END_TARGET_DISTANCE;
        dir.z = dir.z / length * KillCamBehavior::END_TARGET_DISTANCE;
    }
    dir.y = KillCamBehavior::CAM_OFFSET_HEIGHT;
    return dir;
}

Vec3 Mix(const Vec3& from, const Vec3& to, double weight) {
    return Vec3(from.x + (to.x - from.x) * weight, from.y + (to.y - from.y) * weight,
                from.z + (to.z - from.z) * weight);
}

}  // namespace

KillCamBehavior::KillCamBehavior(const Ref<RobotAvatar>& ownRobot, const Ref<BattleBaseScene>& battleScene)
    : Behavior(BehaviorType::BEHAVIOR_CAMERA_KILL), pBattleScene(battleScene), mOwnRobot(ownRobot) {}

double KillCamBehavior::PositionWeight(double seconds) {
    // An arctangent S-curve: 0 at the start, 0.51 at 2.1 s, and held at 1 by the clamp from about
    // 3.6 s.
    return std::clamp((std::atan((seconds - 2.1) * 4) + 1.45) * 0.35, 0.0, 1.0);
}

double KillCamBehavior::LookAtWeight(double seconds) {
    // Steeper and earlier than the position's curve, so that the view turns before the camera
    // travels: at 1.7 s this is 0.51 while the position's weight is 0.15. It starts at about 0.015
    // and reaches 1 near 2.9 s.
    return std::clamp((std::atan((seconds - 1.7) * 9) + 1.55) * 0.33, 0.0, 1.0);
}

void KillCamBehavior::SetupAnimation(const Ref<RobotAvatar>& victim, const Ref<Pivot3D>& killer, int32_t /*phase*/) {
    mZoomSpeed = 0;
    mZoomLevel = 1;
    mKillerNode = killer;
    mUserCamera = GlobalData::GetInstance()->camera();
    // Without a camera or a target no flight starts, and mPlaying keeps its value.
    if (!mUserCamera || !killer) {
        return;
    }
    mUserCamera->getPosition(mCameraStart, false);
    const Ref<RobotAvatar> own = mOwnRobot.lock();
    mRemoteKiller = killer.get() != own.get();
    // A target that isn't a RobotAvatar leaves this null; Animate then keeps the first end
    // framing.
    mKillerAvatar = mRemoteKiller ? As<RobotAvatar>(killer) : nullptr;
    // The flight begins on what the player was looking at, at the victim's depth.
    Vec3 victimAt = victim ? victim->position() : mCameraStart;
    // The look-at point starts as far along the view as the victim is horizontally distant.
    // Without a victim h is 0, and the point falls on the camera itself.
    const double h = std::hypot(victimAt.x - mCameraStart.x, victimAt.z - mCameraStart.z);
    Vec3 dir;
    mUserCamera->getDir(dir, false);
    const double length = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
    const double scale = length > 0 ? h / length : 0;
    mLookAtStart = Vec3(mCameraStart.x + dir.x * scale, mCameraStart.y + dir.y * scale, mCameraStart.z + dir.z * scale);
    mLookAt = mLookAtStart;
    if (mRemoteKiller) {
        UpdateAnimationEnding();
    } else {
        SetupAnimationEnding();
    }
    mPlaying = true;
    mStartTime = DeltaTime::pLastTime;
}

void KillCamBehavior::SetupAnimationEnding() {
    const Ref<Pivot3D> killer = mKillerNode.lock();
    if (!killer) {
        return;
    }
    Vec3 at;
    killer->getPosition(at, false);
    mLookAtEnd = Vec3(at.x, at.y + TARGET_OFFSET_HEIGHT, at.z);
    Pivot3D& node = ScratchNode();
    node.setTransform(killer->world());
    node.rotateY(END_Y_ANGLE_OFFSET);
    const Vec3 offset = FramingOffset(node);
    mCameraEnd = Vec3(at.x + offset.x, at.y + offset.y, at.z + offset.z);
}

void KillCamBehavior::UpdateAnimationEnding() {
    const Ref<Pivot3D> killer = mKillerNode.lock();
    if (!killer || !mUserCamera) {
        return;
    }
    Vec3 at;
    killer->getPosition(at, false);
    mLookAtEnd = Vec3(at.x, at.y + TARGET_OFFSET_HEIGHT, at.z);
    Vec3 camera;
    mUserCamera->getPosition(camera, false);
    Pivot3D& node = ScratchNode();
    node.setTransform(killer->world());
    // Turning a shared copy leaves the robot's own transform alone. As it is turned to where the
    // camera is now, the framing lies on the camera's side of the robot.
    node.lookAt(camera.x, camera.y, camera.z);
    const Vec3 offset = FramingOffset(node);
    mCameraEnd = Vec3(at.x + offset.x, at.y + offset.y, at.z + offset.z);
}

bool KillCamBehavior::remoteKillerAlive() const {
    const Ref<RobotAvatar> killer = mKillerAvatar.lock();
    return killer && !killer->pDisposed;
}

void KillCamBehavior::OnUpdate(double time, double deltaTime) {
    Animate(time, deltaTime);
}

void KillCamBehavior::Animate(double time, double /*deltaTime*/) {
    if (!mPlaying || !mUserCamera) {
        return;
    }
    // Once the robot is gone or disposed, the last end framing stays and the flight goes on to it.
    if (mRemoteKiller && remoteKillerAlive()) {
        UpdateAnimationEnding();
    }
    const double seconds = (time - mStartTime) * MS_TO_SECONDS;
    Vec3 camera = Mix(mCameraStart, mCameraEnd, PositionWeight(seconds));
    mLookAt = Mix(mLookAtStart, mLookAtEnd, LookAtWeight(seconds));
    // The zoom needs this update's look-at point. The height floor comes after it, because sliding
    // towards that point can lower the camera.
    zoomPastVoxels(camera);
    camera.y = std::max(camera.y, MIN_CAM_Y);
    mUserCamera->setPosition(camera.x, camera.y, camera.z);
    mUserCamera->lookAt(mLookAt.x, mLookAt.y, mLookAt.z);
}

void KillCamBehavior::zoomPastVoxels(Vec3& camera) {
    const double dx = camera.x - mLookAt.x;
    const double dy = camera.y - mLookAt.y;
    const double dz = camera.z - mLookAt.z;
    const double distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    const Ref<BattleBaseScene> scene = pBattleScene.lock();
    const Ref<ChunkManager> voxels = scene && scene->pArena ? scene->pArena->pChunkManager : nullptr;
    bool blocked = false;
    double ratio = 1;
    if (voxels && distance > 0) {
        const Ref<VoxelRayCastResult>& hit = OcclusionHit();
        hit->Reset();
        const Vec3 dir(dx / distance, dy / distance, dz / distance);
        // Cast from the look-at point outwards, so that a hit gives the free length next to the
        // subject: a block at 18 of 27 units gives a ratio of 0.67.
        voxels->HitTest(mLookAt, dir, distance, 0, false, true, hit);
        blocked = hit->hit && hit->distance >= 0 && hit->distance <= distance;
        ratio = blocked ? hit->distance / distance : 1;
    }
    if (blocked) {
        if (mZoomLevel > ratio) {
            // The speed builds up from 0.00195 on the first blocked update towards 0.065, so the
            // camera eases in. Once the level is at or below the ratio, it holds.
            mZoomSpeed = (1 - ZOOM_SPEED_DAMPENING) * MAX_ZOOM_SPEED + ZOOM_SPEED_DAMPENING * mZoomSpeed;
            mZoomLevel = std::clamp(mZoomLevel - mZoomSpeed, 0.0, 1.0);
        }
    } else {
        mZoomSpeed *= ZOOM_SPEED_STOPPING;
        // An update with a clear line closes 2% of the gap to 1, for example from 0.5 to 0.51, so
        // the camera drifts back out instead of snapping.
        mZoomLevel = std::min(1.0, (1 - ZOOM_LEVEL_DAMPENING) + ZOOM_LEVEL_DAMPENING * mZoomLevel);
    }
    // The camera slides along the line towards the look-at point by what the zoom has taken.
    camera = Mix(mLookAt, camera, mZoomLevel);
}

void KillCamBehavior::StopAnimation() {
    // Everything this needs is taken before it leaves the controller, which disposes it.
    Ref<KillCamBehavior> self(this);
    const Ref<RobotAvatar> own = mOwnRobot.lock();
    const Ref<BattleBaseScene> scene = pBattleScene.lock();
    const Ref<GameObject> controller = gameObject();
    mPlaying = false;
    mUserCamera = nullptr;
    if (scene && scene->pKillCamHud) {
        scene->pKillCamHud->Hide();
    }
    if (own) {
        own->TryToEnableAlphaRendering(true);
    }
    if (controller) {
        controller->RemoveBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_KILL);
    }
    if (own) {
        if (const auto dynamic =
                As<RobotAvatarDynamicCameraBehavior>(own->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_DYNAMIC))) {
            dynamic->SetRequiredCamera();
        }
    }
    if (!controller) {
        return;
    }
    // The two checks keep a second shake or water behaviour from being added where one is still
    // present.
    if (!controller->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_SHAKE)) {
        controller->AddBehavior(New<CameraShakeBehavior>());
    }
    if (!controller->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_WATER)) {
        controller->AddBehavior(New<CameraWaterBehavior>(scene ? scene->pArena : nullptr));
    }
}

void KillCamBehavior::OnDispose() {
    mPlaying = false;
    mUserCamera = nullptr;
    mOwnRobot.reset();
    mKillerNode.reset();
    mKillerAvatar.reset();
}

}  // namespace tl
