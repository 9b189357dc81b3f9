#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

class BaseBlockCatalogItemValueObject;

/// The atlas rectangle of one tile as a group of faces of one block shows it, inset so that filtering never reads
/// a neighbouring tile; built once when the block catalogue loads.
class VoxelTileConfig final : public virtual Object {
public:
    /// The rectangle of atlas tile `index` for the faces `relatedFaces` of `block`, by the atlas configuration of
    /// the game parameters as it stands now.
    VoxelTileConfig(int32_t index, int32_t relatedFaces, const BaseBlockCatalogItemValueObject& block);

    int32_t tileIndex = 0;
    double uvMinX = 0;
    double uvMinY = 0;
    double uvMaxX = 0;
    double uvMaxY = 0;
};

}  // namespace tl
