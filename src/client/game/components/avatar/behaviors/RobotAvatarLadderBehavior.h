#pragma once

#include <cstdint>

#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {

class InputScheme;
class RobotAvatar;
class Sound3D;

/// Lets the own robot climb ladder blocks: while the block in front of it is a ladder, gravity, running and
/// stepping are off and the input moves it up, down and sideways along the ladder; a jump or leaving the ladder
/// hands control back.
class RobotAvatarLadderBehavior final : public Behavior {
public:
    static constexpr double LADDER_SPEED = 80;
    static constexpr int32_t DETATCH_COOLDOWN = 100;
    static constexpr double RATIO = 0.7;
    static constexpr double EJECT_SPEED = 210;
    /// The lock reason of the ladder on the behaviours it switches off.
    static constexpr int32_t LADDER_REASON = 32;

    RobotAvatarLadderBehavior() : Behavior(BehaviorType::BEHAVIOR_LADDER_CLIMBING) {}

    bool isOnLadder() const { return mOnLadder; }

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    bool ladderAhead(RobotAvatar& robot, bool& blockAhead) const;
    void attach(RobotAvatar& robot);
    void climb(RobotAvatar& robot);
    void detach(RobotAvatar& robot, bool eject);
    void switchBehavior(RobotAvatar& robot, int32_t type, bool active);
    void stopSound();

    bool mOnLadder = false;
    bool mWasOnLadder = false;
    int32_t mDetatchTimer = 0;
    Ref<Sound3D> mClimbSound;
    Weak<InputScheme> mInputScheme;
};

}  // namespace tl
