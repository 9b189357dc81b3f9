#pragma once

#include "client/game/scenes/login/ArenaCell.h"
#include "client/game/scenes/login/states/LoginStateBase.h"

namespace tl {

class LoginAnchorMessageTooltip;
class RobotAvatar;

/// The login form alone, in front of the terrace; on a device that knows no account, the guide Vuz stands beside
/// it to greet the player.
class LoginStateLogin final : public LoginStateBase {
public:
    static inline const Vec3 CAMERA_POSITION{175, 299, 398};
    static inline const Vec3 CAMERA_LOOK_AT{224, 286, 350};
    /// The terrace cell where the guide stands.
    static constexpr ArenaCell ANCHOR_CELL{5, 17, 14};
    /// The robot of the character Vuz, as the factory numbers the characters.
    static constexpr int32_t VUZ_CHARACTER = 4;

    explicit LoginStateLogin(const Ref<GameLoginScene>& scene);

    void Enter() override;
    void Exit() override;
    void Update(double time, double deltaTime) override;
    void LateUpdate(double time, double deltaTime) override;
    /// The guide's greeting shows the flag of the country chosen.
    void UpdateLocalizedContent() override;

protected:
    void OnDispose() override;

private:
    void setUpAnchorCharacter(GameLoginScene& owner);

    Ref<RobotAvatar> mAnchorCharacter;
    Ref<LoginAnchorMessageTooltip> mAnchorTooltip;
};

}  // namespace tl
