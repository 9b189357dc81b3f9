#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/math/Vec3.h"
#include "client/utils/voxel/VoxelFaceDefinition.h"

namespace tl {

/// The geometric vocabulary of the voxel grid: face bits, tile and shape codes, the 26 neighbour offsets, light
/// and occlusion factors, the 64 rotation codes with their tables, and the face templates of every shape.
///
/// Every table is built once (`Init`, and `CreateFacesRotations` per voxel size) and read-only afterwards, so that
/// meshing and ray tests do nothing but look-ups per voxel.
class ChunkConstants final {
public:
    static constexpr int32_t NO_FACES = 0;
    static constexpr int32_t FACE_LEFT = 2;
    static constexpr int32_t FACE_RIGHT = 4;
    static constexpr int32_t FACE_BACK = 8;
    static constexpr int32_t FACE_FRONT = 16;
    static constexpr int32_t FACE_TOP = 32;
    static constexpr int32_t FACE_BOTTOM = 64;
    static constexpr int32_t ALL_FACES = 126;
    static constexpr int32_t TOTAL_FACES = 6;
    /// Size of the lists indexed by one face bit, and by a set of faces.
    static constexpr int32_t FACE_INDEX_COUNT = 65;
    static constexpr int32_t FACE_SET_INDEX_COUNT = 127;

    static constexpr int32_t VOXEL_TYPE_NOT_VISIBLE = 0;
    static constexpr int32_t VOXEL_TYPE_MESH = 1;
    static constexpr int32_t VOXEL_TYPE_NON_COLLISIONABLE_MESH = 2;
    static constexpr int32_t VOXEL_TYPE_WAITING_FOR_ANIMATION = 3;
    static constexpr int32_t VOXEL_TYPE_NORMAL = 10;
    static constexpr int32_t VOXEL_COLOR_NONE = -1;

    static constexpr int32_t VOXEL_SHAPE_TYPE_CUBE = 0;
    static constexpr int32_t VOXEL_SHAPE_TYPE_TRIANGLE = 1;
    static constexpr int32_t VOXEL_SHAPE_TYPE_DOUBLE_CENTERED_BILLBOARD = 2;
    static constexpr int32_t VOXEL_SHAPE_TYPE_CENTERED_BILLBOARD = 3;
    /// The shapes that players give blocks: cube and slope.
    static constexpr int32_t VOXEL_SHAPE_TYPE_AMOUNT = 2;
    static constexpr int32_t SHAPE_COUNT = 4;

    static constexpr int32_t NEIGHBOR_COUNT = 26;
    static constexpr int32_t ROTATION_COUNT = 64;
    static constexpr int32_t NEIGHBOR_LEFT = 0;
    static constexpr int32_t NEIGHBOR_BACK = 3;
    static constexpr int32_t NEIGHBOR_FRONT = 4;
    static constexpr int32_t NEIGHBOR_RIGHT = 5;
    static constexpr int32_t NEIGHBOR_TOP = 12;
    static constexpr int32_t NEIGHBOR_BOTTOM = 21;

    struct Offset {
        int32_t x = 0;
        int32_t y = 0;
        int32_t z = 0;
    };
    /// Face bit to face template, for one shape in one rotation.
    using FaceTemplates = std::map<int32_t, VoxelFaceDefinition>;
    /// Rotation code to the templates of one shape so turned; a shape that looks the same in every code (the
    /// billboards) holds its templates once for all of them. A shape never filled, or a code past those filled, has
    /// no faces.
    class RotationTemplates {
    public:
        const FaceTemplates& operator[](int32_t code) const {
            if (mByCode.size() == 1) {
                return mByCode.front();
            }
            if (code < 0 || static_cast<size_t>(code) >= mByCode.size()) {
                static const FaceTemplates none;
                return none;
            }
            return mByCode[static_cast<size_t>(code)];
        }
        /// The templates of each code, in code order.
        void setEach(std::vector<FaceTemplates> byCode) { mByCode = std::move(byCode); }
        void setForEveryCode(FaceTemplates templates) { mByCode.assign(1, std::move(templates)); }

