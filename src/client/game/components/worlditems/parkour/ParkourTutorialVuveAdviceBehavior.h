#pragma once

#include <cstdint>
#include <string>

#include "client/game/components/worlditems/WorldItemTriggeredBehavior.h"

namespace tl {

class RobotAvatar;
class RobotAvatarActivityBehavior;

/// An advice spot of the parkour training: when the player's robot comes near, the guide Vuve shows up on the spot,
/// facing the player, and repeats the spot's advice while the player stays close. Outside the training it does
/// nothing.
class ParkourTutorialVuveAdviceBehavior final : public WorldItemTriggeredBehavior {
public:
    static constexpr int32_t TALK_TIME = 7500;
    static constexpr const char* TALK_RANGE_PROPERTY = "innerRange";
    static constexpr const char* EXPRESSION_PROPERTY = "expression";
    static constexpr const char* SPAWN_PARTICLE = "spawn_effect_01";
    static constexpr double SPAWN_PARTICLE_HEIGHT = 16;
    static constexpr double SPAWN_SOUND_RADIUS = 160;

    ParkourTutorialVuveAdviceBehavior();

    int32_t talkTimer() const { return mTalkTimer; }
    double talkRangeSquared() const { return mTalkRangeSquared; }
    const std::string& message() const { return mMessage; }

protected:
    void OnTrigger() override;
    void OnLateUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    /// Takes the guide and what the spot says on the first update, once the training has made both.
    void lateInitialize();
    void showGuide();

    bool mInTraining = false;
    bool mInitialized = false;
    Weak<RobotAvatar> mGuide;
    Weak<RobotAvatarActivityBehavior> mActivity;
    double mTalkRangeSquared = 0;
    std::string mMessage;
    int32_t mExpression = -1;
    int32_t mTalkTimer = 0;
};

}  // namespace tl
