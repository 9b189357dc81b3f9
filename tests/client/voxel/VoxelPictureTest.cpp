#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "VoxelAtlases.h"
#include "VoxelTestWorld.h"
#include "client/app/GlobalData.h"
#include "client/game/components/materials/MaterialProvider.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/game/components/voxel/VoxelMaterial.h"
#include "client/managers/imageprocessor/ImageProcessor.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/resources/types/SharedTexture.h"
#include "client/utils/voxel/VoxelTileConfig.h"
#include "client/utils/voxel/meshing/ChunkMesh3D.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Light3D.h"
#include "engine3d/Pivot3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/Texture3D.h"
#include "platform/gpu/GpuContext.h"
#include "platform/image/Bitmap.h"
#include "support/SaveScreen.h"

namespace tl {
namespace {

using test::PutBlock;

constexpr int32_t PICTURE_WIDTH = 960;
constexpr int32_t PICTURE_HEIGHT = 540;
constexpr int32_t GRASS_BLOCK = 58;
constexpr int32_t FLOWER_BLOCK = 24;
constexpr int32_t TALL_GRASS_BLOCK = 33;
constexpr int32_t BRICK_BLOCK = 11;
constexpr int32_t PLANK_BLOCK = 14;
constexpr int32_t TERRAIN_SEED = 4242;

/// A generated landscape as a player first sees it, drawn through the game's 3D scene off screen.
class VoxelPictureTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        context = GpuContext::CreateOffscreen(error);
        ASSERT_TRUE(context) << error;
        context->configureBackBuffer(PICTURE_WIDTH, PICTURE_HEIGHT);
        scene = New<Scene3D>();
        scene->setContext(context);
        scene->setFrameDispatcher(nullptr);
        camera = New<CustomCamera3D>();
        camera->setFieldOfView(55);
        camera->setFarClip(6000);
        scene->setCamera(camera);
        auto sun = New<Light3D>("sun", 0xFFF4E0, 0.62);
        sun->setPosition(-300, 800, -400);
        sun->lookAt(0, 0, 0);
        scene->addChild(sun);
        scene->setAmbientColor(0.42, 0.44, 0.48);
        GlobalData::GetInstance()->Setup(scene, nullptr);
        test::LoadStarterBlocks();
        test::LoadBlockAtlases();
    }

    void TearDown() override {
        if (world) {
            world->Dispose();
        }
        GlobalData::GetInstance()->Clear();
        if (scene) {
            scene->dispose();
        }
        if (context) {
            context->dispose();
        }
    }

    /// A world of the given chunks under a node in the scene, with plants and slopes as players add them.
    void BuildWorld(int32_t w, int32_t h, int32_t d, bool plantsSway = true, bool mine = false) {
        ChunkManagerConfig flags;
        flags.allowCustomMaterials = true;
        flags.shouldUpdateFoliage = plantsSway;
        flags.isMiningMode = mine;
        node = New<Pivot3D>("world");
        scene->addChild(node);
        world = New<ChunkManager>(node, flags);
        world->pVoxelsConfig = test::WorldConfig(w, h, d);
        world->Init();
    }

    GpuPixels Draw() {
        context->clear(0.53, 0.78, 0.98, 1);
        scene->render(camera);
        scene->endFrame();
        return context->drawToPixels();
    }

    Ref<GpuContext> context;
    Ref<Scene3D> scene;
    Ref<CustomCamera3D> camera;
    Ref<Pivot3D> node;
    Ref<ChunkManager> world;
};

// Ramps in front of every step of one cell, the way players smooth a hillside: read from the heights as generated,
// so that one ramp never leads to the next.
void AddSlopes(ChunkManager& world) {
    const VoxelConfig& config = *world.pVoxelsConfig;
    const int32_t width = config.pVoxelsPerWidth;
    const int32_t depth = config.pVoxelsPerDepth;
    std::vector<int32_t> heights(static_cast<size_t>(width) * depth);
    for (int32_t x = 0; x < width; ++x) {
        for (int32_t z = 0; z < depth; ++z) {
            heights[x * depth + z] = world.GetHeightAt(x, z);
        }
    }
    struct Ramp {
        int32_t dx, dz, rotation;
    };
    // From the lower cell, the direction of the step up and the upright turn whose high edge faces it.
    const Ramp ramps[] = {{0, -1, 0}, {-1, 0, 4}, {0, 1, 34}, {1, 0, 31}};
    for (int32_t x = 1; x + 1 < width; ++x) {
        for (int32_t z = 1; z + 1 < depth; ++z) {
            const int32_t low = heights[x * depth + z];
            for (const Ramp& ramp : ramps) {
                if (heights[(x + ramp.dx) * depth + z + ramp.dz] == low + 1) {
                    PutBlock(world, x, low + 1, z, GRASS_BLOCK, 1, ramp.rotation);
                    break;
                }
            }
        }
    }
}

