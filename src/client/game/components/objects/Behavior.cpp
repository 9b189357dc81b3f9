/*
 * Carries a behaviour from its tie to an owner, through its per-frame hooks, to disposal. The
 * owner is held weakly, so calls that need it do nothing once it is gone. `Initialize` has to come
 * first, and `mDisposed` later bars the ready and per-frame hooks.
 */
#include "client/game/components/objects/Behavior.h"

#include "client/game/components/objects/GameObject.h"

namespace tl {

Ref<GameObject> Behavior::gameObject() const {
    return pGameObject.lock();
}

void Behavior::Initialize(const Ref<GameObject>& gameObject) {
    pGameObject = Weak<GameObject>(gameObject);
    Ref<Behavior> self(this);
    OnInitialize();
    // `OnInitialize` may already have disposed the behaviour, in which case no ready callback may
    // be left with the owner.
    if (gameObject && !mDisposed) {
        gameObject->WhenReady(Bind(this, &Behavior::onOwnerReady));
    }
}

void Behavior::onOwnerReady(Ref<GameObject> gameObject) {
    if (!mDisposed) {
        OnReady(gameObject);
    }
}

void Behavior::Update(double time, double deltaTime) {
    if (!pActive || mDisposed) {
        return;
    }
    if (!mLateInitialized) {
        mLateInitialized = true;
        OnLateInitialize();
    }
    OnUpdate(time, deltaTime);
}

void Behavior::LateUpdate(double time, double deltaTime) {
    if (pActive && !mDisposed) {
        OnLateUpdate(time, deltaTime);
    }
}

void Behavior::OnUpdate(double /*time*/, double /*deltaTime*/) {
    sEmptyHookOf = this;
}

void Behavior::OnLateUpdate(double /*time*/, double /*deltaTime*/) {
    sEmptyHookOf = this;
}

void Behavior::Dispose() {
    if (mDisposed) {
        return;
    }
    Ref<Behavior> self(this);
    OnDispose();
    if (Ref<GameObject> owner = gameObject()) {
        owner->UnregisterReadyCallback(Bind(this, &Behavior::onOwnerReady));
    }
    pGameObject = Weak<GameObject>();
    mDisposed = true;
}

void Behavior::Deactivate(int32_t reason) {
    if (mLockState == 0 && pActive) {
        pActive = false;
        OnDeactivated();
    }
    // `NO_REASON` is -1, all bits set, so OR-ing it in would lock the behaviour for every reason
    // at once.
    if (reason != NO_REASON) {
        mLockState |= reason;
    }
}

// With reasons 1 and 2 held, `mLockState` is 3: `Activate(1)` leaves 2 and the behaviour stays
// off, then `Activate(2)` reaches 0 and switches it on.
void Behavior::Activate(int32_t reason) {
    if (reason != NO_REASON) {
        mLockState &= ~reason;
    }
    if (mLockState == 0 && !pActive) {
        pActive = true;
        OnActivated();
    }
}

void Behavior::setActiveAllBehaviors(bool active) {
    if (Ref<GameObject> owner = gameObject()) {
        owner->SetActiveAllBehaviors(active);
    }
}

void Behavior::RemoveMe(bool dispose) {
    if (Ref<GameObject> owner = gameObject()) {
        owner->RemoveBehavior(Ref<Behavior>(this), dispose);
    }
}

}  // namespace tl
