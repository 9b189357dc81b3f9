// A cell of the editors' item bar: a tap on a selected sound or conveyor block opens the small picker on the block's
// family and a chosen member takes the selected entry's place; a player's own prefab is drawn from its voxels, once,
// into the cell; a world music's name stands on a backing as wide as the name. The prefab's picture in
// build/screens/tools-item-bar-prefab.png.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ToolsSceneFixture.h"
#include "base/Json.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/itemlist/ItemListItemInfo.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"
#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/commonui/ui/itemselector/EditorBaseItemSelectorItemRenderer.h"
#include "client/commonui/ui/picker/GenericPickerSmall.h"
#include "client/commonui/ui/picker/IPickerType.h"
#include "client/config/PrefabAreaConfig.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/online/catalogs/CameraCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldMusicCatalogItemCollection.h"
#include "client/online/catalogs/liveops/BundleCatalogItemCollection.h"
#include "client/utils/voxel/formats/prefabs/PrefabParserV3.h"
#include "client/utils/voxel/managers/WorldPrefabChunkManager.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "platform/Clock.h"
#include "plovettecustom/display/Scale9Image.h"
#include "plovettecustom/text/TextField.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {
namespace {

// Sets up small stand-alone layouts, one texture and a HUD with a picker, then binds a single cell
// to entries, taps it and reads the outcome from the picker, the bar and the cell. A tap goes from
// the cell to the HUD's small picker, and a value chosen there comes back as the bar's selected
// entry. bind() must come before the cell is touched, since it creates it. The picker's related
// entry is static, so it is shared beyond one picker.
constexpr const char* PICKER_LAYOUT = "item_bar_cell_test_picker_json_sprite";
// Serves both as the texture id written into the layouts and as the name of the texture that SetUp
// registers; the two must agree.
constexpr const char* SWATCH = "item_bar_cell_test_swatch";
// Must be at least the number of members in a family under test, which is two.
constexpr int32_t PICKER_CELLS = 4;
constexpr int32_t WORLD_PREFAB_GROUP = 2;
// The blocks stacked by towerPrefab(), and so the number that BlocksIn() must find again in the
// cell's voxel world.
constexpr int32_t TOWER_HEIGHT = 3;

/// The HUD part that holds the small picker's strip.
class PickerStrip final : public DynamicSprite {
public:
    // Must be the id under which SetUp registers PickerDocument().
    std::optional<std::string> resourceId() const override { return std::string(PICKER_LAYOUT); }
};

// Broken JSON is reported with its text as a non-fatal failure and gives an empty Value, so the
// caller still gets something to return.
Value Parsed(const std::string& json) {
    auto parsed = ParseJson(json);
    EXPECT_TRUE(parsed.ok()) << json;
    return parsed.ok() ? parsed.value() : Value();
}

/// A cell with the parts that previews need: the image container and the render-to-texture image.
Value CellDocument() {
    // The raw string is cut open wherever the swatch's id goes in. The names are what the code and
    // the tests look parts up by, so they cannot be changed freely. The counter's text and its
    // backing start with the same centre: 2 + 68 / 2 = 36 and 4 + 64 / 2 = 36.
    return Parsed(R"({"children": [{"type": "container", "name": "image_container", "children": [
        {"type": "render-to-texture-image", "name": "render_to_texture_image",
         "image": {"type": "image", "name": "render_to_texture_image_picture", "x": 0, "y": 0,
                   "forceWidth": 72, "forceHeight": 72}}]},
        {"type": "9-slice-image", "name": "limit_counter_background", "texture": ")" +
                  std::string(SWATCH) + R"(", "x": 4, "y": 52, "width": 64, "height": 18},
        {"type": "9-slice-image", "name": "limit_counter_background_frame", "texture": ")" +
                  std::string(SWATCH) + R"(", "x": 4, "y": 52, "width": 64, "height": 18},
        {"type": "textfield", "name": "limit_counter", "x": 2, "y": 52, "width": 68, "height": 18}]})");
}

