// A parkour world's popup of the compiled pack, its generic layout with the world's patch over it: the clear rate
// stands on its pill inside the preview, beside the games played and clear of the corner's report button.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base/Json.h"
#include "client/commonui/browser/BrowserUserContentGenericPopup.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/loading/GameClearRateDisplayer.h"
#include "client/commonui/ui/browser/ugc/BrowserUserContentLevel.h"
#include "client/hud/HudFixture.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/geom/Geometry.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

// Builds the popup's layout without the popup class: the generic document is patched with the
// world's, a sprite is generated from the result, and GameClearRateDisplayer fills in the pill
// from a world value object. After some frames the test compares the rectangles of the pill, the
// preview and the neighbouring parts. The order is fixed: both layouts have to be preloaded before
// their content is read, and the displayer needs the generated sprite to work on.
constexpr int32_t CLEAR_RATE = 67;
constexpr int32_t SETTLE_FRAMES = 20;

class WorldPopupClearRateTest : public HudFixture {
protected:
    static Rectangle boundsOf(const Ref<PlovetteJSONSprite>& layout, const char* name) {
        const Ref<DisplayObject> part = layout->GetComponentByName<DisplayObject>(name);
        // The check does not end the function, since a fatal assertion is not allowed in one that
        // returns a value; a missing part is reported here and goes on as an empty rectangle.
        EXPECT_TRUE(part) << name;
        return part ? part->getBounds(nullptr) : Rectangle{};
    }
    static bool overlap(const Rectangle& one, const Rectangle& other) {
        // The comparisons are strict, so parts that only touch do not overlap: one that ends at x
        // 40 and another that starts at 40 fail the test 40 < 40.
        return one.x < other.right() && other.x < one.right() && one.y < other.bottom() && other.y < one.bottom();
    }
};

TEST_P(WorldPopupClearRateTest, TheClearRateStandsInThePreviewBesideTheGamesPlayed) {
    preload({BrowserUserContentGenericPopup::LAYOUT, BrowserUserContentLevel::LEVEL_PATCH});
    // The path is relative, so the test has to run from the source tree.
    std::ifstream modes("content/catalogues/gameModes.json");
    std::stringstream catalogue;
    catalogue << modes.rdbuf();
    CatalogsModel::pGameModeCatalog->LoadFromObject(ParseJson(catalogue.str()).value(), std::nullopt);
    const Ref<ResourceManager>& resources = ResourceManager::GetInstance();
    // The generic layout comes first and the patch second, since the patch only changes what the
    // first one sets up.
    const Value document =
        PlovetteJSONSprite::ApplyPatch(resources->GetResource(BrowserUserContentGenericPopup::LAYOUT)->content(),
                                       resources->GetResource(BrowserUserContentLevel::LEVEL_PATCH)->content());
    auto popup = New<PlovetteJSONSprite>();
    popup->Generate(document);
    root->addChild(popup);
    // The games played show as the popup shows them for a world.
    popup->GetComponentByName<DisplayObject>("stat_02_container")->setVisible(true);
    popup->GetComponentByName<TextField>("earned_main_reason_text_02")->setText("12");
    popup->GetComponentByName<TextField>("earned_reward_text_02")->setText("30");
    const auto rate = New<GameClearRateDisplayer>(*popup);
    const auto world = New<UserArenaValueObject>();
    world->RelatedGameMode = GameModeCatalogItemValueObject::GAME_MODE_PARKOUR;
    world->GameModeClearRate = CLEAR_RATE;
    rate->Calculate(world);
    // The bounds are measured only after these frames, when the new texts and the pill have had
    // time to take their places.
    run(SETTLE_FRAMES);

    const Rectangle pill = boundsOf(popup, "clear_rate_container");
    const Rectangle preview = boundsOf(popup, "content_background");
    EXPECT_TRUE(popup->GetComponentByName<DisplayObject>("clear_rate_container")->visible());
    EXPECT_EQ(popup->GetComponentByName<TextField>("clear_rate_text")->text(), "67%");
    EXPECT_GE(pill.x, preview.x);
    EXPECT_LE(pill.right(), preview.right()) << "the pill stays inside the preview";
    EXPECT_GE(pill.y, preview.y);
    EXPECT_FALSE(overlap(pill, boundsOf(popup, "stat_02_background"))) << "beside the games played";
    EXPECT_FALSE(overlap(pill, boundsOf(popup, "botton_corner_report_button"))) << "clear of the report button";
    save("browser-world-clear-rate");
    // The displayer works on the popup's parts, so it is disposed of before the popup.
    rate->Dispose();
    popup->Dispose();
}

INSTANTIATE_TEST_SUITE_P(Screens, WorldPopupClearRateTest, testing::Values(PackScreen{1024, 768}), PackScreenName);

}  // namespace
}  // namespace tl::test
