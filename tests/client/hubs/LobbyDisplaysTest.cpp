// The lobby's pedestals of catalogue items and its teaser portal on a real arena: what a pedestal stands and at what
// height, its turn through several items with each item's model and tooltip built once, and the teaser portal's
// picture, which gives way to a placeholder when the portal goes.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>

#include "base/Json.h"
#include "client/arena/ArenaTestWorld.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/meshes/GameContentPreviewMesh.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/SimpleVoxelMesh.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/lobby/LobbyGameContentTriggerWorldItemBehaviors.h"
#include "client/game/components/worlditems/lobby/ui/LobbyTriggerTooltip.h"
#include "client/game/components/worlditems/portals/LobbyFakePortalWorldItemBehavior.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/WorldItemCatalogItemCollection.h"
#include "client/online/catalogs/liveops/BundleCatalogItemCollection.h"
#include "client/online/catalogs/liveops/VipProductsCatalogItemCollection.h"
#include "client/playscene/PlaySceneTestWorlds.h"
#include "client/playscene/PlaySceneWorld.h"
#include "client/playscene/PlaygroundScene.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "engine3d/Texture3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/materials/ShaderFilters.h"
#include "platform/image/Bitmap.h"

namespace tl {
namespace {

using test::EnterPlayground;
using test::PlacedItem;
using test::PlaygroundScene;
using test::PlaySceneWorld;
using GameContent = LobbyGameContentTriggerWorldItemBehavior;

constexpr int32_t GROUND = 3;
constexpr const char* GAME_CONTENT_PEDESTAL = "world_item_lobby_game_content_preview";
constexpr const char* SALE_PEDESTAL = "world_item_lobby_game_content_on_sale";
constexpr const char* CHASSIS_PEDESTAL = "world_item_shop_content_preview";
constexpr const char* TEASER_PORTAL = "world_item_fake_portal";
constexpr const char* TEASER_TEXTURE = "texture.teaser_portal";
constexpr int32_t TEASER_EDGE = 4;
/// Frames of the stepped clock in a little more than a pedestal's turn of 5 s.
constexpr int32_t TURN_FRAMES = 320;
/// Frames within which the items' models and pictures have loaded.
constexpr int32_t LOAD_FRAMES = 600;

/// The pack's VIP products and the bundles they reward, once per program.
void LoadVipCatalogues() {
    static bool loaded = false;
    if (std::exchange(loaded, true)) {
        return;
    }
    auto load = [](const auto& catalog, const std::string& file) {
        std::ifstream in("content/catalogues/" + file);
        std::stringstream text;
        text << in.rdbuf();
        catalog->LoadFromObject(ParseJson(text.str()).value(), std::nullopt);
    };
    load(CatalogsModel::pBundleCatalog, "bundles.json");
    load(CatalogsModel::pVipProductsCatalog, "vipProducts.json");
}

class LobbyDisplaysTest : public testing::Test {
protected:
    void SetUp() override {
        if (!world.hasGpu()) {
            GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
        }
        PlaygroundScene::WITH_PLAYER = true;
        for (const char* kind : {"world", "body", "mesh"}) {
            test::RegisterCompiledModels(kind);
        }
    }
    void TearDown() override {
        PlaygroundScene::WITH_PLAYER = false;
        if (mRenamed) {
            mRenamed->TriggerId = std::exchange(mOldTrigger, {});
        }
    }

    Ref<PlaygroundScene> Enter(std::vector<Ref<BaseVoxelMeshValueObject>> items) {
        Ref<UserArenaValueObject> record = test::FlatMeadow(GROUND - 1);
        record->ParsedMeshesData = std::move(items);
        return EnterPlayground(world, record);
    }

    /// Gives the pack's plain game-content pedestal another trigger id for this test.
    void TriggerPedestalWith(const std::string& trigger) {
        mRenamed = As<WorldItemCatalogItemValueObject>(
            CatalogsModel::pWorldItemsCatalog->GetBaseValueObject(GAME_CONTENT_PEDESTAL));
        ASSERT_TRUE(mRenamed);
        mOldTrigger = std::exchange(mRenamed->TriggerId, trigger);
    }

