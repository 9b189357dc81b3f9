// The level lock notice and the option list popup, through their layouts and real taps.
#include <gtest/gtest.h>

#include <vector>

#include "PopupsFixture.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/popups/DropDownBaseItemRenderer.h"
#include "client/commonui/popups/DropDownBasePopup.h"
#include "client/commonui/popups/NotEnoughLevelPopup.h"
#include "client/managers/localization/LocaleEntry.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/managers/nativedialog/NativeDialogWeb.h"
#include "client/managers/popups/transitions/SlideFromBottomPopupTransition.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

constexpr const char* LEVEL_LOCK_LAYOUT = R"({"name": "lock", "forceWidth": 420, "forceHeight": 320, "children": [
    {"type": "quad", "name": "content_background", "width": 420, "height": 320},
    {"type": "textfield", "name": "title_text", "x": 20, "y": 10, "width": 380, "height": 30},
    {"type": "textfield", "name": "lock_label", "x": 180, "y": 60, "width": 60, "height": 30},
    {"type": "textfield", "name": "html_message_text", "x": 20, "y": 110, "width": 380, "height": 80},
    {"type": "button", "name": "okay_button_center", "x": 150, "y": 240, "width": 120, "height": 50},
    {"type": "list", "name": "buttons_list", "x": 40, "y": 240, "padding": 20, "children": [
        {"type": "button", "name": "okay_button", "width": 150, "height": 50},
        {"type": "button", "name": "quests_button", "width": 150, "height": 50}]}]})";

constexpr const char* OPTION_LIST_LAYOUT = R"({"name": "options", "forceWidth": 400, "forceHeight": 400, "children": [
    {"type": "textfield", "name": "title_text", "x": 20, "y": 10, "width": 360, "height": 30},
    {"type": "textfield", "name": "empty_list_legend_text", "x": 20, "y": 150, "width": 360, "height": 30},
    {"type": "item-list", "name": "item_list", "x": 20, "y": 60, "width": 360, "height": 300,
     "itemRenderer": "DropDownBaseItemRenderer", "horizontal": false}]})";

constexpr const char* OPTION_ROW_LAYOUT = R"({"name": "row", "forceWidth": 360, "forceHeight": 50, "children": [
    {"type": "quad", "name": "row_background", "width": 360, "height": 46},
    {"type": "textfield", "name": "option_text", "x": 10, "y": 8, "width": 340, "height": 30}]})";

class LockAndOptionPopupsTest : public PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        addDocument("jsonsprite.not_enough_level_json_sprite", ParseJson(LEVEL_LOCK_LAYOUT).value());
        addDocument(DropDownBasePopup::ROW_LAYOUT, ParseJson(OPTION_ROW_LAYOUT).value());
        // As the manifest has it: the list's layout depends on its rows' layout, both loaded.
        const Value optionList = ParseJson(OPTION_LIST_LAYOUT).value();
        Ref<Resource> list = addDocument("jsonsprite.drop_down_base_popup_json_sprite", optionList);
        list->AppendDependencies({DropDownBasePopup::ROW_LAYOUT});
        list->setContent(optionList);
        LocalizationManager::GetInstance()->Init(New<LocaleEntry>("en_US"),
                                                 Value(std::string(R"({"KT_LOCKED_POPUP_TITLE": "Locked",
                "KT_LOCKED_POPUP_TEXT": "Reach level {0} to use this, level {0}!", "KT_PICK": "Pick one",
                "KT_NOTHING": "Nothing here"})")));
    }
    void TearDown() override {
        PopupsFixture::TearDown();
        LocalizationManager::GetInstance()->Reset();
    }
    bool shown(const char* name) {
        Ref<DisplayObject> component = popups->GetCurrent()->GetComponentByName<DisplayObject>(name);
        return component && component->visible();
    }
    void openOptions(const Value& options, const Value& startIndex, std::vector<std::string>* picks) {
        Value params = Value::MakeMap();
        params.set(DropDownBasePopup::PARAM_OPTIONS, options);
        params.set(DropDownBasePopup::PARAM_TITLE, "KT_PICK");
        params.set(DropDownBasePopup::PARAM_EMPTY_LIST_LEGEND, "KT_NOTHING");
        params.set(DropDownBasePopup::PARAM_CALLBACK, DropDownBasePopup::WrapCallback([picks](const Value& option) {
                       picks->push_back(option.asText());
                   }));
        if (!startIndex.isNull()) {
            params.set(DropDownBasePopup::PARAM_START_INDEX, startIndex);
        }
        popups->EnqueuePopup(ClassOf<BasePopup>::Of<DropDownBasePopup>(),
                             ClassOf<BasePopupTransition>::Of<SlideFromBottomPopupTransition>(), params,
                             PopupManager::TOP_LAYER, PopupManager::DOCK_BOTTOM);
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
    EXPECT_EQ(popup->GetComponentByName<TextField>("html_message_text")->htmlText(),
              "Reach level 12 to use this, level {0}!");
    EXPECT_TRUE(shown("quests_button"));
    tapOn("okay_button");
    settle();
    EXPECT_TRUE(popups->IsAvailable());

    NotEnoughLevelPopup::OpenWithPetLevelLock(5);
    settle();
    EXPECT_FALSE(shown("quests_button"));
    Ref<DisplayObject> list = popups->GetCurrent()->GetComponentByName<DisplayObject>("buttons_list");
    EXPECT_EQ(list->x(), 420 / 2 - list->width() / 2);
    tapAt(5, 5);
    settle();
    EXPECT_TRUE(popups->IsAvailable());
}

