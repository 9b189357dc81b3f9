#pragma once

namespace tl {

/// Which kind of mesh a chunk makes for its main and transparent geometry.
enum class ChunkMeshClass {
    Default,
    Robot,
};

/// The rendering and behaviour flags of one chunk manager, set by its creator before the manager is built.
struct ChunkManagerConfig {
    /// The bottom row stays flat: prefab stamps keep to floor blocks there and meshing draws only top faces.
    bool improveFloor = false;
    bool useTransparent = false;
    bool useAngledVoxelOcclusion = false;
    /// Every chunk counts as in view.
    bool forceInView = false;
    /// Each chunk also gets a transparent mesh and a foliage mesh.
    bool allowCustomMaterials = false;
    bool shouldUpdateFoliage = true;
    bool isEditorPreview = false;
    bool isContentPreview = false;
    bool isMiningMode = false;
    ChunkMeshClass chunkMeshClass = ChunkMeshClass::Default;
};

}  // namespace tl
