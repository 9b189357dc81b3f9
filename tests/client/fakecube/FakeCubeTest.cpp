// The flat cube of a block through the real 2D layer: its faces' shades, the flat shapes, the redraw after a lost
// context, and a picture of a few cubes (build/screens/fakecube-blocks.png).
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "client/commonui/ui/FakeCube.h"
#include "client/game/components/voxel/VoxelMaterial.h"
#include "client/layout/LayoutFixture.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/resources/types/SharedTexture.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/voxel/VoxelTestWorld.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/display/QuadBatch.h"
#include "plovettecustom/utils/VertexData.h"
#include "support/CountedAllocations.h"

namespace tl::test {
namespace {

constexpr double SIZE = 100;
constexpr int32_t TALL_GRASS = 33;  // a block of forced shape 2: one flat square
// The atlas is 256 pixels wide with cells of 16, so it holds 16 x 16 tiles.
constexpr int32_t ATLAS_SIDE = 256;
constexpr int32_t ATLAS_CELL = 16;

class FakeCubeTest : public LayoutFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, since the blocks and atlases are added to what it has set
        // up.
        LayoutFixture::SetUp();
        LoadStarterBlocks();
        addAtlas(std::string(VoxelMaterial::VOXEL_TEXTURE_NAME), 0xFFB8B8B8, 0xFFFFFFFF);
        // The light atlas is clear in its dark squares and white with an alpha of 0x40 in its
        // light ones.
        addAtlas(std::string(VoxelMaterial::VOXEL_TEXTURE_LIGHT_NAME), 0x00000000, 0x40FFFFFF);
    }
    /// An atlas of two tones in a checker, so that a face shows which way its tile lies.
    void addAtlas(const std::string& id, uint32_t dark, uint32_t light) {
        auto bitmap = New<Bitmap>(ATLAS_SIDE, ATLAS_SIDE, true, 0);
        for (int32_t y = 0; y < ATLAS_SIDE; y += ATLAS_CELL / 2) {
            for (int32_t x = 0; x < ATLAS_SIDE; x += ATLAS_CELL / 2) {
                // Squares are half a cell, 8 pixels, so each tile has four. Their tone follows the
                // sum of the steps: (0, 0) gives 0 and is dark, (8, 0) gives 1 and is light, (8,
                // 8) gives 2 and is dark again.
                bitmap->fillRect({x, y, ATLAS_CELL / 2, ATLAS_CELL / 2},
                                 ((x + y) / (ATLAS_CELL / 2)) % 2 ? light : dark);
            }
        }
        // The resource has no path. Its texture is put in directly, so the atlas is there before
        // the first cube asks for it.
        Ref<Resource> resource = ResourceManager::GetInstance()->AddDynamicResource(id, std::nullopt, "shared-texture");
        resource->setContent(Value(New<SharedTexture>(bitmap, id)));
    }
    static Ref<BaseBlockCatalogItemValueObject> Block(int32_t tile) {
        return CatalogsModel::pGameBlocksCatalog->GetValueObjectByTileId(tile);
    }
    // Each cube is also kept in the list, because TearDown has to dispose it and the picture test
    // reads one back by index.
    Ref<FakeCube> cube(double x = 0, double y = 0) {
        Ref<FakeCube> made = New<FakeCube>(SIZE);
        made->setX(x);
        made->setY(y);
        root->addChild(made);
        cubes.push_back(made);
        return made;
    }
    void TearDown() override {
        // The cubes are disposed while the layer they stand in still exists, before the base
        // fixture takes it down.
        for (const Ref<FakeCube>& made : cubes) {
            made->Dispose();
        }
        LayoutFixture::TearDown();
    }
    /// The tint of each quad of a batch, read from its first vertex.
    static std::vector<uint32_t> Tints(const QuadBatch& batch) {
        std::vector<uint32_t> tints;
        for (int32_t quad = 0; quad < batch.pNumQuads; ++quad) {
            // A quad has four vertices, so quad 2 starts at vertex 8. The mask drops the alpha
            // byte and leaves the RGB colour.
            tints.push_back(batch.vertexData()->getColor(quad * 4) & 0xFFFFFF);
        }
        return tints;
    }

    std::vector<Ref<FakeCube>> cubes;
};

