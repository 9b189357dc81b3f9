#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/CustomSignal.h"
#include "base/GenericPool.h"
#include "base/math/Vec3.h"
#include "client/game/components/meshes/CustomPivot3D.h"

namespace tl {

class Behavior;
class BehaviorBundle;

/// A scene node that carries typed behaviours (at most one per type id) and child game objects, gates its
/// readiness while it loads, runs a one-time set-up when it first comes into the camera's view, and caches its
/// world position and direction once a pass for everybody who reads them in that frame.
class GameObject : public CustomPivot3D, public IDisposable {
public:
    using ReadySignal = CustomSignal<Ref<GameObject>>;

    /// Radius of the sphere around the object that must enter the view before `OnFirstTimeVisible` runs.
    static constexpr double FIRST_VIEW_RADIUS = 64;

    explicit GameObject(std::string_view name = "GameObject");
    void OnConstructed() override;

    /// The update pass: behaviours from the last added to the first, then the children, then `OnUpdate`.
    void Update(double time, double deltaTime);
    /// The late pass, then the compaction of what was removed during this frame's passes.
    void LateUpdate(double time, double deltaTime);

    void AddBehavior(const Ref<Behavior>& behavior);
    void RemoveBehavior(const Ref<Behavior>& behavior, bool dispose = true);
    void RemoveBehaviorByType(int32_t type, bool dispose = true);
    void RemoveAllBehaviors(bool dispose = true);
    Ref<Behavior> GetBehaviorByType(int32_t type) const;
    void ResetByType(int32_t type);
    /// Switches every behaviour without a reason bit; the object's own flag and its children stay.
    void SetActiveAllBehaviors(bool value);
    const std::vector<Ref<Behavior>>& behaviors() const;
    /// Raised with the behaviour and true after an addition, false before a removal.
    const Ref<CustomSignal<Ref<Behavior>, bool>>& behaviorChanged();
    bool hasBehaviorChanged() const { return static_cast<bool>(mBehaviorChanged); }

    /// Calls back at once when ready, else at the next `DispatchReady`.
    void WhenReady(const Callback<void(Ref<GameObject>)>& callback);
    /// Becomes ready and calls, then forgets, the callbacks that waited.
    void DispatchReady();
    /// Runs the first-view set-up now, for objects that must load without being seen (previews).
    void InitializeNow() { OnFirstTimeVisible(); }

    /// The children in the order they were added; slots emptied during a pass are null until the late pass ends.
    const std::vector<Ref<GameObject>>& gameObjects() const { return mGameObjects; }
    /// Appends a child that is not one yet and hangs it under `customParent`, or under this object.
    virtual void AddGameObject(const Ref<GameObject>& child, const Ref<Pivot3D>& customParent = nullptr,
                               bool process = false);
    /// Takes a child out, detaches it and disposes it when asked; during a pass only its slot is emptied.
    virtual void RemoveGameObject(const Ref<GameObject>& child, bool dispose = true);
    void RemoveAllGameObjects(bool dispose);
    /// Direct children that are placed items of this catalogue id, or of this catalogue type.
    int32_t CountChildMeshesWithCatalogId(std::string_view id) const;
    int32_t CountChildMeshesWithCatalogType(int32_t type) const;
    /// Resets the behaviours, then the children from the last to the first.
    virtual void Reset();

    bool active() const { return mActive; }
    void setActive(bool value);

    /// The position that the server is told of.
    virtual Vec3& GetOnlinePosition(Vec3& out);
    Vec3 GetOnlinePosition() {
        Vec3 out;
        return GetOnlinePosition(out);
    }
    /// The direction that the server is told the object looks along.
    virtual Vec3& GetOnlineDirection(Vec3& out);
    Vec3 GetOnlineDirection() {
        Vec3 out;
        return GetOnlineDirection(out);
    }

    /// Empties the behaviours and children, runs `OnDispose`, then disposes the node; runs once.
    void Dispose() final;
    bool disposed() const { return pDisposed; }

    /// World position and world forward axis, refreshed at the start of each pass.
    Vec3 pPosition;
    Vec3 pDir;
    Weak<GameObject> pParentGameObject;
    bool pDisposed = false;
    /// Subclasses clear it while they load and call `DispatchReady` when done.
    bool pIsReady = true;

protected:
    virtual void OnFirstTimeVisible() {}
    virtual void OnUpdate(double /*time*/, double /*deltaTime*/) {}
    virtual void OnLateUpdate(double /*time*/, double /*deltaTime*/) {}
    virtual void OnDispose() {}
    virtual void refreshCachedTransform();

    bool mHasBeenVisibleOnce = false;
    bool mDisabledByExternalSource = false;

private:
    void testFirstTimeVisible();

    Ref<BehaviorBundle> mBehaviorsBundle;
    Ref<CustomSignal<Ref<Behavior>, bool>> mBehaviorChanged;
    Ref<ReadySignal> mReadyToUse;
    std::vector<Ref<GameObject>> mGameObjects;
    bool mActive = true;
    bool mIsUpdating = false;
    bool mDirtyGameObjects = false;
};

}  // namespace tl
