/*
 * Checks a tap, runs a fill step from it and hands the step on only if it changed something. The
 * step is executed here, before pActionExecuted passes it to its listeners, so they receive work
 * already done.
 */
#include "client/game/components/voxel/editor/tools/filllayer/BaseFillLayerTool.h"

#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/components/voxel/editor/ChunkBaseEditor.h"
#include "client/game/components/voxel/editor/tools/filllayer/BaseFillLayerAction.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"

namespace tl {

BaseFillLayerTool::BaseFillLayerTool(const Ref<EditorScene>& scene) : BaseTapEditorTool(scene) {}

Ref<GameAction> BaseFillLayerTool::selectedGameAction() const {
    return GameAction::FILL_LAYER_SELECTED;
}

bool BaseFillLayerTool::isCompatible(const Ref<Object>& item) const {
    return As<BaseBlockCatalogItemValueObject>(item) != nullptr;
}

void BaseFillLayerTool::OnEnter() {
    SelectNextAvailableBlock();
}

void BaseFillLayerTool::OnTap(const Ref<VoxelRayCastResult>& result) {
    const Ref<BaseBlockCatalogItemValueObject> block = selectedBlock();
    if (!block || !result || !result->hit || !mChunkManager) {
        return;
    }
    // The free cell beside the picked face, the same one from which the step built below starts.
    const int32_t x = result->toAddTileX();
    const int32_t y = result->toAddTileY();
    const int32_t z = result->toAddTileZ();
    // The grid test comes first, so the voxel is read only for a cell inside the grid. A taken
    // start cell ends the tap before a step is created.
    if (!mChunkManager->IsInsideGrid(x, y, z) ||
        mChunkManager->GetVoxelInTile(x, y, z) != ChunkConstants::VOXEL_TYPE_NOT_VISIBLE) {
        return;
    }
    const Ref<BaseEditorAction> step = New<BaseFillLayerAction>(*result, block->TileId, currentColor());
    step->Execute();
    // Whether anything was written is known only after Execute. A step without effect is disposed
    // here and announced to nobody.
    if (!step->pReady) {
        step->Dispose();
        return;
    }
    GameAction::FILL_LAYER_ACTION->Dispatch();
    pActionExecuted->dispatch(step);
}

}  // namespace tl
