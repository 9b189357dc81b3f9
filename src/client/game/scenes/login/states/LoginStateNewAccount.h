#pragma once

#include "client/game/scenes/login/states/LoginStateBase.h"

namespace tl {

class LoginRobotTurning;

/// The newcomer's state: the simple robot editor shapes a first robot beside the new-account panel, and a drag over
/// the view spins the robot.
class LoginStateNewAccount final : public LoginStateBase {
public:
    static inline const Vec3 CAMERA_POSITION{343, 178, 751};
    static inline const Vec3 CAMERA_LOOK_AT{401, 172, 658};

    explicit LoginStateNewAccount(const Ref<GameLoginScene>& scene);

    void Enter() override;
    void Exit() override;
    void Update(double time, double deltaTime) override;

    const Ref<LoginRobotTurning>& turning() const { return mTurning; }

protected:
    void OnDispose() override;

private:
    Ref<LoginRobotTurning> mTurning;
};

}  // namespace tl
