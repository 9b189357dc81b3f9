#pragma once

#include "client/game/components/voxel/editor/tools/BaseExecutableTool.h"

namespace tl {

/// Flip: mirrors the content at once, without a question, and keeps the earlier steps undoable.
class BaseFlipContentTool final : public BaseExecutableTool {
public:
    using BaseExecutableTool::BaseExecutableTool;

    Ref<GameAction> selectedGameAction() const override;

protected:
    bool AsksFirst() const override { return false; }
    bool CleanQueue() const override { return false; }
    Ref<BaseEditorAction> getAction() override;
};

}  // namespace tl
