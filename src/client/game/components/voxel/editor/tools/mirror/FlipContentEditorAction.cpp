/*
 * Mirrors the content along X, through the robot if there is one and otherwise on the chunks
 * directly.
 */
#include "client/game/components/voxel/editor/tools/mirror/FlipContentEditorAction.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/utils/voxel/managers/RobotChunkManager.h"

namespace tl {

FlipContentEditorAction::FlipContentEditorAction(Ref<RobotAvatar> robot) : mRobot(std::move(robot)) {
    // Takes over the robot's chunk manager at once, because undo needs both the robot and the
    // manager.
    if (mRobot && mRobot->pChunkManager) {
        mChunkManager = mRobot->pChunkManager;
    }
}

Ref<BaseEditorAction> FlipContentEditorAction::FromByteArray(ByteArray& /*bytes*/,
                                                             const EditorActionReadContext& /*context*/) {
    // The step has no data to read, and a step made this way has no robot, so it mirrors the
    // chunks only.
    return New<FlipContentEditorAction>();
}

bool FlipContentEditorAction::ApplyToContent(ChunkManager& chunks) {
    if (mRobot) {
        mRobot->MirrorX();
    } else {
        chunks.MirrorX();
    }
    return true;
}

void FlipContentEditorAction::OnUndo() {
    // Without a robot or a manager, the undo of the base class does the work.
    if (!mRobot || !mChunkManager) {
        BaseWholeContentEditorAction::OnUndo();
        return;
    }
    // Mirroring twice gives the body back; the weapon, which the stored body does not hold, goes back with it.
    mRobot->MirrorX();
    mChunkManager->ProcessAllNow();
}

void FlipContentEditorAction::OnDispose() {
    BaseWholeContentEditorAction::OnDispose();
    mRobot = nullptr;
}

}  // namespace tl
