// The small picker of the editors: the cells it finds in its layout, the colours it shows and changes, its reset
// and where it opens.
#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "base/Json.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/picker/BlockFamilyPickerType.h"
#include "client/commonui/ui/picker/ColorPickerType.h"
#include "client/commonui/ui/picker/GenericPickerSmall.h"
#include "client/commonui/ui/picker/GenericPickerSmallDisplayer.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/ColorPickerCatalogItemCollection.h"
#include "client/valueobjects/catalog/BundleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/ColorPickerGroupValueObject.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/Scale9Image.h"
#include "plovettecustom/display/Sprite.h"

namespace tl::test {
namespace {

// Generates the layout JSON of a picker strip, gives the picker colours or bundle entries, and
// drives it with simulated taps. PickerDocument writes the layout, and build() registers it, puts
// a HUD on the in-game UI layer and makes the picker on that HUD. Values go in through SetValues
// with their defaults and a callback; results are read from the cells' icons and frames, the reset
// button and what the callback heard. A test that builds twice disposes the first pair itself,
// because build() overwrites mPicker and mHud, the only members TearDown disposes.
constexpr const char* PICKER_LAYOUT = "picker_test_json_sprite";

/// A HUD whose layout holds a picker strip.
class PickerHud final : public DynamicSprite {
public:
    // The name under which build() registers the generated document, so this HUD gets the strip
    // and no layout of the game.
    std::optional<std::string> resourceId() const override { return std::string(PICKER_LAYOUT); }
};

/// A picker strip of `cells` cells of 40 pixels, the icon of `missingIcon` (1-based) left out.
Value PickerDocument(int32_t cells, int32_t missingIcon = 0) {
    // Cells are numbered from 1, so the default `missingIcon` of 0 matches none and each cell
    // keeps its icon. The icon's text carries its own trailing comma: leaving it out leaves the
    // frame as the one child and the JSON still parses.
    std::string children;
    for (int32_t index = 1; index <= cells; ++index) {
        const std::string cell = "small_picker_" + std::to_string(index) + "_";
        children += std::string(children.empty() ? "" : ",") + R"({"type": "container", "name": ")" + cell +
                    R"(container", "children": [)" +
                    (index == missingIcon
                         ? std::string()
                         : R"({"type": "image", "name": ")" + cell + R"(icon", "texture": "colorpicker_swatch"},)") +
                    R"({"type": "image", "name": ")" + cell + R"(frame", "texture": "colorpicker_swatch",
                       "visible": false}]})";
    }
    // The background's grid leaves fixed borders of 20 and 25 pixels across (20 + 5 + 25 = 50) and
    // 25 and 25 down (25 + 5 + 25 = 55), which is the size of the texture SetUp registers.
    const std::string json = R"({"children": [{"type": "container", "name": "small_picker", "children": [
        {"type": "9-slice-image", "name": "small_picker_background", "texture": "colorpicker_background_01",
         "grid": {"x": 20, "y": 25, "w": 5, "h": 5}, "width": 100, "height": 60},
        {"type": "button", "name": "small_picker_reset_button", "texture": "colorpicker_swatch", "y": 60},
        {"type": "list", "name": "small_picker_actions_list", "horizontal": true, "children": [)" +
                             children + "]}]}]}";
    auto parsed = ParseJson(json);
    EXPECT_TRUE(parsed.ok()) << json;
    return parsed.ok() ? parsed.value() : Value();
}

// Colours travel as numbers of type double, which hold each 32-bit value exactly, so a cast back
// to uint32_t gives the same colour.
Value Colors(std::initializer_list<uint32_t> colors) {
    Value::List list;
    for (uint32_t color : colors) {
        list.emplace_back(static_cast<double>(color));
    }
    return Value(std::move(list));
}

/// A bundle entry standing for a block of the colour.
Ref<BundleCatalogItemEntry> MemberOfColor(uint32_t color) {
    // The block carries the colour and the entry only points at it. The family test needs both:
    // entries are the values, while the default is given as a block.
    auto block = New<BaseBlockCatalogItemValueObject>();
    block->HexColor = color;
    auto entry = New<BundleCatalogItemEntry>();
    entry->entity = block;
    return entry;
}

