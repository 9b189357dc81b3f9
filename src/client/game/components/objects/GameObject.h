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

class BaseCatalogItemValueObject;
class Behavior;
class BehaviorBundle;

/// A scene node that carries typed behaviours (at most one per type id) and child game objects, gates its
/// readiness while it loads, runs a one-time set-up when it first comes into the camera's view, and caches its
/// world position and direction once a pass for everybody who reads them in that frame.
class GameObject : public CustomPivot3D, public IDisposable {
public:
    using ReadySignal = CustomSignal<Ref<GameObject>>;
    using ChildSignal = CustomSignal<Ref<GameObject>>;
    using VisibilitySignal = CustomSignal<bool>;
    using BehaviorSignal = CustomSignal<Ref<Behavior>, bool>;
    using BehaviorList = std::vector<Ref<Behavior>>;

    /// Radius of the sphere around the object that must enter the view before `OnFirstTimeVisible` runs.
    static constexpr double FIRST_VIEW_RADIUS = 64;

    explicit GameObject(std::string_view name = "GameObject");
    void OnConstructed() override;

    /// The update pass: behaviours from the last added to the first, then the children, then `OnUpdate`.
    void Update(double time, double deltaTime);
    /// The late pass, then the compaction of what was removed during this frame's passes.
    void LateUpdate(double time, double deltaTime);

    // Behaviours. A disposed object, whose bundle is gone, ignores them all.
    /// Raises `behaviorChanged` after every call, also when the bundle kept a present behaviour of the type id.
    void AddBehavior(const Ref<Behavior>& behavior);
    void RemoveBehavior(const Ref<Behavior>& behavior, bool dispose = true);
    /// Removes every behaviour that is a `T`, announcing the first of them once.
    template <class T>
    void RemoveBehaviorByClass(bool dispose = true) {
        removeBehaviorsMatching(&isA<T>, dispose);
    }
    void RemoveBehaviorByType(int32_t type, bool dispose = true);
    /// Empties the bundle, and with `alsoChildren` those of every descendant; nothing is announced.
    void RemoveAllBehaviors(bool dispose = true, bool alsoChildren = true);
    void RemoveAllChildrenBehaviors(bool dispose = true, bool alsoChildren = true);
    void ResetByType(int32_t type);
    /// Switches every behaviour without a reason bit; the object's own flag and its children stay.
    void SetActiveAllBehaviors(bool value);

    // Queries; with `alsoChildren` they search depth first: this object, then its last child's subtree, and so on.
    template <class T>
    Ref<T> GetBehavior(bool alsoChildren = false) {
        return As<T>(findBehavior(&isA<T>, 0, alsoChildren));
    }
    Ref<Behavior> GetBehaviorByType(int32_t type, bool alsoChildren = false);
    /// The object's own behaviour of the type id, by one look-up.
    Ref<Behavior> GetBehaviorByType(int32_t type) const;
    /// Changes whenever the object's own behaviours do, and is 0 once it is disposed (`HeldBehavior`).
    uint64_t behaviorsRevision() const;
    /// Every behaviour that is a `T`, into `out` after clearing it, or into a list shared by all such queries.
    template <class T>
    BehaviorList& GetBehaviorList(bool alsoChildren = false, BehaviorList* out = nullptr) {
        BehaviorList& list = out ? *out : BEHAVIOR_HELPER;
        list.clear();
        collectBehaviors(&isA<T>, 0, alsoChildren, list);
        return list;
    }
    /// Every behaviour of the type id: appended to `out`, or into the cleared shared list.
    BehaviorList& GetBehaviorListByUniqueId(int32_t uniqueId, bool alsoChildren = false, BehaviorList* out = nullptr);
    /// The bundle's live list; slots emptied during a pass are null until the late pass ends.
    const BehaviorList& behaviors() const;
    /// Raised with the behaviour and true after an addition, false before a removal.
    const Ref<BehaviorSignal>& behaviorChanged();
    bool hasBehaviorChanged() const { return static_cast<bool>(mBehaviorChanged); }

    // Readiness.
    /// Calls back at once when ready, else at the next `DispatchReady`.
    void WhenReady(const Callback<void(Ref<GameObject>)>& callback);
    /// Becomes ready and calls, then forgets, the callbacks that waited.
    void DispatchReady();
    void UnregisterReadyCallback(const Callback<void(Ref<GameObject>)>& callback);
    const Ref<ReadySignal>& readyToUse();
    /// Runs the first-view set-up now, for objects that must load without being seen (previews).
    void InitializeNow() { OnFirstTimeVisible(); }