/// A strip of a few cells, each an icon and a frame.
Value PickerDocument() {
    std::string cells;
    // Names count from 1, so the first cell has small_picker_1_container, small_picker_1_icon and
    // small_picker_1_frame. The comma is written before every cell but the first, which keeps the
    // list valid JSON.
    for (int32_t index = 1; index <= PICKER_CELLS; ++index) {
        const std::string cell = "small_picker_" + std::to_string(index) + "_";
        cells += std::string(cells.empty() ? "" : ",") + R"({"type": "container", "name": ")" + cell +
                 R"(container", "children": [{"type": "image", "name": ")" + cell + R"(icon", "texture": ")" + SWATCH +
                 R"("}, {"type": "image", "name": ")" + cell + R"(frame", "texture": ")" + SWATCH +
                 R"(", "visible": false}]})";
    }
    // The closing brackets at the end shut the list, then the small_picker container, then the
    // document.
    return Parsed(R"({"children": [{"type": "container", "name": "small_picker", "children": [
        {"type": "button", "name": "small_picker_reset_button", "texture": ")" +
                  std::string(SWATCH) + R"("},
        {"type": "list", "name": "small_picker_actions_list", "horizontal": true, "children": [)" +
                  cells + "]}]}]}");
}

template <class Catalog>
void LoadCatalogue(const Catalog& catalog, const std::string& file) {
    // The path is relative, so the tests have to run from the directory that holds content.
    std::ifstream in("content/catalogues/" + file);
    std::stringstream text;
    text << in.rdbuf();
    catalog->LoadFromObject(ParseJson(text.str()).value(), std::nullopt);
}

// The content is set by hand right after the resource is registered, so the layout is there
// without any loading.
void AddDocument(const std::string& id, const Value& document) {
    ResourceManager::GetInstance()->AddDynamicResource(id, std::nullopt, "json")->setContent(document);
}

class ItemBarCellTest : public test::ToolsSceneFixture {
protected:
    void SetUp() override {
        test::ToolsSceneFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // The families' members come from the bundles and the named music from the music
        // catalogue, so both are loaded before a cell is bound.
        LoadCatalogue(CatalogsModel::pBundleCatalog, "bundles.json");
        LoadCatalogue(CatalogsModel::pCameraCatalog, "cameraConfig.json");
        LoadCatalogue(CatalogsModel::pWorldMusicCatalog, "worldMusic.json");
        // Registered before the strip and the cell are created, so that their layout ids already
        // lead to a document.
        AddDocument(EditorBaseItemSelectorItemRenderer::LAYOUT, CellDocument());
        AddDocument(PICKER_LAYOUT, PickerDocument());
        Ref<Texture> swatch = Texture::fromColor(40, 40, 0xFFFFFF, 1);
        swatch->name = SWATCH;
        ResourceManager::GetInstance()
            ->AddDynamicResource(SWATCH, std::nullopt, "plovette-texture")
            ->setContent(Value(swatch));
        hud = New<ArenaCreatorHUD>(Ref<GameScene>(scene));
        strip = New<PickerStrip>();
        hud->pColorPickerSmallDisplayer = New<GenericPickerSmall>(strip);
        // The HUD is handed to the scene last, once its picker is in place.
        scene->pHud = hud;
    }

    // The cell goes first, while the bar and the HUD it works with still exist. The scene then
    // lets go of the HUD before the picker and the strip are disposed of, and the base fixture
    // ends last. The null checks cover a SetUp that stopped early.
    void TearDown() override {
        if (cell) {
            cell->Dispose();
        }
        if (scene) {
            scene->pHud = nullptr;
        }
        if (hud) {
            hud->pColorPickerSmallDisplayer->Dispose();
        }
        if (strip) {
            strip->Dispose();
        }
        test::ToolsSceneFixture::TearDown();
    }

    /// The bar's cell bound to the entry, as the bar's list binds one: made on first use, bound again after.
    Ref<EditorBaseItemSelectorItemRenderer> bind(const Ref<BaseItemSelectorItemData>& entry) {
        // One cell serves the whole test, so a second bind() goes through the same rebinding as a
        // recycled list cell. The bar is set before SetData, so it is known when the entry
        // arrives.
        if (!cell) {
            cell = New<EditorBaseItemSelectorItemRenderer>();
            cell->InitManually();
            cell->pItemSelector = Ref<BaseItemSelector>(bar);
        }
        // The cell takes a list record, not the entry itself, so the entry is wrapped as an Object
        // inside a Value.
        auto record = New<ItemListItemInfo>();
        record->pData = Value(Ref<Object>(entry));
        cell->SetData(record);
        return cell;
    }

