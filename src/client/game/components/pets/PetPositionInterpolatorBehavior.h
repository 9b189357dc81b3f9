#pragma once

#include <optional>

#include "base/math/Vec3.h"
#include "client/game/components/objects/Behavior.h"

namespace tl {

class PetAvatar;
class Vector3DInterpolator;

/// Moves another player's pet smoothly towards the positions and facing points that the room relays: the first
/// target and every teleport snap, the others are smoothed.
class PetPositionInterpolatorBehavior final : public Behavior {
public:
    PetPositionInterpolatorBehavior(const Vec3& start, const Vec3& lookAt);
    void OnConstructed() override;

    void UpdateTarget(double x, double y, double z, double lookX, double lookY, double lookZ, bool moving);
    /// Snaps the pet there; updates of the same frame are ignored.
    void ForceUpdateTarget(double x, double y, double z, double lookX, double lookY, double lookZ, bool moving);

protected:
    void OnInitialize() override;
    void OnDispose() override;

public:
    /// The pet it moves.
    Weak<PetAvatar> pPet;

private:
    void OnUpdate(double time, double deltaTime) override;
    void OnLateUpdate(double time, double deltaTime) override;

    Vec3 mStart;
    Vec3 mStartLookAt;
    Ref<Vector3DInterpolator> mPosition;
    Ref<Vector3DInterpolator> mLookAt;
    std::optional<Vec3> mLastPosition;
    std::optional<Vec3> mLastLookAt;
    bool mHasTarget = false;
    bool mForcedThisFrame = false;
    /// Whether the log has told that the pet walks; it tells once, as a pet that pauses between the room's relays
    /// would otherwise write a line many times a minute.
    bool mToldWalking = false;
};

}  // namespace tl