TEST_F(FakeCubeTest, AFullCubeIsDarkestOnTopDarkerOnTheLeftAndWholeOnTheRightUnderTheLightsFixedGreys) {
    const Ref<BaseBlockCatalogItemValueObject> plain = Block(PLAIN_BLOCK);
    ASSERT_TRUE(plain);
    struct Case {
        int32_t color;
        std::vector<uint32_t> tints;  // top, left, right
    };
    // In the second row 0x64, 0xC8 and 0xFA are 100, 200 and 250. Times 0.7 they give 70, 140 and
    // 175, or 0x468CAF, and times 0.8 they give 80, 160 and 200, or 0x50A0C8. Without a colour the
    // block's own three shades are used.
    const Case cases[] = {
        // 255 x 0.7 = 178.5 and 255 x 0.8 = 204, each truncated.
        {0xFFFFFF, {0xB2B2B2, 0xCCCCCC, 0xFFFFFF}},
        {0x64C8FA, {0x468CAF, 0x50A0C8, 0x64C8FA}},
        {FakeCube::NO_COLOR, {plain->DarknessHexColor, plain->DarkHexColor, plain->HexColor}},
    };
    // One cube serves all cases, so each preview must replace the quads of the one before: three
    // tints every time, not six or nine.
    const Ref<FakeCube> shown = cube();
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.color);
        shown->ShowCatalogItemPreview(plain, entry.color);
        EXPECT_TRUE(shown->visible());
        EXPECT_EQ(Tints(*shown->batch()), entry.tints);
        // The light faces keep the same greys in each case, whatever colour the block is shown in.
        EXPECT_EQ(Tints(*shown->lightBatch()), (std::vector<uint32_t>{0xB2B2B2, 0xCCCCCC, 0xFFFFFF}));
    }
    // The three faces meet at (0.40, 0.34) of the square: the top's vertex 2, the left's 1 and the right's 0.
    const Ref<VertexData>& faces = shown->batch()->vertexData();
    // The faces follow each other with four vertices each, so these are the vertices 2, 5 and 8 of
    // the batch.
    for (const int32_t vertex : {2, 4 + 1, 8 + 0}) {
        EXPECT_NEAR(faces->getPosition(vertex).x, 40, 1e-9) << vertex;
        EXPECT_NEAR(faces->getPosition(vertex).y, 34, 1e-9) << vertex;
    }
}

TEST_F(FakeCubeTest, AFlatShapeIsOneSquareInItsDarkShadeAndAnyOtherShapeLeavesAnEmptyVisibleCube) {
    const Ref<FakeCube> shown = cube();
    const Ref<BaseBlockCatalogItemValueObject> grass = Block(TALL_GRASS);
    ASSERT_TRUE(grass);
    // Makes sure that the loaded block data still has this tile as a flat one, since the checks
    // below mean nothing otherwise.
    ASSERT_EQ(grass->ForcedShape, 2);
    shown->ShowCatalogItemPreview(grass);
    EXPECT_EQ(Tints(*shown->batch()), std::vector<uint32_t>{grass->DarkHexColor});
    // The square's light takes the darker grey of the left face, 255 x 0.8 = 204 or 0xCC, not full
    // white.
    EXPECT_EQ(Tints(*shown->lightBatch()), std::vector<uint32_t>{0xCCCCCC});
    const Ref<VertexData>& square = shown->batch()->vertexData();
    EXPECT_EQ(square->getPosition(0).x, 0);
    // Vertex 3 is the corner opposite vertex 0, so the two show that the square fills the whole
    // size.
    EXPECT_EQ(square->getPosition(3).x, SIZE);
    EXPECT_EQ(square->getPosition(3).y, SIZE);

    const int32_t kept = grass->ForcedShape;
    // The value object belongs to the shared catalogue. Its shape is changed for a single call and
    // put back before anything is checked, so that no other test sees a block of shape 0.
    grass->ForcedShape = 0;
    shown->ShowCatalogItemPreview(grass);
    grass->ForcedShape = kept;
    EXPECT_TRUE(shown->visible());
    EXPECT_EQ(shown->batch()->pNumQuads, 0);
    EXPECT_EQ(shown->lightBatch()->pNumQuads, 0);

    // Clean hides the cube as well as emptying it, unlike a preview of a shape that has no
    // picture.
    shown->Clean();
    EXPECT_FALSE(shown->visible());
    EXPECT_EQ(shown->batch()->pNumQuads, 0);
}