    // Children.
    /// The children in the order they were added; slots emptied during a pass are null until the late pass ends.
    const std::vector<Ref<GameObject>>& gameObjects() const { return mGameObjects; }
    /// Appends a child that is not one yet and hangs it under `customParent`, or under this object.
    virtual void AddGameObject(const Ref<GameObject>& child, const Ref<Pivot3D>& customParent = nullptr,
                               bool process = false);
    /// Takes a child out, detaches it and disposes it when asked; during a pass only its slot is emptied.
    virtual void RemoveGameObject(const Ref<GameObject>& child, bool dispose = true);
    void RemoveAllGameObjects(bool dispose);
    /// Removes and disposes, from the last child to the first, every placed item whose catalogue item is a `Catalog`.
    template <class Catalog>
    void RemoveVoxelMeshesByCatalog() {
        removeVoxelMeshesMatching(&isCatalogA<Catalog>);
    }
    /// Raised with the child after it was added (its parent is then this object) and after it was removed.
    const Ref<ChildSignal>& gameObjectsChanged();
    bool hasGameObjectsChangedSignal() const { return static_cast<bool>(mGameObjectChanged); }
    /// Direct children that are a `T`.
    template <class T>
    int32_t CountChildren() const {
        int32_t count = 0;
        for (const Ref<GameObject>& child : mGameObjects) {
            count += dynamic_cast<T*>(child.get()) != nullptr ? 1 : 0;
        }
        return count;
    }
    /// Direct children that are placed items of this catalogue id, or of this catalogue type.
    int32_t CountChildMeshesWithCatalogId(std::string_view id) const;
    int32_t CountChildMeshesWithCatalogType(int32_t type) const;
    /// Resets the behaviours, then the children from the last to the first.
    virtual void Reset();

    // Activity and visibility.
    bool active() const { return mActive; }
    /// Switches the behaviours without a reason bit, then every child from the last to the first.
    void setActive(bool value);
    bool pVisible() const { return mVisible; }
    void setPVisible(bool value);
    /// Raised with false by `hide` and true by `show`.
    const Ref<VisibilitySignal>& gameObjectVisibilityChanged();
    bool hasGameObjectVisibilityChangedSignal() const { return static_cast<bool>(mGameObjectVisibilityChanged); }
    void hide(bool lockVisibility = false) override;
    void show() override;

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
    using BehaviorMatch = bool (*)(const Behavior& behavior, int32_t uniqueId);

    virtual void OnFirstTimeVisible() {}
    virtual void OnUpdate(double /*time*/, double /*deltaTime*/) {}
    virtual void OnLateUpdate(double /*time*/, double /*deltaTime*/) {}
    virtual void OnDispose() {}
    virtual void refreshCachedTransform();

    bool mHasBeenVisibleOnce = false;
    bool mDisabledByExternalSource = false;

private:
    template <class T>
    static bool isA(const Behavior& behavior, int32_t /*uniqueId*/) {
        return dynamic_cast<const T*>(&behavior) != nullptr;
    }
    static bool hasUniqueId(const Behavior& behavior, int32_t uniqueId);
    template <class Catalog>
    static bool isCatalogA(const BaseCatalogItemValueObject& item) {
        return dynamic_cast<const Catalog*>(&item) != nullptr;
    }
    void removeVoxelMeshesMatching(bool (*match)(const BaseCatalogItemValueObject& item));

    /// The shared result list of the list queries that are given no list.
    static BehaviorList BEHAVIOR_HELPER;

    void testFirstTimeVisible();
    Ref<Behavior> findBehavior(BehaviorMatch match, int32_t uniqueId, bool alsoChildren);
    void collectBehaviors(BehaviorMatch match, int32_t uniqueId, bool alsoChildren, BehaviorList& out);
    void removeBehaviorsMatching(BehaviorMatch match, bool dispose);
    void dispatchChildChanged(const Ref<GameObject>& child);
    void compactChildren();
    void disposeAllBehaviors();
    template <class Signal>
    static void releaseSignal(Ref<Signal>& signal) {
        if (signal) {
            Signal::releaseSignal(signal);
            signal = nullptr;
        }
    }

    Ref<BehaviorBundle> mBehaviorsBundle;
    Ref<ReadySignal> mReadyToUse;
    Ref<ChildSignal> mGameObjectChanged;
    Ref<VisibilitySignal> mGameObjectVisibilityChanged;
    Ref<BehaviorSignal> mBehaviorChanged;
    std::vector<Ref<GameObject>> mGameObjects;
    bool mVisible = true;
    bool mActive = true;
    bool mIsUpdating = false;
    bool mDirtyGameObjects = false;
};

}  // namespace tl
