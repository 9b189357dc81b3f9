// The level lock notice and the option list popup, through their layouts and real taps.
#include <gtest/gtest.h>

#include <vector>

#include "PopupsFixture.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/popups/DropDownBaseItemRenderer.h"
#include "client/commonui/popups/DropDownBasePopup.h"
#include "client/commonui/popups/NotEnoughLevelPopup.h"
#include "client/commonui/popups/NotOnWebPopup.h"
#include "client/commonui/ui/quests/QuestsPopup.h"
#include "client/commonui/ui/scrollbar/ScrollBar.h"
#include "client/managers/localization/LocaleEntry.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/managers/nativedialog/NativeDialogWeb.h"
#include "client/managers/popups/transitions/SlideFromBottomPopupTransition.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/QuestsCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/SeasonCatalogItemValueObjects.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

// Opens the level lock notice, the notice for the installed edition and the option list popup
// through the popup manager, then checks their texts, parameters and reaction to taps. The fixture
// registers small layouts under the resource names the popups load and supplies the few texts they
// translate. A test opens a popup, lets frames settle until it has entered, and only then reads or
// taps it, since the current popup is available only after that. Choices come back through
// callbacks that write into vectors owned by the test.
constexpr const char* LEVEL_LOCK_LAYOUT = R"({"name": "lock", "forceWidth": 420, "forceHeight": 320, "children": [
    {"type": "quad", "name": "content_background", "width": 420, "height": 320},
    {"type": "textfield", "name": "title_text", "x": 20, "y": 10, "width": 380, "height": 30},
    {"type": "textfield", "name": "lock_label", "x": 180, "y": 60, "width": 60, "height": 30},
    {"type": "textfield", "name": "html_message_text", "x": 20, "y": 110, "width": 380, "height": 80},
    {"type": "button", "name": "okay_button_center", "x": 150, "y": 240, "width": 120, "height": 50},
    {"type": "list", "name": "buttons_list", "x": 40, "y": 240, "padding": 20, "children": [
        {"type": "button", "name": "okay_button", "width": 150, "height": 50},
        {"type": "button", "name": "quests_button", "width": 150, "height": 50}]}]})";

// The test of this notice reads the popup's parameters, so the layout only has to offer the
// components, not real pictures.
constexpr const char* NOT_ON_WEB_LAYOUT = R"({"name": "web", "forceWidth": 420, "forceHeight": 320, "children": [
    {"type": "textfield", "name": "message_text", "x": 20, "y": 20, "width": 380, "height": 60},
    {"type": "image", "name": "content_image", "x": 160, "y": 100, "width": 100, "height": 100},
    {"type": "button", "name": "download_button", "x": 150, "y": 240, "width": 120, "height": 50}]})";

// The list names its row class in itemRenderer and runs vertically, as horizontal is false. It
// shows 300 units of height, the number the scroll bar test measures against.
constexpr const char* OPTION_LIST_LAYOUT = R"({"name": "options", "forceWidth": 400, "forceHeight": 400, "children": [
    {"type": "textfield", "name": "title_text", "x": 20, "y": 10, "width": 360, "height": 30},
    {"type": "textfield", "name": "empty_list_legend_text", "x": 20, "y": 150, "width": 360, "height": 30},
    {"type": "item-list", "name": "item_list", "x": 20, "y": 60, "width": 360, "height": 300,
     "itemRenderer": "DropDownBaseItemRenderer", "horizontal": false}]})";

// A row is 50 high with a background of 46, which leaves a gap of 4 between neighbours. The full
// 50 counts towards the length of the list.
constexpr const char* OPTION_ROW_LAYOUT = R"({"name": "row", "forceWidth": 360, "forceHeight": 50, "children": [
    {"type": "quad", "name": "row_background", "width": 360, "height": 46},
    {"type": "textfield", "name": "option_text", "x": 10, "y": 8, "width": 340, "height": 30}]})";

