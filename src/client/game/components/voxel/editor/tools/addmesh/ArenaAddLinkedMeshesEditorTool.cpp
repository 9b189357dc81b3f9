/*
 * Pairs up placed items by finding one that still has no partner and passing its cell to the next
 * add step. The answer is worked out afresh from the world each time, with the last placed item
 * only as a first guess, so undo, removal and co-editors' steps need no notice to this tool. The
 * marker follows the same answer: it is refreshed on entry, after a placement and on each update,
 * and taken off the view on exit.
 */
#include "client/game/components/voxel/editor/tools/addmesh/ArenaAddLinkedMeshesEditorTool.h"

#include <algorithm>
#include <utility>

#include "client/config/VoxelConfig.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/components/voxel/editor/tools/addmesh/ArenaMeshEditorActions.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/utils/voxel/IntVector.h"
#include "client/utils/voxel/VoxelComposition.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"

namespace tl {

ArenaAddLinkedMeshesEditorTool::ArenaAddLinkedMeshesEditorTool(const Ref<Arena>& world, const Ref<EditorScene>& scene,
                                                               std::string markerMesh)
    : ArenaAddWorldItemEditorTool(world, scene), mMarkerMesh(std::move(markerMesh)) {}

// Both paths demand an item without a link, so a finished pair is never offered again. The
// remembered item may be of another kind than the one now selected, which GetAction checks.
Ref<VoxelMeshObject> ArenaAddLinkedMeshesEditorTool::waiting() const {
    const Ref<Arena> world = mWorld.lock();
    if (!world) {
        return nullptr;
    }
    // The item placed last waits, unless it was undone, removed or linked meanwhile; then any lone item of the kind
    // does, as one whose partner was undone.
    const Ref<VoxelMeshObject> last = mWaiting.lock();
    // An undone or removed mesh can still be alive in someone's hands, so the weak reference alone
    // proves nothing; the world must still have this very mesh at its cell.
    if (last && last->pVO && !last->pVO->IsConnectedToOtherObject() &&
        world->GetMeshAt(last->pVO->GridX, last->pVO->GridY, last->pVO->GridZ) == last) {
        return last;
    }
    // The search needs a kind to look for; before a world item has been selected there is none,
    // and nothing waits.
    const auto kind = As<WorldItemCatalogItemValueObject>(mLastCatalogItem);
    if (!kind) {
        return nullptr;
    }
    // The first match in the world's object order wins when several lone items of the kind exist.
    for (const Ref<GameObject>& child : world->gameObjects()) {
        const auto placed = As<VoxelMeshObject>(child);
        const auto item = placed ? As<WorldItemCatalogItemValueObject>(placed->baseCatalogItem()) : nullptr;
        if (item && item->Type == kind->Type && placed->pVO && !placed->pVO->IsConnectedToOtherObject()) {
            return placed;
        }
    }
    return nullptr;
}

Ref<BaseEditorAction> ArenaAddLinkedMeshesEditorTool::GetAction(const Ref<BaseVoxelMeshCatalogItemValueObject>& item,
                                                                const Ref<VoxelRayCastResult>& pick) {
    const auto worldItem = As<WorldItemCatalogItemValueObject>(item);
    if (!worldItem) {
        return nullptr;
    }
    const Ref<VoxelMeshObject> first = waiting();
    const auto firstItem = first ? As<WorldItemCatalogItemValueObject>(first->baseCatalogItem()) : nullptr;
    // Only items of the same Type pair up. Otherwise the new item is placed alone, and its step
    // names no partner.
    if (!firstItem || firstItem->Type != worldItem->Type) {
        return ArenaAddWorldItemEditorTool::GetAction(item, pick);
    }
    // The partner travels as its grid cell rather than as a reference, because the step can be
    // written to bytes and run where only the coordinates mean something.
    return New<ArenaAddMeshEditorAction>(worldItem, pick->toAddTileX(), pick->toAddTileY(), pick->toAddTileZ(),
                                         pick->face, mCompositionIndex, first->pVO->GridX, first->pVO->GridY,
                                         first->pVO->GridZ);
}

void ArenaAddLinkedMeshesEditorTool::OnPlaced(const Ref<BaseEditorAction>& step) {
    const auto added = As<ArenaAddMeshEditorAction>(step);
    const Ref<VoxelMeshObject> placed = added ? added->mesh() : nullptr;
    // A placement that completed a pair clears the memory. The marker may still show afterwards,
    // if waiting() finds another lone item of the kind.
    mWaiting = placed && placed->pVO && !placed->pVO->IsConnectedToOtherObject() ? placed : nullptr;
    showMarker(static_cast<bool>(waiting()));
}

bool ArenaAddLinkedMeshesEditorTool::markerShown() const {
    return mMarker && mMarker->parent();
}

// Safe to repeat on every update: the mesh is made once, attached only when it has no parent, and
// otherwise just moved. Hiding detaches it but keeps it for the next time.
void ArenaAddLinkedMeshesEditorTool::showMarker(bool shown) {
    const Ref<VoxelMeshObject> first = waiting();
    const Ref<EditorScene> scene = mEditorScene.lock();
    if (!shown || !first || !scene || !scene->pKorvaneView || !mChunkManager || !mChunkManager->pVoxelsConfig) {
        if (mMarker && mMarker->parent()) {
            mMarker->parent()->removeChild(mMarker);
        }
        return;
    }
    if (!mMarker) {
        mMarker = New<DynamicMesh>(mMarkerMesh, 0);
        mMarker->Load(mMarkerMesh);
    }
    if (!mMarker->parent()) {
        scene->pKorvaneView->addChild(mMarker);
    }
    const double grid = mChunkManager->pVoxelsConfig->pGridSize;
    Vec3 corner;
    mChunkManager->ToWorldPosition(first->pVO->GridX, first->pVO->GridY, first->pVO->GridZ, &corner);
    // Over the middle of the item's footprint, clear of its top.
    double centreX = 0.5;
    double centreZ = 0.5;
    // Without a footprint the item counts as one cell. With cells at pY 0 and 1, top becomes 2 and
    // the marker floats at 2 + 0.75 = 2.75 cells above the corner, times the grid size.
    double top = 1;
    if (const Ref<VoxelComposition>& footprint = first->pComposition) {
        centreX = footprint->pOffsetX;
        centreZ = footprint->pOffsetZ;
        for (const Ref<IntVector>& cell : footprint->cells()) {
            top = std::max(top, static_cast<double>(cell->pY + 1));
        }
    }
    mMarker->setPosition(corner.x + grid * centreX, corner.y + grid * (top + MARKER_GAP), corner.z + grid * centreZ);
    mMarker->setScale(grid, grid, grid);
}

void ArenaAddLinkedMeshesEditorTool::Update(double time, double deltaTime) {
    ArenaAddWorldItemEditorTool::Update(time, deltaTime);
    showMarker(static_cast<bool>(waiting()));
}

void ArenaAddLinkedMeshesEditorTool::OnEnter() {
    ArenaAddWorldItemEditorTool::OnEnter();
    showMarker(static_cast<bool>(waiting()));
}

void ArenaAddLinkedMeshesEditorTool::OnExit() {
    showMarker(false);
}

void ArenaAddLinkedMeshesEditorTool::OnDispose() {
    ArenaAddWorldItemEditorTool::OnDispose();
    if (mMarker) {
        // Hiding needs nothing but the marker, so it still works after the base class has been
        // disposed; the marker must leave its parent before it is disposed.
        showMarker(false);
        mMarker->Dispose();
        mMarker = nullptr;
    }
}

}  // namespace tl
