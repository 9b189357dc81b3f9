/*
 * Owns the grid of chunks, maps world cells to a chunk and a cell index, applies edits and decides
 * when each chunk's meshes are built. The voxel configuration must be set before Init, which
 * creates the chunks and links them to their neighbours. SetVoxelData writes a cell, keeps the
 * counts and the height map in step, and marks the chunks it affects dirty. Update then queues
 * dirty chunks in view and builds one queued chunk a pass, while RebuildNow, RebuildShownNow and
 * ProcessAllNow bypass the queue. A chunk's pToBeUpdated flag must always match its presence in
 * that queue.
 */
#include "client/game/components/voxel/ChunkManager.h"

#include <algorithm>

#include "base/Numbers.h"
#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/materials/MaterialProvider.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/game/components/voxel/VoxelMaterial.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/utils/voxel/grid/VoxelGrid.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Material3D.h"
#include "engine3d/Pivot3D.h"

namespace tl {

namespace {

// Returned by the position conversions when the caller gives no target, so the next such call
// overwrites the result. Copy it, or pass a vector, to keep two positions at once.
Vec3 gChunkManagerScratchPosition;

// Chunk sides that a cell on a chunk's outer layer touches.
int32_t ChunkBorderMask(int32_t localX, int32_t localY, int32_t localZ, int32_t size) {
    // The sum picks a row of the neighbour table. With a size of 16, cell (0, 15, 7) gives
    // FACE_LEFT + FACE_TOP, a corner cell adds three faces and an inner cell gives 0.
    int32_t mask = 0;
    if (localX == 0) {
        mask += ChunkConstants::FACE_LEFT;
    } else if (localX == size - 1) {
        mask += ChunkConstants::FACE_RIGHT;
    }
    if (localY == size - 1) {
        mask += ChunkConstants::FACE_TOP;
    } else if (localY == 0) {
        mask += ChunkConstants::FACE_BOTTOM;
    }
    if (localZ == size - 1) {
        mask += ChunkConstants::FACE_FRONT;
    } else if (localZ == 0) {
        mask += ChunkConstants::FACE_BACK;
    }
    return mask;
}

}  // namespace

ChunkManager::ChunkManager(const Ref<Pivot3D>& sceneRef, const ChunkManagerConfig& config) : pConfig(config) {
    ChunkConstants::Init();
    setSceneRef(sceneRef);
    // Used for visibility tests as long as no pCamera is set.
    mMainCamera = GlobalData::GetInstance()->camera();
}

// Gives null for codes outside the catalogue and when none is loaded, so each caller has to decide
// what an unknown block means. The pointer is borrowed from the catalogue.
const BaseBlockCatalogItemValueObject* ChunkManager::BlockOf(int32_t tileId) {
    const auto& catalog = CatalogsModel::pGameBlocksCatalog;
    if (!catalog || tileId < 0 || tileId >= static_cast<int32_t>(catalog->pTileIdDictionary.size())) {
        return nullptr;
    }
    return catalog->pTileIdDictionary[tileId].get();
}

void ChunkManager::setSceneRef(const Ref<Pivot3D>& sceneRef) {
    mSceneRef = sceneRef;
}

void ChunkManager::Init() {
    // The material comes first because every chunk receives it in its constructor. OnInit runs
    // while no new chunk exists yet.
    pMaterial = GetMaterial();
    OnInit();
    CreateStructuresBasedOnSize();
    SetupTerrainConfigs();
}

Ref<Material3D> ChunkManager::GetMaterial() {
    if (pConfig.isEditorPreview) {
        return MaterialProvider::GetVoxelMaterialEditorPreview();
    }
    if (pConfig.isContentPreview) {
        return MaterialProvider::GetVoxelMaterialContentPreview();
    }
    return MaterialProvider::GetVoxelMaterial(pConfig.useTransparent);
}

void ChunkManager::DisposeChunks() {
    for (const Ref<Chunk>& chunk : pChunks) {
        if (chunk) {
            chunk->Dispose();
        }
    }
    pChunks.clear();
    // The queue holds raw pointers to the chunks just dropped, so it must be emptied with them.
    mRebuildQueue.clear();
}

void ChunkManager::CreateStructuresBasedOnSize() {
    // Old chunks go with all their cells: a change of size starts from an empty grid.
    DisposeChunks();
    const VoxelConfig& config = *pVoxelsConfig;
    ChunkConstants::CreateFacesRotations(ToInt32(config.pGridSize));
    mChunkSize = config.pChunkSize;
    mChunkSizeInv = 1.0 / mChunkSize;
    mWidth = config.pWidth;
    mHeight = config.pHeight;
    mDepth = config.pDepth;
    mVoxelsPerWidth = config.pVoxelsPerWidth;
    mVoxelsPerHeight = config.pVoxelsPerHeight;
    mVoxelsPerDepth = config.pVoxelsPerDepth;
    // One entry for each x, z column holds the row of its highest block that counts for height, so
    // values stay below the world's height. A world one cell high still gets two options.
    pHeightMap = CompressedIntVector(mVoxelsPerWidth * mVoxelsPerDepth, std::max(mVoxelsPerHeight, 2));

    pChunks.assign(static_cast<size_t>(mWidth) * mHeight * mDepth, nullptr);
    for (int32_t y = 0; y < mHeight; ++y) {
        for (int32_t z = 0; z < mDepth; ++z) {
            for (int32_t x = 0; x < mWidth; ++x) {
                // Chunks are laid out x first, then y, then z, and the lookups below use the same
                // formula. In a grid 4 wide and 2 high, chunk (1, 1, 2) is 2 x 4 x 2 + 1 x 4 + 1 =
                // 21. The loops do not follow that order, so the list is given its full length
                // beforehand.
                const int32_t index = z * mWidth * mHeight + y * mWidth + x;
                auto chunk = New<Chunk>(index, x, y, z, pMaterial, mSceneRef, pVoxelsConfig, &pHeightMap, pConfig);
                chunk->pManagerChunkList = &pChunks;
                chunk->pForceVisibility =
                    pConfig.forceInView ? Chunk::VISIBILITY_FORCE_ON : Chunk::VISIBILITY_FORCE_DISABLED;
                chunk->Init();
                pChunks[index] = chunk;
            }
        }
    }
    // A second pass, since a chunk's neighbours include ones created after it. Positions outside
    // the world give null, which ends walks such as the one in MarkChunksBelow.
    for (const Ref<Chunk>& chunk : pChunks) {
        for (int32_t id = 0; id < ChunkConstants::NEIGHBOR_COUNT; ++id) {
            const ChunkConstants::Offset& offset = ChunkConstants::VOXEL_NEIGHBORS_OFFSETS[id];
            const Ref<Chunk> neighbour =
                GetChunkByGridPos(chunk->pGridX + offset.x, chunk->pGridY + offset.y, chunk->pGridZ + offset.z);
            chunk->pNeighborChunks[id] = neighbour.get();
        }
    }
}

bool ChunkManager::AcceptsWorldSize(int32_t width, int32_t height, int32_t depth) const {
    // Only the upper limits are tested, and a size equal to its limit passes.
    return width <= MAX_CHUNKS_WIDE && height <= MAX_CHUNKS_HIGH && depth <= MAX_CHUNKS_DEEP;
}

void ChunkManager::SetupTerrainConfigs() {
    // The three parameter sets are constants of the terrain generator, made on first use there.
}

Vec3& ChunkManager::ToWorldPosition(double x, double y, double z, Vec3* out) const {
    Vec3& result = out ? *out : gChunkManagerScratchPosition;
    const VoxelConfig& config = *pVoxelsConfig;
    // Gives the low corner of the cell, not its centre. With an offset of -800 and cells of 50
    // units, x 3 becomes -650.
    return result.init(config.pOffsetTileXInUnits + ToInt32(x) * config.pGridSize,
                       config.pOffsetTileYInUnits + ToInt32(y) * config.pGridSize,
                       config.pOffsetTileZInUnits + ToInt32(z) * config.pGridSize);
}

Vec3& ChunkManager::ToGridPosition(double x, double y, double z, Vec3* out) const {
    Vec3& result = out ? *out : gChunkManagerScratchPosition;
    const VoxelConfig& config = *pVoxelsConfig;
    // The reverse of ToWorldPosition: with the same offset and cell size, -650 gives (-650 + 800)
    // / 50 = 3. The result is not limited to the world, so check it with IsInsideGrid before using
    // it as a cell.
    return result.init(ToInt32((ToInt32(x) - config.pOffsetTileXInUnits) / config.pGridSize),
                       ToInt32((ToInt32(y) - config.pOffsetTileYInUnits) / config.pGridSize),
                       ToInt32((ToInt32(z) - config.pOffsetTileZInUnits) / config.pGridSize));
}

bool ChunkManager::IsInsideGrid(int32_t x, int32_t y, int32_t z) const {
    // The test for an empty list matters after Dispose, when the sizes are still set but there are
    // no chunks to index.
    return x >= 0 && y >= 0 && z >= 0 && x < mVoxelsPerWidth && y < mVoxelsPerHeight && z < mVoxelsPerDepth &&
           !pChunks.empty();
}

int32_t ChunkManager::ChunkIndexOf(int32_t x, int32_t y, int32_t z) const {
    // Needs coordinates that passed IsInsideGrid: the cast cuts towards zero, so x -1 would land
    // in chunk 0 instead of failing. With chunks of 16, x 35 gives 2.1875 and so chunk 2.
    const auto cx = static_cast<int32_t>(x * mChunkSizeInv);
    const auto cy = static_cast<int32_t>(y * mChunkSizeInv);
    const auto cz = static_cast<int32_t>(z * mChunkSizeInv);
    return cz * mWidth * mHeight + cy * mWidth + cx;
}

int32_t ChunkManager::VoxelIndexOf(int32_t x, int32_t y, int32_t z) const {
    // Subtracts the chunk's first cell to get the local coordinate: with chunks of 16, x 35
    // becomes 35 - 2 x 16 = 3. Local (3, 0, 1) then has index (1 x 16 + 0) x 16 + 3 = 259.
    const int32_t lx = x - static_cast<int32_t>(x * mChunkSizeInv) * mChunkSize;
    const int32_t ly = y - static_cast<int32_t>(y * mChunkSizeInv) * mChunkSize;
    const int32_t lz = z - static_cast<int32_t>(z * mChunkSizeInv) * mChunkSize;
    return (lz * mChunkSize + ly) * mChunkSize + lx;
}

Ref<Chunk> ChunkManager::GetChunkByGridPos(int32_t cx, int32_t cy, int32_t cz) const {
    // Out of range gives null and is not clamped, as the linking of neighbours asks for positions
    // such as -1 at the edges.
    if (cx < 0 || cy < 0 || cz < 0 || cx >= mWidth || cy >= mHeight || cz >= mDepth) {
        return nullptr;
    }
    const size_t index = static_cast<size_t>(cz) * mWidth * mHeight + static_cast<size_t>(cy) * mWidth + cx;
    return index < pChunks.size() ? pChunks[index] : nullptr;
}

Ref<Chunk> ChunkManager::GetChunkByVoxelPos(int32_t x, int32_t y, int32_t z) const {
    // Works from the configuration, not the sizes cached when the chunks were made, and gives null
    // when there is none, as after Dispose.
    const VoxelConfig* config = pVoxelsConfig.get();
    if (!config || config->pChunkSize <= 0 || x < 0 || y < 0 || z < 0 || x >= config->pVoxelsPerWidth ||
        y >= config->pVoxelsPerHeight || z >= config->pVoxelsPerDepth) {
        return nullptr;
    }
    const int32_t size = config->pChunkSize;
    const size_t index = (static_cast<size_t>(z / size) * config->pHeight + y / size) * config->pWidth + x / size;
    return index < pChunks.size() ? pChunks[index] : nullptr;
}

bool ChunkManager::GetVoxelData(int32_t x, int32_t y, int32_t z, CompositionDataEntry& out, bool type, bool color,
                                bool shape, bool rotation, bool position) const {
    if (!IsInsideGrid(x, y, z)) {
        out.ClearData();
        return false;
    }
    const Chunk& chunk = *pChunks[ChunkIndexOf(x, y, z)];
    const int32_t index = VoxelIndexOf(x, y, z);
    // A channel that is not asked for is set to its neutral value, so an entry used again carries
    // nothing over from its last cell. Only the position is left as it was.
    out.pColor = color ? chunk.GetColor(index) : ChunkConstants::VOXEL_COLOR_NONE;
    out.pRotation = rotation ? chunk.GetRotation(index) : 0;
    out.pShape = shape ? chunk.GetShape(index) : 0;
    out.pTileId = type ? chunk.GetTile(index) : 0;
    if (position) {
        out.pX = x;
        out.pY = y;
        out.pZ = z;
    }
    return true;
}

int32_t ChunkManager::GetVoxelInTile(int32_t x, int32_t y, int32_t z) const {
    // Outside the world reads as 0, just like an empty cell. A caller that must tell the two apart
    // can use the result of GetVoxelData.
    return IsInsideGrid(x, y, z) ? pChunks[ChunkIndexOf(x, y, z)]->GetTile(VoxelIndexOf(x, y, z)) : 0;
}

int32_t ChunkManager::GetVoxelShapeInTile(int32_t x, int32_t y, int32_t z) const {
    return IsInsideGrid(x, y, z) ? pChunks[ChunkIndexOf(x, y, z)]->GetShape(VoxelIndexOf(x, y, z)) : 0;
}

int32_t ChunkManager::GetVoxelRotationCaseInTile(int32_t x, int32_t y, int32_t z) const {
    return IsInsideGrid(x, y, z) ? pChunks[ChunkIndexOf(x, y, z)]->GetRotation(VoxelIndexOf(x, y, z)) : 0;
}

int32_t ChunkManager::GetVoxelColorCaseInTile(int32_t x, int32_t y, int32_t z) const {
    return IsInsideGrid(x, y, z) ? pChunks[ChunkIndexOf(x, y, z)]->GetColor(VoxelIndexOf(x, y, z))
                                 : ChunkConstants::VOXEL_COLOR_NONE;
}

CompositionDataEntry ChunkManager::GetCompositionEntry(int32_t x, int32_t y, int32_t z) const {
    CompositionDataEntry entry(x, y, z);
    GetVoxelData(x, y, z, entry, true, true, true, true);
    return entry;
}

int32_t ChunkManager::GetHeightAt(int32_t x, int32_t z) const {
    if (x < 0 || z < 0 || x >= mVoxelsPerWidth || z >= mVoxelsPerDepth) {
        return 0;
    }
    // Columns run z first: with a depth of 64, column (2, 5) is entry 2 x 64 + 5 = 133. A result
    // of 0 can mean a block on row 0, an empty column or a position outside the world.
    return pHeightMap.GetByRealIndex(x * mVoxelsPerDepth + z);
}

bool ChunkManager::HasValidVoxels() const {
    for (const Ref<Chunk>& chunk : pChunks) {
        // The count spares empty chunks the scan of their cells. In the others the codes below
        // VOXEL_TYPE_NORMAL do not qualify.
        if (chunk->pVoxelsActiveCount <= 0) {
            continue;
        }
        for (int32_t i = 0; i < chunk->pVoxelConfig->pChunkTotalVoxels; ++i) {
            if (chunk->GetTile(i) >= ChunkConstants::VOXEL_TYPE_NORMAL) {
                return true;
            }
        }
    }
    return false;
}

bool ChunkManager::HasAnyVisibleGeometry(int32_t minimumVoxels) const {
    return std::any_of(pChunks.begin(), pChunks.end(), [&](const Ref<Chunk>& chunk) {
        // The limit is exclusive, so a minimum of 10 needs a chunk with 11 cells. With -1 any
        // chunk that was in view passes, whatever its count.
        return chunk->pWasInView && (minimumVoxels == -1 || chunk->pVoxelsActiveCount > minimumVoxels);
    });
}

void ChunkManager::MarkDirty(Chunk& chunk) {
    chunk.pDirty = true;
    // Update and the immediate rebuilds skip fully blocked chunks, so without this reset an edit
    // to such a chunk would never be built. Nothing is queued here: Update does that once the
    // chunk is in view.
    chunk.pIsFullyBlocked = false;
}

bool ChunkManager::AffectsHeightMap(int32_t x, int32_t y, int32_t z) const {
    const int32_t code = GetVoxelInTile(x, y, z);
    if (code < ChunkConstants::VOXEL_TYPE_NORMAL) {
        return false;
    }
    // A block the catalogue does not know is kept as it stands, and counts as solid ground.
    const BaseBlockCatalogItemValueObject* block = BlockOf(code);
    return !block || block->AffectsHeightmap;
}

// Writes the chosen channels of one cell and tells whether anything changed. The entry is also an
// output: blocks with a forced shape, or that do not rotate, overwrite its shape and rotation.
// Chunks that were marked for the edit are added to `marked` when it is given, except those below
// that a height change made dirty.
bool ChunkManager::SetVoxelData(int32_t x, int32_t y, int32_t z, CompositionDataEntry& data, bool type, bool color,
                                bool shape, bool rotation, bool updateMesh, std::vector<Chunk*>* marked) {
    if (!IsInsideGrid(x, y, z)) {
        return false;
    }
    Chunk& chunk = *pChunks[ChunkIndexOf(x, y, z)];
    const int32_t index = VoxelIndexOf(x, y, z);
    bool changed = false;
    bool geometry = false;
    if (type) {
        const int32_t oldCode = chunk.GetTile(index);
        const int32_t newCode = data.pTileId;
        if (oldCode != newCode) {
            changed = true;
            geometry = true;
            chunk.SetTile(index, newCode);
            bool clearing = newCode == ChunkConstants::VOXEL_TYPE_NOT_VISIBLE;
            // The counts follow occupied cells, so they move only when a cell becomes empty or
            // stops being so. Replacing one block with another leaves them alone.
            if (newCode == ChunkConstants::VOXEL_TYPE_NOT_VISIBLE) {
                --pTotalActiveVoxels;
                --chunk.pVoxelsActiveCount;
                // The other channels are reset so that the next block placed here does not take
                // over the old one's look.
                chunk.SetRotation(index, 0);
                chunk.SetShape(index, 0);
                chunk.SetColor(index, ChunkConstants::VOXEL_COLOR_NONE);
            } else if (oldCode == ChunkConstants::VOXEL_TYPE_NOT_VISIBLE) {
                ++pTotalActiveVoxels;
                ++chunk.pVoxelsActiveCount;
            }
            if (oldCode >= ChunkConstants::VOXEL_TYPE_NORMAL && newCode != ChunkConstants::VOXEL_TYPE_NOT_VISIBLE) {
                const BaseBlockCatalogItemValueObject* oldBlock = BlockOf(oldCode);
                // The old shape belonged to the old block, so it is reset even if the caller did
                // not ask to write shapes. This comes before the new block is looked at, whose own
                // forced shape then has the last word.
                if (oldBlock && oldBlock->ForcedShape != -1) {
                    shape = true;
                    rotation = true;
                    data.pShape = 0;
                    data.pRotation = 0;
                }
            }
            if (newCode >= ChunkConstants::VOXEL_TYPE_NORMAL) {
                if (const BaseBlockCatalogItemValueObject* block = BlockOf(newCode)) {
                    // A block that does not count for height acts on the column like an empty
                    // cell: put in place of the top block, it lowers the column to the next one
                    // that counts.
                    clearing = !block->AffectsHeightmap;
                    if (block->ForcedShape != -1) {
                        shape = true;
                        rotation = true;
                        data.pShape = block->ForcedShape;
                        data.pRotation = 0;
                    }
                    if (!block->Rotate && !data.HasHorizontalRotationCase()) {
                        data.pRotation = 0;
                    }
                }
            }
            UpdateHeightMapForWrite(x, y, z, clearing, newCode);
        }
    }
    // A colour alone leaves `geometry` false: this chunk is built again, but its neighbours are
    // not.
    if (color && chunk.GetColor(index) != data.pColor) {
        chunk.SetColor(index, data.pColor);
        changed = true;
    }
    if (shape && chunk.GetShape(index) != data.pShape) {
        chunk.SetShape(index, data.pShape);
        changed = true;
        geometry = true;
    }
    if (rotation && chunk.GetRotation(index) != data.pRotation) {
        chunk.SetRotation(index, data.pRotation);
        changed = true;
        geometry = true;
    }
    // `updateMesh` governs only the neighbours. The edited chunk itself is marked on any change.
    if (updateMesh && geometry) {
        MarkBorderNeighbours(chunk, x - chunk.pWorldGridX, y - chunk.pWorldGridY, z - chunk.pWorldGridZ, marked);
    }
    if (changed) {
        MarkDirty(chunk);
        if (marked) {
            ReportMarked(chunk, *marked);
        }
    }
    return changed;
}

void ChunkManager::ReportMarked(Chunk& chunk, std::vector<Chunk*>& marked) {
    // Keeps the list free of duplicates when many cells of one chunk are edited in a row.
    if (std::find(marked.begin(), marked.end(), &chunk) == marked.end()) {
        marked.push_back(&chunk);
    }
}

void ChunkManager::RebuildNow(std::vector<Chunk*>& chunks) {
    if (mDisposed || !mGpuUsage) {
        // The chunks stay dirty, so the edit is not lost: Update queues them once GPU use is on
        // again.
        chunks.clear();
        return;
    }
    // The face-sharing neighbours of what the edit touched read its border cells and may wait for a rebuild too.
    static constexpr int32_t FACE_NEIGHBOURS[] = {ChunkConstants::NEIGHBOR_LEFT, ChunkConstants::NEIGHBOR_RIGHT,
                                                  ChunkConstants::NEIGHBOR_BACK, ChunkConstants::NEIGHBOR_FRONT,
                                                  ChunkConstants::NEIGHBOR_TOP,  ChunkConstants::NEIGHBOR_BOTTOM};
    // ReportMarked appends to the list being walked. The fixed count stops the search at the
    // edited chunks, so it does not spread on to neighbours of neighbours, and the index stays
    // valid when the list grows.
    const size_t edited = chunks.size();
    for (size_t index = 0; index < edited; ++index) {
        for (int32_t side : FACE_NEIGHBOURS) {
            Chunk* neighbour = chunks[index]->pNeighborChunks[static_cast<size_t>(side)];
            if (neighbour && neighbour->pDirty) {
                ReportMarked(*neighbour, chunks);
            }
        }
    }
    for (Chunk* chunk : chunks) {
        if (!chunk->pDirty || chunk->pIsFullyBlocked) {
            continue;
        }
        // Taken out of the queue first, or a later Update would build the same chunk a second
        // time.
        DequeueChunk(*chunk);
        chunk->ProcessGeometry();
        // A chunk built out of view stays marked as such, so that Update uploads it when it
        // appears. One that was in view keeps its mark, and Update releases it if it has left.
        chunk->pWasInView = chunk->pWasInView || IsChunkInView(*chunk);
    }
    chunks.clear();
}

void ChunkManager::UpdateHeightMapForWrite(int32_t x, int32_t y, int32_t z, bool clearing, int32_t newCode) {
    const int32_t column = x * mVoxelsPerDepth + z;
    const int32_t top = pHeightMap.GetByRealIndex(column);
    // Only clearing the top cell can lower a column. With the top at 9 and the next counting block
    // on row 4, clearing row 9 scans 8 down to 4 and stores 4. If nothing is found, 0 is stored
    // and no chunk below is marked.
    if (clearing && top == y) {
        int32_t found = -1;
        for (int32_t row = y - 1; row >= 0 && found < 0; --row) {
            if (AffectsHeightMap(x, row, z)) {
                found = row;
            }
        }
        pHeightMap.SetByRealIndex(column, std::max(found, 0));
        if (found >= 0) {
            MarkChunksBelow(*pChunks[ChunkIndexOf(x, y, z)]);
        }
    } else if (!clearing && newCode >= ChunkConstants::VOXEL_TYPE_NORMAL && top < y) {
        // A block above the top raises it: with the top at 9, one placed on row 12 stores 12,
        // while one on row 5 changes nothing.
        pHeightMap.SetByRealIndex(column, y);
        MarkChunksBelow(*pChunks[ChunkIndexOf(x, y, z)]);
    }
}

void ChunkManager::MarkChunksBelow(const Chunk& chunk) {
    // Starts one chunk down, as SetVoxelData marks the edited chunk itself, and follows the links
    // until the null under the lowest. Empty chunks are passed over without ending the walk.
    for (Chunk* below = chunk.pNeighborChunks[ChunkConstants::NEIGHBOR_BOTTOM]; below;
         below = below->pNeighborChunks[ChunkConstants::NEIGHBOR_BOTTOM]) {
        if (below->pVoxelsActiveCount > 0) {
            MarkDirty(*below);
        }
    }
}

void ChunkManager::MarkBorderNeighbours(const Chunk& chunk, int32_t localX, int32_t localY, int32_t localZ,
                                        std::vector<Chunk*>* marked) {
    const int32_t mask = ChunkBorderMask(localX, localY, localZ, mChunkSize);
    if (mask == 0) {
        return;
    }
    for (uint8_t id : ChunkConstants::NEIGHBORS_BY_VOXEL_GRID_POSITION[mask]) {
        Chunk* neighbour = chunk.pNeighborChunks[id];
        // Empty neighbours have no faces that could change, so they are not rebuilt.
        if (neighbour && neighbour->pVoxelsActiveCount > 0) {
            MarkDirty(*neighbour);
            if (marked) {
                ReportMarked(*neighbour, *marked);
            }
        }
    }
}

void ChunkManager::AddTileList(const std::vector<CompositionDataEntry>* tileList, int32_t voxelType) {
    if (!tileList) {
        return;
    }
    static CompositionDataEntry scratch;
    for (const CompositionDataEntry& cell : *tileList) {
        // Cleared for each cell because SetVoxelData can write a shape and rotation into the
        // entry.
        scratch.ClearData();
        scratch.pTileId = voxelType;
        SetVoxelData(cell.pX, cell.pY, cell.pZ, scratch, true, false, false, false, true);
    }
}

void ChunkManager::RemoveTileList(const std::vector<CompositionDataEntry>* tileList) {
    // Removal takes the same path as placing, which keeps the cell counts and the height map
    // right.
    AddTileList(tileList, ChunkConstants::VOXEL_TYPE_NOT_VISIBLE);
}

void ChunkManager::MirrorX() {
    const int32_t last = mVoxelsPerWidth - 1;
    // Each pair is visited once: a width of 4 gives 0-3 and 1-2. An odd width also pairs the
    // middle column with itself, so a width of 5 ends with 2-2, where blocks stay in place but
    // still have their rotation mirrored.
    const int32_t half = last / 2;
    for (int32_t x = 0; x <= half; ++x) {
        const int32_t mirrored = last - x;
        for (int32_t z = 0; z < mVoxelsPerDepth; ++z) {
            for (int32_t y = 0; y < mVoxelsPerHeight; ++y) {
                if (GetVoxelInTile(x, y, z) == 0 && GetVoxelInTile(mirrored, y, z) == 0) {
                    continue;
                }
                // Both cells are read before either is written, otherwise the second read would
                // return what the first write put there.
                CompositionDataEntry first = GetCompositionEntry(x, y, z);
                CompositionDataEntry second = GetCompositionEntry(mirrored, y, z);
                for (CompositionDataEntry* entry : {&first, &second}) {
                    if (entry->pTileId != 0) {
                        entry->pRotation = ChunkConstants::VOXEL_ROTATION_MIRROR[entry->pRotation];
                    }
                }
                SetVoxelData(mirrored, y, z, first, true, true, true, true, true);
                SetVoxelData(x, y, z, second, true, true, true, true, true);
            }
        }
    }
}

void ChunkManager::ClearRebuildQueue() {
    for (Chunk* chunk : mRebuildQueue) {
        // The flags must fall with the queue. A chunk left flagged but not queued would be passed
        // over by Update, which queues only unflagged chunks.
        chunk->pToBeUpdated = false;
    }
    mRebuildQueue.clear();
}

void ChunkManager::Clean() {
    ClearRebuildQueue();
    if (pTotalActiveVoxels != 0) {
        for (const Ref<Chunk>& chunk : pChunks) {
            // The chunk drops its cells first, then is marked so that the next build replaces its
            // old geometry.
            chunk->Clean();
            MarkDirty(*chunk);
        }
        pTotalActiveVoxels = 0;
    }
    pHeightMap.Reset();
    // A full build still waiting for the 3D context is called off, since the cells it was asked
    // for are gone.
    if (mProcessAllPending) {
        mProcessAllPending = false;
        if (ApplicationStateHandler::context) {
            ApplicationStateHandler::context->UnregisterNoClosure(Ref<IContext3DListener>(this));
        }
    }
}

void ChunkManager::RefreshAll() {
    // Starting from an empty queue lets Update queue the visible chunks afresh in grid order.
    // Nothing is built here.
    ClearRebuildQueue();
    for (const Ref<Chunk>& chunk : pChunks) {
        MarkDirty(*chunk);
    }
}

void ChunkManager::QueueChunk(Chunk& chunk) {
    // The caller checks pToBeUpdated first, as a second entry for the same chunk is not detected
    // here.
    mRebuildQueue.push_back(&chunk);
    chunk.pToBeUpdated = true;
}

void ChunkManager::DequeueChunk(Chunk& chunk) {
    // The flag spares the search through the queue for chunks that are not in it.
    if (chunk.pToBeUpdated) {
        mRebuildQueue.erase(std::remove(mRebuildQueue.begin(), mRebuildQueue.end(), &chunk), mRebuildQueue.end());
    }
    chunk.pToBeUpdated = false;
}

bool ChunkManager::IsChunkInView(const Chunk& chunk) const {
    // A dirty chunk goes on to the view test even when it has no cells left, so that the edit that
    // emptied it still gets built.
    if (!chunk.pDirty && chunk.pVoxelsActiveCount <= 0) {
        return false;
    }
    // In a world this small on all three axes, every chunk counts as seen and the camera is not
    // asked.
    if (mWidth <= SMALL_WORLD_CHUNKS && mHeight <= SMALL_WORLD_CHUNKS && mDepth <= SMALL_WORLD_CHUNKS) {
        return true;
    }
    const Camera3D* camera = pCamera ? pCamera.get() : mMainCamera.get();
    if (!camera) {
        return true;
    }
    const VoxelConfig& config = *pVoxelsConfig;
    const double halfEdge = config.pChunksSizeInUnits / 2.0;
    Vec3 centre(chunk.pWorldPosMinX + halfEdge, chunk.pWorldPosMinY + halfEdge, chunk.pWorldPosMinZ + halfEdge);
    // Chunk corners are relative to the world's node. With a camera of its own the node's current
    // position is added, otherwise the configured offset stands in for it.
    if (pCamera && mSceneRef) {
        Vec3 nodePosition;
        mSceneRef->getPosition(nodePosition, false);
        centre.addEqual(nodePosition);
    } else {
        centre.addEqual(Vec3(config.pOffsetTileXInUnits, config.pOffsetTileYInUnits, config.pOffsetTileZInUnits));
    }
    // A radius of a full edge encloses the cube: with an edge of 100, the corners lie about 86.6
    // from the centre. A chunk therefore counts as in view slightly before it shows.
    return camera->isSphereInView(centre, config.pChunksSizeInUnits);
}

void ChunkManager::Update(double time, double deltaTime) {
    if (!mGpuUsage || mDisposed) {
        return;
    }
    for (const Ref<Chunk>& chunkRef : pChunks) {
        Chunk& chunk = *chunkRef;
        if (IsChunkInView(chunk)) {
            // Skipped until MarkDirty lifts the block.
            if (chunk.pIsFullyBlocked) {
                continue;
            }
            // Chunks that have to be built wait in the queue, so a large edit is spread over many
            // passes.
            if (chunk.pDirty && !chunk.pToBeUpdated) {
                QueueChunk(chunk);
            } else if (chunk.pQuadsGone) {
                // Built again before the scene draws it, as the quads went while it was out of view.
                chunk.ProcessGeometry();
            } else if (!chunk.pWasInView) {
                // The geometry stayed in memory when the chunk left the view, so uploading it is
                // enough and the cells are not read.
                chunk.Reupload();
            }
            chunk.pWasInView = true;
            continue;
        }
        if (chunk.pWasInView) {
            // A chunk that leaves the view gives up its place in the queue but stays dirty, so it
            // is queued again on its return.
            DequeueChunk(chunk);
            chunk.pWasInView = false;
            chunk.ReleaseGeometry();
        }
        // Applies only out of view, where quads that were built but not drawn take memory. Dirty
        // chunks are left out, as their next build replaces the quads anyway.
        if (mLetsUndrawnQuadsGo && !chunk.pQuadsLetGoOnce && chunk.pVoxelsActiveCount > 0 && !chunk.pDirty &&
            chunk.HoldsUndrawnQuads()) {
            chunk.LetQuadsGo();
        }
    }
    ProcessNextQueuedChunk();
    OnUpdate(time, deltaTime);
}

void ChunkManager::RebuildShownNow(std::vector<Chunk*>& chunks) {
    if (!mDisposed && mGpuUsage) {
        for (Chunk* chunk : chunks) {
            // Unlike RebuildNow, this adds no neighbours and leaves chunks out of view dirty, for
            // Update to build when they appear.
            if (!chunk->pDirty || chunk->pIsFullyBlocked || !IsChunkInView(*chunk)) {
                continue;
            }
            DequeueChunk(*chunk);
            chunk->ProcessGeometry();
            chunk->pWasInView = true;
        }
    }
    chunks.clear();
}

void ChunkManager::ProcessNextQueuedChunk() {
    if (mRebuildQueue.empty()) {
        return;
    }
    // First in, first out, one chunk a call, which bounds the queued work of a single pass.
    Chunk* next = mRebuildQueue.front();
    mRebuildQueue.pop_front();
    next->pToBeUpdated = false;
    next->ProcessGeometry();
}

void ChunkManager::ProcessAllNow() {
    if (mDisposed) {
        return;
    }
    if (ApplicationStateHandler::context && !ApplicationStateHandler::context->IsReady()) {
        // Set before registering, because OnContext3DReady clears it: if registering calls back at
        // once, setting it afterwards would leave a build pending that is already done.
        mProcessAllPending = true;
        ApplicationStateHandler::context->RegisterAndCallNoClosure(Ref<IContext3DListener>(this));
        return;
    }
    OnContext3DReady();
}

void ChunkManager::OnContext3DReady() {
    mProcessAllPending = false;
    if (mDisposed) {
        return;
    }
    // Every chunk is built below, seen or not, so nothing queued is still needed.
    ClearRebuildQueue();
    for (const Ref<Chunk>& chunk : pChunks) {
        chunk->ProcessGeometry();
        // Marks the chunk as shown so that the next Update releases the buffers of those that are
        // out of view.
        chunk->pWasInView = true;
    }
}

void ChunkManager::setGpuUsage(bool value) {
    if (value == mGpuUsage) {
        return;
    }
    mGpuUsage = value;
    for (const Ref<Chunk>& chunk : pChunks) {
        // Only chunks marked as in view are switched. Edits made while GPU use is off stay dirty,
        // as Update returns early then, and are built after it is on again.
        if (!chunk->pWasInView) {
            continue;
        }
        if (value) {
            chunk->Reupload();
        } else {
            chunk->ReleaseGeometry();
        }
    }
}

void ChunkManager::setGridVisible(bool value) {
    if (mDisposed) {
        return;
    }
    mGridVisible = value;
    if (!mGrid) {
        mGrid = New<VoxelGrid>(Ref<ChunkManager>(this));
    }
    const Ref<KorvaneRendererAlphaList>& alphaPass = KorvaneRendererAlphaList::GetInstance();
    if (!value) {
        alphaPass->Remove(mGrid);
        return;
    }
    if (mSceneRef && pVoxelsConfig) {
        const VoxelConfig& config = *pVoxelsConfig;
        const double g = config.pGridSize;
        Vec3 position;
        mSceneRef->getPosition(position, false);
        // The grid is placed by its centre in all three axes: 64 cells of 50 units put it 1600
        // from the node's position, with a small lift added on y.
        mGrid->setPosition(position.x + config.pVoxelsPerWidth * g / 2,
                           position.y + config.pVoxelsPerHeight * g / 2 + VoxelGrid::LIFT,
                           position.z + config.pVoxelsPerDepth * g / 2);
    }
    alphaPass->Add(mGrid);
}

void ChunkManager::Dispose() {
    if (mDisposed) {
        return;
    }
    if (mProcessAllPending && ApplicationStateHandler::context) {
        ApplicationStateHandler::context->UnregisterNoClosure(Ref<IContext3DListener>(this));
    }
    mProcessAllPending = false;
    // Set before the parts are taken down, so that Update, the rebuilds and a late context
    // callback return at once.
    mDisposed = true;
    if (mGrid) {
        // Taken off the alpha pass before it is disposed, so that the pass no longer holds a grid
        // without resources.
        KorvaneRendererAlphaList::GetInstance()->Remove(mGrid);
        mGrid->Dispose();
        mGrid = nullptr;
    }
    // Chunks go before the height map, as each holds a pointer to it until its own Dispose clears
    // it.
    DisposeChunks();
    pHeightMap.Dispose();
    pMaterial = nullptr;
    mMainCamera = nullptr;
    pVoxelsConfig = nullptr;
    mSceneRef = nullptr;
    pCamera = nullptr;
}

}  // namespace tl
