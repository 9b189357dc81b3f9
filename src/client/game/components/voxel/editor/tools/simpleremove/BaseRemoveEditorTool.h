#pragma once

#include <cstdint>

#include "client/game/components/voxel/editor/tools/BaseEditorTool.h"

namespace tl {

class GestureState;
class MeshRayCastResult;
class UserPrefabValueObject;

/// The remove tool: a tap takes away the brush's cube of blocks or the placed item under the finger, a drag goes on
/// removing at every move. Each unbroken run of block removals of a gesture is one undo step; co-editors get every
/// partial step.
class BaseRemoveEditorTool : public BaseEditorTool {
public:
    static constexpr const char* SOUND_REMOVE = "sound.editor.remove_block";
    static constexpr const char* SOUND_REMOVE_LOOP = "sound.editor.remove_block_continuous";

    explicit BaseRemoveEditorTool(const Ref<EditorScene>& scene);

    Ref<GameAction> selectedGameAction() const override;

protected:
    void OnAddListeners() override;
    void OnRemoveListeners() override;
    void OnDispose() override;

    void OnVoxelPick(const Ref<VoxelRayCastResult>& result, const GestureState& state);
    void OnMeshPick(const Ref<MeshRayCastResult>& result, const GestureState& state);
    void OnGestureBegan();
    void OnGestureChanged();
    void OnGestureEnded();
    void OnGestureCanceled();
    /// Runs the pending step, merging a block removal into the gesture's run of them.
    void ExecutePending();
    /// The scene context's removal step for the placed item at a cell, or null.
    Ref<BaseEditorAction> MeshRemoveStepAt(int32_t x, int32_t y, int32_t z, const Ref<Object>& mesh) const;
    void forgetGesture();

    int32_t mMinimumHeight = 0;
    bool mHasChanged = false;
    Ref<BaseEditorAction> mGestureStep;
    Ref<BaseEditorAction> mPendingStep;
    Ref<SoundPlayer> mLoopPlayer;
};

/// The prefab editor's remove tool: the prefab holds no items to remove.
class PrefabRemoveEditorTool final : public BaseRemoveEditorTool {
public:
    PrefabRemoveEditorTool(const Ref<UserPrefabValueObject>& prefab, const Ref<EditorScene>& scene);

private:
    Ref<UserPrefabValueObject> mPrefab;
};

}  // namespace tl
