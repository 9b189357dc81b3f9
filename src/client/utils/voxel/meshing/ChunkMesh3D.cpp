#include "client/utils/voxel/meshing/ChunkMesh3D.h"

#include <cmath>

#include "client/app/GlobalData.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/materials/MaterialProvider.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/utils/voxel/meshing/ChunkSurface3D.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "engine3d/Material3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/Surface3D.h"

namespace tl {

namespace {

constexpr int32_t CHUNK_MESH_FLOATS_PER_VERTEX = 14;
constexpr int32_t COLOR_RED_SHIFT = 16;
constexpr int32_t COLOR_GREEN_SHIFT = 8;
constexpr int32_t COLOR_CHANNEL_MASK = 0xFF;

double GlowOf(const BaseBlockCatalogItemValueObject& block) {
    return std::isnan(block.Glowness) ? 0 : block.Glowness;
}

}  // namespace

ChunkMesh3D::ChunkMesh3D(const Ref<Material3D>& material, const Ref<Pivot3D>& parent, bool transparent,
                         const Ref<VoxelConfig>& voxelConfig)
    : ChunkMesh3D(material, parent, transparent, voxelConfig, CHUNK_MESH_FLOATS_PER_VERTEX) {}

ChunkMesh3D::ChunkMesh3D(const Ref<Material3D>& material, const Ref<Pivot3D>& parent, bool transparent,
                         const Ref<VoxelConfig>& voxelConfig, int32_t floatsPerVertex)
    : CustomMesh3D("CustomMesh3D"), mVoxelConfig(voxelConfig), mFloatsPerVertex(floatsPerVertex), mMaterial(material),
      mParent(parent), mIsTransparent(transparent) {
    if (const Ref<GlobalData>& global = GlobalData::GetInstance(); global->scene3D()) {
        mScene = global->scene3D();
    }
    mChunkSurfaces.push_back(New<ChunkSurface3D>());
    if (parent) {
        setLayer(parent->layer());
    }
    Clean();
}

const NumberVector& ChunkMesh3D::CachedColor(int32_t colorHex) {
    static std::unordered_map<int32_t, NumberVector> cache;
    // Neighbouring faces mostly share a colour: the last one answers without a look-up.
    static int32_t lastHex = -1;
    static const NumberVector* last = nullptr;
    if (last && colorHex == lastHex) {
        return *last;
    }
    auto [entry, added] = cache.try_emplace(colorHex);
    lastHex = colorHex;
    last = &entry->second;
    if (added) {
        entry->second = NumberVector(((colorHex >> COLOR_RED_SHIFT) & COLOR_CHANNEL_MASK) * INV_255,
                                     ((colorHex >> COLOR_GREEN_SHIFT) & COLOR_CHANNEL_MASK) * INV_255,
                                     (colorHex & COLOR_CHANNEL_MASK) * INV_255);
    }
    return entry->second;
}

float* ChunkMesh3D::ReserveFace() {
    ChunkSurface3D& slice = *mSurfaceInProcess;
    const size_t neededFloats = static_cast<size_t>(vertexOffset) + VERTICES_PER_FACE * mFloatsPerVertex;
    std::vector<float>& vertices = *slice.pVerticesVector;
    if (vertices.size() < neededFloats) {
        vertices.resize(std::max(neededFloats, vertices.size() * 2));
    }
    std::vector<uint16_t>& indices = *slice.pIndicesVector;
    const size_t neededIndices = static_cast<size_t>(indexOffset) + INDICES_PER_FACE;
    if (indices.size() < neededIndices) {
        indices.resize(std::max(neededIndices, indices.size() * 2));
    }
    return vertices.data() + vertexOffset;
}

void ChunkMesh3D::CommitFace(bool occlusionSpecialCase) {
    ChunkSurface3D& slice = *mSurfaceInProcess;
    uint16_t* index = slice.pIndicesVector->data() + indexOffset;
    const auto b = static_cast<uint16_t>(vertexIndex);
    if (occlusionSpecialCase) {
        index[0] = b;
        index[1] = b + 1;
        index[2] = b + 3;
        index[3] = b;
        index[4] = b + 3;
        index[5] = b + 2;
    } else {
        index[0] = b;
        index[1] = b + 1;
        index[2] = b + 2;
        index[3] = b + 1;
        index[4] = b + 3;
        index[5] = b + 2;
    }
    indexOffset += INDICES_PER_FACE;
    vertexOffset += VERTICES_PER_FACE * mFloatsPerVertex;
    vertexIndex += VERTICES_PER_FACE;
    slice.pTotalFaces += 1;
    slice.pCurrentSize += VERTICES_PER_FACE;
    if (slice.pCurrentSize >= ChunkSurface3D::MAX_SIZE) {
        OpenSlice(mSurfaceIndex + 1);
    }
}

void ChunkMesh3D::OpenSlice(size_t index) {
    if (index >= mChunkSurfaces.size()) {
        auto slice = New<ChunkSurface3D>();
        mChunkSurfaces.push_back(slice);
        CreateSurface3D(*slice);
    }
    mSurfaceIndex = index;
    mSurfaceInProcess = mChunkSurfaces[index].get();
    vertexIndex = 0;
    indexOffset = 0;
    vertexOffset = 0;
}

void ChunkMesh3D::AddFace(int32_t /*localGridX*/, int32_t /*localGridY*/, int32_t /*localGridZ*/, int32_t face,
                          const ChunkVertex& vertex_01, const ChunkVertex& vertex_02, const ChunkVertex& vertex_03,
                          const ChunkVertex& vertex_04, const ChunkUv& uv_01, const ChunkUv& uv_02,
                          const ChunkUv& uv_03, const ChunkUv& uv_04, int32_t colorHex, bool occlusionSpecialCase,
                          const BaseBlockCatalogItemValueObject& catalogItem) {
    const auto glow = static_cast<float>(GlowOf(catalogItem));
    const float frame =
        (catalogItem.BlockProperties & BaseBlockCatalogItemValueObject::BLOCK_PROPERTY_UV_FRAME_ANIMATION) ? 1.0f
                                                                                                           : 0.0f;
    const float scroll =
        (catalogItem.BlockProperties & BaseBlockCatalogItemValueObject::BLOCK_PROPERTY_UV_SCROLL) ? 1.0f : 0.0f;
    const bool scrolls = (face & catalogItem.ScrollFaces) != 0;
    const auto scrollX = static_cast<float>(scrolls ? catalogItem.ScrollSpeedX : 0);
    const auto scrollY = static_cast<float>(scrolls ? catalogItem.ScrollSpeedY : 0);
    float red;
    float green;
    float blue;
    if (colorHex == -1) {
        red = static_cast<float>(catalogItem.Red);
        green = static_cast<float>(catalogItem.Green);
        blue = static_cast<float>(catalogItem.Blue);
    } else {
        const NumberVector& color = CachedColor(colorHex);
        red = static_cast<float>(color.x);
        green = static_cast<float>(color.y);
        blue = static_cast<float>(color.z);
    }
    float* out = ReserveFace();
    const ChunkVertex* corners[] = {&vertex_01, &vertex_02, &vertex_03, &vertex_04};
    const ChunkUv* uvs[] = {&uv_01, &uv_02, &uv_03, &uv_04};
    for (int32_t k = 0; k < VERTICES_PER_FACE; ++k) {
        out[0] = static_cast<float>(corners[k]->x);
        out[1] = static_cast<float>(corners[k]->y);
        out[2] = static_cast<float>(corners[k]->z);
        out[3] = static_cast<float>(uvs[k]->u);
        out[4] = static_cast<float>(uvs[k]->v);
        out[5] = red;
        out[6] = green;
        out[7] = blue;
        out[8] = static_cast<float>(corners[k]->w);
        out[9] = glow;
        out[10] = scrollX;
        out[11] = scrollY;
        out[12] = scroll;
        out[13] = frame;
        out += CHUNK_MESH_FLOATS_PER_VERTEX;
    }
    CommitFace(occlusionSpecialCase);
}

void ChunkMesh3D::AddVertexRegisters(Surface3D& surface) {
    surface.addVertexFormat(VertexAttribute::Position, 3);
    surface.addVertexFormat(VertexAttribute::Uv0, 2);
    surface.addVertexFormat(VertexAttribute::Color0, 4);
    surface.addVertexFormat(VertexAttribute::Normal, 3);
    surface.addVertexFormat(VertexAttribute::Uv1, 2);
}

Ref<Surface3D> ChunkMesh3D::CreateSurface3D(ChunkSurface3D& slice) {
    auto surface = New<Surface3D>(SURFACE_NAME);
    AddVertexRegisters(*surface);
    surface->numTriangles = 0;
    surface->material = mMaterial;
    surface->setVertexData(slice.pVerticesVector);
    surface->setIndexData(slice.pIndicesVector);
    slice.pPrevSize = slice.pCurrentSize;
    slice.pSurface = surface;
    return surface;
}

void ChunkMesh3D::ProcessData() {
    for (const Ref<ChunkSurface3D>& slice : mChunkSurfaces) {
        ProcessChunkSurface(*slice);
    }
    if (!surfaces.empty()) {
        if (mChunkBounds) {
            setBounds(*mChunkBounds);
        } else {
            updateBounds();
        }
        if (const Ref<Pivot3D> parentNode = mParent.lock(); parentNode && !parent()) {
            parentNode->addChild(Ref<Pivot3D>(this));
        }
        JoinAlphaPass(true);
    } else {
        if (const Ref<Pivot3D> parentNode = parent()) {
            parentNode->removeChild(Ref<Pivot3D>(this));
        }
        JoinAlphaPass(false);
    }
}

void ChunkMesh3D::ProcessChunkSurface(ChunkSurface3D& slice) {
    if (slice.pCurrentSize <= 0) {
        return;
    }
    slice.FitToFirstBuild(mFloatsPerVertex, INDICES_PER_FACE);
    if (slice.pSurface && slice.pCurrentSize != slice.pPrevSize) {
        slice.pSurface->download();
        slice.pPrevSize = slice.pCurrentSize;
    } else if (!slice.pSurface) {
        CreateSurface3D(slice);
    }
    surfaces.push_back(slice.pSurface);
    slice.pSurface->update(slice.pTotalFaces * 2, slice.pTotalFaces * VERTICES_PER_FACE,
                           slice.pTotalFaces * INDICES_PER_FACE);
}

void ChunkMesh3D::setMaterial(const Ref<Material3D>& material) {
    mMaterial = material;
    for (const Ref<ChunkSurface3D>& slice : mChunkSurfaces) {
        if (slice->pSurface) {
            slice->pSurface->material = material;
        }
    }
}

void ChunkMesh3D::Download() {
    for (const Ref<ChunkSurface3D>& slice : mChunkSurfaces) {
        slice->Download();
    }
    surfaces.clear();
    if (const Ref<Pivot3D> parentNode = parent()) {
        parentNode->removeChild(Ref<Pivot3D>(this));
    }
    JoinAlphaPass(false);
}

void ChunkMesh3D::Upload() {
    const Ref<Scene3D> scene = mScene.lock();
    // The geometry may still be shown: a chunk built out of view is shown when it comes into view.
    surfaces.clear();
    for (const Ref<ChunkSurface3D>& slice : mChunkSurfaces) {
        if (slice->pSurface && slice->pCurrentSize > 0) {
            surfaces.push_back(slice->pSurface);
            if (scene) {
                scene->bindSurface(slice->pSurface);
            }
        }
    }
    if (!surfaces.empty()) {
        if (const Ref<Pivot3D> parentNode = mParent.lock(); parentNode && !parent()) {
            parentNode->addChild(Ref<Pivot3D>(this));
        }
        JoinAlphaPass(true);
    }
}

void ChunkMesh3D::Clean() {
    for (const Ref<ChunkSurface3D>& slice : mChunkSurfaces) {
        slice->Clean();
    }
    mSurfaceIndex = 0;
    mSurfaceInProcess = mChunkSurfaces.front().get();
    vertexIndex = 0;
    indexOffset = 0;
    vertexOffset = 0;
    surfaces.clear();
    JoinAlphaPass(false);
    if (const Ref<Pivot3D> parentNode = parent()) {
        parentNode->removeChild(Ref<Pivot3D>(this));
    }
}

void ChunkMesh3D::JoinAlphaPass(bool join) {
    if (!mIsTransparent) {
        return;
    }
    if (join) {
        KorvaneRendererAlphaList::GetInstance()->Add(Ref<Object>(this));
    } else {
        KorvaneRendererAlphaList::GetInstance()->Remove(Ref<Object>(this));
    }
}

void ChunkMesh3D::Dispose() {
    dispose();
}

void ChunkMesh3D::OnDispose() {
    if (mDisposed) {
        return;
    }
    mDisposed = true;
    for (const Ref<ChunkSurface3D>& slice : mChunkSurfaces) {
        slice->Dispose();
    }
    mChunkSurfaces.clear();
    mSurfaceInProcess = nullptr;
    surfaces.clear();
    MaterialProvider::ReleaseMaterialInstance(mMaterial);
    mMaterial = nullptr;
    JoinAlphaPass(false);
    if (const Ref<Pivot3D> parentNode = parent()) {
        parentNode->removeChild(Ref<Pivot3D>(this));
    }
}

}  // namespace tl
