// The endpoint file's model, the settings records, the built-in messages and the content delivery addresses.
#include <gtest/gtest.h>

#include "base/Json.h"
#include "client/app/DeltaTime.h"
#include "client/config/OSConfig.h"
#include "client/config/Version.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/blob/BlobContent.h"
#include "client/online/services/host/config/ConfigService.h"
#include "client/online/services/host/config/SFSConfig.h"
#include "client/online/services/host/settings/CountrySettings.h"
#include "client/online/services/host/settings/GameSystemStatusMessage.h"
#include "client/online/services/host/settings/HalvaneSettings.h"
#include "client/online/services/snapshot/SnapshotContent.h"
#include "client/social/HalvaneLoginUtils.h"
#include "client/utils/storage/LoginHelper.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "platform/PlatformDescription.h"
#include "support/ExpectLog.h"

namespace tl {
namespace {

// Feeds small JSON texts and made-up platform descriptions to the client's host records and
// compares the answers: region and host by country, settings by country, message by site, language
// and edition, and delivery address by content. The records keep their state in statics, so the
// fixtures fill it before a test, and tests that alter the platform, the site or a game parameter
// put it back. When a test changes the edition, it sets the PlatformDescription first and then
// runs OSConfig::Initialize, which works from it.
Value Json(std::string_view text) {
    Result<Value> parsed = ParseJson(text);
    // A text that does not parse marks the test as failed but does not stop it; the caller goes on
    // with a default Value.
    EXPECT_TRUE(parsed) << parsed.error();
    return parsed.valueOr(Value());
}

// The values are chosen to be told apart: only "web" is inactive, only "eu" is under maintenance,
// and "rc" is filed under "us" although the lookup is expected to answer "eu".
constexpr std::string_view ENDPOINT_FILE = R"({
  "platforms": {"ios": {"active": true}, "android": {"active": true}, "web": {"active": false}},
  "regions": {
    "eu": {"url": "http://h/eu", "countries": ["de", "dk"], "under_maintenance": true},
    "us": {"url": "http://h/us", "countries": ["us", "ca", "rc"], "under_maintenance": false}
  }})";

// SFSConfig is static, so it is cleaned before each test, and the frame time is set to 1000 to
// give the expiry a known start.
class SFSConfigTest : public testing::Test {
protected:
    void SetUp() override {
        OSConfig::Initialize();
        SFSConfig::Clean();
        DeltaTime::pLastTime = 1000;
    }
};

TEST_F(SFSConfigTest, CountriesAreFoundWhateverTheirCase) {
    // Before a first load the file counts as expired and no country is valid, so a caller can use
    // HasExpired to decide whether to load.
    EXPECT_TRUE(SFSConfig::HasExpired());
    EXPECT_FALSE(SFSConfig::IsCountryValid("de"));
    ASSERT_TRUE(SFSConfig::LoadFromObject(Json(ENDPOINT_FILE)));
    // The file writes "de"; the lookup folds the case of its argument, so all three spellings
    // reach the region "eu" and its maintenance flag.
    for (const char* country : {"DE", "de", "De"}) {
        EXPECT_EQ(SFSConfig::GetRegionByCountry(country), "eu") << country;
        EXPECT_TRUE(SFSConfig::IsVersionUnderMaintenance(country)) << country;
    }
    EXPECT_EQ(SFSConfig::GetHostByCountry("CA"), "http://h/us");
    EXPECT_FALSE(SFSConfig::IsCountryValid("xx"));
    // An unknown country gives an empty optional, not an empty string, and the next check shows
    // that it does not count as under maintenance either.
    EXPECT_FALSE(SFSConfig::GetHostByCountry("xx").has_value());
    EXPECT_FALSE(SFSConfig::IsVersionUnderMaintenance("xx"));
    EXPECT_FALSE(SFSConfig::IsCountryValid(""));
    // The stage sites belong to "eu" whatever the file says.
    EXPECT_EQ(SFSConfig::GetHostByCountry("rc"), "http://h/eu");
    // "alpha" stands in no region of the file, so its answer comes from the rule for stage sites
    // alone.
    EXPECT_EQ(SFSConfig::GetHostByCountry("alpha"), "http://h/eu");
}

