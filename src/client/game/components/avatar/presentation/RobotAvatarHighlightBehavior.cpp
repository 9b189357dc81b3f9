/*
 * Hangs a mesh on a pivot of the robot and animates it from the update: an arrow that bobs, a mark
 * that pulses and a prop that follows the body's squash. Each behaviour builds its mesh in
 * OnInitialize and disposes of it in OnDispose. The arrow removes itself after its lifetime, the
 * mark has no timer of its own, and the prop moves the pivot rather than its mesh.
 */
#include "client/game/components/avatar/presentation/RobotAvatarHighlightBehavior.h"

#include <cmath>
#include <utility>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/CustomPivot3D.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {

RobotAvatarHighlightBehavior::RobotAvatarHighlightBehavior() : Behavior(BehaviorType::BEHAVIOR_HIGHLIGHT) {}

void RobotAvatarHighlightBehavior::OnInitialize() {
    auto robot = As<RobotAvatar>(gameObject());
    mArrow = New<DynamicMesh>("Arrow_Marker", ARROW_LAYER);
    mArrow->Load(ARROW_MODEL);
    mArrow->setScale(ARROW_SCALE, ARROW_SCALE, ARROW_SCALE);
    if (robot && robot->pToolTipPivot) {
        mArrow->setParent(robot->pToolTipPivot);
    }
}

void RobotAvatarHighlightBehavior::OnUpdate(double, double deltaTime) {
    mPhase += deltaTime * BOB_SPEED;
    if (mArrow) {
        // The sine runs from -1 to 1, so the arrow moves between heights 18 and 20; at 0.015 per
        // ms one bob takes about 419 ms.
        mArrow->setPosition(0, BOB_BASE_HEIGHT + (BOB_MIDDLE + std::sin(mPhase)), 0);
    }
    mElapsed += deltaTime;
    if (mElapsed >= LIFETIME) {
        RemoveMe(true);
    }
}

void RobotAvatarHighlightBehavior::OnDispose() {
    if (Ref<DynamicMesh> arrow = std::move(mArrow)) {
        arrow->Dispose();
    }
}

RobotAvatarExclamationMarkBehavior::RobotAvatarExclamationMarkBehavior()
    : Behavior(BehaviorType::BEHAVIOR_EXCLAMATION_MARK) {}

void RobotAvatarExclamationMarkBehavior::OnInitialize() {
    auto robot = As<RobotAvatar>(gameObject());
    mMark = New<DynamicMesh>("Exclamation_mark", MARK_LAYER);
    mMark->Load(MARK_MODEL);
    if (robot && robot->pToolTipPivot) {
        mMark->setParent(robot->pToolTipPivot);
    }
}

void RobotAvatarExclamationMarkBehavior::OnUpdate(double, double deltaTime) {
    mPhase += deltaTime * PULSE_SPEED;
    // Runs from 1 to 1.5, so the mark does not shrink below its normal size; one pulse takes about
    // 1257 ms.
    const double scale = 1 + (1 + std::sin(mPhase)) * PULSE_SIZE;
    if (mMark) {
        mMark->setScale(scale, scale, scale);
    }
}

void RobotAvatarExclamationMarkBehavior::OnDispose() {
    if (Ref<DynamicMesh> mark = std::move(mMark)) {
        mark->Dispose();
    }
}

RobotAvatarFrontPropBehavior::RobotAvatarFrontPropBehavior(std::string resourceId)
    : Behavior(BehaviorType::BEHAVIOR_ROBOT_AVATAR_FRONT_PROP), mResourceId(std::move(resourceId)) {}

void RobotAvatarFrontPropBehavior::OnInitialize() {
    auto robot = As<RobotAvatar>(gameObject());
    // Without a front pivot there is nothing to hang the prop on, so no mesh is made and OnDispose
    // finds none.
    if (!robot || !robot->pFrontPivot) {
        return;
    }
    mProp = New<DynamicMesh>("Robot_Prop", PROP_LAYER);
    mProp->Load(mResourceId);
    mProp->setParent(robot->pFrontPivot);
    robot->GetFrontPosition(mFront);
    const RobotAvatarScaleData& scale = robot->pScaleData;
    mLastScale.init(scale.pDynamicScaleX, scale.pDynamicScaleY, scale.pDynamicScaleZ);
    // Both mFront and mLastScale must be set by now, as placePivot works from them.
    placePivot();
    robot->WhenReady(Bind(this, &RobotAvatarFrontPropBehavior::onRobotReady));
}

// May arrive after the behaviour has been disposed, hence the test of mDisposed.
void RobotAvatarFrontPropBehavior::onRobotReady(const Ref<GameObject>&) {
    // The body's size is known now; the new front point applies at the next change of the squash.
    if (auto robot = As<RobotAvatar>(gameObject()); robot && !mDisposed) {
        robot->GetFrontPosition(mFront);
    }
}

void RobotAvatarFrontPropBehavior::OnUpdate(double, double) {
    auto robot = As<RobotAvatar>(gameObject());
    if (!robot) {
        return;
    }
    const RobotAvatarScaleData& scale = robot->pScaleData;
    // The pivot is written only when one of the three factors has changed since the last
    // placement.
    if (scale.pDynamicScaleX == mLastScale.x && scale.pDynamicScaleY == mLastScale.y &&
        scale.pDynamicScaleZ == mLastScale.z) {
        return;
    }
    mLastScale.init(scale.pDynamicScaleX, scale.pDynamicScaleY, scale.pDynamicScaleZ);
    placePivot();
}

void RobotAvatarFrontPropBehavior::placePivot() {
    auto robot = As<RobotAvatar>(gameObject());
    if (!robot || !robot->pFrontPivot) {
        return;
    }
    robot->pFrontPivot->setScale(mLastScale.x, mLastScale.y, mLastScale.z);
    // The front point is scaled along with the pivot, so the prop keeps its place on a stretched
    // body: a front z of 10 at a scale of 1.2 is placed at 12.
    robot->pFrontPivot->setPosition(mFront.x * mLastScale.x, mFront.y * mLastScale.y, mFront.z * mLastScale.z);
}

void RobotAvatarFrontPropBehavior::OnDispose() {
    if (Ref<DynamicMesh> prop = std::move(mProp)) {
        prop->Dispose();
    }
}

}  // namespace tl
