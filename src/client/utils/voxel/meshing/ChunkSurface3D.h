#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Ref.h"

namespace tl {

class Surface3D;

/// The quads of one slice that look one way: the indices of a slice lie group by group, so that a draw can leave out
/// the groups that turn their backs to the camera.
struct ChunkFaceGroup {
    int32_t firstIndex = 0;
    int32_t indexCount = 0;
    /// The lowest and highest plane of the group's quads along its axis, in the mesh's own units.
    float planeMin = 0;
    float planeMax = 0;
};

/// A run of indices to draw.
struct ChunkIndexRange {
    int32_t firstIndex = 0;
    int32_t indexCount = 0;
};

/// One slice of a chunk mesh: at most `MAX_SIZE` vertices, so that every index fits in 16 bits.
///
/// The arrays are shared with the engine surface and only ever grow: a rebuild overwrites them from the start, and
/// only the first `pCurrentSize` vertices and `pQuads` x 6 indices belong to the current build.
class ChunkSurface3D final : public virtual Object {
public:
    static constexpr int32_t MAX_SIZE = 65000;
    /// The quads facing down, -x, -z, up, off the axes, +z and +x.
    static constexpr int32_t FACE_GROUP_COUNT = 7;
    static constexpr int32_t FACE_GROUP_OFF_AXES = 4;
    /// The groups in the order in which a slice lays out their indices as they are numbered: a camera above the
    /// geometry and off to one side on each axis sees one unbroken run of them.
    static constexpr std::array<int8_t, FACE_GROUP_COUNT> GROUPS_AS_NUMBERED = {0, 1, 2, 3, 4, 5, 6};
    /// The groups laid out with the quads that face up last: a wall or a block's side often hides the floor behind
    /// it from a camera above, and a floor seldom hides a side, so the sides drawn first leave fewer of the floor's
    /// fragments to be shaded and then covered. A camera off to one side sees them in one to three runs.
    static constexpr std::array<int8_t, FACE_GROUP_COUNT> GROUPS_SIDES_BEFORE_TOPS = {0, 1, 2, 4, 5, 6, 3};
    /// At most as many runs as there are groups that can be left out between the drawn ones, and one more.
    static constexpr int32_t MAX_DRAWN_RANGES = 4;

    ChunkSurface3D();

    /// Empties the counts of the build; the arrays and the engine surface stay.
    void Clean();
    /// Trims the arrays to the build that they hold, once, after the slice's first build: the GPU buffers are made
    /// from the whole arrays, so room that the build does not use would be held twice. Later builds only grow them,
    /// so that a warm rebuild allocates nothing.
    void FitToFirstBuild(int32_t floatsPerVertex, int32_t indicesPerFace);
    /// Gives the engine surface's GPU buffers back.
    void Download();
    /// Gives back the engine surface with its buffers and the arrays' room, which leaves the slice as a new one is:
    /// empty arrays, no surface, not yet fitted. Allocates nothing.
    void LetArraysGo();
    /// Whether the arrays hold room for a build.
    bool holdsArrays() const {
        return (pVerticesVector && pVerticesVector->capacity() > 0) ||
               (pIndicesVector && pIndicesVector->capacity() > 0);
    }
    void Dispose();

    /// The group a quad belongs to by its corners in index order 1 to 4 (`stride` reals apart), whose first two
    /// triangles are corners 1, 2, 3 and 2, 4, 3: the axis along which it lies flat and the side its front faces.
    static int32_t FaceGroupOf(const float* corners, int32_t stride);
    /// The axis across which each group's quads lie flat, -1 for the quads off the axes.
    static constexpr int32_t GROUP_AXES[FACE_GROUP_COUNT] = {1, 0, 2, 1, -1, 2, 0};
    /// The sign of each group's normal along its axis, 0 for the quads off the axes.
    static constexpr int32_t GROUP_SIGNS[FACE_GROUP_COUNT] = {-1, -1, -1, 1, 0, 1, 1};
    /// The runs of indices that hold every quad whose front an eye at `eye` (the mesh's own space) can see; runs
    /// separated by fewer than `joinBelow` left-out indices are drawn as one. Answers the number of runs.
    int32_t VisibleRanges(const double eye[3], int32_t joinBelow,
                          std::array<ChunkIndexRange, MAX_DRAWN_RANGES>& ranges) const;

    Ref<Surface3D> pSurface;
    int32_t pPrevSize = 0;
    int32_t pCurrentSize = 0;
    /// The visible faces of the cells that the build's quads draw, counted before coplanar faces are joined: a
    /// joined quad counts every cell it covers, the further quads of its fan none.
    int32_t pTotalFaces = 0;
    /// The quads written, which size the upload: as many as `pTotalFaces` where no face joined, fewer where some did.
    int32_t pQuads = 0;
    bool pFitted = false;
    std::shared_ptr<std::vector<float>> pVerticesVector;
    std::shared_ptr<std::vector<uint16_t>> pIndicesVector;
    std::array<ChunkFaceGroup, FACE_GROUP_COUNT> pFaceGroups{};
    /// The groups in the order in which their indices lie.
    std::array<int8_t, FACE_GROUP_COUNT> pGroupsInIndexOrder = GROUPS_AS_NUMBERED;
};

}  // namespace tl