    /// Selects the block of the pack in the bar and binds a cell to its entry.
    Ref<BaseItemSelectorItemData> selectBlock(const std::string& id) {
        const Ref<BaseBlockCatalogItemValueObject> block = CatalogsModel::pGameBlocksCatalog->GetValueObject(id);
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // The next line therefore has to cope with a null block.
        EXPECT_TRUE(block) << id;
        auto entry = New<BaseItemSelectorItemData>(block, block ? block->DefaultColors() : std::nullopt);
        bar->AddOrSelect(entry);
        // The cell gets the entry the bar reports as selected and not the local one, so a tap
        // counts as a tap on the selected entry even if the bar kept an entry it already had.
        bind(bar->selectedItem());
        return bar->selectedItem();
    }

    const Ref<GenericPickerSmall>& picker() const { return hud->pColorPickerSmallDisplayer; }

    /// A prefab of the player, cut from a tower of stone that stood on the meadow.
    Ref<UserPrefabValueObject> towerPrefab() {
        // With a height of 3 the blocks stand at y 2, 3 and 4 of the column x 3, z 3. A second
        // call puts the same blocks in the same cells, so it cuts an equal tower.
        for (int32_t level = 0; level < TOWER_HEIGHT; ++level) {
            test::PutBlock(chunks(), 3, 2 + level, 3, test::STONE_BLOCK);
        }
        const Result<Bytes> bytes = PrefabParserV3().Export(chunks(), PrefabAreaConfig(0, 0, 0, 8, 1));
        EXPECT_TRUE(bytes.ok());
        auto prefab = New<UserPrefabValueObject>();
        // The same layout for every prefab made here, which the test of the reused voxel world
        // depends on.
        prefab->LayoutId = "prefab_layout_01";
        prefab->ActualContentGroup = WORLD_PREFAB_GROUP;
        // Names the format of the parser whose Export wrote the bytes; the two have to change
        // together.
        prefab->ChunkDataVersion = PrefabParserV3::VERSION;
        if (bytes.ok()) {
            prefab->ChunkData = bytes.value();
        }
        return prefab;
    }

    // Walks the whole volume and counts every tile that is not 0, so a stray voxel anywhere raises
    // the number. A world of 8 by 8 by 8 takes 512 reads.
    static int32_t BlocksIn(ChunkManager& voxels) {
        const VoxelConfig& config = *voxels.pVoxelsConfig;
        int32_t blocks = 0;
        for (int32_t x = 0; x < config.pVoxelsPerWidth; ++x) {
            for (int32_t y = 0; y < config.pVoxelsPerHeight; ++y) {
                for (int32_t z = 0; z < config.pVoxelsPerDepth; ++z) {
                    blocks += voxels.GetVoxelInTile(x, y, z) != 0 ? 1 : 0;
                }
            }
        }
        return blocks;
    }

    // Null until SetUp has got past the base fixture; the cell stays null until the first bind().
    Ref<ArenaCreatorHUD> hud;
    Ref<PickerStrip> strip;
    Ref<EditorBaseItemSelectorItemRenderer> cell;
};

TEST_F(ItemBarCellTest, ATapOnASelectedFamilyBlockOpensItsFamilyAndTheChosenMemberTakesItsPlace) {
    struct Row {
        const char* block;
        const char* member;
        int32_t type;
    };
    for (const Row& row : {Row{"block_music_drum", "block_music_bell", GenericPickerSmall::TYPE_SOUND},
                           Row{"block_conveyor", "block_conveyor_fast", GenericPickerSmall::TYPE_CONVEYOR}}) {
        SCOPED_TRACE(row.block);
        const Ref<BaseItemSelectorItemData> selected = selectBlock(row.block);
        cell->FakeTap();
        ASSERT_TRUE(picker()->IsVisible()) << "the family's picker opens";
        EXPECT_EQ(picker()->GetCurrentType(), row.type);
        // Compares the entry itself, not its block: the picker must hold the very entry that was
        // tapped in order to replace it.
        EXPECT_EQ(GenericPickerSmall::pRelatedItemData, selected);
        const Ref<IPickerType>& family = picker()->currentType();
        ASSERT_EQ(family->GetCurrentValuesLength(), 2) << "both members of the bundle";
        // Read before the choice, so the comparison below can tell a replacement from an addition.
        const size_t entries = bar->entries().size();
        // Counts from 0, so 1 is the second of the two members, the one named in the row.
        family->ValueSelected(1);
        const auto chosen = As<BaseBlockCatalogItemValueObject>(bar->selectedItem()->pData);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->Id, row.member);
        EXPECT_EQ(bar->entries().size(), entries) << "the member replaced the entry, it was not added beside it";
        cell->FakeTap();
        // Leaves the picker closed whatever the tap before it did, so the next row's check that it
        // is visible speaks for that row's own tap.
        picker()->Hide();
    }
}

