#pragma once

namespace tl {

/// The built-in sloped-cube model from which the colliders of slope voxels are made.
class EmbeddedMeshSlope final {
public:
    /// Loads the slope model once per call, with its prototype collider and the rotation tables.
    static void LoadMesh();
};

}  // namespace tl
