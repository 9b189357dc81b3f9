// The choice overlay through its layout and real taps: how it lays its tiles out, how a tap is tested against the
// lock that a tile shows, and how it closes with a choice, without one, and when the framework removes it.
#include <gtest/gtest.h>

#include <algorithm>

#include "MenusFixture.h"
#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayEditorShops.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/scroll/ItemListScrollProvider.h"
#include "client/commonui/popups/NotEnoughLevelPopup.h"
#include "client/commonui/ui/browser/configuration/specific/BrowserUserContentConfiguration.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/online/catalogs/liveops/UserLevelsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/CategoryCatalogItemValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"
#include "support/CountedAllocations.h"

namespace tl::test {
namespace {

// The tile size and the gap that the layout test expects: the lower row starts 100 + 10 = 110
// below the upper one, and an odd count shifts it by 100 / 2 = 50.
constexpr double TILE = 100;
constexpr double GAP = 10;

// Runs overlays over small catalogs that each test loads for itself. The user starts at level 1,
// so a rule such as "level:5" locks its tile until a test raises the level.
class ChoiceOverlayTest : public MenusFixture {
protected:
    void SetUp() override {
        MenusFixture::SetUp();
        GameModels::pUser = New<UserModel>();
        GameModels::pUser->Progression->Level = 1;
        // The notice that a tap on a locked tile opens needs a layout of its own, and a plain text
        // popup will do for it.
        addDocument("jsonsprite.not_enough_level_json_sprite", ParseJson(TEST_TEXT_POPUP_LAYOUT).value());
    }
    // The user is cleared only after the base fixture has gone, since tiles that are still up look
    // to its progression for their locks.
    void TearDown() override {
        MenusFixture::TearDown();
        GameModels::pUser = nullptr;
    }
    static std::vector<std::string> Shown(const std::vector<Ref<ChoiceOverlayItemRenderer>>& tiles) {
        std::vector<std::string> ids;
        for (const auto& tile : tiles) {
            ids.push_back(tile->category()->Id);
        }
        return ids;
    }
};

TEST_F(ChoiceOverlayTest, TilesLieInOneRowUpToThreeAndInTwoCentredRowsFromFourTheOddLowerRowShiftedByHalfATile) {
    // One case of the table: how many tiles the menu has, how many of them lie in the upper row,
    // and whether the list can be dragged.
    struct Row {
        int32_t tiles;
        int32_t upper;
        bool draggable;
    };
    // Up to three tiles share one row. From four on the upper row takes half, rounded up: 5 gives
    // 3 over 2, and 9 gives 5 over 4. Of these counts only nine needs scrolling.
    const Row rows[] = {{1, 1, false}, {2, 2, false}, {3, 3, false}, {4, 2, false}, {5, 3, false},
                        {6, 3, false}, {7, 4, false}, {8, 4, false}, {9, 5, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tiles);
        loadCategories(Tiles("test_menu", row.tiles));
        const Ref<ChoiceOverlayBasePopup> overlay = openOverlay(New<TestMenu>(nullptr, nullptr, 0));
        ASSERT_TRUE(overlay);
        const std::vector<Ref<ChoiceOverlayItemRenderer>> tiles = overlay->tiles();
        ASSERT_EQ(static_cast<int32_t>(tiles.size()), row.tiles);
        // The first tile always lies in the upper row, so the tiles that share its y are the whole
        // of that row.
        const double top = tiles.front()->y();
        const auto upper = std::count_if(tiles.begin(), tiles.end(), [top](const auto& t) { return t->y() == top; });
        EXPECT_EQ(upper, row.upper);
        // The tile at index row.upper is the first of the lower row. With 5 tiles that is
        // tiles[3], expected at x 50 and 110 below the top; with 4 it is tiles[2] at x 0.
        if (row.tiles > row.upper) {
            const bool odd = row.tiles % 2 == 1;
            EXPECT_EQ(tiles[row.upper]->x(), odd ? TILE / 2 : 0) << "the lower row's first tile";
            EXPECT_EQ(tiles[row.upper]->y(), top + TILE + GAP);
        }
        // The tiles' box is centred on the stage.
        const Rectangle first = tiles.front()->getBounds(tiles.front()->stage());
        const Rectangle last = tiles[row.upper - 1]->getBounds(tiles.front()->stage());
        // From the left edge of the row's first tile to the right edge of its last, halved, gives
        // the row's middle. 512 is half of a stage 1024 wide.
        EXPECT_NEAR((first.x + last.x + last.width) / 2, 512, 1);
        EXPECT_EQ(!overlay->pItemList()->scrollProvider()->pLockedScroll, row.draggable);
        popups->RemoveAll();
        settle(2);
    }
}

TEST_F(ChoiceOverlayTest, AnOutsideTapDismissesAndReopensTheParentOverlayWhileAChoiceReopensNothing) {
    loadCategories(Tiles("test_menu", 2));
    auto parent = New<TestMenu>(nullptr, nullptr, 0);
    // The second argument is the overlay to return to. Only the child is opened here, so the
    // parent can come on screen only by being reopened.
    auto child = New<TestMenu>(nullptr, parent, 0);
    ASSERT_TRUE(openOverlay(child));
    // A point far down in the right corner, away from the centred tiles, so the tap counts as
    // outside them.
    tapAt(1000, 740);
    settle(60);
    EXPECT_EQ(child->dismissed, 1);
    Ref<ChoiceOverlayBasePopup> shown = As<ChoiceOverlayBasePopup>(popups->GetCurrent());
    ASSERT_TRUE(shown) << "the parent came back";
    EXPECT_EQ(shown->configuration(), parent);

    // The parent's own tile: chosen, it runs only after the exit, and nothing is reopened.
    tapTile(shown->tiles().at(1));
    EXPECT_TRUE(parent->executed.empty()) << "not before the exit has finished";
    settle(60);
    EXPECT_EQ(parent->executed, std::vector<std::string>{"tile_2"});
    // A choice is not a dismissal: the parent's counter stays at 0 although its overlay has
    // closed.
    EXPECT_EQ(parent->dismissed, 0);
    EXPECT_EQ(popups->GetCurrent(), nullptr);
}

TEST_F(ChoiceOverlayTest, AnOverlayThatKeepsOutsideTapsStaysAndRemovingAllPopupsRunsNeitherDismissNorChoice) {
    loadCategories(Tiles("test_menu", 3));
    auto menu = New<TestMenu>(nullptr, nullptr, 0);
    menu->outsideCloses = false;
    ASSERT_TRUE(openOverlay(menu));
    tapAt(1000, 740);
    settle(20);
    EXPECT_TRUE(As<ChoiceOverlayBasePopup>(popups->GetCurrent()));

    // A tile chosen, then every popup removed before its exit ends: the choice never runs.
    tapTile(As<ChoiceOverlayBasePopup>(popups->GetCurrent())->tiles().front());
    // The exit that would have run the choice is cut short here. The 60 frames after it are as
    // long as other tests need for a choice to run, so an empty list means that it was dropped and
    // not merely late.
    popups->RemoveAll();
    settle(60);
    EXPECT_TRUE(menu->executed.empty());
    EXPECT_EQ(menu->dismissed, 0);
}

TEST_F(ChoiceOverlayTest, AChosenTileDispatchesItsGameActionAtOnce) {
    Value rows = Tiles("test_menu", 1);
    // This id is tied to a game action; tile_1 beside it is an ordinary tile.
    rows.set("choice_overlay_vehicle_shop_blocks", Value::MakeMap({{"Id", "choice_overlay_vehicle_shop_blocks"},
                                                                   {"UniqueId", 50},
                                                                   {"Owners", Value::MakeList({Value("test_menu")})},
                                                                   {"ShopOrder", 0}}));
    loadCategories(rows);
    int32_t heard = 0;
    // Kept in a variable because Unregister needs the same observer again. It holds a reference to
    // the local counter and the action is static, so it has to be taken off before the test ends.
    const GameAction::Observer observer = [&heard](const Ref<GameAction>&, const Value&) {
        ++heard;
    };
    GameAction::CHOICE_OVERLAY_BLOCKS->Register(observer);
    auto menu = New<TestMenu>(nullptr, nullptr, 0);
    const Ref<ChoiceOverlayBasePopup> overlay = openOverlay(menu);
    tapTile(overlay->GetItemRendererOption("choice_overlay_vehicle_shop_blocks"));
    // Checked right after the tap, with no wait for the exit. The configuration's own
    // ExecuteChoice comes later, which is why the last check follows settle(60).
    EXPECT_EQ(heard, 1);
    GameAction::CHOICE_OVERLAY_BLOCKS->Unregister(observer);
    settle(60);
    EXPECT_EQ(menu->executed, std::vector<std::string>{"choice_overlay_vehicle_shop_blocks"});
}

TEST_F(ChoiceOverlayTest, ALevelLockedTileShowsItsLevelAndOpensTheLockNoticeOverTheOverlay) {
    Value rows = Tiles("test_menu", 2);
    // Replaces the plain tile_2 with one that needs level 5. The user is at level 1, so it is
    // locked.
    rows.set("tile_2", Value::MakeMap({{"Id", "tile_2"},
                                       {"UniqueId", 2},
                                       {"Owners", Value::MakeList({Value("test_menu")})},
                                       {"ShopOrder", 2},
                                       {"BuyRules", "level:5"},
                                       {"BackgroundColor", 0x123456}}));
    loadCategories(rows);
    auto menu = New<TestMenu>(nullptr, nullptr, 0);
    const Ref<ChoiceOverlayBasePopup> overlay = openOverlay(menu);
    const Ref<ChoiceOverlayItemRenderer> locked = overlay->GetItemRendererOption("tile_2");
    ASSERT_TRUE(locked);
    EXPECT_TRUE(locked->lockShown());
    // While the lock is on, the background has the colour for locked tiles and not the row's own
    // 0x123456, which returns when the lock goes.
    EXPECT_EQ(locked->GetComponentByName<DisplayObject>("background")->color(),
              ChoiceOverlayItemRenderer::LOCKED_BACKGROUND);
    EXPECT_EQ(locked->GetComponentByName<TextField>("locked_label")->text(), "5");
    tapTile(locked);
    settle(40);
    EXPECT_TRUE(As<NotEnoughLevelPopup>(popups->GetCurrent())) << "the lock notice is on top";
    EXPECT_TRUE(menu->executed.empty());
    // The overlay and the notice: a tap on a locked tile starts no exit, so the player can choose
    // again once the notice is closed.
    EXPECT_EQ(popups->activePopups().size(), 2u) << "the overlay stays";

    // Levelling up while the overlay shows it takes the lock away at once.
    popups->RemoveCurrent(true);
    // Level 5 is exactly what "level:5" asks for, so reaching the level is enough. No frame runs
    // before the checks, which means that the open tile follows the change itself.
    GameModels::pUser->Progression->OnLevelChanged(5);
    EXPECT_FALSE(locked->lockShown());
    EXPECT_EQ(locked->GetComponentByName<DisplayObject>("background")->color(), 0x123456u);
}

// A creation tile shows the lock of its kind's build category; its tap obeys that lock too, not its own rules.
TEST_F(ChoiceOverlayTest, ACreationTileIsTappedAgainstTheBuildCategorysLockThatItShows) {
    Value rows = Value::MakeMap();
    // The owner is "elsewhere", so this category gets no tile in the menu. It is in the catalog
    // only to lend its rule, level 7, to the creation tile.
    rows.set("choice_overlay_build_new_world", Value::MakeMap({{"Id", "choice_overlay_build_new_world"},
                                                               {"UniqueId", 1},
                                                               {"Owners", Value::MakeList({Value("elsewhere")})},
                                                               {"BuyRules", "level:7"}}));
    // Has no BuyRules of its own. A tap tested against this row alone would go through at level 1,
    // and that is the mistake the test guards against.
    rows.set("choice_overlay_game_content_use_new_world",
             Value::MakeMap({{"Id", "choice_overlay_game_content_use_new_world"},
                             {"UniqueId", 2},
                             {"Owners", Value::MakeList({Value("test_menu")})}}));
    loadCategories(rows);
    auto menu = New<TestMenu>(nullptr, nullptr, 0);
    const Ref<ChoiceOverlayBasePopup> overlay = openOverlay(menu);
    const Ref<ChoiceOverlayItemRenderer> tile =
        overlay->GetItemRendererOption("choice_overlay_game_content_use_new_world");
    ASSERT_TRUE(tile);
    EXPECT_TRUE(tile->lockShown());
    tapTile(tile);
    settle(60);
    EXPECT_TRUE(menu->executed.empty()) << "its own rules would let it through";
    EXPECT_TRUE(As<NotEnoughLevelPopup>(popups->GetCurrent()));
}

TEST_F(ChoiceOverlayTest, DisabledTilesAreHalfSeenAndIgnoreTapsAndCheckMarksShowOnlyOnTheirTiles) {
    loadCategories(Tiles("test_menu", 3));
    const auto* list = CatalogsModel::pItemCategoryCatalog->GetCategoriesByOwner("test_menu");
    ASSERT_TRUE(list);
    auto menu = New<TestMenu>(nullptr, nullptr, 0);
    // The configuration may hand over a null among the disabled categories, and below a checked
    // category that has no tile in this menu. Neither may upset the overlay or mark a wrong tile.
    menu->disabled = {(*list)[0], nullptr};
    menu->checked = {(*list)[2], CategoryCatalogItemValueObject::Create("elsewhere", "", {}, {}, 1)};
    const Ref<ChoiceOverlayBasePopup> overlay = openOverlay(menu);
    const std::vector<Ref<ChoiceOverlayItemRenderer>> tiles = overlay->tiles();
    EXPECT_EQ(Shown(tiles), (std::vector<std::string>{"tile_1", "tile_2", "tile_3"}));
    EXPECT_EQ(tiles[0]->alpha(), ChoiceOverlayItemRenderer::DISABLED_ALPHA);
    EXPECT_EQ(tiles[1]->alpha(), 1);
    // The second tile is in neither list, so it shows what a tile looks like untouched: fully
    // opaque and without a mark.
    EXPECT_FALSE(tiles[1]->checkMarkShown());
    EXPECT_TRUE(tiles[2]->checkMarkShown());
    tapTile(tiles[0]);
    settle(60);
    EXPECT_TRUE(menu->executed.empty());
    EXPECT_TRUE(As<ChoiceOverlayBasePopup>(popups->GetCurrent()));
}

TEST_F(ChoiceOverlayTest, OnlyATileOfAVipChoiceShowsTheVipMarkOnceItsPictureHasArrived) {
    loadCategories(Tiles("test_menu", 3));
    const auto* list = CatalogsModel::pItemCategoryCatalog->GetCategoriesByOwner("test_menu");
    ASSERT_TRUE(list);
    (*list)[1]->Vip = true;
    // The mark's picture arrives after the tiles are filled, as a picture loaded from the pack does.
    const Ref<Resource> mark =
        ResourceManager::GetInstance()->AddDynamicResource("tooltip_icon_vip", std::nullopt, "plovette-texture");
    // The resource is registered but still empty when the overlay opens. The tiles are filled
    // without the picture and have to take it up when setContent delivers it.
    const Ref<ChoiceOverlayBasePopup> overlay = openOverlay(New<TestMenu>(nullptr, nullptr, 0));
    mark->setContent(Value(Texture::fromColor(8, 8, 0xFFCC00, 1)));
    settle(60);
    const std::vector<Ref<ChoiceOverlayItemRenderer>> tiles = overlay->tiles();
    ASSERT_EQ(tiles.size(), 3u);
    // Only the second category was set to Vip, so the arrival of the picture must not put the mark
    // on its neighbours.
    EXPECT_FALSE(tiles[0]->vipMarkShown());
    EXPECT_TRUE(tiles[1]->vipMarkShown());
    EXPECT_FALSE(tiles[2]->vipMarkShown());
}

TEST_F(ChoiceOverlayTest, AConfigurationThatOverridesNothingShowsAnEmptyMenuThatAnOutsideTapCloses) {
    loadCategories(Tiles("test_menu", 2));
    // The base class itself, with none of its methods overridden. Its defaults have to be enough
    // for an overlay that opens, shows no tiles, back button or shortcut, and can still be closed.
    auto bare = New<ChoiceOverlayConfiguration>(nullptr, nullptr, 0);
    const Ref<ChoiceOverlayBasePopup> overlay = openOverlay(bare);
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->popupName(), "ChoiceOverlayBasePopup.unknown");
    EXPECT_TRUE(overlay->tiles().empty());
    EXPECT_FALSE(overlay->pBackButton()->visible());
    EXPECT_FALSE(overlay->pShortcutContainer()->visible());
    tapAt(1000, 740);
    settle(60);
    EXPECT_EQ(popups->GetCurrent(), nullptr);
}

}  // namespace
}  // namespace tl::test

