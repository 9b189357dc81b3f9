#pragma once

#include <cstdint>

#include "client/game/components/voxel/editor/tools/BaseVoxelEditorAction.h"

namespace tl {

class ByteArray;
struct EditorActionReadContext;

/// Sets the world's water level and the colour that tints the view under water. Its first execution takes the
/// values then in force as the ones its undo puts back, so that a run of changes merged into one step undoes to
/// where the run began. Its byte form is the level and the colour.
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
    /// The values before the first execution are kept: a later execution of the same merged run must not take them.
    bool mOldKept = false;
};

}  // namespace tl
