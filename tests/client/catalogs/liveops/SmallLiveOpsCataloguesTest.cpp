/*
 * Checks the catalogues of video adverts, photo filters, power-ups and game modes, most of them
 * loaded from JSON into a collection of the test's own by LoadedFrom. The advert tests also depend
 * on state outside their collection: the edition the program runs as, the advert player, the
 * player's country and spent uses, the address template and the backend address. Where a test
 * changes the edition, the template or the backend address, it sets it back at its end, because
 * later tests in the same program read it too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../CatalogTestSupport.h"
#include "base/Json.h"
#include "client/config/OSConfig.h"
#include "client/managers/ads/video/GameAdsController.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/liveops/GameVideoAdItemCollection.h"
#include "client/online/catalogs/liveops/PhotoFiltersCatalogItemCollection.h"
#include "client/online/catalogs/liveops/PowerUpsCatalogItemCollection.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/VideoAdsModel.h"
#include "client/online/services/host/BackendAddresses.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "platform/PlatformDescription.h"
#include "platform/image/Bitmap.h"

namespace tl {
namespace {

// Works for any collection class that can be made without arguments. A text that does not parse
// fails the test, and an empty Value is loaded in its place.
template <class Collection>
Ref<Collection> LoadedFrom(std::string_view json) {
    Result<Value> parsed = ParseJson(json);
    EXPECT_TRUE(parsed.ok()) << json;
    auto collection = New<Collection>();
    collection->LoadFromObject(parsed.ok() ? parsed.value() : Value(), "1");
    return collection;
}

TEST(SmallLiveOpsCataloguesTest, TheDesktopTakesEveryAdvertButOffersNoneWithoutAnAdvertPlayer) {
    OSConfig::Initialize();
    test::SignedInPlayer player;
    player.user->Country = "DE";
    // The adverts are listed by country. The player's country does hold lobby adverts that are
    // marked purchasable, so the null below is not for want of an entry.
    const auto ads = LoadedFrom<GameVideoAdItemCollection>(R"({
        "DE": [{"Placement": "lobby_currency_video", "Platform": "Mobile", "Limit": 3, "Purchasable": true},
               {"Placement": "lobby_currency_video", "Platform": "Desktop-Web", "Limit": 0, "Purchasable": true}],
        "FR": []})");
    // This edition has no advert player, so nothing is offered whatever the catalogue holds.
    EXPECT_EQ(ads->GetAdForPlacement(GameVideoAdValueObject::PLACEMENT_LOBBY), nullptr);
    EXPECT_FALSE(ads->IsAdAvailable(GameVideoAdValueObject::PLACEMENT_LOBBY));
    // A country that the catalogue does not list at all is asked for as well.
    player.user->Country = "IT";
    EXPECT_FALSE(ads->IsAdAvailable(GameVideoAdValueObject::PLACEMENT_WHEEL));
}

/// Starts the advert player of an edition: the installed desktop's plays adverts, the browser's needs its page.
void StartAdvertsOf(const char* edition) {
    // The edition is described first, so that the configuration and then the advert controller
    // start from it.
    PlatformDescription description;
    description.playerType = edition;
    PlatformDescription::Set(description);
    OSConfig::Initialize();
    GameAdsController::Initialize(nullptr);
}

TEST(SmallLiveOpsCataloguesTest, WithAnAdvertPlayerAPlacementIsOfferedWhileItIsActiveAndUsesAreLeft) {
    StartAdvertsOf("desktop");
    ASSERT_TRUE(GameAdsController::IsVideoAdSupported());
    test::SignedInPlayer player;
    // Lower case on purpose: it has to find the adverts under "DE".
    player.user->Country = "de";
    // DE has two lobby adverts with different limits and a wheel advert that is not purchasable.
    // FR has a wheel advert with no uses to give.
    const auto ads = LoadedFrom<GameVideoAdItemCollection>(R"({
        "DE": [{"Placement": "lobby_currency_video", "Platform": "Mobile", "Limit": 3, "Purchasable": true},
               {"Placement": "lobby_currency_video", "Platform": "Desktop-Web", "Limit": 2, "Purchasable": true,
                "SoftCurrency": 50},
               {"Placement": "wheel_spin_video", "Platform": "Mobile", "Limit": 4, "Purchasable": false}],
        "FR": [{"Placement": "wheel_spin_video", "Platform": "Desktop-Web", "Limit": 0, "Purchasable": true}]})");
    const auto lobbyAd = ads->GetAdForPlacement(GameVideoAdValueObject::PLACEMENT_LOBBY);
    ASSERT_TRUE(lobbyAd) << "the installed edition takes an advert of either platform";
    EXPECT_EQ(lobbyAd->SoftCurrency, 50) << "the later entry of a placement wins";
    EXPECT_TRUE(ads->IsAdAvailable(GameVideoAdValueObject::PLACEMENT_LOBBY));
    // Two uses spend the limit of 2 of the entry that won. Under the other entry's limit of 3 one
    // use would be left and the advert still available.
    player.user->VideoAds->UpdatePlacement(std::string(GameVideoAdValueObject::PLACEMENT_LOBBY), 2);
    EXPECT_FALSE(ads->IsAdAvailable(GameVideoAdValueObject::PLACEMENT_LOBBY)) << "its uses are spent";
    EXPECT_EQ(ads->GetAdForPlacement(GameVideoAdValueObject::PLACEMENT_WHEEL), nullptr) << "stored, not offered";
    EXPECT_FALSE(ads->IsAdAvailable(GameVideoAdValueObject::PLACEMENT_WHEEL));

    struct Case {
        const char* country;
        const char* placement;
        bool offered;
    };
    // Being found and being available are two things: in FR the wheel advert is found, but its
    // limit of 0 leaves no use. IT is not in the catalogue, so nothing is found there.
    for (const Case& row : {Case{"fr", "wheel_spin_video", true}, Case{"it", "lobby_currency_video", false}}) {
        player.user->Country = row.country;
        EXPECT_EQ(static_cast<bool>(ads->GetAdForPlacement(row.placement)), row.offered) << row.country;
        EXPECT_FALSE(ads->IsAdAvailable(row.placement)) << row.country << ": a limit of 0, or no adverts at all";
    }

    // The same start with another edition, to show that the support for adverts follows the
    // edition.
    StartAdvertsOf("browser");
    EXPECT_FALSE(GameAdsController::IsVideoAdSupported()) << "a browser page without adverts";
    // The description goes back before the configuration is read again, so later tests run as the
    // default edition.
    PlatformDescription::Reset();
    OSConfig::Initialize();
}

TEST(SmallLiveOpsCataloguesTest, AnAdvertsAddressFillsTheFirstFieldsOfTheTemplate) {
    // The template belongs to the shared game parameters and is put back at the end.
    const std::optional<std::string> saved = CatalogsModel::pGameParameters->pVideoAdsURLTemplate;
    // The placement field stands in it twice, to show that the second one is left as it is.
    CatalogsModel::pGameParameters->pVideoAdsURLTemplate = "https://ads/{placement_id}/{domain_id}/{placement_id}";
    Result<Value> entry = ParseJson(R"({"PlacementId": "p1", "DomainId": "d1"})");
    ASSERT_TRUE(entry.ok());
    auto ad = New<GameVideoAdValueObject>();
    ad->LoadFromObject(entry.value());
    EXPECT_EQ(ad->GetUrl(), "https://ads/p1/d1/{placement_id}");
    EXPECT_TRUE(ad->IsValid());
    // Reserved characters are percent-encoded, so a "/" or "&" in an id cannot start a new part of
    // the address. Letters outside ASCII are encoded byte by byte from UTF-8: "ü" becomes %C3%BC.
    ad->LoadFromObject(Value::MakeMap({{"PlacementId", "a/b?c=d&e"}, {"DomainId", "ü x"}}));
    EXPECT_EQ(ad->GetUrl(), "https://ads/a%2Fb%3Fc%3Dd%26e/%C3%BC%20x/{placement_id}") << "ids stay inside their field";
    // The domain of the load before is not kept, so without its own DomainId the advert is not
    // valid.
    ad->LoadFromObject(Value::MakeMap({{"PlacementId", "p1"}}));
    EXPECT_FALSE(ad->IsValid());
    // A template without a scheme lies below the backend's address, with or without its leading slash.
    const std::string backend = BackendAddresses::Backend();
    BackendAddresses::SetBackend("http://127.0.0.1:4567");
    // Loads the full entry again, since the last one left the advert without a domain.
    ad->LoadFromObject(entry.value());
    // Both spellings must give exactly one slash between the backend's address and the path.
    for (const char* relative : {"/ads/vast?placement={placement_id}&domain={domain_id}",
                                 "ads/vast?placement={placement_id}&domain={domain_id}"}) {
        CatalogsModel::pGameParameters->pVideoAdsURLTemplate = relative;
        EXPECT_EQ(ad->GetUrl(), "http://127.0.0.1:4567/ads/vast?placement=p1&domain=d1") << relative;
    }
    BackendAddresses::SetBackend(backend);
    CatalogsModel::pGameParameters->pVideoAdsURLTemplate = saved;
}

TEST(SmallLiveOpsCataloguesTest, ANewPhotoStartsWithTheFirstFilterForEverybody) {
    // The filter that is first in shop order, "off", is not purchasable, and the next, "vip", has
    // a rule that not everybody meets. That leaves "grey", the third.
    const auto filters = LoadedFrom<PhotoFiltersCatalogItemCollection>(R"({
        "vip": {"Id": "vip", "UniqueId": 9, "ShopOrder": 1, "Purchasable": true, "BuyRules": "vip"},
        "grey": {"Id": "grey", "UniqueId": 3, "ShopOrder": 2, "Purchasable": true},
        "off": {"Id": "off", "UniqueId": 4, "ShopOrder": 0}})");
    ASSERT_TRUE(filters->GetFirstAvailible());
    EXPECT_EQ(filters->GetFirstAvailible()->Id, "grey");
    // With nothing but a VIP filter there is no first one, so callers have to expect null.
    EXPECT_EQ(LoadedFrom<PhotoFiltersCatalogItemCollection>(R"({"v": {"Id": "v", "Purchasable": true,
                                                                      "BuyRules": "vip"}})")
                  ->GetFirstAvailible(),
              nullptr);

    // Red 0x33 and blue 0x99 differ in this colour, so the two being equal afterwards shows that
    // the filter did its work.
    auto picture = New<Bitmap>(2, 1, true, 0xFF336699);
    const auto grey = filters->GetValueObject("grey")->ApplyEffect(*picture);
    EXPECT_EQ(picture->getPixel32(0, 0), 0xFF336699u) << "the given picture stays as it was";
    const uint32_t pixel = grey->getPixel32(0, 0);
    EXPECT_EQ((pixel >> 16) & 0xFF, pixel & 0xFF) << "grey";
    auto unknown = New<PhotoFilterCatalogItemValueObject>();
    // No effect belongs to the number 42, so the result has the colours of the picture given.
    unknown->UniqueId = 42;
    EXPECT_EQ(unknown->ApplyEffect(*picture)->getPixel32(1, 0), 0xFF336699u);
}

TEST(SmallLiveOpsCataloguesTest, APowerUpCarriesItsValuesAndProperties) {
    // "heal" is written first but has the higher shop order, so the list must be sorted to begin
    // with "speed".
    const auto powers = LoadedFrom<PowerUpsCatalogItemCollection>(R"({
        "heal": {"Id": "heal", "UniqueId": 2, "Type": 1, "ShopOrder": 2, "ViewId": "heal", "Modifier": 1.5,
                 "Property_1": "healthPerSecond", "Property_1_Value": 5},
        "speed": {"Id": "speed", "UniqueId": 1, "ShopOrder": 1, "RandomSpawn": true}})");
    ASSERT_EQ(powers->valueObjects().size(), 2u);
    EXPECT_EQ(powers->valueObjects()[0]->Id, "speed");
    const auto heal = powers->GetByUniqueId(2);
    ASSERT_TRUE(heal);
    EXPECT_EQ(heal->Type, PowerUpCatalogItemValueObject::TYPE_HEALTH_REGENERATION_POWER_UP);
    // A property is a pair of keys, Property_1 for its name and Property_1_Value for its number,
    // and it is read by that name.
    EXPECT_EQ(heal->GetPropertyAsInt(PowerUpCatalogItemValueObject::PROPERTY_KEY_HEALTH_PER_SECOND), 5);
    EXPECT_EQ(heal->Get3DPreviewViewId(), "powerup.heal");
    // A modifier that is not given is NaN and not 0. NaN equals nothing, not even itself, so it
    // has to be tested with isnan.
    EXPECT_TRUE(std::isnan(powers->GetValueObject("speed")->Modifier));
}

TEST(SmallLiveOpsCataloguesTest, GameModesKeepTheirObjectByIdAcrossLoads) {
    // Two keys with the same Id share one object, which is filled by each entry in turn. The Id is
    // text here but a number in the lookup, and 0 is a valid one.
    auto modes = LoadedFrom<GameModesCatalogItemCollection>(R"({
        "lobby": {"Id": "0", "ShopOrder": 1}, "again": {"Id": "0", "ShopOrder": 2, "Name": "LATER"}})");
    const auto lobby = modes->GetValueObject(0);
    ASSERT_TRUE(lobby);
    EXPECT_EQ(lobby->Name, "LATER") << "the later entry's values win";
    EXPECT_EQ(modes->valueObjects().size(), 2u) << "the one object stands twice";
    // The second load has the same Id and a new name. The object must be the one handed out
    // before, so that code holding it sees the new values.
    modes->MarkToRefresh();
    Result<Value> next = ParseJson(R"({"lobby": {"Id": "0", "Name": "NEXT"}})");
    ASSERT_TRUE(next.ok());
    modes->LoadFromObject(next.value(), "2");
    EXPECT_EQ(modes->GetValueObject(0), lobby);
    EXPECT_EQ(lobby->Name, "NEXT");
}

}  // namespace
}  // namespace tl