    private:
        std::vector<FaceTemplates> mByCode;
    };
    /// Shape code, then rotation code, to the templates of that shape so turned.
    using ShapeTemplates = std::array<RotationTemplates, SHAPE_COUNT>;

    static std::vector<uint8_t> FACES;
    static std::vector<double> OCCLUSION_CASES;
    /// Light of a face by the way it looks in the world, indexed by face bit.
    static std::vector<double> VOXEL_FACE_OCCLUSION;
    static std::vector<double> VOXEL_FACE_OCCLUSION_ANGLED;
    static std::vector<Offset> VOXEL_NEIGHBORS_OFFSETS;
    static std::vector<Offset> VOXEL_PAINT_NEIGHBORS_OFFSETS;
    static std::vector<Offset> VOXEL_FILL_LAYER_OFFSETS;
    /// Offset key (x + 1) + 3 (y + 1) + 9 (z + 1) to neighbour id.
    static std::vector<uint8_t> VOXEL_NEIGHBORS_OFFSETS_IDS;
    /// Indexed by a set of faces; only the entry of all faces is filled.
    static std::vector<std::vector<uint8_t>> VOXEL_FACE_NEEDED_NEIGHBORS_IDS;
    static std::vector<uint8_t> VOXEL_NON_ADJECENT_NEIGHBOR_IDS;
    /// Face bit, then corner 0 to 3, to the ids of the two side cells and the diagonal cell beyond that corner.
    static std::vector<std::array<std::array<uint8_t, 3>, 4>> OCCLUSION_NEIGHBORS_PER_VERTEX_PER_FACE;
    static std::vector<Offset> NORMAL_BY_FACE;
    /// The chunks that share a border, by the set of chunk sides that a cell touches.
    static std::vector<std::vector<uint8_t>> NEIGHBORS_BY_VOXEL_GRID_POSITION;
    /// Euler angles in degrees (quarter turns about X, then Y, then Z) by rotation code.
    static std::vector<Vec3> VOXEL_ROTATIONS;
    /// Per rotation code, the id that each neighbour id becomes under the turn.
    static std::vector<std::array<uint8_t, NEIGHBOR_COUNT>> ROTATED_NEIGHBORS;
    /// Per rotation code, the face bit that each face bit becomes (65 entries each).
    static std::vector<std::array<uint8_t, FACE_INDEX_COUNT>> ROTATED_FACES;
    /// Per rotation code, a code whose slope is the mirror image in the plane x = 0.
    static std::vector<uint8_t> VOXEL_ROTATION_MIRROR;
    /// Voxel size to the face templates of every shape and rotation.
    static std::map<int32_t, ShapeTemplates> VOXEL_VERTICES_PER_FACE_PER_ROTATION;

    /// Builds every table but the face templates; later calls do nothing.
    static void Init();
    static bool IsInitialized() { return sInitialized; }
    /// Builds the face templates of all shapes and rotations for one voxel size, once.
    static void CreateFacesRotations(int32_t voxelSize);
    /// The templates of one voxel size; built on first use.
    static const ShapeTemplates& FacesFor(int32_t voxelSize);

    static std::string FaceToString(int32_t face);
    /// The rotation code for Euler angles in whole degrees: an exact match, else the code that lies least ahead.
    static int32_t GetVoxelRotationByCase(int32_t x, int32_t y, int32_t z);
    static int32_t GetNeighborOffsetId(int32_t x, int32_t y, int32_t z);
    static int32_t GetNeighborIdByRotation(int32_t id, int32_t rotation) { return ROTATED_NEIGHBORS[rotation][id]; }
    static int32_t GetFaceByRotation(int32_t face, int32_t rotation) { return ROTATED_FACES[rotation][face]; }
    /// Turns a point by the quarter turns of a rotation code (X first, then Y, then Z, about fixed axes).
    static Vec3& RotateByCode(Vec3& point, int32_t rotation);

private:
    static void BuildNeighborTables();
    static void BuildRotationTables();
    static void BuildGridPositionNeighbors();

    static bool sInitialized;
};

}  // namespace tl
