/*
 * Builds the flip step, choosing between mirroring a whole robot and mirroring only the content's
 * chunks.
 */
#include "client/game/components/voxel/editor/tools/mirror/BaseFlipContentTool.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/editor/tools/mirror/FlipContentEditorAction.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/voxel/managers/RobotChunkManager.h"

namespace tl {

Ref<GameAction> BaseFlipContentTool::selectedGameAction() const {
    return GameAction::FLIP_TOOL_SELECTED;
}

Ref<BaseEditorAction> BaseFlipContentTool::getAction() {
    // In the robot editor the content is the robot's body, which carries the weapon.
    const Ref<EditorScene> scene = mEditorScene.lock();
    Ref<RobotAvatar> robot = scene ? scene->pMainUserRobot : nullptr;
    // The robot counts only if its chunk manager is the very one being edited. Otherwise the step
    // would flip the robot while the edited content stayed as it was; with null it mirrors the
    // scene's chunks.
    if (robot && (!robot->pChunkManager || Ref<ChunkManager>(robot->pChunkManager) != scene->chunkManager())) {
        robot = nullptr;
    }
    return New<FlipContentEditorAction>(robot);
}

}  // namespace tl
