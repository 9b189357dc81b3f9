#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Ref.h"

namespace tl {

class Surface3D;

/// One slice of a chunk mesh: at most `MAX_SIZE` vertices, so that every index fits in 16 bits.
///
/// The arrays are shared with the engine surface and only ever grow: a rebuild overwrites them from the start, and
/// only the first `pCurrentSize` vertices and `pTotalFaces` x 6 indices belong to the current build.
class ChunkSurface3D final : public virtual Object {
public:
    static constexpr int32_t MAX_SIZE = 65000;

    ChunkSurface3D();

    /// Empties the counts of the build; the arrays and the engine surface stay.
    void Clean();
    /// Trims the arrays to the build that they hold, once, after the slice's first build: the GPU buffers are made
    /// from the whole arrays, so room that the build does not use would be held twice. Later builds only grow them,
    /// so that a warm rebuild allocates nothing.
    void FitToFirstBuild(int32_t floatsPerVertex, int32_t indicesPerFace);
    /// Gives the engine surface's GPU buffers back.
    void Download();
    void Dispose();

    Ref<Surface3D> pSurface;
    int32_t pPrevSize = 0;
    int32_t pCurrentSize = 0;
    int32_t pTotalFaces = 0;
    bool pFitted = false;
    std::shared_ptr<std::vector<float>> pVerticesVector;
    std::shared_ptr<std::vector<uint16_t>> pIndicesVector;
};

}  // namespace tl
