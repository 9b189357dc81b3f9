/*
 * Gathers one-finger drags into a pending turn, which Step applies to the robot and fades.
 * Disconnect stops new input but keeps the pending turn, so it still runs out while Step is
 * called.
 */
#include "client/game/scenes/login/states/LoginRobotTurning.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/input/KorvaneHolderGestureController.h"
#include "fingrelcustom/gestures/TransformGesture.h"

namespace tl {

void LoginRobotTurning::Connect() {
    if (mConnected) {
        return;
    }
    KorvaneHolderGestureController::GetInstance()->pTransformGesture->Add(Bind(this, &LoginRobotTurning::OnTransform));
    mConnected = true;
}

void LoginRobotTurning::Disconnect() {
    if (!mConnected) {
        return;
    }
    KorvaneHolderGestureController::GetInstance()->pTransformGesture->Remove(
        Bind(this, &LoginRobotTurning::OnTransform));
    mConnected = false;
}

void LoginRobotTurning::OnTransform(const Ref<Gesture>& gesture, const GestureState& /*newState*/,
                                    const GestureState& /*oldState*/) {
    const auto drag = As<TransformGesture>(gesture);
    if (drag && drag->touchesCount() == 1) {
        mAmount += -drag->offsetX() * CAMERA_DAMP;
    }
}

void LoginRobotTurning::Step(RobotAvatar& robot) {
    if (mAmount == 0) {
        return;
    }
    // A drag of -10 points gives 0.15 degrees now, 0.138 on the next frame and just under 1.9 in
    // all.
    robot.rotateY(mAmount);
    mAmount *= DAMPING;
    if (mAmount > -REST && mAmount < REST) {
        mAmount = 0;
    }
}

}  // namespace tl
