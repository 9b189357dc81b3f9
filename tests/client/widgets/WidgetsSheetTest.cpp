// The sheet of all widgets: every common control built by a layout from the starter pack's art, set to a telling
// state and drawn with the overlay over it, saved to build/screens for people to look at.
#include <gtest/gtest.h>

#include "PackFixture.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"
#include "client/commonui/tooltips/UserTextBubbleTooltip.h"
#include "client/commonui/ui/BaseCheckBox.h"
#include "client/commonui/ui/NotificationIcon.h"
#include "client/commonui/ui/VipBadgeDisplayer.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/commonui/ui/picker/GenericPickerSmall.h"
#include "client/commonui/ui/progressbar/BaseProgressBar.h"
#include "client/commonui/ui/progressbar/RadialProgressBar.h"
#include "client/commonui/ui/scrollbar/ScrollBar.h"
#include "client/commonui/ui/slider/Slider.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/ColorPickerCatalogItemCollection.h"
#include "client/valueobjects/catalog/ColorPickerGroupValueObject.h"
#include "platform/overlay/Overlay.h"
#include "platform/stage/StageEvent.h"
#include "platform/textinput/TextEntryFocus.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

// Every widget of the sheet, on a sky-blue backdrop, in the reference layout's pixels.
constexpr std::string_view WIDGETS_SHEET = R"({"children": [
  {"type": "quad", "name": "backdrop", "width": 1024, "height": 768, "color": "0x3FA9F5"},
  {"type": "9-slice-image", "name": "card", "texture": "flat_background_05", "x": 40, "y": 40, "width": 944,
   "height": 688, "color": "0xFFF6E3"},
  {"type": "input-text", "name": "name_input", "x": 80, "y": 80,
   "inputText": {"width": 380, "height": 44, "fontSize": 22, "color": "0x1F3552", "maxChars": 16},
   "defaultText": {"text": "KT_CONTROLS_PLAYER_NAME", "width": 370, "height": 44, "x": 8, "y": 0,
                   "fontName": "verdana_bitmap_font", "fontSize": 22, "color": "0x8C9AA8", "hAlign": "left",
                   "vAlign": "center"}},
  {"type": "input-text", "name": "search_input", "x": 80, "y": 150,
   "inputText": {"width": 380, "height": 44, "fontSize": 22, "color": "0x1F3552"},
   "defaultText": {"text": "KT_CONTROLS_SEARCH", "width": 370, "height": 44, "x": 8, "y": 0,
                   "fontName": "verdana_bitmap_font", "fontSize": 22, "color": "0x8C9AA8", "hAlign": "left",
                   "vAlign": "center"}},
  {"type": "input-text", "name": "password_input", "x": 80, "y": 220, "displayAsPassword": true,
   "inputText": {"width": 380, "height": 44, "fontSize": 22, "color": "0x1F3552"}},
  {"type": "check-box", "name": "remember", "x": 80, "y": 290},
  {"type": "slider", "name": "volume", "x": 80, "y": 370,
   "background": {"type": "button", "name": "volume_track", "texture": "slider_track", "width": 380, "height": 36},
   "button": {"type": "button", "name": "volume_thumb", "texture": "slider_thumb", "width": 36, "height": 36}},
  {"type": "progress-bar", "name": "texture_bar", "texture": "progress_bar_fill", "color": "0x5CCB3A",
   "x": 80, "y": 440, "colorRatios": ["0xFF6B57", "0xFFC93C", "0x5CCB3A"]},
  {"type": "progress-bar-9-slice", "name": "loading_bar", "texture": "bar_loading_foreground_01", "color": "0x3FA9F5",
   "x": 80, "y": 490, "maxWidth": 380, "maxHeight": 34},
  {"type": "notification-icon", "name": "badge", "x": 80, "y": 560},
  {"type": "spinner", "name": "spinner", "x": 170, "y": 580},
  {"type": "vip-badge", "name": "vip_regular", "fitOn": {"x": 260, "y": 560, "w": 96, "h": 40}},
  {"type": "vip-badge", "name": "vip_star", "fitOn": {"x": 370, "y": 560, "w": 96, "h": 40}},
  {"type": "vip-badge", "name": "vip_super", "fitOn": {"x": 260, "y": 615, "w": 96, "h": 40}},
  {"type": "vip-badge", "name": "vip_elite", "fitOn": {"x": 370, "y": 615, "w": 96, "h": 40}},
  {"type": "container", "name": "list_box", "x": 560, "y": 80, "children": [
    {"type": "9-slice-image", "name": "list_background", "texture": "flat_background_05", "width": 360,
     "height": 300, "color": "0xFFFFFF"}]},
  {"type": "scroll-bar", "name": "list_bar", "x": 900, "y": 90, "horizontal": false,
   "scrollBarBackground": {"name": "list_bar_track", "texture": "scroll_bar_track", "grid": {"x": 8, "y": 8, "w": 1, "h": 48},
                           "width": 16, "height": 280},
   "scrollBarButton": {"name": "list_bar_thumb", "texture": "scroll_bar_thumb", "grid": {"x": 8, "y": 8, "w": 1, "h": 32},
                       "width": 16, "height": 48, "color": "0x1E6FC0"}},
  {"type": "radial-progress-bar", "name": "ring", "x": 860, "y": 620, "divisions": 16, "innerRadius": 40,
   "outerRadius": 64, "color": "0x9B6BFF"}
]})";

