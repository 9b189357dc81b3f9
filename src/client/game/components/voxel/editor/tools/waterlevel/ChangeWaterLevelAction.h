#pragma once

#include <cstdint>

#include "client/game/components/voxel/editor/tools/BaseVoxelEditorAction.h"

namespace tl {

class ByteArray;
struct EditorActionReadContext;

/// Sets the world's water level and the colour that tints the view under water. Every execution takes the values
/// then in force as the ones its undo puts back, so a run merged into one step undoes to its last but one value.
/// Its byte form is the level and the colour.
class ChangeWaterLevelAction final : public BaseVoxelEditorAction {
public:
    ChangeWaterLevelAction(int32_t level, int32_t color);

    static Ref<BaseEditorAction> FromByteArray(ByteArray& bytes, const EditorActionReadContext& context);

    void UpdateWaterLevel(int32_t level, int32_t color);
    int32_t type() const override { return TYPE_ACTION_WATER_LEVEL; }
    bool ShouldCloseColorPicker() const override { return false; }
    int32_t level() const { return mNewLevel; }

protected:
    void OnExecute() override;
    void OnUndo() override;
    void InnerToBytearray(ByteArray& bytes) const override;

private:
    void apply(int32_t level, int32_t color);

    int32_t mNewLevel;
    int32_t mNewColor;
    int32_t mOldLevel = 0;
    int32_t mOldColor = 0;
};

}  // namespace tl