class LockAndOptionPopupsTest : public PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        addDocument("jsonsprite.not_enough_level_json_sprite", ParseJson(LEVEL_LOCK_LAYOUT).value());
        addDocument("jsonsprite.not_on_web_json_sprite", ParseJson(NOT_ON_WEB_LAYOUT).value());
        // The quests popup and its rows get empty layouts: the popup must be able to open, but the
        // test looks only at the parameters it was opened with.
        addDocument(QuestsPopup::LAYOUT, ParseJson(R"({"name": "quests", "children": []})").value());
        addDocument(QuestItemRenderer::LAYOUT, ParseJson(R"({"name": "quest", "children": []})").value());
        addDocument(DropDownBasePopup::ROW_LAYOUT, ParseJson(OPTION_ROW_LAYOUT).value());
        // As the manifest has it: the list's layout depends on its rows' layout, both loaded.
        const Value optionList = ParseJson(OPTION_LIST_LAYOUT).value();
        // The resource is added first, then told of its dependency, then given its content again,
        // so that the content is set with the dependency on the row layout already in place.
        Ref<Resource> list = addDocument("jsonsprite.drop_down_base_popup_json_sprite", optionList);
        list->AppendDependencies({DropDownBasePopup::ROW_LAYOUT});
        list->setContent(optionList);
        // The lock text contains the placeholder twice, which lets the test see how many of them
        // are filled in.
        LocalizationManager::GetInstance()->Init(New<LocaleEntry>("en_US"),
                                                 Value(std::string(R"({"KT_LOCKED_POPUP_TITLE": "Locked",
                "KT_LOCKED_POPUP_TEXT": "Reach level {0} to use this, level {0}!", "KT_PICK": "Pick one",
                "KT_NOTHING": "Nothing here"})")));
    }
    void TearDown() override {
        PopupsFixture::TearDown();
        LocalizationManager::GetInstance()->Reset();
    }
    // Looks in the popup that is current now, so one must be open: GetCurrent is used without a
    // check. A component that the popup does not have counts as not shown.
    bool shown(const char* name) {
        Ref<DisplayObject> component = popups->GetCurrent()->GetComponentByName<DisplayObject>(name);
        return component && component->visible();
    }
    // Opens the option list docked to the bottom edge and returns once it has slid in. The
    // callback keeps the picks pointer, so the vector must live until the popup has closed.
    void openOptions(const Value& options, const Value& startIndex, std::vector<std::string>* picks) {
        Value params = Value::MakeMap();
        params.set(DropDownBasePopup::PARAM_OPTIONS, options);
        params.set(DropDownBasePopup::PARAM_TITLE, "KT_PICK");
        params.set(DropDownBasePopup::PARAM_EMPTY_LIST_LEGEND, "KT_NOTHING");
        // The option arrives as a value and is stored as text, so the tests compare what was
        // picked and not its position.
        params.set(DropDownBasePopup::PARAM_CALLBACK, DropDownBasePopup::WrapCallback([picks](const Value& option) {
                       picks->push_back(option.asText());
                   }));
        // A null start index means that the parameter is left out altogether, which is a different
        // case from passing index 0. The picking test uses both.
        if (!startIndex.isNull()) {
            params.set(DropDownBasePopup::PARAM_START_INDEX, startIndex);
        }
        popups->EnqueuePopup(ClassOf<BasePopup>::Of<DropDownBasePopup>(),
                             ClassOf<BasePopupTransition>::Of<SlideFromBottomPopupTransition>(), params,
                             PopupManager::TOP_LAYER, PopupManager::DOCK_BOTTOM);
        // The wait covers the slide from the bottom. Before it ends the rows are still moving, and
        // a tap aimed at their bounds could miss.
        settle(90);
    }
};

TEST_F(LockAndOptionPopupsTest, TheUserLevelLockOffersQuestsAndThePetLockCentresItsOneButton) {
    NotEnoughLevelPopup::OpenWithUserLevelLock(12);
    settle();
    Ref<BasePopup> popup = popups->GetCurrent();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->GetComponentByName<TextField>("lock_label")->text(), "12");
    EXPECT_EQ(popup->GetComponentByName<TextField>("title_text")->text(), "Locked");
    // Only the first {0} becomes 12; the second is expected to stay in the text as it is.
    EXPECT_EQ(popup->GetComponentByName<TextField>("html_message_text")->htmlText(),
              "Reach level 12 to use this, level {0}!");
    EXPECT_TRUE(shown("quests_button"));
    tapOn("okay_button");
    settle();
    // The manager is available again once no popup is open, so this shows that the button closed
    // the notice.
    EXPECT_TRUE(popups->IsAvailable());

    NotEnoughLevelPopup::OpenWithPetLevelLock(5);
    settle();
    EXPECT_FALSE(shown("quests_button"));
    Ref<DisplayObject> list = popups->GetCurrent()->GetComponentByName<DisplayObject>("buttons_list");
    // The layout puts the list at x 40, so the popup must have moved it. In a notice 420 wide, a
    // list 150 wide would stand at 210 - 75 = 135.
    EXPECT_EQ(list->x(), 420 / 2 - list->width() / 2);
    // The point lies near the stage's corner, outside the notice. A tap there has to close it just
    // as the button does.
    tapAt(5, 5);
    settle();
    EXPECT_TRUE(popups->IsAvailable());
}

