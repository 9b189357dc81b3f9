/*
 * Keeps a ring on the floor round a robot while another playing robot is near. Each late update
 * measures the distance to the robots of the scene's roster and calls Show on a hit; a small state
 * machine then grows the ring, holds it at full size, shrinks it and detaches it. The state moves
 * only through changeState, which also records the time and the scale that the next easing starts
 * from.
 */
#include "client/game/components/avatar/presentation/RobotAvatarFloorMarkerBehavior.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/PassiveSkillMeshes.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/easing/Easing.h"

namespace tl {
namespace {

constexpr int32_t USER_STATE_PLAYING = 1;

}  // namespace

// The reach follows from the size: a size of 10 gives 10 * 10 * 32 = 3200, a distance of about
// 56.6 units.
RobotAvatarFloorMarkerBehavior::RobotAvatarFloorMarkerBehavior(int32_t size, const std::string& modelId, uint32_t color,
                                                               int32_t type)
    : Behavior(type), mRing(New<FloorCircleMesh>(size, modelId, color)), mRangeSquared(size * size * RANGE_FACTOR) {
    if (const Ref<GameScene> scene = GameScene::current(); scene && scene->pRemoteRobotController) {
        // A bare pointer into the controller's list, so the weak reference taken beside it has to
        // tell whether that list still exists. With no scene or controller it stays null and
        // nobody is found in range.
        mRoster = &scene->pRemoteRobotController->pAvatarList;
        mRosterOwner = scene->pRemoteRobotController;
    }
}

void RobotAvatarFloorMarkerBehavior::OnInitialize() {
    mOwner = As<RobotAvatar>(gameObject());
}

void RobotAvatarFloorMarkerBehavior::Show() {
    if (!mRing || mOwner.expired()) {
        return;
    }
    // Reached on each frame with someone in range, so the hold counts from the last such frame:
    // last seen at 2000, the ring starts to shrink at 7000.
    if (mState == STATE_IDLE) {
        mStateStartTime = mLastUpdateTime;
    } else {
        changeState(STATE_IN);
    }
}

void RobotAvatarFloorMarkerBehavior::Hide(bool force) {
    if (force) {
        changeState(STATE_HIDDEN);
    } else if (mState != STATE_HIDDEN) {
        changeState(STATE_OUT);
    }
}

bool RobotAvatarFloorMarkerBehavior::someoneInRange(const RobotAvatar& owner) const {
    if (!mRoster || mRosterOwner.expired()) {
        return false;
    }
    const Vec3& at = owner.pPosition;
    for (const Ref<RobotAvatar>& robot : *mRoster) {
        // The owner itself would be at distance 0 and keep the ring up for good.
        if (robot.get() == &owner || !robot->pGameModeData || robot->pGameModeData->State != USER_STATE_PLAYING) {
            continue;
        }
        const double dx = robot->pPosition.x - at.x;
        const double dy = robot->pPosition.y - at.y;
        const double dz = robot->pPosition.z - at.z;
        if (dx * dx + dy * dy + dz * dz <= mRangeSquared) {
            return true;
        }
    }
    return false;
}

void RobotAvatarFloorMarkerBehavior::OnLateUpdate(double time, double deltaTime) {
    // Stored first, since Show and changeState stamp their start times with it.
    mLastUpdateTime = time;
    mRing->PostUpdate(time, deltaTime);
    if (const Ref<RobotAvatar> owner = mOwner.lock(); owner && someoneInRange(*owner)) {
        Show();
    }
    if (mState == STATE_IDLE) {
        if (time - mStateStartTime >= IDLE_DURATION) {
            changeState(STATE_OUT);
        }
    } else if (mState == STATE_IN) {
        const double scale =
            EasingFunctionQuintic::Out(mStateStartTime, time, mStateStartScale, DEFAULT_SCALE, IN_DURATION);
        mRing->ChangeScale(scale);
        if (scale >= DEFAULT_SCALE) {
            changeState(STATE_IDLE);
        }
    } else if (mState == STATE_OUT) {
        const double scale =
            EasingFunctionQuintic::Out(mStateStartTime, time, mStateStartScale, DEFAULT_MIN_SCALE, OUT_DURATION);
        mRing->ChangeScale(scale);
        if (scale <= DEFAULT_MIN_SCALE) {
            changeState(STATE_HIDDEN);
        }
    }
}

void RobotAvatarFloorMarkerBehavior::changeState(int32_t state) {
    if (state == mState) {
        return;
    }
    if (state == STATE_IN) {
        mRing->ChangeScale(DEFAULT_MIN_SCALE);
        if (const Ref<RobotAvatar> owner = mOwner.lock()) {
            mRing->AttachTo(owner);
        }
    } else if (state == STATE_HIDDEN) {
        mRing->DeAttach();
    }
    mState = state;
    mStateStartTime = mLastUpdateTime;
    Vec3 scale;
    // Read after the scale is set above: growing starts from 0.1, while a ring sent out halfway
    // through its growth shrinks from the size it has.
    mStateStartScale = mRing->getScale(scale).x;
}

void RobotAvatarFloorMarkerBehavior::OnDispose() {
    if (mRing) {
        mRing->Dispose();
    }
    mRoster = nullptr;
    mRosterOwner.reset();
    mOwner.reset();
}

RobotAvatarCircleOfDamageBehavior::RobotAvatarCircleOfDamageBehavior(int32_t size)
    : RobotAvatarFloorMarkerBehavior(size, MESH_ID, COLOR, BehaviorType::BEHAVIOR_CIRCLE_OF_DAMAGE) {}

RobotAvatarCircleOfVirusBehavior::RobotAvatarCircleOfVirusBehavior(int32_t size)
    : RobotAvatarFloorMarkerBehavior(size, MESH_ID, COLOR, BehaviorType::BEHAVIOR_CIRCLE_OF_VIRUS) {}

}  // namespace tl
