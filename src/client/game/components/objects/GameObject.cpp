#include "client/game/components/objects/GameObject.h"

#include "client/app/GlobalData.h"
#include "client/game/components/objects/BehaviorBundle.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {
GameObject::GameObject(std::string_view name) : CustomPivot3D(false, name.empty() ? "GameObject" : name) {}

void GameObject::OnConstructed() {
    CustomPivot3D::OnConstructed();
    mBehaviorsBundle = New<BehaviorBundle>();
    mBehaviorsBundle->Initialize(Ref<GameObject>(this));
    refreshCachedTransform();
}

void GameObject::refreshCachedTransform() {
    const Mat44& world = this->world();
    pPosition.init(world.e03, world.e13, world.e23);
    pDir.init(world.e02, world.e12, world.e22);
}

void GameObject::testFirstTimeVisible() {
    if (mHasBeenVisibleOnce) {
        return;
    }
    const Ref<GlobalData>& global = GlobalData::GetInstance();
    const Ref<CustomCamera3D>& camera = inScene() ? global->camera() : global->pCameraInRender;
    if (camera && camera->isSphereInView(pPosition, FIRST_VIEW_RADIUS)) {
        OnFirstTimeVisible();
        mHasBeenVisibleOnce = true;
    }
}

void GameObject::Update(double time, double deltaTime) {
    if (!mActive || pDisposed || mDisabledByExternalSource) {
        return;
    }
    Ref<GameObject> self(this);
    const bool outer = !mIsUpdating;
    mIsUpdating = true;
    refreshCachedTransform();
    testFirstTimeVisible();
    mBehaviorsBundle->Update(time, deltaTime);
    for (size_t index = mGameObjects.size(); index-- > 0;) {
        if (index < mGameObjects.size() && mGameObjects[index]) {
            Ref<GameObject> child = mGameObjects[index];
            child->Update(time, deltaTime);
        }
    }
    if (!pDisposed && mActive && !mDisabledByExternalSource) {
        OnUpdate(time, deltaTime);
    }
    if (outer) {
        mIsUpdating = false;
    }
}

void GameObject::LateUpdate(double time, double deltaTime) {
    if (!mActive || pDisposed || mDisabledByExternalSource) {
        return;
    }
    Ref<GameObject> self(this);
    const bool outer = !mIsUpdating;
    mIsUpdating = true;
    refreshCachedTransform();
    mBehaviorsBundle->LateUpdate(time, deltaTime);
    for (size_t index = mGameObjects.size(); index-- > 0;) {
        if (index < mGameObjects.size() && mGameObjects[index]) {
            Ref<GameObject> child = mGameObjects[index];
            child->LateUpdate(time, deltaTime);
        }
    }
    if (!pDisposed && mActive && !mDisabledByExternalSource) {
        OnLateUpdate(time, deltaTime);
    }
    if (mDirtyGameObjects && !pDisposed) {
        std::erase_if(mGameObjects, [](const Ref<GameObject>& slot) { return !slot; });
        mDirtyGameObjects = false;
    }
    if (mBehaviorsBundle) {
        mBehaviorsBundle->PostUpdate();
    }
    if (outer) {
        mIsUpdating = false;
    }
}

const Ref<CustomSignal<Ref<Behavior>, bool>>& GameObject::behaviorChanged() {
    if (!mBehaviorChanged) {
        mBehaviorChanged = CustomSignal<Ref<Behavior>, bool>::getSignal();
    }
    return mBehaviorChanged;
}

void GameObject::AddBehavior(const Ref<Behavior>& behavior) {
    if (pDisposed) {
        return;
    }
    mBehaviorsBundle->AddBehavior(behavior);
    if (mBehaviorChanged && !mBehaviorChanged->isEmpty()) {
        mBehaviorChanged->dispatch(behavior, true);
    }
}

void GameObject::RemoveBehavior(const Ref<Behavior>& behavior, bool dispose) {
    if (pDisposed) {
        return;
    }
    if (mBehaviorChanged && !mBehaviorChanged->isEmpty()) {
        mBehaviorChanged->dispatch(behavior, false);
    }
    mBehaviorsBundle->RemoveBehavior(behavior, dispose);
}

void GameObject::RemoveBehaviorByType(int32_t type, bool dispose) {
    if (pDisposed) {
        return;
    }
    Ref<Behavior> behavior = mBehaviorsBundle->GetBehaviorByType(type);
    if (mBehaviorChanged && !mBehaviorChanged->isEmpty()) {
        mBehaviorChanged->dispatch(behavior, false);
    }
    mBehaviorsBundle->RemoveBehaviorByType(type, dispose);
}

void GameObject::RemoveAllBehaviors(bool dispose) {
    if (!pDisposed) {
        mBehaviorsBundle->RemoveAllBehaviors(dispose);
    }
}

Ref<Behavior> GameObject::GetBehaviorByType(int32_t type) const {
    return pDisposed ? nullptr : mBehaviorsBundle->GetBehaviorByType(type);
}

void GameObject::ResetByType(int32_t type) {
    if (!pDisposed) {
        mBehaviorsBundle->ResetByType(type);
    }
}

