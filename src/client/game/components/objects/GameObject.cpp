/*
 * Runs a tree of game objects, each with a bundle of behaviours, through a per-frame Update and
 * LateUpdate. A pass refreshes the cached position and direction, runs the behaviours, then the
 * children from last to first, and then calls the object's own hook. Children may be removed in
 * the middle of a pass: their slots are nulled, and LateUpdate compacts the list once its loop is
 * over. Searches share one static stack, so they must stay on one thread and not nest. Dispose is
 * final: it sets pDisposed first, and methods such as AddBehavior then do nothing.
 */
#include "client/game/components/objects/GameObject.h"

#include "client/app/GlobalData.h"
#include "client/game/components/objects/BehaviorBundle.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {

// Holds the result of GetBehaviorListByUniqueId when the caller passes no list. The next such call
// clears and refills it, so a result must be used up or copied before that.
GameObject::BehaviorList GameObject::BEHAVIOR_HELPER;

namespace {

/// The stack shared by every depth-first search of behaviours; emptied at the start of each search.
std::vector<GameObject*>& traverseHelper() {
    // Raw pointers are enough because a search only reads the tree. A match function must not
    // start a search of its own, as that would empty the stack under the running loop.
    static std::vector<GameObject*> stack;
    return stack;
}

}  // namespace

GameObject::GameObject(std::string_view name) : CustomPivot3D(false, name.empty() ? "GameObject" : name) {}

// The bundle is handed a Ref to its object here. Update, AddBehavior and others use
// mBehaviorsBundle without a null test, so an override has to call this method before it adds
// behaviours.
void GameObject::OnConstructed() {
    CustomPivot3D::OnConstructed();
    mBehaviorsBundle = New<BehaviorBundle>();
    mBehaviorsBundle->Initialize(Ref<GameObject>(this));
    refreshCachedTransform();
}

// Takes the fourth column of the world matrix as position and the third as direction: an identity
// matrix gives (0, 0, 0) and (0, 0, 1). The column is passed on with whatever scale the matrix
// holds. A move made later in the frame does not show in either value until the next refresh.
void GameObject::refreshCachedTransform() {
    const Mat44& world = this->world();
    pPosition.init(world.e03, world.e13, world.e23);
    pDir.init(world.e02, world.e12, world.e22);
}

void GameObject::testFirstTimeVisible() {
    if (mHasBeenVisibleOnce) {
        return;
    }
    // Without a camera nothing is marked, so the test is repeated in the next Update. The flag is
    // set after the hook and still reads false inside OnFirstTimeVisible.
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
    // Keeps the object alive to the end of the pass, even if a behaviour or a child drops the last
    // outside reference to it.
    Ref<GameObject> self(this);
    // Only the outermost pass clears mIsUpdating. A nested call on the same object leaves it set,
    // so that RemoveGameObject goes on nulling slots while the outer loop still counts through
    // them.
    const bool outer = !mIsUpdating;
    mIsUpdating = true;
    refreshCachedTransform();
    testFirstTimeVisible();
    mBehaviorsBundle->Update(time, deltaTime);
    for (size_t index = mGameObjects.size(); index-- > 0;) {
        // The size is tested again because a child's update can empty the list through
        // RemoveAllGameObjects. A child appended to the list during the loop lands behind the
        // index and is not reached by it.
        if (index < mGameObjects.size() && mGameObjects[index]) {
            Ref<GameObject> child = mGameObjects[index];
            child->Update(time, deltaTime);
        }
    }
    // Behaviours and children have run since the first test and may have disposed this object or
    // switched it off.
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
    // Compacting waits until the child loop has ended, since erasing earlier would shift the
    // indices. An inactive object returns before this point and keeps its null slots, so loops
    // over mGameObjects have to expect them.
    if (mDirtyGameObjects && !pDisposed) {
        compactChildren();
    }
    if (mBehaviorsBundle) {
        mBehaviorsBundle->PostUpdate();
    }
    if (outer) {
        mIsUpdating = false;
    }
}

void GameObject::compactChildren() {
    std::erase_if(mGameObjects, [](const Ref<GameObject>& slot) { return !slot; });
    mDirtyGameObjects = false;
}

const Ref<GameObject::BehaviorSignal>& GameObject::behaviorChanged() {
    if (!mBehaviorChanged) {
        mBehaviorChanged = BehaviorSignal::getSignal();
    }
    return mBehaviorChanged;
}

const Ref<GameObject::ChildSignal>& GameObject::gameObjectsChanged() {
    if (!mGameObjectChanged) {
        mGameObjectChanged = ChildSignal::getSignal();
    }
    return mGameObjectChanged;
}

const Ref<GameObject::VisibilitySignal>& GameObject::gameObjectVisibilityChanged() {
    if (!mGameObjectVisibilityChanged) {
        mGameObjectVisibilityChanged = VisibilitySignal::getSignal();
    }
    return mGameObjectVisibilityChanged;
}