// SheetPickerDocument is registered under this name and SheetPickerHud gives it back as its
// resource id, so both must use the same constant or the HUD would ask for a document nobody
// added.
constexpr const char* SHEET_PICKER_LAYOUT = "widgets_sheet_picker_json_sprite";
// One number sets both the cells of the strip and the colours handed to the picker, which keeps
// the two lists equally long.
constexpr int32_t SHEET_PICKER_CELLS = 6;

/// The editors' colour strip as a HUD would hold it: its background, and six cells of a swatch.
Value SheetPickerDocument() {
    Value::List cells;
    // The names count from 1, not 0: the first cell is small_picker_1_container with
    // small_picker_1_icon in it, the last small_picker_6_container.
    for (int32_t index = 1; index <= SHEET_PICKER_CELLS; ++index) {
        // The prefix is shared by the container and its icon, so that the two names of a cell
        // can't drift apart.
        const std::string cell = "small_picker_" + std::to_string(index) + "_";
        cells.push_back(Value::MakeMap({
            {"type", "container"},
            {"name", cell + "container"},
            {"children", Value::MakeList({Value::MakeMap({{"type", "image"},
                                                          {"name", cell + "icon"},
                                                          {"texture", "colorpicker_swatch"},
                                                          {"forceWidth", 44},
                                                          {"forceHeight", 44}})})},
        }));
    }
    // The negative position lets the background stand out to the left of and above the strip's own
    // origin, where the cells begin.
    const Value background = Value::MakeMap({{"type", "9-slice-image"},
                                             {"name", "small_picker_background"},
                                             {"texture", "colorpicker_background_01"},
                                             {"x", -12},
                                             {"y", -8},
                                             {"width", 100},
                                             {"height", 60}});
    // The cells are moved into the list here, so the local vector must not be read after this
    // statement.
    const Value list = Value::MakeMap({{"type", "list"},
                                       {"name", "small_picker_actions_list"},
                                       {"padding", 4},
                                       {"children", Value(std::move(cells))}});
    // The background comes before the list among the children, so that it lies behind the swatches
    // and doesn't cover them.
    const Value strip = Value::MakeMap(
        {{"type", "container"}, {"name", "small_picker"}, {"children", Value::MakeList({background, list})}});
    return Value::MakeMap({{"children", Value::MakeList({strip})}});
}

/// A HUD that holds the colour strip.
class SheetPickerHud final : public DynamicSprite {
public:
    std::optional<std::string> resourceId() const override { return std::string(SHEET_PICKER_LAYOUT); }
};

