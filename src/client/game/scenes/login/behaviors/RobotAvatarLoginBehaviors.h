#pragma once

#include "base/CustomSignal.h"
#include "base/math/Vec3.h"
#include "client/game/components/objects/Behavior.h"

namespace tl {

class CrossProductDataActiveUser;
class RobotAvatar;

/// Dresses a robot of the known-accounts row as its account's robot, when the row is shown. Until the account's
/// latest robot can be fetched, every account shows the shadow robot.
class RobotAvatarLazyLoadingBehavior final : public Behavior {
public:
    using SelectionHandler = Callback<void(Ref<RobotAvatar>)>;
    static constexpr const char* PLACEHOLDER_ROBOT = "vehicle.shadow_robot_01";

    RobotAvatarLazyLoadingBehavior(const Ref<CrossProductDataActiveUser>& user, const SelectionHandler& onSelected);

    const Ref<CrossProductDataActiveUser>& user() const { return mUser; }
    void setUser(const Ref<CrossProductDataActiveUser>& value);
    /// Loads the account's robot into the owner; again after the account was replaced.
    void LoadData();
    /// Reports the owner as the robot to select (a tap on it).
    void ReportSelected();
    bool loaded() const { return mLoaded; }

protected:
    void OnDispose() override;

private:
    Ref<CrossProductDataActiveUser> mUser;
    SelectionHandler mOnSelected;
    Ref<CrossProductDataActiveUser> mLoadedUser;
    bool mLoaded = false;
};

/// Shows a robot of the known-accounts row as chosen: it steps forward from the row and turns to the camera, and
/// steps back when another is chosen.
class RobotAvatarLoginSelectionBehavior final : public Behavior {
public:
    /// How far the chosen robot steps towards the camera.
    static constexpr double STEP_FORWARD = 10;
    static constexpr double STEP_MS = 300;

    RobotAvatarLoginSelectionBehavior();

    /// With `immediate` the robot is placed at once.
    void Select(bool immediate);
    void Unselect();
    bool selected() const { return mSelected; }
    /// Where the chosen robot stands; the camera goes to its x.
    const Vec3& selectedPos() const { return mSelectedPos; }

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;

private:
    void moveTo(const Vec3& target, bool immediate);

    Vec3 mRestPos;
    Vec3 mSelectedPos;
    Vec3 mFrom;
    Vec3 mTo;
    double mElapsed = 0;
    bool mMoving = false;
    bool mSelected = false;
};

}  // namespace tl
