#pragma once

#include <cstdint>

#include "client/app/INextFrameListener.h"
#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {

class BodySkinCatalogItemValueObject;
class DynamicMesh;
class GameObject;
class PooledDashedLineRenderer;
class RobotAvatar;
class WeaponBase;

/// Shows, in the robot editor, where a floating weapon holds on to the robot's body: an anchor on the face the weapon
/// was placed on, and a dashed line from the anchor to the weapon hovering beside the body.
class FloatingWeaponAnchorBehaviour final : public Behavior, public INextFrameListener {
public:
    static constexpr const char* ANCHOR_NAME = "Weapon_anchor";
    static constexpr const char* ANCHOR_MESH = "mesh.robot_builder_icon";
    /// The node of the anchor's model where the line starts.
    static constexpr const char* ANCHOR_TIP = "tip_anchor";
    /// The node of a weapon's model where the line ends.
    static constexpr const char* WEAPON_ANCHOR = "weapon_anchor";

    FloatingWeaponAnchorBehaviour() : Behavior(BehaviorType::BEHAVIOR_FLOATING_WEAPON_ANCHOR) {}

    /// Whether the anchor stands on the body.
    bool anchorShown() const;
    /// The lines drawn from the anchor to the weapon: one while a floating weapon stands ready, else none.
    size_t lineCount() const;

    void onNextFrame() override;

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDispose() override;

private:
    Ref<RobotAvatar> robot() const;
    void onChildChanged(Ref<GameObject> child);
    void onChassisChanged(Ref<BodySkinCatalogItemValueObject> chassis);
    void onWeaponReady(Ref<GameObject> weapon);
    void showAnchor(const Ref<WeaponBase>& weapon);
    void hideAnchor();
    /// Forgets a weapon whose readiness the line waits for, and a line waiting for the next frame.
    void stopWaiting();

    Ref<DynamicMesh> mAnchor;
    Ref<PooledDashedLineRenderer> mLineRenderer;
    /// The weapon that the line goes to once it is ready and a frame has passed.
    Weak<WeaponBase> mLinedWeapon;
    bool mWaitingForReady = false;
    bool mWeaponFound = false;
    bool mSubscribed = false;
};

}  // namespace tl
