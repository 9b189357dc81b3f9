/*
 * Makes a robot speak: a line or activity icon goes to a tooltip bubble, starts a sideways rock of
 * the body and may play a voice at the robot's position. ShowMessage and ShowActivity only record
 * the start, size and duration of the rock; OnUpdate turns these into a roll of the body pivot,
 * and Reset takes it off when the time is up. Bubble and pivot come from OnInitialize and exist
 * only on a robot; the other methods skip what is absent. The scene's map holds the same bubble,
 * so OnDispose clears both.
 */
#include "client/game/components/avatar/presentation/RobotAvatarActivityBehavior.h"

#include <algorithm>
#include <cmath>

#include "base/Text.h"
#include "base/math/Vec3.h"
#include "client/app/DeltaTime.h"
#include "client/commonui/tooltips/UserActivityTooltip.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarActivitySounds.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/socialitems/ZozozaVadmCostumeBehaviors.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/managers/tooltips/TooltipManager.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"

namespace tl {

namespace {

/// The rock of a short line or of an activity icon.
constexpr double SHORT_ROCK_SIZE = static_cast<double>(RobotAvatarActivityBehavior::MESSAGE_LENGTH_MIN) /
                                   RobotAvatarActivityBehavior::MESSAGE_LENGTH_MAX;

}  // namespace

RobotAvatarActivityBehavior::RobotAvatarActivityBehavior(int32_t userId)
    : Behavior(BehaviorType::BEHAVIOR_ACTIVITY), mUserId(userId) {
    RobotAvatarActivitySounds::Init();
}

void RobotAvatarActivityBehavior::OnInitialize() {
    const auto robot = As<RobotAvatar>(gameObject());
    if (!robot) {
        return;
    }
    mTarget = robot->getChildByName(PIVOT_NAME);
    mBubble = New<UserActivityTooltip>(robot->pToolTipPivot, mUserId);
    if (const Ref<GameScene> scene = GameScene::current()) {
        mScene = Weak<GameScene>(scene);
        scene->pTextBubblesTooltips[mUserId] = mBubble;
    }
    TooltipManager::GetInstance()->AddTooltip(mBubble);
}

// Maps the line length to rock time and size. Up to 4 gives 450 and 4/14, about 0.29; from 14 on
// gives 1750 and 1; in between the time grows linearly and the size follows from it. A length of 9
// gives f = 0.5, a time of 1100 and a size of about 0.63.
void RobotAvatarActivityBehavior::startRock(int32_t length) {
    mRockStart = DeltaTime::pLastTime;
    if (length >= MESSAGE_LENGTH_MAX) {
        mRockSize = 1;
        mRockDuration = ANIMATION_TIME_MAX;
    } else if (length <= MESSAGE_LENGTH_MIN) {
        mRockSize = SHORT_ROCK_SIZE;
        mRockDuration = ANIMATION_TIME_MIN;
    } else {
        const double f =
            std::min(1.0, static_cast<double>(length - MESSAGE_LENGTH_MIN) / (MESSAGE_LENGTH_MAX - MESSAGE_LENGTH_MIN));
        mRockDuration = ANIMATION_TIME_MIN + (ANIMATION_TIME_MAX - ANIMATION_TIME_MIN) * f;
        mRockSize = mRockDuration / ANIMATION_TIME_MAX;
    }
}

void RobotAvatarActivityBehavior::startShortRock() {
    mRockStart = DeltaTime::pLastTime;
    mRockSize = SHORT_ROCK_SIZE;
    mRockDuration = ANIMATION_TIME_MIN;
}

// The costume's voice holds also for lines sent without one; a costume that names no voice chats.
int32_t RobotAvatarActivityBehavior::voiceExpression(int32_t expression) const {
    const Ref<GameObject> owner = gameObject();
    const auto costume = owner ? As<ZozozaVadmTransformToRobotEffectBehavior>(
                                     owner->GetBehaviorByType(BehaviorType::BEHAVIOR_SOCIAL_TRANSFORM_TO_ROBOT_EFFECT))
                               : nullptr;
    if (!costume) {
        return expression;
    }
    const Ref<ZozozaVadmCatalogItemValueObject>& item = costume->catalogItem();
    return item ? item->GetPropertyAsInt(ZozozaVadmTransformToRobotEffectBehavior::EXPRESSION_PROPERTY) : 0;
}

// The rock starts even without a bubble. The costume is looked up before the silence check, so a
// costumed robot can voice a line sent with EXPRESSION_NONE. An overrideVoice only replaces the
// sound; it does not voice a line whose expression stays EXPRESSION_NONE.
void RobotAvatarActivityBehavior::ShowMessage(const std::string& message, int32_t expression, bool isSystemMessage,
                                              const std::optional<std::string>& overrideVoice) {
    startRock(Text::Utf16Length(message));
    if (mBubble) {
        mBubble->ShowMessage(message, isSystemMessage);
    }
    expression = voiceExpression(expression);
    if (expression == RobotAvatarActivitySounds::EXPRESSION_NONE) {
        return;
    }
    playVoice(overrideVoice ? RobotAvatarActivitySounds::GetSoundFromVoice(*overrideVoice)
                            : RobotAvatarActivitySounds::GetSound(expression));
}

void RobotAvatarActivityBehavior::ShowActivity(int32_t activityId, int32_t expression) {
    // Repeats are dropped before anything starts, so an id sent over and over rocks the robot
    // once. It shows again only after a different id, since Clean does not reset
    // mPreviousActivity.
    if (activityId < 0 || activityId == mPreviousActivity) {
        return;
    }
    mPreviousActivity = activityId;
    startShortRock();
    if (mBubble) {
        mBubble->ShowActivity(activityId);
    }
    if (expression != RobotAvatarActivitySounds::EXPRESSION_NONE) {
        playVoice(RobotAvatarActivitySounds::GetSound(expression));
    }
}

void RobotAvatarActivityBehavior::playVoice(const Ref<SoundConfig>& sound) {
    const Ref<GameObject> owner = gameObject();
    if (!sound || !owner) {
        return;
    }
    const Vec3& at = owner->pPosition;
    Sound3DHandler::GetInstance()->Play(sound, false, at.x, at.y, at.z, VOICE_RADIUS);
}

void RobotAvatarActivityBehavior::SetActivityVisible(bool value) {
    if (mBubble) {
        mBubble->SetActivityVisible(value);
    }
}

void RobotAvatarActivityBehavior::Clean() {
    if (mBubble) {
        mBubble->Clean();
    }
}

void RobotAvatarActivityBehavior::OnUpdate(double time, double /*deltaTime*/) {
    if (!mTarget) {
        return;
    }
    const double progress = (time - mRockStart) / mRockDuration;
    if (progress < 1) {
        // This sine swings the body, about 6.5 full swings at size 1 and 1.9 at the short size.
        // Scaling by 1.15 and clamping to 1 holds the body briefly at each extreme.
        const double plateau = std::clamp(
            std::sin(progress * ANIMATION_DEFAULT_SIN_SCALE * mRockSize) * ANIMATION_PLATEAU_SIZE, -1.0, 1.0);
        // The second sine is the envelope: it runs from sin(0.7), about 0.64, up to 1 and down to
        // sin(3.2), about -0.06, so the roll has nearly died out when Reset removes the rest.
        const double angle = plateau * ANIMATION_MAX_ANGLE *
                             std::sin(progress * ANIMATION_SMOOTHING_SIN_SCALE + ANIMATION_SMOOTHING_SIN_OFFSET);
        mTarget->getRotation(HELPER_ROTATION);
        // Swapping the last offset for the new one keeps any roll set by other code, and lets a
        // new rock take over from one still running without a leftover.
        mTarget->setRotation(HELPER_ROTATION.x, HELPER_ROTATION.y, HELPER_ROTATION.z + angle - mLastOffset);
        mLastOffset = angle;
        mIsReset = false;
    } else if (!mIsReset) {
        Reset();
    }
}

void RobotAvatarActivityBehavior::Reset() {
    if (mTarget) {
        mTarget->getRotation(HELPER_ROTATION);
        mTarget->setRotation(HELPER_ROTATION.x, HELPER_ROTATION.y, HELPER_ROTATION.z - mLastOffset);
    }
    mLastOffset = 0;
    mIsReset = true;
}

void RobotAvatarActivityBehavior::OnDispose() {
    if (mBubble) {
        TooltipManager::GetInstance()->RemoveTooltip(mBubble);
        mBubble->Clean();
        mBubble->Dispose();
        if (const Ref<GameScene> scene = mScene.lock()) {
            auto entry = scene->pTextBubblesTooltips.find(mUserId);
            // Another behavior may have put its own bubble under the same user id since; that
            // entry must stay.
            if (entry != scene->pTextBubblesTooltips.end() && entry->second == mBubble) {
                scene->pTextBubblesTooltips.erase(entry);
            }
        }
        mBubble = nullptr;
    }
    mTarget = nullptr;
}

}  // namespace tl