    /// Puts the own robot a few cells before a cell, facing it, so that the item there comes into view and loads.
    void LookAt(PlaygroundScene& scene, int32_t x, int32_t z) {
        constexpr int32_t BACK_CELLS = 6;
        const VoxelConfig& config = *scene.pArena->pChunkManager->pVoxelsConfig;
        const double grid = config.pGridSize;
        scene.Spawn(scene.pMainUserRobot, (x + 0.5) * grid + config.pOffsetTileXInUnits,
                    GROUND * grid + config.pOffsetTileYInUnits,
                    (z - BACK_CELLS + 0.5) * grid + config.pOffsetTileZInUnits, 0);
    }

    /// Runs frames until the condition holds, at most `limit`; whether it held.
    bool FramesUntil(const std::function<bool()>& done, int32_t limit = LOAD_FRAMES) {
        for (int32_t frame = 0; frame < limit && !done(); ++frame) {
            world.frame();
        }
        return done();
    }

    template <class T>
    static Ref<T> BehaviorAt(PlaygroundScene& scene, int32_t x, int32_t z, int32_t type) {
        const Ref<VoxelMeshObject> item = scene.pArena->GetMeshAt(x, GROUND, z);
        return item ? As<T>(item->GetBehaviorByType(type)) : nullptr;
    }

    PlaySceneWorld world;
    Ref<WorldItemCatalogItemValueObject> mRenamed;
    std::string mOldTrigger;
};

TEST_F(LobbyDisplaysTest, APedestalStandsItsItemAtTheHeightOfItsKind) {
    Ref<PlaygroundScene> scene =
        Enter({PlacedItem(SALE_PEDESTAL, 6, GROUND, 6, 2), PlacedItem(CHASSIS_PEDESTAL, 12, GROUND, 6)});
    ASSERT_TRUE(scene);
    const auto sale = BehaviorAt<GameContent>(*scene, 6, 6, BehaviorType::BEHAVIOR_WORLD_ITEM_LOBBY_GAME_CONTENT);
    const auto chassis = BehaviorAt<LobbySpecificGameContentTriggerWorldItemBehavior>(
        *scene, 12, 6, BehaviorType::BEHAVIOR_WORLD_ITEM_LOBBY_SPECIFIC_GAME_CONTENT);
    ASSERT_TRUE(sale && chassis);
    LookAt(*scene, 9, 6);
    ASSERT_TRUE(FramesUntil([&] { return sale->shownItem() && chassis->shownItem(); })) << "the models loaded";

    // The block on sale stands as one cube of its tile on the pedestal's block pivot.
    ASSERT_TRUE(sale->shownItem());
    EXPECT_EQ(sale->shownItem()->Id, "block_swirl");
    ASSERT_TRUE(sale->blockCube() && sale->shownNode());
    EXPECT_EQ(sale->blockCube()->block(), sale->shownItem());
    EXPECT_EQ(sale->shownNode()->name, GameContent::BLOCK_PIVOT_NAME);
    EXPECT_DOUBLE_EQ(sale->shownNode()->y(), GameContent::BLOCK_HEIGHT);
    EXPECT_TRUE(sale->previewTooltip()) << "the block has its preview tooltip";

    // The chassis stands as its default skin's model, at the height of items that are no block.
    ASSERT_TRUE(chassis->shownItem());
    EXPECT_EQ(chassis->shownItem()->Id, "body_hover");
    const auto model = As<GameContentPreviewMesh>(chassis->shownNode());
    ASSERT_TRUE(model);
    EXPECT_NE(model->item(), chassis->shownItem()) << "a body shows its default skin";
    EXPECT_DOUBLE_EQ(model->y(), GameContent::PREVIEW_HEIGHT);
    world.frames(30);
    world.save("hubs_pedestals");
}

TEST_F(LobbyDisplaysTest, TheMonthsExclusivesTakeTurnsAndEachIsBuiltOnce) {
    LoadVipCatalogues();
    TriggerPedestalWith(GameContent::EXCLUSIVE_OF_THE_MONTH);
    Ref<PlaygroundScene> scene = Enter({PlacedItem(GAME_CONTENT_PEDESTAL, 6, GROUND, 6, 2)});
    ASSERT_TRUE(scene);
    const auto pedestal = BehaviorAt<GameContent>(*scene, 6, 6, BehaviorType::BEHAVIOR_WORLD_ITEM_LOBBY_GAME_CONTENT);
    ASSERT_TRUE(pedestal);
    LookAt(*scene, 6, 6);
    ASSERT_TRUE(FramesUntil([&] { return static_cast<bool>(pedestal->shownItem()); })) << "the model loaded";
    // The pack's star exclusives: the jetpack chassis and the space sky, which stands as a small globe.
    ASSERT_EQ(pedestal->gameContents().size(), 2u);
    const Ref<BaseCatalogItemValueObject> first = pedestal->shownItem();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Id, "body_jetpack");
    const Ref<Pivot3D> firstNode = pedestal->shownNode();
    const Ref<LobbyTriggerTooltip> firstTooltip = pedestal->previewTooltip();

