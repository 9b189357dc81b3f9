#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/game/components/objects/Behavior.h"

namespace tl {

class RobotAvatar;
class RobotAvatarActivityBehavior;

/// A training duck that quacks in a speech bubble now and then, every 5 to 15 seconds.
class RobotAvatarQuackBehavior : public Behavior {
public:
    static constexpr int32_t MIN_QUACK_TIME = 5000;
    static constexpr int32_t QUACK_TIME_SPREAD = 10000;
    /// The expression that plays one of the quack voices.
    static constexpr int32_t EXPRESSION_QUACK = 4;

    explicit RobotAvatarQuackBehavior(const std::string& locale);

    /// Makes the duck quack `msTime` ms after its updates begin, besides its own quacks.
    void ForceQuackIn(int32_t msTime);
    int32_t quackTimer() const { return mQuackTimer; }

protected:
    virtual void OnQuack();
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

    Ref<RobotAvatar> robot() const { return mRobot.lock(); }

private:
    void drawQuackTime();

    Weak<RobotAvatar> mRobot;
    Ref<RobotAvatarActivityBehavior> mActivity;
    std::string mMessage;
    int32_t mQuackTimer = 0;
    int32_t mForcedQuackTime = -1;
    bool mForced = false;
    bool mStarted = false;
};

/// A duck on a static target spot: when it quacks it stares at another spot for five seconds.
class RobotAvatarQuackAtBehavior final : public RobotAvatarQuackBehavior {
public:
    static constexpr int32_t STATE_IDLE = 0;
    static constexpr int32_t STATE_STARING_AT = 1;
    static constexpr int32_t STARE_TIME = 5000;

    using RobotAvatarQuackBehavior::RobotAvatarQuackBehavior;

    int32_t state() const { return mState; }

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnQuack() override;
    void OnDispose() override;

private:
    int32_t mState = STATE_IDLE;
    int32_t mStareCounter = 0;
    Vec3 mInitialDirection;
    int32_t mCellX = 0;
    int32_t mCellY = 0;
    int32_t mCellZ = 0;
    std::vector<Ref<Behavior>> mSpots;
};

/// Makes Duckie a giant: three times the size, her walk slowed to a fifth; it leaves at its first update and the
/// changes stay.
class RobotAvatarGiantDuckBehavior final : public Behavior {
public:
    static constexpr double GIANT_SCALE = 3;
    static constexpr double GIANT_ANIMATION_SPEED = 0.2;

    RobotAvatarGiantDuckBehavior();

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
};

}  // namespace tl
