// The themes picker through its layout and real taps: which themes its row offers, where a short or a long row
// stands, what a locked theme does, and that the opener hears of a pick or of the way back once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemListItemInfo.h"
#include "client/commonui/itemlist/scroll/ItemListScrollProvider.h"
#include "client/commonui/popups/NotEnoughLevelPopup.h"
#include "client/commonui/ui/themes/ThemesBarDisplayer.h"
#include "client/commonui/ui/themes/ThemesItemRenderer.h"
#include "client/commonui/ui/themes/ThemesListPicker.h"
#include "client/managers/resources/Resource.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/WorldThemesCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/popups/PopupsFixture.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

// Opens the themes picker over small hand-written layouts and a catalog filled by loadThemes, taps
// its cells and back button, and compares what the opener heard. The fixture's open() supplies the
// callbacks, which gather picks in picked and returns in backs for the whole test, across several
// pickers. Catalog and user are static state: they are set before a picker opens and cleared after
// it has gone. CELL and GAP repeat the cell width and the row padding written in the layouts, so
// they must change together.
constexpr double CELL = 100;
constexpr double GAP = 10;
constexpr double STAGE_WIDTH = 1024;

/// The picker's layout: the back button and a row as wide as the screen, of cells of 100 x 120 with gaps of 10.
constexpr const char* TEST_PICKER_LAYOUT = R"({"name": "themes", "forceWidth": 1024, "forceHeight": 768,
    "children": [{"type": "container", "name": "themes_container", "children": [
        {"type": "button", "name": "back_button", "x": 20, "y": 20, "width": 60, "height": 60},
        {"type": "item-list", "name": "themes_item_list", "x": 0, "y": 200, "width": 1024, "height": 130,
         "itemRenderer": "ThemesItemRenderer", "horizontal": true, "padding": 10}]}]})";

// The lock and the VIP icon are part of every cell, so tests ask whether they are visible, not
// whether they exist.
constexpr const char* TEST_CELL_LAYOUT = R"({"name": "cell", "forceWidth": 100, "forceHeight": 120, "children": [
    {"type": "quad", "name": "theme_background", "width": 100, "height": 120},
    {"type": "textfield", "name": "theme_name", "y": 90, "width": 100, "height": 30},
    {"type": "container", "name": "theme_lock_container", "x": 30, "y": 20, "children": [
        {"type": "textfield", "name": "theme_lock_level", "width": 40, "height": 30}]},
    {"type": "quad", "name": "theme_vip_icon", "width": 20, "height": 20}]})";

// Makes one catalog row. UniqueId is order + 1, so it starts at 1 and stays distinct as long as
// the orders are. BuyRules is left out altogether for a theme without a lock; the tests pass
// "level:4" or "vip" for the two kinds of lock.
Value Theme(const std::string& id, int32_t order, const std::string& group, const std::string& rules = "") {
    Value row = Value::MakeMap({{"Id", id},
                                {"UniqueId", order + 1},
                                {"Name", "KT_" + id},
                                {"ViewId", id},
                                {"ShopOrder", order},
                                {"Purchasable", true},
                                {"ContentGroup", group}});
    if (!rules.empty()) {
        row.set("BuyRules", rules);
    }
    return row;
}