namespace tl::test {
namespace {

// The overlay's frame, once it has come in and while its tiles shine, makes no heap allocation.
TEST_F(ChoiceOverlayTest, ASteadyFrameWithAnOverlayOpenAllocatesNothing) {
    loadCategories(Tiles("test_menu", 9));
    auto menu = New<TestMenu>(nullptr, nullptr, 0);
    const Ref<ChoiceOverlayBasePopup> overlay = openOverlay(menu);
    ASSERT_TRUE(overlay);
    // 200 frames bring the overlay in and get the allocations of its opening over with. The count
    // is then compared across 120 frames in which nothing is tapped.
    settle(200);
    const int64_t before = CountedAllocations();
    settle(120);
    EXPECT_EQ(CountedAllocations() - before, 0);
}

}  // namespace
}  // namespace tl::test

namespace tl::test {
namespace {

// A creation tile counts the player's worlds against the level's allowance, until the level allows the most any does.
TEST_F(ChoiceOverlayTest, ACreationTileCountsCreationsAgainstTheLevelsAllowanceUntilItIsTheHighest) {
    // The catalog is static, so it is marked first and then loaded with two levels: level 1 allows
    // 3 worlds and level 2 allows 5, the most of any.
    CatalogsModel::pUserLevelsCatalog->MarkToRefresh();
    CatalogsModel::pUserLevelsCatalog->LoadFromObject(
        Value::MakeMap({{"1", Value::MakeMap({{"Id", "1"}, {"Xp", 0}, {"MaxArenas", 3}})},
                        {"2", Value::MakeMap({{"Id", "2"}, {"Xp", 100}, {"MaxArenas", 5}})}}),
        std::nullopt);
    Value rows = Value::MakeMap();
    // Again a category without a tile here; its "arenaQuantity" rule is what makes the creation
    // tile below count worlds.
    rows.set("choice_overlay_build_new_world", Value::MakeMap({{"Id", "choice_overlay_build_new_world"},
                                                               {"UniqueId", 1},
                                                               {"Owners", Value::MakeList({Value("elsewhere")})},
                                                               {"BuyRules", "arenaQuantity"}}));
    rows.set("choice_overlay_game_content_use_new_world",
             Value::MakeMap({{"Id", "choice_overlay_game_content_use_new_world"},
                             {"UniqueId", 2},
                             {"Owners", Value::MakeList({Value("test_menu")})}}));
    loadCategories(rows);
    GameModels::pUser->Progression->Setup(1, 0);
    // Two worlds against the 3 of level 1 give "2/3". One more is still allowed, so the tile has
    // no lock.
    GameModels::pUser->Content->SetCreatedContentOf(ContentGroup::CONTENT_GROUP_LEVEL->value, 2);
    const Ref<ChoiceOverlayBasePopup> overlay = openOverlay(New<TestMenu>(nullptr, nullptr, 0));
    const Ref<ChoiceOverlayItemRenderer> tile =
        overlay->GetItemRendererOption("choice_overlay_game_content_use_new_world");
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->quantityText(), "2/3");
    EXPECT_FALSE(tile->lockShown());

