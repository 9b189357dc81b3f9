#pragma once

#include <cstdint>
#include <string>

#include "client/game/components/worlditems/WorldItemBehavior.h"

namespace tl {

class BoxCollider;
class DynamicMesh;
class FakeGateKeyCatalogItemValueObject;
class GameAction;
class GateForceField;
class RobotAvatarLockedDoorBehavior;
class Sound3D;
class Value;

/// A gate that spans an opening with a force field in its colour: its posts and lintel always block, the field
/// blocks while the gate is locked. Each client decides for its own robot alone; near a locked gate the robot shows
/// what is missing.
class BaseGateWorldItemBehavior : public WorldItemBehavior {
public:
    static constexpr double DEFAULT_RANGE = 128;
    static constexpr int32_t MIN_DISTANCE_Y = 30;
    static constexpr double POST_SIZE = 10;
    static constexpr double FIELD_DEPTH_CELLS = 0.75;
    static constexpr double HUM_RADIUS = 120;
    static constexpr double GATE_FRICTION = 0.2;

    BaseGateWorldItemBehavior();

    /// Unlocks (true) or locks (false) the gate.
    virtual void SetHasKey(bool value);
    virtual bool IsUnlocked() const { return mHasKey; }
    virtual bool CanBeUnlocked() const { return false; }

    const Ref<BoxCollider>& forceFieldCollider() const { return mForceFieldCollider; }
    const Ref<GateForceField>& forceField() const { return mForceField; }
    /// Whether the gate has shown its hint to the robot and the robot has not left its range since.
    bool hintShown() const { return mNear; }

protected:
    void OnInitialize() override;
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnDispose() override;
    void OnUpdate(double time, double deltaTime) override;

    virtual double getColorIntensity() const { return 8; }
    virtual std::string forcefieldViewId() const { return "gate_forcefield"; }
    virtual void LoadSubMeshes() {}
    virtual void CreateColliders();
    virtual void SetTooltipState(bool show);
    virtual void ShowMissingKey(RobotAvatarLockedDoorBehavior& /*hint*/) {}
    virtual void OnSetColliderSize(double /*xExtent*/, double /*zExtent*/) {}
    virtual void OnSetRotation(int32_t /*rotation*/) {}
    virtual bool DisableInCreator() const { return true; }

    /// A static box of the physics world at the item's centre.
    Ref<BoxCollider> AddCollider(double width, double height, double depth, bool trigger);
    bool InertInEditor() const { return mInEditor && DisableInCreator(); }
    void PlayLockAnimation(bool unlocked);

    uint32_t mColor = 0;
    double mRangeSquared = 0;
    double mGridSize = 0;
    int32_t mWidth = 1;
    int32_t mHeight = 1;
    int32_t mDepth = 1;
    Weak<RobotAvatar> mRobot;
    bool mHasKey = false;
    bool mNear = false;
    bool mInEditor = false;

private:
    void UpdateColliderSize();
    void FollowRobot();

    Ref<BoxCollider> mForceFieldCollider;
    Ref<BoxCollider> mTopCollider;
    Ref<BoxCollider> mLeftCollider;
    Ref<BoxCollider> mRightCollider;
    Ref<GateForceField> mForceField;
    Ref<Sound3D> mHum;
    bool mFieldDrawn = false;
};

/// A gate that opens once the own player has picked up the key with the same "keyid" in this world.
class KeyGateWorldItemBehavior final : public BaseGateWorldItemBehavior {
public:
    static constexpr const char* INDICATOR_MODEL = "world.item.gate_key_indicator";

    void SetHasKey(bool value) override;
    bool CanBeUnlocked() const override { return true; }

    int32_t pKeyId = 0;

protected:
    void LoadSubMeshes() override;
    void ShowMissingKey(RobotAvatarLockedDoorBehavior& hint) override;
    void OnSetRotation(int32_t rotation) override;
    void OnDispose() override;

private:
    Ref<FakeGateKeyCatalogItemValueObject> mKey;
    Ref<DynamicMesh> mIndicator;
};

/// A gate that VIP players pass, in game modes that enable VIP gates.
class VipGateWorldItemBehavior final : public BaseGateWorldItemBehavior {
public:
    void SetHasKey(bool value) override;
    bool IsUnlocked() const override;
    bool CanBeUnlocked() const override;

protected:
    void OnInitialize() override;
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnDispose() override;
    double getColorIntensity() const override { return 4; }
    std::string forcefieldViewId() const override { return "gate_forcefield_vip"; }
    void ShowMissingKey(RobotAvatarLockedDoorBehavior& hint) override;

private:
    static bool IsVip();
    void OnVipChanged();

    bool mVip = false;
};

/// A gate that never blocks and changes something on the own robot when it passes from one side to the other,
/// judged by two triggers, one on each side.
class BaseEffectGateWorldItemBehavior : public BaseGateWorldItemBehavior {
public:
    static constexpr double SIDE_OFFSET = 8;
    static constexpr double TRIGGER_WIDTH = 0.95;

    bool IsUnlocked() const override { return true; }
    bool CanBeUnlocked() const override { return true; }

protected:
    void OnInitialize() override;
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnDispose() override;
    void OnUpdate(double time, double deltaTime) override;
    void CreateColliders() override;
    void OnSetColliderSize(double xExtent, double zExtent) override;
    void OnSetRotation(int32_t rotation) override;
    bool DisableInCreator() const override { return false; }

    virtual void OnTouchMainSide() {}
    virtual void OnTouchOtherSide() {}
    virtual void OnShouldReset() {}

private:
    void OnGameAction(const Ref<GameAction>& action, const Value& params);

    Ref<BoxCollider> mMainSide;
    Ref<BoxCollider> mOtherSide;
    bool mTouchingMain = false;
    bool mTouchingOther = false;
};

/// An effect gate that leaves the own robot with the gravity of the side it came out on.
class GravityGateWorldItemBehavior final : public BaseEffectGateWorldItemBehavior {
protected:
    void OnInitialize() override;
    void OnTouchMainSide() override;
    void OnTouchOtherSide() override;
    void OnShouldReset() override;

private:
    void SetGravity(double multiplier);

    double mMainSide = 0;
    double mOtherSide = 0;
};

/// An open effect gate without an effect of its own: it shows its field with a hole and lets everyone through.
class ServerEffectGateWorldItemBehavior final : public BaseEffectGateWorldItemBehavior {};

}  // namespace tl
