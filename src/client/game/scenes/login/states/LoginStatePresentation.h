#pragma once

#include "client/game/scenes/login/states/LoginStateBase.h"

namespace tl {

/// The welcome view over the valley, with the welcome title and the panel from where the player goes on to log in
/// or to make an account.
class LoginStatePresentation final : public LoginStateBase {
public:
    static inline const Vec3 CAMERA_POSITION{268, 212, 790};
    static inline const Vec3 CAMERA_LOOK_AT{298, 206, 763};

    explicit LoginStatePresentation(const Ref<GameLoginScene>& scene);

    void Enter() override;
};

}  // namespace tl