class SmallPickerTest : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        // The swatch's 40 pixels set the cell size that the tests reckon with: a tap at +20, +20
        // hits the middle of a cell or of the reset button.
        addTexture("colorpicker_swatch", 40, 40);
        addTexture("colorpicker_background_01", 50, 55);
    }
    void TearDown() override {
        // The picker goes before the HUD it was built on. Either may be null, when a test has
        // already disposed both and cleared the members.
        if (mPicker) {
            mPicker->Dispose();
        }
        if (mHud) {
            mHud->Dispose();
        }
        LayoutFixture::TearDown();
    }
    Ref<GenericPickerSmall> build(int32_t cells, int32_t missingIcon = 0) {
        // The document is registered before the HUD that names it is made, and the HUD is on the
        // layer before the picker is made from it.
        addDocument(PICKER_LAYOUT, PickerDocument(cells, missingIcon));
        mHud = New<PickerHud>();
        root->pIngameUILayer->addChild(mHud);
        mPicker = New<GenericPickerSmall>(mHud);
        return mPicker;
    }
    // The tint of the icon is what a player sees, so the tests compare this and not the values the
    // picker was given.
    static uint32_t ShownColor(const Ref<GenericPickerSmallDisplayer>& cell) { return cell->pIcon->color(); }

    Ref<PickerHud> mHud;
    Ref<GenericPickerSmall> mPicker;
};

TEST_F(SmallPickerTest, TheStripHasTheCellsOfItsLayoutUpToTheFirstIncompleteOne) {
    EXPECT_EQ(build(7)->maxValues(), 7);
    // The second build() replaces both members, so the first pair is disposed here; TearDown would
    // reach just the second.
    mPicker->Dispose();
    mHud->Dispose();
    // Cell 3 has no icon, so counting stops after cells 1 and 2, even though cells 4 to 14 are
    // complete.
    EXPECT_EQ(build(14, 3)->maxValues(), 2);
    // `instance` is a weak reference, hence lock(). It follows the picker built last, and building
    // alone does not show the strip.
    EXPECT_EQ(GenericPickerSmall::instance.lock(), mPicker);
    EXPECT_FALSE(mPicker->IsVisible());
}

TEST_F(SmallPickerTest, ColoursShowOneASwatchAndATapMovesOneAlongThePalette) {
    Ref<GenericPickerSmall> picker = build(7);
    std::vector<Value> heard;
    // Nine colours meet seven cells: the surplus two get no cell, and the call must not fail on
    // them.
    picker->SetValues(Colors({0x111111, 0x222222, 0x333333, 4, 5, 6, 7, 8, 9}), Colors({0x111111, 0x222222}),
                      Callback<void(const Value&)>([&](const Value& colors) { heard.push_back(colors); }));
    int32_t shown = 0;
    for (const Ref<GenericPickerSmallDisplayer>& cell : picker->cells()) {
        shown += cell->pContainer->visible() ? 1 : 0;
    }
    EXPECT_EQ(shown, 7);
    EXPECT_EQ(ShownColor(picker->cells()[1]), 0x222222u);

    // A palette colour moves on to the next of its group.
    const Ref<ColorPickerGroupValueObject>& group = CatalogsModel::pColorPickerCatalog->valueObjects().at(0);
    // Index 5 is chosen so that the next colour, index 6, is still in the group; the test
    // therefore needs a first group of at least seven colours. Values equal to the defaults keep
    // the reset button hidden.
    picker->SetValues(Colors({group->Colors[0], group->Colors[5]}), Colors({group->Colors[0], group->Colors[5]}),
                      Callback<void(const Value&)>([&](const Value& colors) { heard.push_back(colors); }));
    EXPECT_FALSE(picker->resetButton()->visible());
    picker->Show();
    tap(picker->cells()[1]->pContainer->getBounds(nullptr).x + 20,
        picker->cells()[1]->pContainer->getBounds(nullptr).y + 20);
    // One report after two SetValues calls and one tap: setting values is silent, and only the tap
    // is heard.
    ASSERT_EQ(heard.size(), 1u);
    // A report carries the whole list, so the tapped second cell is found at index 1.
    EXPECT_EQ(static_cast<uint32_t>(heard[0][1].asNumber()), group->Colors[6]);
    EXPECT_EQ(ShownColor(picker->cells()[1]), group->Colors[6]);
    EXPECT_TRUE(picker->resetButton()->visible());

    // The reset gives back the defaults and reports them.
    tap(picker->resetButton()->getBounds(nullptr).x + 20, picker->resetButton()->getBounds(nullptr).y + 20);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(static_cast<uint32_t>(heard[1][1].asNumber()), group->Colors[5]);
    EXPECT_EQ(ShownColor(picker->cells()[1]), group->Colors[5]);
}