void AddPlants(ChunkManager& world) {
    const VoxelConfig& config = *world.pVoxelsConfig;
    for (int32_t x = 0; x < config.pVoxelsPerWidth; ++x) {
        for (int32_t z = 0; z < config.pVoxelsPerDepth; ++z) {
            const int32_t top = world.GetHeightAt(x, z);
            if (world.GetVoxelInTile(x, top, z) != GRASS_BLOCK || world.GetVoxelInTile(x, top + 1, z) != 0) {
                continue;
            }
            const uint32_t hash = static_cast<uint32_t>(x * 73856093) ^ static_cast<uint32_t>(z * 19349663);
            if (hash % 9 == 0) {
                PutBlock(world, x, top + 1, z, TALL_GRASS_BLOCK);
            } else if (hash % 23 == 0) {
                PutBlock(world, x, top + 1, z, FLOWER_BLOCK);
            }
        }
    }
}

// A little hut, so that occlusion shows in the corners of walls and under the roof.
void AddHut(ChunkManager& world, int32_t x0, int32_t z0) {
    int32_t ground = 0;
    for (int32_t x = x0; x < x0 + 5; ++x) {
        for (int32_t z = z0; z < z0 + 5; ++z) {
            ground = std::max(ground, world.GetHeightAt(x, z));
        }
    }
    for (int32_t y = ground + 1; y <= ground + 3; ++y) {
        for (int32_t x = x0; x < x0 + 5; ++x) {
            for (int32_t z = z0; z < z0 + 5; ++z) {
                const bool wall = x == x0 || z == z0 || x == x0 + 4 || z == z0 + 4;
                const bool door = z == z0 && x == x0 + 2 && y < ground + 3;
                if (wall && !door) {
                    PutBlock(world, x, y, z, BRICK_BLOCK);
                }
            }
        }
    }
    for (int32_t x = x0 - 1; x <= x0 + 5; ++x) {
        for (int32_t z = z0 - 1; z <= z0 + 5; ++z) {
            PutBlock(world, x, ground + 4, z, PLANK_BLOCK);
        }
    }
}

TEST_F(VoxelPictureTest, AGeneratedTerrainWithOcclusionSlopesAndFoliage) {
    BuildWorld(4, 3, 4);
    world->CreateTerrain("world_layout_01", TERRAIN_SEED);
    AddSlopes(*world);
    AddPlants(*world);
    AddHut(*world, 30, 20);
    world->ProcessAllNow();
    EXPECT_FALSE(world->HasAnyGeometryToProcess());

    camera->setPosition(60, 380, -80);
    camera->lookAt(520, 110, 600);
    const GpuPixels pixels = Draw();
    test::SaveShownScreen("voxel_terrain", *context->drawToBitmap());

    // Most of the lower half is land, and the land is mostly green, not sky and not grey.
    int32_t land = 0;
    int32_t green = 0;
    const int32_t samples = 40;
    for (int32_t i = 0; i < samples; ++i) {
        for (int32_t j = 0; j < samples / 2; ++j) {
            const uint32_t rgb =
                pixels.at(PICTURE_WIDTH * i / samples, PICTURE_HEIGHT / 2 + PICTURE_HEIGHT * j / samples) >> 8;
            const int32_t r = (rgb >> 16) & 0xFF;
            const int32_t g = (rgb >> 8) & 0xFF;
            const int32_t b = rgb & 0xFF;
            land += b < 200 || r > 160 ? 1 : 0;
            green += g > r + 20 && g > b + 20 ? 1 : 0;
        }
    }
    EXPECT_GT(land, samples * samples / 2 * 8 / 10);
    EXPECT_GT(green, samples * samples / 2 / 3);
}

