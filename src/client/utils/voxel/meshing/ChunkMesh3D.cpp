#include "client/utils/voxel/meshing/ChunkMesh3D.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <tuple>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "client/app/GlobalData.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/materials/MaterialProvider.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/voxel/VoxelMaterial.h"
#include "client/utils/voxel/VoxelTileOpaqueAreas.h"
#include "client/utils/voxel/meshing/ChunkSurface3D.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "engine3d/Camera3D.h"
#include "engine3d/Material3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/Surface3D.h"

namespace tl {

namespace {

constexpr int32_t CHUNK_MESH_FLOATS_PER_VERTEX = 18;
constexpr int32_t CHUNK_MESH_TILE_RECT_FLOATS = ChunkMesh3D::TILE_RECT_FLOATS;
static_assert(ChunkMesh3D::VERTEX_HEAD_FLOATS + ChunkMesh3D::MOTION_FLOATS + CHUNK_MESH_TILE_RECT_FLOATS ==
              CHUNK_MESH_FLOATS_PER_VERTEX);
static_assert(std::tuple_size_v<decltype(ChunkFaceLook::motion)> == ChunkMesh3D::MOTION_FLOATS);
constexpr int32_t COLOR_RED_SHIFT = 16;
constexpr int32_t COLOR_GREEN_SHIFT = 8;
constexpr int32_t COLOR_CHANNEL_MASK = 0xFF;
constexpr const auto& QUAD_TRIANGLES = ChunkMesh3D::QUAD_TRIANGLES;

// Writes the six indices of a quad whose corners take the vertices `corners`, cut along the diagonal from its first
// corner to its fourth when `diagonal`, as `QUAD_TRIANGLES` lays them out: on a little-endian processor in two
// stores, the corners' vertices packed as they lie, rather than one store an index, each after a look-up.
void WriteQuadIndices(const std::array<uint16_t, ChunkMesh3D::VERTICES_PER_FACE>& corners, bool diagonal,
                      uint16_t* index) {
    if constexpr (std::endian::native == std::endian::little) {
        static_assert(QUAD_TRIANGLES[0][0] == 0 && QUAD_TRIANGLES[0][1] == 1 && QUAD_TRIANGLES[0][2] == 2 &&
                      QUAD_TRIANGLES[0][3] == 1 && QUAD_TRIANGLES[0][4] == 3 && QUAD_TRIANGLES[0][5] == 2);
        static_assert(QUAD_TRIANGLES[1][0] == 0 && QUAD_TRIANGLES[1][1] == 1 && QUAD_TRIANGLES[1][2] == 3 &&
                      QUAD_TRIANGLES[1][3] == 0 && QUAD_TRIANGLES[1][4] == 3 && QUAD_TRIANGLES[1][5] == 2);
        constexpr int32_t BITS = 16;
        uint64_t packed = 0;
        std::memcpy(&packed, corners.data(), sizeof(packed));
        const uint64_t first = packed & 0xFFFF;
        const uint64_t second = (packed >> BITS) & 0xFFFF;
        const uint64_t third = (packed >> (2 * BITS)) & 0xFFFF;
        const uint64_t fourth = packed >> (3 * BITS);
        const uint64_t head = first | (second << BITS) | ((diagonal ? fourth : third) << (2 * BITS)) |
                              ((diagonal ? first : second) << (3 * BITS));
        const auto tail = static_cast<uint32_t>(fourth | (third << BITS));
        std::memcpy(index, &head, sizeof(head));
        std::memcpy(index + 4, &tail, sizeof(tail));
    } else {
        const uint16_t* triangles = QUAD_TRIANGLES[diagonal ? 1 : 0];
        for (int32_t k = 0; k < ChunkMesh3D::INDICES_PER_FACE; ++k) {
            index[k] = corners[triangles[k]];
        }
    }
}

/// The bits of a real as a whole number that sorts as the real does: negative reals, whose bits sort backwards,
/// are inverted, and the others lifted above them.
uint32_t OrderedBits(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    constexpr uint32_t SIGN_BIT = 0x80000000;
    return (bits & SIGN_BIT) != 0 ? ~bits : bits | SIGN_BIT;
}

// Groups facing the camera that lie fewer than this many indices apart are drawn as one run: a second draw of a slice
// costs the driver about as much as shading the vertices of that many quads.
constexpr int32_t JOIN_BELOW_INDICES = 16 * ChunkMesh3D::INDICES_PER_FACE;

/// The atlas rectangle that a quad reads: the tile it repeats, or the box of its corners' coordinates.
VoxelTileOpaqueAreas::Area ReadRectangle(const ChunkUv* const uvs[ChunkMesh3D::VERTICES_PER_FACE],
                                         const ChunkTileRect& tile) {
    if (tile.sizeU > 0 && tile.sizeV > 0) {
        return {tile.minU, tile.minV, tile.minU + tile.sizeU, tile.minV + tile.sizeV};
    }
    VoxelTileOpaqueAreas::Area box{uvs[0]->u, uvs[0]->v, uvs[0]->u, uvs[0]->v};
    for (int32_t k = 1; k < ChunkMesh3D::VERTICES_PER_FACE; ++k) {
        box.uMin = std::min(box.uMin, uvs[k]->u);
        box.vMin = std::min(box.vMin, uvs[k]->v);
        box.uMax = std::max(box.uMax, uvs[k]->u);
        box.vMax = std::max(box.vMax, uvs[k]->v);
    }
    return box;
}

}  // namespace

ChunkMesh3D::ChunkMesh3D(const Ref<Material3D>& material, const Ref<Pivot3D>& parent, bool transparent,
                         const Ref<VoxelConfig>& voxelConfig)
    : ChunkMesh3D(material, parent, transparent, voxelConfig, CHUNK_MESH_FLOATS_PER_VERTEX, true) {}

ChunkMesh3D::ChunkMesh3D(const Ref<Material3D>& material, const Ref<Pivot3D>& parent, bool transparent,
                         const Ref<VoxelConfig>& voxelConfig, int32_t floatsPerVertex, bool joinsFaces)
    : CustomMesh3D("CustomMesh3D"), mVoxelConfig(voxelConfig), mFloatsPerVertex(floatsPerVertex),
      mJoinsFaces(joinsFaces), mMaterial(material), mParent(parent), mIsTransparent(transparent) {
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
    // A chunk's faces mostly repeat a handful of colours, often taking turns: the colours met last answer without a
    // look-up, each in a slot picked by the top bits of its value scrambled (the map's entries stay where they are).
    struct Recent {
        int32_t hex = 0;
        const NumberVector* color = nullptr;
    };
    constexpr int32_t RECENT_BITS = 6;
    constexpr uint32_t SCRAMBLE = 0x9E3779B1u;
    static std::array<Recent, size_t{1} << RECENT_BITS> recent;
    Recent& slot = recent[(static_cast<uint32_t>(colorHex) * SCRAMBLE) >> (32 - RECENT_BITS)];
    if (slot.color && slot.hex == colorHex) {
        return *slot.color;
    }
    auto [entry, added] = cache.try_emplace(colorHex);
    slot = {colorHex, &entry->second};
    if (added) {
        entry->second = NumberVector(((colorHex >> COLOR_RED_SHIFT) & COLOR_CHANNEL_MASK) * INV_255,
                                     ((colorHex >> COLOR_GREEN_SHIFT) & COLOR_CHANNEL_MASK) * INV_255,
                                     (colorHex & COLOR_CHANNEL_MASK) * INV_255);
    }
    return entry->second;
}

bool ChunkMesh3D::HasWideMoves() {
#if defined(__x86_64__)
    // It may run before the constructors that would find the processor's features.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx") != 0;
#else
    return false;
#endif
}

float* ChunkMesh3D::ReserveVertices(int32_t count) {
    // Records that would take a slice past `MAX_SIZE` go into the next one whole, so that a rectangle's fan, whose
    // points are not a multiple of a quad's, never leaves a slice with more vertices than its indices may name.
    if (mSurfaceInProcess->pCurrentSize > 0 && mSurfaceInProcess->pCurrentSize + count > ChunkSurface3D::MAX_SIZE)
        [[unlikely]] {
        CloseSlice();
        OpenSlice(mSurfaceIndex + 1);
    }
    ChunkSurface3D& slice = *mSurfaceInProcess;
    const size_t neededFloats = static_cast<size_t>(vertexOffset) + static_cast<size_t>(count) * mFloatsPerVertex;
    std::vector<float>& vertices = *slice.pVerticesVector;
    if (vertices.size() < neededFloats) {
        vertices.resize(std::max(neededFloats, vertices.size() * 2));
    }
    return vertices.data() + vertexOffset;
}

int32_t ChunkMesh3D::QuadsBeforeClose() const {
    // A slice with room for less than one quad is closed as the quad's records are reserved (`ReserveVertices`).
    const int32_t room = ChunkSurface3D::MAX_SIZE - mSurfaceInProcess->pCurrentSize;
    return room < VERTICES_PER_FACE ? 1 : room / VERTICES_PER_FACE;
}

float ChunkMesh3D::FilePlane(int32_t group, const float* record) {
    const int32_t axis = ChunkSurface3D::GROUP_AXES[group];
    if (axis < 0) {
        return 0;
    }
    const float plane = record[axis];
    float& low = mGroupPlaneMin[group];
    float& high = mGroupPlaneMax[group];
    low = std::min(low, plane);
    high = std::max(high, plane);
    return plane;
}

void ChunkMesh3D::CommitFace(bool occlusionSpecialCase, int32_t faceGroup, const ChunkSharedCorners* shared) {
    ChunkSurface3D& slice = *mSurfaceInProcess;
    const int32_t group = mGroupsFaces ? faceGroup : ChunkSurface3D::FACE_GROUP_OFF_AXES;
    const float plane = FilePlane(group, slice.pVerticesVector->data() + vertexOffset);
    const auto quad = static_cast<size_t>(slice.pQuads);
    if (mQuadCorners.size() <= quad) [[unlikely]] {
        GrowQuadRoom(quad + 1);
    }
    FileRun(group, plane, FileGroupPlane(group, plane, 1), 1);
    FileCorners(quad, static_cast<uint16_t>(vertexIndex), shared);
    WriteQuadIndices(mQuadCorners[quad], occlusionSpecialCase, StagedIndicesOf(quad));
    mGroupIndexCounts[group] += INDICES_PER_FACE;
    const int32_t visibleFaces = mFacesOfNextQuad;
    mFacesOfNextQuad = 1;
    AdvanceQuads(1, VERTICES_PER_FACE, visibleFaces);
}

ChunkUnitFaceRun ChunkMesh3D::ReserveUnitFaces(int32_t count) {
    ChunkUnitFaceRun run;
    run.faces = std::min(count, QuadsBeforeClose());
    // The records first: room in the slice being filled, or in the next, which they open.
    run.records = ReserveFaces(run.faces);
    const auto first = static_cast<size_t>(mSurfaceInProcess->pQuads);
    if (mQuadCorners.size() < first + run.faces) [[unlikely]] {
        GrowQuadRoom(first + run.faces);
    }
    run.indices = StagedIndicesOf(first);
    run.firstVertex = static_cast<uint16_t>(vertexIndex);
    return run;
}

void ChunkMesh3D::CommitUnitFaces(const ChunkUnitFaceRun& run, int32_t faceGroup, bool cutsOut) {
    ChunkSurface3D& slice = *mSurfaceInProcess;
    // One plane and one way: the group and the plane of the first face are every face's.
    const int32_t group = mGroupsFaces ? faceGroup : ChunkSurface3D::FACE_GROUP_OFF_AXES;
    const float plane = FilePlane(group, slice.pVerticesVector->data() + vertexOffset);
    mGroupIndexCounts[group] += run.faces * INDICES_PER_FACE;
    FileRun(group, plane, FileGroupPlane(group, plane, run.faces), run.faces);
    mMayCutOut = mMayCutOut || cutsOut;
    AdvanceQuads(run.faces, run.faces * VERTICES_PER_FACE, run.faces);
}

void ChunkMesh3D::AdvanceQuads(int32_t quads, int32_t vertices, int32_t visibleFaces) {
    ChunkSurface3D& slice = *mSurfaceInProcess;
    indexOffset += quads * INDICES_PER_FACE;
    vertexOffset += vertices * mFloatsPerVertex;
    vertexIndex += vertices;
    slice.pQuads += quads;
    slice.pTotalFaces += visibleFaces;
    slice.pCurrentSize += vertices;
    if (slice.pCurrentSize >= ChunkSurface3D::MAX_SIZE) {
        CloseSlice();
        OpenSlice(mSurfaceIndex + 1);
    }
}

void ChunkMesh3D::GrowQuadRoom(size_t quads) {
    if (!mGroupPlanes) {
        mGroupPlanes = std::make_unique<GroupPlanesTable>();
    }
    const size_t size = std::max(quads, mQuadCorners.size() * 2);
    mQuadCorners.resize(size);
    mStagedIndices.resize(size * INDICES_PER_FACE);
}

void ChunkMesh3D::FileRun(int32_t group, float plane, uint8_t slot, int32_t quads) {
    const int32_t first = mSurfaceInProcess->pQuads;
    if (mRunCount > 0) {
        QuadRun& last = mRuns[mRunCount - 1];
        // The plane compared by its bits: a zero of either sign orders the plane apart (`OrderedBits`).
        if (last.group == group && std::bit_cast<uint32_t>(last.plane) == std::bit_cast<uint32_t>(plane) &&
            last.first + last.quads == first) {
            last.quads += quads;
            return;
        }
    }
    if (static_cast<size_t>(mRunCount) == mRuns.size()) [[unlikely]] {
        mRuns.resize(std::max<size_t>(RUNS_AT_FIRST, mRuns.size() * 2));
    }
    mRuns[mRunCount++] = {static_cast<uint8_t>(group), slot, plane, first, quads, 0};
}

void ChunkMesh3D::FileCorners(size_t quad, uint16_t first, const ChunkSharedCorners* shared) {
    if (shared) {
        FileSharedCorners(quad, first, *shared);
        return;
    }
    mQuadCorners[quad] = {first, static_cast<uint16_t>(first + 1), static_cast<uint16_t>(first + 2),
                          static_cast<uint16_t>(first + 3)};
}

void ChunkMesh3D::FileSharedCorners(size_t quad, uint16_t first, const ChunkSharedCorners& shared) {
    std::array<uint16_t, VERTICES_PER_FACE>& corners = mQuadCorners[quad];
    for (int32_t k = 0; k < VERTICES_PER_FACE; ++k) {
        const ChunkCornerSource& source = shared[k];
        const auto back = static_cast<size_t>(source.quadsBack);
        if (source.quadsBack > 0 && back <= quad) {
            corners[k] = mQuadCorners[quad - back][source.corner];
        } else if (source.quadsBack == 0 && source.corner < k) {
            corners[k] = corners[source.corner];
        } else {
            corners[k] = static_cast<uint16_t>(first + k);
        }
    }
}

const ChunkMesh3D::GroupPlanes& ChunkMesh3D::PlanesOf(int32_t group) const {
    static const GroupPlanes none;
    return mGroupPlanes ? (*mGroupPlanes)[group] : none;
}

uint8_t ChunkMesh3D::FileGroupPlane(int32_t group, float plane, int32_t quads) {
    GroupPlanes& planes = (*mGroupPlanes)[group];
    // How far the plane lies behind the nearest of the group's, for an eye that sees the group's fronts.
    const float behind = -plane * static_cast<float>(ChunkSurface3D::GROUP_SIGNS[group]);
    const uint32_t key = OrderedBits(behind);
    // A group's quads mostly come plane after plane: the plane of the last quad is asked first, then the table of
    // the group's planes by their keys.
    int32_t slot = planes.last;
    if (planes.count == 0 || planes.keys[slot] != key) {
        uint32_t probe = PlaneProbeOf(key);
        while (planes.slotsByKey[probe] != 0 && planes.keys[planes.slotsByKey[probe] - 1] != key) {
            probe = (probe + 1) % PLANE_TABLE_SIZE;
        }
        if (planes.slotsByKey[probe] == 0) {
            if (planes.count == GROUP_PLANES) {
                planes.overflow = true;
                return 0;
            }
            slot = planes.count++;
            planes.keys[slot] = key;
            planes.quads[slot] = 0;
            planes.slotsByKey[probe] = static_cast<uint8_t>(slot + 1);
        } else {
            slot = planes.slotsByKey[probe] - 1;
        }
        planes.last = slot;
    }
    planes.quads[slot] = static_cast<uint16_t>(planes.quads[slot] + quads);
    return static_cast<uint8_t>(slot);
}

uint8_t ChunkMesh3D::PlaceGroupPlanes(int32_t group, int32_t start, std::array<int32_t, GROUP_PLANES>& next) const {
    const GroupPlanes& planes = PlanesOf(group);
    next[0] = start;
    const bool oneRun = !sOrdersQuadsNearestFirst || ChunkSurface3D::GROUP_SIGNS[group] == 0 ||
                        mGroupPlaneMin[group] == mGroupPlaneMax[group] || planes.overflow;
    if (oneRun) {
        return 0;
    }
    // The planes from the nearest, each taking its quads' places in turn.
    std::array<uint8_t, GROUP_PLANES> byKey{};
    for (int32_t slot = 0; slot < planes.count; ++slot) {
        int32_t place = slot;
        for (; place > 0 && planes.keys[byKey[place - 1]] > planes.keys[slot]; --place) {
            byKey[place] = byKey[place - 1];
        }
        byKey[place] = static_cast<uint8_t>(slot);
    }
    for (int32_t place = 0; place < planes.count; ++place) {
        next[byKey[place]] = start;
        start += planes.quads[byKey[place]];
    }
    return PLANE_SLOT_MASK;
}

void ChunkMesh3D::CloseSlice() {
    ChunkSurface3D& slice = *mSurfaceInProcess;
    // Per group and plane, the place in the order of the plane's next quad; a group whose quads keep the order in
    // which they came takes its first plane's for all of them (its mask 0).
    std::array<std::array<int32_t, GROUP_PLANES>, ChunkSurface3D::FACE_GROUP_COUNT> next;
    std::array<uint8_t, ChunkSurface3D::FACE_GROUP_COUNT> slotMasks{};
    slice.pGroupsInIndexOrder =
        sOrdersQuadsNearestFirst ? ChunkSurface3D::GROUPS_SIDES_BEFORE_TOPS : ChunkSurface3D::GROUPS_AS_NUMBERED;
    int32_t first = 0;
    for (const int8_t group : slice.pGroupsInIndexOrder) {
        slice.pFaceGroups[group] = {first, mGroupIndexCounts[group], mGroupPlaneMin[group], mGroupPlaneMax[group]};
        slotMasks[group] = PlaceGroupPlanes(group, first / INDICES_PER_FACE, next[group]);
        first += mGroupIndexCounts[group];
    }
    // Each run of quads of one group and plane takes its place in the order; a group in more planes than it can
    // place as they come has its runs sorted.
    QuadRun* const runs = mRuns.data();
    for (int32_t run = 0; run < mRunCount; ++run) {
        QuadRun& quads = runs[run];
        int32_t& place = next[quads.group][quads.slot & slotMasks[quads.group]];
        quads.place = place;
        place += quads.quads;
    }
    if (sOrdersQuadsNearestFirst) {
        SortGroupsOfManyPlanes(slice);
    }
    std::vector<uint16_t>& all = *slice.pIndicesVector;
    if (all.size() < static_cast<size_t>(indexOffset)) {
        all.resize(std::max(static_cast<size_t>(indexOffset), all.size() * 2));
    }
    // The indices were written as the quads came: each run is moved to its place whole.
    for (int32_t run = 0; run < mRunCount; ++run) {
        const QuadRun& quads = runs[run];
        std::memcpy(all.data() + static_cast<ptrdiff_t>(quads.place) * INDICES_PER_FACE, StagedIndicesOf(quads.first),
                    static_cast<size_t>(quads.quads) * INDICES_PER_FACE * sizeof(uint16_t));
    }
    ResetFaceGroups();
}

void ChunkMesh3D::SortGroupsOfManyPlanes(const ChunkSurface3D& slice) {
    for (int32_t group = 0; group < ChunkSurface3D::FACE_GROUP_COUNT; ++group) {
        const ChunkFaceGroup& faces = slice.pFaceGroups[group];
        const int32_t sign = ChunkSurface3D::GROUP_SIGNS[group];
        if (!PlanesOf(group).overflow || sign == 0 || faces.planeMin == faces.planeMax) {
            continue;
        }
        // The group's runs, which took their places in the order in which they came, sorted by how far their plane
        // lies behind the nearest, those of a plane in the order in which they came: inserted one by one, which
        // keeps that order and needs no room of its own.
        std::vector<QuadRun*>& sorted = mSortedRuns;
        sorted.clear();
        const auto behind = [sign](const QuadRun* run) {
            return OrderedBits(-run->plane * static_cast<float>(sign));
        };
        for (int32_t run = 0; run < mRunCount; ++run) {
            if (mRuns[run].group != group) {
                continue;
            }
            QuadRun* const entry = &mRuns[run];
            sorted.push_back(entry);
            auto at = sorted.end() - 1;
            for (; at != sorted.begin() && behind(*(at - 1)) > behind(entry); --at) {
                *at = *(at - 1);
            }
            *at = entry;
        }
        int32_t place = faces.firstIndex / INDICES_PER_FACE;
        for (QuadRun* run : sorted) {
            run->place = place;
            place += run->quads;
        }
    }
}

void ChunkMesh3D::ResetFaceGroups() {
    mRunCount = 0;
    mGroupIndexCounts.fill(0);
    if (mGroupPlanes) {
        for (GroupPlanes& planes : *mGroupPlanes) {
            if (planes.count > 0) {
                planes.slotsByKey.fill(0);
            }
            planes.count = 0;
            planes.last = 0;
            planes.overflow = false;
        }
    }
    mGroupPlaneMin.fill(std::numeric_limits<float>::infinity());
    mGroupPlaneMax.fill(-std::numeric_limits<float>::infinity());
}

bool ChunkMesh3D::DrawsCutOut() const {
    const auto* voxel = dynamic_cast<const VoxelMaterial*>(mMaterial.get());
    return !mIsTransparent && voxel && voxel->drawsOpaque();
}

bool ChunkMesh3D::GroupsFaces() const {
    return DrawsCutOut() && mMaterial->cullFace() == TriangleFace::Back;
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
                          int32_t faceGroup, const ChunkVertex& vertex_01, const ChunkVertex& vertex_02,
                          const ChunkVertex& vertex_03, const ChunkVertex& vertex_04, const ChunkUv& uv_01,
                          const ChunkUv& uv_02, const ChunkUv& uv_03, const ChunkUv& uv_04, int32_t colorHex,
                          bool occlusionSpecialCase, const BaseBlockCatalogItemValueObject& catalogItem) {
    const ChunkVertex* const corners[] = {&vertex_01, &vertex_02, &vertex_03, &vertex_04};
    const ChunkUv* const uvs[] = {&uv_01, &uv_02, &uv_03, &uv_04};
    WriteFace(face, faceGroup, corners, uvs, ChunkTileRect{}, colorHex, occlusionSpecialCase, catalogItem, nullptr);
}

void ChunkMesh3D::AddRepeatedFace(int32_t face, int32_t faceGroup, const ChunkVertex& vertex_01,
                                  const ChunkVertex& vertex_02, const ChunkVertex& vertex_03,
                                  const ChunkVertex& vertex_04, const ChunkUv& uv_01, const ChunkUv& uv_02,
                                  const ChunkUv& uv_03, const ChunkUv& uv_04, const ChunkTileRect& tile,
                                  int32_t colorHex, const BaseBlockCatalogItemValueObject& catalogItem,
                                  int32_t visibleFaces, const ChunkSharedCorners* shared) {
    const ChunkVertex* const corners[] = {&vertex_01, &vertex_02, &vertex_03, &vertex_04};
    const ChunkUv* const uvs[] = {&uv_01, &uv_02, &uv_03, &uv_04};
    mFacesOfNextQuad = visibleFaces;
    WriteFace(face, faceGroup, corners, uvs, tile, colorHex, false, catalogItem, shared);
}

void ChunkMesh3D::AddRepeatedQuads(int32_t face, int32_t faceGroup, const ChunkFanPoint* points, int32_t pointCount,
                                   const std::array<int32_t, VERTICES_PER_FACE>* corners, int32_t quads,
                                   const ChunkTileRect& tile, int32_t colorHex,
                                   const BaseBlockCatalogItemValueObject& catalogItem, int32_t visibleFaces) {
    const std::array<float, 3> color = ColorOf(catalogItem, colorHex);
    // The reals after each corner's head: the motion where the record carries it, then the tile's rectangle.
    const FaceMotion motion = MotionOf(face, catalogItem);
    std::array<float, MOTION_FLOATS + TILE_RECT_FLOATS> tail = {motion.glow,
                                                                motion.scrollX,
                                                                motion.scrollY,
                                                                motion.scroll,
                                                                motion.frame,
                                                                static_cast<float>(tile.minU),
                                                                static_cast<float>(tile.minV),
                                                                static_cast<float>(tile.sizeU),
                                                                static_cast<float>(tile.sizeV)};
    // The tile is read as its rectangle, whatever the corners' coordinates.
    const ChunkUv corner;
    const ChunkUv* const uvs[VERTICES_PER_FACE] = {&corner, &corner, &corner, &corner};
    NoteTileRead(uvs, tile);
    if (unitFacesCarryMotion()) {
        WritePointRecords<MOTION_FLOATS + TILE_RECT_FLOATS>(points, pointCount, color, tail.data());
    } else {
        WritePointRecords<TILE_RECT_FLOATS>(points, pointCount, color, tail.data() + MOTION_FLOATS);
    }
    CommitRepeatedQuads(corners, quads, pointCount, faceGroup, visibleFaces);
}

template <int32_t TAIL_FLOATS>
void ChunkMesh3D::WritePointRecords(const ChunkFanPoint* points, int32_t pointCount, const std::array<float, 3>& color,
                                    const float* tail) {
#if defined(__SSE2__)
    // A point's place and u lie side by side as a record's head begins, and its v just before the colour: each half
    // of the head is one store, the v moved into the colour's vector.
    static_assert(offsetof(ChunkFanPoint, place) == 0 && offsetof(ChunkFanPoint, uv) == 3 * sizeof(float) &&
                  offsetof(ChunkFanPoint, shade) == 5 * sizeof(float));
    const __m128 afterV = _mm_setr_ps(0, color[0], color[1], color[2]);
#endif
    float* out = ReserveVertices(pointCount);
    for (int32_t index = 0; index < pointCount; ++index) {
        const ChunkFanPoint& point = points[index];
#if defined(__SSE2__)
        const float* reals = reinterpret_cast<const float*>(&point);
        _mm_storeu_ps(out, _mm_loadu_ps(reals));
        _mm_storeu_ps(out + 4, _mm_move_ss(afterV, _mm_load_ss(reals + 4)));
        out[8] = point.shade;
        float* rest = out + VERTEX_HEAD_FLOATS;
#else
        float* rest = WriteVertexHead(out, point.place, point.uv, color, point.shade);
#endif
        std::memcpy(rest, tail, TAIL_FLOATS * sizeof(float));
        out += VERTEX_HEAD_FLOATS + TAIL_FLOATS;
    }
}

void ChunkMesh3D::CommitRepeatedQuads(const std::array<int32_t, VERTICES_PER_FACE>* corners, int32_t quads,
                                      int32_t pointCount, int32_t faceGroup, int32_t visibleFaces) {
    ChunkSurface3D& slice = *mSurfaceInProcess;
    const auto first = static_cast<size_t>(slice.pQuads);
    if (mQuadCorners.size() < first + quads) [[unlikely]] {
        GrowQuadRoom(first + quads);
    }
    // One rectangle: every corner of its quads lies in its plane.
    const int32_t group = mGroupsFaces ? faceGroup : ChunkSurface3D::FACE_GROUP_OFF_AXES;
    const float plane = FilePlane(group, slice.pVerticesVector->data() + vertexOffset);
    FileRun(group, plane, FileGroupPlane(group, plane, quads), quads);
    mGroupIndexCounts[group] += quads * INDICES_PER_FACE;
    // A fan's quads are cut from their second corner to their third: each index is the vertex of its corner in
    // `QUAD_TRIANGLES`, stored as it is found rather than packed.
    const int32_t base = vertexIndex;
    uint16_t* indices = StagedIndicesOf(first);
    for (int32_t quad = 0; quad < quads; ++quad, indices += INDICES_PER_FACE) {
        const std::array<int32_t, VERTICES_PER_FACE>& points = corners[quad];
#pragma GCC unroll 6
        for (int32_t k = 0; k < INDICES_PER_FACE; ++k) {
            indices[k] = static_cast<uint16_t>(base + points[QUAD_TRIANGLES[0][k]]);
        }
    }
    AdvanceQuads(quads, pointCount, visibleFaces);
}

ChunkMesh3D::FaceMotion ChunkMesh3D::MotionOf(int32_t face, const BaseBlockCatalogItemValueObject& block) {
    const bool scrolls = (face & block.ScrollFaces) != 0;
    FaceMotion motion;
    motion.glow = static_cast<float>(std::isnan(block.Glowness) ? 0 : block.Glowness);
    motion.frame = (block.BlockProperties & BaseBlockCatalogItemValueObject::BLOCK_PROPERTY_UV_FRAME_ANIMATION) ? 1 : 0;
    motion.scroll = (block.BlockProperties & BaseBlockCatalogItemValueObject::BLOCK_PROPERTY_UV_SCROLL) ? 1 : 0;
    motion.scrollX = static_cast<float>(scrolls ? block.ScrollSpeedX : 0);
    motion.scrollY = static_cast<float>(scrolls ? block.ScrollSpeedY : 0);
    return motion;
}

void ChunkMesh3D::WriteFace(int32_t face, int32_t faceGroup, const ChunkVertex* const corners[VERTICES_PER_FACE],
                            const ChunkUv* const uvs[VERTICES_PER_FACE], const ChunkTileRect& tile, int32_t colorHex,
                            bool occlusionSpecialCase, const BaseBlockCatalogItemValueObject& catalogItem,
                            const ChunkSharedCorners* shared) {
    const FaceMotion motion = MotionOf(face, catalogItem);
    const std::array<float, 3> color = ColorOf(catalogItem, colorHex);
    const float rect[CHUNK_MESH_TILE_RECT_FLOATS] = {static_cast<float>(tile.minU), static_cast<float>(tile.minV),
                                                     static_cast<float>(tile.sizeU), static_cast<float>(tile.sizeV)};
    NoteTileRead(uvs, tile);
    float* out = ReserveFace();
    // Unrolled, as the compiler leaves it otherwise: it runs for every quad that is not a plane's lone face.
#pragma GCC unroll 4
    for (int32_t k = 0; k < VERTICES_PER_FACE; ++k) {
        float* rest = WriteVertexHead(out, *corners[k], *uvs[k], color);
        rest[0] = motion.glow;
        rest[1] = motion.scrollX;
        rest[2] = motion.scrollY;
        rest[3] = motion.scroll;
        rest[4] = motion.frame;
        std::memcpy(rest + 5, rect, sizeof(rect));
        out += CHUNK_MESH_FLOATS_PER_VERTEX;
    }
    CommitFace(occlusionSpecialCase, faceGroup, shared);
}

ChunkFaceLook ChunkMesh3D::LookOfFace(int32_t face, int32_t faceGroup, const ChunkUv uvs[VERTICES_PER_FACE],
                                      const BaseBlockCatalogItemValueObject& block) {
    ChunkFaceLook look;
    for (int32_t k = 0; k < VERTICES_PER_FACE; ++k) {
        look.uvs[k] = {static_cast<float>(uvs[k].u), static_cast<float>(uvs[k].v)};
    }
    look.blockColor = {static_cast<float>(block.Red), static_cast<float>(block.Green), static_cast<float>(block.Blue)};
    const FaceMotion motion = MotionOf(face, block);
    look.motion = {motion.glow, motion.scrollX, motion.scrollY, motion.scroll, motion.frame};
    look.faceGroup = faceGroup;
    const ChunkUv* const corners[] = {&uvs[0], &uvs[1], &uvs[2], &uvs[3]};
    look.cutsOut = VoxelTileOpaqueAreas::CutsOutWithin(ReadRectangle(corners, ChunkTileRect{}));
    return look;
}

std::array<float, 3> ChunkMesh3D::ColorOf(const ChunkFaceLook& look, int32_t colorHex) {
    if (colorHex == -1) {
        return look.blockColor;
    }
    const NumberVector& cached = CachedColor(colorHex);
    return {static_cast<float>(cached.x), static_cast<float>(cached.y), static_cast<float>(cached.z)};
}

std::array<float, 3> ChunkMesh3D::ColorOf(const BaseBlockCatalogItemValueObject& block, int32_t colorHex) {
    if (colorHex == -1) {
        return {static_cast<float>(block.Red), static_cast<float>(block.Green), static_cast<float>(block.Blue)};
    }
    const NumberVector& cached = CachedColor(colorHex);
    return {static_cast<float>(cached.x), static_cast<float>(cached.y), static_cast<float>(cached.z)};
}

void ChunkMesh3D::AddVertexRegisters(Surface3D& surface) {
    surface.addVertexFormat(VertexAttribute::Position, 3);
    surface.addVertexFormat(VertexAttribute::Uv0, 2);
    surface.addVertexFormat(VertexAttribute::Color0, 4);
    surface.addVertexFormat(VertexAttribute::Normal, 3);
    surface.addVertexFormat(VertexAttribute::Uv1, 2);
    surface.addVertexFormat(VertexAttribute::Tangent, CHUNK_MESH_TILE_RECT_FLOATS);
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
    if (mSurfaceInProcess) {
        CloseSlice();
    }
    for (const Ref<ChunkSurface3D>& slice : mChunkSurfaces) {
        ProcessChunkSurface(*slice);
    }
    if (!surfaces.empty()) {
        if (mChunkBounds && !mIsTransparent) {
            // The chunk's sphere reaches as far as the box's longest edge; the scene culls by the sphere, so the
            // mesh takes the one that just holds the box. Transparent meshes keep the chunk's, by which the alpha
            // pass orders them.
            Bounds3D tight = *mChunkBounds;
            tight.finish();
            setBounds(tight);
        } else if (mChunkBounds) {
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
    slice.pSurface->update(slice.pQuads * 2, slice.pCurrentSize, slice.pQuads * INDICES_PER_FACE);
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
    ResetFaceGroups();
    mGroupsFaces = GroupsFaces();
    mMayCutOut = false;
    mTilesRevision = VoxelTileOpaqueAreas::revision();
    surfaces.clear();
    JoinAlphaPass(false);
    if (const Ref<Pivot3D> parentNode = parent()) {
        parentNode->removeChild(Ref<Pivot3D>(this));
    }
}

void ChunkMesh3D::LetQuadsGo() {
    if (mDisposed) {
        return;
    }
    Download();
    for (const Ref<ChunkSurface3D>& slice : mChunkSurfaces) {
        slice->LetArraysGo();
    }
    // The first slice stays, as a new mesh's does: fewer Refs to drop leaves nothing to allocate.
    mChunkSurfaces.resize(1);
    std::vector<uint16_t>().swap(mStagedIndices);
    std::vector<std::array<uint16_t, VERTICES_PER_FACE>>().swap(mQuadCorners);
    std::vector<QuadRun>().swap(mRuns);
    std::vector<QuadRun*>().swap(mSortedRuns);
    mGroupPlanes.reset();
    mRunCount = 0;
    Clean();
}

bool ChunkMesh3D::holdsQuads() const {
    return mStagedIndices.capacity() > 0 ||
           std::any_of(mChunkSurfaces.begin(), mChunkSurfaces.end(),
                       [](const Ref<ChunkSurface3D>& slice) { return slice->holdsArrays(); });
}

void ChunkMesh3D::NoteTileRead(const ChunkUv* const uvs[VERTICES_PER_FACE], const ChunkTileRect& tile) {
    if (!mMayCutOut) {
        mMayCutOut = VoxelTileOpaqueAreas::CutsOutWithin(ReadRectangle(uvs, tile));
    }
}

bool ChunkMesh3D::mayCutOut() const {
    return mMayCutOut || mTilesRevision != VoxelTileOpaqueAreas::revision();
}

void ChunkMesh3D::drawSelf(Scene3D& scene, Material3D* material) {
    mDrawn = true;
    // Where no quad shows a texel to cut out, the shared opaque material's variant that cuts nothing out draws the
    // same pixels, and a software rasteriser then tests their depth before it shades them.
    if (!material && sDrawsSolidWherePossible && !mayCutOut()) {
        material = MaterialProvider::SolidVariantOf(mMaterial.get());
    }
    double eye[3];
    if (!EyeInOwnSpace(scene, eye)) {
        CustomMesh3D::drawSelf(scene, material);
        return;
    }
    std::array<ChunkIndexRange, ChunkSurface3D::MAX_DRAWN_RANGES> ranges;
    for (size_t index = 0; index < surfaces.size(); ++index) {
        Surface3D& surface = *surfaces[index];
        const Material3D* drawing = material ? material : surface.material.get();
        const ChunkSurface3D* slice = SliceOf(surface);
        if (!slice || !drawing || drawing->cullFace() != TriangleFace::Back || drawing->transparent()) {
            scene.drawMeshSurface(*this, index, material, nullptr);
            continue;
        }
        const int32_t count = slice->VisibleRanges(eye, JOIN_BELOW_INDICES, ranges);
        const int32_t firstIndex = surface.firstIndex;
        const int32_t triangles = surface.numTriangles;
        for (int32_t range = 0; range < count; ++range) {
            surface.firstIndex = ranges[range].firstIndex;
            surface.numTriangles = ranges[range].indexCount / 3;
            scene.drawMeshSurface(*this, index, material, nullptr);
        }
        surface.firstIndex = firstIndex;
        surface.numTriangles = triangles;
    }
}

bool ChunkMesh3D::EyeInOwnSpace(Scene3D& scene, double eye[3]) {
    const Camera3D* camera = scene.drawingCamera();
    if (!sLeavesOutFacesAway || !camera || skin()) {
        return false;
    }
    // A mirroring transform turns the fronts that the driver sees: left to the driver alone.
    const Mat44& world = this->world();
    const double determinant = world.e00 * (world.e11 * world.e22 - world.e12 * world.e21) -
                               world.e01 * (world.e10 * world.e22 - world.e12 * world.e20) +
                               world.e02 * (world.e10 * world.e21 - world.e11 * world.e20);
    if (!(determinant > 0)) {
        return false;
    }
    Vec3 position;
    camera->getPosition(position, false);
    if (!mEyeKnown || mEyeWorldRevision != mWorldRevision || !(position == mEyeInWorld)) {
        globalToLocal(position, mEyeInOwnSpace);
        mEyeInWorld = position;
        mEyeWorldRevision = mWorldRevision;
        mEyeKnown = true;
    }
    eye[0] = mEyeInOwnSpace.x;
    eye[1] = mEyeInOwnSpace.y;
    eye[2] = mEyeInOwnSpace.z;
    return true;
}

const ChunkSurface3D* ChunkMesh3D::SliceOf(const Surface3D& surface) const {
    for (const Ref<ChunkSurface3D>& slice : mChunkSurfaces) {
        if (slice->pSurface.get() == &surface) {
            return slice.get();
        }
    }
    return nullptr;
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
