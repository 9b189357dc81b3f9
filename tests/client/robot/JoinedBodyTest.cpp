#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RobotTestSupport.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/game/components/voxel/VoxelMaterial.h"
#include "client/utils/voxel/VoxelTileOpaqueAreas.h"
#include "client/utils/voxel/meshing/ChunkMesh3D.h"
#include "client/utils/voxel/meshing/ChunkQuadJoiner.h"
#include "client/voxel/JoinedQuadChecks.h"
#include "client/voxel/VoxelAtlases.h"
#include "engine3d/Scene3D.h"
#include "support/SaveScreen.h"

namespace tl {
namespace {

// The pack's built-in robots: the players' first bodies, the computer's robots and the blocked player's stand-in.
const std::vector<std::string> BUILT_IN_ROBOTS = {
    "vehicle.robot.bolt",      "vehicle.robot.sunny",  "vehicle.robot.chomp",   "vehicle.robot.frosty",
    "vehicle.robot.tinker",    "vehicle.robot.owlbot", "vehicle.robot.cubcat",  "vehicle.robot.pengu",
    "vehicle.robot.mossy",     "vehicle.robot.rocket", "vehicle.robot.bubbles", "vehicle.robot.buzzy",
    "vehicle.robot.sparky",    "vehicle.npc.guide",    "vehicle.npc.duck",      "vehicle.npc.horde_grunt",
    "vehicle.npc.horde_brute", "blocked_avatar"};

constexpr int32_t PICTURE_SIZE = 640;
constexpr int32_t LINE_UP_COLUMNS = 6;
constexpr double LINE_UP_SPACING = 44;

class JoinedBodyTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.hasGpu());
        test::LoadBlockAtlases();
        world.context()->configureBackBuffer(PICTURE_SIZE, PICTURE_SIZE);
    }

    void TearDown() override {
        ChunkQuadJoiner::SetJoinsQuads(true);
        ChunkMesh3D::SetDrawsSolidWherePossible(true);
    }

    /// The built-in robots standing in rows, facing the rows' front.
    std::vector<Ref<RobotAvatar>> LineUp() {
        std::vector<Ref<RobotAvatar>> robots;
        for (size_t index = 0; index < BUILT_IN_ROBOTS.size(); ++index) {
            const Ref<RobotAvatar> robot = world.Robot(BUILT_IN_ROBOTS[index]);
            EXPECT_TRUE(robot->pIsReady) << BUILT_IN_ROBOTS[index];
            const auto column = static_cast<double>(index % LINE_UP_COLUMNS);
            const auto row = static_cast<double>(index / LINE_UP_COLUMNS);
            robot->setPosition((column - (LINE_UP_COLUMNS - 1) * 0.5) * LINE_UP_SPACING, 0, row * LINE_UP_SPACING);
            robot->setRotation(0, 180, 0);
            robots.push_back(robot);
        }
        return robots;
    }

    static void Dispose(const std::vector<Ref<RobotAvatar>>& robots) {
        for (const Ref<RobotAvatar>& robot : robots) {
            robot->removeFromParent();
            robot->Dispose();
        }
    }

    /// Builds every robot's body again, its faces joined or each a quad of its own, as the context's arrival does.
    static void Rebuild(const std::vector<Ref<RobotAvatar>>& robots, bool joins) {
        ChunkQuadJoiner::SetJoinsQuads(joins);
        for (const Ref<RobotAvatar>& robot : robots) {
            robot->pChunkManager->OnContext3DReady();
        }
    }

    test::RobotWorld world;
};

TEST_F(JoinedBodyTest, EveryBuiltInBodyCoversItsFacesWithFewerQuadsAndNoTJunction) {
    size_t faceByFaceQuads = 0;
    size_t joinedQuads = 0;
    for (const std::string& id : BUILT_IN_ROBOTS) {
        const Ref<RobotAvatar> robot = world.Robot(id);
        ASSERT_TRUE(robot->pIsReady) << id;
        const ChunkManager& body = *robot->pChunkManager;
        const double grid = body.pVoxelsConfig->pGridSize;
        Rebuild({robot}, false);
        const std::vector<test::WorldQuad> faceByFace = test::OpaqueQuads(body, grid);
        Rebuild({robot}, true);
        const std::vector<test::WorldQuad> joined = test::OpaqueQuads(body, grid);
        EXPECT_EQ(test::CoveredArea(joined), test::CoveredArea(faceByFace)) << id;
        EXPECT_EQ(test::TJunctions(joined), 0) << id;
        EXPECT_LT(joined.size(), faceByFace.size()) << id << ": nothing was joined";
        faceByFaceQuads += faceByFace.size();
        joinedQuads += joined.size();
        robot->removeFromParent();
        robot->Dispose();
    }
    EXPECT_LT(joinedQuads * 10, faceByFaceQuads * 7) << joinedQuads << " quads for " << faceByFaceQuads;
    RecordProperty("body_quads_face_by_face", static_cast<int>(faceByFaceQuads));
    RecordProperty("body_quads_joined", static_cast<int>(joinedQuads));
}

