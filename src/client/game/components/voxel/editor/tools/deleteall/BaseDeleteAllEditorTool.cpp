/*
 * Decides for each editor whether there is anything to delete, and supplies the step that does it.
 * Active voxels count in all three editors; the arena adds placed items and the vehicle adds
 * objects on the user's robot.
 */
#include "client/game/components/voxel/editor/tools/deleteall/BaseDeleteAllEditorTool.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/voxel/editor/tools/deleteall/DeleteAllEditorAction.h"
#include "client/game/scenes/editors/EditorScene.h"

namespace tl {

Ref<BaseEditorAction> BaseDeleteAllEditorTool::getAction() {
    return New<DeleteAllEditorAction>();
}

ArenaDeleteAllEditorTool::ArenaDeleteAllEditorTool(const Ref<EditorScene>& scene,
                                                   const Ref<BaseEditorState>& editorState)
    : BaseDeleteAllEditorTool(scene, editorState) {}

// Gives 0 without a scene or an arena, so callers need no check of their own.
int32_t ArenaDeleteAllEditorTool::placedItems() const {
    const Ref<EditorScene> scene = mEditorScene.lock();
    return scene && scene->pArena ? scene->pArena->CountChildren<VoxelMeshObject>() : 0;
}

bool ArenaDeleteAllEditorTool::enabled() const {
    return (mChunkManager && mChunkManager->pTotalActiveVoxels > 0) || placedItems() > 0;
}

// A world without blocks that still holds one placed item is not empty.
bool ArenaDeleteAllEditorTool::ValidateEmptyContent() const {
    return BaseDeleteAllEditorTool::ValidateEmptyContent() && placedItems() == 0;
}

bool VehicleDeleteAllEditorTool::enabled() const {
    const Ref<EditorScene> scene = mEditorScene.lock();
    // One object on the robot is enough to enable the tool, even with no active voxels.
    const bool weapon = scene && scene->pMainUserRobot && !scene->pMainUserRobot->gameObjects().empty();
    return (mChunkManager && mChunkManager->pTotalActiveVoxels > 0) || weapon;
}

bool PrefabDeleteAllEditorTool::enabled() const {
    return mChunkManager && mChunkManager->pTotalActiveVoxels > 0;
}

}  // namespace tl
