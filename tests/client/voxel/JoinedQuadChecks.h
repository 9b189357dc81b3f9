#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "client/game/components/voxel/Chunk.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/utils/voxel/meshing/ChunkMesh3D.h"
#include "client/utils/voxel/meshing/ChunkSurface3D.h"
#include "platform/gpu/GpuContext.h"

// What the tests of joined voxel quads check of a chunk manager's opaque meshes and of two pictures of one view.
namespace tl::test {

// The opaque quads of a world's chunks, in the world's cells: their corners one to four.
using WorldQuad = std::array<std::array<double, 3>, 4>;

/// The record of corner `corner` (0 to 3) of quad `quad` of a slice, in the order of the indices: a quad's two
/// triangles are its corners one, two, three and two, four, three, or one, two, four and one, four, three where it is
/// cut along the other diagonal, so that its first index is always its corner one, its second corner two, its sixth
/// corner three and its fifth corner four. The quads of a fan share the records of the points they repeat.
inline const float* CornerRecord(const ChunkSurface3D& slice, int32_t stride, int32_t quad, int32_t corner) {
    constexpr int32_t INDEX_OF_CORNER[4] = {0, 1, 5, 4};
    const uint16_t vertex = (*slice.pIndicesVector)[quad * ChunkMesh3D::INDICES_PER_FACE + INDEX_OF_CORNER[corner]];
    return slice.pVerticesVector->data() + static_cast<size_t>(vertex) * stride;
}

inline std::vector<WorldQuad> OpaqueQuads(const ChunkManager& world, double gridSize) {
    std::vector<WorldQuad> quads;
    for (const Ref<Chunk>& chunk : world.pChunks) {
        if (chunk->meshes().empty()) {
            continue;
        }
        const ChunkMesh3D& mesh = *chunk->meshes()[Chunk::MESH_DEFAULT];
        const int32_t stride = mesh.floatsPerVertex();
        const double origin[3] = {static_cast<double>(chunk->pWorldPosMinX), static_cast<double>(chunk->pWorldPosMinY),
                                  static_cast<double>(chunk->pWorldPosMinZ)};
        for (const Ref<ChunkSurface3D>& slice : mesh.chunkSurfaces()) {
            for (int32_t quad = 0; quad < slice->pQuads; ++quad) {
                WorldQuad corners;
                for (int32_t k = 0; k < 4; ++k) {
                    const float* vertex = CornerRecord(*slice, stride, quad, k);
                    for (int32_t axis = 0; axis < 3; ++axis) {
                        corners[k][axis] = (vertex[axis] + origin[axis]) / gridSize;
                    }
                }
                quads.push_back(corners);
            }
        }
    }
    return quads;
}

// The area that a set of quads covers in each plane across an axis, by the side it faces (its two triangles, corners
// one, two, three and two, four, three, turn the same way seen from the front), and any other quad as it is.
inline std::map<std::array<double, 3>, double> CoveredArea(const std::vector<WorldQuad>& quads) {
    std::map<std::array<double, 3>, double> areas;
    for (const WorldQuad& q : quads) {
        int32_t flat = -1;
        for (int32_t axis = 0; axis < 3; ++axis) {
            if (q[0][axis] == q[1][axis] && q[0][axis] == q[2][axis] && q[0][axis] == q[3][axis]) {
                flat = axis;
            }
        }
        if (flat < 0) {
            ++areas[{-1, q[0][0] + q[1][0] + q[2][0] + q[3][0], q[0][1] + q[1][1] + q[2][1] + q[3][1]}];
            continue;
        }
        const int32_t a = (flat + 1) % 3;
        const int32_t b = (flat + 2) % 3;
        const auto Twice = [&](const std::array<double, 3>& p, const std::array<double, 3>& r,
                               const std::array<double, 3>& t) {
            return (r[a] - p[a]) * (t[b] - p[b]) - (r[b] - p[b]) * (t[a] - p[a]);
        };
        const double first = Twice(q[0], q[1], q[2]);
        const double second = Twice(q[1], q[3], q[2]);
        const double side = first + second > 0 ? 1 : -1;
        areas[{static_cast<double>(flat), side, q[0][flat]}] += std::abs(first + second) / 2;
    }
    return areas;
}

// The corners of quads that lie inside an edge of another quad along the same line: where a rasteriser can open a
// crack.
inline int32_t TJunctions(const std::vector<WorldQuad>& quads) {
    // Per line (its axis and the other two coordinates), the edges along it and the corners on it.
    std::map<std::array<double, 3>, std::vector<std::pair<double, double>>> edges;
    std::map<std::array<double, 3>, std::set<double>> corners;
    constexpr int32_t RING[4] = {0, 1, 3, 2};
    for (const WorldQuad& q : quads) {
        for (int32_t k = 0; k < 4; ++k) {
            const auto& from = q[RING[k]];
            const auto& to = q[RING[(k + 1) % 4]];
            const int32_t differing = (from[0] != to[0]) + (from[1] != to[1]) + (from[2] != to[2]);
            if (differing != 1) {
                continue;
            }
            const int32_t axis = from[0] != to[0] ? 0 : from[1] != to[1] ? 1 : 2;
            const std::array<double, 3> line{static_cast<double>(axis), from[(axis + 1) % 3], from[(axis + 2) % 3]};
            edges[line].emplace_back(std::min(from[axis], to[axis]), std::max(from[axis], to[axis]));
            corners[line].insert(from[axis]);
            corners[line].insert(to[axis]);
        }
    }
    int32_t found = 0;
    for (const auto& [line, along] : edges) {
        const std::set<double>& on = corners[line];
        for (const auto& [low, high] : along) {
            for (auto corner = on.upper_bound(low); corner != on.end() && *corner < high; ++corner) {
                ++found;
            }
        }
    }
    return found;
}

// How two pictures of one view differ, pixel by pixel: slightly (the atlas filtered with other rounding), by an
// edge that moved by a pixel (the same line drawn between other corners, which the rasteriser rounds otherwise: the
// pixel shows about what a pixel beside it showed, the surface on the edge's other side), or otherwise, as what lies
// behind a surface shows through a crack in it.
struct PictureDifference {
    int32_t slight = 0;
    int32_t edgeMoved = 0;
    int32_t other = 0;
};

inline int32_t LargestChannelDifference(const GpuPixels& first, size_t firstPixel, const GpuPixels& second,
                                        size_t secondPixel) {
    int32_t most = 0;
    for (size_t channel = 0; channel < 3; ++channel) {
        most = std::max(most, std::abs(first.rgba[firstPixel * 4 + channel] - second.rgba[secondPixel * 4 + channel]));
    }
    return most;
}

inline PictureDifference Compare(const GpuPixels& before, const GpuPixels& after, int32_t slightUpTo,
                                 int32_t besideUpTo) {
    PictureDifference difference;
    for (int32_t y = 0; y < before.height; ++y) {
        for (int32_t x = 0; x < before.width; ++x) {
            const auto pixel = static_cast<size_t>(y) * before.width + x;
            const int32_t most = LargestChannelDifference(before, pixel, after, pixel);
            if (most == 0) {
                continue;
            }
            if (most <= slightUpTo) {
                ++difference.slight;
                continue;
            }
            bool shownBeside = false;
            constexpr int32_t BESIDE = 2;
            for (int32_t dy = -BESIDE; dy <= BESIDE && !shownBeside; ++dy) {
                for (int32_t dx = -BESIDE; dx <= BESIDE && !shownBeside; ++dx) {
                    const int32_t nx = x + dx;
                    const int32_t ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= before.width || ny >= before.height) {
                        continue;
                    }
                    const auto beside = static_cast<size_t>(ny) * before.width + nx;
                    shownBeside = LargestChannelDifference(before, beside, after, pixel) <= besideUpTo;
                }
            }
            ++(shownBeside ? difference.edgeMoved : difference.other);
        }
    }
    return difference;
}

}  // namespace tl::test
