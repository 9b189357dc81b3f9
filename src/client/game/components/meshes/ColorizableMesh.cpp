/*
 * Loads models that are coloured per instance, plays catalogue animations on them, and shows the
 * editors' two-colour backdrop. As a model's nodes are post-processed, its colourable materials
 * gather in one table shared by all these meshes; `OnMeshLoaded` moves them into the mesh's own
 * numbered slots and empties the table. `AnimatedColorizableMesh` registers its animated nodes
 * once the model is in, while `AnimatedMesh` does so node by node and therefore needs its
 * animations loaded before the model. The cycling kind adds a cycler on top of that controller.
 * Disposal hands the slot materials back to their pool and disposes controllers and cyclers.
 */
#include "client/game/components/meshes/ColorizableMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "client/app/GlobalData.h"
#include "client/game/components/materials/ColorizableMaterial3D.h"
#include "client/game/components/materials/Material3DUtils.h"
#include "client/game/components/materials/MaterialProvider.h"
#include "client/game/components/meshes/MeshAnimationController.h"
#include "client/game/components/meshes/MeshAnimationCycler.h"
#include "client/game/components/meshes/MeshAnimationNode.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/MeshAnimationCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/MeshAnimationCatalogItemValueObject.h"
#include "engine3d/Collider.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/materials/ShaderMaterial3D.h"