// The built-in robots standing in rows, drawn with their bodies' faces joined and each a quad of its own, from
// before them, from either side above, from behind and from far off, where the tiles shrink to a few pixels and
// the atlas is read at its smaller levels.
TEST_F(JoinedBodyTest, JoinedBodiesLookAsTheirFacesDidFromEverySide) {
    const std::vector<Ref<RobotAvatar>> robots = LineUp();
    struct View {
        const char* name;
        Vec3 eye;
        Vec3 target;
    };
    const View views[] = {
        {"front", Vec3(0, 30, -90), Vec3(0, 16, 20)},         {"left_above", Vec3(-170, 120, -60), Vec3(0, 10, 44)},
        {"right_above", Vec3(170, 90, 150), Vec3(0, 10, 44)}, {"behind_close", Vec3(20, 24, 150), Vec3(20, 16, 88)},
        {"far_off", Vec3(-500, 420, -520), Vec3(0, 10, 44)},
    };
    const auto DrawView = [&](const View& view, bool joins) {
        Rebuild(robots, joins);
        world.camera()->setPosition(view.eye.x, view.eye.y, view.eye.z);
        world.camera()->lookAt(view.target.x, view.target.y, view.target.z);
        world.Draw();
        GpuPixels pixels = world.context()->drawToPixels();
        world.context()->present();
        return std::pair{pixels, world.context()->presentedFrameCounts().triangles};
    };
    // The atlas is filtered at the same place with other rounding, where a quad's coordinates are wrapped.
    constexpr int32_t FILTERING_ROUNDING = 2;
    // The surface beyond a moved edge is shaded and textured a little otherwise a pixel or two away.
    constexpr int32_t SHADED_BESIDE = 40;
    // The chassis settle in their first drawn frame.
    world.Draw();
    for (const View& view : views) {
        const auto [faces, faceTriangles] = DrawView(view, false);
        test::SaveShownScreen(std::string("robot_bodies_faces_") + view.name, *world.context()->drawToBitmap());
        const auto [joined, joinedTriangles] = DrawView(view, true);
        test::SaveShownScreen(std::string("robot_bodies_joined_") + view.name, *world.context()->drawToBitmap());
        const test::PictureDifference difference = test::Compare(faces, joined, FILTERING_ROUNDING, SHADED_BESIDE);
        EXPECT_EQ(difference.other, 0) << view.name << ": joined quads change the picture";
        // An edge drawn between other corners may move by a pixel where it crosses a pixel's centre by a hair.
        EXPECT_LT(difference.edgeMoved, faces.width * faces.height / 5000) << view.name;
        EXPECT_LT(joinedTriangles, faceTriangles) << view.name << ": nothing was joined";
        RecordProperty(std::string(view.name) + "_slightly_different_pixels", difference.slight);
        RecordProperty(std::string(view.name) + "_edge_moved_pixels", difference.edgeMoved);
        RecordProperty(std::string(view.name) + "_other_pixels", difference.other);
    }
    Dispose(robots);
}

/// The body's material of each robot whose body mesh has nothing to cut out, and of each that may.
struct BodyMaterials {
    std::vector<RobotAvatarMaterial*> solid;
    std::vector<RobotAvatarMaterial*> mayCutOut;
};

BodyMaterials MaterialsOf(const std::vector<Ref<RobotAvatar>>& robots) {
    BodyMaterials materials;
    for (const Ref<RobotAvatar>& robot : robots) {
        auto* material = dynamic_cast<RobotAvatarMaterial*>(robot->pChunkManager->pMaterial.get());
        bool cuts = false;
        for (const Ref<Chunk>& chunk : robot->pChunkManager->pChunks) {
            if (chunk->meshes().empty()) {
                continue;
            }
            const Ref<ChunkMesh3D>& mesh = chunk->meshes()[Chunk::MESH_DEFAULT];
            cuts = cuts || (mesh && !mesh->chunkSurfaces().empty() && mesh->mayCutOut());
        }
        if (material) {
            (cuts ? materials.mayCutOut : materials.solid).push_back(material);
        }
    }
    return materials;
}

