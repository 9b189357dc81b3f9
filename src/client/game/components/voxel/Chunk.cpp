/*
 * Keeps one cube of cells with its packed channels and drives the meshes built from them. The
 * constructor only stores references, and Init must run before any cell is written, since it sets
 * the cell count that sizes the channels. Writes go through the setters, which make storage on
 * demand, and ProcessGeometry hands the chunk to ChunkGeometryBuilder to turn cells into quads.
 * After that the geometry can be released and uploaded again without reading the cells, or its
 * quads let go and rebuilt from them.
 */
#include "client/game/components/voxel/Chunk.h"

#include <algorithm>

#include "base/Numbers.h"
#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/materials/MaterialProvider.h"
#include "client/game/components/voxel/VoxelMaterial.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/utils/voxel/meshing/ChunkGeometryBuilder.h"
#include "client/utils/voxel/meshing/ChunkMesh3D.h"
#include "client/utils/voxel/meshing/FoliageChunkMesh3D.h"
#include "client/utils/voxel/meshing/MiningChunkMesh3D.h"
#include "client/utils/voxel/meshing/RobotChunkMesh3D.h"
#include "engine3d/Material3D.h"
#include "engine3d/Surface3D.h"

namespace tl {

Chunk::Chunk(int32_t id, int32_t gridX, int32_t gridY, int32_t gridZ, const Ref<Material3D>& material,
             const Ref<Pivot3D>& parentRef, const Ref<VoxelConfig>& voxelConfig, CompressedIntVector* heightMap,
             const ChunkManagerConfig& config)
    : pId(id), pIdString(std::to_string(id)), pGridX(gridX), pGridY(gridY), pGridZ(gridZ), pSceneRef(parentRef),
      pVoxelConfig(voxelConfig), pConfig(config), pHeightMap(heightMap), mMaterial(material) {
    // Without loaded game parameters the texture configuration stays null, so its readers must
    // allow for that.
    if (CatalogsModel::pGameParameters) {
        pVoxelTextureConfig = CatalogsModel::pGameParameters->pVoxelsTextureConfig;
    }
}

void Chunk::Init() {
    OnInit();
    const VoxelConfig& config = *pVoxelConfig;
    mChunkSize = config.pChunkSize;
    mChunkBase = mChunkSize * mChunkSize;
    mTotalVoxels = mChunkBase * mChunkSize;
    mGridSize = config.pGridSize;
    pWorldGridX = pGridX * mChunkSize;
    pWorldGridY = pGridY * mChunkSize;
    pWorldGridZ = pGridZ * mChunkSize;
    // These corners are relative to the world's node, whose offset ChunkManager adds when it tests
    // visibility. With 16 cells a side of 50 units each, grid x 2 gives pWorldGridX 32 and
    // pWorldPosMinX 1600.
    pWorldPosMinX = ToInt32(pWorldGridX * mGridSize);
    pWorldPosMinY = ToInt32(pWorldGridY * mGridSize);
    pWorldPosMinZ = ToInt32(pWorldGridZ * mGridSize);
    pWorldPosMaxX = pWorldPosMinX + config.pChunksSizeInUnits;
    pWorldPosMaxY = pWorldPosMinY + config.pChunksSizeInUnits;
    pWorldPosMaxZ = pWorldPosMinZ + config.pChunksSizeInUnits;
    mTouchableVoxels.clear();
    mTouchableVoxelsAmount = 0;

    // A chunk of air, as most of a world's sky is, never makes its meshes: the first build with cells makes them.
    mMeshes.clear();
}

void Chunk::EnsureMeshes() {
    if (!mMeshes.empty()) {
        return;
    }
    // The order of the pushes is the order of MESH_DEFAULT, MESH_TRANSPARENT and MESH_FOLIAGE, so
    // a mesh can be picked by those constants. The last two exist only with custom materials.
    mMeshes.push_back(CreateMesh(
        false, pConfig.isMiningMode ? Ref<Material3D>(MaterialProvider::GetMiningMaterial(false)) : mMaterial, false));
    if (pConfig.allowCustomMaterials) {
        mMeshes.push_back(CreateMesh(false, AlphaMaterial(), pConfig.useTransparent));
        mMeshes.push_back(CreateMesh(true, FoliageMaterial(), pConfig.useTransparent));
    }
}

Ref<Material3D> Chunk::AlphaMaterial() const {
    // A main material that is already transparent serves the see-through mesh too, and the editor
    // preview keeps its one material for both.
    if (pConfig.isEditorPreview || (mMaterial && mMaterial->transparent())) {
        return mMaterial;
    }
    return MaterialProvider::GetVoxelMaterialAlpha(false);
}

Ref<Material3D> Chunk::FoliageMaterial() const {
    if (pConfig.isEditorPreview) {
        return MaterialProvider::FoliageMaterialEditorPreview();
    }
    if (pConfig.shouldUpdateFoliage) {
        return MaterialProvider::GetFoliageMaterial(pConfig.useTransparent);
    }
    return MaterialProvider::GetStaticFoliageMaterial();
}

int32_t Chunk::TileOptions() const {
    const auto& blocks = CatalogsModel::pGameBlocksCatalog;
    // The tile-id list holds the blocks after the ten codes below the first block: blocks + 10 options.
    const auto slots = blocks ? static_cast<int32_t>(blocks->pTileIdDictionary.size()) : 0;
    // The lower bound keeps the codes below the first block storable even when no catalogue is
    // loaded and slots is 0.
    return std::max(slots, GameBlocksCatalogItemCollection::FIRST_BLOCK_TILE_ID);
}

Ref<ChunkMesh3D> Chunk::CreateMesh(bool foliage, const Ref<Material3D>& material, bool transparent) {
    const Ref<Pivot3D> parent = pSceneRef.lock();
    Ref<ChunkMesh3D> mesh;
    // Foliage is tested first, so a foliage mesh keeps its own class in mining mode and in robot
    // chunks as well.
    if (foliage) {
        mesh = New<FoliageChunkMesh3D>(material, parent, transparent, pVoxelConfig);
    } else if (pConfig.isMiningMode) {
        auto mining = New<MiningChunkMesh3D>(material, parent, transparent, pVoxelConfig);
        mining->pParentChunkId = pId;
        mesh = mining;
    } else if (pConfig.chunkMeshClass == ChunkMeshClass::Robot) {
        mesh = New<RobotChunkMesh3D>(material, parent, transparent, pVoxelConfig);
    } else {
        mesh = New<ChunkMesh3D>(material, parent, transparent, pVoxelConfig);
    }
    mesh->setPosition(pWorldPosMinX, pWorldPosMinY, pWorldPosMinZ);
    // The address of the chunk's own box is passed, so one box serves all its meshes.
    mesh->setChunkBounds(&pBounds3D);
    return mesh;
}

void Chunk::EnsureStorage() {
    // The three packed channels are made together, which is why hasStorage can look at the tile
    // channel alone and answer for rotations and shapes too.
    if (hasStorage() || mTotalVoxels <= 0) {
        return;
    }
    pVoxels = CompressedIntVector(mTotalVoxels, TileOptions());
    pRotationCases = CompressedIntVector(mTotalVoxels, ROTATION_OPTIONS);
    pShapesTypes = CompressedIntVector(mTotalVoxels, SHAPE_OPTIONS);
}

void Chunk::EnsureColors() {
    if (pColorCases.empty()) {
        pColorCases.assign(static_cast<size_t>(mTotalVoxels), ChunkConstants::VOXEL_COLOR_NONE);
    }
}

// Gives a builder one flat array to read in either case, so it needs no branch per cell. The
// pointer is for immediate reading: the first colour written to this chunk moves its colours to an
// array of its own.
const int32_t* Chunk::colors() const {
    if (!pColorCases.empty()) {
        return pColorCases.data();
    }
    // As long as the largest chunk read, made once: every world's chunks are of one size.
    static std::vector<int32_t> none;
    if (none.size() < static_cast<size_t>(mTotalVoxels)) {
        none.assign(static_cast<size_t>(mTotalVoxels), ChunkConstants::VOXEL_COLOR_NONE);
    }
    return none.data();
}

void Chunk::SetTile(int32_t index, int32_t code) {
    EnsureStorage();
    if (code > pVoxels.maxValue()) {
        // A tile id beyond the catalogue is kept as it is, so that saving the world gives it back unchanged.
        CompressedIntVector wider(mTotalVoxels, code + 1);
        for (int32_t i = 0; i < mTotalVoxels; ++i) {
            wider.SetByRealIndex(i, pVoxels.GetByRealIndex(i));
        }
        pVoxels = std::move(wider);
    }
    pVoxels.SetByRealIndex(index, code);
}

void Chunk::SetRotation(int32_t index, int32_t rotation) {
    EnsureStorage();
    pRotationCases.SetByRealIndex(index, rotation);
}

void Chunk::SetShape(int32_t index, int32_t shape) {
    EnsureStorage();
    pShapesTypes.SetByRealIndex(index, shape);
}

void Chunk::SetColor(int32_t index, int32_t color) {
    EnsureStorage();
    // Writing "no colour" to a chunk without colours changes nothing, so the array of one int per
    // cell is not made for it.
    if (color == ChunkConstants::VOXEL_COLOR_NONE && pColorCases.empty()) {
        return;
    }
    EnsureColors();
    pColorCases[index] = color;
}

void Chunk::ProcessGeometry() {
    // Cleared on every route to a build. Were it left set, ChunkManager::Update would build the
    // chunk again on each pass while it is in view.
    pQuadsGone = false;
    ChunkGeometryBuilder::Build(*this);
}

bool Chunk::HoldsUndrawnQuads() const {
    const auto holds = [](const Ref<ChunkMesh3D>& mesh) {
        return mesh->holdsQuads();
    };
    const auto drawn = [](const Ref<ChunkMesh3D>& mesh) {
        return mesh->drawn();
    };
    // One drawn mesh is enough to keep the quads of the whole chunk. A chunk without meshes gives
    // false, since any_of finds nothing in an empty list.
    return std::none_of(mMeshes.begin(), mMeshes.end(), drawn) && std::any_of(mMeshes.begin(), mMeshes.end(), holds);
}

void Chunk::LetQuadsGo() {
    for (const Ref<ChunkMesh3D>& mesh : mMeshes) {
        mesh->LetQuadsGo();
    }
    pQuadsGone = true;
    // This flag is not reset by a build, so ChunkManager::Update lets a chunk's quads go at most
    // once and cannot fall into a cycle of dropping and rebuilding them.
    pQuadsLetGoOnce = true;
}

void Chunk::ReleaseGeometry() {
    for (const Ref<ChunkMesh3D>& mesh : mMeshes) {
        mesh->Download();
    }
}

void Chunk::Reupload() {
    // Chunks with no cells, no touchable cells or no meshes have nothing to show, and a fully
    // blocked one is left out as well.
    if (pVoxelsActiveCount <= 0 || pIsFullyBlocked || mTouchableVoxelsAmount <= 0 || mMeshes.empty()) {
        return;
    }
    for (const Ref<ChunkMesh3D>& mesh : mMeshes) {
        mesh->Upload();
    }
}

void Chunk::FillColors(int32_t color) {
    // Resetting the colours of a chunk without storage would only allocate channels to hold the
    // values its readers already get. A real colour does make the storage, even in a chunk of air,
    // so that blocks placed later find it.
    if (!hasStorage() && color == -1) {
        return;
    }
    EnsureStorage();
    if (color == ChunkConstants::VOXEL_COLOR_NONE && pColorCases.empty()) {
        return;
    }
    EnsureColors();
    std::fill(pColorCases.begin(), pColorCases.end(), color);
}

void Chunk::RemoveVoxels(int32_t type) {
    if (!hasStorage()) {
        return;
    }
    for (int32_t i = 0; i < mTotalVoxels; ++i) {
        // Compares and writes in place, cell by cell, so the channel keeps its width and the other
        // codes are untouched.
        pVoxels.CompareEqualAndChange(i, type, 0);
    }
}

void Chunk::Clean() {
    // An empty chunk keeps its channels: colours, rotations and shapes may have been set on empty cells.
    if (pVoxelsActiveCount > 0) {
        pVoxels = CompressedIntVector();
        pRotationCases = CompressedIntVector();
        pShapesTypes = CompressedIntVector();
        pColorCases = {};
        pVoxelsActiveCount = 0;
    }
    // Runs for empty chunks too, as they may still have buffers from an earlier build. The
    // touchable cells and bounds wait for the next build, for which ChunkManager::Clean marks the
    // chunk dirty.
    ReleaseGeometry();
}

void Chunk::Dispose() {
    for (const Ref<ChunkMesh3D>& mesh : mMeshes) {
        mesh->Dispose();
    }
    mMeshes.clear();
    // The chunk list, the neighbours and the height map belong to the manager, so these pointers
    // are dropped without freeing anything. With the configuration gone as well, Init cannot be
    // called again on this chunk.
    pManagerChunkList = nullptr;
    pNeighborChunks.fill(nullptr);
    pVoxels.Dispose();
    pRotationCases.Dispose();
    pShapesTypes.Dispose();
    pColorCases = {};
    mTouchableVoxels = {};
    mTouchableVoxelsAmount = 0;
    pHeightMap = nullptr;
    mMaterial = nullptr;
    pVoxelConfig = nullptr;
    pVoxelTextureConfig = nullptr;
    pSceneRef = nullptr;
}

void Chunk::setLayer(int32_t layer) {
    mLayer = layer;
    for (const Ref<ChunkMesh3D>& mesh : mMeshes) {
        mesh->setLayer(layer);
    }
}

std::vector<Ref<Surface3D>> Chunk::surfaces() const {
    std::vector<Ref<Surface3D>> all;
    for (const Ref<ChunkMesh3D>& mesh : mMeshes) {
        all.insert(all.end(), mesh->surfaces.begin(), mesh->surfaces.end());
    }
    return all;
}

std::string Chunk::toString() const {
    return "Grid: {" + std::to_string(pGridX) + "," + std::to_string(pGridY) + "," + std::to_string(pGridZ) + "}";
}

}  // namespace tl
