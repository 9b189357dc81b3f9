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

/// A scene node of a play or editor scene that owns child game objects, updates them with itself each frame,
/// gates its readiness while it loads and runs a one-time set-up when it first comes into the camera's view.
class GameObject : public CustomPivot3D, public IDisposable {
public:
    using ReadySignal = CustomSignal<Ref<GameObject>>;

    /// Radius of the sphere around the object that must enter the view before `OnFirstTimeVisible` runs.
    static constexpr double FIRST_VIEW_RADIUS = 64;

    explicit GameObject(std::string_view name = "GameObject") : CustomPivot3D(false, name) {}

    /// The position that the server is told of.
    virtual Vec3 GetOnlinePosition() const { return pPosition; }
    /// The direction that the server is told the object looks along: its forward axis.
    virtual Vec3 GetOnlineDirection() const {
        Vec3 direction;
        return getDir(direction, false);
    }

    /// Calls back at once when ready, else at the next `DispatchReady`.
    void WhenReady(const Callback<void(Ref<GameObject>)>& callback);
    /// Becomes ready and calls, then forgets, the callbacks that waited.
    void DispatchReady();

    /// The per-frame pass: position, first view, children from the last to the first, then `OnUpdate`.
    void Update(double time, double deltaTime);
    /// The late pass: children, `OnLateUpdate`, then the compaction of slots emptied during the frame.
    void LateUpdate(double time, double deltaTime);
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

    /// Resets the children, from the last to the first.
    virtual void Reset();
    /// Detaches, disposes the children, releases the signal, runs `OnDispose`, then disposes the node; once.
    void Dispose() final;
    bool disposed() const { return mDisposed; }

    Vec3 pPosition;
    Vec3 pDir;
    /// Subclasses clear it while they load and call `DispatchReady` when done.
    bool pIsReady = true;
    Weak<GameObject> pParentGameObject;

protected:
    virtual void OnFirstTimeVisible() {}
    virtual void OnUpdate(double time, double deltaTime) {}
    virtual void OnLateUpdate(double time, double deltaTime) {}
    virtual void OnDispose() {}

    /// The first-view set-up has run (or must never run: subclasses that load at once set it themselves).
    bool mHasBeenVisibleOnce = false;

private:
    void RefreshWorldPosition();
    bool IsInViewOfACamera() const;
    void CompactChildren();

    std::vector<Ref<GameObject>> mGameObjects;
    Ref<ReadySignal> mReadyToUse;
    bool mIsUpdating = false;
    bool mDirtyGameObjects = false;
    bool mDisposed = false;
};

}  // namespace tl