TEST_F(SFSConfigTest, TheDesktopEditionReadsTheWebFlag) {
    ASSERT_TRUE(SFSConfig::LoadFromObject(Json(ENDPOINT_FILE)));
    // Both other groups are active in the file, so only a read of the "web" flag can give false
    // here.
    EXPECT_FALSE(SFSConfig::IsVersionActive());
    // The file has "eu" under maintenance; this call overrides that without a reload, and "de"
    // then reads false.
    SFSConfig::ChangeUnderMaintenance(false);
    EXPECT_FALSE(SFSConfig::IsVersionUnderMaintenance("de"));
}

// Each edition reads the flag of its platform group: iOS its own, Android and the Chromebook "android", the
// browser and the installed desktop "web".
TEST_F(SFSConfigTest, EachEditionReadsTheActiveFlagOfItsPlatformGroup) {
    // One edition as the platform describes it, with the only platform group whose flag it may
    // read.
    struct Case {
        const char* os;
        const char* playerType;
        double dpi;
        std::string group;
    };
    const Case table[] = {
        {"iPhone OS 17 iPhone12,1", "desktop", 400, "ios"},
        {"Linux 5.10.43-android", "desktop", 400, "android"},
        {"Linux 5.10.43-android", "desktop", 160, "android"},  // a Chromebook
        {"Linux", "browser", 96, "web"},
        {"Linux", "desktop", 96, "web"},
        {"Windows 10", "desktop", 96, "web"},
    };
    for (const Case& c : table) {
        PlatformDescription description;
        description.os = c.os;
        description.playerType = c.playerType;
        description.screenDpi = c.dpi;
        // The order matters: Initialize derives the edition from the description that is current
        // when it runs.
        PlatformDescription::Set(description);
        OSConfig::Initialize();
        // Each edition is tried with three files, each having one group active and the others
        // absent. "Windows 10", for example, must read true with "web" and false with "ios" and
        // "android", so an absent group counts as inactive.
        for (const std::string group : {"ios", "android", "web"}) {
            // The empty "regions" map has to be there, because a file without regions is refused
            // and the flags would stay those of the round before.
            Value file = Json(R"({"platforms": {}, "regions": {}})");
            Value platforms = Value::MakeMap();
            platforms.set(group, Value::MakeMap({{"active", true}}));
            file.set("platforms", platforms);
            ASSERT_TRUE(SFSConfig::LoadFromObject(file));
            EXPECT_EQ(SFSConfig::IsVersionActive(), group == c.group)
                << c.os << " " << c.playerType << " " << c.dpi << " with only " << group << " active";
        }
    }
    // The description and the edition are static, so the defaults are put back for the tests that
    // follow.
    PlatformDescription::Reset();
    OSConfig::Initialize();
}

TEST_F(SFSConfigTest, TheFileIsValidForTenMinutesOfFrameTime) {
    ASSERT_TRUE(SFSConfig::LoadFromObject(Json(ENDPOINT_FILE)));
    // The load took place at frame time 1000. One millisecond before 1000 + VALIDITY_MS the file
    // still holds; at exactly that time it has expired, so the limit itself is outside the valid
    // span.
    DeltaTime::pLastTime = 1000 + SFSConfig::VALIDITY_MS - 1;
    EXPECT_FALSE(SFSConfig::HasExpired());
    DeltaTime::pLastTime = 1000 + SFSConfig::VALIDITY_MS;
    EXPECT_TRUE(SFSConfig::HasExpired());
}

TEST_F(SFSConfigTest, AFileWithoutRegionsChangesNothing) {
    ASSERT_TRUE(SFSConfig::LoadFromObject(Json(ENDPOINT_FILE)));
    EXPECT_FALSE(SFSConfig::LoadFromObject(Json(R"({"platforms": {}})")));
    // "dk" comes from the first file, which shows that the refused load did not clear the regions
    // before it failed.
    EXPECT_TRUE(SFSConfig::IsCountryValid("dk"));
}