namespace tl {

namespace {

constexpr std::string_view ANIMATED_NODE_MARK = "Anim_";
constexpr int32_t BACKGROUND_LAYER = 1;
constexpr double INV_255 = 1.0 / 255.0;
constexpr double DEGREES_PER_RADIAN = 180 / std::numbers::pi;

/// The colourable materials of the model being post-processed, by lower-cased name; one model at a time.
std::unordered_map<std::string, Ref<ColorizableMaterial3D>>& WorkingTable() {
    // Allocated once and not freed, so no destructor runs on it at exit. It must be empty when a
    // model's post-processing starts, or that model would take over another one's materials.
    static auto* table = new std::unordered_map<std::string, Ref<ColorizableMaterial3D>>();
    return *table;
}

/// The first node whose name holds the mark: the root first, then children from the last to the first.
Ref<Pivot3D> FindMarkedNode(const Ref<Pivot3D>& root) {
    if (!root) {
        return nullptr;
    }
    if (root->name.find(ANIMATED_NODE_MARK) != std::string::npos) {
        return root;
    }
    const std::vector<Ref<Pivot3D>>& children = root->children();
    // Testing before the decrement lets an unsigned index count down to zero: three children are
    // visited as 2, 1, 0, and an empty list is not entered.
    for (size_t index = children.size(); index-- > 0;) {
        if (Ref<Pivot3D> found = FindMarkedNode(children[index])) {
            return found;
        }
    }
    return nullptr;
}

// The callers take a null list to mean that the group has no animations.
const MeshAnimationCatalogItemCollection::ClipList* ClipsOf(const std::string& groupId) {
    return CatalogsModel::pMeshAnimationsCatalog->GetAnimationsFor(groupId);
}

Ref<MeshAnimationNode> NodeWithClips(const Ref<Pivot3D>& node,
                                     const MeshAnimationCatalogItemCollection::ClipList& clips) {
    Ref<MeshAnimationNode> animated = New<MeshAnimationNode>(node);
    for (const Ref<MeshAnimationCatalogItemValueObject>& clip : clips) {
        animated->RegisterAnimation(clip);
    }
    return animated;
}

}  // namespace

ColorizableMesh::ColorizableMesh(std::string_view name, int32_t layer, bool allowMirroring)
    : DynamicMesh(name, layer, false, allowMirroring) {}

// Prepares one node of the model: shifts its layer by the mesh's base layer, collects its
// colourable materials, and takes its collider out of the scene. With several colliders in a
// model, `pPhysicsCollider` ends up as the last one met.
void ColorizableMesh::PostProcessLoadedMesh(const Ref<Pivot3D>& node) {
    node->setLayer(node->layer() + baseLayer(), false);
    if (Ref<Mesh3D> mesh = As<Mesh3D>(node)) {
        pSubMeshes.push_back(mesh);
        Material3DUtils::PostProcessMaterials(mesh, pMaterialParameters, nullptr, &WorkingTable());
    }
    pSubPivots.push_back(node);
    if (Ref<Collider> collider = node->collider()) {
        pPhysicsCollider = collider;
        // The collider is kept for the mesh's users but switched off and detached from both node
        // and scene, so the scene no longer tests against it.
        collider->enabled = false;
        node->setCollider(nullptr);
        if (const Ref<Scene3D>& scene = GlobalData::GetInstance()->scene3D()) {
            scene->removeCollider(collider);
        }
    }
}

void ColorizableMesh::OnMeshLoaded() {
    auto& table = WorkingTable();
    for (const auto& [name, material] : table) {
        if (material) {
            // The slot number comes from the material, not from the table's order, which is
            // unspecified for an unordered map.
            mSlots[material->colorNumber] = material;
            ++mTotalColorizableSurfaces;
        }
    }
    // Clearing drops the table's references and leaves it empty for the next model; the slots keep
    // the materials alive.
    table.clear();
    DynamicMesh::OnMeshLoaded();
}

// Slots count from 1 and the list from 0: with two materials numbered 1 and 2, the list {red,
// blue} paints slot 1 red and slot 2 blue. A number that no material carries is skipped, and its
// colour goes unused.
void ColorizableMesh::setColors(const std::optional<std::vector<uint32_t>>& colors) {
    if (!pIsLoaded || !colors || static_cast<int32_t>(colors->size()) != mTotalColorizableSurfaces) {
        return;
    }
    for (int32_t index = 0; index < mTotalColorizableSurfaces; ++index) {
        if (Ref<ColorizableMaterial3D> material = slot(index + 1)) {
            material->setColor((*colors)[static_cast<size_t>(index)]);
        }
    }
}

Ref<ColorizableMaterial3D> ColorizableMesh::slot(int32_t number) const {
    auto found = mSlots.find(number);
    return found == mSlots.end() ? nullptr : found->second;
}

// Hands the materials back to the pool of their class for other meshes to use, so the slots must
// be forgotten at once. Both `Clean` and `OnDispose` come here; a second call finds an empty map
// and releases nothing twice.
void ColorizableMesh::releaseSlots() {
    for (const auto& [number, material] : mSlots) {
        MaterialProvider::ReleaseMaterialInstance(material);
    }
    mSlots.clear();
    mTotalColorizableSurfaces = 0;
}

void ColorizableMesh::Clean() {
    releaseSlots();
    DynamicMesh::Clean();
}

void ColorizableMesh::OnDispose() {
    releaseSlots();
    DynamicMesh::OnDispose();
}

AnimatedColorizableMesh::AnimatedColorizableMesh(std::string animationGroupId, std::string_view name, int32_t layer)
    : ColorizableMesh(name, layer), pAnimationGroupId(std::move(animationGroupId)) {}

void AnimatedColorizableMesh::OnConstructed() {
    ColorizableMesh::OnConstructed();
    pAnimationController = New<MeshAnimationController>(Ref<DynamicMesh>(this));
}

// The slots are filled by the base first. The marked node is looked up even when the group has no
// clips, so `pAnimMesh` is set either way, or null if no name holds the mark.
void AnimatedColorizableMesh::OnMeshLoaded() {
    ColorizableMesh::OnMeshLoaded();
    const MeshAnimationCatalogItemCollection::ClipList* clips = ClipsOf(pAnimationGroupId);
    pAnimMesh = FindMarkedNode(mesh());
    // The controller is null after `Dispose`, in which case there is nothing to register with.
    if (!clips || !pAnimationController) {
        return;
    }
    if (pAnimMesh && pAnimMesh->frameCount() > 0) {
        pAnimationController->RegisterNode(NodeWithClips(pAnimMesh, *clips));
    }
    for (const Ref<Pivot3D>& node : pSubPivots) {
        // The marked node was dealt with above; passing over it here keeps it from being
        // registered twice.
        if (node != pAnimMesh && node->frameCount() > 0) {
            pAnimationController->RegisterNode(NodeWithClips(node, *clips));
        }
    }
}

void AnimatedColorizableMesh::Dispose() {
    // The field is emptied before the controller is disposed, so a repeated call finds null and
    // skips this step.
    if (Ref<MeshAnimationController> controller = std::exchange(pAnimationController, nullptr)) {
        controller->Dispose();
    }
    ColorizableMesh::Dispose();
}

AnimatedMesh::AnimatedMesh(std::string_view name, int32_t layer) : ColorizableMesh(name, layer) {}

void AnimatedMesh::LoadAnimationsFor(const Ref<BaseCatalogItemValueObject>& data) {
    mData = data;
    // A null item gives an empty group name instead of keeping the previous one.
    mAnimationGroupId = data ? data->AnimationGroupId : std::string();
    loadAnimations();
}

void AnimatedMesh::LoadAnimationsForNormalObject(const std::string& animationGroupId) {
    mAnimationGroupId = animationGroupId;
    loadAnimations();
}

// Starts over with a fresh controller, since the old one holds nodes registered with the previous
// clips. Nodes are not registered here: that happens in `PostProcessLoadedMesh`, so a model that
// is already loaded gets no animations from this call.
void AnimatedMesh::loadAnimations() {
    if (Ref<MeshAnimationController> previous = std::exchange(pAnimationController, nullptr)) {
        previous->Dispose();
    }
    pAnimationController = New<MeshAnimationController>(Ref<DynamicMesh>(this));
    pAnimationController->setBlockOtherAnimations(true);
    const MeshAnimationCatalogItemCollection::ClipList* clips = ClipsOf(mAnimationGroupId);
    mHasAnimations = clips != nullptr;
    // The mesh keeps its own list of clips, to be registered on each animated node as the model
    // comes in.
    mAnimations = clips ? *clips : std::vector<Ref<MeshAnimationCatalogItemValueObject>>();
}

void AnimatedMesh::PostProcessLoadedMesh(const Ref<Pivot3D>& node) {
    ColorizableMesh::PostProcessLoadedMesh(node);
    if (mHasAnimations && pAnimationController && node->frameCount() > 0) {
        pAnimationController->RegisterNode(NodeWithClips(node, mAnimations));
    }
}

void AnimatedMesh::OnDispose() {
    if (Ref<MeshAnimationController> controller = std::exchange(pAnimationController, nullptr)) {
        controller->Dispose();
    }
    ColorizableMesh::OnDispose();
}

AnimatedCyclerMesh::AnimatedCyclerMesh(std::string_view name, int32_t layer) : AnimatedMesh(name, layer) {}

void AnimatedCyclerMesh::LoadAnimationsFor(const Ref<BaseCatalogItemValueObject>& data) {
    AnimatedMesh::LoadAnimationsFor(data);
    renewCycler();
}

void AnimatedCyclerMesh::LoadAnimationsForNormalObject(const std::string& animationGroupId) {
    AnimatedMesh::LoadAnimationsForNormalObject(animationGroupId);
    renewCycler();
}

// Must follow the base class's loading, which replaces the controller: the cycler has to be built
// on the new controller, and the old cycler would still refer to the disposed one.
void AnimatedCyclerMesh::renewCycler() {
    if (Ref<MeshAnimationCycler> previous = std::exchange(mCycler, nullptr)) {
        previous->Dispose();
    }
    mCycler = MeshAnimationCycler::GetForType(pAnimationController, mData, mAnimationGroupId);
}

void AnimatedCyclerMesh::OnMeshLoaded() {
    AnimatedMesh::OnMeshLoaded();
    // The cycler waits until now because the controller gets its nodes only while the model is
    // being processed.
    if (mCycler) {
        mCycler->Start();
    }
}

void AnimatedCyclerMesh::OnDispose() {
    // The cycler goes before the base disposes the controller that it works on.
    if (Ref<MeshAnimationCycler> cycler = std::exchange(mCycler, nullptr)) {
        cycler->Dispose();
    }
    AnimatedMesh::OnDispose();
}

EditorBackgroundMesh::EditorBackgroundMesh() : DynamicMesh("scenario_back", BACKGROUND_LAYER) {}

void EditorBackgroundMesh::OnConstructed() {
    DynamicMesh::OnConstructed();
    // The material does not exist yet, so the colours are only stored here; `OnMeshLoaded` writes
    // them once there is one.
    setColors(FakeBackgroundColorsCatalogItemValueObject::GetDefaultColorsForOwnUser());
    Load(std::string(MODEL_ID));
}

void EditorBackgroundMesh::setColors(const std::optional<std::vector<uint32_t>>& colors) {
    // Fewer than two colours cannot fill both ends of the tube; such a list is ignored.
    if (!colors || colors->size() < 2) {
        return;
    }
    mColors = std::make_shared<const std::vector<uint32_t>>(*colors);
    applyColors();
}

// Called both when colours are set and when the model arrives. Whichever comes second finds
// material and colours present and does the writing, so the two may happen in either order.
void EditorBackgroundMesh::applyColors() {
    if (!mMaterial || !mColors) {
        return;
    }
    const auto write = [this](std::string_view parameter, uint32_t color) {
        std::vector<float> values(mMaterial->param(parameter).begin(), mMaterial->param(parameter).end());
        // Grows a short parameter to four values, filling with 1; a fourth value that is already
        // there is kept, as only the first three are overwritten. For example, 0xFF8000 becomes 1,
        // about 0.502, and 0.
        values.resize(std::max<size_t>(values.size(), 4), 1.0F);
        values[0] = static_cast<float>(((color >> 16) & 0xFF) * INV_255);
        values[1] = static_cast<float>(((color >> 8) & 0xFF) * INV_255);
        values[2] = static_cast<float>((color & 0xFF) * INV_255);
        mMaterial->setParam(parameter, values);
    };
    write("color_01", (*mColors)[0]);
    write("color_02", (*mColors)[1]);
}

void EditorBackgroundMesh::OnMeshLoaded() {
    mMaterial = nullptr;
    if (!pSubMeshes.empty() && !pSubMeshes.front()->surfaces.empty()) {
        Ref<Surface3D>& surface = pSubMeshes.front()->surfaces.front();
        if (Ref<ShaderMaterial3D> shared = As<ShaderMaterial3D>(surface->material)) {
            // Each backdrop has its own colours, so it takes its own copy of the model's material.
            mMaterial = As<ShaderMaterial3D>(shared->clone());
            // `surface` refers to the entry in the mesh's list, so this puts a copy in its place.
            // Setting the material on the original surface would change it for every other holder
            // of that surface.
            surface = surface->clone();
            surface->material = mMaterial;
        }
    }
    applyColors();
    DynamicMesh::OnMeshLoaded();
}

void EditorBackgroundMesh::OnDispose() {
    mMaterial = nullptr;
    mColors = nullptr;
    DynamicMesh::OnDispose();
}

void EditorBackgroundMesh::PlaceBehindStage() {
    // Raises the tube by 129 - 5 = 124, which brings its floor to -5, level with the stage's foot.
    setPosition(0, FLOOR_DEPTH - STAGE_FOOT_DEPTH, 0);
    setRotation(0, TURN_BEHIND_STAGE, 0);
}

void EditorBackgroundMesh::PlaceRoundView(double cameraX, double cameraZ, double reach) {
    const double cameraOut = std::hypot(cameraX, cameraZ);
    // The larger of the two demands wins. A camera 92 out with a reach of 150 needs a radius of 92
    // / 0.46 = 200, so the scale is 200 / 180, about 1.11. With a reach of 300 the scale is about
    // 1.67, and the camera stands less deep, at 0.31 of the radius.
    const double scale = std::max(reach, cameraOut / FIRST_CAMERA_DEPTH) / RADIUS;
    setScale(scale, scale, scale);
    // Scaling also stretches the floor's distance below the origin, so the lift grows with it and
    // the floor stays at height 0.
    setPosition(0, FLOOR_DEPTH * scale, 0);
    // The model's open side looks along -z; a turn by this heading points it at the camera.
    setRotation(0, std::atan2(-cameraX, -cameraZ) * DEGREES_PER_RADIAN, 0);
}

}  // namespace tl
