/*
 * Gives the menu tests small layouts, a menu with settable answers and a fixture that registers it
 * all before each test. SetUp adds the documents of the parts first and then ties the overlay's
 * document to them. An overlay test can fill the catalogue with loadCategories(Tiles(...)), pass a
 * TestMenu to openOverlay, touch a tile with tapTile and read from the TestMenu what was executed
 * or dismissed. The catalogue is a static shared by the tests, so TearDown loads an empty one. A
 * fixture derived from this one has to call this SetUp before it adds its own documents.
 */
#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayItemRenderer.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/CategoryCatalogItemCollection.h"
#include "client/popups/PopupsFixture.h"

namespace tl::test {

/// The overlay's layouts with the components it looks for: a list that fits four tiles of 100 x 100 a row with
/// gaps of 10, the title, the back button, the quest shortcut; and a tile with its lock, count, VIP mark and
/// check mark.
inline constexpr const char* TEST_OVERLAY_LAYOUT = R"({"name": "overlay", "forceWidth": 1024, "forceHeight": 768,
    "children": [
    {"type": "textfield", "name": "title_text", "x": 312, "y": 20, "width": 400, "height": 40},
    {"type": "button", "name": "back_button", "x": 20, "y": 20, "width": 60, "height": 60},
    {"type": "item-list", "name": "choices_list", "x": 292, "y": 200, "width": 440, "height": 210,
     "itemRenderer": "ChoiceOverlayItemRenderer", "horizontal": true, "padding": 10},
    {"type": "container", "name": "shortcut_container", "x": 900, "y": 600, "children": [
        {"type": "button", "name": "shortcut_button", "width": 100, "height": 100},
        {"type": "textfield", "name": "shortcut_text", "y": 100, "width": 100, "height": 30}]},
    {"type": "container", "name": "private_mode_container", "x": 400, "y": 680, "children": []}]})";

// The tile's 100 x 100 is what choices_list is measured for: 4 x 100 + 3 x 10 = 430 fits its width
// of 440, and 2 x 100 + 10 = 210 fills its height, so eight tiles have room at once. A change of
// size here moves tiles to other rows. The background's 92 is the 100 less a border of 4 on both
// sides, and the VIP icon starts hidden.
inline constexpr const char* TEST_TILE_LAYOUT = R"({"name": "tile", "forceWidth": 100, "forceHeight": 100, "children": [
    {"type": "container", "name": "main_container", "children": [
        {"type": "quad", "name": "background_border", "width": 100, "height": 100},
        {"type": "quad", "name": "background", "x": 4, "y": 4, "width": 92, "height": 92},
        {"type": "quad", "name": "label_background", "x": 4, "y": 70, "width": 92, "height": 26},
        {"type": "quad", "name": "item_image_light", "x": 20, "y": 10, "width": 60, "height": 60},
        {"type": "textfield", "name": "label", "x": 4, "y": 70, "width": 92, "height": 26},
        {"type": "container", "name": "locked_container", "x": 30, "y": 20, "children": [
            {"type": "textfield", "name": "locked_label", "width": 40, "height": 30}]},
        {"type": "container", "name": "item_quantity_container", "x": 50, "y": 40, "children": [
            {"type": "quad", "name": "item_quantity_background", "width": 46, "height": 24},
            {"type": "textfield", "name": "item_quantity_text", "width": 46, "height": 24}]},
        {"type": "image", "name": "item_vip_icon", "texture": "tooltip_icon_vip", "x": 4, "y": 4, "width": 20,
         "height": 20, "visible": false},
        {"type": "container", "name": "check_mark_container", "x": 70, "y": 0, "children": [
            {"type": "quad", "name": "check_mark", "width": 30, "height": 30}]}]}]})";

// Both buttons lie on the same spot, x 110 and 80 x 40, so a tap there reaches one of them at
// most, depending on which is shown.
inline constexpr const char* TEST_SWITCH_LAYOUT =
    R"({"name": "switch", "forceWidth": 200, "forceHeight": 50, "children": [
    {"type": "textfield", "name": "mode_text", "width": 100, "height": 40},
    {"type": "button", "name": "public_button", "x": 110, "width": 80, "height": 40},
    {"type": "button", "name": "private_button", "x": 110, "width": 80, "height": 40}]})";

/// A menu whose every answer a test sets, and which records what the overlay asks of it.
class TestMenu final : public ChoiceOverlayConfiguration {
public:
    using ChoiceOverlayConfiguration::ChoiceOverlayConfiguration;

