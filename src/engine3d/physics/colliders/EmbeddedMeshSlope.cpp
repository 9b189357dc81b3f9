/*
 * Builds one wedge as both a drawable mesh and a prototype collider from the same corners and
 * triangles, so that the two coincide. Both are kept in globals, and new colliders are cloned from
 * the prototype, which needs a prior load.
 */
#include "engine3d/physics/colliders/EmbeddedMeshSlope.h"

#include <memory>
#include <vector>

#include "engine3d/Collider.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/physics/colliders/RotationTransform.h"

namespace tl {

namespace {

Ref<Mesh3D> gSlopeMesh;
Ref<MeshCollider> gSlopePrototype;

// The six corners of the wedge y + z <= 0, then its eight triangles (back, bottom, sloped face, two sides).
const double SLOPE_CORNERS[6][3] = {{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {-1, -1, 1}, {1, -1, 1}};
// Each triple is wound so that cross(edge1, edge2) points out of the wedge: 0, 2, 1 gives -Z, the
// back.
const int32_t SLOPE_TRIANGLES[] = {0, 2, 1, 1, 2, 3, 0, 1, 4, 1, 5, 4, 2, 4, 3, 3, 4, 5, 0, 4, 2, 1, 3, 5};

}  // namespace

void EmbeddedMeshSlope::LoadMesh() {
    // Unit corners are scaled by 8, so the wedge spans -8 to 8 on each axis.
    const double half = CELL_EDGE / 2;
    std::vector<Vec3> corners;
    auto positions = std::make_shared<std::vector<float>>();
    for (const auto& corner : SLOPE_CORNERS) {
        corners.emplace_back(corner[0] * half, corner[1] * half, corner[2] * half);
        for (double coordinate : corner) {
            positions->push_back(static_cast<float>(coordinate * half));
        }
    }
    auto indices = std::make_shared<std::vector<uint16_t>>(std::begin(SLOPE_TRIANGLES), std::end(SLOPE_TRIANGLES));
    auto surface = New<Surface3D>("SlopedCube");
    surface->addVertexFormat(VertexAttribute::Position, 3);
    surface->setVertexData(positions);
    surface->setIndexData(indices);
    auto mesh = New<Mesh3D>("SlopedCube");
    mesh->addSurface(surface);
    gSlopeMesh = mesh;
    // `corners` is moved away here and is no longer usable afterwards.
    gSlopePrototype = New<MeshCollider>(std::move(corners),
                                        std::vector<int32_t>(std::begin(SLOPE_TRIANGLES), std::end(SLOPE_TRIANGLES)));
    RotationTransform::InitializeCases();
}

const Ref<Mesh3D>& EmbeddedMeshSlope::GetMesh() {
    return gSlopeMesh;
}

Ref<MeshCollider> EmbeddedMeshSlope::CreateCollider() {
    return gSlopePrototype ? As<MeshCollider>(gSlopePrototype->clone()) : nullptr;
}

}  // namespace tl
