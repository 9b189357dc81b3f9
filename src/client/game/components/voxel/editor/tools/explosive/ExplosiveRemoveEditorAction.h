#pragma once

#include <cstdint>

#include "client/game/components/voxel/editor/tools/BaseVoxelEditorAction.h"

namespace tl {

class ByteArray;
struct EditorActionReadContext;

/// Blows the blocks out of a ball round a centre cell: every block strictly within the radius on a layer that may
/// change goes; placed items stay. Its byte form is the centre and the radius.
class ExplosiveRemoveEditorAction final : public BaseVoxelEditorAction {
public:
    /// The widest blast that is made or read, in cells.
    static constexpr int32_t MAX_RADIUS = 16;

    ExplosiveRemoveEditorAction(int32_t x, int32_t y, int32_t z, int32_t radius);

    static Ref<BaseEditorAction> FromByteArray(ByteArray& bytes, const EditorActionReadContext& context);

    int32_t type() const override { return TYPE_EXPLOSIVE_REMOVE; }
    bool hidesChangeTool() const override { return true; }
    int32_t radius() const { return mRadius; }

protected:
    void OnExecute() override;
    void InnerToBytearray(ByteArray& bytes) const override;

private:
    int32_t mRadius;
};

}  // namespace tl
