/*
 * Undoes the damage to a robot in an offline battle: when an update finds its health below the
 * last value, the health goes back to the maximum, the shield is raised and a timer for it starts.
 * A second timer spaces out the remarks, whose text depends on who hit last, as noted in the
 * robot's RobotAvatarNpcHealthBehavior. Texts and starting values are prepared in the first
 * update.
 */
#include "client/game/components/avatar/behaviors/offline/RobotAvatarTutorialShieldBehavior.h"

#include "base/Numbers.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/offline/RobotAvatarHealthBehaviors.h"
#include "client/game/components/avatar/presentation/RobotAvatarActivityBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/managers/localization/Localize.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/room/GameModeUserData.h"

namespace tl {

void RobotAvatarTutorialShieldBehavior::prepare() {
    const Ref<RobotAvatar> robot = mRobotAvatar.lock();
    mLastHealth = robot && robot->pGameModeData ? ToInt32(robot->pGameModeData->Health) : 0;
    mShieldShowTime = 0;
    // Starts as if a full interval had passed, so the first hit draws a remark at once.
    mTimeSinceComment = COMMENT_INTERVAL;
    const std::string userName = GameModels::pUser ? GameModels::pUser->UserName : std::string();
    mPlayerComment = localizeWithUsername(PLAYER_COMMENT, userName);
    mDuckComment = localize(DUCK_COMMENT);
    if (robot) {
        mActivity = As<RobotAvatarActivityBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_ACTIVITY));
    }
    mPrepared = true;
}

void RobotAvatarTutorialShieldBehavior::OnUpdate(double /*time*/, double deltaTime) {
    if (!mPrepared) {
        prepare();
    }
    mTimeSinceComment = ToInt32(mTimeSinceComment + deltaTime);
    const Ref<RobotAvatar> robot = mRobotAvatar.lock();
    // Whole numbers are compared: with 100 seen last, 99.5 is cut to 99 and counts as a hit. The
    // checks here also let takeOverHit use the robot and its data without checking again.
    if (robot && robot->pGameModeData && ToInt32(robot->pGameModeData->Health) < mLastHealth) {
        takeOverHit();
    }
    if (mIsActivated) {
        countDownShield(deltaTime);
    }
}

void RobotAvatarTutorialShieldBehavior::takeOverHit() {
    const Ref<RobotAvatar> robot = mRobotAvatar.lock();
    GameModeUserData& data = *robot->pGameModeData;
    const auto npcHealth =
        As<RobotAvatarNpcHealthBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_BATTLE_TUTORIAL_NPC_HEALTH));
    // Without the health behaviour the hit is put down to the player's own robot.
    const int32_t attacker = npcHealth ? npcHealth->pLastAttacker : OWN_ROBOT_ID;
    data.Shield = SHIELD_AMOUNT;
    data.Health = data.MaxHealth;
    // The remembered health moves with the refill, so the next loss is measured from the full
    // value.
    mLastHealth = ToInt32(data.MaxHealth);
    // A further hit starts the full 2000 ms again rather than adding to what is left.
    mShieldShowTime = SHIELD_SHOW_TIME;
    // Hits within 5000 ms of the last remark still raise the shield but stay without a remark.
    if (mTimeSinceComment >= COMMENT_INTERVAL) {
        comment(attacker);
        mTimeSinceComment = 0;
    }
}

void RobotAvatarTutorialShieldBehavior::comment(int32_t attacker) {
    if (mActivity) {
        mActivity->ShowMessage(attacker == OWN_ROBOT_ID ? mPlayerComment : mDuckComment, LAUGHING_EXPRESSION);
    }
}

void RobotAvatarTutorialShieldBehavior::countDownShield(double deltaTime) {
    mShieldShowTime = ToInt32(mShieldShowTime - deltaTime);
    // At 16 ms a frame the 2000 ms last 125 frames; from then on the shield is set to 0 in each
    // activated frame until a hit sets the time again.
    if (mShieldShowTime > 0) {
        return;
    }
    if (const Ref<RobotAvatar> robot = mRobotAvatar.lock(); robot && robot->pGameModeData) {
        robot->pGameModeData->Shield = 0;
    }
}

void RobotAvatarTutorialShieldBehavior::OnDispose() {
    mActivity = nullptr;
    RobotAvatarShieldBehavior::OnDispose();
}

}  // namespace tl
