/*
 * Places one catalog item's model in the voxel world and loads that model when the item is first
 * seen. Initialize sets the cell, composition, view id and load handlers but starts no load;
 * OnFirstTimeVisible does, if there is a view id and the item is not ready. A load ends in
 * OnMeshLoaded, which prepares the model's nodes and reports the item ready, or in OnMeshError,
 * which asks a ModelRetry to call back into OnModelRetried. Both paths rest on the view id: an
 * empty one means that no model is wanted, so nothing is loaded and errors are ignored.
 */
#include "client/game/components/voxel/VoxelMeshObject.h"

#include <utility>
#include <vector>

#include "base/Log.h"
#include "client/config/VoxelConfig.h"
#include "client/config/VoxelLayoutConfig.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/meshes/MeshAnimationController.h"
#include "client/game/components/meshes/MeshAnimationNode.h"
#include "client/game/components/meshes/ModelRetry.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/managers/particles/IParticleHandler.h"
#include "client/managers/particles/IParticleRenderer.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/MeshAnimationCatalogItemCollection.h"
#include "client/utils/Utils.h"
#include "client/utils/voxel/VoxelComposition.h"
#include "client/utils/voxel/VoxelMeshOrientationData.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"

namespace tl {
namespace {

constexpr std::string_view MODEL_NODE_NAME = "voxel_mesh_object";
constexpr std::string_view LOADING_EFFECT = "mesh_loading_effect";

// One list shared by all items, so its user must take the contents out before running code that
// may collect nodes again.
std::vector<Ref<Pivot3D>>& NodeCollectionScratch() {
    static std::vector<Ref<Pivot3D>> nodes;
    return nodes;
}

}  // namespace

VoxelMeshObject::VoxelMeshObject(int32_t layer, bool allowMirroring)
    : GameObject("VoxelMeshObject"), mLayer(layer), mAllowMirroring(allowMirroring) {
    pIsReady = false;
    setLayer(layer);
    mDynamicMesh = New<ColorizableMesh>(MODEL_NODE_NAME, layer, allowMirroring);
    pAnimationController = New<MeshAnimationController>(mDynamicMesh);
    pAnimationController->setBlockOtherAnimations(true);
}

// The skin takes precedence for the animations, view and skeleton, but the orientation data come
// from the catalog item, and from the skin only when the catalog item is no voxel mesh item.
// Without a value object the item gets neither a composition nor a position.
void VoxelMeshObject::Initialize(const Ref<BaseVoxelMeshValueObject>& vo, const Ref<ChunkManager>& chunkManager,
                                 const Ref<BaseCatalogItemValueObject>& catalogItem,
                                 const Ref<BaseCatalogItemValueObject>& skin) {
    pIsReady = false;
    pVO = vo;
    mBaseCatalogItem = catalogItem;
    mSkin = skin;
    mChunkManager = chunkManager;
    const Ref<BaseCatalogItemValueObject>& animationSource = skin ? skin : catalogItem;
    if (animationSource && !animationSource->AnimationGroupId.empty()) {
        mAnimationLookupName = animationSource->AnimationGroupId;
    }
    pVoxelMeshCatalogItem = As<BaseVoxelMeshCatalogItemValueObject>(catalogItem);
    if (!pVoxelMeshCatalogItem) {
        pVoxelMeshCatalogItem = As<BaseVoxelMeshCatalogItemValueObject>(skin);
    }
    const Ref<VoxelMeshOrientationData> orientations =
        pVoxelMeshCatalogItem ? pVoxelMeshCatalogItem->OrientationData() : nullptr;
    pComposition = orientations && vo ? orientations->GetVoxelComposition(vo->Face, vo->Rotation) : nullptr;
    RefreshPosition();
    // Must be set before RefreshRotation, which does nothing without a reference mesh.
    mReferenceMesh = mDynamicMesh;
    RefreshRotation();
    addChild(mDynamicMesh);
    const Ref<BaseCatalogItemValueObject>& viewItem = skin ? skin : catalogItem;
    if (viewItem) {
        mViewId = viewItem->Get3DPreviewViewId();
        // An empty skeleton id becomes no value at all, as LoadView chooses the kind of load by
        // whether there is one.
        mSkeletonId = viewItem->SkeletonId.empty() ? std::nullopt : std::optional(viewItem->SkeletonId);
    }
    mDynamicMesh->loaded()->add(Bind(this, &VoxelMeshObject::OnMeshLoaded));
    mDynamicMesh->error()->add(Bind(this, &VoxelMeshObject::OnMeshError));
}

Ref<Pivot3D> VoxelMeshObject::GetDynamicMesh() const {
    return mDynamicMesh;
}

void VoxelMeshObject::setColors(const std::optional<std::vector<uint32_t>>& colors) {
    if (mDynamicMesh) {
        mDynamicMesh->setColors(colors);
    }
}

void VoxelMeshObject::setMaterialParameters(const Ref<MaterialParameters>& parameters) {
    mMaterialParameters = parameters;
    if (mDynamicMesh) {
        mDynamicMesh->pMaterialParameters = parameters;
    }
}

Ref<ChunkManager> VoxelMeshObject::chunkManager() const {
    return mChunkManager.lock();
}

// The signal is taken only when someone first asks for it, so an item without listeners costs
// none. The returned reference is to the member itself and reads null after OnDispose.
const Ref<VoxelMeshObject::CompositionSignal>& VoxelMeshObject::compositionChanged() {
    if (!mCompositionChanged) {
        mCompositionChanged = CompositionSignal::getSignal();
    }
    return mCompositionChanged;
}

// Listeners are told last, so they find the item already moved and turned. A null composition puts
// the item back on its anchor cell but leaves the rotation as it was.
void VoxelMeshObject::ChangeComposition(const Ref<VoxelComposition>& newComp) {
    pComposition = newComp;
    RefreshPosition();
    RefreshRotation();
    if (mCompositionChanged && !mCompositionChanged->isEmpty()) {
        mCompositionChanged->dispatch();
    }
}

void VoxelMeshObject::RefreshPosition() {
    // An item without a composition for its face and rotation has no pivot; it stays on its anchor cell.
    const Ref<ChunkManager> world = mChunkManager.lock();
    if (!pVO || !world || !world->pVoxelsConfig) {
        return;
    }
    const double grid = world->pVoxelsConfig->pGridSize;
    const double offsetX = pComposition ? pComposition->pOffsetX : 0;
    const double offsetY = pComposition ? pComposition->pOffsetY : 0;
    const double offsetZ = pComposition ? pComposition->pOffsetZ : 0;
    // Offsets count in cells and are added before scaling: with a grid of 50, a GridX of 3 and an
    // offset of 0.5 give x = 175.
    setPosition((pVO->GridX + offsetX) * grid, (pVO->GridY + offsetY) * grid, (pVO->GridZ + offsetZ) * grid);
    // Keeps pPosition in step with the node, since the loading effect is placed by it.
    getPosition(pPosition, false);
}

// Turns the reference mesh and not this object, so it has to run again whenever another mesh
// becomes the reference; OnMeshLoaded sees to that.
void VoxelMeshObject::RefreshRotation() {
    if (!pComposition || !mReferenceMesh) {
        return;
    }
    Utils::RotateMeshByOrder(mReferenceMesh, pComposition->pRotationOrder, pComposition->pRotX, pComposition->pRotY,
                             pComposition->pRotZ);
}

// Before the item has been seen only the id is stored, and OnFirstTimeVisible loads it. The retry
// is stopped because it was started for the previous id.
void VoxelMeshObject::ChangeView(const std::string& resourceId) {
    pIsReady = false;
    mViewId = resourceId;
    StopModelRetry();
    // Once seen, the new model replaces the old one in place: no loading effect, no skeleton.
    if (mHasBeenVisibleOnce && mDynamicMesh) {
        mDynamicMesh->Load(mViewId);
    }
}

// Keeps a later first sight from loading anything; a model that is already there is not removed.
void VoxelMeshObject::LeaveModelOut() {
    StopModelRetry();
    mViewId.clear();
    mSkeletonId.reset();
}

// A given mesh counts as loaded: it goes through the same steps as the item's own model, and the
// item becomes ready by it.
void VoxelMeshObject::setReferenceMesh(const Ref<Pivot3D>& mesh) {
    mReferenceMesh = mesh;
    if (mesh) {
        OnMeshLoaded();
    }
}

void VoxelMeshObject::Reset() {
    RefreshPosition();
    RefreshRotation();
    GameObject::Reset();
}

void VoxelMeshObject::OnFirstTimeVisible() {
    if (!mDynamicMesh || mViewId.empty() || pIsReady) {
        return;
    }
    if (useParticlesWhileLoading()) {
        // Shown before the load starts, so that a load that answers at once finds the effect and
        // removes it.
        ShowLoadingEffect();
    }
    LoadView();
}

// Callers must have checked that mDynamicMesh is not null.
void VoxelMeshObject::LoadView() {
    if (mSkeletonId) {
        mDynamicMesh->LoadWithSkeleton(mViewId, *mSkeletonId);
    } else {
        mDynamicMesh->Load(mViewId);
    }
}

// The retry object is made at the first error and used again for later ones. While it is at work
// the loading effect stays, until OnMeshLoaded removes it.
void VoxelMeshObject::OnMeshError(const Ref<DynamicMesh>& /*mesh*/) {
    if (pDisposed || mViewId.empty()) {
        return;
    }
    if (!mModelRetry) {
        // Weak, so that an item its owner lets go without disposing is not kept by the retry that it holds.
        const Weak<VoxelMeshObject> weak{Ref<VoxelMeshObject>(this)};
        mModelRetry = New<ModelRetry>(Callback<void()>([weak] {
            if (const Ref<VoxelMeshObject> item = weak.lock()) {
                item->OnModelRetried();
            }
        }));
    }
    if (!mModelRetry->Start(mViewId, false)) {
        // A model that can never come leaves the item without one, not under a loading effect for the whole stay.
        RemoveLoadingEffect();
        return;
    }
    LogWarn("item model {} cannot be loaded; asking for it again", mViewId);
}

void VoxelMeshObject::OnModelRetried() {
    if (pDisposed || !mDynamicMesh || pIsReady) {
        return;
    }
    // Keeps the item alive to the end of the call, even if a handler run by the load drops the
    // last other reference.
    Ref<VoxelMeshObject> self(this);
    // The model node still names the model that failed, and would take a load of the same one for no change.
    mDynamicMesh->Clean();
    LoadView();
}

void VoxelMeshObject::StopModelRetry() {
    if (mModelRetry) {
        mModelRetry->Stop();
    }
}

// At most one effect exists at a time. Without a layout it fills one cell, and without a world a
// cell counts as 1.
void VoxelMeshObject::ShowLoadingEffect() {
    if (mLoadingParticle || !pVoxelMeshCatalogItem) {
        return;
    }
    const Ref<ChunkManager> world = mChunkManager.lock();
    const Ref<VoxelLayoutConfig> layout = pVoxelMeshCatalogItem->Layout();
    const double grid = world && world->pVoxelsConfig ? world->pVoxelsConfig->pGridSize : 1;
    // The effect fills the box of the item's cells.
    const double width = layout ? layout->pWidth * grid : grid;
    const double height = layout ? layout->pHeight * grid : grid;
    const double depth = layout ? layout->pDepth * grid : grid;
    // The effect is raised by half its height: a layout 3 cells high with a grid of 50 is 150
    // high, so it sits 75 above the item's position.
    mLoadingParticle = ParticleManager::GetInstance()->SpawnParticleAt(pPosition.x, pPosition.y + height / 2,
                                                                       pPosition.z, std::string(LOADING_EFFECT), false);
    if (mLoadingParticle) {
        if (const Ref<IParticleHandler> handler = mLoadingParticle->handler()) {
            handler->setArea(width, height, depth);
        }
    }
}

void VoxelMeshObject::RemoveLoadingEffect() {
    if (mLoadingParticle) {
        ParticleManager::GetInstance()->RemoveParticle(mLoadingParticle);
        mLoadingParticle = nullptr;
    }
}

void VoxelMeshObject::OnMeshLoaded() {
    RemoveLoadingEffect();
    StopModelRetry();
    std::vector<Ref<Pivot3D>>& nodes = NodeCollectionScratch();
    nodes.clear();
    Utils::GetKorvaneChildrenByClass(mReferenceMesh, nullptr, nodes);
    // The list leaves the shared scratch before the nodes are visited, so a collection started
    // from within the loop cannot change what is being iterated.
    const std::vector<Ref<Pivot3D>> visited = std::move(nodes);
    nodes.clear();
    for (const Ref<Pivot3D>& node : visited) {
        OnProccessChildren(node);
    }
    if (pAnimationController) {
        pAnimationController->Stop();
    }
    RefreshRotation();
    if (mBaseCatalogItem && mDynamicMesh) {
        // Set before DispatchReady, so that whatever this call sets off can still choose other
        // colours.
        mDynamicMesh->setColors(mBaseCatalogItem->DefaultColors());
    }
    DispatchReady();
}

void VoxelMeshObject::OnProccessChildren(const Ref<Pivot3D>& mesh) {
    // The item's layer is added to the node's own, which keeps the order between nodes: with an
    // mLayer of 10, layers 1 and 2 become 11 and 12. Being relative, it adds up if the same node
    // is passed twice.
    mesh->setLayer(mesh->layer() + mLayer, false);
    // Only nodes with at least one frame are registered for animation, and only when the item or
    // its skin named an animation group.
    if (!mAnimationLookupName || mesh->frameCount() < 1 || !pAnimationController) {
        return;
    }
    const auto* animations = CatalogsModel::pMeshAnimationsCatalog->GetAnimationsFor(*mAnimationLookupName);
    if (!animations) {
        return;
    }
    auto node = New<MeshAnimationNode>(mesh);
    for (const auto& animation : *animations) {
        node->RegisterAnimation(animation);
    }
    pAnimationController->RegisterNode(node);
}

// The controller goes before the mesh it was built on. The cleared members also serve as guards:
// OnModelRetried, setColors and RefreshPosition return early once theirs are gone.
void VoxelMeshObject::OnDispose() {
    pVoxelMeshCatalogItem = nullptr;
    mBaseCatalogItem = nullptr;
    mSkin = nullptr;
    mAnimationLookupName.reset();
    mChunkManager.reset();
    mReferenceMesh = nullptr;
    pComposition = nullptr;
    pVO = nullptr;
    if (pAnimationController) {
        pAnimationController->Dispose();
        pAnimationController = nullptr;
    }
    if (mDynamicMesh) {
        mDynamicMesh->Dispose();
        mDynamicMesh = nullptr;
    }
    mMaterialParameters = nullptr;
    // An item disposed while still loading has its effect up, and no load will come to remove it.
    RemoveLoadingEffect();
    // The member is emptied first, so anything that Dispose sets off finds no retry to stop or
    // start.
    if (const Ref<ModelRetry> retry = std::exchange(mModelRetry, nullptr)) {
        retry->Dispose();
    }
    if (mCompositionChanged) {
        CompositionSignal::releaseSignal(mCompositionChanged);
        mCompositionChanged = nullptr;
    }
}

}  // namespace tl