const Ref<GameObject::ReadySignal>& GameObject::readyToUse() {
    if (!mReadyToUse) {
        mReadyToUse = ReadySignal::getSignal();
    }
    return mReadyToUse;
}

void GameObject::dispatchChildChanged(const Ref<GameObject>& child) {
    if (mGameObjectChanged && !mGameObjectChanged->isEmpty()) {
        mGameObjectChanged->dispatch(child);
    }
}

void GameObject::setPVisible(bool value) {
    mVisible = value;
    setOwnVisibility(value);
}

void GameObject::hide(bool lockVisibility) {
    setPVisible(false);
    if (mGameObjectVisibilityChanged && !mGameObjectVisibilityChanged->isEmpty()) {
        mGameObjectVisibilityChanged->dispatch(false);
    }
    CustomPivot3D::hide(lockVisibility);
}

void GameObject::show() {
    setPVisible(true);
    if (mGameObjectVisibilityChanged && !mGameObjectVisibilityChanged->isEmpty()) {
        mGameObjectVisibilityChanged->dispatch(true);
    }
    CustomPivot3D::show();
}

bool GameObject::hasUniqueId(const Behavior& behavior, int32_t uniqueId) {
    return behavior.pUniqueId == uniqueId;
}

// Looks at this object first, then depth first at the children, a later child before an earlier
// one. With children A and B, and C under B, the order is this, B, C, A. A disposed object is
// skipped with everything below it, and null means no match.
Ref<Behavior> GameObject::findBehavior(BehaviorMatch match, int32_t uniqueId, bool alsoChildren) {
    std::vector<GameObject*>& stack = traverseHelper();
    stack.clear();
    stack.push_back(this);
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        if (object == nullptr || object->pDisposed) {
            continue;
        }
        for (const Ref<Behavior>& behavior : object->mBehaviorsBundle->behaviors()) {
            if (behavior && match(*behavior, uniqueId)) {
                stack.clear();
                return behavior;
            }
        }
        if (alsoChildren) {
            for (const Ref<GameObject>& child : object->mGameObjects) {
                stack.push_back(child.get());
            }
        }
    }
    return nullptr;
}

void GameObject::collectBehaviors(BehaviorMatch match, int32_t uniqueId, bool alsoChildren, BehaviorList& out) {
    std::vector<GameObject*>& stack = traverseHelper();
    stack.clear();
    stack.push_back(this);
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        if (object == nullptr || object->pDisposed) {
            continue;
        }
        for (const Ref<Behavior>& behavior : object->mBehaviorsBundle->behaviors()) {
            if (behavior && match(*behavior, uniqueId)) {
                out.push_back(behavior);
            }
        }
        if (alsoChildren) {
            for (const Ref<GameObject>& child : object->mGameObjects) {
                stack.push_back(child.get());
            }
        }
    }
}

// A list passed in is appended to and not cleared, so several searches can gather into one; only
// the shared list starts empty.
GameObject::BehaviorList& GameObject::GetBehaviorListByUniqueId(int32_t uniqueId, bool alsoChildren,
                                                                BehaviorList* out) {
    BehaviorList& list = out ? *out : BEHAVIOR_HELPER;
    if (!out) {
        list.clear();
    }
    collectBehaviors(&hasUniqueId, uniqueId, alsoChildren, list);
    return list;
}