// The quests button leads to every path's quests with the guide's own lines, as the main menu's quests do.
TEST_F(LockAndOptionPopupsTest, TheQuestsButtonOpensEveryPathsQuestsWithTheGuidesLines) {
    NotEnoughLevelPopup::OpenWithUserLevelLock(12);
    settle();
    // The tap closes the notice and opens the quests popup in one go, so the wait that follows
    // covers both transitions.
    tapOn("quests_button");
    settle();
    Ref<QuestsPopup> quests = As<QuestsPopup>(popups->GetCurrent());
    ASSERT_TRUE(quests);
    // Paths and messages are compared by number against the catalogue's own lists, so the test
    // keeps up when a path or a line is added to them.
    EXPECT_EQ(quests->pParams.get(QuestsPopup::PARAM_PATHS).size(), QuestsCatalogItemValueObject::PATHS_ALL.size());
    EXPECT_EQ(quests->pParams.get(QuestsPopup::PARAM_MESSAGES).size(),
              QuestsCatalogItemValueObject::MESSAGES_VUZ.size());
    EXPECT_EQ(popups->activePopups().size(), 1u) << "the lock notice has closed";
}

// Each kind that is only in the installed edition has its own text and picture; a season's free spins show its
// own ticket.
TEST_F(LockAndOptionPopupsTest, TheInstalledEditionNoticeNamesEachKindWithItsOwnTextAndPicture) {
    // The items get different ids, so that a picture made from the wrong item's id would not
    // match.
    auto block = New<BaseBlockCatalogItemValueObject>();
    block->UniqueId = 40;
    auto season = New<WheelSeasonCatalogItemValueObject>();
    season->UniqueId = 3;
    auto particles = New<WorldItemCatalogItemValueObject>();
    particles->UniqueId = 41;
    // Block and world item take their expected picture from the item itself. The season's is
    // written out, because it must be the ticket of this season: id 3 gives ticket_3.
    const struct {
        const char* kind;
        Ref<BaseCatalogItemValueObject> item;
        const char* message;
        std::string picture;
    } cases[] = {
        {"a block", block, "KT_DOWNLOADABLE_ONLY_BLOCKS", block->GetPreviewViewId(true)},
        {"a wheel season", season, "KT_DOWNLOADABLE_ONLY_FREE_SPIN", "big_asset.ticket_3_wheel_ticket_icon"},
        {"a world item", particles, "KT_DOWNLOADABLE_ONLY_PARTICLES", particles->GetPreviewViewId(true)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.kind);
        NotOnWebPopup::OpenItem(row.item);
        settle();
        Ref<NotOnWebPopup> notice = As<NotOnWebPopup>(popups->GetCurrent());
        ASSERT_TRUE(notice);
        // The parameter holds the text key, not its translation, so this test needs no entries in
        // the localisation.
        EXPECT_EQ(notice->pParams.get(NotOnWebPopup::PARAM_TEXT).asText(), row.message);
        EXPECT_EQ(notice->pParams.get(NotOnWebPopup::PARAM_IMAGE).asText(), row.picture);
        // Each notice is removed before the next is opened. Otherwise GetCurrent could still
        // answer with the earlier one and the row would be checked against the wrong popup.
        popups->RemoveAll();
        settle();
    }
}

TEST_F(LockAndOptionPopupsTest, PickingARowHandsOverItsOptionOnceAndAnOutsideTapPicksNothing) {
    std::vector<std::string> picks;
    // The null start index opens the list without a chosen row.
    openOptions(Value::MakeList({"red", "green", "blue"}), Value(), &picks);
    Ref<BasePopup> popup = popups->GetCurrent();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->GetComponentByName<TextField>("title_text")->text(), "Pick one");
    EXPECT_FALSE(shown("empty_list_legend_text"));
    // The popup rests on the stage's bottom edge.
    EXPECT_EQ(popup->y(), 768 - 400);
    Ref<ItemList> list = popup->GetComponentByName<ItemList>("item_list");
    ASSERT_TRUE(list);
    // Index 1 is the second option, green. A middle row also shows that the tap is matched to its
    // own row and not merely to the first or last.
    const Ref<ItemRenderer> row = list->GetItemRendererByIndex(1);
    ASSERT_TRUE(row);
    // The bounds are taken relative to the stage because tapAt works in stage coordinates. The tap
    // goes to the middle of the row, clear of the gap between rows.
    const Rectangle bounds = row->getBounds(row->stage());
    tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    settle(60);
    // Comparing the whole vector proves both the option and that the callback ran exactly once.
    EXPECT_EQ(picks, (std::vector<std::string>{"green"}));
    EXPECT_TRUE(popups->IsAvailable());

    openOptions(Value::MakeList({"red"}), Value(0), &picks);
    tapAt(5, 5);
    settle(60);
    // The vector still holds the pick from the first popup, so a size of 1 means that the outside
    // tap added nothing.
    EXPECT_EQ(picks.size(), 1u);
}