void GameObject::SetActiveAllBehaviors(bool value) {
    if (pDisposed) {
        return;
    }
    if (value) {
        mBehaviorsBundle->Activate();
    } else {
        mBehaviorsBundle->Deactivate();
    }
}

const std::vector<Ref<Behavior>>& GameObject::behaviors() const {
    return mBehaviorsBundle->behaviors();
}

void GameObject::setActive(bool value) {
    mActive = value;
    SetActiveAllBehaviors(value);
    for (size_t index = mGameObjects.size(); index-- > 0;) {
        if (mGameObjects[index]) {
            mGameObjects[index]->setActive(value);
        }
    }
}

void GameObject::WhenReady(const Callback<void(Ref<GameObject>)>& callback) {
    if (pIsReady) {
        if (callback) {
            callback(Ref<GameObject>(this));
        }
        return;
    }
    if (!mReadyToUse) {
        mReadyToUse = ReadySignal::getSignal();
    }
    mReadyToUse->add(callback);
}

void GameObject::DispatchReady() {
    pIsReady = true;
    if (!mReadyToUse || mReadyToUse->isEmpty()) {
        return;
    }
    Ref<GameObject> self(this);
    const Ref<ReadySignal> signal = mReadyToUse;
    signal->dispatch(self);
    signal->clean();
}

void GameObject::AddGameObject(const Ref<GameObject>& child, const Ref<Pivot3D>& customParent, bool /*process*/) {
    if (!child || pDisposed) {
        return;
    }
    for (const Ref<GameObject>& present : mGameObjects) {
        if (present.get() == child.get()) {
            return;
        }
    }
    mGameObjects.push_back(child);
    (customParent ? customParent : Ref<Pivot3D>(this))->addChild(child);
    child->pParentGameObject = Weak<GameObject>(this);
}

void GameObject::RemoveAllGameObjects(bool dispose) {
    std::vector<Ref<GameObject>> children = std::move(mGameObjects);
    mGameObjects.clear();
    mDirtyGameObjects = false;
    for (const Ref<GameObject>& child : children) {
        if (!child) {
            continue;
        }
        child->removeFromParent();
        if (dispose) {
            child->Dispose();
        }
        child->pParentGameObject = Weak<GameObject>();
    }
}

int32_t GameObject::CountChildMeshesWithCatalogId(std::string_view id) const {
    int32_t count = 0;
    for (const Ref<GameObject>& child : mGameObjects) {
        const auto mesh = As<VoxelMeshObject>(child);
        const auto item = mesh ? mesh->baseCatalogItem() : nullptr;
        count += item && item->Id == id ? 1 : 0;
    }
    return count;
}

int32_t GameObject::CountChildMeshesWithCatalogType(int32_t type) const {
    int32_t count = 0;
    for (const Ref<GameObject>& child : mGameObjects) {
        const auto mesh = As<VoxelMeshObject>(child);
        const auto item = mesh ? mesh->baseCatalogItem() : nullptr;
        count += item && item->Type == type ? 1 : 0;
    }
    return count;
}

void GameObject::Reset() {
    if (mBehaviorsBundle) {
        mBehaviorsBundle->Reset();
    }
    for (size_t index = mGameObjects.size(); index-- > 0;) {
        if (index < mGameObjects.size() && mGameObjects[index]) {
            Ref<GameObject> child = mGameObjects[index];
            child->Reset();
        }
    }
}

void GameObject::RemoveGameObject(const Ref<GameObject>& child, bool dispose) {
    if (!child) {
        return;
    }
    for (size_t index = 0; index < mGameObjects.size(); ++index) {
        if (mGameObjects[index].get() != child.get()) {
            continue;
        }
        Ref<GameObject> removed = child;
        if (mIsUpdating) {
            mGameObjects[index] = nullptr;
            mDirtyGameObjects = true;
        } else {
            mGameObjects.erase(mGameObjects.begin() + static_cast<std::ptrdiff_t>(index));
        }
        removed->removeFromParent();
        if (dispose) {
            removed->Dispose();
        }
        removed->pParentGameObject = Weak<GameObject>();
        return;
    }
}

Vec3& GameObject::GetOnlinePosition(Vec3& out) {
    out = pPosition;
    return out;
}

Vec3& GameObject::GetOnlineDirection(Vec3& out) {
    out = pDir;
    return out;
}

void GameObject::Dispose() {
    if (pDisposed) {
        return;
    }
    Ref<GameObject> self(this);
    pDisposed = true;
    OnDispose();
    mBehaviorsBundle->RemoveAllBehaviors(true);
    mBehaviorsBundle->Dispose();
    RemoveAllGameObjects(true);
    if (mReadyToUse) {
        ReadySignal::releaseSignal(mReadyToUse);
        mReadyToUse = nullptr;
    }
    if (mBehaviorChanged) {
        CustomSignal<Ref<Behavior>, bool>::releaseSignal(mBehaviorChanged);
        mBehaviorChanged = nullptr;
    }
    dispose();
}

}  // namespace tl
