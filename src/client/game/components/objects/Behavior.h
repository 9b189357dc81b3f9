#pragma once

#include <cstdint>

#include "base/GenericPool.h"
#include "base/math/Quat.h"
#include "base/math/Vec3.h"

namespace tl {

class GameObject;

/// One piece of logic on a game object, found on it by its type id. It can be switched off plainly, or held off
/// by reason bits, and runs again only when no bit holds it.
class Behavior : public IDisposable {
public:
    /// A reason of -1 is no reason: only the plain switch changes, and only while no bit holds the behaviour.
    static constexpr int32_t NO_REASON = -1;

    explicit Behavior(int32_t uniqueId) : pUniqueId(uniqueId) {}

    /// Called by the bundle when the behaviour is added: the owner is set and `OnInitialize` runs.
    void Initialize(const Ref<GameObject>& gameObject);
    /// The per-frame hooks run only while active and not disposed.
    void Update(double time, double deltaTime);
    void LateUpdate(double time, double deltaTime);
    /// Runs `OnDispose` once and forgets the owner.
    void Dispose() final;
    bool isDisposed() const { return mDisposed; }

    /// Holds the behaviour off while `reason` (a bit) is set; without a reason only switches it, and only while no
    /// bit holds it.
    virtual void Activate(int32_t reason = NO_REASON);
    virtual void Deactivate(int32_t reason = NO_REASON);
    virtual void Reset() {}
    /// Hooks for the component that drives a particular behaviour (an engine sound, a scripted routine).
    virtual void Start() {}
    virtual void Stop() {}
    /// Called by the bundle when the behaviour is taken out of it, before any disposal.
    virtual void OnRemoved() {}
    /// Switches every behaviour of the owner, this one included.
    void setActiveAllBehaviors(bool active);
    /// Takes the behaviour off its owner.
    void RemoveMe(bool dispose = true);
    Ref<GameObject> gameObject() const;

    int32_t pUniqueId;
    Weak<GameObject> pGameObject;
    bool pActive = true;

    /// Whether a reason bit holds the behaviour off.
    bool isLocked() const { return mLockState != 0; }

protected:
    /// Runs once the owner is ready: at once when it is, else at its next `DispatchReady`.
    virtual void OnReady(const Ref<GameObject>& /*gameObject*/) {}
    virtual void OnInitialize() {}
    virtual void OnLateInitialize() {}
    virtual void OnDispose() {}
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}

    // Scratch vectors shared by all behaviours; any behaviour's hook may overwrite them.
    static inline Vec3 HELPER_POS;
    static inline Vec3 HELPER_POS_2;
    static inline Vec3 HELPER_POS_3;
    static inline Vec3 HELPER_DIR;
    static inline Vec3 HELPER_ROTATION;
    static inline Vec3 HELPER_LEFT;
    static inline Vec3 HELPER_RIGHT;
    static inline Vec3 HELPER_UP;
    static inline Quat HELPER_QUAT;

    bool mDisposed = false;

private:
    friend class BehaviorBundle;

    /// The per-frame hooks. Their empty bodies here tell the bundle that the behaviour has nothing of its own to do in
    /// that pass, so that it passes the behaviour over from then on; they are private, so that no override reaches
    /// them and is taken for empty.
    virtual void OnUpdate(double time, double deltaTime);
    virtual void OnLateUpdate(double time, double deltaTime);
    /// Whether the last hook of the frame reached was an empty body of this behaviour.
    bool reachedEmptyHook() const { return sEmptyHookOf == this; }

    void onOwnerReady(Ref<GameObject> gameObject);

    /// The behaviour whose empty hook ran last.
    static inline const Behavior* sEmptyHookOf = nullptr;

    int32_t mLockState = 0;
    bool mLateInitialized = false;
};

/// A behaviour that a newcomer of its type id renews: the one present takes over the newcomer's values.
class RenewableBehavior : public Behavior {
public:
    using Behavior::Behavior;
    virtual void CopyFrom(const Ref<Behavior>& /*behavior*/) {}
};

}  // namespace tl