// A body whose tiles have no texel to cut out is drawn by its own material's technique that cuts nothing out, to the
// pixel as before, from near and from far off; a body that reads a tile with holes, or one drawn after the atlas
// that its tiles came from was forgotten, keeps the technique that cuts out.
TEST_F(JoinedBodyTest, BodiesWithNothingToCutOutLookAsTheyDidCutOut) {
    const std::vector<Ref<RobotAvatar>> robots = LineUp();
    const Vec3 views[][2] = {{Vec3(0, 30, -90), Vec3(0, 16, 20)}, {Vec3(-500, 420, -520), Vec3(0, 10, 44)}};
    const auto DrawView = [&](const Vec3 view[2], bool solid) {
        ChunkMesh3D::SetDrawsSolidWherePossible(solid);
        world.camera()->setPosition(view[0].x, view[0].y, view[0].z);
        world.camera()->lookAt(view[1].x, view[1].y, view[1].z);
        world.Draw();
        return world.context()->drawToPixels();
    };
    world.Draw();
    for (const auto& view : views) {
        const auto index = std::to_string(&view - views);
        const GpuPixels cutOut = DrawView(view, false);
        const GpuPixels solid = DrawView(view, true);
        test::SaveShownScreen("robot_bodies_solid_" + index, *world.context()->drawToBitmap());
        EXPECT_EQ(cutOut.rgba, solid.rgba) << "view " << index;
    }
    // The far view shows every robot.
    const BodyMaterials materials = MaterialsOf(robots);
    EXPECT_GT(materials.solid.size(), robots.size() / 2) << "most built-in bodies read opaque tiles alone";
    for (RobotAvatarMaterial* material : materials.solid) {
        EXPECT_EQ(material->technique(), VoxelMaterial::SHADER_SOLID_TECHNIQUE);
        EXPECT_NE(material->lastProgram(), nullptr);
    }
    for (RobotAvatarMaterial* material : materials.mayCutOut) {
        EXPECT_EQ(material->technique(), VoxelMaterial::SHADER_DEFAULT_TECHNIQUE);
    }
    VoxelTileOpaqueAreas::Forget();
    DrawView(views[1], true);
    EXPECT_TRUE(MaterialsOf(robots).solid.empty()) << "a body built before the atlas was forgotten may cut out";
    for (RobotAvatarMaterial* material : materials.solid) {
        EXPECT_EQ(material->technique(), VoxelMaterial::SHADER_DEFAULT_TECHNIQUE);
    }
    test::LoadBlockAtlases();
    Dispose(robots);
}

// Drawn by draw state, as the game draws them, the bodies that cut nothing out are drawn together and those that may
// cut out together, each body's draws in their order: fewer program changes, and the picture drawn robot by robot.
TEST_F(JoinedBodyTest, BodiesDrawnByDrawStateChangeProgramsLessAndLookAsRobotByRobot) {
    const std::vector<Ref<RobotAvatar>> robots = LineUp();
    world.camera()->setPosition(-500, 420, -520);
    world.camera()->lookAt(0, 10, 44);
    const auto DrawCounted = [&](SortMode mode, int32_t& programChanges) {
        world.scene()->setLayerSortMode(RobotAvatar::LAYER_BODY, mode);
        world.Draw();
        world.context()->present();
        world.Draw();
        world.context()->present();
        programChanges = world.context()->presentedFrameCounts().programChanges;
        return world.context()->drawToPixels();
    };
    int32_t robotByRobot = 0;
    int32_t byDrawState = 0;
    const GpuPixels inOrder = DrawCounted(SortMode::None, robotByRobot);
    const GpuPixels sorted = DrawCounted(SortMode::ByDrawState, byDrawState);
    test::SaveShownScreen("robot_bodies_by_draw_state", *world.context()->drawToBitmap());
    EXPECT_EQ(inOrder.rgba, sorted.rgba);
    const BodyMaterials materials = MaterialsOf(robots);
    ASSERT_FALSE(materials.solid.empty() || materials.mayCutOut.empty()) << "bodies of both kinds";
    EXPECT_LT(byDrawState, robotByRobot);
    Dispose(robots);
}

}  // namespace
}  // namespace tl
