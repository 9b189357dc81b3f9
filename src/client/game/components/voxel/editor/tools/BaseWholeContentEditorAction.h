#pragma once

#include "base/Bytes.h"
#include "client/game/components/voxel/editor/tools/BaseEditorAction.h"

namespace tl {

/// The base of the steps that change the whole voxel world at once (fill all, delete all, flip, terrain): it keeps
/// the world's stored form from before the change, and its undo puts that back and rebuilds every chunk.
class BaseWholeContentEditorAction : public BaseEditorAction {
public:
    using BaseEditorAction::BaseEditorAction;

    bool finishesAnimationsFirst() const override { return true; }
    bool changesItemCounts() const override { return true; }
    bool hidesChangeTool() const override { return true; }

protected:
    /// Changes the world; answers false when it found nothing to do.
    virtual bool ApplyToContent(ChunkManager& chunks) = 0;

    void OnExecute() final;
    void OnUndo() override;
    void OnDispose() override;

private:
    Bytes mBefore;
    bool mKept = false;
};

}  // namespace tl
