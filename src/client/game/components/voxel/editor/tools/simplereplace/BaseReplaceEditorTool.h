#pragma once

#include <cstdint>

#include "client/game/components/voxel/editor/tools/BaseEditorTool.h"

namespace tl {

class BaseReplaceVoxelEditorAction;
class GestureState;

/// The replace tool: the blocks under the finger turn into the selected block in the bar's colour, along a whole
/// drag, as one undo step.
class BaseReplaceEditorTool final : public BaseEditorTool {
public:
    static constexpr const char* SOUND_REPLACE = "sound.editor.add_block";
    static constexpr const char* SOUND_REPLACE_LOOP = "sound.editor.vehicle_place_block_cont_01";

    explicit BaseReplaceEditorTool(const Ref<EditorScene>& scene);

    bool isCompatible(const Ref<Object>& item) const override;

protected:
    void OnAddListeners() override;
    void OnRemoveListeners() override;
    void OnDispose() override;

private:
    void onVoxelPick(const Ref<VoxelRayCastResult>& result, const GestureState& state);
    void onGestureBegan();
    void onGestureChanged();
    void onGestureEnded();
    void onGestureCanceled();
    /// Whether the cube at the shifted cell holds a block that the selection would change.
    bool HasAreaChanged(const VoxelRayCastResult& result, int32_t tileId, int32_t color) const;
    void executePending();
    void forgetGesture();

    bool mHasChanged = false;
    Ref<BaseReplaceVoxelEditorAction> mGestureStep;
    Ref<BaseReplaceVoxelEditorAction> mPendingStep;
    int32_t mLastX = -1;
    int32_t mLastY = -1;
    int32_t mLastZ = -1;
    Ref<SoundPlayer> mLoopPlayer;
};

}  // namespace tl
