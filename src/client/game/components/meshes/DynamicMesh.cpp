/*
 * Loads a model resource by id and hangs its scene node below this one. Load and LoadWithSkeleton
 * first Clean the old model; startLoad then subscribes to a resource that is already fully loaded,
 * or starts a loading process whose completion subscribes. The answer arrives in onResourceLoaded,
 * and attach swaps the model in, post-processes its nodes and dispatches the signal. Callbacks are
 * checked against mResource and mDisposed, so a late answer for an earlier model is dropped.
 */
#include "client/game/components/meshes/DynamicMesh.h"

#include "client/game/components/materials/ColorizableMaterial3D.h"
#include "client/game/components/materials/Material3DUtils.h"
#include "client/game/components/materials/MaterialParameters.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/resources/process/ProcessResourceLoading.h"
#include "client/utils/Utils.h"
#include "engine3d/Collider.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/materials/Shader3D.h"

namespace tl {

DynamicMesh::DynamicMesh(std::string_view name, int32_t layer, bool alwaysVisible, bool allowMirroring)
    : CustomPivot3D(alwaysVisible, name), mBaseLayer(layer), mAllowMirroring(allowMirroring) {
    setLayer(layer, false);
}

const Ref<CustomSignal<>>& DynamicMesh::loaded() {
    // The signal is taken at the first request, so a node without listeners has none; attach
    // therefore tests the pointer before it dispatches.
    if (!mLoaded) {
        mLoaded = CustomSignal<>::getSignal();
    }
    return mLoaded;
}

const Ref<CustomSignal<Ref<DynamicMesh>>>& DynamicMesh::error() {
    if (!mError) {
        mError = CustomSignal<Ref<DynamicMesh>>::getSignal();
    }
    return mError;
}

void DynamicMesh::Load(const std::string& resourceId, bool prioritized) {
    // Asking again for the id already held does not restart the loading. Clean forgets the id, so
    // after it the same model can be loaded again.
    if (mDisposed || mResourceId == resourceId) {
        return;
    }
    // Clean resets both ids, so it has to run before the new ones are stored.
    Clean();
    mPrioritized = prioritized;
    mResourceId = resourceId;
    mSkeletonId = std::nullopt;
    startLoad();
}

void DynamicMesh::LoadWithSkeleton(const std::string& meshResourceId, const std::string& skeletonResourceId,
                                   bool prioritized) {
    if (mDisposed || (mResourceId == meshResourceId && mSkeletonId == skeletonResourceId)) {
        return;
    }
    Clean();
    mPrioritized = prioritized;
    mResourceId = meshResourceId;
    mSkeletonId = skeletonResourceId;
    ResourceManager::GetInstance()->AddDepencencyTo(meshResourceId, skeletonResourceId);
    startLoad();
}

void DynamicMesh::startLoad() {
    // Error listeners may drop the last outside reference to this node; self keeps it alive until
    // the method returns.
    Ref<DynamicMesh> self(this);
    Ref<Resource> resource = ResourceManager::GetInstance()->GetResource(*mResourceId, std::string(RESOURCE_TYPE));
    if (!resource) {
        failed();
        return;
    }
    // Stored before LoadAndPointee, because onResourceLoaded ignores a resource other than
    // mResource and would drop an answer that came within the call.
    mResource = resource;
    if (resource->IsFullyLoaded()) {
        resource->LoadAndPointee(self);
        return;
    }
    mLoading = New<ProcessResourceLoading>(*mResourceId, self, Bind(this, &DynamicMesh::onLoadingDone), true,
                                           std::string(RESOURCE_TYPE), true, mPrioritized);
}

void DynamicMesh::onLoadingDone(Ref<IProcess> process, bool success) {
    Ref<ProcessResourceLoading> loading = As<ProcessResourceLoading>(process);
    // After Load of "a" and then of "b", a late end of the first process carries the resource of
    // "a" while mResource is that of "b", so it is ignored.
    if (mDisposed || !loading || loading->pResource != mResource || !mResource) {
        return;
    }
    if (!success) {
        failed();
        return;
    }
    // Subscribed from here on, so that a resource processed again replaces the model.
    mResource->LoadAndPointee(Ref<IResourceListener>(this));
}

void DynamicMesh::onResourceLoaded(const Ref<Resource>& resource) {
    if (mDisposed || !resource || resource != mResource) {
        return;
    }
    attach(resource);
}

void DynamicMesh::onResourceError(const Ref<Resource>& resource) {
    if (mDisposed || !resource || resource != mResource) {
        return;
    }
    failed();
}

void DynamicMesh::failed() {
    Ref<DynamicMesh> self(this);
    if (mError && !mError->isEmpty()) {
        mError->dispatch(self);
    }
}

void DynamicMesh::attach(const Ref<Resource>& resource) {
    Ref<DynamicMesh> self(this);
    Ref<Pivot3D> root = resource->content().asObjectOf<Pivot3D>();
    if (!root) {
        // A model that gives no scene node is an error, not an empty success.
        failed();
        return;
    }
    // A resource that is processed again gets here without a Clean, so the old model and the lists
    // are dropped here too.
    detachModel();
    mModelRoot = root;
    if (root->parent().get() != this) {
        root->setParent(self);
    }
    pSubMeshes.clear();
    pSubPivots.clear();
    pSubMeshesAmount = 0;
    std::vector<Ref<Pivot3D>> nodes;
    Utils::GetKorvaneChildrenByClass(root, nullptr, nodes);
    for (const Ref<Pivot3D>& node : nodes) {
        PostProcessLoadedMesh(node);
    }
    pSubMeshesAmount = static_cast<int32_t>(pSubMeshes.size());
    // The count and the flag are set before the hook and the signal, so both see a finished model.
    pIsLoaded = true;
    OnMeshLoaded();
    if (mLoaded && !mLoaded->isEmpty()) {
        mLoaded->dispatch();
    }
}

void DynamicMesh::PostProcessLoadedMesh(const Ref<Pivot3D>& node) {
    // The model's own layers count from the base layer: a node on layer 2 under a base of 10 ends
    // on 12.
    node->setLayer(node->layer() + mBaseLayer, false);
    if (Ref<Mesh3D> mesh = As<Mesh3D>(node)) {
        pSubMeshes.push_back(mesh);
        Material3DUtils::PostProcessMaterials(mesh, pMaterialParameters);
    }
    pSubPivots.push_back(node);
    // The reference may name the node's own field, so the collider is stored and disabled before
    // the node lets go of it.
    if (const Ref<Collider>& collider = node->collider()) {
        pPhysicsCollider = collider;
        collider->enabled = false;
        node->setCollider(nullptr);
    }
}

void DynamicMesh::detachModel() {
    // The field is emptied before the root leaves its parent, so a nested call finds nothing left
    // to detach.
    if (Ref<Pivot3D> root = std::exchange(mModelRoot, nullptr)) {
        root->removeFromParent();
    }
}

// Ends the process first and then the subscription. Both fields are null before the calls go out,
// so a callback made meanwhile fails the mResource check.
void DynamicMesh::stopLoading() {
    if (Ref<ProcessResourceLoading> loading = std::exchange(mLoading, nullptr)) {
        loading->dispose();
    }
    if (Ref<Resource> resource = std::exchange(mResource, nullptr)) {
        resource->Unload(Ref<IResourceListener>(this));
    }
}

void DynamicMesh::Clean() {
    Ref<DynamicMesh> self(this);
    mMaterialsCopied = false;
    mResourceId = std::nullopt;
    mSkeletonId = std::nullopt;
    pSubMeshes.clear();
    pSubPivots.clear();
    pSubMeshesAmount = 0;
    detachModel();
    stopLoading();
    pIsLoaded = false;
}

Ref<Mesh3D> DynamicMesh::getBoundsObject() const {
    return pSubMeshes.empty() ? nullptr : pSubMeshes.front();
}

Ref<Pivot3D> DynamicMesh::getChildByName(std::string_view name, int32_t startIndex, bool includeChildren,
                                         bool exactMatch) {
    // This first pass compares names only; the start index and the two flags count only in the
    // ordinary search below.
    for (const Ref<Pivot3D>& node : pSubPivots) {
        if (node->name == name) {
            return node;
        }
    }
    return CustomPivot3D::getChildByName(name, startIndex, includeChildren, exactMatch);
}

void DynamicMesh::gotoAndPlay(std::string_view label, int32_t blendFrames, AnimationMode mode) {
    if (!pCanBeAnimated) {
        return;
    }
    if (pAnimChildren) {
        Pivot3D::gotoAndPlay(label, blendFrames, mode);
    } else {
        gotoAndPlayHere(label, blendFrames, mode);
    }
}

void DynamicMesh::gotoAndStop(double frame, int32_t blendFrames) {
    if (!pCanBeAnimated) {
        return;
    }
    if (pAnimChildren) {
        Pivot3D::gotoAndStop(frame, blendFrames);
    } else {
        gotoAndStopHere(frame, blendFrames);
    }
}

void DynamicMesh::stop() {
    if (pCanBeAnimated) {
        Pivot3D::stop();
    }
}

void DynamicMesh::play() {
    if (!pCanBeAnimated) {
        return;
    }
    const std::string label = currentLabel();
    if (pAnimChildren) {
        Pivot3D::gotoAndPlay(label);
    } else {
        gotoAndPlayHere(label);
    }
}

void DynamicMesh::setCullFace(bool front) {
    const TriangleFace wanted = front ? TriangleFace::Front : TriangleFace::Back;
    for (const Ref<Mesh3D>& mesh : pSubMeshes) {
        for (const Ref<Surface3D>& surface : mesh->surfaces) {
            Ref<Material3D>& material = surface->material;
            // A surface that already culls the wanted face is passed over, so its material is not
            // cloned for nothing.
            if (!material || material->cullFace() == wanted) {
                continue;
            }
            // Shared materials are copied before they change, so that other models keep theirs; colourable
            // materials belong to this node alone.
            if (!mMaterialsCopied && !As<ColorizableMaterial3D>(material)) {
                material = material->clone();
            }
            material->setCullFace(wanted);
        }
    }
}

void DynamicMesh::FlipMaterials(bool value) {
    if (!mAllowMirroring) {
        return;
    }
    if (value) {
        setCullFace(true);
        // Set after the first mirrored pass, which did the cloning; later passes change those
        // copies in place. Until then a false value has nothing to undo and does nothing. Clean
        // resets the flag, since a new model brings its own materials.
        mMaterialsCopied = true;
    } else if (mMaterialsCopied) {
        setCullFace(false);
    }
}

void DynamicMesh::Dispose() {
    if (mDisposed) {
        return;
    }
    Ref<DynamicMesh> self(this);
    // Set before the teardown, so that nested Dispose calls and resource callbacks return early.
    mDisposed = true;
    pMaterialParameters = nullptr;
    pIsLoaded = false;
    if (Ref<CustomSignal<>> signal = std::exchange(mLoaded, nullptr)) {
        CustomSignal<>::releaseSignal(signal);
    }
    if (Ref<CustomSignal<Ref<DynamicMesh>>> signal = std::exchange(mError, nullptr)) {
        CustomSignal<Ref<DynamicMesh>>::releaseSignal(signal);
    }
    detachModel();
    stopLoading();
    removeFromParent();
    pSubMeshes.clear();
    pSubPivots.clear();
    pSubMeshesAmount = 0;
    pPhysicsCollider = nullptr;
    // The subclass hook runs when the model, signals and lists are already gone but the node
    // itself is not yet disposed.
    OnDispose();
    dispose();
}

}  // namespace tl
