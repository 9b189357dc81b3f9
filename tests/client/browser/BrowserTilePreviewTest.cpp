// How the confirmations' big tile shows each kind of item: a flat picture for the kinds without a model, a model
// loading behind its spinner for the others, and a landscape over the gradient of its two colours; and a tile whose
// item is bought while it shows.
#include <gtest/gtest.h>

#include <string>

#include "client/commonui/ui/FakeCube.h"
#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/commonui/ui/VipBadgeDisplayer.h"
#include "client/commonui/ui/browser/displayers/tiles/BrowserRealViewGameContentDisplayer.h"
#include "client/commonui/ui/lazy/LazyDynamicImage.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/previews/PreviewFixture.h"
#include "client/valueobjects/catalog/BundleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/liveops/WheelPrizeCatalogItemValueObject.h"
#include "plovettecustom/display/Quad.h"

namespace tl::test {
namespace {

// The tests and helpers find the parts of this tile by these names, so a renamed entry makes a
// lookup come back empty. The gradient and the VIP badge start hidden, so a test that finds either
// one visible knows that SetData showed it.
constexpr const char* TILE_LAYOUT = R"({"children": [
    {"type": "image", "name": "item_image", "gameContent": true, "x": 0, "y": 0, "forceWidth": 200,
     "forceHeight": 200},
    {"type": "quad", "name": "gradient_background", "x": 0, "y": 0, "width": 200, "height": 200, "visible": false},
    {"type": "render-to-texture-image", "name": "item_render_to_texture",
     "image": {"x": 0, "y": 0, "forceWidth": 200, "forceHeight": 200}},
    {"type": "container", "name": "texture_loading_spinner", "x": 100, "y": 100, "children": []},
    {"type": "vip-badge", "name": "item_vip_icon", "x": 8, "y": 8, "fitOn": {"x": 0, "y": 0, "width": 40, "height": 40},
     "visible": false}]})";

// Both colours are plain RGB with no alpha byte. The gradient test masks the vertex colours with
// 0xFFFFFF before comparing, because a vertex may carry alpha in its top byte.
constexpr uint32_t SKY_TOP = 0x3399FF;
constexpr uint32_t SKY_BOTTOM = 0xFFCC66;

// Builds an item by the same LoadFromObject call for each kind, so the keys in the map have to be
// the ones that the item's own loader reads.
template <class Item>
Ref<Item> Loaded(Value fields) {
    auto item = New<Item>();
    item->LoadFromObject(fields);
    return item;
}

// The rules text goes into the item as it is given. The badge test passes "vip" and then leaves it
// out, so two otherwise equal items show what the rule alone changes.
Ref<BaseCatalogItemValueObject> SkyDome(const char* buyRules = "") {
    return Loaded<WorldSkydomeCatalogItemValueObject>(
        Value::MakeMap({{"Id", "sky_dusk"}, {"ViewId", "dusk"}, {"ThemeSet", "dusk"}, {"BuyRules", buyRules}}));
}

// The two colours are cast to int32_t before they go into the map; both are below 0x1000000, so
// the cast keeps their value.
Ref<BaseCatalogItemValueObject> Landscape() {
    return Loaded<WorldLandscapeCatalogItemValueObject>(Value::MakeMap({{"Id", "landscape_hills"},
                                                                        {"ViewId", "hills"},
                                                                        {"ThemeSet", "hills"},
                                                                        {"BackgroundColor_01", int32_t(SKY_TOP)},
                                                                        {"BackgroundColor_02", int32_t(SKY_BOTTOM)}}));
}

// The flag is the one difference between the two social items, so the tile's choice between
// picture and model can be traced to ShowPreview3D.
Ref<BaseCatalogItemValueObject> SocialItem(bool model) {
    return Loaded<ZozozaVadmCatalogItemValueObject>(
        Value::MakeMap({{"Id", "social_confetti"}, {"ViewId", "confetti"}, {"ShowPreview3D", model}}));
}

// The wrapped item is set directly instead of being loaded. A prize of a sky dome is expected to
// show a flat picture, just as the sky dome does by itself, so the tile has to look at the item
// inside the prize.
Ref<BaseCatalogItemValueObject> PrizeOf(const Ref<BaseCatalogItemValueObject>& item) {
    auto prize = New<WheelPrizeCatalogItemValueObject>();
    prize->Item = item;
    return prize;
}

