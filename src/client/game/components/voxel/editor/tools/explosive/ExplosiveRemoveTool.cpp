/*
 * Turns a single tap on a block or a placed mesh into a blast centred on its cell. Both handlers
 * end in explodeAt, which makes the action, executes it, passes it on through pActionExecuted and
 * plays the sound. The blast's radius is worked out anew for each tap, from the brush and the game
 * parameters.
 */
#include "client/game/components/voxel/editor/tools/explosive/ExplosiveRemoveTool.h"

#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/components/voxel/editor/ChunkBaseEditor.h"
#include "client/game/components/voxel/editor/MeshRayCastResult.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/components/voxel/editor/tools/explosive/ExplosiveRemoveEditorAction.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"

namespace tl {

ExplosiveRemoveTool::ExplosiveRemoveTool(const Ref<EditorScene>& scene) : BaseRemoveEditorTool(scene) {}

Ref<GameAction> ExplosiveRemoveTool::selectedGameAction() const {
    return GameAction::DYNAMITE_TOOL_SELECTED;
}

// A brush of 2 with an extra of 1 gives 3. Without a brush the size counts as 1, and without game
// parameters the extra is 0. No upper limit is applied here; the action's constructor clamps the
// value.
int32_t ExplosiveRemoveTool::radius() const {
    const int32_t extra = CatalogsModel::pGameParameters ? CatalogsModel::pGameParameters->pExplosionSize : 0;
    return (mConfig ? mConfig->pSize : 1) + extra;
}

void ExplosiveRemoveTool::OnAddListeners() {
    if (mChunkEditor && !mChunkEditor->pDisposed) {
        mChunkEditor->pSingleMeshSignal->add(Bind(this, &ExplosiveRemoveTool::onSingleMesh));
        mChunkEditor->pSingleVoxelSignal->add(Bind(this, &ExplosiveRemoveTool::onSingleVoxel));
    }
}

void ExplosiveRemoveTool::OnRemoveListeners() {
    if (mChunkEditor && !mChunkEditor->pDisposed) {
        mChunkEditor->pSingleMeshSignal->remove(Bind(this, &ExplosiveRemoveTool::onSingleMesh));
        mChunkEditor->pSingleVoxelSignal->remove(Bind(this, &ExplosiveRemoveTool::onSingleVoxel));
    }
}

void ExplosiveRemoveTool::onSingleVoxel(const Ref<VoxelRayCastResult>& result, const GestureState& /*state*/) {
    if (!result || !result->hit || result->type == ChunkConstants::VOXEL_TYPE_NOT_VISIBLE) {
        return;
    }
    // The offset is applied to the result itself, so it must come before the tile fields are read.
    OffsetResultBasedOnCamera(*result);
    explodeAt(result->tileX, result->tileY, result->tileZ);
}

// The centre is the grid cell stored in the item's value object, not the point of the mesh that
// was tapped. An item without a value object has no such cell and is ignored.
void ExplosiveRemoveTool::onSingleMesh(const Ref<MeshRayCastResult>& result, const GestureState& /*state*/) {
    const Ref<VoxelMeshObject> item = result ? As<VoxelMeshObject>(result->pMesh) : nullptr;
    if (item && item->pVO) {
        explodeAt(item->pVO->GridX, item->pVO->GridY, item->pVO->GridZ);
    }
}

void ExplosiveRemoveTool::explodeAt(int32_t x, int32_t y, int32_t z) {
    const Ref<BaseEditorAction> step = New<ExplosiveRemoveEditorAction>(x, y, z, radius());
    // Executed before the dispatch, so that listeners receive a step whose blocks are already
    // gone.
    step->Execute();
    pActionExecuted->dispatch(step);
    GameAction::ERASE_ACTION->Dispatch();
    PlayEditorSound(SOUND_BLAST);
}

}  // namespace tl