TEST(ConfigServiceRecordsTest, CountriesAreLowerCaseAndAReloadKeepsMissingOnes) {
    Ref<ConfigService> config = New<ConfigService>();
    ASSERT_TRUE(config->ApplyConfigData(R"({"configs": {"game_version": "2.3.4", "server_version": "7",
        "halvane_vmr_game_id": "g"}, "configscountry": {"de": {"halvane_base_url": "b"}, "fr": {}, "DK": {}}})"));
    // Each part after the first takes three decimal digits: 2 * 1000000 + 3 * 1000 + 4 = 2003004.
    EXPECT_EQ(Version::GameVersionInt, 2003004);
    EXPECT_EQ(Version::ServerVersion, "7");
    ASSERT_TRUE(config->GetCountrySettings("DE"));
    EXPECT_EQ(config->GetCountrySettings("DE")->pHalvaneBaseUrl, "b");
    // The lookup lowers its argument but the file's keys are taken as written, so an entry under
    // "DK" is not found. Country keys in the file must be lower case.
    EXPECT_FALSE(config->GetCountrySettings("dk"));
    // The second load names "de" without any settings and leaves out "fr", to show the difference
    // between an emptied entry and a missing one.
    ASSERT_TRUE(config->ApplyConfigData(R"({"configs": {}, "configscountry": {"de": {}}})"));
    EXPECT_TRUE(config->GetCountrySettings("fr"));
    // An entry that is present replaces the old one whole: the base URL "b" is not carried over.
    // The general settings behave the same way, so the game id "g" is gone as well.
    EXPECT_EQ(config->GetCountrySettings("de")->pHalvaneBaseUrl, "");
    EXPECT_EQ(config->GetHalvaneSettings()->pHalvaneGameId, "");
    // Valid JSON whose root is a list is refused.
    EXPECT_FALSE(config->ApplyConfigData("[]"));
}

// Tests here change the remembered site and the platform description, both static, so TearDown
// clears them even when a test stops early.
class StatusMessageTest : public testing::Test {
protected:
    void SetUp() override { OSConfig::Initialize(); }
    void TearDown() override {
        LoginHelper::pSite.reset();
        PlatformDescription::Reset();
    }
    // Starts from the current description and changes only the language, so an edition chosen
    // before stays as it is.
    void SetSystemLanguage(const std::string& language) {
        PlatformDescription description = PlatformDescription::Current();
        description.language = language;
        PlatformDescription::Set(description);
    }
};

// The remembered site decides if the country table knows it, then the system language, and English
// is the last resort. "us" with a German system stays English, because a known site is not
// overruled.
TEST_F(StatusMessageTest, TheRememberedSiteThenTheSystemLanguageChoose) {
    struct Case {
        std::optional<std::string> site;
        std::string system;
        std::string title;
    };
    // The two inputs treat case differently: site "DE" is not recognised and the system's "fr"
    // decides, while system language "DE" does give German. "pt" has no texts and ends in English.
    const Case table[] = {
        {"no", "en", "TILKOBLINGSPROBLEM"},         {"se", "en", "ANSLUTNINGSPROBLEM"},
        {"DE", "fr", "PROBLÈME DE CONNEXION"},  // an upper-case site is not in the country table
        {std::nullopt, "pt", "CONNECTION PROBLEM"}, {std::nullopt, "DE", "VERBINDUNGSPROBLEM"},
        {"us", "de", "CONNECTION PROBLEM"},
    };
    for (const Case& entry : table) {
        LoginHelper::pSite = entry.site;
        SetSystemLanguage(entry.system);
        EXPECT_EQ(GameSystemStatusMessage::GetNoInternetMessage()->pTitle, entry.title)
            << entry.site.value_or("-") << " " << entry.system;
    }
}

