#pragma once

#include "base/CustomSignal.h"
#include "base/Value.h"
#include "base/math/Vec3.h"
#include "client/game/components/objects/Behavior.h"

namespace tl {

class CrossProductDataActiveUser;
class RobotAvatar;

/// Dresses a robot of the known-accounts row as its account's robot, when the row is shown: the shadow robot stands
/// in at once, and the account's latest robot, asked of the backend by its country and profile, replaces it when it
/// comes. An account without a robot of its own keeps the shadow.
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
    void onRobotFetched(const Ref<CrossProductDataActiveUser>& asked, const Value& reply);

    Ref<CrossProductDataActiveUser> mUser;
    SelectionHandler mOnSelected;
    Ref<CrossProductDataActiveUser> mLoadedUser;     // whose robot stands, or who has none of their own
    Ref<CrossProductDataActiveUser> mRequestedUser;  // whose robot is on its way
    bool mLoaded = false;
};

/// Shows a robot of the known-accounts row as chosen: it gives a happy hop where it stands, and the camera comes to
/// stand in front of it. Unselecting lets a hop under way finish.
class RobotAvatarLoginSelectionBehavior final : public Behavior {
public:
    static constexpr double HOP_HEIGHT = 6;
    static constexpr double HOP_MS = 350;

    RobotAvatarLoginSelectionBehavior();

    /// With `immediate` the robot is shown as chosen at once, without a hop.
    void Select(bool immediate);
    void Unselect();
    bool selected() const { return mSelected; }
    /// Where the chosen robot stands: its place in the row; the camera goes to its x.
    const Vec3& selectedPos() const { return mRestPos; }

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;

private:
    void placeAt(double height);

    Vec3 mRestPos;
    double mElapsed = 0;
    bool mHopping = false;
    bool mSelected = false;
};

}  // namespace tl