TEST_F(ItemBarCellTest, ASecondTapOnTheSameEntryClosesTheFamilyPicker) {
    selectBlock("block_music_drum");
    cell->FakeTap();
    ASSERT_TRUE(picker()->IsVisible());
    // The tap that opened the picker now closes it, and the static link to the entry must be
    // cleared with it.
    cell->FakeTap();
    EXPECT_FALSE(picker()->IsVisible());
    EXPECT_FALSE(GenericPickerSmall::pRelatedItemData);
}

TEST_F(ItemBarCellTest, APlayersOwnPrefabIsMeshedFromItsVoxelsAndDrawnOnce) {
    const Ref<UserPrefabValueObject> prefab = towerPrefab();
    bind(New<BaseItemSelectorItemData>(prefab));
    // Read straight after bind(), with no frame in between, so the voxels must be filled while the
    // entry is being set.
    const Ref<WorldPrefabChunkManager>& voxels = cell->previewChunks();
    ASSERT_TRUE(voxels) << "the cell keeps a voxel world of the prefab's layout";
    EXPECT_EQ(BlocksIn(*voxels), TOWER_HEIGHT);
    EXPECT_TRUE(prefab->PrefabVoxelComposition) << "the voxels read once stay on the record";
    const Ref<RenderToTextureHandler>& preview = cell->renderToTexture();
    ASSERT_TRUE(preview);
    // Several frames, since a single one could not tell a preview drawn once from one drawn again
    // each time.
    for (int32_t frame = 0; frame < 3; ++frame) {
        cell->Update(Clock::ProcessMs(), test::PlaySceneWorld::FRAME_MS);
        world.frame();
    }
    EXPECT_FALSE(preview->pCanRender) << "drawn once, not every frame";
    const Ref<Bitmap> picture = preview->bitmapData();
    ASSERT_TRUE(picture);
    test::SaveScreen("tools-item-bar-prefab", *picture);

    // Another prefab of the same layout is meshed in the same voxel world, which holds only the new prefab.
    const WorldPrefabChunkManager* before = voxels.get();
    // A new record with the same layout id. The former world is remembered as a plain pointer
    // because the variable above may refer to the cell's own field, which would then be compared
    // with itself.
    bind(New<BaseItemSelectorItemData>(towerPrefab()));
    EXPECT_EQ(cell->previewChunks().get(), before);
    EXPECT_EQ(BlocksIn(*cell->previewChunks()), TOWER_HEIGHT);
}

// A music's name is its counter: the backing takes the name's drawn width and the padding, centred on the name.
TEST_F(ItemBarCellTest, AMusicsNameStandsOnABackingAsWideAsTheName) {
    const Ref<BaseCatalogItemValueObject> music =
        CatalogsModel::pWorldMusicCatalog->GetBaseValueObject("music_robot_boogie");
    ASSERT_TRUE(music);
    bind(New<BaseItemSelectorItemData>(music));
    const Ref<TextField> name = cell->GetComponentByName<TextField>("limit_counter");
    const Ref<Scale9Image> backing = cell->GetComponentByName<Scale9Image>("limit_counter_background");
    ASSERT_TRUE(name && backing);
    ASSERT_TRUE(name->visible() && backing->visible());
    // The padding is scaled by the screen's scale, as the widths it is compared with are those
    // drawn on the screen.
    const double padding = EditorBaseItemSelectorItemRenderer::LIMIT_COUNTER_BACKGROUND_DOUBLE_PADDING *
                           ApplicationStateHandler::ScreenMinScale();
    const double drawn = name->realTextWidth();
    // Keeps the next check meaningful: if no text were drawn, a backing of the padding's width
    // alone would pass it.
    ASSERT_GT(drawn, padding) << "a name of a dozen letters is wider than the padding";
    // With a name drawn 100 wide and a padding of 20, the backing must be 120, give or take 1 for
    // rounding.
    EXPECT_NEAR(backing->width(), drawn + padding, 1);
    EXPECT_NEAR(backing->x() + backing->width() / 2, name->x() + name->width() / 2, 1) << "centred on the name";
}

}  // namespace
}  // namespace tl
