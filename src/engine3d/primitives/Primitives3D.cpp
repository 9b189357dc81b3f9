/*
 * Generates the vertices and triangles of boxes, flat rectangles and spheres. Each constructor
 * fills a local PrimitiveBuilder and adds the one surface made from it to the mesh. Boxes and
 * planes are put together from flat grids, while the sphere lays out its own rings of vertices. In
 * both cases the builder's triangle method settles the winding from an outward direction, so
 * callers need not order the corners themselves.
 */
#include "engine3d/primitives/Primitives3D.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine3d/Surface3D.h"
#include "engine3d/detail/GlmMath.h"

namespace tl {

namespace {

/// Vertices of position, normal and texture coordinates, collected for one surface.
struct PrimitiveBuilder {
    std::shared_ptr<std::vector<float>> vertices = std::make_shared<std::vector<float>>();
    std::shared_ptr<std::vector<uint16_t>> indices = std::make_shared<std::vector<uint16_t>>();

    // Appends eight floats and returns the new vertex's index, which is the float count before the
    // append divided by 8. Indices are 16 bits wide, so one builder can address at most 65536
    // vertices.
    uint16_t vertex(const glm::dvec3& position, const glm::dvec3& normal, double u, double v) {
        const auto index = static_cast<uint16_t>(vertices->size() / 8);
        for (double value : {position.x, position.y, position.z, normal.x, normal.y, normal.z, u, v}) {
            vertices->push_back(static_cast<float>(value));
        }
        return index;
    }

    glm::dvec3 position(uint16_t index) const {
        const float* values = &(*vertices)[static_cast<size_t>(index) * 8];
        return {values[0], values[1], values[2]};
    }

    /// A triangle whose front faces `outward`: clockwise as seen from that side.
    void triangle(uint16_t a, uint16_t b, uint16_t c, const glm::dvec3& outward) {
        // The cross product of two edges points to one side of the triangle; if that is against
        // `outward`, swapping two corners turns it round. For corners (-1,1,0), (1,1,0), (1,-1,0)
        // it is (0,0,-4), which agrees with an outward of (0,0,-1), so the order stays.
        const glm::dvec3 pa = position(a);
        const glm::dvec3 facing = glm::cross(position(b) - pa, position(c) - pa);
        if (glm::dot(facing, outward) < 0) {
            std::swap(b, c);
        }
        indices->insert(indices->end(), {a, b, c});
    }

    /// A grid of quads on a face of centre `center`, half extents along `right` and `up` as seen from outside.
    void face(const glm::dvec3& center, const glm::dvec3& right, const glm::dvec3& up, const glm::dvec3& normal,
              int32_t segments) {
        // Earlier faces may already be in the buffer, so this grid's indices are offset by the
        // vertices present. Faces share no vertices, which lets each keep its own flat normal
        // along the edges.
        const auto first = static_cast<uint16_t>(vertices->size() / 8);
        for (int32_t row = 0; row <= segments; ++row) {
            for (int32_t column = 0; column <= segments; ++column) {
                const double u = static_cast<double>(column) / segments;
                const double v = static_cast<double>(row) / segments;
                // Row 0 lies at the top and column 0 at the left, so u = 0, v = 0 is the top left
                // corner. `segments` must be at least 1, since both shares divide by it; the
                // constructors clamp it.
                vertex(center + right * (u * 2 - 1) + up * (1 - v * 2), normal, u, v);
            }
        }
        // A row holds one vertex more than it has quads. With 2 segments the stride is 3, so the
        // first quad uses vertices 0, 1, 3 and 4 of the grid.
        const int32_t stride = segments + 1;
        for (int32_t row = 0; row < segments; ++row) {
            for (int32_t column = 0; column < segments; ++column) {
                const auto topLeft = static_cast<uint16_t>(first + row * stride + column);
                const auto topRight = static_cast<uint16_t>(topLeft + 1);
                const auto bottomLeft = static_cast<uint16_t>(topLeft + stride);
                const auto bottomRight = static_cast<uint16_t>(bottomLeft + 1);
                triangle(topLeft, topRight, bottomRight, normal);
                triangle(topLeft, bottomRight, bottomLeft, normal);
            }
        }
    }