TEST_F(VoxelPictureTest, SlopesBillboardsAndCornersCloseUp) {
    BuildWorld(1, 1, 1);
    constexpr int32_t STONE = 18;
    constexpr int32_t GLASS = 26;
    for (int32_t x = 0; x < 16; ++x) {
        for (int32_t z = 0; z < 16; ++z) {
            PutBlock(*world, x, 0, z, GRASS_BLOCK);
        }
    }
    // A stepped mound with ramps on its four sides.
    for (int32_t level = 1; level <= 3; ++level) {
        const int32_t low = 3 + level;
        const int32_t high = 11 - level;
        for (int32_t x = low; x <= high; ++x) {
            for (int32_t z = low; z <= high; ++z) {
                PutBlock(*world, x, level, z, STONE);
            }
        }
        for (int32_t k = low; k <= high; ++k) {
            PutBlock(*world, k, level, low - 1, GRASS_BLOCK, 1, 34);
            PutBlock(*world, k, level, high + 1, GRASS_BLOCK, 1, 0);
            PutBlock(*world, low - 1, level, k, GRASS_BLOCK, 1, 31);
            PutBlock(*world, high + 1, level, k, GRASS_BLOCK, 1, 4);
        }
    }
    // A wall corner and a window, where occlusion gathers.
    for (int32_t y = 1; y <= 3; ++y) {
        for (int32_t k = 0; k < 4; ++k) {
            PutBlock(*world, k, y, 13, y == 2 && k == 2 ? GLASS : BRICK_BLOCK);
            PutBlock(*world, 0, y, 13 - k, BRICK_BLOCK);
        }
    }
    PutBlock(*world, 13, 1, 2, FLOWER_BLOCK);
    PutBlock(*world, 12, 1, 3, TALL_GRASS_BLOCK);
    PutBlock(*world, 2, 1, 3, TALL_GRASS_BLOCK);
    world->ProcessAllNow();
    camera->setPosition(130, 150, -90);
    camera->lookAt(128, 24, 120);
    const GpuPixels pixels = Draw();
    test::SaveShownScreen("voxel_shapes", *context->drawToBitmap());
    EXPECT_NE(pixels.at(PICTURE_WIDTH / 2, PICTURE_HEIGHT / 2) >> 8, 0x87C7FAu);
}

// A mine's opaque chunks whose tiles have nothing to cut out are drawn by the mining material's variant that cuts
// nothing out, to the pixel as the mining material draws them, darkening away from the player as before.
TEST_F(VoxelPictureTest, AMinesSolidChunksLookAsTheyDidCutOut) {
    constexpr int32_t STONE = 18;
    BuildWorld(1, 1, 1, true, true);
    for (int32_t x = 0; x < 16; ++x) {
        for (int32_t z = 0; z < 16; ++z) {
            for (int32_t y = 0; y <= (x + z) % 5; ++y) {
                PutBlock(*world, x, y, z, y == 0 ? BRICK_BLOCK : STONE);
            }
        }
    }
    world->ProcessAllNow();
    const Ref<ChunkMesh3D>& mesh = world->pChunks[0]->meshes()[Chunk::MESH_DEFAULT];
    ASSERT_TRUE(mesh);
    EXPECT_FALSE(mesh->mayCutOut());
    VoxelMaterial* const solid = MaterialProvider::SolidVariantOf(MaterialProvider::GetMiningMaterial(false).get());
    ASSERT_TRUE(solid);
    EXPECT_EQ(solid->technique(), VoxelMaterial::SHADER_MINING_SOLID_TECHNIQUE);
    EXPECT_TRUE(solid->hasParameter("mining_texture"));
    camera->setPosition(130, 150, -90);
    camera->lookAt(64, 16, 64);
    GpuPixels pictures[2];
    for (const bool drawsSolid : {false, true}) {
        ChunkMesh3D::SetDrawsSolidWherePossible(drawsSolid);
        MaterialProvider::Update(1000, 16);
        pictures[drawsSolid ? 1 : 0] = Draw();
    }
    ChunkMesh3D::SetDrawsSolidWherePossible(true);
    test::SaveShownScreen("voxel_mine_solid", *context->drawToBitmap());
    EXPECT_EQ(pictures[0].rgba, pictures[1].rgba);
    EXPECT_NE(solid->lastProgram(), nullptr) << "the mine's solid material never drew";
    EXPECT_NE(pictures[1].at(PICTURE_WIDTH / 2, PICTURE_HEIGHT / 2) >> 8, 0x87C7FAu);
}