TEST_F(SmallPickerTest, AResetWithoutDefaultsChangesNothingButStillReports) {
    Ref<GenericPickerSmall> picker = build(3);
    int32_t reports = 0;
    picker->SetValues(Colors({0xABCDEF}), Value(), Callback<void(const Value&)>([&](const Value&) { ++reports; }));
    // Nothing was changed here that would bring the button up, so the test shows it by hand to be
    // able to tap it.
    picker->resetButton()->setVisible(true);
    picker->Show();
    tap(picker->resetButton()->getBounds(nullptr).x + 20, picker->resetButton()->getBounds(nullptr).y + 20);
    // The callback runs once although there is no default to go back to, and the cell keeps
    // 0xABCDEF.
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(ShownColor(picker->cells()[0]), 0xABCDEFu);
}

TEST_F(SmallPickerTest, MoreThanFiveValuesGiveTwoRowsAndTheStripOpensAboveItsTarget) {
    Ref<GenericPickerSmall> picker = build(7);
    // The quad gives the target a size of 40 by 40, from which its middle is reckoned below.
    auto target = New<Sprite>();
    target->addChild(New<Quad>(40, 40));
    target->setX(500);
    target->setY(600);
    root->pIngameUILayer->addChild(target);
    for (const auto& [values, rows] :
         {std::pair{Colors({1, 2, 3, 4, 5, 6}), 2}, std::pair{Colors({1, 2, 3, 4, 5}), 1}}) {
        picker->SetValues(values, Value(), nullptr);
        picker->PlaceRelatedTo(target);
        const double listHeight = 40;
        // Each row takes 40 pixels and a gap of 10, with 10 more at the end: six values give 80 +
        // 20 + 10 = 110, five give 40 + 10 + 10 = 60.
        EXPECT_DOUBLE_EQ(picker->background()->height(), listHeight * rows + 10 * rows + 10) << rows;
    }
    // Show() was not called in this test: PlaceRelatedTo opens the strip by itself.
    EXPECT_TRUE(picker->IsVisible());
    // It hangs from its bottom centre, 25 pixels above the target's top, over the target's middle.
    EXPECT_DOUBLE_EQ(picker->container()->x(), 520);
    EXPECT_DOUBLE_EQ(picker->container()->y(), 575);

    // Near the right edge it moves left to stay on the stage.
    target->setX(1000);
    picker->PlaceRelatedTo(target);
    const Rectangle placed = picker->container()->getBounds(nullptr);
    EXPECT_LE(placed.x + placed.width, 1024 - 25 + 1e-9);
    int32_t changes = 0;
    // Added after the strip was opened, so the count covers the hiding alone.
    picker->pVisibilityChanged()->add(Callback<void()>([&] { ++changes; }));
    picker->Hide();
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(picker->IsVisible());
    target->removeFromParent(true);
}

