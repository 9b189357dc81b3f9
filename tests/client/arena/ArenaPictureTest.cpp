#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <vector>

#include "ArenaTestWorld.h"
#include "client/app/GlobalData.h"
#include "client/config/VoxelConfig.h"
#include "client/game/arena/renderers/ArenaBackgroundRenderer.h"
#include "client/game/arena/renderers/ArenaRenderer.h"
#include "client/game/arena/renderers/SkyDome.h"
#include "client/game/arena/renderers/WaterLevelMesh.h"
#include "client/game/arena/renderers/WorldRim.h"
#include "client/game/components/camera/Fog.h"
#include "client/game/components/materials/MaterialProvider.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMaterial.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/playscene/PlaySceneWorld.h"
#include "client/utils/voxel/formats/chunks/ChunkParser.h"
#include "client/utils/voxel/meshing/ChunkMesh3D.h"
#include "client/utils/voxel/meshing/ChunkQuadJoiner.h"
#include "client/utils/voxel/meshing/ChunkSurface3D.h"
#include "client/utils/voxel/meshing/FoliageChunkMesh3D.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/voxel/JoinedQuadChecks.h"
#include "client/voxel/VoxelAtlases.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Light3D.h"
#include "engine3d/Scene3D.h"
#include "platform/gpu/GpuContext.h"
#include "platform/image/Bitmap.h"
#include "support/CountedAllocations.h"
#include "support/SaveScreen.h"

namespace tl {
namespace {

using test::Compare;
using test::CoveredArea;
using test::OpaqueQuads;
using test::PictureDifference;
using test::PutBlock;
using test::TJunctions;
using test::WorldQuad;

constexpr int32_t PICTURE_WIDTH = 960;
constexpr int32_t PICTURE_HEIGHT = 540;
constexpr int32_t WORLD_CELLS = 32;
constexpr int32_t GRASS = 58;
constexpr int32_t DIRT = 13;
constexpr int32_t SAND = 15;
constexpr int32_t BRICK = 11;
constexpr int32_t PLANK = 14;
constexpr int32_t BARK = 43;
constexpr int32_t LEAF = 42;
constexpr int32_t FLOWER = 24;
// A see-through block: its faces blend over whatever lies behind them.
constexpr int32_t LADDER = 21;
constexpr int32_t TALL_GRASS = 33;
constexpr int32_t GROUND_TOP = 2;
constexpr int32_t WATER_LEVEL = 40;
// Frame times at which the plants' sway is none (its cosine is 0) and the strongest (its cosine is -1).
constexpr double STILL_CLOCK_MS = 314.159;
constexpr double SWAYING_CLOCK_MS = 628.319;
constexpr int32_t MOST_PIXELS_ROUNDED_APART = 32;
// At the strongest sway a blade's tip lies up to about two pixels from where it was, close by (most pixels that
// differ show what a pixel beside them showed): the trimmed quad's two triangles bend along another diagonal than
// the whole quad's.
constexpr double MOST_SHARE_APART_SWAYING = 0.005;
// Steps in 255 by which a pixel may differ and count as the same, and as the same as a pixel beside it.
constexpr int32_t SLIGHT_STEPS = 2;
constexpr double MOST_SHARE_FAR_SWAYING = 0.0005;

/// A little island world that players could have built: ground with a pond, a sandy shore, a hill ramped with
/// slopes, a hut, two trees and plants, and whatever `addMore` builds on it.
Ref<UserArenaValueObject> HandBuiltIsland(const std::function<void(ChunkManager&)>& addMore = nullptr) {
    auto builder = test::MakeWorld(2, 2, 2);
    ChunkManager& world = *builder;
    auto inPond = [](int32_t x, int32_t z) {
        return (x - 22) * (x - 22) + (z - 10) * (z - 10) < 30;
    };
    for (int32_t x = 0; x < WORLD_CELLS; ++x) {
        for (int32_t z = 0; z < WORLD_CELLS; ++z) {
            const bool pond = inPond(x, z);
            const bool shore = !pond && (x - 22) * (x - 22) + (z - 10) * (z - 10) < 48;
            const int32_t top = pond ? 0 : GROUND_TOP;
            for (int32_t y = 0; y <= top; ++y) {
                PutBlock(world, x, y, z, y < top ? DIRT : (shore ? SAND : GRASS));
            }
        }
    }
    // A hill with ramps on its sides, each turned so that its high edge meets the hill.
    for (int32_t x = 6; x < 12; ++x) {
        for (int32_t z = 18; z < 24; ++z) {
            PutBlock(world, x, GROUND_TOP + 1, z, GRASS);
        }
    }
    for (int32_t i = 6; i < 12; ++i) {
        PutBlock(world, i, GROUND_TOP + 1, 17, GRASS, 1, 34);
        PutBlock(world, i, GROUND_TOP + 1, 24, GRASS, 1, 0);
        PutBlock(world, 5, GROUND_TOP + 1, i + 12, GRASS, 1, 31);
        PutBlock(world, 12, GROUND_TOP + 1, i + 12, GRASS, 1, 4);
    }
    // A hut with a door and a plank roof.
    for (int32_t y = GROUND_TOP + 1; y <= GROUND_TOP + 3; ++y) {
        for (int32_t x = 14; x < 19; ++x) {
            for (int32_t z = 20; z < 25; ++z) {
                const bool wall = x == 14 || x == 18 || z == 20 || z == 24;
                const bool door = z == 20 && x == 16 && y < GROUND_TOP + 3;
                if (wall && !door) {
                    PutBlock(world, x, y, z, BRICK);
                }
            }
        }
    }
    for (int32_t x = 13; x < 20; ++x) {
        for (int32_t z = 19; z < 26; ++z) {
            PutBlock(world, x, GROUND_TOP + 4, z, PLANK);
        }
    }
    // Two trees.
    for (const auto& [tx, tz] : {std::pair{26, 24}, {5, 6}}) {
        for (int32_t y = GROUND_TOP + 1; y < GROUND_TOP + 5; ++y) {
            PutBlock(world, tx, y, tz, BARK);
        }
        for (int32_t x = tx - 2; x <= tx + 2; ++x) {
            for (int32_t z = tz - 2; z <= tz + 2; ++z) {
                for (int32_t y = GROUND_TOP + 5; y < GROUND_TOP + 8; ++y) {
                    const int32_t corner = std::abs(x - tx) + std::abs(z - tz) + (y - GROUND_TOP - 5);
                    if (corner <= 3) {
                        PutBlock(world, x, y, z, LEAF);
                    }
                }
            }
        }
    }
    // Plants on the grass.
    for (int32_t x = 0; x < WORLD_CELLS; ++x) {
        for (int32_t z = 0; z < WORLD_CELLS; ++z) {
            if (world.GetVoxelInTile(x, GROUND_TOP, z) != GRASS || world.GetVoxelInTile(x, GROUND_TOP + 1, z) != 0) {
                continue;
            }
            const uint32_t hash = static_cast<uint32_t>(x * 73856093) ^ static_cast<uint32_t>(z * 19349663);
            if (hash % 7 == 0) {
                PutBlock(world, x, GROUND_TOP + 1, z, TALL_GRASS);
            } else if (hash % 13 == 0) {
                PutBlock(world, x, GROUND_TOP + 1, z, FLOWER);
            }
        }
    }
    if (addMore) {
        addMore(world);
    }
    auto record = New<UserArenaValueObject>();
    record->LayoutId = "world_layout_01";
    record->ChunkData = ChunkParser::Export(world);
    record->ChunkDataVersion = ChunkParser::CurrentVersion();
    record->ParsedMeshesData.emplace();
    record->WaterLevel = WATER_LEVEL;
    record->WaterFogColor = 0x3FB8F0;
    record->setSkydomeColors(std::vector<uint32_t>{0x7CC8FF, 0xFFFFFF});
    builder->Dispose();
    return record;
}

class ArenaPictureTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        mContext = GpuContext::CreateOffscreen(error);
        ASSERT_TRUE(mContext) << error;
        mContext->configureBackBuffer(PICTURE_WIDTH, PICTURE_HEIGHT);
        mScene = New<Scene3D>();
        mScene->setContext(mContext);
        mScene->setFrameDispatcher(nullptr);
        mCamera = New<CustomCamera3D>();
        mCamera->setFieldOfView(55);
        mCamera->setFarClip(2800);
        mCamera->setAspectRatio(static_cast<double>(PICTURE_WIDTH) / PICTURE_HEIGHT);
        mScene->setCamera(mCamera);
        auto sun = New<Light3D>("sun", 0xFFF4E0, 0.62);
        sun->setPosition(-300, 800, -400);
        sun->lookAt(0, 0, 0);
        mScene->addChild(sun);
        mScene->setAmbientColor(0.42, 0.44, 0.48);
        GlobalData::GetInstance()->Setup(mScene, nullptr);
        test::LoadArenaCatalogues();
        test::LoadBlockAtlases();
    }

