#pragma once

#include <cstdint>

#include "client/game/components/voxel/editor/tools/BaseWholeContentEditorAction.h"

namespace tl {

class ByteArray;
struct EditorActionReadContext;

/// Raises a new landscape in the world from the generator's seed: a step made without a seed draws one when it
/// runs, and its byte form carries the seed that was used, so that a co-editor raises the same landscape.
class ArenaChangeTerrainEditorAction final : public BaseWholeContentEditorAction {
public:
    static constexpr int32_t NEW_SEED = -1;

    explicit ArenaChangeTerrainEditorAction(int32_t seed = NEW_SEED) : mSeed(seed) {}

    static Ref<BaseEditorAction> FromByteArray(ByteArray& bytes, const EditorActionReadContext& context);

    int32_t type() const override { return TYPE_TERRAIN_CREATE; }
    int32_t seed() const { return mSeed; }

protected:
    bool ApplyToContent(ChunkManager& chunks) override;
    void InnerToBytearray(ByteArray& bytes) const override;

private:
    int32_t mSeed;
};

}  // namespace tl
