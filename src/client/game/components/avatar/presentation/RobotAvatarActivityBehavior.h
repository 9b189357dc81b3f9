#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/game/components/objects/Behavior.h"

namespace tl {

class GameScene;
class Pivot3D;
class RobotAvatar;
class SoundConfig;
class UserActivityTooltip;

/// A robot's speech: the bubble over it with chat lines, system lines and activity icons, a voice for an
/// expression, and a rock of the body from side to side while a new line comes up.
class RobotAvatarActivityBehavior final : public Behavior {
public:
    static constexpr std::string_view PIVOT_NAME = "robot_body";
    static constexpr double ANIMATION_MAX_ANGLE = 3.5;
    static constexpr double ANIMATION_DEFAULT_SIN_SCALE = 41.1243;
    static constexpr double ANIMATION_PLATEAU_SIZE = 1.15;
    static constexpr double ANIMATION_SMOOTHING_SIN_SCALE = 2.5;
    static constexpr double ANIMATION_SMOOTHING_SIN_OFFSET = 0.7;
    static constexpr double ANIMATION_TIME_MAX = 1750;
    static constexpr double ANIMATION_TIME_MIN = 450;
    static constexpr int32_t MESSAGE_LENGTH_MAX = 14;
    static constexpr int32_t MESSAGE_LENGTH_MIN = 4;
    /// Hearing radius of a voice.
    static constexpr double VOICE_RADIUS = 400;

    explicit RobotAvatarActivityBehavior(int32_t userId);

    void ShowMessage(const std::string& message, int32_t expression = -1, bool isSystemMessage = false,
                     const std::optional<std::string>& overrideVoice = std::nullopt);
    void ShowActivity(int32_t activityId, int32_t expression = -1);
    void SetActivityVisible(bool value);
    /// Removes every line from the bubble at once.
    void Clean();
    /// Takes the rock's roll back off the body.
    void Reset() override;

    int32_t userId() const { return mUserId; }
    /// The speech tooltip over the robot; null on an owner that is not a robot.
    const Ref<UserActivityTooltip>& bubble() const { return mBubble; }
    int32_t previousActivity() const { return mPreviousActivity; }
    double rockDuration() const { return mRockDuration; }
    double rockSize() const { return mRockSize; }
    /// The expression a line is voiced with: a robot in another robot's costume speaks with the costume's voice.
    int32_t voiceExpression(int32_t expression) const;

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void startRock(int32_t length);
    void startShortRock();
    void playVoice(const Ref<SoundConfig>& sound);

    int32_t mUserId;
    Ref<Pivot3D> mTarget;
    Ref<UserActivityTooltip> mBubble;
    Weak<GameScene> mScene;
    double mRockStart = -9999;
    double mRockDuration = ANIMATION_TIME_MAX;
    double mRockSize = 1;
    double mLastOffset = 0;
    bool mIsReset = true;
    int32_t mPreviousActivity = -1;
};

}  // namespace tl