    // The overrides hand out the public fields below as they are at the time of the call, so a
    // test may change an answer while the overlay is open.
    std::optional<std::string> categoryOwnerId() const override { return owner; }
    bool closeAtOutsideClick() const override { return outsideCloses; }
    CategoryList disabledChoices() override { return disabled; }
    CategoryList checkMarkChoices() override { return checked; }
    // Nothing is carried out. The choice is added to the list, so repeated taps show up as
    // repeated entries in the order they came.
    void ExecuteChoice(const std::string& choice) override { executed.push_back(choice); }
    void DismissChoice() override { ++dismissed; }

    // Pass the same string to Tiles for rows that name this menu as their owner. With std::nullopt
    // the menu answers that it has no owner.
    std::optional<std::string> owner = "test_menu";
    bool outsideCloses = true;
    CategoryList disabled;
    CategoryList checked;
    std::vector<std::string> executed;
    // A count and not a flag, so a test can tell one dismissal from two.
    int32_t dismissed = 0;
};

/// The popups' fixture with the overlay's layouts and a category catalogue of the test's rows.
class MenusFixture : public PopupsFixture {
protected:
    // The tile, the switch and the icon's texture are registered before the overlay, because the
    // overlay's resource is made to depend on them further down.
    void SetUp() override {
        PopupsFixture::SetUp();
        addDocument(ChoiceOverlayItemRenderer::LAYOUT, ParseJson(TEST_TILE_LAYOUT).value());
        addDocument("jsonsprite.game.private_mode_hud_json_sprite", ParseJson(TEST_SWITCH_LAYOUT).value());
        addTexture("big_asset.infinity_icon", 8, 8);
        const Value overlay = ParseJson(TEST_OVERLAY_LAYOUT).value();
        Ref<Resource> popup = addDocument(ChoiceOverlayBasePopup::LAYOUT, overlay);
        // As the manifest has it: the overlay's layout depends on the tile's, the switch's and the infinity icon.
        popup->AppendDependencies(ChoiceOverlayBasePopup::DEPENDENCIES());
        // addDocument has already taken this layout. It is set again now that the dependencies are
        // known, the same order that the fixtures of the other popups keep.
        popup->setContent(overlay);
    }
    // The catalogue is reached through a static and outlives the fixture, so without the empty map
    // the next test would start with this one's rows.
    void TearDown() override {
        loadCategories(Value::MakeMap());
        PopupsFixture::TearDown();
    }
    /// Rows of the category catalogue, each {"Id", "Owners", "ShopOrder", ...}.
    void loadCategories(const Value& rows) {
        CatalogsModel::pItemCategoryCatalog->MarkToRefresh();
        CatalogsModel::pItemCategoryCatalog->LoadFromObject(rows, std::nullopt);
        CatalogsModel::pItemCategoryCatalog->MarkToRefresh();
    }
    /// `count` tiles "tile_1" ... of the owner, in that order, with extra keys for some.
    static Value Tiles(const std::string& owner, int32_t count) {
        Value rows = Value::MakeMap();
        // Counting starts at 1: a count of 3 gives "tile_1" to "tile_3" with ShopOrder 1 to 3. The
        // number is needed for the order from ten tiles on, since as text "tile_10" sorts before
        // "tile_2". A count of 0 gives an empty map.
        for (int32_t index = 1; index <= count; ++index) {
            const std::string id = "tile_" + std::to_string(index);
            rows.set(id, Value::MakeMap({{"Id", id},
                                         {"UniqueId", index},
                                         {"Owners", Value::MakeList({Value(owner)})},
                                         {"ShopOrder", index},
                                         {"Name", "KT_" + id}}));
        }
        return rows;
    }
    // Settles before it looks, so that the overlay has had time to become the current popup. The
    // result is null if another kind of popup is on top.
    Ref<ChoiceOverlayBasePopup> openOverlay(const Ref<ChoiceOverlayConfiguration>& menu) {
        ChoiceOverlayBasePopup::OpenWith(menu);
        settle(60);
        return As<ChoiceOverlayBasePopup>(popups->GetCurrent());
    }
    // The bounds are taken in the stage's coordinates, which is where taps land, and the middle is
    // tapped: a tile at 292, 200 of 100 x 100 gets its tap at 342, 250. The tile must be on the
    // stage for this.
    void tapTile(const Ref<ChoiceOverlayItemRenderer>& tile) {
        const Rectangle bounds = tile->getBounds(tile->stage());
        tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
};

}  // namespace tl::test