    popups->RemoveAll();
    settle(5);
    // At level 2 the allowance is 5, the highest in the catalog, so the text is empty and not
    // "2/5". The overlay was removed and is opened again, so its tiles are filled anew for this
    // level.
    GameModels::pUser->Progression->Setup(2, 100);
    const Ref<ChoiceOverlayBasePopup> again = openOverlay(New<TestMenu>(nullptr, nullptr, 0));
    EXPECT_EQ(again->GetItemRendererOption("choice_overlay_game_content_use_new_world")->quantityText(), "")
        << "no count once the level allows the most worlds of any level";
    // Leaves the static catalog empty, so that the two levels made up here do not reach other
    // tests.
    CatalogsModel::pUserLevelsCatalog->MarkToRefresh();
    CatalogsModel::pUserLevelsCatalog->LoadFromObject(Value::MakeMap(), std::nullopt);
}

// The robot editor uses parts and does not make them: its shop's part browser offers no new part, which the
// part browser of the menus does.
TEST_F(ChoiceOverlayTest, TheRobotEditorsShopOpensThePartsBrowserWithoutItsCreatePartShortcut) {
    const auto shop = New<ChoiceOverlayConfigurationVehicleShop>(nullptr, nullptr, false, 0);
    shop->ExecuteChoice(ChoiceOverlayConfigurationVehicleShop::CHOICE_ROBOT_PARTS);
    settle(5);
    const auto browser = As<BrowserBasePopup>(Ref<Object>(popups->GetCurrent()));
    ASSERT_TRUE(browser);
    // The configuration that the shop chose travels in the popup's parameters. It is read from
    // there, so the check concerns the object the browser was really opened with.
    const auto parts = As<BrowserRobotPartsConfiguration>(
        browser->pParams.get(BrowserBasePopup::PARAM_BROWSER_CONFIGURATION).asObject());
    ASSERT_TRUE(parts);
    EXPECT_FALSE(parts->shortcutTitle());
    // The same class built directly still has the shortcut, which shows that the shop leaves it
    // out for its own browser and the class does not lack it.
    EXPECT_TRUE(New<BrowserRobotPartsConfiguration>(nullptr)->shortcutTitle()) << "elsewhere the shortcut stays";
    popups->RemoveAll();
    settle(5);
}

}  // namespace
}  // namespace tl::test