TEST_F(FakeCubeTest, ARestoredContextRedrawsInTheKeptColourAndLeavesAnEmptyCubeCleaned) {
    const Ref<FakeCube> shown = cube();
    shown->ShowCatalogItemPreview(Block(PLAIN_BLOCK), 0xFFFFFF);
    // The quads are emptied by hand, so that the tints below can come only from the redraw.
    shown->batch()->reset();
    shown->onContextRestored(context);
    frames(2);
    // No colour was passed again. The greys of 0xFFFFFF show that the cube remembered both its
    // block and its colour.
    EXPECT_EQ(Tints(*shown->batch()), (std::vector<uint32_t>{0xB2B2B2, 0xCCCCCC, 0xFFFFFF}));

    const Ref<FakeCube> empty = cube();
    // This cube has never shown a block. It is made visible first, so that the restore has
    // something to hide.
    empty->setVisible(true);
    empty->onContextRestored(context);
    EXPECT_FALSE(empty->visible());
    EXPECT_EQ(empty->batch()->pNumQuads, 0);
}

// A cube drawn before any world gives the light atlas its GPU copy; the world's voxels still take their light's tint
// from the atlas's centre, a dark cell of the fixture's checker.
TEST_F(FakeCubeTest, AWorldAfterACubeTintsItsLightByTheLightAtlasCentre) {
    const Ref<FakeCube> shown = cube();
    // The order is the point of the test: the cube draws with the light atlas before the material
    // is created.
    shown->ShowCatalogItemPreview(Block(PLAIN_BLOCK), 0xFFFFFF);
    ASSERT_EQ(shown->lightBatch()->pNumQuads, 3) << "the cube draws over the light atlas's own GPU copy";

    auto material = New<VoxelMaterial>(VoxelMaterial::SHADER_DEFAULT_TECHNIQUE);
    const std::span<const float> tint = material->param("light_tint");
    // Fatal, because the loop below reads three channels.
    ASSERT_GE(tint.size(), 3u);
    // The centre is pixel (128, 128), and (128 + 128) / 8 = 32 is even, so the tint is read from a
    // dark square.
    for (size_t channel = 0; channel < 3; ++channel) {
        EXPECT_FLOAT_EQ(tint[channel], 0.75F) << channel;
    }
    material->Dispose();
}

TEST_F(FakeCubeTest, ShowingABlockAgainAllocatesNothing) {
    const Ref<FakeCube> shown = cube();
    const Ref<BaseBlockCatalogItemValueObject> plain = Block(PLAIN_BLOCK);
    // The first preview stays outside the count, since it may have to allocate its buffers.
    shown->ShowCatalogItemPreview(plain);
    const int64_t before = CountedAllocationsOnThisThread();
    for (int32_t round = 0; round < 10; ++round) {
        // Even rounds pass a colour and odd ones none, so both ways of choosing the shades are
        // covered, and so is the change between them.
        shown->ShowCatalogItemPreview(plain, round % 2 ? FakeCube::NO_COLOR : 0x3FA9F5);
    }
    EXPECT_EQ(CountedAllocationsOnThisThread(), before);
}

TEST_F(FakeCubeTest, APictureOfCubesInTheirOwnColoursAndInOthers) {
    const int32_t tiles[] = {PLAIN_BLOCK, DIRT_BLOCK, STONE_BLOCK, TALL_GRASS};
    double x = 20;
    for (const int32_t tile : tiles) {
        cube(x, 40)->ShowCatalogItemPreview(Block(tile));
        // The first row stands at x = 20, 140, 260 and 380: a cube's width and a gap of 20.
        x += SIZE + 20;
    }
    // The second row has no blocks: these cubes are given a colour alone.
    cube(20, 180)->setEmptyColor(0xFF6B57);
    cube(140, 180)->setEmptyColor(0x5CCB3A);
    cube(260, 180)->setEmptyColor(0xFFFFFF);
    frames(2);
    save("fakecube-blocks");
    // The four tiles have the indices 0 to 3, so 5 is the second cube of the lower row. Even
    // without a block it has three faces.
    EXPECT_EQ(cubes[5]->batch()->pNumQuads, 3);
}

}  // namespace
}  // namespace tl::test
