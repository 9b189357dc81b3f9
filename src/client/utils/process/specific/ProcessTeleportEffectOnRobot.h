#pragma once

#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class RobotAvatar;

/// A step that shows the spawn effect and plays its sound at a robot, and finishes at once.
class ProcessTeleportEffectOnRobot : public BaseEnqueableProcess {
public:
    static constexpr const char* SPAWN_EFFECT_PARTICLE = "spawn_effect_01";

    explicit ProcessTeleportEffectOnRobot(Ref<RobotAvatar> robot);

protected:
    void onExecute() override;

private:
    Ref<RobotAvatar> mRobot;
};

}  // namespace tl
