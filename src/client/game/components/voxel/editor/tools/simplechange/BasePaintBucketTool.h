#pragma once

#include "client/game/components/voxel/editor/tools/BaseTapEditorTool.h"

namespace tl {

class GestureState;
class MeshRayCastResult;

/// The paint bucket: a tap on a block paints it and every block joined to it in the same block and colour with the
/// item bar's colour.
class BasePaintBucketTool final : public BaseTapEditorTool {
public:
    static constexpr const char* SOUND_PAINT = "sound.editor.paint_block";

    explicit BasePaintBucketTool(const Ref<EditorScene>& scene);

    Ref<GameAction> selectedGameAction() const override;
    bool isCompatible(const Ref<Object>& item) const override;

protected:
    void OnEnter() override;
    void OnTap(const Ref<VoxelRayCastResult>& result) override;
};

/// The draw tool: a drag recolours the brush's cube of blocks under the finger with the item bar's colour, the
/// whole drag as one undo step.
class DrawTool final : public BaseEditorTool {
public:
    static constexpr const char* SOUND_DRAW_LOOP = "sound.editor.draw_loop";

    explicit DrawTool(const Ref<EditorScene>& scene);

    Ref<GameAction> selectedGameAction() const override;
    bool isCompatible(const Ref<Object>& item) const override;

protected:
    void OnEnter() override;
    void OnAddListeners() override;
    void OnRemoveListeners() override;
    void OnDispose() override;

private:
    void onVoxelPick(const Ref<VoxelRayCastResult>& result, const GestureState& state);
    void onGestureEnded();

    Ref<BaseEditorAction> mGestureStep;
    Ref<SoundPlayer> mLoopPlayer;
};

}  // namespace tl