// Holds one laid-out tile and the displayer working on it. The tests feed items to the displayer
// and read the outcome from the named components of the layout, not from the displayer itself.
class BrowserTilePreviewTest : public PreviewFixture {
protected:
    // The base fixture goes first, then the layout, then the displayer that is built on it. A
    // failed ASSERT here makes gtest skip the test body, so the tests can use the handler without
    // checking it again.
    void SetUp() override {
        PreviewFixture::SetUp();
        built = layout(TILE_LAYOUT);
        tile = New<BrowserRealViewGameContentDisplayer>(built);
        handler = built->GetComponentByName<RenderToTextureHandler>("item_render_to_texture");
        ASSERT_TRUE(handler);
    }

    // Runs in the reverse order of SetUp: the displayer is disposed while the base fixture that
    // its layout was made with is still up.
    void TearDown() override {
        tile->Dispose();
        PreviewFixture::TearDown();
    }

    /// The picture is asked for (it shows once it has come) and the live preview is hidden.
    bool flatPictureShown() const {
        // Checking the requested id instead of loaded pixels lets the test ask right after
        // SetData, without waiting for an image to arrive.
        return built->GetComponentByName<LazyDynamicImage>("item_image")->currentResourceId().has_value() &&
               !handler->pImage->visible();
    }

    // True while the mesh exists and the spinner still covers it. The last condition makes this
    // exclude flatPictureShown: a picture left over from the item before would fail it.
    bool modelLoading() const {
        return handler->pImage->visible() && handler->mesh() &&
               built->GetComponentByName<DisplayObject>("texture_loading_spinner")->visible() &&
               !built->GetComponentByName<LazyDynamicImage>("item_image")->currentResourceId();
    }

    Ref<PlovetteJSONSprite> built;
    Ref<BrowserRealViewGameContentDisplayer> tile;
    Ref<RenderToTextureHandler> handler;
};

TEST_F(BrowserTilePreviewTest, KindsWithoutAModelShowTheirPictureAndTheOthersLoadTheirModel) {
    struct Case {
        const char* what;
        Ref<BaseCatalogItemValueObject> item;
        bool model;
    };
    // The order matters as well as the content. The social item with a model follows flat ones,
    // and the sky dome prize follows that model, so the tile has to switch in both directions:
    // drop the old picture for a model, and hide the live preview again for a picture.
    const Case cases[] = {
        {"a sky dome", SkyDome(), false},
        {"a bundle",
         Loaded<BundleCatalogItemValueObject>(Value::MakeList(
             {Value::MakeMap({{"BundleId", "bundle_party"}, {"ViewId", "party"}, {"Purchasable", true}})})),
         false},
        {"a social item without its 3D preview", SocialItem(false), false},
        {"a social item with its 3D preview", SocialItem(true), true},
        {"a wheel's prize of a sky dome", PrizeOf(SkyDome()), false},
        {"a landscape", Landscape(), true},
    };
    // One tile serves all the cases, so each SetData also has to undo what the item before it left
    // on show.
    for (const Case& shown : cases) {
        tile->SetData(shown.item);
        if (shown.model) {
            EXPECT_TRUE(modelLoading()) << shown.what << " loads its model behind the spinner";
        } else {
            EXPECT_TRUE(flatPictureShown()) << shown.what << " shows its picture";
        }
    }
}

TEST_F(BrowserTilePreviewTest, ALandscapeTurnsTheOtherWayOverItsTwoColoursUnfitted) {
    tile->SetData(Landscape());
    const Ref<Quad> gradient = built->GetComponentByName<Quad>("gradient_background");
    ASSERT_TRUE(gradient->visible());
    // Vertices 0 and 1 carry the first colour, 2 and 3 the second, so the blend runs between those
    // two pairs. A changed vertex order in the quad would break these four checks together.
    EXPECT_EQ(gradient->getVertexColor(0) & 0xFFFFFF, SKY_TOP);
    EXPECT_EQ(gradient->getVertexColor(1) & 0xFFFFFF, SKY_TOP);
    EXPECT_EQ(gradient->getVertexColor(2) & 0xFFFFFF, SKY_BOTTOM);
    EXPECT_EQ(gradient->getVertexColor(3) & 0xFFFFFF, SKY_BOTTOM);
    EXPECT_FALSE(handler->pFitOnCamera);

    // Reuses the tile that just showed a landscape. Both the gradient and the camera fitting are
    // state that outlives an item, so the displayer has to set them back for the next one.
    tile->SetData(SkyDome());
    EXPECT_FALSE(gradient->visible()) << "the next item has no gradient behind it";
    EXPECT_TRUE(handler->pFitOnCamera);
}

