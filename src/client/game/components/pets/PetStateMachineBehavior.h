#pragma once

#include <cstdint>

#include "base/math/Vec3.h"
#include "client/game/components/objects/Behavior.h"

namespace tl {

class PetAction;
class PetAvatar;
class RobotAvatar;

/// What the player's own pet does: it walks to the place behind its owner's robot that its owner-node behaviour keeps
/// and jumps there when left far behind (state 0), plays the activity asked of it (state 1) or walks to a point that
/// the room gave it (state 8).
class PetStateMachineBehavior final : public Behavior {
public:
    static constexpr int32_t STATE_FOLLOW_OWNER = 0;
    static constexpr int32_t STATE_ACTIVITY = 1;
    static constexpr int32_t STATE_GO_TO_POSITION = 8;
    /// Beyond what distance from the place behind its owner the pet teleports there, in world units.
    static constexpr double TELEPORT_DISTANCE = 240;
    /// How fast it closes the gap: this share of the distance a second, and at least the walking speed.
    static constexpr double CATCH_UP_RATE = 3;
    static constexpr double WALK_SPEED = 60;
    /// Closer than this to its goal it stands.
    static constexpr double ARRIVED_DISTANCE = 2;

    PetStateMachineBehavior();

    /// Switches state; state 8 takes the action's point and look-at point.
    void RequestState(int32_t state, const Ref<PetAction>& action = nullptr);
    int32_t state() const { return mState; }

protected:
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnDispose() override;

private:
    void OnUpdate(double time, double deltaTime) override;
    void follow(PetAvatar& pet, RobotAvatar& owner, double deltaTime);
    void walkTo(PetAvatar& pet, const Vec3& goal, const Vec3& lookAt, double deltaTime);

    Weak<PetAvatar> mPet;
    int32_t mState = STATE_FOLLOW_OWNER;
    Vec3 mGoal;
    Vec3 mGoalLookAt;
};

}  // namespace tl
