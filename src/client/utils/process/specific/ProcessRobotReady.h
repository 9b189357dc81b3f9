#pragma once

#include <string>

#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class GameObject;
class RobotAvatar;

/// A step that ends once a robot is ready to be seen: its chassis loaded and its body on it. While the body loads,
/// the loading bar says that it waits for it.
class ProcessRobotReady final : public BaseEnqueableProcess {
public:
    explicit ProcessRobotReady(const Ref<RobotAvatar>& robot);

    std::string toString() const override { return describe("Wait For Robot - "); }
    void dispose() override;

protected:
    void onExecute() override;

private:
    void onReady(Ref<GameObject> robot);

    Weak<RobotAvatar> mRobot;
};

}  // namespace tl