    void TearDown() override {
        GlobalData::GetInstance()->Clear();
        if (mScene) {
            mScene->dispose();
        }
        if (mContext) {
            mContext->dispose();
        }
    }

    /// Builds the arena in the scene at once, with the fog in the sky's colour.
    Ref<Arena> Show(const std::function<bool(Arena&)>& build) {
        auto arena = New<Arena>(true, true, std::nullopt, true, false);
        EXPECT_TRUE(build(*arena));
        mScene->addChild(arena);
        arena->pChunkManager->OnContext3DReady();
        const Vec3& fog = arena->pArenaRenderer->pFogColor;
        GlobalData::GetInstance()->fog()->InitWith(true, 1400, 500, fog.x, fog.y, fog.z, 0.85);
        return arena;
    }

    GpuPixels Draw(Arena& arena) {
        mCamera->setPosition(-330, 210, -360);
        mCamera->lookAt(30, 40, 30);
        arena.Update(0, 16);
        mContext->clear(0, 0, 0, 1);
        mScene->render(mCamera);
        mScene->endFrame();
        return mContext->drawToPixels();
    }

    /// Low over the pond, so that the sky, the horizon's fog, the water, leaves and plants share the picture. The
    /// clouds and the water move with time: the arena steps once here, so that its pictures are of one moment.
    void LookLowOverThePond(Arena& arena) {
        mCamera->setPosition(-120, 90, -140);
        mCamera->lookAt(60, 70, 60);
        arena.Update(0, 16);
    }

    GpuPixels DrawScene() {
        mContext->clear(0, 0, 0, 1);
        mScene->render(mCamera);
        mScene->endFrame();
        return mContext->drawToPixels();
    }

    Ref<GpuContext> mContext;
    Ref<Scene3D> mScene;
    Ref<CustomCamera3D> mCamera;
};

TEST_F(ArenaPictureTest, AHandBuiltWorldWithItsSkyWaterAndFogLooksTheSameAfterItsBlob) {
    auto first = Show([](Arena& arena) { return arena.Init(HandBuiltIsland()); });
    const GpuPixels before = Draw(*first);
    test::SaveShownScreen("arena_hand_built_world", *mContext->drawToBitmap());
    const Bytes blob = first->ToBytearray();
    first->Dispose();

    auto second = Show([&blob](Arena& arena) { return arena.InitFromBytearray(blob); });
    const GpuPixels after = Draw(*second);
    EXPECT_EQ(before.rgba, after.rgba) << "the world read back from its blob is drawn differently";
    // The sky is never the clear colour, and the water lies between the world and the camera somewhere.
    EXPECT_NE(before.at(PICTURE_WIDTH / 2, 2) >> 8, 0u);
    second->Dispose();
}

