#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "base/math/Vec3.h"

namespace tl {

class Material3D;
class Mesh3D;

/// Collects triangles of coloured vertices and makes a lit mesh of them, with each vertex's normal averaged from
/// the triangles that share it: the soft shading of the hills and banks around a world.
class ShadedMeshBuilder final {
public:
    /// Adds a vertex and answers its index.
    uint16_t AddVertex(const Vec3& position, uint32_t color);
    void AddTriangle(uint16_t a, uint16_t b, uint16_t c);
    /// A quad of four vertices given in clockwise order as seen from its front.
    void AddQuad(uint16_t a, uint16_t b, uint16_t c, uint16_t d);
    /// The piece that the triangles added from now on belong to; 0 at first.
    void setPiece(int32_t piece) { mPiece = piece; }
    size_t vertexCount() const { return mPositions.size(); }
    /// A mesh of the triangles with the shared lit vertex-colour material.
    Ref<Mesh3D> Build(std::string_view name) const;
    /// One such mesh for each piece that holds triangles, in the order of the pieces, so that the scene leaves out
    /// the pieces outside the view. Normals are averaged over all pieces, so that pieces meet without a seam.
    std::vector<Ref<Mesh3D>> BuildPieces(std::string_view name) const;

    /// The lit, vertex-coloured material that the world's surroundings share.
    static const Ref<Material3D>& SharedMaterial();

private:
    std::vector<Vec3> averagedNormals() const;
    /// A mesh of the given triangles (indices into this builder's vertices) with the vertices that they use.
    Ref<Mesh3D> makeMesh(std::string_view name, const std::vector<Vec3>& normals,
                         const std::vector<uint16_t>& indices) const;

    std::vector<Vec3> mPositions;
    std::vector<uint32_t> mColors;
    std::vector<uint16_t> mIndices;
    /// The piece of each triangle.
    std::vector<int32_t> mPieces;
    int32_t mPiece = 0;
};

}  // namespace tl