// Keeps the sheet and the picker as members rather than locals, so that TearDown can dispose them
// even when an ASSERT ends the test halfway.
class WidgetsSheetTest : public PackFixture {
protected:
    // Either member may still be null if the test stopped early, hence the checks. The picker goes
    // before the sheet because the HUD it was built on is a child of that sheet. The base fixture
    // comes last, since the steps before it still deal with objects that were using its stage.
    void TearDown() override {
        if (mPicker) {
            mPicker->Dispose();
        }
        if (mSheet) {
            mSheet->Dispose();
        }
        // The focus was attached to this fixture's stage through a static call, so it must let go
        // of the stage before the base class tears down.
        TextEntryFocus::Detach();
        // The overlay is one shared instance that outlives the test; entry fields left on it would
        // show up in the next test's picture.
        Overlay::GetInstance()->removeAll();
        PackFixture::TearDown();
    }
    // Sends the whole text as a single input event to the stage, not to a field. The field that
    // has the focus is meant to pick it up, so AssignFocus has to come first.
    void type(std::string_view text) {
        StageEvent event;
        event.type = StageEventType::TEXT_INPUT;
        event.text = std::string(text);
        stage->dispatchEvent(event);
    }
    // Looks a widget up by its name in the layout, which needs mSheet to be generated already. The
    // check is an EXPECT because ASSERT returns without a value and can't be used in a function
    // that returns one. The name is added to the failure, as many widgets share this one check.
    template <class T>
    Ref<T> part(std::string_view name) {
        Ref<T> component = mSheet->GetComponentByName<T>(name);
        EXPECT_TRUE(component) << name;
        return component;
    }

    // Null until the test builds it; part() searches in it.
    Ref<PlovetteJSONSprite> mSheet;
    Ref<GenericPickerSmall> mPicker;
};

