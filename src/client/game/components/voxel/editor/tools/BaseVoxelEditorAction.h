#pragma once

#include <cstdint>
#include <vector>

#include "client/game/components/voxel/editor/tools/BaseEditorAction.h"

namespace tl {

class Chunk;

/// The base of the steps that change voxels: it keeps what each cell held before, in the order written, and its
/// undo writes those back. A co-editor's step keeps nothing and undoes nothing. The chunks that a write changes are
/// rebuilt at once, so that the edit shows on the next frame.
class BaseVoxelEditorAction : public BaseEditorAction {
public:
    using BaseEditorAction::BaseEditorAction;

    /// Whether layer y may be changed: from 1 up in the world editor, from 0 up elsewhere.
    bool IsValidVoxelY(int32_t y) const { return y >= mMinimumY; }
    const std::vector<CompositionDataEntry>& oldData() const { return mOldData; }

    /// While a hold stands, the steps leave the chunks that they mark for one rebuild when it ends, so that a
    /// message of many steps builds each chunk once; the hold ends with the message.
    static void HoldRebuilds();
    static void ReleaseRebuilds(ChunkManager& chunks);

protected:
    void Init() override;
    void OnUndo() override;
    void OnDispose() override;

    /// Writes a cell with all four channels, keeping what it held; true when it changed.
    bool WriteCell(int32_t x, int32_t y, int32_t z, int32_t tile, int32_t color, int32_t rotation, int32_t shape);
    /// Builds at once what the writes of this execution marked.
    void RebuildMarked();
    /// Calls `write` for each cell of the brush's cube from the step's cell and answers whether any call wrote.
    template <class Write>
    bool ForEachBrushCell(Write&& write) {
        const int32_t size = BrushSize();
        bool wrote = false;
        for (int32_t dx = 0; dx < size; ++dx) {
            for (int32_t dy = 0; dy < size; ++dy) {
                for (int32_t dz = 0; dz < size; ++dz) {
                    wrote = write(pGridX + dx, pGridY + dy, pGridZ + dz) || wrote;
                }
            }
        }
        return wrote;
    }
    int32_t BrushSize() const;

    std::vector<CompositionDataEntry> mOldData;
    int32_t mMinimumY = 0;

    /// The chunks marked by the writes of one execution; shared by every step.
    static std::vector<Chunk*>& MarkedChunks();
};

}  // namespace tl