TEST_F(StatusMessageTest, TheBrowserEditionsPageCountryComesFirst) {
    PlatformDescription description = PlatformDescription::Current();
    description.playerType = PlatformDescription::PLAYER_BROWSER;
    PlatformDescription::Set(description);
    OSConfig::Initialize();
    LoginHelper::pSite = "pl";
    // The country is read from the page's host name, here ".de", and wins over the remembered
    // "pl"; the German title proves it.
    OSConfig::SetLoaderInfo("https://play.tessaloom.de/game");
    EXPECT_EQ(GameSystemStatusMessage::GetNoInternetMessage()->pTitle, "VERBINDUNGSPROBLEM");
    // "uk" reads as "gb", which has no language of its own: the remembered site decides.
    OSConfig::SetLoaderInfo("https://play.tessaloom.co.uk/");
    EXPECT_EQ(GameSystemStatusMessage::GetNoInternetMessage()->pTitle, "PROBLEM Z POŁĄCZENIEM");
    PlatformDescription::Reset();
    OSConfig::Initialize();
}

TEST_F(StatusMessageTest, EveryKindHasElevenLanguagesAndTheDesktopUpdateVariant) {
    using Table = const GameSystemStatusMessage::MessagesPerLanguage& (*)();
    // The tables are reached through functions that return a reference, so the list holds function
    // pointers and calls each one where it is needed.
    const Table tables[] = {
        &GameSystemStatusMessage::NO_INTERNET_CONNECTION_MESSAGES_PER_LANGUAGE,
        &GameSystemStatusMessage::LOW_STORAGE_SPACE_MESSAGES_PER_LANGUAGE,
        &GameSystemStatusMessage::UPDATE_MESSAGES_PER_LANGUAGE,
        &GameSystemStatusMessage::UPDATE_MESSAGES_PER_LANGUAGE_DOWNLOADABLE_NEW,
        &GameSystemStatusMessage::UPDATE_ANDROID_TO_NEW_APP,
        &GameSystemStatusMessage::UNDER_MAINTENANCE_MESSAGES_PER_LANGUAGE,
        &GameSystemStatusMessage::HARDWARE_ACCELERATION_WARNING_PER_LANGUAGE,
        &GameSystemStatusMessage::NON_COMPATIBLE_DEVICE_PER_LANGUAGE,
    };
    for (Table table : tables) {
        // An exact count catches a language added to or dropped from one table alone. A lookup by
        // language relies on title, text and label all being filled in, which the inner loop
        // checks.
        EXPECT_EQ(table().size(), 11u);
        for (const auto& [language, message] : table()) {
            EXPECT_FALSE(message->pTitle.empty() || message->pMessage.empty() || message->pLabel.empty()) << language;
        }
    }
    // The edition left by SetUp is the desktop, so the update message is the variant with a
    // download label.
    SetSystemLanguage("en");
    EXPECT_EQ(GameSystemStatusMessage::GetUpdateGameMessage()->pLabel, "Download Now!");
    // Looks for the website's name directly followed by the closing words, which shows that the
    // name was inserted into the text.
    EXPECT_NE(GameSystemStatusMessage::GetNonCompatibleDeviceMessage()->pMessage.find(
                  std::string(GameSystemStatusMessage::WEBSITE) + " instead!"),
              std::string::npos);
}

