/*
 * Checks which promotions a catalogue gives the signed-in player, how marks of shown promotions
 * hold them back, and what pages and looks a promotion has. A test passes JSON fragments to Load
 * and reads the result through DueIds or the catalogue's lookups. Marks are made at the device
 * time, so the tests move the clock from MORNING to see them run out. Marks live both in the
 * stored object and in a login cache: CleanLoginCache has to follow a change of player or of
 * stored data before the catalogue is asked again.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "PlayerStoreFixture.h"
#include "client/config/Version.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/WorldSkydomeCatalogItemCollection.h"
#include "client/online/catalogs/liveops/ContentPromotionsCatalogItemCollection.h"
#include "client/online/catalogs/requirements/RequirementCollection.h"
#include "client/utils/Utils.h"
#include "client/utils/storage/SmartSharedObject.h"
#include "client/valueobjects/catalog/liveops/ContentPromotionCatalogItemValueObject.h"
#include "platform/storage/PrivateFiles.h"

namespace tl {
namespace {

// Held as a double, hence the casts to int64_t where it is added to the whole milliseconds of
// MORNING.
constexpr double ONE_DAY = ContentPromotionsCatalogItemCollection::ONE_DAY_MS;

/// Promotions for the signed-in player, loaded into a catalogue of the test's own.
class PromotionCataloguesTest : public test::PlayerStoreTest {
protected:
    /// A catalogue of promotions, each given by the keys that differ from a due promotion shown once.
    void Load(std::initializer_list<std::pair<std::string, std::string>> promotions) {
        // The given keys come after the defaults, so an override stands as a second key of the
        // same name, and the tests count on the later one winning. {"daily", "Visibility":
        // "daily"} yields an object with "Visibility": "once" and then "Visibility": "daily".
        std::string json = "{";
        for (const auto& [id, keys] : promotions) {
            // The text is longer than its opening brace once a promotion has been written, so the
            // comma goes before each promotion but the first.
            json += (json.size() > 1 ? ", \"" : "\"") + id + R"(": {"Id": ")" + id +
                    R"(", "Purchasable": true, "Platform": "All", "Visibility": "once", "ViewId": "v_)" + id + "\"" +
                    (keys.empty() ? "" : ", " + keys) + "}";
        }
        // Some tests load twice with the same version "1", so the catalogue is marked for refresh
        // before each load.
        promotions_->MarkToRefresh();
        promotions_->LoadFromObject(Json(json + "}"), "1");
    }
    // Collects ids in a set, so the order of promotions does not matter to the tests. With a
    // bundle group loaded, two calls may differ, because the group puts forward one member at a
    // time.
    std::set<std::string> DueIds() {
        std::set<std::string> ids;
        for (const auto& promotion : promotions_->GetForActiveUser()) {
            ids.insert(promotion->Id);
        }
        return ids;
    }

    Ref<ContentPromotionsCatalogItemCollection> promotions_ = New<ContentPromotionsCatalogItemCollection>();
};

TEST_F(PromotionCataloguesTest, APromotionIsDueWhenOnSaleForThisPlayerAndNotYetShown) {
    // Each entry but "open" changes one key, so a wrong id in the result points at one rule. The
    // player is in DE and has no VIP, which lets "here" and "non_vip" through; a null platform or
    // an unknown or null visibility keeps a promotion back.
    Load({{"open", ""},
          {"off_sale", R"("Purchasable": false)"},
          {"no_platform", R"("Platform": null)"},
          {"mobile", R"("Platform": "Mobile")"},
          {"elsewhere", R"("CountryFilter": ["FR", "IT"])"},
          {"here", R"("CountryFilter": ["FR", "DE"])"},
          {"vip_only", R"("VipFilter": "VIP_ONLY")"},
          {"non_vip", R"("VipFilter": "NON_VIP")"},
          {"too_new", R"("MinVersion": "99.0.0")"},
          {"too_old", R"("MaxVersion": "0.0.1")"},
          {"unknown_rule", R"("Visibility": "weekly")"},
          {"no_rule", R"("Visibility": null)"}});
    // The version is a static shared with other tests, so it is saved here and put back below.
    // Version 1.2.0 lies between the limits: under the minimum 99.0.0 of "too_new" and over the
    // maximum 0.0.1 of "too_old".
    const int32_t runningVersion = Version::GameVersionInt;
    Version::GameVersionInt = Utils::ToGameVersionInt("1.2.0");
    EXPECT_EQ(DueIds(), (std::set<std::string>{"open", "here", "non_vip"}));
    Version::GameVersionInt = runningVersion;
}

TEST_F(PromotionCataloguesTest, HowOftenAPromotionShowsFollowsItsVisibility) {
    Load({{"once", ""}, {"daily", R"("Visibility": "daily")"}, {"login", R"("Visibility": "every_login")"}});
    // Marks all three at MORNING, the moment from which the day below is counted.
    for (const auto& promotion : promotions_->valueObjects()) {
        promotions_->MarkAsRead(*promotion);
    }
    EXPECT_TRUE(DueIds().empty());

    SetDeviceTime(MORNING + static_cast<int64_t>(ONE_DAY) - 1);
    EXPECT_TRUE(DueIds().empty()) << "a day less one millisecond after the mark";
    // The limit is inclusive: exactly ONE_DAY after the mark "daily" is due again. "login" stays
    // away, since its mark lasts for the login however much time passes.
    SetDeviceTime(MORNING + static_cast<int64_t>(ONE_DAY));
    EXPECT_EQ(DueIds(), (std::set<std::string>{"daily"}));

    // A new catalogue load keeps this login's marks; the login scene starting again forgets them.
    Load({{"once", ""}, {"daily", R"("Visibility": "daily")"}, {"login", R"("Visibility": "every_login")"}});
    EXPECT_EQ(DueIds(), (std::set<std::string>{"daily"}));
    promotions_->CleanLoginCache();
    EXPECT_EQ(DueIds(), (std::set<std::string>{"daily", "login"})) << "the marks of the store outlive the login";
}

TEST_F(PromotionCataloguesTest, AnAfternoonPromotionShowsFromFourOClockLocalTime) {
    Load({{"tea", R"("Visibility": "daily_afternoon")"}});
    // MORNING is 10:00 local time, so 5 hours and 59 minutes later it is 15:59.
    SetDeviceTime(MORNING + 5 * HOUR + 59 * 60'000);
    EXPECT_TRUE(DueIds().empty()) << "15:59";
    SetDeviceTime(MORNING + 6 * HOUR);
    EXPECT_EQ(DueIds(), (std::set<std::string>{"tea"})) << "16:00";
    promotions_->MarkAsRead(*promotions_->GetValueObject("tea"));
    // The mark was made at 16:00, so this is a millisecond before 16:00 on the next day.
    SetDeviceTime(MORNING + 6 * HOUR + static_cast<int64_t>(ONE_DAY) - 1);
    EXPECT_TRUE(DueIds().empty()) << "the next afternoon, a moment before a day has passed";
}

TEST_F(PromotionCataloguesTest, MarksAreKeptPerPlayerAndCountryInTheStore) {
    Load({{"once", ""}});
    promotions_->MarkAsRead(*promotions_->GetValueObject("once"));
    // The object's name holds the actor id and the country, and each key inside is the actor id
    // followed by the promotion's id: actor 7 and "once" give "7once". The value is the device
    // time of the mark.
    const Value stored = SmartSharedObject::GetObject("7_DE_content_promotions_visibility_data");
    EXPECT_DOUBLE_EQ(stored.get("7once").asNumber(), static_cast<double>(MORNING));

    // Each pair changes one half of the stored object's name, so a mark shared across players or
    // across countries would show up as a missing "once".
    for (const auto& [actor, country] : {std::pair{8, "DE"}, std::pair{7, "FR"}}) {
        player.user->ActorId = actor;
        player.user->Country = country;
        // Without this the marks held for the previous player would still answer.
        promotions_->CleanLoginCache();
        EXPECT_EQ(DueIds(), (std::set<std::string>{"once"})) << actor << country;
    }
    player.user->ActorId = 7;
    player.user->Country = "DE";
    promotions_->CleanLoginCache();
    EXPECT_TRUE(DueIds().empty()) << "read back from the store for the first player";

    SmartSharedObject::SetObject("7_DE_content_promotions_visibility_data", Value("not marks"));
    promotions_->CleanLoginCache();
    EXPECT_EQ(DueIds(), (std::set<std::string>{"once"})) << "a stored value that is no dictionary is ignored";
}

TEST_F(PromotionCataloguesTest, OnShortStorageOnlyEveryLoginPromotionsShow) {
    Load({{"once", ""}, {"daily", R"("Visibility": "daily")"}, {"login", R"("Visibility": "every_login")"}});
    // None of the three has been marked, so "once" and "daily" are held back by the lack of space
    // alone.
    PrivateFiles::OverrideFreeSpace(TOO_LITTLE_SPACE);
    EXPECT_EQ(DueIds(), (std::set<std::string>{"login"}));
}

TEST_F(PromotionCataloguesTest, OneMemberOfABundleGroupIsOfferedAtATimeAndOneMarkCoversThemAll) {
    Load({{"solo", ""},
          {"red", R"("BundleType": "summer", "UniqueId": 11)"},
          {"blue", R"("BundleType": "summer", "UniqueId": 12)"}});
    // The members of a group are kept out of the ordinary list and its lookups by key and by
    // unique id; GetBundleGroup is the way to them.
    EXPECT_EQ(promotions_->valueObjects().size(), 1u);
    EXPECT_EQ(promotions_->GetBaseValueObject("red"), nullptr);
    EXPECT_EQ(promotions_->GetByUniqueId(11), nullptr);
    EXPECT_NE(promotions_->GetBaseValueObject("solo"), nullptr);
    ASSERT_NE(promotions_->GetBundleGroup("summer"), nullptr);
    EXPECT_EQ(promotions_->GetBundleGroup("summer")->size(), 2u);

    std::set<std::string> offered;
    // The member put forward may change from call to call, so the test asks often enough to see
    // both. If the pick were random and even, 64 calls would miss one member with a chance of 2 in
    // 2^64.
    for (int call = 0; call < 64; ++call) {
        const auto& due = promotions_->GetForActiveUser();
        ASSERT_EQ(due.size(), 2u);
        EXPECT_EQ(due[0]->Id, "solo");
        offered.insert(due[1]->Id);
    }
    EXPECT_EQ(offered, (std::set<std::string>{"red", "blue"}));

    promotions_->MarkAsRead(*promotions_->GetBundleGroup("summer")->front());
    // Marking one member must silence the other too; repeated calls would bring out a member that
    // was still due.
    for (int call = 0; call < 16; ++call) {
        EXPECT_EQ(DueIds(), (std::set<std::string>{"solo"}));
    }
}

TEST_F(PromotionCataloguesTest, PagesAreThePromotionThenItsItemsOrPictures) {
    CatalogsModel::pWorldSkydomesCatalog->MarkToRefresh();
    CatalogsModel::pWorldSkydomesCatalog->LoadFromObject(Json(R"({"sky_a": {"Id": "sky_a", "UniqueId": 1}})"), "1");
    // The pages cover a catalogued item, an empty id that is skipped, and two names that no
    // catalogue holds and that become pictures. The gap between 3 and 12 does not end the list.
    const std::string pages =
        R"("ContentId_1": "sky_a", "ContentId_2": "", "ContentId_3": "poster", "ContentId_12": "end")";
    Load(
        {{"campaign", R"("PromotionType": "CAMPAIGN", )" + pages}, {"story", R"("PromotionType": "STORY", )" + pages}});

    const auto campaign = promotions_->GetValueObject("campaign");
    const auto& entries = campaign->Entries();
    // The campaign itself, then sky_a, poster and end.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0]->GetContent(), Ref<BaseCatalogItemValueObject>(campaign));
    EXPECT_EQ(entries[1]->GetContent()->Id, "sky_a");
    EXPECT_FALSE(entries[1]->HasImage());
    EXPECT_EQ(entries[1]->GetContent()->PromotionPrefix, "promotions.v_campaign.");
    EXPECT_EQ(entries[2]->GetImagePath(), "promotions.v_campaign.poster");
    EXPECT_EQ(entries[2]->GetContent(), nullptr);
    EXPECT_EQ(entries[3]->GetImagePath(), "promotions.v_campaign.end");
    // A second call gives the same list object, so the reference taken above still serves.
    EXPECT_EQ(&campaign->Entries(), &entries);

    const auto& story = promotions_->GetValueObject("story")->Entries();
    // A story does not open with itself, which leaves three of the campaign's four pages.
    ASSERT_EQ(story.size(), 3u);
    EXPECT_EQ(story[0]->GetContent()->Id, "sky_a");

    // The sky catalogue is shared by the whole test program, so it is emptied and left marked for
    // the next load.
    CatalogsModel::pWorldSkydomesCatalog->MarkToRefresh();
    CatalogsModel::pWorldSkydomesCatalog->LoadFromObject(Value::MakeMap(), "0");
    CatalogsModel::pWorldSkydomesCatalog->MarkToRefresh();
}

TEST_F(PromotionCataloguesTest, APromotionReadsItsLooks) {
    Load({{"plain", ""},
          {"sunny", R"("ColorScheme": "yellow", "ChangePageDelay": 4000, "Title": "KT_PROMO_TITLE")"},
          {"pink", R"("ColorScheme": "pink", "ChangePageDelay": null)"}});
    const auto plain = promotions_->GetValueObject("plain");
    // -1 stands for no delay given; an explicit null, as in "pink", reads the same.
    EXPECT_EQ(plain->ChangePageDelay, -1);
    EXPECT_EQ(plain->HeaderColors()[0], 0x83E4FDu);
    // The view id appears twice, as the folder and at the end of the logo's name.
    EXPECT_EQ(plain->SmallViewId(), "promotions.v_plain.logo_small_v_plain");
    EXPECT_EQ(plain->BigViewId(), "promotions.v_plain.logo_big_v_plain");
    const auto sunny = promotions_->GetValueObject("sunny");
    EXPECT_EQ(sunny->ChangePageDelay, 4000);
    EXPECT_EQ(sunny->Title, "KT_PROMO_TITLE");
    EXPECT_EQ(sunny->HeaderColors()[2], 0xE0801Au);
    EXPECT_EQ(promotions_->GetValueObject("pink")->HeaderColors()[3], 0x3861C9u);
    EXPECT_EQ(promotions_->GetValueObject("pink")->ChangePageDelay, -1);
}

}  // namespace
}  // namespace tl