class ThemesListPickerTest : public PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        useStage(STAGE_WIDTH, 768);
        GameModels::pUser = New<UserModel>();
        // Below the 4 that world_track asks for, which is what keeps that theme locked.
        GameModels::pUser->Progression->Level = 1;
        addDocument(ThemesItemRenderer::LAYOUT, ParseJson(TEST_CELL_LAYOUT).value());
        const Value picker = ParseJson(TEST_PICKER_LAYOUT).value();
        Ref<Resource> layout = addDocument(ThemesListPicker::RESOURCE_ID, picker);
        // As the manifest has it: the picker's layout depends on the cell's.
        layout->AppendDependencies({ThemesItemRenderer::LAYOUT});
        layout->setContent(picker);
        // The notice for a level lock needs its own layout, or the tap on a locked theme would
        // have nothing to show.
        addDocument("jsonsprite.not_enough_level_json_sprite", ParseJson(TEST_TEXT_POPUP_LAYOUT).value());
        Value rows = Value::MakeMap();
        rows.set("world_plain", Theme("world_plain", 0, "TYPE_ARENA"));
        // The home theme sits between the worlds in shop order, so a row that ignored the group
        // would show it in second place.
        rows.set("home", Theme("home", 1, "TYPE_HOME"));
        rows.set("world_track", Theme("world_track", 2, "TYPE_ARENA", "level:4"));
        rows.set("world_gold", Theme("world_gold", 3, "TYPE_ARENA", "vip"));
        loadThemes(rows);
    }
    // Popups are removed and given time to go while the user and the catalog are still there. The
    // catalog is then emptied for the next test, and the user is dropped last.
    void TearDown() override {
        popups->RemoveAll();
        settle(10);
        loadThemes(Value::MakeMap());
        PopupsFixture::TearDown();
        GameModels::pUser = nullptr;
    }
    // The rows given here replace the earlier ones, which the row-width test counts on: it loads 3
    // themes after 4 and expects a row of exactly 3.
    static void loadThemes(const Value& rows) {
        CatalogsModel::pWorldThemesCatalog->MarkToRefresh();
        CatalogsModel::pWorldThemesCatalog->LoadFromObject(rows, std::nullopt);
    }
    // A null group asks for all themes. The result is null if the popup on top is not a themes
    // picker, so callers assert on it before use. The callbacks capture the fixture, which is
    // sound because TearDown removes the popups first.
    Ref<ThemesListPicker> open(const Ref<ContentGroup>& group) {
        ThemesListPicker::Open(
            ThemesListPicker::ThemeChosen(
                [this](const Ref<WorldThemesCatalogItemValueObject>& theme) { picked.push_back(theme->Id); }),
            Callback<void()>([this] { ++backs; }), group);
        settle(30);
        const Ref<ThemesListPicker> shown = As<ThemesListPicker>(popups->GetCurrent());
        return shown;
    }
    // Reads the list's records instead of its cells, so themes scrolled out of sight are counted
    // too.
    static std::vector<std::string> Offered(const Ref<ThemesListPicker>& picker) {
        std::vector<std::string> ids;
        for (const Ref<ItemListItemInfo>& record : picker->bar()->pItemList->data()) {
            ids.push_back(As<WorldThemesCatalogItemValueObject>(record->pData.asObject())->Id);
        }
        return ids;
    }
    // Searches the cells now on show and returns null when the theme has none there. A cell may
    // hold no theme, so pTheme is tested before its Id is read.
    static Ref<ThemesItemRenderer> Cell(const Ref<ThemesListPicker>& picker, const std::string& id) {
        for (const Ref<ItemRenderer>& cell : picker->bar()->pItemList->visibleItems()) {
            const Ref<ThemesItemRenderer> theme = As<ThemesItemRenderer>(cell);
            if (theme && theme->pTheme && theme->pTheme->Id == id) {
                return theme;
            }
        }
        return nullptr;
    }
    void tapCell(const Ref<ThemesItemRenderer>& cell) {
        // A failed assertion here returns from this helper only; the calling test goes on.
        ASSERT_TRUE(cell);
        // Bounds are taken in stage coordinates, so the tap hits the middle of the cell on a
        // scaled stage as well.
        const Rectangle bounds = cell->getBounds(cell->stage());
        tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }

    // A list instead of the last id, so a pick reported twice shows up as two entries.
    std::vector<std::string> picked;
    int32_t backs = 0;
};

TEST_F(ThemesListPickerTest, TheRowOffersTheGroupsThemesInShopOrderOrEveryThemeWithoutAGroup) {
    const Ref<ThemesListPicker> worlds = open(ContentGroup::CONTENT_GROUP_LEVEL);
    ASSERT_TRUE(worlds);
    EXPECT_EQ(Offered(worlds), (std::vector<std::string>{"world_plain", "world_track", "world_gold"}));
    EXPECT_EQ(Cell(worlds, "world_track")->GetComponentByName<TextField>("theme_lock_level")->text(), "4");
    EXPECT_TRUE(Cell(worlds, "world_track")->GetComponentByName<DisplayObject>("theme_lock_container")->visible());
    EXPECT_FALSE(Cell(worlds, "world_plain")->GetComponentByName<DisplayObject>("theme_lock_container")->visible());
    EXPECT_TRUE(Cell(worlds, "world_gold")->GetComponentByName<DisplayObject>("theme_vip_icon")->visible());
    // The first picker must be gone before the second opens, or the popup on top could still be
    // the old one.
    popups->RemoveAll();
    settle(10);

    const Ref<ThemesListPicker> all = open(nullptr);
    ASSERT_TRUE(all);
    EXPECT_EQ(Offered(all), (std::vector<std::string>{"world_plain", "home", "world_track", "world_gold"}));
}