// The update screen sends Android devices and Chromebooks to the new app while the game parameter says so; the
// store editions otherwise update in place, and a Chromebook then downloads like the desktop.
TEST_F(StatusMessageTest, TheUpdateMessageFollowsTheEditionAndTheNewAppParameter) {
    // The label alone cannot tell the new-app message from the desktop one, as both say "Download
    // Now!"; whether the text mentions "Google Play" separates them.
    struct Case {
        const char* os;
        double dpi;
        bool toNewApp;
        const char* label;
        bool googlePlay;
    };
    // Rows come in pairs that differ only in the parameter. At 400 dpi it switches Android between
    // new app and update in place; at 160 dpi it switches between new app and plain download. The
    // iPhone and desktop rows have it set and must ignore it.
    const Case table[] = {
        {"Linux 5.10.43-android", 400, true, "Download Now!", true},
        {"Linux 5.10.43-android", 400, false, "Update now!", false},
        {"Linux 5.10.43-android", 160, true, "Download Now!", true},  // low density: a Chromebook
        {"Linux 5.10.43-android", 160, false, "Download Now!", false},
        {"iPhone OS 17 iPhone12,1", 400, true, "Update now!", false},
        {"Linux", 96, true, "Download Now!", false},
    };
    // The parameter lives in the shared catalog, so its value is kept here and written back after
    // the loop. The loop uses EXPECT, which goes on after a failure, so the lines that restore it
    // are still reached.
    const bool parameterBefore = CatalogsModel::pGameParameters->pDownloadNewAndroidVersion;
    for (const Case& entry : table) {
        PlatformDescription description;
        description.os = entry.os;
        description.screenDpi = entry.dpi;
        description.language = "en";
        PlatformDescription::Set(description);
        OSConfig::Initialize();
        CatalogsModel::pGameParameters->pDownloadNewAndroidVersion = entry.toNewApp;
        Ref<GameSystemStatusMessage> message = GameSystemStatusMessage::GetUpdateGameMessage();
        EXPECT_EQ(message->pLabel, entry.label) << entry.os << " " << entry.dpi << " " << entry.toNewApp;
        EXPECT_EQ(message->pMessage.find("Google Play") != std::string::npos, entry.googlePlay)
            << entry.os << " " << entry.dpi << " " << entry.toNewApp;
    }
    CatalogsModel::pGameParameters->pDownloadNewAndroidVersion = parameterBefore;
    PlatformDescription::Reset();
    OSConfig::Initialize();
}

// Installs a ConfigService with just the two delivery settings. They are joined as they stand,
// "a/" and "b" giving the prefix "a/b", so the slash has to come from the first setting.
class ContentAddressesTest : public testing::Test {
protected:
    void SetUp() override {
        ServiceManager::pConfigService = New<ConfigService>();
        ASSERT_TRUE(ServiceManager::pConfigService->ApplyConfigData(
            R"({"configs": {"cdn_url": "a/", "cdn_game": "b"}, "configscountry": {}})"));
    }
    void TearDown() override { ServiceManager::pConfigService = nullptr; }
};

TEST_F(ContentAddressesTest, SnapshotAndBlobAddressesFollowTheScheme) {
    // The region, type folder and id form the path; version and modification time go into the
    // query, so a changed creation gets a new address.
    EXPECT_EQ(SnapshotContent("de", 42, 3, SnapshotContent::GetContentTypeByContentGroup(4), 987).toString(),
              "a/b/de/snapshot/tessaloom-vehicle/42.jpg?Version=3&modifiedOn=987");
    // A blob address carries the modification time but not the version 3 that was passed in.
    EXPECT_EQ(BlobContent("de", 42, 3, BlobContent::VEHICLE, 987).toString(),
              "a/b/de/blob/vehicle/42.vehicle?v=modifiedOn=987");
    // The folder and the extension are chosen separately: a home lies in "home" but ends in
    // ".arena".
    EXPECT_EQ(BlobContent("us", 7, 1, BlobContent::HOME, 0).toString(), "a/b/us/blob/home/7.arena?v=modifiedOn=0");
    // The modification time is cut to a whole number, 5.9 becoming 5, not rounded. The extension
    // depends on the type: jpg for the vehicle above, png for a home.
    EXPECT_EQ(SnapshotContent("us", 7, 1, SnapshotContent::GetContentTypeByContentGroup(7), 5.9).toString(),
              "a/b/us/snapshot/tessaloom-home/7.png?Version=1&modifiedOn=5");
}