void GameObject::removeBehaviorsMatching(BehaviorMatch match, bool dispose) {
    if (pDisposed) {
        return;
    }
    // The signal goes out once, before the removal, and carries just the first match however many
    // are removed, or a null Ref if there is none. The match function gets 0 as its id and has to
    // decide without it.
    if (mBehaviorChanged && !mBehaviorChanged->isEmpty()) {
        Ref<Behavior> first;
        for (const Ref<Behavior>& behavior : mBehaviorsBundle->behaviors()) {
            if (behavior && match(*behavior, 0)) {
                first = behavior;
                break;
            }
        }
        mBehaviorChanged->dispatch(first, false);
    }
    mBehaviorsBundle->RemoveBehaviorsMatching(match, dispose);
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
    // Listeners hear of a removal before the bundle is asked to drop the behaviour, whereas
    // AddBehavior dispatches after adding.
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

void GameObject::RemoveAllBehaviors(bool dispose, bool alsoChildren) {
    if (pDisposed) {
        return;
    }
    mBehaviorsBundle->RemoveAllBehaviors(dispose);
    if (alsoChildren) {
        RemoveAllChildrenBehaviors(dispose, alsoChildren);
    }
}

void GameObject::RemoveAllChildrenBehaviors(bool dispose, bool alsoChildren) {
    // Works on a copy, so the loop stays valid if removing a behaviour changes mGameObjects.
    const std::vector<Ref<GameObject>> children = mGameObjects;
    for (const Ref<GameObject>& child : children) {
        if (child) {
            child->RemoveAllBehaviors(dispose, alsoChildren);
        }
    }
}

Ref<Behavior> GameObject::GetBehaviorByType(int32_t type) const {
    return pDisposed ? nullptr : mBehaviorsBundle->GetBehaviorByType(type);
}

uint64_t GameObject::behaviorsRevision() const {
    return pDisposed || !mBehaviorsBundle ? 0 : mBehaviorsBundle->revision();
}

Ref<Behavior> GameObject::GetBehaviorByType(int32_t type, bool alsoChildren) {
    if (pDisposed) {
        return nullptr;
    }
    if (!alsoChildren) {
        return mBehaviorsBundle->GetBehaviorByType(type);
    }
    return findBehavior(&hasUniqueId, type, true);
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

const GameObject::BehaviorList& GameObject::behaviors() const {
    static const BehaviorList none;
    return mBehaviorsBundle ? mBehaviorsBundle->behaviors() : none;
}

// Writes the value to the whole subtree and remembers no earlier state: a child switched off on
// its own comes back on when its parent is set active.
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
    readyToUse()->add(callback);
}

void GameObject::UnregisterReadyCallback(const Callback<void(Ref<GameObject>)>& callback) {
    if (mReadyToUse && callback) {
        mReadyToUse->remove(callback);
    }
}

void GameObject::DispatchReady() {
    pIsReady = true;
    if (!mReadyToUse || mReadyToUse->isEmpty()) {
        return;
    }
    Ref<GameObject> self(this);
    // pIsReady is already true, so a WhenReady call made from a callback runs at once instead of
    // joining a list that clean is about to empty. The local Ref keeps the signal alive if a
    // callback disposes this object.
    const Ref<ReadySignal> signal = mReadyToUse;
    signal->dispatch(self);
    signal->clean();
}

void GameObject::AddGameObject(const Ref<GameObject>& child, const Ref<Pivot3D>& customParent, bool /*process*/) {
    if (!child || pDisposed) {
        return;
    }
    // Adding a child twice has no effect. customParent changes only where the child hangs in the
    // scene graph; updates, searches and disposal still go through this object.
    for (const Ref<GameObject>& present : mGameObjects) {
        if (present.get() == child.get()) {
            return;
        }
    }
    mGameObjects.push_back(child);
    (customParent ? customParent : Ref<Pivot3D>(this))->addChild(child);
    child->pParentGameObject = Weak<GameObject>(this);
    dispatchChildChanged(child);
}

void GameObject::RemoveAllGameObjects(bool dispose) {
    // The list is emptied before a child is touched, so code run by a child's Dispose sees no
    // half-cleared list. Unlike RemoveGameObject, this sends no child signal.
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

void GameObject::removeVoxelMeshesMatching(bool (*match)(const BaseCatalogItemValueObject& item)) {
    const std::vector<Ref<GameObject>> children = mGameObjects;
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const auto mesh = As<VoxelMeshObject>(*child);
        const auto& item = mesh ? mesh->baseCatalogItem() : nullptr;
        if (item && match(*item)) {
            RemoveGameObject(mesh, true);
        }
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
        // The caller may pass a reference to the very slot that is cleared next, so a separate Ref
        // is taken first.
        Ref<GameObject> removed = child;
        // During a pass, [A, B, C] without B becomes [A, null, C] and the loop index stays right;
        // otherwise the list shrinks to [A, C] at once.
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
        // Cleared after Dispose, so pParentGameObject is still set while the child is being
        // disposed.
        removed->pParentGameObject = Weak<GameObject>();
        dispatchChildChanged(removed);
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

void GameObject::disposeAllBehaviors() {
    mBehaviorsBundle->RemoveAllBehaviors(true);
    for (const Ref<GameObject>& child : mGameObjects) {
        if (child && !child->pDisposed) {
            child->disposeAllBehaviors();
        }
    }
}

void GameObject::Dispose() {
    if (pDisposed) {
        return;
    }
    Ref<GameObject> self(this);
    // Set first, so that a Dispose call from within returns at once and hooks cannot add new
    // behaviours or children.
    pDisposed = true;
    removeFromParent();
    // Goes to the bundles directly, since RemoveAllBehaviors does nothing once pDisposed is set.
    // The subtree loses its behaviours before the first child is disposed.
    disposeAllBehaviors();
    RemoveAllGameObjects(true);
    mBehaviorsBundle->Dispose();
    releaseSignal(mReadyToUse);
    releaseSignal(mGameObjectChanged);
    releaseSignal(mGameObjectVisibilityChanged);
    releaseSignal(mBehaviorChanged);
    // Runs after behaviours, children and signals are gone, so an override cannot count on them.
    OnDispose();
    dispose();
}

}  // namespace tl
