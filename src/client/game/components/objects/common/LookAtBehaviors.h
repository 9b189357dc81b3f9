#pragma once

#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/IHideable.h"

namespace tl {

class GameObject;
class Pivot3D;
class RobotAvatar;

/// Keeps its object turned fully towards a target on the horizontal plane, every frame.
class LookAtBehavior final : public Behavior {
public:
    explicit LookAtBehavior(Ref<Pivot3D> target);

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    Ref<Pivot3D> mTarget;
};

/// Turns its object slowly towards a target while the target is within a squared distance, and faces it at once
/// when the object becomes ready.
class LookAtBehaviorByDistance final : public Behavior {
public:
    /// Each update moves the facing this share of the way towards the target.
    static constexpr double TURN_BLEND = 0.005;

    LookAtBehaviorByDistance(Ref<Pivot3D> target, double minDistance);

    /// Faces the target at once, whatever the distance.
    void Force();
    bool triggered() const { return mTriggered; }

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void onReady(const Ref<GameObject>& gameObject);

    Ref<Pivot3D> mTarget;
    double mMinDistance;
    bool mTriggered = false;
};

/// The base of behaviours that react when the own robot comes within a range of their object (inclusive, in all
/// three axes) and when it leaves again.
class DistanceBasedObjectBehavior : public Behavior, public IHideable {
public:
    explicit DistanceBasedObjectBehavior(int32_t type);

    /// Stores the square of the range; unset, no distance is within it.
    void setRange(double range);
    bool triggered() const { return mTriggered; }
    bool forceInView() override { return false; }
    bool avoidRendering() override { return false; }

protected:
    virtual void OnTrigger() {}
    virtual void OnUntriggered() {}
    void OnLateInitialize() override;
    void OnLateUpdate(double time, double deltaTime) override;
    void OnDispose() override;

    double mRangeSquared;
    /// While false, the trigger does not change.
    bool mReady = true;
    Weak<RobotAvatar> mRobot;

private:
    bool mTriggered = false;
};

}  // namespace tl