TEST_F(ThemesListPickerTest, ARowNarrowerThanTheStageIsCentredAndHeldWhileAWiderOneScrollsPastItsEnds) {
    // One stage size and theme count, with whether the row should fit and stand centred.
    struct Case {
        double stageWidth;
        double stageHeight;
        int32_t themes;
        bool centred;
    };
    // On the wide stage the layout grows by the height's scale and the picker stands in the stage's middle.
    const Case cases[] = {
        {STAGE_WIDTH, 768, 3, true}, {STAGE_WIDTH, 768, 12, false}, {1920, 1080, 3, true}, {1920, 1080, 20, false}};
    for (const Case& entry : cases) {
        SCOPED_TRACE(std::to_string(entry.themes) + " themes on a stage " +
                     std::to_string(static_cast<int32_t>(entry.stageWidth)) + " wide");
        useStage(entry.stageWidth, entry.stageHeight);
        // The smaller ratio keeps the whole layout on the stage. For 1920 x 1080 the ratios are
        // 1.875 and 1.40625, so the height decides.
        const double scale = std::min(entry.stageWidth / STAGE_WIDTH, entry.stageHeight / 768);
        Value rows = Value::MakeMap();
        for (int32_t index = 0; index < entry.themes; ++index) {
            rows.set("world_" + std::to_string(index), Theme("world_" + std::to_string(index), index, "TYPE_ARENA"));
        }
        loadThemes(rows);
        const Ref<ThemesListPicker> picker = open(ContentGroup::CONTENT_GROUP_LEVEL);
        ASSERT_TRUE(picker);
        const Ref<ItemList>& row = picker->bar()->pItemList;
        // A row that fits is held still; one that does not may be dragged past its ends.
        EXPECT_EQ(row->scrollProvider()->pAllowOverflow, !entry.centred);
        // One gap stands before the first cell and one after each. Three themes give 10 + 3 * 110
        // = 340 and twelve give 1330, wider than 1024. On the wide stage twelve would measure
        // about 1870 and still fit in 1920, while twenty measure about 3108.
        const double width = (GAP + entry.themes * (CELL + GAP)) * scale;
        const double x = row->container()->localToGlobal(Point{0, 0}).x;
        // On the wide stage the layout is 1440 across and centred, so its left edge, where a long
        // row begins, is at 240 and not at 0.
        const double layoutLeft = picker->localToGlobal(Point{0, 0}).x;
        // Three themes should start at (1024 - 340) / 2 = 342 on the narrow stage and near 721 on
        // the wide one. The tolerance of 1 allows for rounding.
        EXPECT_NEAR(x, entry.centred ? (entry.stageWidth - width) / 2 : layoutLeft, 1);
        popups->RemoveAll();
        settle(10);
    }
    // Back to the layout's own size, where the scale is 1, before the empty row is tried.
    useStage(STAGE_WIDTH, 768);
    loadThemes(Value::MakeMap());
    const Ref<ThemesListPicker> empty = open(ContentGroup::CONTENT_GROUP_LEVEL);
    ASSERT_TRUE(empty) << "a group without themes still shows the picker, with its back button";
    EXPECT_TRUE(Offered(empty).empty());
    tapOn(ThemesBarDisplayer::BACK_BUTTON);
    EXPECT_EQ(backs, 1);
}

TEST_F(ThemesListPickerTest, ALevelLockedThemeOpensItsNoticeAndAVipLockedOneDoesNothingWhileThePickerStays) {
    const Ref<ThemesListPicker> picker = open(ContentGroup::CONTENT_GROUP_LEVEL);
    ASSERT_TRUE(picker);
    tapCell(Cell(picker, "world_gold"));
    settle(30);
    // Compared with the very picker opened above, so one closed and opened again would not pass.
    EXPECT_EQ(popups->GetCurrent(), picker) << "a VIP theme is not picked, and nothing opens";

    tapCell(Cell(picker, "world_track"));
    settle(30);
    EXPECT_TRUE(As<NotEnoughLevelPopup>(popups->GetCurrent())) << "the level lock's notice";
    // Taking the notice away should bring the picker beneath it back to the top, still open and
    // with nothing picked.
    popups->RemoveCurrent(true);
    settle(30);
    EXPECT_EQ(popups->GetCurrent(), picker);
    EXPECT_TRUE(picked.empty());
    EXPECT_EQ(backs, 0);
}

TEST_F(ThemesListPickerTest, APickReachesTheOpenerOnceAndClosesThePickerAndSoDoesTheWayBack) {
    const Ref<ThemesListPicker> picker = open(ContentGroup::CONTENT_GROUP_LEVEL);
    ASSERT_TRUE(picker);
    const Ref<ThemesItemRenderer> plain = Cell(picker, "world_plain");
    const Ref<DisplayObject> back = picker->GetComponentByName<DisplayObject>(ThemesBarDisplayer::BACK_BUTTON);
    // Measured before the first tap, because the closing picker may move the button or take it off
    // the stage.
    const Rectangle backBounds = back->getBounds(back->stage());
    tapCell(plain);
    // While the picker closes, neither the theme again nor the back button reaches the opener.
    tapCell(plain);
    // No frames are settled between these three taps, so the second and third arrive while the
    // picker is still closing.
    tapAt(backBounds.x + backBounds.width / 2, backBounds.y + backBounds.height / 2);
    settle(30);
    EXPECT_EQ(picked, std::vector<std::string>{"world_plain"});
    EXPECT_EQ(backs, 0);
    EXPECT_FALSE(popups->GetCurrent());

    const Ref<ThemesListPicker> again = open(ContentGroup::CONTENT_GROUP_LEVEL);
    ASSERT_TRUE(again);
    tapOn(ThemesBarDisplayer::BACK_BUTTON);
    settle(30);
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(popups->GetCurrent());

    // A picker that goes by other means tells its opener nothing.
    const Ref<ThemesListPicker> removed = open(nullptr);
    ASSERT_TRUE(removed);
    popups->RemoveAll();
    settle(30);
    // The totals carry over from the two pickers before: one pick from the first and one return
    // from the second, with nothing added by the third.
    EXPECT_EQ(picked.size(), 1u);
    EXPECT_EQ(backs, 1);
}

}  // namespace
}  // namespace tl::test
