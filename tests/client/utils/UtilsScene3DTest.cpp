/*
 * Checks the helpers that build debug lines and cubes, turn and place scene nodes, collect
 * subtrees and copy materials. Nothing is rendered: the tests read back the segments, nodes,
 * angles and materials. Rotation tests build an expected node from single turns and compare its
 * angles, and line tests count matching segments so that a line drawn twice is noticed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "client/config/VoxelConfig.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/utils/Utils.h"
#include "client/utils/voxel/VoxelComposition.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/primitives/Lines3D.h"
#include "engine3d/primitives/Primitives3D.h"

namespace tl {
namespace {

// Counts the segments joining two points in either direction, so a test doesn't depend on which
// end is drawn first. Coordinates are compared exactly, which suits the whole and half numbers
// used here.
int CountSegment(const Lines3D& lines, const Vec3& from, const Vec3& to) {
    return static_cast<int>(std::count_if(lines.segments().begin(), lines.segments().end(), [&](const LineSegment& s) {
        return (s.from == from && s.to == to) || (s.from == to && s.to == from);
    }));
}

TEST(UtilsScene3DTest, AWireframeBoxIsFourLoopsWithTheUprightEdgesTwice) {
    const Ref<Lines3D> box = Utils::CreateWireframeBox(2, 2, 2);
    EXPECT_EQ(box->name, "Grid");
    // Four closed loops of 4 segments make 16, though a box has 12 edges: the 4 upright ones
    // belong to two loops each. Size 2 centred on the origin puts the corners at -1 and 1.
    EXPECT_EQ(box->segments().size(), 16u);
    for (double x : {-1.0, 1.0}) {
        for (double z : {-1.0, 1.0}) {
            EXPECT_EQ(CountSegment(*box, Vec3(x, 1, z), Vec3(x, -1, z)), 2) << x << "," << z;
        }
    }
    EXPECT_EQ(CountSegment(*box, Vec3(-1, 1, -1), Vec3(1, 1, -1)), 1);
    EXPECT_EQ(box->segments()[0].color, Utils::DEFAULT_LINE_COLOR);
    // Drawing into a given set adds to it.
    Utils::CreateWireframeBox(4, 4, 4, 0xFF0000, 2, box);
    EXPECT_EQ(box->segments().size(), 32u);
    EXPECT_EQ(box->segments().back().thickness, 2);
}

TEST(UtilsScene3DTest, TriangleWireframesCloseEachTriangle) {
    const std::vector<Utils::Triangle3D> tris = {{Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 1, 0)}};
    // The call returns a more general node type. The cast is asserted first, because a null result
    // would crash the checks below it.
    const Ref<Lines3D> lines = As<Lines3D>(Utils::CreateWireframeFrom(tris));
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->segments().size(), 3u);
    // The last segment runs from the third corner back to the first. Without it the triangle would
    // stay open.
    EXPECT_EQ(lines->segments()[2].from, Vec3(0, 1, 0));
    EXPECT_EQ(lines->segments()[2].to, Vec3(0, 0, 0));
}

TEST(UtilsScene3DTest, GridLinesStepByCellFromTheOffset) {
    const Ref<Lines3D> grid = Utils::CreateGrid(5, 2, 0, 10, 6, 3, 0x505050, true, 0.5, 1);
    // Constant x at 5 + 0, 3, 6, 9 over z 0..6; constant z at 0, 3, 6 over x 0..10; three axes.
    ASSERT_EQ(grid->segments().size(), 4u + 3u + 3u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(grid->segments()[i].from, Vec3(5 + i * 3, 2, 0));
        EXPECT_EQ(grid->segments()[i].to, Vec3(5 + i * 3, 2, 6));
        EXPECT_EQ(grid->segments()[i].alpha, 0.5);
    }
    // Segments 0 to 6 are grid lines and the axes follow, so index 8 is the second axis. It passes
    // through the origin and not the offset at 5, and it keeps its own thickness 2 and alpha 1
    // instead of the grid's 1 and 0.5.
    const LineSegment& yAxis = grid->segments()[8];
    EXPECT_EQ(yAxis.to, Vec3(0, 9, 0));
    EXPECT_EQ(yAxis.color, 0x00FF00u);
    EXPECT_EQ(yAxis.thickness, 2);
    EXPECT_EQ(yAxis.alpha, 1);
}

TEST(UtilsScene3DTest, TheChunkGridBreaksAlongTheNearEdgesOnly) {
    auto config = New<VoxelConfig>();
    // Two by two chunks of 2 voxels give 4 voxels a side, and at 16 units each the grid spans 64.
    // The sizes are set by hand here, so they have to agree with one another.
    config->pChunkSize = 2;
    config->pWidth = 2;
    config->pHeight = 1;
    config->pDepth = 2;
    config->pVoxelsPerWidth = 4;
    config->pVoxelsPerHeight = 2;
    config->pVoxelsPerDepth = 4;
    config->pGridSize = 16;
    auto world = New<ChunkManager>();
    world->pVoxelsConfig = config;
    // Empty chunks are enough, since the grid depends on whether a chunk exists and not on its
    // voxels.
    for (int chunk = 0; chunk < 4; ++chunk) {
        world->pChunks.push_back(New<Chunk>());
    }
    const Ref<Lines3D> grid = Utils::CreateChunkBaseGrid(0, 1, 0, world);
    // x = 0: cells 0..1 and 2..3 (drawn and empty lengths alternate); x = 1..4: whole lines. The same along z.
    EXPECT_EQ(grid->segments().size(), 12u);
    EXPECT_EQ(CountSegment(*grid, Vec3(0, 1, 0), Vec3(0, 1, 16)), 1);
    EXPECT_EQ(CountSegment(*grid, Vec3(0, 1, 32), Vec3(0, 1, 48)), 1);
    EXPECT_EQ(CountSegment(*grid, Vec3(16, 1, 0), Vec3(16, 1, 64)), 1);
    EXPECT_EQ(CountSegment(*grid, Vec3(64, 1, 0), Vec3(64, 1, 64)), 1);
    // Without the far chunk of the first row, the lines stop where the chunks on their lower side end.
    world->pChunks[1] = nullptr;
    const Ref<Lines3D> partial = Utils::CreateChunkBaseGrid(0, 1, 0, world);
    EXPECT_EQ(CountSegment(*partial, Vec3(48, 1, 32), Vec3(48, 1, 64)), 1);
    EXPECT_EQ(CountSegment(*partial, Vec3(64, 1, 32), Vec3(64, 1, 64)), 1);
    EXPECT_EQ(CountSegment(*partial, Vec3(64, 1, 0), Vec3(64, 1, 64)), 0);
}

TEST(UtilsScene3DTest, DebugCubesTakeTheirColourByType) {
    auto container = New<Pivot3D>();
    Utils::CreateCube(10, 20, 30, 1, container);
    // Type 4 has no colour of its own, so its surface is left without a material, while type 1
    // gets the red one.
    Utils::CreateCube(0, 0, 0, 4, container);
    ASSERT_EQ(container->children().size(), 2u);
    const Ref<Mesh3D> red = As<Mesh3D>(container->children()[0]);
    const Ref<Mesh3D> plain = As<Mesh3D>(container->children()[1]);
    EXPECT_EQ(red->name, "debug_cube");
    EXPECT_EQ(red->surfaces[0]->material->name, "red_mat");
    EXPECT_FALSE(plain->surfaces[0]->material);
    // The cube may sit slightly above the requested coordinate, by less than 0.01, so the position
    // is tested as a range.
    EXPECT_GE(red->x(), 10);
    EXPECT_LT(red->x(), 10.01);
    // The bounds are in the cube's own space, so the position of 10 doesn't enter: 2.5 is half of
    // an edge of 5.
    EXPECT_NEAR(red->bounds().max.x, 2.5, 1e-6);
}

TEST(UtilsScene3DTest, PlacingAndLookingTurnTheForwardAxis) {
    auto camera = New<Pivot3D>();
    // From (60, 60, -100) to (60, 0, 0) the direction is (0, -60, 100), so the forward axis must
    // point down and towards positive z.
    Utils::KorvanePlaceAndLookAt(camera, 60, 60, -100, 60, 0, 0);
    Vec3 value;
    EXPECT_EQ(camera->getPosition(value), Vec3(60, 60, -100));
    camera->getDir(value);
    EXPECT_NEAR(value.x, 0, 1e-12);
    EXPECT_LT(value.y, 0);
    EXPECT_GT(value.z, 0);
    // The node is placed on the very point it looks at, which gives no direction to turn to.
    Utils::KorvaneLookAtFrom(camera, 1, 1, 1, 1, 1, 1);
    EXPECT_LT(camera->getDir(value).y, 0) << "a zero direction leaves the orientation";
}

TEST(UtilsScene3DTest, SubtreesAreCollectedLastChildFirst) {
    auto root = New<Pivot3D>("root");
    auto a = New<Pivot3D>("a");
    auto aMesh = New<Mesh3D>("a mesh");
    auto b = New<Mesh3D>("b");
    auto bChild = New<Pivot3D>("b child");
    root->addChild(a);
    a->addChild(aMesh);
    root->addChild(b);
    b->addChild(bChild);
    // The list already holds root, yet root appears once in the result, so callers can reuse a
    // list without emptying it.
    std::vector<Ref<Pivot3D>> out = {root};
    Utils::GetKorvaneChildrenByClass(root, nullptr, out);
    std::vector<std::string> names;
    for (const Ref<Pivot3D>& node : out) {
        names.push_back(node->name);
    }
    // A node comes before its own subtree and siblings are taken from last to first, so b and its
    // child precede a. Code that relies on the order of insertion would get this wrong.
    EXPECT_EQ(names, (std::vector<std::string>{"root", "b", "b child", "a", "a mesh"}));
    // The filter decides what is collected, not where the search goes: a is no mesh, but the mesh
    // below it is still found. The five earlier entries are gone, so the list is refilled.
    Utils::GetKorvaneChildrenByClass(root, &Utils::IsNodeOf<Mesh3D>, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], b);
    EXPECT_EQ(out[1], aMesh);
}

TEST(UtilsScene3DTest, RotationOrdersTurnAboutTheOwnAxesInTheirSequence) {
    auto expected = New<Pivot3D>();
    // For order 1 the angles given for x and y change places: 10 turns about y and 20 about x,
    // after 30 about z.
    expected->rotateZ(30);
    expected->rotateY(10);
    expected->rotateX(20);
    auto node = New<Pivot3D>();
    node->setPosition(1, 2, 3);
    // This earlier turn must leave no trace: the helper replaces the rotation and doesn't add to
    // it. The position set above has to survive.
    node->rotateY(45);
    Utils::RotateMeshByOrder(node, 1, 10, 20, 30);
    Vec3 actualAngles;
    Vec3 expectedAngles;
    node->getRotation(actualAngles);
    expected->getRotation(expectedAngles);
    EXPECT_NEAR(actualAngles.x, expectedAngles.x, 1e-9);
    EXPECT_NEAR(actualAngles.y, expectedAngles.y, 1e-9);
    EXPECT_NEAR(actualAngles.z, expectedAngles.z, 1e-9);
    EXPECT_EQ(node->getPosition(actualAngles), Vec3(1, 2, 3));
    // With 7 none of the three turns is applied, but the previous rotation is still cleared, so
    // the node ends up unrotated.
    Utils::RotateMeshByOrder(node, 7, 10, 20, 30);
    node->getRotation(actualAngles);
    EXPECT_NEAR(actualAngles.length(), 0, 1e-9);
}

TEST(UtilsScene3DTest, EachRotationOrderMatchesItsSequenceOfTurns) {
    // rotX 10, rotY 20, rotZ 30; each row lists the axis turned and its angle, in order.
    struct Row {
        // The value handed to RotateMeshByOrder; it also labels a failing row.
        int32_t order;
        char axes[3];
        double angles[3];
    };
    // The constants' names are no guide to the turns. X_Z_Y still turns about x, y and z, but with
    // the y and z angles exchanged (30 about y, 20 about z), and Z_X_Y turns about z, y, x with
    // the angles as given.
    const Row rows[] = {
        {VoxelComposition::ROTATION_ORDER_X_Y_Z, {'x', 'y', 'z'}, {10, 20, 30}},
        {VoxelComposition::ROTATION_ORDER_Z_Y_X, {'z', 'y', 'x'}, {30, 10, 20}},
        {VoxelComposition::ROTATION_ORDER_X_Z_Y, {'x', 'y', 'z'}, {10, 30, 20}},
        {VoxelComposition::ROTATION_ORDER_Z_X_Y, {'z', 'y', 'x'}, {30, 20, 10}},
    };
    for (const Row& row : rows) {
        auto expected = New<Pivot3D>();
        // Turns are applied one after another about the node's own axes, so changing their
        // sequence would give a different orientation from the same angles.
        for (int turn = 0; turn < 3; ++turn) {
            if (row.axes[turn] == 'x') {
                expected->rotateX(row.angles[turn]);
            } else if (row.axes[turn] == 'y') {
                expected->rotateY(row.angles[turn]);
            } else {
                expected->rotateZ(row.angles[turn]);
            }
        }
        auto node = New<Pivot3D>();
        Utils::RotateMeshByOrder(node, row.order, 10, 20, 30);
        Vec3 actualAngles;
        Vec3 expectedAngles;
        node->getRotation(actualAngles);
        expected->getRotation(expectedAngles);
        EXPECT_NEAR(actualAngles.x, expectedAngles.x, 1e-9) << "order " << row.order;
        EXPECT_NEAR(actualAngles.y, expectedAngles.y, 1e-9) << "order " << row.order;
        EXPECT_NEAR(actualAngles.z, expectedAngles.z, 1e-9) << "order " << row.order;
    }
}

TEST(UtilsScene3DTest, AShaderMaterialIsDuplicatedOntoEverySurfaceBelow) {
    auto model = New<Pivot3D>();
    // One material serves three cubes. The third is kept out of the model, so it shows whether the
    // shared material is replaced or altered in place.
    auto shared = Shader3D::SolidColor(0x808080, 1, "shared");
    auto first = New<Cube3D>("first", 1, 1, 1, 1, shared);
    auto second = New<Cube3D>("second", 1, 1, 1, 1, shared);
    auto copy = New<Cube3D>("untouched", 1, 1, 1, 1, shared);
    model->addChild(first);
    // The second cube hangs below the first, not directly below the model, so the copy must reach
    // deeper levels.
    first->addChild(second);
    EXPECT_EQ(Utils::GetFirstMaterialFrom(model), shared);
    // A single duplicate is made and put on every surface below the model, so changing it later
    // recolours the whole model but not other users of the shared material.
    const Ref<Material3D> duplicate = Utils::DuplicateFirstShader3DTo(model);
    ASSERT_TRUE(duplicate);
    EXPECT_NE(duplicate, shared);
    EXPECT_EQ(first->surfaces[0]->material, duplicate);
    EXPECT_EQ(second->surfaces[0]->material, duplicate);
    EXPECT_EQ(copy->surfaces[0]->material, shared);
    // A node without surfaces has no material to find or copy, and both calls then return null.
    EXPECT_FALSE(Utils::GetFirstMaterialFrom(New<Pivot3D>()));
    EXPECT_FALSE(Utils::DuplicateFirstShader3DTo(New<Pivot3D>()));
}

}  // namespace
}  // namespace tl
