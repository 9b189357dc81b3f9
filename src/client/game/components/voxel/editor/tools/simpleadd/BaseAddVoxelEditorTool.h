#pragma once

#include <cstdint>

#include "client/game/components/voxel/editor/tools/simpleadd/BaseAddEditorTool.h"

namespace tl {

class BaseAddVoxelEditorAction;

/// The block tool: a press places the selected block's brush cube in the free cell beside the picked face, and a
/// drag goes on placing beside every face it crosses, as one undo step. The cube grows away from the face that was
/// hit; with `useOffset` it grows away from the camera instead, as the remove tool's does.
class BaseAddVoxelEditorTool : public BaseAddEditorTool {
public:
    static constexpr const char* SOUND_ADD = "sound.editor.add_block";

    BaseAddVoxelEditorTool(const Ref<EditorScene>& scene, bool useOffset);

    bool isCompatible(const Ref<Object>& item) const override;

protected:
    Ref<BaseEditorAction> OnActionAccepted(const Ref<Object>& item, const Ref<VoxelRayCastResult>& result,
                                           const GestureState& state) override;
    void OnEnter() override;
    void OnAddListeners() override;
    void OnRemoveListeners() override;
    void OnHide() override;
    /// The brush that a placement uses.
    virtual int32_t brushSize() const;

private:
    void onGestureCanceled();
    void endGesture();
    /// Whether this gesture placed the cell: a drag does not build on what it has just laid.
    bool placedThisGesture(int32_t x, int32_t y, int32_t z) const;

    bool mUseOffset;
    Ref<BaseAddVoxelEditorAction> mGestureStep;
};

/// The block tool of the world editor's easy mode: one block at a time, whatever the brush.
class EasyAddVoxelEditorTool final : public BaseAddVoxelEditorTool {
public:
    using BaseAddVoxelEditorTool::BaseAddVoxelEditorTool;

protected:
    int32_t brushSize() const override { return 1; }
};

}  // namespace tl
