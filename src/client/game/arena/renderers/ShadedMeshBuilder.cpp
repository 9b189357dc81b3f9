/*
 * Collects coloured vertices and triangles and turns them into smoothly shaded meshes, either one
 * for everything or one per piece number. Normals are averaged over all triangles before any
 * split, so the shading runs on unbroken where two pieces share vertices. `makeMesh` then packs
 * just the vertices that its triangles use, and all meshes share one material.
 */
#include "client/game/arena/renderers/ShadedMeshBuilder.h"

#include <map>
#include <memory>

#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/materials/ShaderFilters.h"

namespace tl {
namespace {

constexpr float SHADED_BYTE_SCALE = 1.0F / 255.0F;

}  // namespace

uint16_t ShadedMeshBuilder::AddVertex(const Vec3& position, uint32_t color) {
    mPositions.push_back(position);
    mColors.push_back(color);
    // Indices are 16 bits wide, so one builder can address at most 65,536 vertices.
    return static_cast<uint16_t>(mPositions.size() - 1);
}

void ShadedMeshBuilder::AddTriangle(uint16_t a, uint16_t b, uint16_t c) {
    mIndices.insert(mIndices.end(), {a, b, c});
    // One entry per triangle, in step with every three indices; `BuildPieces` relies on this to
    // find a triangle's corners.
    mPieces.push_back(mPiece);
}

// The corners go round the outline, clockwise seen from the front. The quad is split along a to c.
void ShadedMeshBuilder::AddQuad(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

Ref<Mesh3D> ShadedMeshBuilder::Build(std::string_view name) const {
    return makeMesh(name, averagedNormals(), mIndices);
}

std::vector<Ref<Mesh3D>> ShadedMeshBuilder::BuildPieces(std::string_view name) const {
    const std::vector<Vec3> normals = averagedNormals();
    // The map orders the meshes by ascending piece number. A number without triangles yields no
    // mesh, so a place in the result is not a piece number.
    std::map<int32_t, std::vector<uint16_t>> pieces;
    for (size_t triangle = 0; triangle < mPieces.size(); ++triangle) {
        std::vector<uint16_t>& indices = pieces[mPieces[triangle]];
        const auto first = mIndices.begin() + static_cast<ptrdiff_t>(triangle * 3);
        indices.insert(indices.end(), first, first + 3);
    }
    std::vector<Ref<Mesh3D>> meshes;
    meshes.reserve(pieces.size());
    for (const auto& [piece, indices] : pieces) {
        meshes.push_back(makeMesh(name, normals, indices));
    }
    return meshes;
}

std::vector<Vec3> ShadedMeshBuilder::averagedNormals() const {
    std::vector<Vec3> normals(mPositions.size(), Vec3(0, 0, 0));
    for (size_t i = 0; i + 2 < mIndices.size(); i += 3) {
        const Vec3& a = mPositions[mIndices[i]];
        const Vec3& b = mPositions[mIndices[i + 1]];
        const Vec3& c = mPositions[mIndices[i + 2]];
        const Vec3 ab(b.x - a.x, b.y - a.y, b.z - a.z);
        const Vec3 ac(c.x - a.x, c.y - a.y, c.z - a.z);
        // Front faces are clockwise in a left-handed frame, so ab x ac points out of the front.
        const Vec3 normal(ab.y * ac.z - ab.z * ac.y, ab.z * ac.x - ab.x * ac.z, ab.x * ac.y - ab.y * ac.x);
        // The cross product is added at its full length, twice the triangle's area, so larger
        // triangles weigh more in a shared vertex's normal.
        for (size_t k = 0; k < 3; ++k) {
            Vec3& sum = normals[mIndices[i + k]];
            sum = Vec3(sum.x + normal.x, sum.y + normal.y, sum.z + normal.z);
        }
    }
    for (Vec3& normal : normals) {
        const double length = normal.length();
        // A vertex without triangles, or whose normals cancel out, keeps a zero normal instead of
        // being divided by zero.
        if (length > 0) {
            normal = Vec3(normal.x / length, normal.y / length, normal.z / length);
        }
    }
    return normals;
}

Ref<Mesh3D> ShadedMeshBuilder::makeMesh(std::string_view name, const std::vector<Vec3>& normals,
                                        const std::vector<uint16_t>& indices) const {
    // The vertices that the triangles use keep their order; the others are left out.
    std::vector<int32_t> renumbered(mPositions.size(), -1);
    // The first pass only marks the used vertices; the next one replaces each mark with the
    // vertex's new number. If the triangles use 2, 5 and 7, these become 0, 1 and 2.
    for (uint16_t index : indices) {
        renumbered[index] = 0;
    }
    auto vertices = std::make_shared<std::vector<float>>();
    int32_t kept = 0;
    for (size_t i = 0; i < mPositions.size(); ++i) {
        if (renumbered[i] < 0) {
            continue;
        }
        renumbered[i] = kept++;
        const Vec3& normal = normals[i];
        const uint32_t color = mColors[i];
        vertices->insert(vertices->end(),
                         {static_cast<float>(mPositions[i].x), static_cast<float>(mPositions[i].y),
                          static_cast<float>(mPositions[i].z), static_cast<float>(normal.x),
                          static_cast<float>(normal.y), static_cast<float>(normal.z),
                          ((color >> 16) & 0xFF) * SHADED_BYTE_SCALE, ((color >> 8) & 0xFF) * SHADED_BYTE_SCALE,
                          (color & 0xFF) * SHADED_BYTE_SCALE, 1.0F});
    }
    auto triangles = std::make_shared<std::vector<uint16_t>>();
    triangles->reserve(indices.size());
    for (uint16_t index : indices) {
        triangles->push_back(static_cast<uint16_t>(renumbered[index]));
    }
    auto surface = New<Surface3D>(name);
    // The formats must match the ten floats written per vertex above, in order: three for
    // position, three for the normal, four for the colour.
    surface->addVertexFormat(VertexAttribute::Position, 3);
    surface->addVertexFormat(VertexAttribute::Normal, 3);
    surface->addVertexFormat(VertexAttribute::Color0, 4);
    surface->setVertexData(vertices);
    surface->setIndexData(triangles);
    surface->material = SharedMaterial();
    auto mesh = New<Mesh3D>(name);
    mesh->addSurface(surface);
    return mesh;
}

const Ref<Material3D>& ShadedMeshBuilder::SharedMaterial() {
    // Made on the first call and deliberately held through a pointer that is never deleted, so no
    // destructor runs for it at exit. A change to this material shows on every mesh built here.
    static auto* material = [] {
        auto made = New<Shader3D>("arena_surroundings", true);
        made->addFilter(New<VertexColorFilter>());
        return new Ref<Material3D>(made);
    }();
    return *material;
}

}  // namespace tl
