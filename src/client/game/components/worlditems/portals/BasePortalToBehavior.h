#pragma once

#include "base/Value.h"
#include "client/app/state/Context3DHandler.h"
#include "client/game/components/objects/common/LookAtBehaviors.h"

namespace tl {

class BoxCollider;
class Collider;
class BaseRemoteRobotController;
class GameScene;
class ShaderMaterial3D;
class Texture3D;
class TweenTimeline;
class VoxelMeshObject;

/// A placed item that the own robot drives into to be sent elsewhere: the robot vanishes in a teleport effect, the
/// portal swells sideways and bounces back, and then the destination takes over. Its surface shows a picture of
/// the destination.
class BasePortalToBehavior : public DistanceBasedObjectBehavior, public IContext3DListener {
public:
    static constexpr double TRIGGER_RANGE = 128;
    static constexpr double PORTAL_SOUND_RADIUS = 400;
    static constexpr double SWELL_SCALE = 1.2;
    static constexpr double SWELL_TIME = 500;
    static constexpr double SETTLE_TIME = 250;
    static constexpr const char* PORTAL_MESH_NAME = "portal";
    static constexpr const char* TELEPORT_PARTICLE = "teleport_effect_01";

    explicit BasePortalToBehavior(bool useDir = false, bool touchEnters = true);

    /// Makes the portal ready once its item and the GPU context are; the base ignores the arguments.
    virtual void SetUpPortalOne(const Value& data);
    virtual void SetUpPortalTwo(const Value& first, const Value& second);
    void OnContext3DReady() override;

    bool ready() const { return mReady; }

    /// Brings the robot back into the scene after a destination that could not be reached.
    void ReturnUser();

protected:
    void OnInitialize() override;
    void OnLateUpdate(double time, double deltaTime) override;
    void OnDispose() override;

    virtual Ref<Texture3D> getSnapshotTexture() { return nullptr; }
    /// The entry sequence has ended.
    virtual void OnEnterPortal() {}
    /// A robot touching the box, or null.
    Ref<Collider> HasTouchCollider(const Ref<BoxCollider>& box) const;
    void DisposeCollider(const Ref<BoxCollider>& box);

    Weak<GameScene> mScene;

private:
    void setUp();
    void onItemReady(const Ref<GameObject>& item);
    void enter();
    void showSnapshot();
    void onSwellComplete(const Value& params);
    Ref<Pivot3D> swellingNode() const;

    bool mUseDir;
    bool mTouchEnters;
    Weak<VoxelMeshObject> mItem;
    Ref<BoxCollider> mTriggerBox;
    Ref<ShaderMaterial3D> mCustomMaterial;
    Ref<Texture3D> mSnapshot;
    Ref<TweenTimeline> mTween;
    bool mReady = false;
    bool mAccessed = false;
    bool mWaitingForContext = false;
};

}  // namespace tl