// Groups 1 and 2 share one type, -1 stands for user reports, and numbers outside the table, such
// as 0 and 9, give "notfound" rather than an empty text.
TEST_F(ContentAddressesTest, ContentGroupsNameTheirSnapshotTypes) {
    const std::pair<int32_t, std::string_view> table[] = {
        {3, "tessaloom-level"}, {4, "tessaloom-vehicle"}, {1, "tessaloom-prefab"}, {2, "tessaloom-prefab"},
        {6, "tessaloom-pet"},   {5, "tessaloom-photo"},   {7, "tessaloom-home"},   {8, "tessaloom-blockpainting"},
        {-1, "user-report"},    {0, "notfound"},          {9, "notfound"}};
    for (const auto& [group, type] : table) {
        EXPECT_EQ(SnapshotContent::GetContentTypeByContentGroup(group), type) << group;
    }
}

// Builds a record with the fixed id 42, version 3 and time 987 that the expected addresses
// contain; only region and group vary.
template <class Record>
Ref<Record> Creation(std::string region, int32_t group = 0) {
    Ref<Record> record = New<Record>();
    record->ContentId = 42;
    record->ContentVersion = 3;
    record->ContentSocialRegion = std::move(region);
    record->ModifiedOn = 987;
    // With if constexpr the assignment is not compiled for other record types, so they need not
    // have the field; a group passed for them is ignored.
    if constexpr (std::is_same_v<Record, UserPrefabValueObject>) {
        record->ActualContentGroup = group;
    }
    return record;
}

