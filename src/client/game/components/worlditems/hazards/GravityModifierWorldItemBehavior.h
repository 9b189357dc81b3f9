#pragma once

#include "client/game/components/worlditems/WorldItemBehavior.h"

namespace tl {

class EntityMesh;
class HaloMesh;
class MeshBatchesCollection;

/// A spot of low gravity: while the own robot stands within "range" its gravity is scaled by "multiplier" (a
/// percentage), and the effect lasts "duration" ms after it leaves. A halo marks the spot and a floating icon
/// shrinks away while the robot is inside.
class GravityModifierWorldItemBehavior final : public WorldItemBehavior {
public:
    static constexpr const char* HALO_MODEL = "world.item.base_gravity_modifier_halo";
    static constexpr const char* ICON_MODEL = "world.item.low_gravity_modifier_icon";
    static constexpr const char* TOAST_ICON = "social_item.preview.social_item_low_gravity_small";
    static constexpr const char* ENTER_EFFECT = "feather_explosion_effect";
    static constexpr uint32_t HALO_COLOR = 0x2B0C44;
    static constexpr double ICON_HEIGHT = 8;
    static constexpr double ICON_SCALE_TIME = 250;

    GravityModifierWorldItemBehavior();

    double multiplier() const { return mMultiplier; }
    bool active() const { return mActive; }
    const Ref<EntityMesh>& icon() const { return mIcon; }

protected:
    void OnInitialize() override;
    void OnDispose() override;

private:
    void OnUpdate(double time, double deltaTime) override;

    void FollowRobot(double time);
    /// Keeps the robot's timed multiplier running, and announces a new one.
    void HoldEffect();
    void AnimateIcon(double time, double deltaTime);

    Weak<RobotAvatar> mMainRobot;
    Weak<MeshBatchesCollection> mBatches;
    double mMultiplier = 1;
    double mRange = 0;
    double mRangeSquared = 0;
    double mDuration = 0;
    bool mActive = false;
    /// Whether this stay inside has shown its toast: one a stay, however short the effect.
    bool mToastShown = false;
    Ref<HaloMesh> mHalo;
    Ref<EntityMesh> mIcon;
    double mIconRotation = 0;
    double mIconBaseY = 0;
    double mIconScaleTime = -1;
    double mIconScaleStart = 1;
    double mIconScaleTarget = 1;
};

}  // namespace tl
