/*
 * Rebuilds the editor's hints from the arena's items in one walk, then only animates them.
 * `Refresh` clears the old hints, asks `PartnerOf` which item each one belongs to, and places
 * lines and arrows from the points that `AnchorOf` derives from the records' grid cells. `Update`
 * moves the dashes and arrows but reads no items, so a moved or turned item shows its new place
 * only after another `Refresh`. The scene and the arena are held weakly, and hints are left out
 * when either is gone.
 */
#include "client/game/arena/renderers/ArenaWorldItemConnectionRenderer.h"

#include <map>

#include "client/config/VoxelConfig.h"
#include "client/config/VoxelLayoutConfig.h"
#include "client/game/arena/renderers/CustomMovingArrow.h"
#include "client/game/arena/renderers/PooledDashedLineRenderer.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"

namespace tl {
namespace {

/// How far before an item's middle its arrow rests, in footprints.
constexpr double ARROW_LEAD = 0.6;

}  // namespace

// Scratch vector shared by all instances: `AddArrow` overwrites it for each arrow, so its value
// holds only within that call.
Vec3 ArenaWorldItemConnectionRenderer::ROTATION_HELPER;

// The line renderer's grid size reads `mVoxelConfig`, which works because the header declares that
// member first. The config is taken once, here: without an arena or chunk manager at this point
// `Refresh` draws nothing later either.
ArenaWorldItemConnectionRenderer::ArenaWorldItemConnectionRenderer(const Ref<Pivot3D>& scene, const Ref<Arena>& arena)
    : mScene(scene), mArena(arena),
      mVoxelConfig(arena && arena->pChunkManager ? arena->pChunkManager->pVoxelsConfig : nullptr),
      mLineRenderer(New<PooledDashedLineRenderer>(mVoxelConfig ? mVoxelConfig->pGridSize : 16, scene)),
      mArrowPool(std::make_unique<GenericPool<CustomMovingArrow>>()) {}

void ArenaWorldItemConnectionRenderer::Refresh() {
    // Clearing comes before the early returns, so switching to the easy mode or losing the arena
    // also takes away the hints already shown.
    Clean();
    const Ref<Arena> arena = mArena.lock();
    if (!arena || !mVoxelConfig) {
        return;
    }
    // The easy editing mode shows no hints.
    if (const Ref<ArenaCreatorScene> editor = ArenaCreatorScene::current(); editor && editor->IsOnEasyMode()) {
        return;
    }
    // Maps an item to the one that named it as partner, so that a pair naming each other gets one
    // line, not two. With A before B in the walk, A enters itself under B and finds nothing under
    // its own key; B then finds A, and the line runs from B to A.
    std::map<const VoxelMeshObject*, Ref<VoxelMeshObject>> namedBy;
    for (const Ref<GameObject>& child : arena->gameObjects()) {
        const auto item = As<VoxelMeshObject>(child);
        // `PartnerOf` and `AnchorOf` dereference the record unchecked, so items without one must
        // drop out here.
        if (!item || !item->pVO) {
            continue;
        }
        if (const Ref<VoxelMeshObject> partner = PartnerOf(*item)) {
            namedBy[partner.get()] = item;
        }
        const Vec3 anchor = AnchorOf(*item);
        const auto& catalog = item->pVoxelMeshCatalogItem;
        if (catalog && catalog->Rotate && catalog->ShowRotation) {
            AddArrow(*item, anchor);
        }
        const auto named = namedBy.find(item.get());
        if (named != namedBy.end()) {
            const Vec3 other = AnchorOf(*named->second);
            mLineRenderer->CreateLine(anchor.x, anchor.y, anchor.z, other.x, other.y, other.z);
        }
    }
}

void ArenaWorldItemConnectionRenderer::Clean() {
    if (mLineRenderer) {
        mLineRenderer->Clean();
    }
    for (size_t i = mActiveArrows.size(); i-- > 0;) {
        mActiveArrows[i]->removeFromParent();
        mArrowPool->release(mActiveArrows[i]);
    }
    mActiveArrows.clear();
}

void ArenaWorldItemConnectionRenderer::Update(double time, double delta) {
    if (mLineRenderer) {
        mLineRenderer->Update(time, delta);
    }
    for (size_t i = mActiveArrows.size(); i-- > 0;) {
        mActiveArrows[i]->Update(time, delta);
    }
}

void ArenaWorldItemConnectionRenderer::Dispose() {
    Clean();
    if (mLineRenderer) {
        mLineRenderer->Dispose();
        mLineRenderer = nullptr;
    }
    if (mArrowPool) {
        mArrowPool->dispose();
    }
    mActiveArrows.clear();
}

// The middle of the item's footprint, one cell above its base whatever the item's height. With a
// grid size of 16, no offset, GridX 3 and a width of 2, x is 48 + 16 = 64. An item without a
// layout counts as one cell by one.
Vec3 ArenaWorldItemConnectionRenderer::AnchorOf(const VoxelMeshObject& item) const {
    const VoxelConfig& config = *mVoxelConfig;
    const double g = config.pGridSize;
    const auto& catalog = item.pVoxelMeshCatalogItem;
    const Ref<VoxelLayoutConfig> layout = catalog ? catalog->Layout() : nullptr;
    const double w = layout ? layout->pWidth : 1;
    const double d = layout ? layout->pDepth : 1;
    const BaseVoxelMeshValueObject& record = *item.pVO;
    return Vec3(config.pOffsetTileXInUnits + record.GridX * g + w * g / 2,
                config.pOffsetTileYInUnits + record.GridY * g + g,
                config.pOffsetTileZInUnits + record.GridZ * g + d * g / 2);
}

Ref<VoxelMeshObject> ArenaWorldItemConnectionRenderer::PartnerOf(const VoxelMeshObject& item) const {
    // Not checked for null: `Refresh` holds a strong reference to the arena while it calls this.
    const Ref<Arena> arena = mArena.lock();
    // A connection stored in the item's own record wins over the catalogue's relation, which names
    // a kind of item by id rather than a cell.
    if (item.pVO->IsConnectedToOtherObject()) {
        return arena->GetMeshAt(item.pVO->ConnectedToGridX, item.pVO->ConnectedToGridY, item.pVO->ConnectedToGridZ);
    }
    const auto worldItem = As<WorldItemCatalogItemValueObject>(item.baseCatalogItem());
    if (worldItem && !worldItem->RelatesTo.empty()) {
        return arena->GetMeshByCatalogId(worldItem->RelatesTo);
    }
    return nullptr;
}

void ArenaWorldItemConnectionRenderer::AddArrow(const VoxelMeshObject& item, const Vec3& anchor) {
    const Ref<Pivot3D> scene = mScene.lock();
    if (!scene) {
        return;
    }
    const VoxelConfig& config = *mVoxelConfig;
    const double g = config.pGridSize;
    // The catalogue item must exist; `Refresh` calls this only after checking it.
    const Ref<VoxelLayoutConfig> layout = item.pVoxelMeshCatalogItem->Layout();
    const double w = layout ? layout->pWidth : 1;
    const double d = layout ? layout->pDepth : 1;
    const Ref<Pivot3D>& model = item.referenceMesh() ? item.referenceMesh() : item.GetDynamicMesh();
    model->getDir(ROTATION_HELPER, false);
    const Ref<CustomMovingArrow> arrow = mArrowPool->instantiate();
    scene->addChild(arrow);
    arrow->setArrowDirection(ROTATION_HELPER);
    // The lead scales with the footprint on each axis. Facing +z with a grid size of 16 and a
    // depth of 2, the arrow rests 32 * 0.6 = 19.2 units from the middle, just past the edge at 16.
    // Its height is one unit above the item's base, not the anchor's.
    arrow->place(anchor.x + ROTATION_HELPER.x * g * w * ARROW_LEAD,
                 config.pOffsetTileYInUnits + item.pVO->GridY * g + 1,
                 anchor.z + ROTATION_HELPER.z * g * d * ARROW_LEAD);
    mActiveArrows.push_back(arrow);
}

}  // namespace tl
