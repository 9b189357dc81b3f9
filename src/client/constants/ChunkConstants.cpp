/*
 * Builds the lookup tables for voxel neighbours, faces, light and rotations, and the corner
 * templates of the voxel shapes. A rotation code packs quarter turns about X, Y and Z as 16·x +
 * 4·y + z, and RotateByCode is the one place that applies them to a point. Init fills the shared
 * static tables once; the templates are built on first request for each voxel size and kept.
 * Tables refer to one another by neighbour id, face code and rotation code, so these numberings
 * must stay in step.
 */
#include "client/constants/ChunkConstants.h"

#include <cmath>

#include "base/Numbers.h"

namespace tl {

// Everything up to the templates is empty until Init has run, so code that indexes these tables
// directly must make sure of that first.
std::vector<uint8_t> ChunkConstants::FACES;
std::vector<double> ChunkConstants::OCCLUSION_CASES;
std::vector<double> ChunkConstants::VOXEL_FACE_OCCLUSION;
std::vector<double> ChunkConstants::VOXEL_FACE_OCCLUSION_ANGLED;
std::vector<ChunkConstants::Offset> ChunkConstants::VOXEL_NEIGHBORS_OFFSETS;
std::vector<ChunkConstants::Offset> ChunkConstants::VOXEL_PAINT_NEIGHBORS_OFFSETS;
std::vector<ChunkConstants::Offset> ChunkConstants::VOXEL_FILL_LAYER_OFFSETS;
std::vector<uint8_t> ChunkConstants::VOXEL_NEIGHBORS_OFFSETS_IDS;
std::vector<std::vector<uint8_t>> ChunkConstants::VOXEL_FACE_NEEDED_NEIGHBORS_IDS;
std::vector<uint8_t> ChunkConstants::VOXEL_NON_ADJECENT_NEIGHBOR_IDS;
std::vector<std::array<std::array<uint8_t, 3>, 4>> ChunkConstants::OCCLUSION_NEIGHBORS_PER_VERTEX_PER_FACE;
std::vector<ChunkConstants::Offset> ChunkConstants::NORMAL_BY_FACE;
std::vector<std::vector<uint8_t>> ChunkConstants::NEIGHBORS_BY_VOXEL_GRID_POSITION;
std::vector<Vec3> ChunkConstants::VOXEL_ROTATIONS;
std::vector<std::array<uint8_t, ChunkConstants::NEIGHBOR_COUNT>> ChunkConstants::ROTATED_NEIGHBORS;
std::vector<std::array<uint8_t, ChunkConstants::FACE_INDEX_COUNT>> ChunkConstants::ROTATED_FACES;
std::vector<uint8_t> ChunkConstants::VOXEL_ROTATION_MIRROR;
std::map<int32_t, ChunkConstants::ShapeTemplates> ChunkConstants::VOXEL_VERTICES_PER_FACE_PER_ROTATION;
bool ChunkConstants::sInitialized = false;

namespace {

using Offset = ChunkConstants::Offset;

constexpr int32_t QUARTER_TURN_DEGREES = 90;
constexpr int32_t FULL_TURN_DEGREES = 360;
constexpr double BILLBOARD_TURN_DEGREES = 45;

// The position in this table is the neighbour id. OCCLUSION_ROWS spells out such ids as plain
// numbers, so reordering the offsets would silently change which neighbours shade a corner.
const Offset NEIGHBOR_OFFSET_TABLE[ChunkConstants::NEIGHBOR_COUNT] = {
    {-1, 0, 0},  {-1, 0, 1},   {-1, 0, -1}, {0, 0, -1}, {0, 0, 1},  {1, 0, 0},  {1, 0, 1},  {1, 0, -1},  {-1, 1, 0},
    {-1, 1, 1},  {-1, 1, -1},  {0, 1, -1},  {0, 1, 0},  {0, 1, 1},  {1, 1, 0},  {1, 1, 1},  {1, 1, -1},  {-1, -1, 0},
    {-1, -1, 1}, {-1, -1, -1}, {0, -1, -1}, {0, -1, 0}, {0, -1, 1}, {1, -1, 0}, {1, -1, 1}, {1, -1, -1},
};

// Mirror images of every rotation code's slope in the plane x = 0, as the stored worlds expect them.
const uint8_t ROTATION_MIRROR_TABLE[ChunkConstants::ROTATION_COUNT] = {
    0,  3,  2,  1,  12, 15, 7,  6,  8,  11, 10, 9,  4,  14, 13, 5,  16, 19, 18, 17, 62, 22,
    21, 20, 24, 27, 26, 25, 29, 28, 31, 30, 32, 35, 34, 33, 37, 36, 39, 38, 40, 43, 42, 41,
    47, 46, 45, 44, 48, 51, 50, 49, 55, 54, 53, 52, 56, 59, 58, 57, 61, 60, 63, 62,
};

struct FaceOcclusionRow {
    int32_t face;
    // For each corner of the face, the ids of the two neighbours that share an edge with the cell
    // there and, last, the diagonal one. The left face's first corner has {1, 8, 9}: offsets (-1,
    // 0, 1), (-1, 1, 0) and (-1, 1, 1). Corners follow the vertex order of CubeTemplates.
    uint8_t corners[4][3];
};

const FaceOcclusionRow OCCLUSION_ROWS[] = {
    {ChunkConstants::FACE_LEFT, {{1, 8, 9}, {2, 8, 10}, {1, 17, 18}, {2, 17, 19}}},
    {ChunkConstants::FACE_RIGHT, {{7, 14, 16}, {6, 14, 15}, {7, 23, 25}, {6, 23, 24}}},
    {ChunkConstants::FACE_BACK, {{2, 11, 10}, {7, 11, 16}, {2, 20, 19}, {7, 20, 25}}},
    {ChunkConstants::FACE_FRONT, {{1, 22, 18}, {6, 22, 24}, {1, 13, 9}, {6, 13, 15}}},
    {ChunkConstants::FACE_TOP, {{8, 13, 9}, {14, 13, 15}, {8, 11, 10}, {14, 11, 16}}},
    {ChunkConstants::FACE_BOTTOM, {{17, 20, 19}, {23, 20, 25}, {17, 22, 18}, {23, 22, 24}}},
};

// Light factors by face direction: plain goes to VOXEL_FACE_OCCLUSION and angled to
// VOXEL_FACE_OCCLUSION_ANGLED. In the plain set opposite sides are equally bright; in the angled
// set all four sides differ.
struct FaceLightRow {
    int32_t face;
    double plain;
    double angled;
};

const FaceLightRow FACE_LIGHT_ROWS[] = {
    {ChunkConstants::FACE_LEFT, 0.89, 0.87}, {ChunkConstants::FACE_RIGHT, 0.89, 0.68},
    {ChunkConstants::FACE_BACK, 0.95, 0.57}, {ChunkConstants::FACE_FRONT, 0.95, 0.98},
    {ChunkConstants::FACE_TOP, 1, 1},        {ChunkConstants::FACE_BOTTOM, 0.35, 0.35},
};

struct FaceNormalRow {
    int32_t face;
    Offset normal;
};

const FaceNormalRow FACE_NORMAL_ROWS[] = {
    {ChunkConstants::FACE_LEFT, {-1, 0, 0}}, {ChunkConstants::FACE_RIGHT, {1, 0, 0}},
    {ChunkConstants::FACE_TOP, {0, 1, 0}},   {ChunkConstants::FACE_BOTTOM, {0, -1, 0}},
    {ChunkConstants::FACE_FRONT, {0, 0, 1}}, {ChunkConstants::FACE_BACK, {0, 0, -1}},
};

// Packs an offset with components from -1 to 1 into a key from 0 to 26: (-1, 0, 1) gives 0 + 3 +
// 18 = 21, and the centre gives 13. Components outside that range collide with other keys.
int32_t OffsetKey(int32_t x, int32_t y, int32_t z) {
    return (x + 1) + 3 * (y + 1) + 9 * (z + 1);
}

// Exact quarter turns: +Y to +Z about X, +Z to +X about Y, +X to +Y about Z.
void QuarterTurnX(Vec3& p) {
    p.init(p.x, -p.z, p.y);
}
void QuarterTurnY(Vec3& p) {
    p.init(p.z, p.y, -p.x);
}
void QuarterTurnZ(Vec3& p) {
    p.init(-p.y, p.x, p.z);
}

// Turns a whole-number offset by a rotation code. Code 16 is one quarter turn about X, so (0, 1,
// 0) becomes (0, 0, 1).
Offset RotateOffset(const Offset& offset, int32_t rotation) {
    Vec3 point(offset.x, offset.y, offset.z);
    ChunkConstants::RotateByCode(point, rotation);
    return {ToInt32(std::lround(point.x)), ToInt32(std::lround(point.y)), ToInt32(std::lround(point.z))};
}

double SnapCoordinate(double value, double half) {
    if (value < 0) {
        return -half;
    }
    return value > 0 ? half : 0;
}

// Puts a turned corner on the cell's corners: each coordinate becomes -h, 0 or +h by its sign.
void RoundVertexPosition(Vec3& point, double half) {
    point.init(SnapCoordinate(point.x, half), SnapCoordinate(point.y, half), SnapCoordinate(point.z, half));
}

// Snapping looks at the sign alone, so it suits shapes whose corners lie on the cell's corners. It
// would push a corner at a quarter of the half size out to the full half, which is why the
// billboards bypass it.
void SnapFace(VoxelFaceDefinition& face, double half) {
    for (Vec3* corner : {&face.pVertexOne, &face.pVertexTwo, &face.pVertexThree, &face.pVertexFour}) {
        RoundVertexPosition(*corner, half);
    }
}

// The four corners keep their slots, so the first corner of a turned face is still the one that
// was first before the turn.
void TurnFace(VoxelFaceDefinition& face, int32_t rotation) {
    for (Vec3* corner : {&face.pVertexOne, &face.pVertexTwo, &face.pVertexThree, &face.pVertexFour}) {
        ChunkConstants::RotateByCode(*corner, rotation);
    }
}

// Turns by any angle in the same sense as QuarterTurnY: at 90 degrees, (x, z) becomes (z, -x).
void TurnFaceAboutY(VoxelFaceDefinition& face, double degrees) {
    const double radians = degrees * M_PI / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    for (Vec3* corner : {&face.pVertexOne, &face.pVertexTwo, &face.pVertexThree, &face.pVertexFour}) {
        corner->init(corner->x * c + corner->z * s, corner->y, -corner->x * s + corner->z * c);
    }
}

VoxelFaceDefinition MakeFace(Vec3 one, Vec3 two, Vec3 three, Vec3 four, int32_t triangles = 2) {
    return VoxelFaceDefinition{one, two, three, four, triangles};
}

// The cell is centred on the origin. Corners one and two form one edge and three and four the
// opposite edge in the same direction, and they must match the corner order in OCCLUSION_ROWS.
ChunkConstants::FaceTemplates CubeTemplates(double h) {
    return {
        {ChunkConstants::FACE_LEFT, MakeFace({-h, h, h}, {-h, h, -h}, {-h, -h, h}, {-h, -h, -h})},
        {ChunkConstants::FACE_RIGHT, MakeFace({h, h, -h}, {h, h, h}, {h, -h, -h}, {h, -h, h})},
        {ChunkConstants::FACE_BACK, MakeFace({-h, h, -h}, {h, h, -h}, {-h, -h, -h}, {h, -h, -h})},
        {ChunkConstants::FACE_FRONT, MakeFace({-h, -h, h}, {h, -h, h}, {-h, h, h}, {h, h, h})},
        {ChunkConstants::FACE_TOP, MakeFace({-h, h, h}, {h, h, h}, {-h, h, -h}, {h, h, -h})},
        {ChunkConstants::FACE_BOTTOM, MakeFace({-h, -h, -h}, {h, -h, -h}, {-h, -h, h}, {h, -h, h})},
    };
}

// The sloping surface is stored as the top face and runs from the bottom front edge to the top
// back edge, so there is no front face. The left and right sides repeat one corner (one equals
// three, two equals four), which is why they count a single triangle.
ChunkConstants::FaceTemplates SlopeTemplates(double h) {
    ChunkConstants::FaceTemplates cube = CubeTemplates(h);
    return {
        {ChunkConstants::FACE_LEFT, MakeFace({-h, -h, h}, {-h, h, -h}, {-h, -h, h}, {-h, -h, -h}, 1)},
        {ChunkConstants::FACE_RIGHT, MakeFace({h, h, -h}, {h, -h, h}, {h, -h, -h}, {h, -h, h}, 1)},
        {ChunkConstants::FACE_BACK, cube[ChunkConstants::FACE_BACK]},
        {ChunkConstants::FACE_TOP, MakeFace({-h, -h, h}, {h, -h, h}, {-h, h, -h}, {h, h, -h})},
        {ChunkConstants::FACE_BOTTOM, cube[ChunkConstants::FACE_BOTTOM]},
    };
}

// Two pairs of upright planes, shifted along their own length as well as sideways, so they reach
// beyond the cell. For voxel size 16, h is 8, a is 2 and b is 6: the left plane stands at x = -2
// with z from -14 to 2, the back plane at z = -6 with x from -10 to 6.
ChunkConstants::FaceTemplates DoubleBillboardTemplates(double h) {
    const double a = h / 4;
    const double b = 3 * h / 4;
    return {
        {ChunkConstants::FACE_LEFT, MakeFace({-a, h, h - b}, {-a, h, -h - b}, {-a, -h, h - b}, {-a, -h, -h - b})},
        {ChunkConstants::FACE_RIGHT, MakeFace({a, h, h + b}, {a, h, -h + b}, {a, -h, h + b}, {a, -h, -h + b})},
        {ChunkConstants::FACE_BACK, MakeFace({-h - a, h, -b}, {h - a, h, -b}, {-h - a, -h, -b}, {h - a, -h, -b})},
        {ChunkConstants::FACE_FRONT, MakeFace({h + a, -h, b}, {-h + a, -h, b}, {h + a, h, b}, {-h + a, h, b})},
    };
}

// Two upright planes that cross in the middle of the cell, filed under the left and back faces;
// the other faces have no entry.
ChunkConstants::FaceTemplates BillboardTemplates(double h) {
    return {
        {ChunkConstants::FACE_LEFT, MakeFace({0, h, h}, {0, h, -h}, {0, -h, h}, {0, -h, -h})},
        {ChunkConstants::FACE_BACK, MakeFace({-h, h, 0}, {h, h, 0}, {-h, -h, 0}, {h, -h, 0})},
    };
}

// The rotated and snapped templates of a box-like shape for every code.
void FillTurnedTemplates(ChunkConstants::RotationTemplates& out, const ChunkConstants::FaceTemplates& base,
                         double half) {
    std::vector<ChunkConstants::FaceTemplates> byCode;
    byCode.reserve(ChunkConstants::ROTATION_COUNT);
    for (int32_t code = 0; code < ChunkConstants::ROTATION_COUNT; ++code) {
        // Every code starts from a fresh copy of the base, so turns do not build up from one code
        // to the next.
        ChunkConstants::FaceTemplates turned = base;
        // The key remains the face before the turn. With code 16 the cube's top quad ends up
        // facing +Z but is still found under FACE_TOP; ROTATED_FACES tells which side it now
        // faces.
        for (auto& [face, definition] : turned) {
            TurnFace(definition, code);
            SnapFace(definition, half);
        }
        // The position in the vector is the rotation code, so the templates must be added in code
        // order without gaps.
        byCode.push_back(std::move(turned));
    }
    out.setEach(std::move(byCode));
}

// The billboards look the same in every code: all codes share the templates turned 45 degrees about Y.
void FillBillboardTemplates(ChunkConstants::RotationTemplates& out, ChunkConstants::FaceTemplates base) {
    for (auto& [face, definition] : base) {
        // The result is not snapped, as the turned corners no longer lie on the cell's corners:
        // for h = 8, a corner at x = 0, z = 8 moves to about (5.66, 5.66).
        TurnFaceAboutY(definition, BILLBOARD_TURN_DEGREES);
    }
    out.setForEveryCode(std::move(base));
}

// Brings an angle into 0 to 359. The remainder of a negative number is negative or zero in C++, so
// -90 first stays -90 and then becomes 270.
int32_t NormalizeAngle(int32_t angle) {
    const int32_t remainder = angle % FULL_TURN_DEGREES;
    return remainder < 0 ? remainder + FULL_TURN_DEGREES : remainder;
}

}  // namespace

// Splits the code and turns the point in place, about X first, then Y, then Z. The order is part
// of the code's meaning: code 20 (one turn about X, one about Y) takes (0, 1, 0) to (0, 0, 1) and
// on to (1, 0, 0), whereas Y before X would end at (0, 0, 1).
Vec3& ChunkConstants::RotateByCode(Vec3& point, int32_t rotation) {
    const int32_t turnsX = rotation / 16;
    const int32_t turnsY = (rotation / 4) % 4;
    const int32_t turnsZ = rotation % 4;
    for (int32_t i = 0; i < turnsX; ++i) {
        QuarterTurnX(point);
    }
    for (int32_t i = 0; i < turnsY; ++i) {
        QuarterTurnY(point);
    }
    for (int32_t i = 0; i < turnsZ; ++i) {
        QuarterTurnZ(point);
    }
    return point;
}

void ChunkConstants::Init() {
    if (sInitialized) {
        return;
    }
    // Indexed by a combined set of faces; only the full set gets a list here, and the other
    // entries stay empty.
    VOXEL_FACE_NEEDED_NEIGHBORS_IDS.assign(FACE_SET_INDEX_COUNT, {});
    VOXEL_FACE_NEEDED_NEIGHBORS_IDS[ALL_FACES] = {NEIGHBOR_LEFT,  NEIGHBOR_BACK, NEIGHBOR_FRONT,
                                                  NEIGHBOR_RIGHT, NEIGHBOR_TOP,  NEIGHBOR_BOTTOM};
    FACES = {FACE_LEFT, FACE_RIGHT, FACE_BACK, FACE_FRONT, FACE_TOP, FACE_BOTTOM};
    OCCLUSION_CASES = {0.25, 0.5, 0.75, 1};
    // These tables are indexed by the face code itself, so the slots between the codes are unused
    // and stay 0.
    VOXEL_FACE_OCCLUSION.assign(FACE_INDEX_COUNT, 0);
    VOXEL_FACE_OCCLUSION_ANGLED.assign(FACE_INDEX_COUNT, 0);
    for (const FaceLightRow& row : FACE_LIGHT_ROWS) {
        VOXEL_FACE_OCCLUSION[row.face] = row.plain;
        VOXEL_FACE_OCCLUSION_ANGLED[row.face] = row.angled;
    }
    // BuildRotationTables reads FACES, the offsets, their ids and the face normals, and
    // BuildGridPositionNeighbors looks up ids, so the neighbour tables have to come first.
    BuildNeighborTables();
    BuildRotationTables();
    BuildGridPositionNeighbors();
    // Set last, so the flag is true only once all tables are complete.
    sInitialized = true;
}

void ChunkConstants::BuildNeighborTables() {
    VOXEL_NEIGHBORS_OFFSETS.assign(std::begin(NEIGHBOR_OFFSET_TABLE), std::end(NEIGHBOR_OFFSET_TABLE));
    VOXEL_PAINT_NEIGHBORS_OFFSETS = {{-1, 0, 0}, {0, 0, -1}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    // The same steps without the two along Y, so a fill stays within its horizontal layer.
    VOXEL_FILL_LAYER_OFFSETS = {{-1, 0, 0}, {0, 0, -1}, {0, 0, 1}, {1, 0, 0}};
    // The centre, key 13, is no neighbour and keeps the 0 it is filled with, which is also the id
    // of (-1, 0, 0).
    VOXEL_NEIGHBORS_OFFSETS_IDS.assign(27, 0);
    for (int32_t id = 0; id < NEIGHBOR_COUNT; ++id) {
        const Offset& offset = VOXEL_NEIGHBORS_OFFSETS[id];
        VOXEL_NEIGHBORS_OFFSETS_IDS[OffsetKey(offset.x, offset.y, offset.z)] = static_cast<uint8_t>(id);
    }
    OCCLUSION_NEIGHBORS_PER_VERTEX_PER_FACE.assign(FACE_INDEX_COUNT, {});
    for (const FaceOcclusionRow& row : OCCLUSION_ROWS) {
        for (int32_t corner = 0; corner < 4; ++corner) {
            for (int32_t k = 0; k < 3; ++k) {
                OCCLUSION_NEIGHBORS_PER_VERTEX_PER_FACE[row.face][corner][k] = row.corners[corner][k];
            }
        }
    }
    VOXEL_NON_ADJECENT_NEIGHBOR_IDS.clear();
    for (int32_t id = 0; id < NEIGHBOR_COUNT; ++id) {
        const Offset& o = VOXEL_NEIGHBORS_OFFSETS[id];
        // Drops the six neighbours that share a face with the cell, whose components sum to 1, and
        // keeps the 20 that touch it at an edge or a corner.
        if (std::abs(o.x) + std::abs(o.y) + std::abs(o.z) > 1) {
            VOXEL_NON_ADJECENT_NEIGHBOR_IDS.push_back(static_cast<uint8_t>(id));
        }
    }
    NORMAL_BY_FACE.assign(FACE_INDEX_COUNT, {});
    for (const FaceNormalRow& row : FACE_NORMAL_ROWS) {
        NORMAL_BY_FACE[row.face] = row.normal;
    }
    VOXEL_ROTATION_MIRROR.assign(std::begin(ROTATION_MIRROR_TABLE), std::end(ROTATION_MIRROR_TABLE));
}

// Derives, for each rotation code, its angles and where it sends every neighbour and every face.
// Faces are turned through their normals: the turned normal is looked up by its key to find the
// face it now belongs to.
void ChunkConstants::BuildRotationTables() {
    std::map<int32_t, int32_t> faceByNormalKey;
    for (const FaceNormalRow& row : FACE_NORMAL_ROWS) {
        faceByNormalKey[OffsetKey(row.normal.x, row.normal.y, row.normal.z)] = row.face;
    }
    VOXEL_ROTATIONS.assign(ROTATION_COUNT, Vec3());
    ROTATED_NEIGHBORS.assign(ROTATION_COUNT, {});
    ROTATED_FACES.assign(ROTATION_COUNT, {});
    for (int32_t code = 0; code < ROTATION_COUNT; ++code) {
        // The angles are in degrees: code 37 is 2·16 + 1·4 + 1 and gives (180, 90, 90).
        VOXEL_ROTATIONS[code].init(QUARTER_TURN_DEGREES * (code / 16), QUARTER_TURN_DEGREES * ((code / 4) % 4),
                                   QUARTER_TURN_DEGREES * (code % 4));
        for (int32_t id = 0; id < NEIGHBOR_COUNT; ++id) {
            // A quarter turn maps the 26 offsets onto one another, so the result is again a valid
            // neighbour. Code 16 sends id 12, directly above, to id 4, directly in front.
            const Offset turned = RotateOffset(VOXEL_NEIGHBORS_OFFSETS[id], code);
            ROTATED_NEIGHBORS[code][id] = static_cast<uint8_t>(GetNeighborOffsetId(turned.x, turned.y, turned.z));
        }
        for (uint8_t face : FACES) {
            const Offset turned = RotateOffset(NORMAL_BY_FACE[face], code);
            ROTATED_FACES[code][face] = static_cast<uint8_t>(faceByNormalKey[OffsetKey(turned.x, turned.y, turned.z)]);
        }
    }
}

// Lists the neighbouring chunks that a cell on a chunk's border touches, indexed by the sum of the
// touched sides. A cell on one side has 1 such chunk, on an edge 3 and in a corner 7. Left plus
// top gives the ids 12, 0 and 8: above, left, and the diagonal between them.
void ChunkConstants::BuildGridPositionNeighbors() {
    NEIGHBORS_BY_VOXEL_GRID_POSITION.assign(FACE_SET_INDEX_COUNT, {});
    const int32_t sidesX[] = {0, FACE_LEFT, FACE_RIGHT};
    const int32_t sidesY[] = {0, FACE_BOTTOM, FACE_TOP};
    const int32_t sidesZ[] = {0, FACE_BACK, FACE_FRONT};
    // Runs parallel to the three side lists: index 0 is not on a border, 1 the negative side and 2
    // the positive side.
    const int32_t directions[] = {0, -1, 1};
    for (int32_t ix = 0; ix < 3; ++ix) {
        for (int32_t iy = 0; iy < 3; ++iy) {
            for (int32_t iz = 0; iz < 3; ++iz) {
                const int32_t mask = sidesX[ix] + sidesY[iy] + sidesZ[iz];
                // A cell inside the chunk touches no side, and its list stays empty.
                if (mask == 0) {
                    continue;
                }
                // Every non-empty choice of the touched sides names one neighbouring chunk.
                std::vector<uint8_t>& ids = NEIGHBORS_BY_VOXEL_GRID_POSITION[mask];
                // An axis on which no side is touched is tried with 0 only, so no neighbour is
                // listed twice.
                for (int32_t useX = 0; useX <= (ix ? 1 : 0); ++useX) {
                    for (int32_t useY = 0; useY <= (iy ? 1 : 0); ++useY) {
                        for (int32_t useZ = 0; useZ <= (iz ? 1 : 0); ++useZ) {
                            if (useX + useY + useZ == 0) {
                                continue;
                            }
                            ids.push_back(static_cast<uint8_t>(GetNeighborOffsetId(
                                useX ? directions[ix] : 0, useY ? directions[iy] : 0, useZ ? directions[iz] : 0)));
                        }
                    }
                }
            }
        }
    }
}

// Builds the templates of all four shapes for one voxel size; a size that is already present
// returns at once, so repeated calls cost little.
void ChunkConstants::CreateFacesRotations(int32_t voxelSize) {
    Init();
    if (VOXEL_VERTICES_PER_FACE_PER_ROTATION.count(voxelSize)) {
        return;
    }
    // Dividing by 2.0 keeps the half of an odd size: 5 gives 2.5.
    const double half = voxelSize / 2.0;
    ShapeTemplates& templates = VOXEL_VERTICES_PER_FACE_PER_ROTATION[voxelSize];
    FillTurnedTemplates(templates[VOXEL_SHAPE_TYPE_CUBE], CubeTemplates(half), half);
    FillTurnedTemplates(templates[VOXEL_SHAPE_TYPE_TRIANGLE], SlopeTemplates(half), half);
    FillBillboardTemplates(templates[VOXEL_SHAPE_TYPE_DOUBLE_CENTERED_BILLBOARD], DoubleBillboardTemplates(half));
    FillBillboardTemplates(templates[VOXEL_SHAPE_TYPE_CENTERED_BILLBOARD], BillboardTemplates(half));
}

// Builds the templates on first use. The returned reference stays valid when other sizes are added
// later, because a std::map does not move its entries.
const ChunkConstants::ShapeTemplates& ChunkConstants::FacesFor(int32_t voxelSize) {
    CreateFacesRotations(voxelSize);
    return VOXEL_VERTICES_PER_FACE_PER_ROTATION.at(voxelSize);
}

std::string ChunkConstants::FaceToString(int32_t face) {
    switch (face) {
    case NO_FACES:
        return "No face";
    case FACE_LEFT:
        return "Left Face";
    case FACE_RIGHT:
        return "Right Face";
    case FACE_BACK:
        return "Back Face";
    case FACE_FRONT:
        return "Front Face";
    case FACE_TOP:
        return "Top Face";
    case FACE_BOTTOM:
        return "Bottom Face";
    default:
        // A combination of several faces also ends up here, with its number in the text.
        return "NO FACE for that value - " + std::to_string(face);
    }
}

// Finds the rotation code for three angles in degrees. An exact match returns at once; otherwise
// the code with the smallest summed distance wins, so any input gets a code. Angles outside 0 to
// 359 work through the distance: 360 and 0 are 0 apart, and so are -90 and 270.
int32_t ChunkConstants::GetVoxelRotationByCase(int32_t x, int32_t y, int32_t z) {
    Init();
    int32_t best = 0;
    int32_t bestDistance = -1;
    for (int32_t code = 0; code < ROTATION_COUNT; ++code) {
        const Vec3& angles = VOXEL_ROTATIONS[code];
        const int32_t ax = ToInt32(angles.x);
        const int32_t ay = ToInt32(angles.y);
        const int32_t az = ToInt32(angles.z);
        if (ax == x && ay == y && az == z) {
            return code;
        }
        // The distance counts upwards from the requested angle to the code's, so an angle between
        // two quarter turns goes to the next one up: 80 is 10 away from 90 but 280 away from 0.
        const int32_t distance = NormalizeAngle(ax - x) + NormalizeAngle(ay - y) + NormalizeAngle(az - z);
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = code;
        }
    }
    return best;
}

// Needs Init to have run and components from -1 to 1: (2, 0, 0) would have key 15 and return the
// id of (-1, 1, 0).
int32_t ChunkConstants::GetNeighborOffsetId(int32_t x, int32_t y, int32_t z) {
    return VOXEL_NEIGHBORS_OFFSETS_IDS[OffsetKey(x, y, z)];
}

}  // namespace tl
