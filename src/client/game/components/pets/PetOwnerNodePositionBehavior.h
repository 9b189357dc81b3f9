#pragma once

#include "base/math/Vec3.h"
#include "client/game/components/objects/Behavior.h"

namespace tl {

class PetAvatar;

/// The place behind its owner's robot that the player's own pet walks to: it trails the way the robot last drove,
/// not the way it faces, so that a robot turning on the spot does not swing its pet round.
class PetOwnerNodePositionBehavior final : public Behavior {
public:
    /// How far behind its owner the pet keeps, in world units.
    static constexpr double FOLLOW_DISTANCE = 24;
    /// A move of the owner shorter than this in a frame keeps the trailing direction.
    static constexpr double MOVE_THRESHOLD = 0.5;

    PetOwnerNodePositionBehavior();

    /// The place behind the owner, at the owner's height; valid once the pet has an owner.
    const Vec3& followPoint() const { return mFollowPoint; }
    bool hasFollowPoint() const { return mHasPoint; }

protected:
    void OnInitialize() override;

private:
    void OnUpdate(double time, double deltaTime) override;

    Weak<PetAvatar> mPet;
    Vec3 mLastOwnerAt;
    /// The way the owner last drove, level and of length 1.
    Vec3 mTrail;
    Vec3 mFollowPoint;
    bool mHasPoint = false;
};

}  // namespace tl
