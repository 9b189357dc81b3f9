#pragma once

#include "base/Ref.h"

namespace tl {

/// One cube of cells of a voxel world, with its packed channels, meshes and bounds.
class Chunk : public virtual Object {};

}  // namespace tl
