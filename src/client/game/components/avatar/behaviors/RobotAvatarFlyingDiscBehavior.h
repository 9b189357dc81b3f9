#pragma once

#include "client/game/components/avatar/behaviors/RobotAvatarFlyingBaseBehavior.h"

namespace tl {

/// The golden disc that every robot rides for good in a game mode that flies permanently (the VIP garden): it
/// appears under the robot with a whoosh, and the own robot's disc roars at each of its jumps.
class RobotAvatarFlyingDiscBehavior final : public RobotAvatarFlyingBaseBehavior {
public:
    static constexpr const char* MODEL = "mesh.vip_disc";
    /// The disc's top stands this far over the model's origin; the top takes the height of the common disc's.
    static constexpr double MODEL_TOP = 1.3;

    explicit RobotAvatarFlyingDiscBehavior(bool isOwn);

    int32_t thrusts() const { return mThrusts; }

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;

private:
    bool mIsOwn;
    int32_t mThrusts = 0;
};

}  // namespace tl
