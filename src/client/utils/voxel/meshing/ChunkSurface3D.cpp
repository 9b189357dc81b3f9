#include "client/utils/voxel/meshing/ChunkSurface3D.h"

#include "engine3d/Surface3D.h"

namespace tl {

ChunkSurface3D::ChunkSurface3D()
    : pVerticesVector(std::make_shared<std::vector<float>>()),
      pIndicesVector(std::make_shared<std::vector<uint16_t>>()) {}

void ChunkSurface3D::Clean() {
    pTotalFaces = 0;
    pCurrentSize = 0;
}

void ChunkSurface3D::FitToFirstBuild(int32_t floatsPerVertex, int32_t indicesPerFace) {
    if (pFitted) {
        return;
    }
    pFitted = true;
    pVerticesVector->resize(static_cast<size_t>(pCurrentSize) * floatsPerVertex);
    pVerticesVector->shrink_to_fit();
    pIndicesVector->resize(static_cast<size_t>(pTotalFaces) * indicesPerFace);
    pIndicesVector->shrink_to_fit();
}

void ChunkSurface3D::Download() {
    if (pSurface) {
        pSurface->download();
    }
}

void ChunkSurface3D::Dispose() {
    if (pSurface) {
        pSurface->dispose();
        pSurface = nullptr;
    }
    pVerticesVector = nullptr;
    pIndicesVector = nullptr;
}

}  // namespace tl
