#pragma once

#include <cstdint>

#include "engine3d/Material3D.h"

namespace tl {

class Camera3D;
class Mesh3D;
class RenderState;
class Scene3D;
class Surface3D;

/// Everything a material needs to draw one surface of one mesh.
struct DrawContext {
    Scene3D* scene = nullptr;
    Camera3D* camera = nullptr;
    RenderState* state = nullptr;
    Mesh3D* mesh = nullptr;
    Surface3D* surface = nullptr;
    /// The mesh's world transform, 16 floats column by column.
    const float* world = nullptr;
    /// The surface's bone matrices (16 floats each, column by column) while it is skinned.
    const float* bones = nullptr;
    int32_t boneCount = 0;
    /// Each vertex follows one bone, whose matrix is its whole world transform (a skin whose bones are scene nodes).
    bool bonesInWorld = false;
};

/// How the context's draw places its vertices.
inline DrawPlacement PlacementOf(const DrawContext& context) {
    if (context.boneCount <= 0) {
        return DrawPlacement::World;
    }
    return context.bonesInWorld ? DrawPlacement::BonesInWorld : DrawPlacement::Bones;
}

}  // namespace tl