    world.frames(TURN_FRAMES);
    ASSERT_TRUE(pedestal->shownItem());
    EXPECT_EQ(pedestal->shownItem()->Id, "skydome_space");
    const auto globe = As<GameContentPreviewMesh>(pedestal->shownNode());
    ASSERT_TRUE(globe);
    EXPECT_TRUE(As<FakeVipPackageSkydomeCatalogItemValueObject>(globe->item())) << "a sky stands as a globe";
    EXPECT_FALSE(firstNode->parent()) << "the first item's model is taken off";

    world.frames(TURN_FRAMES);
    EXPECT_EQ(pedestal->shownItem(), first) << "the turn starts again";
    EXPECT_EQ(pedestal->shownNode(), firstNode) << "the model is reused";
    EXPECT_EQ(pedestal->previewTooltip(), firstTooltip) << "the tooltip is reused";
}

TEST_F(LobbyDisplaysTest, APedestalOfAnUnknownTriggerShowsNothing) {
    TriggerPedestalWith("no_such_display");
    Ref<PlaygroundScene> scene = Enter({PlacedItem(GAME_CONTENT_PEDESTAL, 6, GROUND, 6, 2)});
    ASSERT_TRUE(scene);
    const Ref<VoxelMeshObject> item = scene->pArena->GetMeshAt(6, GROUND, 6);
    ASSERT_TRUE(item);
    LookAt(*scene, 6, 6);
    ASSERT_TRUE(FramesUntil([&] { return item->pIsReady; })) << "the model loaded";
    const auto pedestal = BehaviorAt<GameContent>(*scene, 6, 6, BehaviorType::BEHAVIOR_WORLD_ITEM_LOBBY_GAME_CONTENT);
    ASSERT_TRUE(pedestal);
    EXPECT_FALSE(pedestal->shownItem());
    EXPECT_FALSE(pedestal->shownNode());
    EXPECT_FALSE(pedestal->previewTooltip());
}

TEST_F(LobbyDisplaysTest, TheTeaserPortalShowsTheSeasonsPictureUntilItGoes) {
    // The season's teaser picture, loaded, as the content server hands it over.
    const Ref<Texture3D> teaserPicture = New<Texture3D>(New<Bitmap>(TEASER_EDGE, TEASER_EDGE), "teaser");
    Ref<Resource> resource =
        ResourceManager::GetInstance()->AddDynamicResource(TEASER_TEXTURE, std::nullopt, "korvane-texture");
    ASSERT_TRUE(resource);
    resource->setContent(Value(teaserPicture));
    Ref<PlaygroundScene> scene = Enter({PlacedItem(TEASER_PORTAL, 6, GROUND, 6)});
    ASSERT_TRUE(scene);
    const auto teaser =
        BehaviorAt<LobbyFakePortalWorldItemBehavior>(*scene, 6, 6, BehaviorType::BEHAVIOR_WORLD_ITEM_TEASER_PORTAL);
    ASSERT_TRUE(teaser);
    LookAt(*scene, 6, 6);
    ASSERT_TRUE(FramesUntil([&] { return static_cast<bool>(teaser->material()); })) << "the picture is on";
    // The pack's sheet is a layered material, which draws the texture of its texture map.
    const auto material = As<Shader3D>(teaser->material());
    ASSERT_TRUE(material && material->filter<TextureMapFilter>());
    EXPECT_EQ(material->filter<TextureMapFilter>()->texture, teaserPicture) << "the sheet draws the season's picture";
    scene->pArena->RemoveGameObject(scene->pArena->GetMeshAt(6, GROUND, 6), true);
    EXPECT_EQ(material->filter<TextureMapFilter>()->texture, LobbyFakePortalWorldItemBehavior::PlaceholderTexture())
        << "the material no longer holds the released picture";
}

}  // namespace
}  // namespace tl
