#pragma once

#include <cstdint>

#include "client/config/PrefabAreaConfig.h"
#include "client/game/components/voxel/editor/tools/BaseVoxelEditorAction.h"

namespace tl {

class ByteArray;
struct EditorActionReadContext;

/// Empties the blocks of a selected cube of cells above its floor; placed items stay. Its byte form is the corner
/// cell, the edge and the floor.
class DeletePrefabAreaAction final : public BaseVoxelEditorAction {
public:
    /// The largest area that the selection offers, in cells an edge.
    static constexpr int32_t MAX_EDGE = 32;

    explicit DeletePrefabAreaAction(const PrefabAreaConfig& area);

    static Ref<BaseEditorAction> FromByteArray(ByteArray& bytes, const EditorActionReadContext& context);

    int32_t type() const override { return TYPE_DELETE_PREFAB_AREA; }
    bool hidesChangeTool() const override { return true; }
    const PrefabAreaConfig& area() const { return mArea; }

protected:
    void OnExecute() override;
    void InnerToBytearray(ByteArray& bytes) const override;

private:
    PrefabAreaConfig mArea;
};

}  // namespace tl