TEST_P(WidgetsSheetTest, EveryWidgetDrawsFromThePack) {
    // Must come before AssignFocus below and is undone by Detach in TearDown.
    TextEntryFocus::Attach(stage, nullptr);
    // The art and the widgets' own layouts are loaded before Generate, which builds the widgets
    // from them. The picker's layout is absent from the list because it is made in memory and
    // added by addDocument further down.
    preload({"flat_background_05",
             "slider_track",
             "slider_thumb",
             "progress_bar_fill",
             "bar_loading_foreground_01",
             "scroll_bar_track",
             "scroll_bar_thumb",
             "check_box_frame",
             "check_box_tick",
             "spinner",
             "notification_background",
             "colorpicker_swatch",
             "colorpicker_background_01",
             "regular_vip_button",
             "star_vip_button",
             "super_vip_button",
             "elite_vip_button",
             "empty_background",
             "speech_bubble_blue",
             "speech_bubble_blue_arrow",
             "speech_bubble_yellow",
             "speech_bubble_yellow_arrow",
             "speech_bubble_green",
             "speech_bubble_green_arrow",
             BaseCheckBox::LAYOUT,
             NotificationIcon::LAYOUT,
             UserTextBubbleTooltip::LAYOUT});
    mSheet = New<PlovetteJSONSprite>();
    root->pIngameUILayer->addChild(mSheet);
    Result<Value> document = ParseJson(WIDGETS_SHEET);
    // Ends the test on a syntax error in the layout, before value() is read from a failed result.
    ASSERT_TRUE(document) << document.error();
    mSheet->Generate(document.value());

    // The name field holds the focus with some typed text; the password field masks what it was given.
    part<SmartInputText>("password_input")->setText("secret");
    // The focus is given after the password is set and right before the typing, so that the typed
    // text lands in this field.
    part<SmartInputText>("name_input")->AssignFocus();
    // Eight characters, well within the field's maxChars of 16, so the check at the end can expect
    // the text uncut.
    type("Robo Rex");
    part<BaseCheckBox>("remember")->setSelected(true);
    part<BaseCheckBox>("remember")->setLabel("KT_CONTROLS_REMEMBER_ME");
    part<Slider>("volume")->AddScroll(0.4);
    part<BaseProgressBar>("texture_bar")->setRatio(0.6);
    part<BaseProgressBar>("loading_bar")->setRatio(0.7);
    part<NotificationIcon>("badge")->setText("3");
    part<RadialProgressBar>("ring")->setRatio(0.6);
    // 280 is the height of the bar's track in the layout and 840 is three times that. The sizes
    // are given before the position, which is then set to the middle.
    part<ScrollBar>("list_bar")->SetSize(280, 840);
    part<ScrollBar>("list_bar")->SetScroll(0.5);
    // Pairs each badge of the layout with the tier it shows; the names must match those in
    // WIDGETS_SHEET or part() reports them missing.
    const struct {
        const char* name;
        const char* tier;
    } badges[] = {
        {"vip_regular", "VIP"}, {"vip_star", "Star VIP"}, {"vip_super", "Super VIP"}, {"vip_elite", "Elite VIP"}};
    for (const auto& badge : badges) {
        part<VipBadgeDisplayer>(badge.name)->ShowTier(std::string(badge.tier));
    }
    // Three speakers' bubbles over the list box.
    std::vector<Ref<UserTextBubbleTooltip>> bubbles;
    // The rows cover a plain speaker, a VIP and an NPC, one flag at a time and never both
    // together.
    const struct {
        bool vip;
        bool npc;
        double x;
        double y;
        const char* text;
    } lines[] = {{false, false, 650, 480, "Hi there!"},
                 {true, false, 830, 560, "Look at my robot"},
                 {false, true, 660, 680, "Welcome to the lobby"}};
    for (const auto& line : lines) {
        // Each bubble gets its place and joins the sheet before SetData fills it with the
        // speaker's flags and text.
        auto bubble = New<UserTextBubbleTooltip>();
        bubble->setX(line.x);
        bubble->setY(line.y);
        mSheet->addChild(bubble);
        bubble->SetData(line.vip, line.npc, UserTextBubbleTooltip::UNTIMED, line.text);
        bubbles.push_back(bubble);
    }
    // The editors' colour strip with six colours of the palette.
    addDocument(SHEET_PICKER_LAYOUT, SheetPickerDocument());
    auto hud = New<SheetPickerHud>();
    mSheet->addChild(hud);
    mPicker = New<GenericPickerSmall>(hud);
    // Index 1 is the second group of the catalog.
    const Ref<ColorPickerGroupValueObject>& group = CatalogsModel::pColorPickerCatalog->valueObjects().at(1);
    Value::List colors;
    for (size_t index = 0; index < SHEET_PICKER_CELLS; ++index) {
        // Takes every fourth colour, at indices 0, 4, 8, 12, 16 and 20, for a wider spread than
        // six neighbours would give. The group therefore needs at least 21 colours, and a larger
        // SHEET_PICKER_CELLS would need four more for each added cell.
        colors.emplace_back(static_cast<double>(group->Colors[index * 4]));
    }
    // The same colours fill both lists. They are copied rather than moved, since the first
    // argument would otherwise leave nothing for the second.
    mPicker->SetValues(Value(colors), Value(colors), nullptr);
    mPicker->Show();
    mPicker->PlaceAt(330, 672);
    // Lets three frames pass after the last change and before the picture is taken.
    frames(3);

    // The platform's entry fields are drawn on the overlay, over the 2D layer.
    Ref<Bitmap> picture = context->drawToBitmap();
    ASSERT_TRUE(picture);
    const Ref<Overlay>& overlay = Overlay::GetInstance();
    // The overlay takes the picture's size so that its pixels match one to one when it is drawn at
    // offset 0, 0. Its update comes after the resize and before its bitmap is read.
    overlay->setSize(picture->width(), picture->height());
    overlay->update();
    picture->draw(*overlay->bitmap(), BitmapTransform::Translation(0, 0), false);
    // The picture is saved before the checks below, so it can be looked at even when one of them
    // fails.
    SaveScreen("widgets_sheet", *picture);

    // Building the bubbles and the picker after the typing must not have taken the focus away.
    EXPECT_TRUE(part<SmartInputText>("name_input")->hasFocus());
    EXPECT_EQ(part<SmartInputText>("name_input")->text(), "Robo Rex");
    EXPECT_EQ(part<SmartInputText>("password_input")->fakeInputText()->text(), "******");
    // Disposed here, while the sheet that holds them still exists; TearDown disposes the sheet
    // afterwards.
    for (const Ref<UserTextBubbleTooltip>& bubble : bubbles) {
        bubble->Dispose();
    }
}

// The one screen has the size of the layout's backdrop, so the sheet fills it exactly.
INSTANTIATE_TEST_SUITE_P(Screens, WidgetsSheetTest, testing::Values(PackScreen{1024, 768}));

}  // namespace
}  // namespace tl::test
