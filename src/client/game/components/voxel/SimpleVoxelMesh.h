#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "client/game/components/voxel/ChunkManagerConfig.h"

namespace tl {

class BaseBlockCatalogItemValueObject;
class CustomPivot3D;
class Pivot3D;
class PrefabComposition;
class WorldChunkManager;

/// A small voxel mesh of one chunk at a chosen cell size, under a node of its own: one block's cube, as the block
/// stands in a world (the lobby's displays show a block for sale on it), the blocks of a prefab (the stage that
/// a preview stands on), or a cube of cells in one block and colour (the line tool's ends). Its cell 0 starts at
/// the node's origin.
class SimpleVoxelMesh final : public virtual Object {
public:
    /// How the blocks are drawn: as a world's occluded blocks, flat like a robot's body, or as a prefab's preview.
    enum class Look { World, Plain, Prefab };

    /// `edge` is the length of a cell in the parent's units.
    SimpleVoxelMesh(double edge, Look look, const Ref<Pivot3D>& parent);
    /// Drawn as the configuration says.
    SimpleVoxelMesh(double edge, const ChunkManagerConfig& config, const Ref<Pivot3D>& parent);

    /// Shows the block's tile in cell 0, in place of what was shown before.
    void InitWithItem(const Ref<BaseBlockCatalogItemValueObject>& block);
    /// Shows the blocks of a prefab, unturned, from its own base cell, in place of what was shown before.
    void InitWithPrefab(const PrefabComposition& prefab);
    /// Shows a cube of `size` cells an edge from cell 0 in the tile and colour (-1 the block's own), in place of
    /// what was shown before; tile 0 shows nothing.
    void InitWithCube(int32_t size, int32_t tileId, int32_t color);
    void setPosition(double x, double y, double z);
    void Dispose();

    const Ref<CustomPivot3D>& node() const { return mNode; }
    const Ref<BaseBlockCatalogItemValueObject>& block() const { return mBlock; }
    const Ref<WorldChunkManager>& chunks() const { return mChunks; }

private:
    Ref<CustomPivot3D> mNode;
    Ref<WorldChunkManager> mChunks;
    Ref<BaseBlockCatalogItemValueObject> mBlock;
};

}  // namespace tl
