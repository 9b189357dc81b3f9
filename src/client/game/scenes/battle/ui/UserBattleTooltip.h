#pragma once

#include <optional>
#include <string>

#include "client/managers/tooltips/BaseTooltip.h"

namespace tl {

class BaseProgressBar;
class DynamicImage;
class GameModeUserData;
class IFriend;
class RobotAvatar;
class TextField;
class UserNameLabelDisplayer;

/// The name tag over another player's robot in a battle: its health bar, name with VIP badge, level and, when
/// that player dominates the own player, the nemesis mark.
class UserBattleTooltip final : public BaseTooltip {
public:
    static constexpr const char* LAYOUT = "battle_user_tooltip_json_sprite";
    static constexpr const char* NEMESIS_ICON = "big_asset.nemesis_icon_02";
    /// The dark pill behind the name, left out for a robot without a name.
    static constexpr const char* NAME_PILL = "tag_background";

    explicit UserBattleTooltip(const Ref<RobotAvatar>& robot);
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    /// Health over the maximum read when the tag was built; 0 when that maximum is not above 0.
    static double HealthRatio(double health, double maxHealth);

    const Ref<GameModeUserData>& record() const { return mRecord; }
    double healthShown() const { return mHealthShown; }

protected:
    void OnComponentsCreated() override;
    void OnInnerUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void OnBattleModelUpdated();
    void OnVipDataLoaded(const Ref<IFriend>& profile);
    void showHealth(double health);
    void showNamePill();

    Ref<RobotAvatar> mRobot;
    Ref<GameModeUserData> mRecord;
    Ref<BaseProgressBar> mHealthBar;
    Ref<UserNameLabelDisplayer> mNameLabel;
    Ref<TextField> mLevelText;
    Ref<DynamicImage> mActorFlagImage;
    Callback<void()> mRecordCallback;
    double mHealthShown = 0;
    double mMaxHealth = 0;
};

}  // namespace tl
