/*
 * Ends the step through the robot's ready callback, held only while the robot lives. A robot that
 * is gone or disposed ends it at once, so the queue does not wait on it.
 */
#include "client/utils/process/specific/ProcessRobotReady.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/utils/process/LoadingMessageConstants.h"

namespace tl {

ProcessRobotReady::ProcessRobotReady(const Ref<RobotAvatar>& robot)
    : BaseEnqueableProcess(LoadingMessageConstants::KT_LOADING_STEP_PREPARING_USER_VEHICLE), mRobot(robot) {}

void ProcessRobotReady::onExecute() {
    const Ref<RobotAvatar> robot = mRobot.lock();
    if (!robot || robot->disposed()) {
        Finish();
        return;
    }
    // A robot that is already ready keeps the "preparing" id given to the constructor.
    if (!robot->pIsReady) {
        mLoadingId = LoadingMessageConstants::KT_LOADING_STEP_WAITING_FOR_USER_VEHICLE_BODY;
    }
    robot->WhenReady(Bind(this, &ProcessRobotReady::onReady));
}

void ProcessRobotReady::dispose() {
    // Unregistering needs the same object and method pair that onExecute registered.
    if (const Ref<RobotAvatar> robot = mRobot.lock()) {
        robot->UnregisterReadyCallback(Bind(this, &ProcessRobotReady::onReady));
    }
    BaseEnqueableProcess::dispose();
}

void ProcessRobotReady::onReady(Ref<GameObject> /*robot*/) {
    if (!mDone && !mDisposed) {
        Finish();
    }
}

}  // namespace tl
