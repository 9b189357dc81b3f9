#pragma once

#include "client/game/scenes/login/processes/LoginChainSteps.h"

namespace tl {

class BaseButton;
class GameLoginScene;
class UserVehicleValueObject;

/// Stores the robot on show as a new player's first robot; a refusal fails with its error, so that the player can
/// try again.
class ProcessSaveFirstRobot final : public LoginChainStep {
public:
    ProcessSaveFirstRobot(const Ref<GameLoginScene>& scene, LoginChainFailure fail);
    std::string toString() const override { return describe("First Robot Node - "); }

    /// The record the scene's robot on show stands for, or a copy of the first robot template without one.
    static Ref<UserVehicleValueObject> RobotToSave(const Ref<GameLoginScene>& scene);

protected:
    void onExecute() override;

private:
    void takePictures(const Ref<UserVehicleValueObject>& saved);

    Weak<GameLoginScene> mScene;
};

/// Settles the player's initial robot after a typed login: a player with robots goes on at once, a player without
/// any confirms the robot on show in the scene's robot confirmation, and it is then stored; a save that fails there
/// says so and waits for the button again.
class ProcessConfirmInitialRobot final : public LoginChainStep {
public:
    /// What the busy screen says while the confirmed robot is saved; the login form takes it down at the end.
    static constexpr const char* SAVING_MESSAGE = "QT_CONNECTING";

    ProcessConfirmInitialRobot(const Ref<GameLoginScene>& scene, LoginChainFailure fail);
    std::string toString() const override { return describe("Initial Robot Node - "); }
    void dispose() override;

protected:
    void onExecute() override;

private:
    void onConfirmed(const Ref<BaseButton>& button);
    void saveRobot();
    void onSaveFailed(const Ref<ServerError>& error);
    void stopListening();

    Weak<GameLoginScene> mScene;
    Ref<BaseButton> mConfirmButton;
    Ref<ProcessSaveFirstRobot> mSave;
};

/// Refreshes the content versioning data, so that what the player made elsewhere loads fresh. The refresh needs
/// nothing of the steps before it in a login's queue, so it can start with the queue (`StartRefreshing`); the node
/// then finishes once its turn has come and that refresh has ended.
class ProcessLoadContentStorageData final : public BaseEnqueableProcess {
public:
    ProcessLoadContentStorageData();
    std::string toString() const override { return describe("Content Storage Node - "); }
    /// Starts the refresh now instead of at the node's turn; a second call changes nothing.
    void StartRefreshing();

protected:
    void onExecute() override;

private:
    void onRefreshed();
    void finishIfDue();

    bool mRefreshing = false;
    bool mRefreshed = false;
    bool mTurnCame = false;
};

}  // namespace tl