TEST_F(LockAndOptionPopupsTest, TheDialogServicesPickerAnswersWithThePickedIndex) {
    std::vector<int32_t> picked;
    // The dialog service shows its picker through the same option list popup, but its callback
    // receives the index of the row and not its text.
    New<NativeDialogWeb>()->ShowPicker(
        "KT_PICK", "colour", {"red", "green", "blue"}, [&picked](int32_t index) { picked.push_back(index); }, 0);
    settle(90);
    Ref<BasePopup> popup = popups->GetCurrent();
    ASSERT_TRUE(popup);
    const Ref<ItemRenderer> row = popup->GetComponentByName<ItemList>("item_list")->GetItemRendererByIndex(2);
    ASSERT_TRUE(row);
    // The row's text is checked before the tap, so a wrong index below cannot be blamed on rows in
    // another order.
    EXPECT_EQ(row->GetComponentByName<TextField>("option_text")->text(), "blue");
    const Rectangle bounds = row->getBounds(row->stage());
    tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    settle(60);
    EXPECT_EQ(picked, (std::vector<int32_t>{2}));
}

// A layout with a scroll bar gets it sized by the list of options.
TEST_F(LockAndOptionPopupsTest, AScrollBarOfTheLayoutFollowsTheOptions) {
    // The bar's textures are registered before the layout that refers to them.
    addTexture("bar_track", 20, 200);
    addTexture("bar_thumb", 20, 40);
    Value layout = ParseJson(OPTION_LIST_LAYOUT).value();
    // The children are taken out, extended and written back with set. The result is then right
    // whether get hands out the list itself or a copy.
    Value children = layout.get("children");
    children.push(ParseJson(R"({"type": "scroll-bar", "name": "scroll_bar", "x": 380, "y": 60, "horizontal": false,
        "scrollBarBackground": {"name": "options_track", "texture": "bar_track",
                                "grid": {"x": 4, "y": 4, "w": 12, "h": 192}, "width": 20, "height": 300},
        "scrollBarButton": {"name": "options_thumb", "texture": "bar_thumb",
                            "grid": {"x": 4, "y": 4, "w": 12, "h": 32}, "width": 20, "height": 40}})")
                      .value());
    layout.set("children", children);
    // This registers the list layout again under the name SetUp used, now with a scroll bar. The
    // dependency on the row layout has to be given again, in the same order as there.
    Ref<Resource> list = addDocument("jsonsprite.drop_down_base_popup_json_sprite", layout);
    list->AppendDependencies({DropDownBasePopup::ROW_LAYOUT});
    list->setContent(layout);
    Value options = Value::MakeList();
    // Thirty rows of 50 make a list 1500 long, five times the 300 in view, so the bar has
    // something to scroll.
    for (int32_t index = 0; index < 30; ++index) {
        options.push(Value("option " + std::to_string(index)));
    }
    std::vector<std::string> picks;
    openOptions(options, Value(), &picks);
    Ref<DropDownBasePopup> popup = As<DropDownBasePopup>(popups->GetCurrent());
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->scrollBar());
    EXPECT_TRUE(popup->scrollBar()->pContainer->visible());
    // Together the two limits say that the thumb was sized from the list: above zero, and shorter
    // than the bar's 300, which it would fill if all the rows fitted.
    EXPECT_GT(popup->scrollBar()->thumbHeight(), 0);
    EXPECT_LT(popup->scrollBar()->thumbHeight(), 300) << "thirty rows of fifty do not fit in three hundred";
}

TEST_F(LockAndOptionPopupsTest, AnEmptyListShowsTheLegend) {
    std::vector<std::string> picks;
    openOptions(Value::MakeList({}), Value(), &picks);
    // The counterpart of the picking test, where the same legend is hidden because there are
    // options.
    EXPECT_TRUE(shown("empty_list_legend_text"));
    EXPECT_EQ(popups->GetCurrent()->GetComponentByName<TextField>("empty_list_legend_text")->text(), "Nothing here");
}

}  // namespace
}  // namespace tl::test
