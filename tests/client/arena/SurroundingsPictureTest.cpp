/*
 * Draws parts of the arena's surroundings into an offscreen GPU context and judges the pixels read
 * back. The fixture gives each test a context, a lit scene with a camera and a 512-unit voxel
 * configuration; the test adds its meshes, places the camera, clears, renders and reads the
 * picture. One test probes a single sky pixel, while the other two draw the same ground in two
 * forms and require identical pixels. Clearing must come before each render and reading after it,
 * because all pictures of a test share one back buffer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "client/config/VoxelConfig.h"
#include "client/game/arena/renderers/ArenaBackgroundRenderer.h"
#include "client/game/arena/renderers/ArenaBorderRenderer.h"
#include "client/game/arena/renderers/ShadedMeshBuilder.h"
#include "client/game/arena/renderers/SkyDome.h"
#include "client/game/arena/renderers/WaterLevelMesh.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Light3D.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/materials/ShaderFilters.h"
#include "engine3d/primitives/Primitives3D.h"
#include "platform/gpu/GpuContext.h"
#include "platform/image/Bitmap.h"
#include "support/SaveScreen.h"

namespace tl {
namespace {

// Size of the back buffer in pixels. The camera's aspect ratio is derived from the same two
// constants, so they can change without stretching the picture.
constexpr int32_t PICTURE_WIDTH = 640;
constexpr int32_t PICTURE_HEIGHT = 360;

// Holds what the picture tests share. GoogleTest creates a new fixture object for each test, so no
// mesh, camera position or configuration carries over.
class SurroundingsPictureTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        mContext = GpuContext::CreateOffscreen(error);
        // A failure here returns from SetUp at once, with mScene still null; TearDown runs all the
        // same and has to cope with that.
        ASSERT_TRUE(mContext) << error;
        mContext->configureBackBuffer(PICTURE_WIDTH, PICTURE_HEIGHT);
        mScene = New<Scene3D>();
        mScene->setContext(mContext);
        // No dispatcher drives the scene: the tests call render() themselves, so they decide when
        // a frame is drawn.
        mScene->setFrameDispatcher(nullptr);
        mScene->setAmbientColor(0.45, 0.45, 0.5);
        auto sun = New<Light3D>("sun", 0xFFF6E0, 0.85);
        sun->lookAt(-0.45, -0.8, -0.6);
        mScene->addChild(sun);
        const Ref<CustomCamera3D> camera = mScene->camera();
        // The cast makes this a floating-point division, about 1.78; dividing the integers 640 by
        // 360 would give 1.
        camera->setAspectRatio(static_cast<double>(PICTURE_WIDTH) / PICTURE_HEIGHT);
        camera->setFieldOfView(60);
        camera->setFarClip(2800);
        mWorld->pVoxelsConfig = New<VoxelConfig>();
        VoxelConfig& config = *mWorld->pVoxelsConfig;
        config.pGridSize = 16;
        config.pWidthInUnits = 512;
        config.pDepthInUnits = 512;
        config.pHeightInUnits = 512;
        // Minus half of the 512-unit width and depth, which centres the grid on the origin, where
        // the floor and the landscape stand too. With a grid size of 16 it is 32 cells along each
        // side.
        config.pOffsetTileXInUnits = -256;
        config.pOffsetTileZInUnits = -256;
    }

    void TearDown() override {
        // Both members may be null when SetUp stopped early. The scene goes before the context it
        // was given.
        if (mScene) {
            mScene->dispose();
        }
        if (mContext) {
            mContext->dispose();
        }
    }

    Ref<GpuContext> mContext;
    Ref<Scene3D> mScene;
    Ref<ChunkManager> mWorld = New<ChunkManager>();
};

TEST_F(SurroundingsPictureTest, SkyLandscapeBankAndWaterAroundAFloor) {
    auto sky = New<SkyDome>();
    sky->setColors({0x89DFFF, 0xFFFFFF});
    mScene->addChild(sky);
    auto landscape = New<ArenaBackgroundRenderer>("arena_landscape", 11);
    landscape->setFootprint(512, 512, 16);
    landscape->Load("world.landscape.meadow.level_meadow");
    mScene->addChild(landscape);
    auto border = New<ArenaBorderRenderer>(mWorld, std::nullopt, true);
    border->LoadTheme("meadow");
    mScene->addChild(border);
    auto floorMaterial = New<Shader3D>("floor", true);
    floorMaterial->addFilter(New<ColorFilter>(0x7CCB5A));
    auto floor = New<Cube3D>("floor", 512, 16, 512, 1, floorMaterial);
    floor->setPosition(0, 8, 0);
    mScene->addChild(floor);
    auto water = New<WaterLevelMesh>(mWorld->pVoxelsConfig);
    water->SetupGameRenderer(mScene);
    water->setHeight(40);
    water->setColor(0x3FC6F0);
    water->setX(600);

    mScene->setFog(true, 900, 2600, 0.63, 0.9, 1.0, 0.85);
    mScene->camera()->setPosition(-520, 260, -620);
    mScene->camera()->lookAt(0, 40, 0);
    // Sky and water each get one update before the single frame is drawn.
    sky->Update(0, 16);
    water->Update(0, 16);

    // Opaque black has a blue of 0, so a spot that the sky leaves uncovered cannot pass the check
    // on the top pixel.
    mContext->clear(0, 0, 0, 1);
    mScene->render();
    const Ref<Bitmap> picture = mContext->drawToBitmap();
    test::SaveScreen("arena_surroundings", *picture);
    // The sky fills the top of the picture in a blue, never the clear colour.
    const uint32_t top = static_cast<uint32_t>(picture->getPixel32(PICTURE_WIDTH / 2, 4));
    // The low byte is the blue part. Both sky colours have 0xFF there, so the limit of 0xA0 leaves
    // room for shading and blending.
    EXPECT_GT(top & 0xFF, 0xA0u);
}

TEST_F(SurroundingsPictureTest, GroundInPiecesLooksAsOneMeshAndOnlyThePiecesInViewAreDrawn) {
    // Rolling ground of 8 by 8 cells in four pieces of 4 by 4, lit by the sun so that a seam in the normals shows.
    constexpr int32_t CELLS = 8;
    constexpr double STEP = 100;
    ShadedMeshBuilder builder;
    // Vertex numbers of the grid line being built and of the one before it; 8 cells need 9 corners
    // per line.
    std::vector<uint16_t> row(CELLS + 1);
    std::vector<uint16_t> previous(CELLS + 1);
    for (int32_t iz = 0; iz <= CELLS; ++iz) {
        for (int32_t ix = 0; ix <= CELLS; ++ix) {
            const double height = 60 * std::sin(ix * 0.9) * std::cos(iz * 0.7);
            row[ix] = builder.AddVertex(Vec3((ix - CELLS / 2) * STEP, height, (iz - CELLS / 2) * STEP), 0x7CCB5A);
        }
        // The first line has no line before it to join, so the condition on iz skips it and quads
        // start with the second.
        for (int32_t ix = 0; iz > 0 && ix < CELLS; ++ix) {
            builder.setPiece((iz - 1) / 4 * 2 + ix / 4);
            builder.AddQuad(previous[ix], row[ix], row[ix + 1], previous[ix + 1]);
        }
        // The finished line becomes the previous one. The old numbers left in row do no harm, as
        // the next pass overwrites all 9.
        std::swap(row, previous);
    }
    const auto Draw = [this] {
        mContext->clear(0, 0, 0, 1);
        mScene->render();
        return mContext->drawToPixels();
    };
    mScene->camera()->setPosition(-150, 320, -650);
    mScene->camera()->lookAt(0, 0, 0);

    const Ref<Mesh3D> whole = builder.Build("ground");
    mScene->addChild(whole);
    const GpuPixels oneMesh = Draw();
    // The single mesh must be gone before the pieces are added, or both would be drawn on top of
    // each other and the count of 4 below would not hold.
    whole->dispose();
    const std::vector<Ref<Mesh3D>> pieces = builder.BuildPieces("ground");
    ASSERT_EQ(pieces.size(), 4u);
    for (const Ref<Mesh3D>& piece : pieces) {
        mScene->addChild(piece);
    }
    const GpuPixels inPieces = Draw();
    test::SaveShownScreen("arena_ground_in_pieces", *mContext->drawToBitmap());
    // Compares every byte without tolerance, so normals along the borders between pieces have to
    // come out as they do in the single mesh.
    EXPECT_EQ(oneMesh.rgba, inPieces.rgba) << "the pieces do not look as the one mesh did";
    EXPECT_EQ(mScene->drawnMeshes(), 4);

    // On the near left piece, looking away from the others, only that piece is drawn.
    mScene->camera()->setPosition(-300, 100, -300);
    mScene->camera()->lookAt(-1000, 100, -1000);
    // The pixels are not needed here; the call renders a frame so that the counts below belong to
    // the new camera position.
    Draw();
    EXPECT_EQ(mScene->drawnMeshes(), 1);
    EXPECT_EQ(mScene->culledMeshes(), 3);
}

// Rolling ground as a loaded model holds it, each triangle with corners of its own, then with the corners that are
// alike to the bit shared: the same picture from fewer vertices. One corner's normal is -0 where its neighbours'
// are 0: it shades alike but is not the same vertex, so it stays apart.
TEST_F(SurroundingsPictureTest, RepeatedVerticesSharedLookAsTheTrianglesWithCornersOfTheirOwn) {
    constexpr int32_t CELLS = 6;
    constexpr double STEP = 120;
    // Builds one vertex of ten floats: position, normal and colour, in the order declared to the
    // surface below. The values depend on the grid point alone, so triangles meeting there produce
    // the same bits, except where negativeZero is set.
    const auto Corner = [](int32_t ix, int32_t iz, bool negativeZero) {
        const auto x = static_cast<float>((ix - CELLS / 2) * STEP);
        const auto z = static_cast<float>((iz - CELLS / 2) * STEP);
        const auto y = static_cast<float>(50 * std::sin(ix * 0.9) * std::cos(iz * 0.7));
        const float shade = 0.4F + 0.1F * static_cast<float>((ix + iz) % 5);
        return std::vector<float>{x, y, z, negativeZero ? -0.0F : 0.0F, 1, 0, shade, 0.8F, 0.3F, 1};
    };
    auto vertices = std::make_shared<std::vector<float>>();
    auto indices = std::make_shared<std::vector<uint16_t>>();
    const auto AddTriangle = [&](std::initializer_list<std::pair<int32_t, int32_t>> corners, bool oddOne) {
        for (const auto& [ix, iz] : corners) {
            const std::vector<float> vertex = Corner(ix, iz, oddOne && ix == 0 && iz == 0);
            // The new vertex's number is taken before its floats are appended: with 20 floats
            // stored, 20 / 10 = 2. The 216 corners in total fit easily into 16 bits.
            indices->push_back(static_cast<uint16_t>(vertices->size() / vertex.size()));
            vertices->insert(vertices->end(), vertex.begin(), vertex.end());
        }
    };
    for (int32_t iz = 0; iz < CELLS; ++iz) {
        for (int32_t ix = 0; ix < CELLS; ++ix) {
            // The two triangles of a cell meet along its diagonal. Only the first triangle of the
            // first cell gets the -0 normal, while the second uses the same grid point with a
            // plain 0.
            AddTriangle({{ix, iz}, {ix, iz + 1}, {ix + 1, iz + 1}}, ix == 0 && iz == 0);
            AddTriangle({{ix, iz}, {ix + 1, iz + 1}, {ix + 1, iz}}, false);
        }
    }
    auto surface = New<Surface3D>("ground");
    surface->addVertexFormat(VertexAttribute::Position, 3);
    surface->addVertexFormat(VertexAttribute::Normal, 3);
    surface->addVertexFormat(VertexAttribute::Color0, 4);
    surface->setVertexData(vertices);
    surface->setIndexData(indices);
    surface->material = ShadedMeshBuilder::SharedMaterial();
    auto ground = New<Mesh3D>("ground");
    ground->addSurface(surface);
    mScene->addChild(ground);
    mScene->camera()->setPosition(-150, 320, -650);
    mScene->camera()->lookAt(0, 0, 0);
    const auto Draw = [this] {
        mContext->clear(0, 0, 0, 1);
        mScene->render();
        return mContext->drawToPixels();
    };
    const GpuPixels ownCorners = Draw();
    // Copies, not references, because sharing the vertices changes the surface's vertex and index
    // data.
    const std::vector<float> cornersBefore = *vertices;
    const std::vector<uint16_t> trianglesBefore = *indices;

    const int32_t left = surface->shareRepeatedVertices();
    // 7 * 7 = 49 distinct points, plus one for the -0 corner, makes 50 vertices.
    const int32_t gridPoints = (CELLS + 1) * (CELLS + 1);
    EXPECT_EQ(surface->numVertices(), gridPoints + 1) << "the corner with -0 is shared or others are not";
    // The return value counts the vertices left out: 216 - 49 - 1 = 166.
    EXPECT_EQ(left, CELLS * CELLS * 6 - gridPoints - 1);
    EXPECT_EQ(surface->vertexData()->capacity(), surface->vertexData()->size())
        << "the shared vertices keep room for those left out";
    // Every triangle keeps its corners, in their order.
    ASSERT_EQ(surface->indexData()->size(), trianglesBefore.size());
    const size_t stride = 10;
    for (size_t index = 0; index < trianglesBefore.size(); ++index) {
        const float* before = &cornersBefore[trianglesBefore[index] * stride];
        const float* after = &(*surface->vertexData())[(*surface->indexData())[index] * stride];
        // Compares bits, since a comparison of floats would take -0 and 0 for equal and miss a
        // corner joined to the wrong vertex.
        EXPECT_EQ(std::memcmp(before, after, stride * sizeof(float)), 0) << "corner " << index;
    }
    const GpuPixels shared = Draw();
    test::SaveShownScreen("arena_ground_vertices_shared", *mContext->drawToBitmap());
    EXPECT_EQ(ownCorners.rgba, shared.rgba) << "the shared vertices change the picture";
    EXPECT_EQ(surface->shareRepeatedVertices(), 0) << "nothing is left to share";
}

}  // namespace
}  // namespace tl
