/*
 * Plays the celebration of a bought bundle frame by frame and checks the order of its phases: the
 * box bounces in, shakes, shrinks, swells and bursts, then the title, the entries and the button
 * follow. The fixture registers the resources, fills the gadget and bundle catalogues and then
 * shows the popup, so a test starts near the beginning of the celebration. Tests find components
 * by their layout names and advance the clock themselves. Phases are awaited by polling for a
 * state under a time limit, while gaps and speeds are measured on the frame clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/Xml.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/jsonsprite/plovette/DynamicParticleSystem.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/browser/cells/BrowserConfirmationItemRenderers.h"
#include "client/game/components/ui/popups/BundlePurchasedPopup.h"
#include "client/game/components/ui/popups/VipPopupBaseEffect.h"
#include "client/managers/particles/Particle2DManager.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/ZozozaVadmCatalogItemCollection.h"
#include "client/online/catalogs/liveops/BundleCatalogItemCollection.h"
#include "client/popups/PopupsFixture.h"
#include "client/valueobjects/catalog/BundleCatalogItemValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObjectContainer.h"
#include "plovettecustom/display/particles/ParticleSystem.h"
#include "plovettecustom/display/particles/ParticleSystemOptions.h"
#include "plovettecustom/text/TextField.h"
#include "plovettecustom/textures/Texture.h"

namespace tl::test {
namespace {

constexpr int32_t PARTICLE_POOL = 1024;
constexpr int32_t PARTICLE_BUFFER = 512;
// An entry that the player's level would lock in the shop.
constexpr int32_t LOCKED_ENTRY = 2;

// The tests measure against these positions. The beams container lies on the screen's centre and
// its rays are centred on its origin, as -100 + 200 / 2 = 0. Even with 10 on both sides of an 80
// wide entry, five entries need 500 of the list's 600, so all of them are in view at once, which
// entries() relies on.
constexpr const char* TEST_BUNDLE_LAYOUT = R"({"name": "bundle", "children": [
    {"type": "container", "name": "back_container", "children": [
        {"type": "container", "name": "beams_container", "x": 512, "y": 384, "children": [
            {"type": "quad", "name": "ray_a", "x": -100, "y": -100, "width": 200, "height": 200},
            {"type": "quad", "name": "ray_b", "x": -50, "y": -50, "width": 100, "height": 100}]}]},
    {"type": "textfield", "name": "congrats_title", "x": 200, "y": 60, "width": 600, "height": 50},
    {"type": "image", "name": "bundle_icon", "forceWidth": 200, "forceHeight": 200},
    {"type": "textfield", "name": "title", "x": 200, "y": 260, "width": 600, "height": 40},
    {"type": "container", "name": "bundle_item_list_container", "y": 330, "children": [
        {"type": "item-list", "name": "bundle_item_list", "width": 600, "height": 110,
         "itemRenderer": "BrowserBundleItemRenderer", "horizontal": true, "padding": 10}]},
    {"type": "button", "name": "action_button", "x": 362, "y": 620, "width": 300, "height": 64}]})";
constexpr const char* TEST_ENTRY_LAYOUT = R"({"name": "entry", "forceWidth": 80, "forceHeight": 100, "children": [
    {"type": "image", "name": "bundle_entry_image", "gameContent": true, "forceWidth": 80, "forceHeight": 80},
    {"type": "textfield", "name": "bundle_entry_name", "y": 80, "width": 80, "height": 20}]})";
constexpr const char* TEST_BURST = R"(<particleEmitterConfig>
    <maxParticles value="20"/><explode value="true"/><duration value="0.05"/>
    <particleLifeSpan value="0.5"/><speed value="100"/><angleVariance value="180"/>
</particleEmitterConfig>)";
constexpr int32_t ENTRIES = 5;
constexpr double CENTRE_X = 512;
constexpr double CENTRE_Y = 384;

/// A bundle of five gadgets, bought with no shop open behind it.
class BundleCelebrationTest : public PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        // The bursts draw through the particles' shared buffers, made on this test's GPU context.
        ParticleSystem::init(PARTICLE_POOL, false, PARTICLE_BUFFER, 1);
        addDocument(BrowserBundleItemRenderer::LAYOUT, ParseJson(TEST_ENTRY_LAYOUT).value());
        // The last texture is the picture for the ViewId "party_box" given to the bundle below, so
        // the two names have to change together.
        for (const char* texture : {BundlePurchasedPopup::SUNRAYS, BundlePurchasedPopup::BACKGROUND,
                                    BundlePurchasedPopup::CONFETTI_TEXTURE, "bundle.preview.party_box_big"}) {
            addTexture(texture, 16, 16);
        }
        for (const Ref<SoundConfig>& sound : {SoundConfig::CELEBRATION_JINGLE(), SoundConfig::PARKOUR_LAP_FINISHED()}) {
            addDocument(sound->pPath, Value(), "sound");
        }
        const Result<XmlElement> burst = ParseXml(TEST_BURST);
        addDocument(BundlePurchasedPopup::CONFETTI_BURST,
                    Value(ParticleSystemOptions::fromXML(burst.value(), Texture::GLOBAL_EMPTY_TEXTURE)), "particle-2d");
        Value gadgets = Value::MakeMap();
        Value rows = Value::MakeList();
        for (int32_t index = 0; index < ENTRIES; ++index) {
            const std::string id = "gadget_" + std::to_string(index);
            // For index 2 this builds {"Id": "gadget_2", "UniqueId": 3, "Name": "KT_GADGET"}; the
            // unique ids start at 1.
            Value gadget = ParseJson(R"({"Id": ")" + id + R"(", "UniqueId": )" + std::to_string(index + 1) +
                                     R"(, "Name": "KT_GADGET"})")
                               .value();
            // A level rule that the test's player does not meet; the silhouette test asserts that
            // the item is then level locked.
            if (index == LOCKED_ENTRY) {
                gadget.set("BuyRules", Value("level:9"));
            }
            gadgets.set(id, gadget);
            Value row = ParseJson(R"({"Id": ")" + id + R"(", "ItemType": "ZozozaVadm"})").value();
            // The first row also carries the bundle's own data, such as its id and picture; the
            // other rows just name an item.
            if (index == 0) {
                row.set("UniqueId", Value(1));
                row.set("BundleId", Value("bundle_party"));
                row.set("Purchasable", Value(true));
                row.set("ViewId", Value("party_box"));
            }
            rows.push(row);
        }
        // The gadgets load before the bundle, so the items that the rows refer to are already in
        // place.
        CatalogsModel::pZozozaVadmsCatalog->MarkToRefresh();
        CatalogsModel::pZozozaVadmsCatalog->LoadFromObject(gadgets, std::nullopt);
        Value bundles = Value::MakeMap();
        bundles.set("bundle_party", rows);
        CatalogsModel::pBundleCatalog->MarkToRefresh();
        CatalogsModel::pBundleCatalog->LoadFromObject(bundles, std::nullopt);
        // The layout is in hand with everything the popup asks for before it shows.
        const Value layout = ParseJson(TEST_BUNDLE_LAYOUT).value();
        // The dependencies hang on the layout's resource. A further picture, sound or burst that
        // the popup needs belongs both in this list and among the documents registered above.
        Ref<Resource> document = addDocument(BundlePurchasedPopup::LAYOUT, layout);
        document->AppendDependencies({BundlePurchasedPopup::SUNRAYS, BundlePurchasedPopup::BACKGROUND,
                                      BrowserBundleItemRenderer::LAYOUT, BundlePurchasedPopup::CONFETTI_BURST,
                                      BundlePurchasedPopup::CONFETTI_TEXTURE, SoundConfig::CELEBRATION_JINGLE()->pPath,
                                      SoundConfig::PARKOUR_LAP_FINISHED()->pPath, "bundle.preview.party_box_big"});
        document->setContent(layout);
        BundlePurchasedPopup::ShowForBundle(CatalogsModel::pBundleCatalog->GetValueObject("bundle_party"));
        settle(3);
        // As gives null if another popup, or none, is current, which is why the tests assert popup
        // before they use it. The wait is kept short so that the first test still sees the box at
        // scale 0.
        popup = As<BundlePurchasedPopup>(Ref<Object>(popups->GetCurrent()));
    }
    void TearDown() override {
        // Bursts go before the shared buffers they draw through, and both go before the base
        // fixture is torn down.
        Particle2DManager::GetInstance()->Clean();
        ParticleSystem::disposeShared();
        PopupsFixture::TearDown();
    }
    /// A frame that also steps the 2D bursts, as the main update does.
    void step() {
        PopupsFixture::step();
        Particle2DManager::GetInstance()->Update(sClock, FRAME_MS);
    }
    /// Frames until `ms` of the celebration have passed since the last call.
    void play(double ms) { settle(static_cast<int32_t>(std::ceil(ms / FRAME_MS))); }
    /// Frames until the condition holds, for at most `ms`; whether it came to hold.
    template <typename Condition>
    bool stepUntil(Condition condition, double ms) {
        // The condition is checked before each frame and once more after the last one. With a
        // limit of 2.5 frames, three frames are played and the condition is tested up to four
        // times; if it holds at once, no frame passes.
        for (double passed = 0; passed < ms; passed += FRAME_MS) {
            if (condition()) {
                return true;
            }
            step();
        }
        return condition();
    }
    template <typename T>
    Ref<T> part(const char* name) {
        return popup->GetComponentByName<T>(name);
    }
    // Gives the visible renderers whose data is an object, in the list's order. Renderers without
    // an item are left out, so the count equals the bundle's entries, and front and back are the
    // first and the last entry.
    std::vector<Ref<ItemRenderer>> entries() {
        std::vector<Ref<ItemRenderer>> shown;
        for (const Ref<ItemRenderer>& renderer : part<ItemList>("bundle_item_list")->visibleItems()) {
            if (renderer->pData.isObject()) {
                shown.push_back(renderer);
            }
        }
        return shown;
    }

    Ref<BundlePurchasedPopup> popup;
};

// The box's scale tells the phases apart: from 0 to 1 it bounces in, then it falls to 0.7, swells
// to 1.1 and is hidden as the burst starts.
TEST_F(BundleCelebrationTest, TheBoxShakesShrinksPopsAndBurstsAtTheCentre) {
    ASSERT_TRUE(popup);
    const Ref<DynamicImage> box = part<DynamicImage>("bundle_icon");
    EXPECT_DOUBLE_EQ(box->scaleX(), 0);
    EXPECT_EQ(part<TextField>("title")->alpha(), 0);
    // The comparison is exact, so the bounce has to end on 1 itself; an end at 0.999 would use up
    // the 3000 ms and fail.
    ASSERT_TRUE(stepUntil([&] { return box->scaleX() == 1; }, 3000)) << "bounced in";
    step();
    double smallest = 1;
    double largest = 0;
    while (box->visible() && sClock < 20000) {
        EXPECT_LE(std::abs(box->x() - CENTRE_X), BundlePurchasedPopup::SHAKE);
        EXPECT_LE(std::abs(box->y() - CENTRE_Y), BundlePurchasedPopup::SHAKE);
        smallest = std::min(smallest, box->scaleX());
        // The swell is recorded once the box has shrunk, or the starting scale of 1 would be taken
        // for part of it. For scales 1, 0.8, 0.7, 0.9, 1.1, recording starts at 0.7 and ends with
        // largest at 1.1.
        if (smallest < 0.75) {
            largest = std::max(largest, box->scaleX());
        }
        EXPECT_EQ(Particle2DManager::GetInstance()->burstCount(), 0) << "no confetti before the burst";
        step();
    }
    // Scales are sampled once a frame, so the true extremes can fall between two samples; the
    // tolerances allow for that.
    EXPECT_NEAR(smallest, 0.7, 0.01);
    EXPECT_NEAR(largest, 1.1, 0.05);
    ASSERT_EQ(Particle2DManager::GetInstance()->burstCount(), 1);
    const Ref<DisplayObject> burst = root->pParticle2DLayer->getChildAt(root->pParticle2DLayer->pNumChildren - 1);
    EXPECT_EQ(burst->x(), CENTRE_X);
    EXPECT_EQ(burst->y(), CENTRE_Y);
    EXPECT_TRUE(stepUntil([] { return Particle2DManager::GetInstance()->burstCount() == 0; }, 3000))
        << "the burst goes when it has lived out";
}

// After the burst the title fades in, the five entries grow in 100 ms apart, and the button rises last.
TEST_F(BundleCelebrationTest, TheEntriesPopInOneByOneAndTheButtonComesLast) {
    ASSERT_TRUE(popup);
    ASSERT_EQ(entries().size(), static_cast<size_t>(ENTRIES));
    const Ref<BaseButton> button = part<BaseButton>("action_button");
    const Ref<TextField> title = part<TextField>("title");
    const double buttonY = 620;
    EXPECT_GT(button->y(), 768) << "below the screen";
    ASSERT_TRUE(stepUntil([&] { return title->alpha() > 0; }, 8000));
    EXPECT_FALSE(part<DynamicImage>("bundle_icon")->visible()) << "the title comes after the burst";
    const std::vector<Ref<ItemRenderer>> shown = entries();
    // -1 marks an entry that has not begun to grow; the first frame with a scale above 0 replaces
    // it and later frames leave it alone.
    std::vector<double> grownAt(shown.size(), -1);
    while (shown.back()->scaleX() < 1 && sClock < 30000) {
        step();
        for (size_t index = 0; index < shown.size(); ++index) {
            if (grownAt[index] < 0 && shown[index]->scaleX() > 0) {
                grownAt[index] = sClock;
            }
        }
        // Checked after the step, so the button must still be below the screen on the very frame
        // in which the last entry reaches full size.
        EXPECT_GT(button->y(), 768) << "the button waits for the entries";
    }
    for (size_t index = 1; index < shown.size(); ++index) {
        // Start times are known just to the frame, so a gap can be off at both ends; hence two
        // frames of tolerance.
        EXPECT_NEAR(grownAt[index] - grownAt[index - 1], BundlePurchasedPopup::ENTRY_STAGGER_MS, 2 * FRAME_MS);
    }
    EXPECT_TRUE(stepUntil([&] { return std::abs(button->y() - buttonY) < 0.5; }, 1000)) << "the button rises last";
    EXPECT_TRUE(popup->entering()) << "the last three seconds' wait";
    // The tap comes after the entrance has ended, so that it is the popup itself, not its
    // unfinished entrance, that ignores it.
    EXPECT_TRUE(stepUntil([&] { return !popup->entering(); }, 3500));
    tapAt(5, 5);
    settle(20);
    EXPECT_EQ(popups->GetCurrent(), popup) << "a tap outside does nothing";
}

// The row of entries stands centred on the screen, under the title: the list starts its first cell after its padding.
TEST_F(BundleCelebrationTest, TheEntriesStandCentredOnTheScreen) {
    ASSERT_TRUE(popup);
    const std::vector<Ref<ItemRenderer>> shown = entries();
    ASSERT_EQ(shown.size(), static_cast<size_t>(ENTRIES));
    ASSERT_TRUE(stepUntil([&] { return shown.back()->scaleX() == 1; }, 30000)) << "the entries grew in";
    const Rectangle first = shown.front()->getBounds(root.get());
    const Rectangle last = shown.back()->getBounds(root.get());
    // The middle between the row's left and right edges, in root coordinates. With entries 80 wide
    // and gaps of 10, the row would span 292 to 732, and (292 + 652 + 80) / 2 = 512.
    EXPECT_NEAR((first.x + last.x + last.width) / 2, CENTRE_X, 0.5);
}

// With no shop open behind it the button closes the popup at once, even in the middle of the celebration.
// The bundle grants each entry at any level, so an entry that the level locks in the shop shows its own picture.
TEST_F(BundleCelebrationTest, AnEntryLockedByLevelShowsItsPictureNotItsSilhouette) {
    ASSERT_TRUE(popup);
    const std::vector<Ref<ItemRenderer>> shown = entries();
    ASSERT_GT(shown.size(), static_cast<size_t>(LOCKED_ENTRY));
    const Ref<BaseCatalogItemValueObject> item =
        shown[LOCKED_ENTRY]->pData.asObjectOf<BundleCatalogItemEntry>()->entity;
    // These two asserts guard the precondition: if the item were not locked, or both calls gave
    // the same id, the last check would pass without proving anything.
    ASSERT_TRUE(item->IsLevelLocked());
    ASSERT_NE(item->GetPreviewViewId(), item->GetPreviewViewId(true)) << "the shop would show the silhouette";
    const Ref<DynamicImage> picture = shown[LOCKED_ENTRY]->GetComponentByName<DynamicImage>("bundle_entry_image");
    EXPECT_EQ(picture->currentResourceId(), item->GetPreviewViewId(true));
}

TEST_F(BundleCelebrationTest, WithoutAShopTheButtonCloses) {
    ASSERT_TRUE(popup);
    play(800);
    part<BaseButton>("action_button")->triggeredSignal()->dispatch(part<BaseButton>("action_button"));
    EXPECT_FALSE(popup->flying());
    settle(60);
    EXPECT_EQ(popups->GetCurrent(), nullptr);
}

// The rays turn at a tenth of a radian a second whatever the frame rate, once the effect has grown them in.
TEST_F(BundleCelebrationTest, TheRaysTurnAtATenthOfARadianASecond) {
    ASSERT_TRUE(popup);
    const Ref<DisplayObjectContainer> beams = part<DisplayObjectContainer>(VipPopupBaseEffect::BEAMS);
    play(700);
    for (int32_t index = 0; index < beams->pNumChildren; ++index) {
        EXPECT_DOUBLE_EQ(beams->getChildAt(index)->scaleX(), 1);
    }
    const double before = beams->rotation();
    // One long frame of 1000 ms has to turn the rays as far as many short ones: 0.1 radian a
    // second for 1 second is 0.1.
    frame(1000);
    EXPECT_NEAR(beams->rotation() - before, 0.1, 1e-9);
}

}  // namespace
}  // namespace tl::test