// A world's chunks that cut nothing out and a robot's body that cuts nothing out draw by one program, which tints by
// a robot's status: the world's stay as they were, whatever tint a robot's draw left on the program.
TEST_F(VoxelPictureTest, AWorldsSolidChunksShareTheSolidBodysProgramAndNoneOfItsTint) {
    constexpr std::array<float, 4> HALF_RED_STATUS = {1, 0, 0, 0.5f};
    BuildWorld(1, 1, 1);
    for (int32_t x = 0; x < 16; ++x) {
        for (int32_t z = 0; z < 16; ++z) {
            for (int32_t y = 0; y <= (x * 3 + z) % 4; ++y) {
                PutBlock(*world, x, y, z, y % 2 == 0 ? BRICK_BLOCK : PLANK_BLOCK);
            }
        }
    }
    world->ProcessAllNow();
    const Ref<ChunkMesh3D>& mesh = world->pChunks[0]->meshes()[Chunk::MESH_DEFAULT];
    ASSERT_TRUE(mesh);
    ASSERT_FALSE(mesh->mayCutOut());
    camera->setPosition(130, 150, -90);
    camera->lookAt(64, 16, 64);
    MaterialProvider::Update(1000, 16);
    const GpuPixels untinted = Draw();
    VoxelMaterial* const solid = MaterialProvider::SolidVariantOf(world->pMaterial.get());
    ASSERT_TRUE(solid);
    ASSERT_NE(solid->lastProgram(), nullptr) << "the world's solid material never drew";

    auto body = New<RobotAvatarMaterial>();
    body->setTechnique(VoxelMaterial::SHADER_SOLID_TECHNIQUE);
    body->setParam("status_color", HALF_RED_STATUS);
    mesh->setMaterial(body);
    const GpuPixels tinted = Draw();
    EXPECT_EQ(body->lastProgram(), solid->lastProgram());
    EXPECT_NE(tinted.rgba, untinted.rgba) << "the body's status did not tint it";

    mesh->setMaterial(world->pMaterial);
    EXPECT_EQ(Draw().rgba, untinted.rgba) << "the world's chunks took the robot's tint";
    body->Dispose();
}

// Plants of a world whose foliage stands still (a prefab's preview) are drawn by their own technique, and look as
// swaying plants do while the wind rests.
TEST_F(VoxelPictureTest, PlantsThatStandStillLookAsSwayingOnesAtRest) {
    // A frame time at which the sway's cosine is 0.
    constexpr double RESTING_CLOCK_MS = 314.159;
    const auto DrawMeadow = [&](bool plantsSway) {
        BuildWorld(1, 1, 1, plantsSway);
        for (int32_t x = 0; x < 16; ++x) {
            for (int32_t z = 0; z < 16; ++z) {
                PutBlock(*world, x, 0, z, GRASS_BLOCK);
                if ((x + z) % 3 == 0) {
                    PutBlock(*world, x, 1, z, (x + z) % 2 == 0 ? TALL_GRASS_BLOCK : FLOWER_BLOCK);
                }
            }
        }
        world->ProcessAllNow();
        MaterialProvider::Update(RESTING_CLOCK_MS, 16);
        camera->setPosition(128, 90, -60);
        camera->lookAt(128, 16, 128);
        const GpuPixels pixels = Draw();
        world->Dispose();
        world = nullptr;
        node->removeFromParent();
        return pixels;
    };
    const GpuPixels swaying = DrawMeadow(true);
    const GpuPixels still = DrawMeadow(false);
    test::SaveShownScreen("voxel_plants_standing_still", *context->drawToBitmap());
    // The plants' small shifts are drawn anew in every run; where one puts a cut-out edge on a pixel's centre, the two
    // techniques' rounding may leave that pixel on either side of it, so a few channels may differ there.
    constexpr int32_t EDGE_CHANNELS_ALLOWED = 12;
    int32_t apart = 0;
    for (size_t i = 0; i < still.rgba.size(); ++i) {
        apart += std::abs(int32_t(still.rgba[i]) - int32_t(swaying.rgba[i])) > 1 ? 1 : 0;
    }
    EXPECT_LE(apart, EDGE_CHANNELS_ALLOWED);
}

