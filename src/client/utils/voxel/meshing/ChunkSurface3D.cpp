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
