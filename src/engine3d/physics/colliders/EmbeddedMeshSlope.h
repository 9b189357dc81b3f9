#pragma once

#include "base/Ref.h"

namespace tl {

class MeshCollider;
class Mesh3D;

/// The built-in sloped cube from which the colliders of slope voxels are made: the slope of rotation code 0 (full
/// back and bottom faces, triangular sides, the sloped face looking up and to the front) in a cell of
/// `CELL_EDGE` units centred on its origin. A collider placed at a slope cell's centre and turned by
/// `RotationTransform::LoadTransform` coincides with that slope.
class EmbeddedMeshSlope final {
public:
    static constexpr double CELL_EDGE = 16;

    /// Builds the model, its prototype collider and the rotation tables; each call makes a new model.
    static void LoadMesh();
    /// The model of the last load; null before the first.
    static const Ref<Mesh3D>& GetMesh();
    /// A new collider over the last model, a copy of the prototype; null before the first load.
    static Ref<MeshCollider> CreateCollider();
};

}  // namespace tl
