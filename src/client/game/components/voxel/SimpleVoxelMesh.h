#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

class BaseBlockCatalogItemValueObject;
class CustomPivot3D;
class Pivot3D;
class PrefabComposition;
class WorldChunkManager;

/// A small voxel mesh of one chunk at a chosen cell size, under a node of its own: one block's cube, as the block
/// stands in a world (the lobby's displays show a block for sale on it), or the blocks of a prefab (the stage that
/// a preview stands on). Its cell 0 starts at the node's origin.
class SimpleVoxelMesh final : public virtual Object {
public:
    /// How the blocks are drawn: as a world's occluded blocks, flat like a robot's body, or as a prefab's preview.
    enum class Look { World, Plain, Prefab };

    /// `edge` is the length of a cell in the parent's units.
    SimpleVoxelMesh(double edge, Look look, const Ref<Pivot3D>& parent);

    /// Shows the block's tile in cell 0, in place of what was shown before.
    void InitWithItem(const Ref<BaseBlockCatalogItemValueObject>& block);
    /// Shows the blocks of a prefab, unturned, from its own base cell, in place of what was shown before.
    void InitWithPrefab(const PrefabComposition& prefab);
    void setPosition(double x, double y, double z);
    void Dispose();

    const Ref<CustomPivot3D>& node() const { return mNode; }
    const Ref<BaseBlockCatalogItemValueObject>& block() const { return mBlock; }

private:
    Ref<CustomPivot3D> mNode;
    Ref<WorldChunkManager> mChunks;
    Ref<BaseBlockCatalogItemValueObject> mBlock;
};

}  // namespace tl
