#include "client/game/components/objects/GameObject.h"

#include <algorithm>

#include "client/app/GlobalData.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {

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

void GameObject::Update(double time, double deltaTime) {
    if (mDisposed) {
        return;
    }
    Ref<GameObject> self(this);
    mIsUpdating = true;
    RefreshWorldPosition();
    if (!mHasBeenVisibleOnce && IsInViewOfACamera()) {
        OnFirstTimeVisible();
        mHasBeenVisibleOnce = true;
    }
    for (size_t i = mGameObjects.size(); i-- > 0 && i < mGameObjects.size();) {
        if (const Ref<GameObject> child = mGameObjects[i]) {
            child->Update(time, deltaTime);
        }
    }
    if (!mDisposed) {
        OnUpdate(time, deltaTime);
    }
    mIsUpdating = false;
}

void GameObject::LateUpdate(double time, double deltaTime) {
    if (mDisposed) {
        return;
    }
    Ref<GameObject> self(this);
    mIsUpdating = true;
    RefreshWorldPosition();
    for (size_t i = mGameObjects.size(); i-- > 0 && i < mGameObjects.size();) {
        if (const Ref<GameObject> child = mGameObjects[i]) {
            child->LateUpdate(time, deltaTime);
        }
    }
    if (!mDisposed) {
        OnLateUpdate(time, deltaTime);
    }
    CompactChildren();
    mIsUpdating = false;
}

void GameObject::AddGameObject(const Ref<GameObject>& child, const Ref<Pivot3D>& customParent, bool process) {
    if (!child || mDisposed || std::find(mGameObjects.begin(), mGameObjects.end(), child) != mGameObjects.end()) {
        return;
    }
    mGameObjects.push_back(child);
    (customParent ? customParent : Ref<Pivot3D>(this))->addChild(child);
    child->pParentGameObject = Ref<GameObject>(this);
}

void GameObject::RemoveGameObject(const Ref<GameObject>& child, bool dispose) {
    const auto found = std::find(mGameObjects.begin(), mGameObjects.end(), child);
    if (!child || found == mGameObjects.end()) {
        return;
    }
    Ref<GameObject> held = child;
    if (mIsUpdating) {
        *found = nullptr;
        mDirtyGameObjects = true;
    } else {
        mGameObjects.erase(found);
    }
    held->removeFromParent();
    if (dispose) {
        held->Dispose();
    }
    held->pParentGameObject.reset();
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
        child->pParentGameObject.reset();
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
    for (size_t i = mGameObjects.size(); i-- > 0 && i < mGameObjects.size();) {
        if (const Ref<GameObject> child = mGameObjects[i]) {
            child->Reset();
        }
    }
}

void GameObject::Dispose() {
    if (mDisposed) {
        return;
    }
    Ref<GameObject> self(this);
    mDisposed = true;
    removeFromParent();
    RemoveAllGameObjects(true);
    if (mReadyToUse) {
        ReadySignal::releaseSignal(mReadyToUse);
        mReadyToUse = nullptr;
    }
    OnDispose();
    dispose();
}

void GameObject::RefreshWorldPosition() {
    getPosition(pPosition, false);
    getDir(pDir, false);
}

bool GameObject::IsInViewOfACamera() const {
    const Ref<GlobalData>& global = GlobalData::GetInstance();
    const Ref<CustomCamera3D> camera = inScene() ? global->camera() : global->pCameraInRender;
    return camera && camera->isSphereInView(pPosition, FIRST_VIEW_RADIUS);
}

void GameObject::CompactChildren() {
    if (!mDirtyGameObjects) {
        return;
    }
    std::erase(mGameObjects, nullptr);
    mDirtyGameObjects = false;
}

}  // namespace tl