TEST_F(BrowserTilePreviewTest, AVipItemWearsTheRegularVipBadgeWhichLeavesTheTapToTheTile) {
    const Ref<VipBadgeDisplayer> badge = built->GetComponentByName<VipBadgeDisplayer>("item_vip_icon");
    ASSERT_TRUE(badge);
    tile->SetData(SkyDome("vip"));
    EXPECT_TRUE(badge->visible());
    // A touchable badge would take the taps that land on it, and the tile beneath would miss them.
    EXPECT_FALSE(badge->touchable);
    // The rule is written "vip" in the item while the tier is asked for as "VIP"; the comparison
    // is between image ids, so it holds as soon as the image is requested.
    EXPECT_EQ(badge->image()->currentResourceId(), VipBadgeDisplayer::GetVipButtonForTier("VIP"));

    tile->SetData(SkyDome());
    EXPECT_FALSE(badge->visible()) << "an item for everyone wears none";
}

// The price starts visible and the owned mark hidden, the reverse of what the test expects after
// the purchase.
constexpr const char* OWNED_LAYOUT = R"({"children": [
    {"type": "container", "name": "item_currency_container", "x": 0, "y": 0, "children": []},
    {"type": "container", "name": "item_owned_container", "x": 0, "y": 0, "visible": false, "children": []}]})";

TEST_F(BrowserTilePreviewTest, ABundleBoughtWhileItsTileShowsTradesItsPriceForOwned) {
    // The user model is global state. It is put in place before the displayer is built, and it is
    // cleared at the end of the test, after the displayer has been disposed, so that later tests
    // don't inherit this inventory.
    GameModels::pUser = New<UserModel>();
    const Ref<PlovetteJSONSprite> cell = layout(OWNED_LAYOUT);
    const Ref<BrowserBaseGameContentDisplayer> shown = New<BrowserBaseGameContentDisplayer>(cell);
    shown->SetData(Loaded<BundleCatalogItemValueObject>(Value::MakeList({Value::MakeMap(
        {{"BundleId", "bundle_walker_pack"}, {"ViewId", "walker"}, {"Purchasable", true}, {"BuyCost", "hard:20"}})})));
    const Ref<DisplayObject> price = cell->GetComponentByName<DisplayObject>("item_currency_container");
    const Ref<DisplayObject> owned = cell->GetComponentByName<DisplayObject>("item_owned_container");
    // These fix the starting point: with the bundle not yet owned the price shows, so the later
    // flip can be put down to the inventory change.
    ASSERT_TRUE(price->visible());
    ASSERT_FALSE(owned->visible());

    // The grant of an unrelated id checks that the tile compares ids and doesn't turn to owned on
    // just any inventory change.
    GameModels::pUser->Inventory->AddItem("bundle_other_pack");
    EXPECT_TRUE(price->visible()) << "another item's grant leaves the tile as it is";

    // There is no SetData or Update call after this grant, so the tile has to react to the
    // inventory change by itself.
    GameModels::pUser->Inventory->AddItem("bundle_walker_pack");
    EXPECT_FALSE(price->visible()) << "the price is paid";
    EXPECT_TRUE(owned->visible());
    shown->Dispose();
    GameModels::pUser = nullptr;
}

// Has both the flat image and the cube, so the displayer can choose the cube for a block that has
// no picture.
constexpr const char* CUBE_LAYOUT = R"({"children": [
    {"type": "image", "name": "item_image", "gameContent": true, "x": 0, "y": 0, "forceWidth": 200,
     "forceHeight": 200},
    {"type": "fake-cube", "name": "item_fake_cube", "size": 200}]})";

// The fade is driven by hand through Update, so the test needs no real time to pass.
TEST_F(BrowserTilePreviewTest, ABlockWithoutAPictureFadesInOnItsCubeAsAPictureWould) {
    const Ref<PlovetteJSONSprite> cell = layout(CUBE_LAYOUT);
    const Ref<BrowserBaseGameContentDisplayer> shown = New<BrowserBaseGameContentDisplayer>(cell);
    const Ref<FakeCube> cube = cell->GetComponentByName<FakeCube>("item_fake_cube");
    ASSERT_TRUE(cube);

    shown->UpdateViewData(New<BaseBlockCatalogItemValueObject>());
    ASSERT_TRUE(cube->visible());
    EXPECT_EQ(cube->alpha(), 0) << "the cube comes in see-through";
    // The first argument stays 0 in both calls, so the fade has to advance by the second one: 50
    // ms here, then 200 more, which makes 250 in total. The middle value is only checked to lie
    // between 0 and 1, which leaves the curve of the fade open.
    shown->Update(0, 50);
    EXPECT_GT(cube->alpha(), 0);
    EXPECT_LT(cube->alpha(), 1);
    shown->Update(0, 200);
    EXPECT_EQ(cube->alpha(), 1) << "in full after 250 ms";
    shown->Dispose();
}

}  // namespace
}  // namespace tl::test
