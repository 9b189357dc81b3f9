#pragma once

#include <cstdint>

#include "client/game/components/voxel/editor/tools/simpleremove/BaseRemoveEditorTool.h"

namespace tl {

/// The explosive: a tap blows the blocks out of a ball round the tapped block or placed item, as wide as the brush
/// and the game's explosion size. Every blast is one undo step; it never blocks undo.
class ExplosiveRemoveTool final : public BaseRemoveEditorTool {
public:
    static constexpr const char* SOUND_BLAST = "sound.editor.dynamite_sound";

    explicit ExplosiveRemoveTool(const Ref<EditorScene>& scene);

    Ref<GameAction> selectedGameAction() const override;
    /// The blast's radius in cells for the current brush.
    int32_t radius() const;

protected:
    void OnAddListeners() override;
    void OnRemoveListeners() override;

private:
    void onSingleVoxel(const Ref<VoxelRayCastResult>& result, const GestureState& state);
    void onSingleMesh(const Ref<MeshRayCastResult>& result, const GestureState& state);
    void explodeAt(int32_t x, int32_t y, int32_t z);
};

}  // namespace tl