TEST_F(LockAndOptionPopupsTest, PickingARowHandsOverItsOptionOnceAndAnOutsideTapPicksNothing) {
    std::vector<std::string> picks;
    openOptions(Value::MakeList({"red", "green", "blue"}), Value(), &picks);
    Ref<BasePopup> popup = popups->GetCurrent();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->GetComponentByName<TextField>("title_text")->text(), "Pick one");
    EXPECT_FALSE(shown("empty_list_legend_text"));
    // The popup rests on the stage's bottom edge.
    EXPECT_EQ(popup->y(), 768 - 400);
    Ref<ItemList> list = popup->GetComponentByName<ItemList>("item_list");
    ASSERT_TRUE(list);
    const Ref<ItemRenderer> row = list->GetItemRendererByIndex(1);
    ASSERT_TRUE(row);
    const Rectangle bounds = row->getBounds(row->stage());
    tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    settle(60);
    EXPECT_EQ(picks, (std::vector<std::string>{"green"}));
    EXPECT_TRUE(popups->IsAvailable());

    openOptions(Value::MakeList({"red"}), Value(0), &picks);
    tapAt(5, 5);
    settle(60);
    EXPECT_EQ(picks.size(), 1u);
}

TEST_F(LockAndOptionPopupsTest, TheDialogServicesPickerAnswersWithThePickedIndex) {
    std::vector<int32_t> picked;
    New<NativeDialogWeb>()->ShowPicker(
        "KT_PICK", "colour", {"red", "green", "blue"}, [&picked](int32_t index) { picked.push_back(index); }, 0);
    settle(90);
    Ref<BasePopup> popup = popups->GetCurrent();
    ASSERT_TRUE(popup);
    const Ref<ItemRenderer> row = popup->GetComponentByName<ItemList>("item_list")->GetItemRendererByIndex(2);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->GetComponentByName<TextField>("option_text")->text(), "blue");
    const Rectangle bounds = row->getBounds(row->stage());
    tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    settle(60);
    EXPECT_EQ(picked, (std::vector<int32_t>{2}));
}

TEST_F(LockAndOptionPopupsTest, AnEmptyListShowsTheLegend) {
    std::vector<std::string> picks;
    openOptions(Value::MakeList({}), Value(), &picks);
    EXPECT_TRUE(shown("empty_list_legend_text"));
    EXPECT_EQ(popups->GetCurrent()->GetComponentByName<TextField>("empty_list_legend_text")->text(), "Nothing here");
}

}  // namespace
}  // namespace tl::test
