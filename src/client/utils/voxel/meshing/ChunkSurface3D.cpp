#include "client/utils/voxel/meshing/ChunkSurface3D.h"

#include "engine3d/Surface3D.h"

namespace tl {

namespace {

/// How far behind a group's nearest plane an eye may stand and still have it drawn: a quad seen edge on covers no
/// pixel, but rounding may leave it a sliver.
constexpr double EYE_PLANE_MARGIN = 0.5;

/// The group of the quads that lie flat across an axis, by whether their front faces its negative or positive side.
constexpr int32_t FACE_GROUP_BY_AXIS[3][2] = {{1, 6}, {0, 3}, {2, 5}};
constexpr int32_t NEXT_AXIS[3] = {1, 2, 0};

bool GroupFacesEye(int32_t group, const ChunkFaceGroup& faces, const double eye[3]) {
    const int32_t axis = ChunkSurface3D::GROUP_AXES[group];
    if (axis < 0) {
        return true;
    }
    const double along = eye[axis];
    return ChunkSurface3D::GROUP_SIGNS[group] > 0 ? along > faces.planeMin - EYE_PLANE_MARGIN
                                                  : along < faces.planeMax + EYE_PLANE_MARGIN;
}

}  // namespace

ChunkSurface3D::ChunkSurface3D()
    : pVerticesVector(std::make_shared<std::vector<float>>()),
      pIndicesVector(std::make_shared<std::vector<uint16_t>>()) {}

void ChunkSurface3D::Clean() {
    pTotalFaces = 0;
    pQuads = 0;
    pCurrentSize = 0;
    pFaceGroups = {};
}

void ChunkSurface3D::FitToFirstBuild(int32_t floatsPerVertex, int32_t indicesPerFace) {
    if (pFitted) {
        return;
    }
    pFitted = true;
    pVerticesVector->resize(static_cast<size_t>(pCurrentSize) * floatsPerVertex);
    pVerticesVector->shrink_to_fit();
    pIndicesVector->resize(static_cast<size_t>(pQuads) * indicesPerFace);
    pIndicesVector->shrink_to_fit();
}

void ChunkSurface3D::Download() {
    if (pSurface) {
        pSurface->download();
    }
}

void ChunkSurface3D::LetArraysGo() {
    if (pSurface) {
        pSurface->dispose();
        pSurface = nullptr;
    }
    std::vector<float>().swap(*pVerticesVector);
    std::vector<uint16_t>().swap(*pIndicesVector);
    pFitted = false;
    pPrevSize = 0;
    Clean();
}

void ChunkSurface3D::Dispose() {
    if (pSurface) {
        pSurface->dispose();
        pSurface = nullptr;
    }
    pVerticesVector = nullptr;
    pIndicesVector = nullptr;
}

int32_t ChunkSurface3D::FaceGroupOf(const float* corners, int32_t stride) {
    const float* first = corners;
    const float* second = corners + stride;
    const float* third = corners + 2 * stride;
    const float* fourth = corners + 3 * stride;
    // The first and fourth corners lie across the quad from each other: only on the axis that it lies flat across
    // are they level.
    const int32_t axis = first[0] == fourth[0] ? 0 : first[1] == fourth[1] ? 1 : first[2] == fourth[2] ? 2 : -1;
    if (axis < 0 || first[axis] != second[axis] || first[axis] != third[axis]) {
        return FACE_GROUP_OFF_AXES;
    }
    // The normal of the quad from its two diagonals, which keeps its sign when two corners meet (a triangle).
    const int32_t b = NEXT_AXIS[axis];
    const int32_t c = NEXT_AXIS[b];
    const float normal =
        (fourth[b] - first[b]) * (third[c] - second[c]) - (fourth[c] - first[c]) * (third[b] - second[b]);
    if (normal == 0) {
        return FACE_GROUP_OFF_AXES;
    }
    return FACE_GROUP_BY_AXIS[axis][normal > 0 ? 1 : 0];
}

int32_t ChunkSurface3D::VisibleRanges(const double eye[3], int32_t joinBelow,
                                      std::array<ChunkIndexRange, MAX_DRAWN_RANGES>& ranges) const {
    int32_t count = 0;
    for (const int8_t group : pGroupsInIndexOrder) {
        const ChunkFaceGroup& faces = pFaceGroups[group];
        if (faces.indexCount == 0 || !GroupFacesEye(group, faces, eye)) {
            continue;
        }
        if (count > 0) {
            ChunkIndexRange& last = ranges[count - 1];
            const int32_t gap = faces.firstIndex - (last.firstIndex + last.indexCount);
            // Seven groups leave at most three gaps, so that a fourth run always has room.
            if (gap < joinBelow || count == MAX_DRAWN_RANGES) {
                last.indexCount = faces.firstIndex + faces.indexCount - last.firstIndex;
                continue;
            }
        }
        ranges[count++] = {faces.firstIndex, faces.indexCount};
    }
    return count;
}

}  // namespace tl
