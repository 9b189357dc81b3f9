#pragma once

#include <cstdint>

#include "base/math/Vec3.h"

namespace tl {

/// One face of a voxel shape: four corners relative to the cell centre, already turned by a rotation code.
///
/// Corners one and four are diagonal, as are two and three. A triangle repeats one corner and has one triangle of
/// area.
struct VoxelFaceDefinition {
    Vec3 pVertexOne;
    Vec3 pVertexTwo;
    Vec3 pVertexThree;
    Vec3 pVertexFour;
    int32_t pTriangles = 2;
};

}  // namespace tl
