#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/game/scenes/login/ArenaCell.h"
#include "client/game/scenes/login/states/LoginStateBase.h"

namespace tl {

class CrossProductDataActiveUser;
class Gesture;
class LoginActiveUserNameTooltip;
class LoginUserLoginWithUsersDisplayer;
class RobotAvatar;
struct GestureState;

/// The login form beside a row of robots of the accounts known on this device: picking a robot fills the form with
/// its account and glides the camera in front of it; a one-finger drag slides the camera along the row.
class LoginStateLoginWithUsers final : public LoginStateBase {
public:
    static constexpr size_t MAX_USERS = 7;
    static inline const Vec3 HOME_CAMERA_POSITION{215, 288, 438};
    static inline const Vec3 HOME_CAMERA_LOOK_AT{215, 275, 322};
    /// The terrace cell in the middle of the row.
    static constexpr ArenaCell ROW_CELL{5, 17, 15};
    /// How far the camera slides per screen point of drag.
    static constexpr double DRAG_FACTOR = 0.1;
    /// The robots of the row face this far towards the camera side.
    static constexpr double FACING_DISTANCE = 100;

    explicit LoginStateLoginWithUsers(const Ref<GameLoginScene>& scene);

    void Enter() override;
    void Exit() override;
    void Update(double time, double deltaTime) override;
    void LateUpdate(double time, double deltaTime) override;
    void UpdateLocalizedContent() override;

    /// Selects the robot of the account of that name (without case) and country, taking over the row's last robot
    /// for a known account that has none; none found clears the selection.
    void SelectRobotByData(const std::string& userName, const std::string& country);
    /// Whether a robot's account belongs to another country than the one the form shows.
    bool HasAnyDifferentCountry() const;

    Ref<RobotAvatar> pSelected;

    const std::vector<Ref<RobotAvatar>>& robots() const { return mRobots; }
    double leftBound() const { return mLeftBound; }
    double rightBound() const { return mRightBound; }

protected:
    void OnDispose() override;

private:
    void buildRow(GameLoginScene& owner, std::vector<Ref<CrossProductDataActiveUser>> users);
    void placeRow(GameLoginScene& owner);
    /// The account's name tag over its robot, disabled until the state is entered.
    void addNameTag(GameLoginScene& owner, const Ref<RobotAvatar>& robot, const Ref<CrossProductDataActiveUser>& user);
    /// The selection handler of the robots' lazy loading, also used by the name search.
    void OnRobotSelected(Ref<RobotAvatar> robot);
    /// Fills the form with an account, and with its password when it is the remembered one.
    void fillForm(const CrossProductDataActiveUser& user);
    /// The name step: the typed name selects its account's robot.
    void OnNameFieldLeft();
    /// Lets go of the name field's focus report and of the drag along the row.
    void disconnect();
    void OnDrag(const Ref<Gesture>& gesture, const GestureState& newState, const GestureState& oldState);
    Ref<RobotAvatar> takeOverLastRobot(const Ref<CrossProductDataActiveUser>& user);
    static std::string NameTagKey(const CrossProductDataActiveUser& user);
    static Ref<CrossProductDataActiveUser> AccountOf(const Ref<RobotAvatar>& robot);

    Ref<LoginUserLoginWithUsersDisplayer> mForm;
    std::vector<Ref<RobotAvatar>> mRobots;
    /// The robots' name tags, in the row's order; the scene disposes them with its name-tag table.
    std::vector<Ref<LoginActiveUserNameTooltip>> mNameTags;
    double mLeftBound = 0;
    double mRightBound = 0;
    bool mDragConnected = false;
};

}  // namespace tl
