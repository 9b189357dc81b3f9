#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

class BaseBlockCatalogItemValueObject;
class CustomPivot3D;
class Pivot3D;
class WorldChunkManager;

/// One voxel cube of a chosen edge that shows a block's tile, as the block stands in a world: the lobby's
/// displays show a block for sale on it. Its corner is at its position; it spans the edge along each axis.
class SimpleVoxelMesh final : public virtual Object {
public:
    /// `plain` gives the cube the flat look of a robot's body rather than a world's occluded one.
    SimpleVoxelMesh(double edge, bool plain, const Ref<Pivot3D>& parent);

    /// Shows the block's tile, in place of the block shown before.
    void InitWithItem(const Ref<BaseBlockCatalogItemValueObject>& block);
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
