#pragma once

#include <cstdint>
#include <string>

#include "client/game/components/avatar/presentation/RobotAvatarShieldBehavior.h"

namespace tl {

class RobotAvatarActivityBehavior;

/// The guide's shield in the offline battles: every hit that reaches her health raises a full shield for a while and
/// gives the health back, so that she cannot be blasted, and now and then she laughs at whoever shot her.
class RobotAvatarTutorialShieldBehavior final : public RobotAvatarShieldBehavior {
public:
    static constexpr double SHIELD_AMOUNT = 10000;
    static constexpr int32_t SHIELD_SHOW_TIME = 2000;
    static constexpr int32_t COMMENT_INTERVAL = 5000;
    static constexpr int32_t LAUGHING_EXPRESSION = 2;
    /// The game id of the player's own robot in the offline battles.
    static constexpr int32_t OWN_ROBOT_ID = -1;
    static constexpr const char* PLAYER_COMMENT = "KT_BATTLE_TRAINING_VUVE_20_VUVE_SHIELD";
    static constexpr const char* DUCK_COMMENT = "KT_BATTLE_TRAINING_VUVE_20_VUVE_DUCKIE";

    RobotAvatarTutorialShieldBehavior() = default;

    int32_t shieldShowTime() const { return mShieldShowTime; }
    int32_t timeSinceComment() const { return mTimeSinceComment; }

protected:
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void prepare();
    void takeOverHit();
    void comment(int32_t attacker);
    void countDownShield(double deltaTime);

    Ref<RobotAvatarActivityBehavior> mActivity;
    std::string mPlayerComment;
    std::string mDuckComment;
    int32_t mLastHealth = 0;
    int32_t mShieldShowTime = 0;
    int32_t mTimeSinceComment = COMMENT_INTERVAL;
    bool mPrepared = false;
};

}  // namespace tl
