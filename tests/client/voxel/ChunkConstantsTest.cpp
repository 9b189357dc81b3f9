/*
 * Checks the lookup tables that turn a rotation code into turned neighbours, turned faces,
 * mirrored codes and ready-made face templates. The tables are static, so the fixture runs Init
 * and the tests then read them directly. Templates are kept by cell size and then indexed by
 * shape, rotation code and face, with corners measured from the cell's centre.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "client/constants/ChunkConstants.h"

namespace tl {
namespace {

using CC = ChunkConstants;

class ChunkConstantsTest : public ::testing::Test {
protected:
    // This runs before each test of the fixture, so Init has to bear being called again in one
    // process.
    void SetUp() override { CC::Init(); }
};

TEST_F(ChunkConstantsTest, FaceNamesCoverEveryValue) {
    EXPECT_EQ(CC::FaceToString(0), "No face");
    EXPECT_EQ(CC::FaceToString(CC::FACE_TOP), "Top Face");
    EXPECT_EQ(CC::FaceToString(1), "NO FACE for that value - 1");
    // Names exist for single faces; the combined value 126 gets the same fallback text as the
    // unused value 1.
    EXPECT_EQ(CC::FaceToString(CC::ALL_FACES), "NO FACE for that value - 126");
}

TEST_F(ChunkConstantsTest, RotationByAnglesIsExactOrTheCodeLeastAhead) {
    struct Case {
        int32_t x, y, z, code;
    };
    // The code is 16 * x + 4 * y + z, counted in quarter turns, so (90, 180, 270) gives 16 + 8 + 3
    // = 27. Negative angles wrap: -90 is 270, code 12. An angle between quarters goes up to the
    // next one, so 45 counts as 90, and -10 becomes 350 and then a full turn, code 0.
    const Case cases[] = {{0, 45, 0, 4}, {0, -90, 0, 12},           {0, 360, 0, 0}, {10, 0, 0, 16}, {0, 0, -10, 0},
                          {0, 90, 0, 4}, {90, 180, 270, 16 + 8 + 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(CC::GetVoxelRotationByCase(c.x, c.y, c.z), c.code) << c.x << " " << c.y << " " << c.z;
    }
}

TEST_F(ChunkConstantsTest, RotatedNeighboursAndFacesFollowTheQuarterTurns) {
    // A turn permutes the 26 ids, so each appears once. Ids 12 and 21, the cells above and below,
    // stay in place because code 4 turns about y.
    const std::array<uint8_t, 26> expected = {4,  6,  1,  0,  5,  3,  7,  2,  13, 15, 9,  8,  12,
                                              14, 11, 16, 10, 22, 24, 18, 17, 21, 23, 20, 25, 19};
    EXPECT_EQ(CC::ROTATED_NEIGHBORS[4], expected);
    // Codes 1, 4 and 16 are single quarter turns about z, y and x. A face on the axis stays, as
    // the back does under code 1, while the other four move round by one.
    EXPECT_EQ(CC::ROTATED_FACES[1][CC::FACE_LEFT], CC::FACE_BOTTOM);
    EXPECT_EQ(CC::ROTATED_FACES[1][CC::FACE_TOP], CC::FACE_LEFT);
    EXPECT_EQ(CC::ROTATED_FACES[1][CC::FACE_BACK], CC::FACE_BACK);
    EXPECT_EQ(CC::ROTATED_FACES[4][CC::FACE_LEFT], CC::FACE_FRONT);
    EXPECT_EQ(CC::ROTATED_FACES[4][CC::FACE_BACK], CC::FACE_LEFT);
    EXPECT_EQ(CC::ROTATED_FACES[16][CC::FACE_TOP], CC::FACE_FRONT);
    EXPECT_EQ(CC::ROTATED_FACES[16][CC::FACE_BOTTOM], CC::FACE_BACK);
    // Half turns about every axis are no turn at all.
    for (int32_t id = 0; id < CC::NEIGHBOR_COUNT; ++id) {
        // 42 is 2 * 16 + 2 * 4 + 2, two quarter turns about each axis.
        EXPECT_EQ(CC::ROTATED_NEIGHBORS[42][id], id);
        EXPECT_EQ(CC::ROTATED_NEIGHBORS[0][id], id);
    }
    for (uint8_t face : CC::FACES) {
        EXPECT_EQ(CC::ROTATED_FACES[42][face], face);
    }
}

TEST_F(ChunkConstantsTest, MirroringTwiceKeepsTheSlopeNotAlwaysTheCode) {
    EXPECT_EQ(CC::VOXEL_ROTATION_MIRROR[20], 62);
    // Mirroring 20 gives 62, but mirroring 62 gives 63 and not 20, so the table cannot be used as
    // its own inverse for all codes.
    EXPECT_EQ(CC::VOXEL_ROTATION_MIRROR[62], 63);
    EXPECT_EQ(CC::VOXEL_ROTATION_MIRROR[4], 12);
    EXPECT_EQ(CC::VOXEL_ROTATION_MIRROR[12], 4);
}

TEST_F(ChunkConstantsTest, NeighbourIdsAndChunkBorders) {
    EXPECT_EQ(CC::GetNeighborOffsetId(0, 0, 0), 0);
    EXPECT_EQ(CC::GetNeighborOffsetId(1, -1, -1), 25);
    auto sorted = [](std::vector<uint8_t> ids) {
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    // The index is the sum of the borders a cell touches. One border reaches 1 neighbour, two
    // reach 3 (both sides and the diagonal between them) and three reach 7. The lists are sorted
    // first because their order is not part of what is checked.
    EXPECT_EQ(sorted(CC::NEIGHBORS_BY_VOXEL_GRID_POSITION[CC::FACE_LEFT + CC::FACE_TOP]),
              (std::vector<uint8_t>{0, 8, 12}));
    EXPECT_EQ(sorted(CC::NEIGHBORS_BY_VOXEL_GRID_POSITION[CC::FACE_RIGHT + CC::FACE_FRONT + CC::FACE_TOP]),
              (std::vector<uint8_t>{4, 5, 6, 12, 13, 14, 15}));
    EXPECT_EQ(CC::NEIGHBORS_BY_VOXEL_GRID_POSITION[CC::FACE_BOTTOM], (std::vector<uint8_t>{21}));
    // Of 26 neighbours, 6 share a face with the cell, which leaves 20 on its edges and corners.
    EXPECT_EQ(CC::VOXEL_NON_ADJECENT_NEIGHBOR_IDS.size(), 20u);
}

TEST_F(ChunkConstantsTest, CubeTemplatesSitOnTheCornersInEveryRotation) {
    const auto& templates = CC::FacesFor(8);
    for (int32_t code = 0; code < CC::ROTATION_COUNT; ++code) {
        for (const auto& [face, definition] : templates[CC::VOXEL_SHAPE_TYPE_CUBE][code]) {
            for (const Vec3* p :
                 {&definition.pVertexOne, &definition.pVertexTwo, &definition.pVertexThree, &definition.pVertexFour}) {
                EXPECT_EQ(std::abs(p->x), 4);
                EXPECT_EQ(std::abs(p->y), 4);
                EXPECT_EQ(std::abs(p->z), 4);
            }
        }
    }
    // Templates are keyed by the face before the turn: under code 4 the left face lies at the
    // front, in the plane z = 4.
    const VoxelFaceDefinition& turnedLeft = templates[CC::VOXEL_SHAPE_TYPE_CUBE][4].at(CC::FACE_LEFT);
    for (const Vec3* p :
         {&turnedLeft.pVertexOne, &turnedLeft.pVertexTwo, &turnedLeft.pVertexThree, &turnedLeft.pVertexFour}) {
        EXPECT_EQ(p->z, 4);
    }
    // The slope has no front, the single billboard only two quads; each billboard's are held once for every code.
    EXPECT_EQ(templates[CC::VOXEL_SHAPE_TYPE_TRIANGLE][0].count(CC::FACE_FRONT), 0u);
    EXPECT_EQ(templates[CC::VOXEL_SHAPE_TYPE_TRIANGLE][0].at(CC::FACE_LEFT).pTriangles, 1);
    EXPECT_EQ(templates[CC::VOXEL_SHAPE_TYPE_CENTERED_BILLBOARD][17].size(), 2u);
    EXPECT_EQ(&templates[CC::VOXEL_SHAPE_TYPE_CENTERED_BILLBOARD][17],
              &templates[CC::VOXEL_SHAPE_TYPE_CENTERED_BILLBOARD][0]);
    EXPECT_EQ(&templates[CC::VOXEL_SHAPE_TYPE_DOUBLE_CENTERED_BILLBOARD][63],
              &templates[CC::VOXEL_SHAPE_TYPE_DOUBLE_CENTERED_BILLBOARD][0]);
}

// A shape that the templates' building leaves out, as a content change could, draws nothing rather than reading
// past its codes.
TEST_F(ChunkConstantsTest, AShapeNeverFilledHasNoFacesInAnyCode) {
    const CC::RotationTemplates neverFilled;
    CC::RotationTemplates someCodes;
    // Codes 0 and 1 are given here, the first without faces and the second with a top, so from
    // code 2 on nothing is stored.
    someCodes.setEach({CC::FaceTemplates{}, CC::FaceTemplates{{CC::FACE_TOP, VoxelFaceDefinition{}}}});
    for (int32_t code : {0, 1, CC::ROTATION_COUNT - 1}) {
        EXPECT_TRUE(neverFilled[code].empty()) << code;
    }
    EXPECT_EQ(someCodes[1].size(), 1u);
    EXPECT_TRUE(someCodes[2].empty());
    EXPECT_TRUE(someCodes[CC::ROTATION_COUNT - 1].empty());
}

TEST_F(ChunkConstantsTest, TemplatesOfOneSizeAreBuiltOnce) {
    CC::CreateFacesRotations(2);
    const VoxelFaceDefinition* first = &CC::FacesFor(2)[0][0].at(CC::FACE_TOP);
    CC::CreateFacesRotations(2);
    CC::CreateFacesRotations(16);
    // The same address shows that neither the repeated call nor the build of another size replaced
    // or moved these templates.
    EXPECT_EQ(first, &CC::FacesFor(2)[0][0].at(CC::FACE_TOP));
    EXPECT_EQ(CC::FacesFor(16)[0][0].at(CC::FACE_TOP).pVertexOne.y, 8);
}

TEST_F(ChunkConstantsTest, EveryCubeFaceTemplatePointsOutward) {
    // (two - one) x (three - one) points out of the cube for every face of every code.
    const auto& templates = CC::FacesFor(2);
    for (int32_t code = 0; code < CC::ROTATION_COUNT; ++code) {
        for (const auto& [face, d] : templates[CC::VOXEL_SHAPE_TYPE_CUBE][code]) {
            Vec3 a;
            Vec3 b;
            Vec3 normal;
            normal.cross(a.sub(d.pVertexTwo, d.pVertexOne), b.sub(d.pVertexThree, d.pVertexOne));
            Vec3 centre;
            // The midpoint of two corners lies in the face's plane, and the cube is centred on the
            // origin, so its dot product with an outward normal is positive whichever two corners
            // are taken.
            centre.add(d.pVertexOne, d.pVertexFour).scaleEqual(0.5);
            EXPECT_GT(normal.dot(centre), 0) << "code " << code << " face " << face;
        }
    }
}

}  // namespace
}  // namespace tl
