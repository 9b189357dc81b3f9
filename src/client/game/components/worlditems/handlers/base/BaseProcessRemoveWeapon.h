#pragma once

#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class RobotAvatar;

/// A script step that takes a robot's weapon away, freeing its cells and disposing it, and goes on at once; a robot
/// without a weapon is left as it is.
class BaseProcessRemoveWeapon final : public BaseEnqueableProcess {
public:
    explicit BaseProcessRemoveWeapon(const Ref<RobotAvatar>& robot);

    /// Removes and disposes the robot's mounted weapon, if it has one.
    static void RemoveWeaponOf(const Ref<RobotAvatar>& robot);

    void dispose() override;

protected:
    void onExecute() override;

private:
    Ref<RobotAvatar> mRobot;
};

}  // namespace tl
