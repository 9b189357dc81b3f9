/*
 * Turns a selected world item and a picked cell into an add step, which the base tool asks for
 * through GetAction. Nothing is placed here, and the world is held weakly, so the tool does not
 * keep it alive.
 */
#include "client/game/components/voxel/editor/tools/addmesh/ArenaAddWorldItemEditorTool.h"

#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/components/voxel/editor/tools/addmesh/ArenaMeshEditorActions.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"

namespace tl {

ArenaAddWorldItemEditorTool::ArenaAddWorldItemEditorTool(const Ref<Arena>& world, const Ref<EditorScene>& scene)
    : BaseAddMeshEditorTool(scene, true, false), mWorld(world) {}

bool ArenaAddWorldItemEditorTool::isCompatible(const Ref<Object>& item) const {
    return static_cast<bool>(As<WorldItemCatalogItemValueObject>(item));
}

Ref<BaseEditorAction> ArenaAddWorldItemEditorTool::GetAction(const Ref<BaseVoxelMeshCatalogItemValueObject>& item,
                                                             const Ref<VoxelRayCastResult>& pick) {
    const auto worldItem = As<WorldItemCatalogItemValueObject>(item);
    if (!worldItem) {
        return nullptr;
    }
    // The step takes the cell to add to, not the cell that was hit, and leaves out the partner, so
    // the item stands alone.
    return New<ArenaAddMeshEditorAction>(worldItem, pick->toAddTileX(), pick->toAddTileY(), pick->toAddTileZ(),
                                         pick->face, mCompositionIndex);
}

}  // namespace tl
