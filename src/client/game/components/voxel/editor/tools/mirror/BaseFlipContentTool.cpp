#include "client/game/components/voxel/editor/tools/mirror/BaseFlipContentTool.h"

#include "client/game/components/voxel/editor/tools/mirror/FlipContentEditorAction.h"
#include "client/utils/actions/GameAction.h"

namespace tl {

Ref<GameAction> BaseFlipContentTool::selectedGameAction() const {
    return GameAction::FLIP_TOOL_SELECTED;
}

Ref<BaseEditorAction> BaseFlipContentTool::getAction() {
    return New<FlipContentEditorAction>();
}

}  // namespace tl