TEST_F(VoxelPictureTest, SharedMaterialsFollowTheAtlasWhenItLoadsAgain) {
    BuildWorld(1, 1, 1);
    for (int32_t x = 0; x < 16; ++x) {
        for (int32_t z = 0; z < 16; ++z) {
            PutBlock(*world, x, 0, z, GRASS_BLOCK);
        }
    }
    world->ProcessAllNow();
    camera->setPosition(64, 200, -60);
    camera->lookAt(64, 0, 64);
    const Ref<Resource> atlas = ResourceManager::GetInstance()->GetResource("voxel_texture");
    ASSERT_TRUE(atlas);
    const Ref<VoxelMaterial> material = As<VoxelMaterial>(world->pMaterial);
    ASSERT_TRUE(material);
    // The grass's tiles have nothing to cut out, so the shared material's variant that cuts nothing out draws it.
    VoxelMaterial* const drawing = MaterialProvider::SolidVariantOf(material.get());
    ASSERT_TRUE(drawing);

    // The materials were made with the compiled atlas; another one loaded under the same name is drawn from the
    // next frame on, and so is the compiled one when it comes back.
    constexpr int32_t PLAIN_EDGE = 4;
    const auto plain = New<Texture3D>(New<Bitmap>(PLAIN_EDGE, PLAIN_EDGE, false, 0xFFFF0000), "voxel_texture");
    const Value compiled = atlas->content();
    atlas->setContent(Value(plain));
    Draw();
    EXPECT_EQ(drawing->texture(0), plain);
    atlas->setContent(compiled);
    Draw();
    EXPECT_EQ(drawing->texture(0), compiled.asObjectOf<SharedTexture>()->korvaneTexture());
}

// The shader reads the light atlas at its centre: an atlas dark there alone lights the world as one dark all over,
// and the atlas's own pixels never reach the GPU, also when it loads again.
TEST_F(VoxelPictureTest, TheLightAtlasReachesTheGpuAsThePixelsThatTheShaderReads) {
    BuildWorld(1, 1, 1);
    for (int32_t x = 0; x < 16; ++x) {
        for (int32_t z = 0; z < 16; ++z) {
            PutBlock(*world, x, 0, z, GRASS_BLOCK);
        }
    }
    world->ProcessAllNow();
    camera->setPosition(64, 200, -60);
    camera->lookAt(64, 0, 64);
    const Ref<Resource> light = ResourceManager::GetInstance()->GetResource("voxel_texture_light");
    ASSERT_TRUE(light);
    constexpr uint32_t DARK = 0xFF202020;
    const auto lightAtlas = [](uint32_t fill, uint32_t centre) {
        const int32_t edge = 8;
        auto picture = New<Bitmap>(edge, edge, false, fill);
        picture->fillRect({edge / 2 - 1, edge / 2 - 1, 2, 2}, centre);
        return New<Texture3D>(picture, "voxel_texture_light");
    };
    const Ref<Texture3D> darkAtCentre = lightAtlas(0xFFFFFFFF, DARK);
    light->setContent(Value(darkAtCentre));
    const GpuPixels centreOnly = Draw();
    EXPECT_FALSE(darkAtCentre->hasBitmap());
    EXPECT_FALSE(darkAtCentre->isUploaded());

    const Ref<Texture3D> darkAllOver = lightAtlas(DARK, DARK);
    light->setContent(Value(darkAllOver));
    EXPECT_EQ(Draw().rgba, centreOnly.rgba);
    EXPECT_FALSE(darkAllOver->isUploaded());

    // An atlas as tall as its rows of tiles is read where the square of its width has its centre.
    auto rowsOnly = New<Bitmap>(8, 5, false, 0xFFFFFFFF);
    rowsOnly->fillRect({3, 3, 2, 2}, DARK);
    light->setContent(Value(New<SharedTexture>(rowsOnly, "voxel_texture_light")));
    EXPECT_EQ(Draw().rgba, centreOnly.rgba) << "an atlas shorter than its width";

    // Sampled filtered at the centre, its four middle pixels weigh alike: half of them dark and half light light the
    // world as their mean does.
    auto halves = New<Bitmap>(8, 8, false, 0xFFFFFFFF);
    halves->fillRect({3, 3, 2, 1}, 0xFF404040);
    halves->fillRect({3, 4, 2, 1}, 0xFFC0C0C0);
    light->setContent(Value(New<Texture3D>(halves, "voxel_texture_light")));
    const GpuPixels mixed = Draw();
    light->setContent(Value(lightAtlas(0xFF808080, 0xFF808080)));
    EXPECT_EQ(Draw().rgba, mixed.rgba) << "the centre's pixels are not weighed alike";

    light->setContent(Value(lightAtlas(0xFFFFFFFF, 0xFFFFFFFF)));
    EXPECT_NE(Draw().rgba, centreOnly.rgba) << "a white light shows brighter";
}