TEST_F(SmallPickerTest, ABlockFamilyShowsItsMembersAndATapChoosesOne) {
    // Both types go through the same steps, so a family type must treat values, frames and reset
    // alike. Each round builds a picker of its own.
    for (const int32_t type : {GenericPickerSmall::TYPE_SOUND, GenericPickerSmall::TYPE_CONVEYOR}) {
        Ref<GenericPickerSmall> picker = build(7);
        picker->SetType(type);
        const std::vector<Ref<BundleCatalogItemEntry>> members = {MemberOfColor(0x4A4F5A), MemberOfColor(0xE0702A),
                                                                  MemberOfColor(0x22AA44)};
        std::vector<Ref<BundleCatalogItemEntry>> heard;
        // The values are bundle entries, but the default is the block inside the second one: the
        // picker has to match a block to its entry to know which cell to frame. The callback then
        // receives an entry, not a block.
        picker->SetValues(Value(Value::List{Value(members[0]), Value(members[1]), Value(members[2])}),
                          Value(members[1]->entity), Callback<void(const Value&)>([&](const Value& chosen) {
                              heard.push_back(chosen.asObjectOf<BundleCatalogItemEntry>());
                          }));
        const std::vector<Ref<GenericPickerSmallDisplayer>>& cells = picker->cells();
        EXPECT_TRUE(cells[2]->pContainer->visible()) << type;
        EXPECT_FALSE(cells[3]->pContainer->visible()) << "one cell a member";
        EXPECT_EQ(ShownColor(cells[1]), 0xE0702Au);
        // Reads the frames of the three member cells anew at each call, so one comparison shows
        // both that the right cell is framed and that the others are not.
        const auto framed = [&] {
            std::vector<bool> frames;
            for (size_t index = 0; index < members.size(); ++index) {
                frames.push_back(cells[index]->pFrame->visible());
            }
            return frames;
        };
        EXPECT_EQ(framed(), (std::vector<bool>{false, true, false})) << "the block it opened on wears the frame";
        EXPECT_FALSE(picker->resetButton()->visible());

        picker->Show();
        const Rectangle third = cells[2]->pContainer->getBounds(nullptr);
        tap(third.x + 20, third.y + 20);
        ASSERT_EQ(heard.size(), 1u) << type;
        EXPECT_EQ(heard[0], members[2]);
        EXPECT_EQ(framed(), (std::vector<bool>{false, false, true}));
        EXPECT_TRUE(picker->resetButton()->visible());

        // The reset chooses the block it opened on again and says so.
        tap(picker->resetButton()->getBounds(nullptr).x + 20, picker->resetButton()->getBounds(nullptr).y + 20);
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_EQ(heard[1], members[1]);
        EXPECT_EQ(framed(), (std::vector<bool>{false, true, false}));
        // Back on the block it opened with, there is nothing left to reset, so the button hides
        // again.
        EXPECT_FALSE(picker->resetButton()->visible());
        mPicker->Dispose();
        mHud->Dispose();
        // Cleared so that TearDown does not dispose this round's pair a second time.
        mPicker = nullptr;
        mHud = nullptr;
    }
}

TEST_F(SmallPickerTest, SettingTheCurrentTypeAgainDoesNothing) {
    Ref<GenericPickerSmall> picker = build(3);
    // The type object itself is kept for comparison: a type made anew would differ from it even if
    // it were of the same kind. A new picker starts with the colour type, or the next SetType
    // would replace it.
    const Ref<IPickerType> colour = picker->currentType();
    picker->SetType(GenericPickerSmall::TYPE_COLOR);
    EXPECT_EQ(picker->currentType(), colour);
    picker->SetType(GenericPickerSmall::TYPE_FOG);
    EXPECT_NE(picker->currentType(), colour);
    picker->SetValues(Colors({0x112233, 0x445566}), Colors({0x112233}), nullptr);
    // Two values and one default go in, and the fog type reports a length of one.
    EXPECT_EQ(picker->currentType()->GetCurrentValuesLength(), 1);
    picker->SetType(GenericPickerSmall::TYPE_COLOR);
    // Coming back from fog gives the very object held at the start, so the picker keeps its types
    // instead of making them at each switch.
    EXPECT_EQ(picker->currentType(), colour);
}

}  // namespace
}  // namespace tl::test