TEST_F(ArenaPictureTest, TheSkyDrawnBehindTheWorldLeavesThePictureAsItWas) {
    auto arena = Show([](Arena& built) { return built.Init(HandBuiltIsland()); });
    LookLowOverThePond(*arena);
    const GpuPixels skyFirst = DrawScene();
    SkyDome::DrawBehindWorld(*mScene);
    const GpuPixels skyLast = DrawScene();
    test::SaveShownScreen("arena_sky_behind_world", *mContext->drawToBitmap());
    EXPECT_EQ(skyFirst.rgba, skyLast.rgba) << "the sky drawn after the world changes the picture";
    EXPECT_NE(skyLast.at(PICTURE_WIDTH / 2, 2) >> 8, 0u) << "no sky";
    arena->Dispose();
}

TEST_F(ArenaPictureTest, ASeeThroughLadderBeforeTheSkyShowsWithTheSkyDrawnBehindTheWorld) {
    // A ladder stands on the hut's roof, with sky and hills behind it; its blocks blend over what lies behind them.
    const auto WithLadder = [](ChunkManager& world) {
        for (int32_t y = GROUND_TOP + 5; y < GROUND_TOP + 9; ++y) {
            PutBlock(world, 16, y, 22, LADDER);
        }
    };
    auto laddered = Show([&WithLadder](Arena& built) { return built.Init(HandBuiltIsland(WithLadder)); });
    LookLowOverThePond(*laddered);
    const GpuPixels skyFirst = DrawScene();
    SkyDome::DrawBehindWorld(*mScene);
    const GpuPixels skyLast = DrawScene();
    test::SaveShownScreen("arena_ladder_before_the_sky", *mContext->drawToBitmap());
    EXPECT_EQ(skyFirst.rgba, skyLast.rgba) << "the sky drawn after the world paints over the ladder";
    laddered->Dispose();

    // The plants sway by the clock, so the world without the ladder is compared above the roof, where none grow.
    const auto AboveTheRoof = [](const GpuPixels& picture) {
        const auto rows = static_cast<ptrdiff_t>(picture.width) * 4 * (PICTURE_HEIGHT / 3);
        return std::vector<uint8_t>(picture.rgba.begin(), picture.rgba.begin() + rows);
    };
    auto bare = Show([](Arena& built) { return built.Init(HandBuiltIsland()); });
    LookLowOverThePond(*bare);
    EXPECT_NE(AboveTheRoof(DrawScene()), AboveTheRoof(skyLast)) << "the ladder is not in the picture";
    bare->Dispose();
}