/// Has a block of the catalogue scroll along v on all of its faces while it lives, its faces showing its top's tile,
/// which is then inset from the edges across the scroll alone; the block is as it was afterwards.
class ScrollingAlongV {
public:
    explicit ScrollingAlongV(const Ref<BaseBlockCatalogItemValueObject>& block)
        : mBlock(block), mFaces(block->ScrollFaces), mSpeed(block->ScrollSpeedY) {
        block->ScrollFaces = ChunkConstants::ALL_FACES;
        block->ScrollSpeedY = 1;
        const auto tile = New<VoxelTileConfig>(block->TopTile->tileIndex, ChunkConstants::ALL_FACES, *block);
        for (size_t face = 0; face < FACE_TILES.size(); ++face) {
            mTiles[face] = (*block).*FACE_TILES[face];
            (*block).*FACE_TILES[face] = tile;
        }
    }
    ~ScrollingAlongV() {
        mBlock->ScrollFaces = mFaces;
        mBlock->ScrollSpeedY = mSpeed;
        for (size_t face = 0; face < FACE_TILES.size(); ++face) {
            (*mBlock).*FACE_TILES[face] = mTiles[face];
        }
    }
    ScrollingAlongV(const ScrollingAlongV&) = delete;
    ScrollingAlongV& operator=(const ScrollingAlongV&) = delete;

private:
    using Block = BaseBlockCatalogItemValueObject;
    static constexpr std::array<Ref<VoxelTileConfig> Block::*, 6> FACE_TILES = {
        &Block::FrontTile, &Block::BackTile, &Block::LeftTile, &Block::RightTile, &Block::TopTile, &Block::BottomTile};

    Ref<Block> mBlock;
    int32_t mFaces;
    int32_t mSpeed;
    std::array<Ref<VoxelTileConfig>, FACE_TILES.size()> mTiles;
};

// The block atlas held as its rows draws every face as the square of its width draws it, sampled as the game samples
// them: the tiles of the upper texture's last row and of the lower texture's first, on faces of one tile and on quads
// joined over several cells, each read from the texture of its rows alone, and a tile that scrolls along v, whose
// faces reach the row where the lower texture begins, read from both.
TEST_F(VoxelPictureTest, TheAtlasHeldAsItsRowsDrawsTheTilesBesideItsSplitAsTheSquare) {
    // Tiles 127 and 128: the last of the upper texture's rows and the first of the lower one's.
    constexpr int32_t UPPER_LAST_ROW_BLOCK = 127;
    constexpr int32_t LOWER_FIRST_ROW_BLOCK = 128;
    // Its tile, 116, lies in the upper texture's last row too.
    constexpr int32_t SCROLLING_BLOCK = 126;
    const Ref<BaseBlockCatalogItemValueObject> block =
        CatalogsModel::pGameBlocksCatalog->GetValueObjectByTileId(SCROLLING_BLOCK);
    ASSERT_TRUE(block);
    const ScrollingAlongV scrolling(block);

    const Ref<Resource> atlas = ResourceManager::GetInstance()->GetResource("voxel_texture");
    ASSERT_TRUE(atlas);
    const Value compiled = atlas->content();
    const Ref<Bitmap> picture = test::DecodedAtlas("voxel_texture");
    ASSERT_TRUE(picture);
    ASSERT_LT(picture->height(), picture->width()) << "the compiled atlas is a square: nothing to compare";
    const auto rows = New<SharedTexture>(picture, "voxel_texture");
    ASSERT_TRUE(rows->lowerRowsTexture());
    auto squarePicture = New<Bitmap>(picture->width(), picture->width(), true, 0);
    squarePicture->copyPixels(*picture, picture->rect(), 0, 0);
    const auto square = New<Texture3D>(squarePicture, "voxel_texture");
    square->sampling = rows->korvaneTexture()->sampling;

    BuildWorld(1, 1, 1);
    for (int32_t x = 0; x < 16; ++x) {
        for (int32_t z = 0; z < 16; ++z) {
            const int32_t block = z < 6 ? UPPER_LAST_ROW_BLOCK : z < 11 ? LOWER_FIRST_ROW_BLOCK : GRASS_BLOCK;
            PutBlock(*world, x, 0, z, block);
        }
    }
    for (int32_t k = 2; k < 14; k += 3) {
        PutBlock(*world, k, 1, 3, LOWER_FIRST_ROW_BLOCK);
        PutBlock(*world, k, 1, 8, UPPER_LAST_ROW_BLOCK);
        PutBlock(*world, k, 1, 12, SCROLLING_BLOCK);
        PutBlock(*world, k, 2, 12, SCROLLING_BLOCK);
    }
    world->ProcessAllNow();
    camera->setPosition(128, 140, -70);
    camera->lookAt(128, 0, 110);

    atlas->setContent(Value(rows));
    const GpuPixels fromRows = Draw();
    test::SaveShownScreen("voxel_atlas_rows", *context->drawToBitmap());
    atlas->setContent(Value(square));
    const GpuPixels fromSquare = Draw();
    atlas->setContent(compiled);

    EXPECT_EQ(fromRows.rgba, fromSquare.rgba);
    EXPECT_NE(fromRows.at(PICTURE_WIDTH / 2, PICTURE_HEIGHT / 2) >> 8, 0x87C7FAu) << "the blocks are out of view";
}

