#pragma once

#include "client/game/components/voxel/editor/tools/BaseEditorTool.h"

namespace tl {

class GestureState;

/// The base of the tools that act once per tap (or at the end of a drag) on the voxel or grid wall under it:
/// they hear the picker's single voxel signal between entering and leaving.
class BaseTapEditorTool : public BaseEditorTool {
public:
    using BaseEditorTool::BaseEditorTool;

protected:
    /// One tap's pick; the record is the picker's and valid during the call only.
    virtual void OnTap(const Ref<VoxelRayCastResult>& result) = 0;

    void OnAddListeners() override;
    void OnRemoveListeners() override;

private:
    void onSingleVoxel(const Ref<VoxelRayCastResult>& result, const GestureState& state);
};

}  // namespace tl