/// The compiler's blob of a built-in world, compiling the content first when needed.
Bytes CompiledWorldBlob(const std::string& name) {
    const std::filesystem::path file = std::filesystem::path("build/content/assets/worlds") / (name + ".world");
    if (!std::filesystem::exists(file)) {
        EXPECT_EQ(std::system("PYTHONPATH=content /usr/bin/python3 -m compiler --source content --out build/content"),
                  0);
    }
    std::ifstream in(file, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(ArenaPictureTest, TheCompilersWorldReadsIntoAnArenaWithItsLandscapeAndSky) {
    const Bytes blob = CompiledWorldBlob("meadow_island");
    ASSERT_FALSE(blob.empty());
    auto record = New<UserArenaValueObject>();
    auto arena = Show([&](Arena& built) { return built.InitFromBytearray(blob, record); });
    EXPECT_EQ(record->LayoutId, std::optional<std::string>("world_layout_01"));
    EXPECT_EQ(record->FloorColors(), (std::optional<std::vector<uint32_t>>{{0x7CCB5A, 0x6BBE4B}}));
    EXPECT_EQ(arena->gameObjects().size(), 2u);
    EXPECT_EQ(arena->pChunkManager->GetVoxelInTile(0, 2, 0), GRASS);
    EXPECT_EQ(arena->pChunkManager->GetVoxelInTile(14, 3, 21), BRICK);
    Draw(*arena);
    test::SaveShownScreen("arena_compiled_meadow_island", *mContext->drawToBitmap());
    arena->Dispose();
}

TEST_F(ArenaPictureTest, ChunksLeaveOutOnlyTheQuadsTurnedAwayFromTheCamera) {
    const Bytes blob = CompiledWorldBlob("lobby_plaza");
    ASSERT_FALSE(blob.empty());
    auto arena = Show([&](Arena& built) { return built.InitFromBytearray(blob); });
    arena->Update(0, 16);
    struct View {
        const char* name;
        Vec3 eye;
        Vec3 target;
    };
    // Low by a house, under a tree looking up at the undersides of its crown, high over a corner of the world outside
    // its edge, and low over the plaza by the fountain.
    const View views[] = {
        {"by_a_house", Vec3(776, 140, 1000), Vec3(776, 110, 600)},
        {"under_a_tree", Vec3(160, 150, 880), Vec3(170, 250, 980)},
        {"over_a_corner", Vec3(-200, 600, -200), Vec3(768, 80, 768)},
        {"by_the_fountain", Vec3(336, 120, 464), Vec3(500, 110, 464)},
    };
    const auto DrawView = [&](const View& view, bool leavesOut) {
        ChunkMesh3D::SetLeavesOutFacesAway(leavesOut);
        mCamera->setPosition(view.eye.x, view.eye.y, view.eye.z);
        mCamera->lookAt(view.target.x, view.target.y, view.target.z);
        mContext->clear(0, 0, 0, 1);
        mScene->render(mCamera);
        mScene->endFrame();
        GpuPixels pixels = mContext->drawToPixels();
        mContext->present();
        return std::pair{pixels, mContext->presentedFrameCounts().triangles};
    };
    for (const View& view : views) {
        const auto [all, allTriangles] = DrawView(view, false);
        const auto [facing, facingTriangles] = DrawView(view, true);
        test::SaveShownScreen(std::string("arena_lobby_chunks_") + view.name, *mContext->drawToBitmap());
        EXPECT_EQ(all.rgba, facing.rgba) << view.name << ": leaving out quads turned away changes the picture";
        EXPECT_LT(facingTriangles, allTriangles) << view.name << ": nothing was left out";
    }
    ChunkMesh3D::SetLeavesOutFacesAway(true);
    arena->Dispose();
}

// The world's opaque chunks whose tiles have nothing to cut out are drawn by a shader that cuts nothing out, which
// leaves the picture as it was: the lobby from the views above and the hand-built island, with its trees, hut and
// plants, from low over its pond.
TEST_F(ArenaPictureTest, OpaqueChunksDrawnWithoutCuttingOutLookAsTheyDidCutOut) {
    struct View {
        const char* name;
        Vec3 eye;
        Vec3 target;
    };
    const auto DrawViews = [&](Arena& arena, const char* world, const std::vector<View>& views) {
        arena.Update(0, 16);
        for (const View& view : views) {
            mCamera->setPosition(view.eye.x, view.eye.y, view.eye.z);
            mCamera->lookAt(view.target.x, view.target.y, view.target.z);
            GpuPixels pictures[2];
            for (const bool solid : {false, true}) {
                ChunkMesh3D::SetDrawsSolidWherePossible(solid);
                mContext->clear(0, 0, 0, 1);
                mScene->render(mCamera);
                mScene->endFrame();
                pictures[solid ? 1 : 0] = mContext->drawToPixels();
            }
            ChunkMesh3D::SetDrawsSolidWherePossible(true);
            test::SaveShownScreen(std::string("arena_solid_chunks_") + world + "_" + view.name,
                                  *mContext->drawToBitmap());
            EXPECT_EQ(pictures[0].rgba, pictures[1].rgba) << world << " " << view.name;
        }
        int32_t solidMeshes = 0;
        for (const Ref<Chunk>& chunk : arena.pChunkManager->pChunks) {
            if (chunk->meshes().empty()) {
                continue;
            }
            const Ref<ChunkMesh3D>& mesh = chunk->meshes()[Chunk::MESH_DEFAULT];
            solidMeshes += mesh && !mesh->chunkSurfaces().empty() && !mesh->mayCutOut() ? 1 : 0;
        }
        EXPECT_GT(solidMeshes, 0) << world << ": no chunk was drawn without cutting out";
        const VoxelMaterialGroup& shared = *MaterialProvider::VOXEL_MATERIAL_DEFAULT;
        EXPECT_NE(shared.pSolid->lastProgram(), nullptr) << world << ": the solid material never drew";
        EXPECT_NE(shared.pSolid->lastProgram(), shared.pDefault->lastProgram()) << world;
    };
    const Bytes blob = CompiledWorldBlob("lobby_plaza");
    ASSERT_FALSE(blob.empty());
    auto lobby = Show([&](Arena& built) { return built.InitFromBytearray(blob); });
    DrawViews(*lobby, "lobby",
              {{"by_a_house", Vec3(776, 140, 1000), Vec3(776, 110, 600)},
               {"under_a_tree", Vec3(160, 150, 880), Vec3(170, 250, 980)},
               {"over_a_corner", Vec3(-200, 600, -200), Vec3(768, 80, 768)},
               {"by_the_fountain", Vec3(336, 120, 464), Vec3(500, 110, 464)}});
    lobby->Dispose();
    auto island = Show([](Arena& built) { return built.Init(HandBuiltIsland()); });
    DrawViews(*island, "island", {{"over_the_pond", Vec3(-120, 90, -140), Vec3(60, 70, 60)}});
    island->Dispose();
}

/// Whether every group of the mesh's slices that faces one way lies in its indices from the plane nearest to an eye
/// in front of it to the farthest.
bool GroupsLieNearestFirst(const ChunkMesh3D& mesh) {
    const int32_t stride = mesh.floatsPerVertex();
    for (const Ref<ChunkSurface3D>& slice : mesh.chunkSurfaces()) {
        const std::vector<float>& vertices = *slice->pVerticesVector;
        const std::vector<uint16_t>& indices = *slice->pIndicesVector;
        for (int32_t group = 0; group < ChunkSurface3D::FACE_GROUP_COUNT; ++group) {
            const int32_t sign = ChunkSurface3D::GROUP_SIGNS[group];
            const int32_t axis = ChunkSurface3D::GROUP_AXES[group];
            const ChunkFaceGroup& faces = slice->pFaceGroups[group];
            if (sign == 0) {
                continue;
            }
            float nearest = std::numeric_limits<float>::infinity();
            for (int32_t index = faces.firstIndex; index < faces.firstIndex + faces.indexCount;
                 index += ChunkMesh3D::INDICES_PER_FACE) {
                // A quad's first triangle starts at its first corner, whichever way it is cut.
                const float near = vertices[static_cast<size_t>(indices[index]) * stride + axis] * sign;
                if (near > nearest) {
                    return false;
                }
                nearest = near;
            }
        }
    }
    return true;
}

// Each chunk's quads that face one way are drawn from the plane nearest to the camera to the farthest, and those that
// face up after the sides, so that the rasteriser skips shading more of what lies behind, which leaves the picture as
// it was: the lobby's chunks built with their groups as numbered and their quads in the order in which the build came
// to them, and built ordered, from low by a house, under a tree, high over a corner and low by the fountain.
TEST_F(ArenaPictureTest, ChunksQuadsDrawnNearestFirstLookAsInTheOrderTheyCame) {
    // A pixel on such an edge shows the other surface, shaded a little otherwise a pixel away.
    constexpr int32_t EDGE_SHADED_BESIDE = 40;
    constexpr int32_t EDGE_PIXELS_AT_MOST_ONE_IN = 20000;
    const Bytes blob = CompiledWorldBlob("lobby_plaza");
    ASSERT_FALSE(blob.empty());
    auto arena = Show([&](Arena& built) { return built.InitFromBytearray(blob); });
    arena->Update(0, 16);
    struct View {
        const char* name;
        Vec3 eye;
        Vec3 target;
    };
    const View views[] = {
        {"by_a_house", Vec3(776, 140, 1000), Vec3(776, 110, 600)},
        {"under_a_tree", Vec3(160, 150, 880), Vec3(170, 250, 980)},
        {"over_a_corner", Vec3(-200, 600, -200), Vec3(768, 80, 768)},
        {"by_the_fountain", Vec3(336, 120, 464), Vec3(500, 110, 464)},
    };
    // How many of the world's chunk meshes lie nearest first, and of how many.
    const auto CountOrdered = [&] {
        std::pair<int32_t, int32_t> counts{0, 0};
        for (const Ref<Chunk>& chunk : arena->pChunkManager->pChunks) {
            if (chunk->meshes().empty()) {
                continue;
            }
            const Ref<ChunkMesh3D>& mesh = chunk->meshes()[Chunk::MESH_DEFAULT];
            if (mesh && !mesh->chunkSurfaces().empty()) {
                counts.first += GroupsLieNearestFirst(*mesh) ? 1 : 0;
                ++counts.second;
            }
        }
        return counts;
    };
    const auto DrawView = [&](const View& view, bool ordered) {
        ChunkMesh3D::SetOrdersQuadsNearestFirst(ordered);
        arena->pChunkManager->OnContext3DReady();
        mCamera->setPosition(view.eye.x, view.eye.y, view.eye.z);
        mCamera->lookAt(view.target.x, view.target.y, view.target.z);
        mContext->clear(0, 0, 0, 1);
        mScene->render(mCamera);
        mScene->endFrame();
        return mContext->drawToPixels();
    };
    for (const View& view : views) {
        const GpuPixels cameIn = DrawView(view, false);
        const auto [orderedAsTheyCame, meshes] = CountOrdered();
        const GpuPixels nearestFirst = DrawView(view, true);
        test::SaveShownScreen(std::string("arena_lobby_quads_nearest_first_") + view.name, *mContext->drawToBitmap());
        // Where a top and a side whose corners differ meet along one edge, either may cover a pixel on the edge at
        // the same depth, and the one drawn first keeps it.
        const PictureDifference difference = Compare(cameIn, nearestFirst, 0, EDGE_SHADED_BESIDE);
        EXPECT_EQ(difference.other, 0) << view.name << ": the order of the quads changes the picture";
        EXPECT_LE(difference.edgeMoved, cameIn.width * cameIn.height / EDGE_PIXELS_AT_MOST_ONE_IN) << view.name;
        RecordProperty(std::string(view.name) + "_edge_pixels_apart", difference.edgeMoved);
        EXPECT_EQ(CountOrdered(), std::pair(meshes, meshes)) << view.name << ": a chunk's quads lie out of order";
        EXPECT_LT(orderedAsTheyCame, meshes) << "the quads came in the order nearest first already";
    }
    ChunkMesh3D::SetOrdersQuadsNearestFirst(true);
    arena->Dispose();
}

/// How many of the world's chunks that hold cells are drawn, hold quads on the processor, or have let them go.
struct ChunkQuads {
    int32_t holding = 0;
    int32_t gone = 0;
    int32_t drawnHolding = 0;
};

ChunkQuads CountChunkQuads(const ChunkManager& world) {
    ChunkQuads counts;
    for (const Ref<Chunk>& chunk : world.pChunks) {
        const bool holds = std::any_of(chunk->meshes().begin(), chunk->meshes().end(),
                                       [](const Ref<ChunkMesh3D>& mesh) { return mesh->holdsQuads(); });
        const bool drawn = std::any_of(chunk->meshes().begin(), chunk->meshes().end(),
                                       [](const Ref<ChunkMesh3D>& mesh) { return mesh->drawn(); });
        counts.holding += holds ? 1 : 0;
        counts.gone += chunk->pQuadsGone ? 1 : 0;
        counts.drawnHolding += drawn && holds ? 1 : 0;
    }
    return counts;
}

// A world whose chunks out of view let go the quads that no camera drew looks as one that keeps them: as built, and
// with the chunks built again from their cells as they come into view; the chunks drawn keep theirs, and letting
// them go allocates nothing.
TEST_F(ArenaPictureTest, TheChunksNotYetSeenLetTheirQuadsGoAndLookTheSameBuiltAsTheyComeIntoView) {
    const Bytes blob = CompiledWorldBlob("lobby_plaza");
    ASSERT_FALSE(blob.empty());
    const auto LookByAHouse = [&] {
        mCamera->setPosition(776, 140, 1000);
        mCamera->lookAt(776, 110, 600);
    };
    const auto LookOverACorner = [&] {
        mCamera->setPosition(-200, 600, -200);
        mCamera->lookAt(768, 80, 768);
    };
    // The water and the clouds move with time: each arena steps once, so that the pictures are of one moment. The
    // world sees by the drawing camera, as the game's sees by its main one, which tells what it sees once it has
    // drawn from where it stands; the world updates before each draw, as the game's late update does.
    const auto Open = [&](bool letsQuadsGo) {
        auto arena = Show([&](Arena& built) { return built.InitFromBytearray(blob); });
        arena->pChunkManager->pCamera = mCamera;
        arena->pChunkManager->setLetsUndrawnQuadsGo(letsQuadsGo);
        LookByAHouse();
        arena->Update(0, 16);
        DrawScene();
        return arena;
    };
    const auto DrawFrame = [&](ChunkManager& world) {
        world.Update(0, 16);
        return DrawScene();
    };
    /// The frame drawn as the camera has just come, with what the world saw from where it stood, and the next.
    const auto DrawTwoFrames = [&](ChunkManager& world) {
        std::vector<uint8_t> first = DrawFrame(world).rgba;
        return std::pair(first, DrawFrame(world).rgba);
    };

    auto keeping = Open(false);
    const auto byAHouse = DrawFrame(*keeping->pChunkManager).rgba;
    LookOverACorner();
    const auto overACorner = DrawTwoFrames(*keeping->pChunkManager);
    LookByAHouse();
    const auto byAHouseAgain = DrawTwoFrames(*keeping->pChunkManager);
    EXPECT_EQ(CountChunkQuads(*keeping->pChunkManager).gone, 0);
    keeping->Dispose();

    auto arena = Open(true);
    ChunkManager& world = *arena->pChunkManager;
    EXPECT_TRUE(DrawFrame(world).rgba == byAHouse) << "as built";
    test::SaveShownScreen("arena_lobby_chunks_not_yet_seen_by_a_house", *mContext->drawToBitmap());
    const ChunkQuads built = CountChunkQuads(world);
    EXPECT_GT(built.gone, 10) << "the chunks out of view kept their quads";
    EXPECT_GT(built.drawnHolding, 10);
    const int64_t allocations = test::CountedAllocations();
    world.Update(0, 16);
    EXPECT_EQ(test::CountedAllocations() - allocations, 0) << "an update with nothing come into view allocated";

    LookOverACorner();
    EXPECT_TRUE(DrawTwoFrames(world) == overACorner) << "come into view";
    test::SaveShownScreen("arena_lobby_chunks_not_yet_seen_over_a_corner", *mContext->drawToBitmap());
    const ChunkQuads seen = CountChunkQuads(world);
    EXPECT_LT(seen.gone, built.gone) << "no chunk came into view";

    // What was drawn over the corner keeps its quads out of view, and nothing goes again.
    LookByAHouse();
    EXPECT_TRUE(DrawTwoFrames(world) == byAHouseAgain) << "seen again";
    const ChunkQuads back = CountChunkQuads(world);
    EXPECT_EQ(back.holding, seen.holding);
    EXPECT_EQ(back.gone, seen.gone);
    arena->Dispose();
}

TEST_F(ArenaPictureTest, TheLobbysJoinedQuadsCoverItsFacesWithFewerQuadsAndNoTJunction) {
    const Bytes blob = CompiledWorldBlob("lobby_plaza");
    ASSERT_FALSE(blob.empty());
    auto arena = Show([&](Arena& built) { return built.InitFromBytearray(blob); });
    const double grid = arena->pChunkManager->pVoxelsConfig->pGridSize;
    ChunkQuadJoiner::SetJoinsQuads(false);
    arena->pChunkManager->OnContext3DReady();
    const std::vector<WorldQuad> faceByFace = OpaqueQuads(*arena->pChunkManager, grid);
    ChunkQuadJoiner::SetJoinsQuads(true);
    arena->pChunkManager->OnContext3DReady();
    const std::vector<WorldQuad> joined = OpaqueQuads(*arena->pChunkManager, grid);
    EXPECT_EQ(CoveredArea(joined), CoveredArea(faceByFace));
    EXPECT_EQ(TJunctions(joined), 0);
    EXPECT_LT(joined.size() * 10, faceByFace.size() * 7) << joined.size() << " quads for " << faceByFace.size();
    RecordProperty("opaque_quads_face_by_face", static_cast<int>(faceByFace.size()));
    RecordProperty("opaque_quads_joined", static_cast<int>(joined.size()));
    arena->Dispose();
}

TEST_F(ArenaPictureTest, AJoinedFloorAndWallLookAsTheirFacesDidFromNearAndFar) {
    const Bytes blob = CompiledWorldBlob("lobby_plaza");
    ASSERT_FALSE(blob.empty());
    auto arena = Show([&](Arena& built) { return built.InitFromBytearray(blob); });
    arena->Update(0, 16);
    struct View {
        const char* name;
        Vec3 eye;
        Vec3 target;
    };
    // Standing on the plaza before a house's wall, low over the floor looking along it, from high above the world's
    // corner, where the tiles shrink to a few pixels and the atlas is read at its smaller levels, and along the
    // borders of chunks (every 256 units), where the faces of two chunks meet, and from above four chunks' corner.
    const View views[] = {
        {"near_a_wall", Vec3(776, 120, 760), Vec3(776, 110, 600)},
        {"along_the_floor", Vec3(336, 100, 464), Vec3(700, 60, 464)},
        {"by_a_house", Vec3(776, 140, 1000), Vec3(776, 110, 600)},
        {"far_over_a_corner", Vec3(-200, 600, -200), Vec3(768, 80, 768)},
        {"along_a_border", Vec3(1024, 200, 300), Vec3(1024, 90, 900)},
        {"along_another_border", Vec3(300, 200, 768), Vec3(1200, 90, 770)},
        {"over_a_borders_corner", Vec3(700, 300, 700), Vec3(768, 90, 768)},
    };
    const auto DrawView = [&](const View& view, bool joins) {
        ChunkQuadJoiner::SetJoinsQuads(joins);
        arena->pChunkManager->OnContext3DReady();
        mCamera->setPosition(view.eye.x, view.eye.y, view.eye.z);
        mCamera->lookAt(view.target.x, view.target.y, view.target.z);
        mContext->clear(0, 0, 0, 1);
        mScene->render(mCamera);
        mScene->endFrame();
        GpuPixels pixels = mContext->drawToPixels();
        mContext->present();
        return std::pair{pixels, mContext->presentedFrameCounts().triangles};
    };
    // The atlas is filtered at the same place with other rounding, where a quad's coordinates are wrapped.
    constexpr int32_t FILTERING_ROUNDING = 2;
    // The surface beyond a moved edge is shaded and textured a little otherwise a pixel or two away.
    constexpr int32_t SHADED_BESIDE = 40;
    for (const View& view : views) {
        const auto [faces, faceTriangles] = DrawView(view, false);
        test::SaveShownScreen(std::string("arena_lobby_faces_") + view.name, *mContext->drawToBitmap());
        const auto [joined, joinedTriangles] = DrawView(view, true);
        test::SaveShownScreen(std::string("arena_lobby_joined_") + view.name, *mContext->drawToBitmap());
        const PictureDifference difference = Compare(faces, joined, FILTERING_ROUNDING, SHADED_BESIDE);
        EXPECT_EQ(difference.other, 0) << view.name << ": joined quads change the picture";
        // An edge drawn between other corners may move by a pixel where it crosses a pixel's centre by a hair.
        EXPECT_LT(difference.edgeMoved, faces.width * faces.height / 5000) << view.name;
        EXPECT_LT(joinedTriangles, faceTriangles) << view.name << ": nothing was joined";
        RecordProperty(std::string(view.name) + "_slightly_different_pixels", difference.slight);
        RecordProperty(std::string(view.name) + "_edge_moved_pixels", difference.edgeMoved);
    }
    arena->Dispose();
}

// The lobby's plants drawn as quads trimmed to their pictures and as whole quads, on the same clock, from close by a
// tuft of grass and a flower to the far side of the world, where the atlas's coarse mip levels are read. The
// flowers stand still and are the same to the pixel; the grass sways, and its trimmed corners sway along the
// whole quad's edges, where the wind's direction turns a little from one end of a quad to the other.
TEST_F(ArenaPictureTest, PlantsTrimmedToTheirPicturesLookAsTheirWholeQuads) {
    const Bytes blob = CompiledWorldBlob("lobby_plaza");
    ASSERT_FALSE(blob.empty());
    struct View {
        const char* name;
        Vec3 eye;
        Vec3 target;
        bool sways;
    };
    const auto DrawViews = [&](bool trims, const std::vector<View>& views) {
        FoliageChunkMesh3D::SetTrimsToPictures(trims);
        auto arena = Show([&](Arena& built) { return built.InitFromBytearray(blob); });
        std::vector<GpuPixels> pictures;
        for (const View& view : views) {
            // Still, and then at the wind's strongest sway.
            MaterialProvider::Update(view.sways ? SWAYING_CLOCK_MS : STILL_CLOCK_MS, 16);
            mCamera->setPosition(view.eye.x, view.eye.y, view.eye.z);
            mCamera->lookAt(view.target.x, view.target.y, view.target.z);
            arena->Update(0, 16);
            mContext->clear(0, 0, 0, 1);
            mScene->render(mCamera);
            mScene->endFrame();
            pictures.push_back(mContext->drawToPixels());
            test::SaveShownScreen(std::string("arena_lobby_plants_") + (trims ? "trimmed_" : "whole_") + view.name +
                                      (view.sways ? "_swaying" : "_still"),
                                  *mContext->drawToBitmap());
        }
        arena->Dispose();
        FoliageChunkMesh3D::SetTrimsToPictures(true);
        return pictures;
    };
    // A tuft of tall grass and a flower of the lobby, found by their tiles.
    auto probe = Show([&](Arena& built) { return built.InitFromBytearray(blob); });
    const ChunkManager& cells = *probe->pChunkManager;
    const VoxelConfig& config = *cells.pVoxelsConfig;
    std::optional<Vec3> grass;
    std::optional<Vec3> flower;
    for (int32_t x = 0; x < config.pVoxelsPerWidth; ++x) {
        for (int32_t z = 0; z < config.pVoxelsPerDepth; ++z) {
            for (int32_t y = 0; y < config.pVoxelsPerHeight; ++y) {
                const int32_t tile = cells.GetVoxelInTile(x, y, z);
                const Vec3 centre((x + 0.5) * config.pGridSize, (y + 0.5) * config.pGridSize,
                                  (z + 0.5) * config.pGridSize);
                grass = !grass && tile == TALL_GRASS ? std::optional(centre) : grass;
                flower = !flower && tile == FLOWER ? std::optional(centre) : flower;
            }
        }
    }
    probe->Dispose();
    ASSERT_TRUE(grass && flower) << "the lobby has grass and flowers";
    std::vector<View> views;
    for (const bool sways : {false, true}) {
        views.push_back({"by_the_grass", Vec3(grass->x - 30, grass->y + 14, grass->z - 40), *grass, sways});
        views.push_back({"by_a_flower", Vec3(flower->x + 24, flower->y + 10, flower->z - 30), *flower, sways});
        views.push_back({"by_a_house", Vec3(776, 140, 1000), Vec3(776, 110, 600), sways});
        views.push_back({"across_the_world", Vec3(-150, 120, -150), Vec3(1536, 0, 1536), sways});
        views.push_back({"from_high_above", Vec3(768, 1300, 700), Vec3(768, 0, 768), sways});
    }
    const std::vector<GpuPixels> whole = DrawViews(false, views);
    const std::vector<GpuPixels> trimmed = DrawViews(true, views);
    const double pixelCount = static_cast<double>(PICTURE_WIDTH) * PICTURE_HEIGHT;
    for (size_t index = 0; index < views.size(); ++index) {
        const View& view = views[index];
        const std::string name = std::string(view.name) + (view.sways ? " swaying" : " still");
        const PictureDifference difference = Compare(whole[index], trimmed[index], SLIGHT_STEPS, SLIGHT_STEPS);
        const int32_t apart = difference.edgeMoved + difference.other;
        if (!view.sways) {
            // The same but for a texel here and there that the rasteriser's rounding reads on the other side of
            // its edge.
            EXPECT_LE(apart, MOST_PIXELS_ROUNDED_APART) << name;
        } else {
            EXPECT_LE(apart / pixelCount, MOST_SHARE_APART_SWAYING) << name;
            EXPECT_LE(difference.other / pixelCount, MOST_SHARE_FAR_SWAYING) << name << ": the grass sways elsewhere";
        }
    }
}

// The lobby among its landscape, drawn with everything in view and with the pieces of the landscape's model and
// ground that the world's own edge hides left out. From the plaza, over the lake, in a corner and before the
// terrace, all below the edge's top, pieces go; from high over the world, from outside it and from within the
// ground at the edge or of the terrace, through which the camera sees, none do. The pictures are the same to the
// pixel.
TEST_F(ArenaPictureTest, TheLandscapeLeftOutBehindTheWorldsEdgeIsOnlyWhatCouldNotShow) {
    test::RegisterCompiledModels("world");
    const Bytes blob = CompiledWorldBlob("lobby_plaza");
    ASSERT_FALSE(blob.empty());
    auto arena = Show([&](Arena& built) { return built.InitFromBytearray(blob); });
    // Without the lake, whose water inside the ground's blocks is left out from everywhere.
    arena->ChangeWaterLevel(0);
    arena->Update(0, 16);
    ASSERT_TRUE(arena->pArenaRenderer->pLandscape->model()) << "the lobby stands among its landscape's model";
    struct View {
        const char* name;
        Vec3 eye;
        Vec3 target;
        bool belowTheEdge;
    };
    const View views[] = {
        {"on_the_plaza", Vec3(776, 150, 880), Vec3(776, 110, 480), true},
        {"over_the_lake", Vec3(990, 120, 220), Vec3(2000, 100, 220), true},
        {"in_the_edges_ground", Vec3(1250, 130, 480), Vec3(2400, 100, 480), false},
        {"in_the_terrace", Vec3(776, 140, 1000), Vec3(776, 110, 600), false},
        {"in_a_corner", Vec3(150, 130, 150), Vec3(-500, 90, -500), true},
        {"before_the_terrace", Vec3(768, 120, 900), Vec3(768, 200, 2000), true},
        {"high_over_the_world", Vec3(768, 700, 1300), Vec3(768, 0, 300), false},
        {"outside_a_corner", Vec3(-200, 600, -200), Vec3(768, 80, 768), false},
    };
    const auto DrawView = [&](const View& view, bool hides) {
        WorldRim::SetLeavesOut(hides);
        mCamera->setPosition(view.eye.x, view.eye.y, view.eye.z);
        mCamera->lookAt(view.target.x, view.target.y, view.target.z);
        mContext->clear(0, 0, 0, 1);
        mScene->render(mCamera);
        mScene->endFrame();
        GpuPixels pixels = mContext->drawToPixels();
        mContext->present();
        return std::pair{pixels, mContext->presentedFrameCounts().triangles};
    };
    for (const View& view : views) {
        const auto [all, allTriangles] = DrawView(view, false);
        const auto [hidden, hiddenTriangles] = DrawView(view, true);
        test::SaveShownScreen(std::string("arena_lobby_rim_") + view.name, *mContext->drawToBitmap());
        EXPECT_EQ(all.rgba, hidden.rgba) << view.name << ": what the edge hides changes the picture";
        if (view.belowTheEdge) {
            EXPECT_LT(hiddenTriangles, allTriangles) << view.name << ": nothing was left out";
        } else {
            EXPECT_EQ(hiddenTriangles, allTriangles) << view.name;
        }
    }
    WorldRim::SetLeavesOut(true);
    arena->Dispose();
}

// The lobby's water drawn whole and with the tiles left out that lie inside the ground's blocks or behind the
// world's edge: from the plaza, over the lake, under its water and from high above, the pictures are the same to
// the pixel, with fewer triangles, each time in one draw.
TEST_F(ArenaPictureTest, TheWaterLeftOutIsOnlyWhereItLiesInsideBlocksOrBehindTheWorldsEdge) {
    const Bytes blob = CompiledWorldBlob("lobby_plaza");
    ASSERT_FALSE(blob.empty());
    auto arena = Show([&](Arena& built) { return built.InitFromBytearray(blob); });
    arena->Update(0, 16);
    ASSERT_TRUE(arena->pArenaRenderer->pWater) << "the lobby has a lake";
    struct View {
        const char* name;
        Vec3 eye;
        Vec3 target;
    };
    const View views[] = {
        {"by_a_house", Vec3(776, 140, 1000), Vec3(776, 110, 600)},
        {"over_the_lake", Vec3(990, 120, 220), Vec3(2000, 100, 220)},
        {"under_the_lake", Vec3(990, 70, 220), Vec3(1300, 95, 300)},
        {"from_high_above", Vec3(768, 1300, 700), Vec3(768, 0, 768)},
    };
    const auto DrawView = [&](const View& view, bool hides) {
        WorldRim::SetLeavesOut(hides);
        mCamera->setPosition(view.eye.x, view.eye.y, view.eye.z);
        mCamera->lookAt(view.target.x, view.target.y, view.target.z);
        mContext->clear(0, 0, 0, 1);
        mScene->render(mCamera);
        mScene->endFrame();
        GpuPixels pixels = mContext->drawToPixels();
        mContext->present();
        return std::pair{pixels, mContext->presentedFrameCounts().triangles};
    };
    for (const View& view : views) {
        const auto [all, allTriangles] = DrawView(view, false);
        const auto [hidden, hiddenTriangles] = DrawView(view, true);
        test::SaveShownScreen(std::string("arena_lobby_water_") + view.name, *mContext->drawToBitmap());
        EXPECT_EQ(all.rgba, hidden.rgba) << view.name << ": the water left out changes the picture";
        EXPECT_LT(hiddenTriangles, allTriangles) << view.name << ": nothing was left out";
    }
    // However many of its tiles show, the water is one draw.
    for (const View& view : views) {
        DrawView(view, true);
        const int32_t withWater = mContext->presentedFrameCounts().draws;
        arena->pArenaRenderer->pWater->hide();
        DrawView(view, true);
        EXPECT_EQ(withWater - mContext->presentedFrameCounts().draws, 1) << view.name;
        arena->pArenaRenderer->pWater->show();
    }
    WorldRim::SetLeavesOut(true);
    arena->Dispose();
}

}  // namespace
}  // namespace tl