// A chunk's box reaches less far from its centre than its longest edge: a floor chunk just behind the camera is not
// drawn, although a sphere as wide as its edge would reach into the view.
TEST_F(VoxelPictureTest, AChunkJustOutOfViewIsNotDrawn) {
    BuildWorld(2, 1, 1);
    for (int32_t x = 0; x < 32; ++x) {
        for (int32_t z = 0; z < 16; ++z) {
            PutBlock(*world, x, 0, z, GRASS_BLOCK);
        }
    }
    world->ProcessAllNow();
    // In the first chunk, 184 units from the second one's centre, looking away from it.
    camera->setPosition(200, 40, 128);
    camera->lookAt(-500, 40, 128);
    Draw();
    context->present();
    EXPECT_EQ(context->presentedFrameCounts().draws, 1) << "only the chunk the camera stands in is in view";
}

TEST_F(VoxelPictureTest, TheEditorsGridOutlinesEveryCellOfTheFloor) {
    test::RegisterGridModels();
    BuildWorld(1, 1, 1);
    for (int32_t x = 0; x < 16; ++x) {
        for (int32_t z = 0; z < 16; ++z) {
            PutBlock(*world, x, 0, z, GRASS_BLOCK);
        }
    }
    PutBlock(*world, 8, 1, 8, BRICK_BLOCK);
    world->ProcessAllNow();
    world->setGridVisible(true);
    camera->setPosition(128, 330, -150);
    camera->lookAt(128, 0, 128);
    context->clear(0.53, 0.78, 0.98, 1);
    scene->render(camera);
    KorvaneRendererAlphaList::GetInstance()->Render();
    scene->endFrame();
    const GpuPixels pixels = context->drawToPixels();
    test::SaveShownScreen("voxel_editor_grid", *context->drawToBitmap());
    world->setGridVisible(false);

    // Along a row of the floor, the outlines make light stripes among the grass: one per cell crossed.
    int32_t stripes = 0;
    bool inStripe = false;
    const int32_t row = PICTURE_HEIGHT * 3 / 5;
    for (int32_t x = PICTURE_WIDTH * 2 / 5; x < PICTURE_WIDTH * 3 / 5; ++x) {
        const uint32_t rgb = pixels.at(x, row) >> 8;
        const bool light = ((rgb >> 16) & 0xFF) > 150 && ((rgb >> 8) & 0xFF) > 180;
        stripes += light && !inStripe ? 1 : 0;
        inStripe = light;
    }
    EXPECT_GE(stripes, 6);
}

}  // namespace
}  // namespace tl
