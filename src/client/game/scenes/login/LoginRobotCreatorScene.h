#pragma once

#include <string>

#include "base/Value.h"
#include "client/game/scenes/login/GameLoginScene.h"

namespace tl {

class BaseButton;
class ServerError;
class UserVehicleValueObject;

/// Where a player whose first session starts without a robot shapes one: the login valley's robot confirmation,
/// entered at once and logged in all along. The confirmed robot is stored as the player's first creation with its
/// pictures, and the player goes on to the introduction, or to the lobby after a first session.
class LoginRobotCreatorScene final : public GameLoginScene {
public:
    static constexpr const char* SCENE_NAME = "LoginRobotCreatorScene";
    static constexpr const char* SAVING_TEXT = "KT_SAVING";
    static constexpr const char* ROBOT_NAME = "KT_DEFAULT_NAME_ROBOT";
    static constexpr int32_t FIRST_CONTENT_VERSION = 1;

    explicit LoginRobotCreatorScene(Value params);

    /// The running scene as this class, or null.
    static Ref<LoginRobotCreatorScene> current();

    std::string sceneName() const override { return SCENE_NAME; }

    /// The scene robot's record as it is stored: the player's, under the default name, with its body and parts.
    Ref<UserVehicleValueObject> RobotToSave() const;
    bool saving() const { return mSaving; }

protected:
    /// Replaces the login's start: no log-out, no music of the login, straight to the robot's confirmation.
    void OnInitialized() override;
    void OnDisposeUI() override;

private:
    void onConfirm(const Ref<BaseButton>& button);
    void onSaved(const Value& saved);
    void onSaveFailed(const Ref<ServerError>& error);
    void onPicturesDone(bool stored);
    void stopListening();

    Ref<BaseButton> mConfirmButton;
    bool mSaving = false;
};

}  // namespace tl