TEST_F(ContentAddressesTest, CreationsGetTheAddressesOfTheirKind) {
    // An empty optional means that no address of that kind is expected for the record.
    struct Case {
        Ref<UserContentValueObject> record;
        std::optional<std::string> snapshot;
        std::optional<std::string> report;
        std::optional<std::string> blob;
    };
    // The two prefab rows differ only in their group, which changes the report folder and nothing
    // else. Homes and arenas share a report folder, a block painting has only a snapshot, and an
    // empty region leaves an arena without any address.
    const Case table[] = {
        {Creation<UserHomeValueObject>("de"), "tessaloom-home/42.png", "tessaloom-level-report/42.png",
         "home/42.arena"},
        {Creation<UserArenaValueObject>("de"), "tessaloom-level/42.jpg", "tessaloom-level-report/42.png",
         "level/42.arena"},
        {Creation<UserVehicleValueObject>("de"), "tessaloom-vehicle/42.jpg", "tessaloom-vehicle-report/42.png",
         "vehicle/42.vehicle"},
        {Creation<UserPrefabValueObject>("de", 2), "tessaloom-prefab/42.png", "tessaloom-prefab-report/42.png",
         "prefab/42.prefab"},
        {Creation<UserPrefabValueObject>("de", 1), "tessaloom-prefab/42.png", "tessaloom-robotpart-report/42.png",
         "prefab/42.prefab"},
        {Creation<UserPetValueObject>("de"), "tessaloom-pet/42.png", "tessaloom-pet-report/42.png", "pet/42.pet"},
        {Creation<UserPhotoValueObject>("de"), "tessaloom-photo/42.png", "tessaloom-photo-report/42.png",
         "photo/42.photo"},
        {Creation<UserBlockPaintingValueObject>("de"), "tessaloom-blockpainting/42.png", std::nullopt, std::nullopt},
        {Creation<UserArenaValueObject>(""), std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& entry : table) {
        std::optional<SnapshotContent> snapshot = SnapshotContent::FromContent(entry.record);
        std::optional<SnapshotContent> report = SnapshotContent::ReportFromContent(entry.record);
        std::optional<BlobContent> blob = BlobContent::FromContent(entry.record);
        // Cuts the prefix and the query off, leaving folder and file. The prefix
        // "a/b/de/snapshot/" is 16 characters long; for "tessaloom-home/42.png" the question mark
        // is at 37, so 37 - 16 = 21 characters are kept.
        auto snapshotOf = [](const std::optional<SnapshotContent>& address) -> std::optional<std::string> {
            // A missing snapshot and one with an empty address count as the same here.
            if (!address || address->toString().empty()) {
                return std::nullopt;
            }
            std::string text = address->toString();
            return text.substr(std::string("a/b/de/snapshot/").size(), text.find('?') - 16);
        };
        EXPECT_EQ(snapshotOf(snapshot), entry.snapshot);
        EXPECT_EQ(snapshotOf(report), entry.report);
        // Blobs are compared more strictly than snapshots: where none is expected, FromContent
        // must return no value at all, as an empty address would not match.
        EXPECT_EQ(blob ? std::optional(blob->toString()) : std::nullopt,
                  entry.blob ? std::optional("a/b/de/blob/" + *entry.blob + "?v=modifiedOn=987") : std::nullopt);
    }
    EXPECT_FALSE(SnapshotContent::FromContent(nullptr));
    EXPECT_FALSE(BlobContent::FromContent(nullptr));
}

TEST_F(ContentAddressesTest, ARegionThatIsNoPlainCodeGivesNoAddress) {
    // The region becomes a part of the path, so a slash, dot, space or question mark in it would
    // alter the address; such a region, or an empty one, gives an empty text instead.
    for (const char* region : {"../x", "de/../../y", "", "d e", "de?x=1"}) {
        EXPECT_EQ(BlobContent(region, 1, 1, BlobContent::LEVEL, 1).toString(), "") << region;
        EXPECT_EQ(SnapshotContent(region, 1, 1, SnapshotContent::LEVEL_REPORT, 1).toString(), "") << region;
    }
}

// The mine's loading screen shows a world made anew for each round, which has neither id nor region: that it has no
// picture is no news, while a damaged region is.
TEST_F(ContentAddressesTest, OnlyADamagedRegionIsWarnedOf) {
    // A damaged region is warned of twice because two addresses are asked for below, one snapshot
    // and one blob.
    const struct {
        const char* region;
        size_t warnings;
    } table[] = {{"", 0}, {"de/../../y", 2}};
    for (const auto& entry : table) {
        // The recorder is made anew in each round, so the count starts from zero for each region.
        test::RecordLoggedLines log;
        auto mine = New<UserArenaValueObject>();
        mine->ContentId = -1;
        mine->ContentSocialRegion = entry.region;
        EXPECT_EQ(mine->SnapshotURL(), "") << entry.region;
        EXPECT_EQ(BlobContent(entry.region, -1, 1, BlobContent::LEVEL, 1).toString(), "") << entry.region;
        EXPECT_EQ(log.containing("not a plain code").size(), entry.warnings) << entry.region;
    }
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

TEST(HalvaneLoginUtilsTest, CulturesAndUsersByCountry) {
    // The country's case does not matter, "uk" and "gb" mean the same, and an unknown or empty
    // country falls back to "en-US". The stage site "alpha" has a culture of its own.
    const std::pair<std::string_view, std::string_view> cultures[] = {
        {"de", "de-DE"}, {"DK", "da-DK"},    {"uk", "en-GB"}, {"gb", "en-GB"},
        {"us", "en-US"}, {"alpha", "sq-AL"}, {"xx", "en-US"}, {"", "en-US"}};
    for (const auto& [country, culture] : cultures) {
        EXPECT_EQ(HalvaneLoginUtils::getCulture(country), culture) << country;
    }
    // Stage sites are translated to a country code and not just put in capitals: "beta" gives
    // "SG".
    EXPECT_EQ(HalvaneLoginUtils::getCountryUpperCase("beta"), "SG");
    EXPECT_EQ(HalvaneLoginUtils::getCountryUpperCase(std::nullopt), std::nullopt);
    // The user name joins the upper-case country and the id with a bar.
    EXPECT_EQ(HalvaneLoginUtils::getHalvaneUser(42, "de"), "DE|42");
    EXPECT_EQ(HalvaneLoginUtils::getHalvaneAcrValues("p", "g"), "profileId:p gameId:g");
}

}  // namespace
}  // namespace tl