    Ref<Surface3D> surface(std::string_view name, const Ref<Material3D>& material) {
        // The formats must follow the order in which vertex() writes its floats: 3, 3 and 2, eight
        // in all.
        auto made = New<Surface3D>(name);
        made->addVertexFormat(VertexAttribute::Position, 3);
        made->addVertexFormat(VertexAttribute::Normal, 3);
        made->addVertexFormat(VertexAttribute::Uv0, 2);
        made->setVertexData(vertices);
        made->setIndexData(indices);
        made->material = material;
        return made;
    }
};

}  // namespace

Cube3D::Cube3D(std::string_view name, double width, double height, double depth, int32_t segments,
               const Ref<Material3D>& material)
    : Mesh3D(name) {
    segments = std::max(1, segments);
    const glm::dvec3 half(width / 2, height / 2, depth / 2);
    PrimitiveBuilder builder;
    // Each face: its normal, its right and its up as seen from outside.
    const glm::dvec3 faces[6][3] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},   {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& face : faces) {
        // Multiplying by the half size, component by component, turns unit directions into
        // extents. For a box of 10 by 10 by 10 the first face gets centre (5,0,0), right (0,0,5)
        // and up (0,5,0).
        builder.face(face[0] * half, face[1] * half, face[2] * half, face[0], segments);
    }
    addSurface(builder.surface(name, material));
}

Plane3D::Plane3D(std::string_view name, double width, double height, int32_t segments, const Ref<Material3D>& material,
                 PlaneFacing facing)
    : Mesh3D(name) {
    segments = std::max(1, segments);
    PrimitiveBuilder builder;
    // `height` runs along Z for a plane that faces up and along Y for one that faces front; the
    // texture's v = 0 edge lies at +Z or +Y.
    if (facing == PlaneFacing::Up) {
        builder.face({0, 0, 0}, {width / 2, 0, 0}, {0, 0, height / 2}, {0, 1, 0}, segments);
    } else {
        builder.face({0, 0, 0}, {width / 2, 0, 0}, {0, height / 2, 0}, {0, 0, -1}, segments);
    }
    addSurface(builder.surface(name, material));
}

Sphere3D::Sphere3D(std::string_view name, double radius, int32_t segments, int32_t rings,
                   const Ref<Material3D>& material)
    : Mesh3D(name) {
    // Fewer than 3 segments or 2 rings would enclose no volume.
    segments = std::max(3, segments);
    rings = std::max(2, rings);
    PrimitiveBuilder builder;
    for (int32_t ring = 0; ring <= rings; ++ring) {
        const double polar = std::numbers::pi * ring / rings;
        // The last column repeats the first one's place with u = 1 instead of 0, so the texture
        // does not run backwards across the seam. The default 24 segments and 12 rings give 25 *
        // 13 = 325 vertices.
        for (int32_t segment = 0; segment <= segments; ++segment) {
            const double azimuth = 2 * std::numbers::pi * segment / segments;
            // Ring 0 is the +Y pole. Azimuth 0 points to -Z and a quarter turn to +X.
            const glm::dvec3 normal(std::sin(polar) * std::sin(azimuth), std::cos(polar),
                                    -std::sin(polar) * std::cos(azimuth));
            builder.vertex(normal * radius, normal, static_cast<double>(segment) / segments,
                           static_cast<double>(ring) / rings);
        }
    }
    const int32_t stride = segments + 1;
    for (int32_t ring = 0; ring < rings; ++ring) {
        for (int32_t segment = 0; segment < segments; ++segment) {
            const auto a = static_cast<uint16_t>(ring * stride + segment);
            const auto b = static_cast<uint16_t>(a + 1);
            const auto c = static_cast<uint16_t>(a + stride);
            const auto d = static_cast<uint16_t>(c + 1);
            // The sphere is centred on the origin, so the sum of two opposite corners points
            // outwards from the quad.
            const glm::dvec3 outward = builder.position(a) + builder.position(d);
            // At the top pole a and b coincide, and at the bottom pole c and d do, so the triangle
            // that would have no area is left out there.
            if (ring > 0) {
                builder.triangle(a, b, d, outward);
            }
            if (ring < rings - 1) {
                builder.triangle(a, d, c, outward);
            }
        }
    }
    addSurface(builder.surface(name, material));
}

}  // namespace tl
