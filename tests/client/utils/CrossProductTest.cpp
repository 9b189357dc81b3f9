/*
 * Checks the data that related products exchange: product lookup, message texts, login hand-over
 * queries and shared records of the active user. A message text goes from the message type to a
 * locale key and then has names filled in. Login parameters gather in CrossProductController from
 * an address or from start arguments until Clean forgets them. The locale, the user and these
 * parameters are shared state, so the tests that set them also clear them again.
 */
#include <gtest/gtest.h>

#include "base/Json.h"
#include "client/config/OSConfig.h"
#include "client/constants/CrossProductConstants.h"
#include "client/managers/crossproduct/CrossProductController.h"
#include "client/managers/crossproduct/CrossProductDataActiveUser.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/social/ApplicationId.h"
#include "client/social/msgservice/HalvaneMsgServiceMessage.h"

namespace tl {
namespace {

TEST(CrossProductTest, ProductsByIdAfterInit) {
    CrossProductConstants::Init();
    auto pellowyn = CrossProductConstants::GetAppData("PW");
    ASSERT_TRUE(pellowyn);
    // Without a loaded locale the name key is its own text.
    EXPECT_EQ(pellowyn->GetAppName(), "Pellowyn");
    EXPECT_EQ(CrossProductConstants::GetAppData("Dalvoren")->GetAppName(), "FORUM_DALVOREN");
    EXPECT_EQ(CrossProductConstants::GetAppData("ZZ"), nullptr);
    // This edition has no addresses of the other products: they cannot be opened.
    EXPECT_EQ(pellowyn->GetStoreURL(), std::nullopt);
    EXPECT_EQ(pellowyn->GetAppScheme(), std::nullopt);
    EXPECT_EQ(ApplicationId::GetHumanReadableGameId("DLV_2"), "DLV_2");
    // A full name maps to its short id, while the id with a suffix above passes through as it is.
    // The match is case-sensitive, so vmr finds nothing.
    EXPECT_EQ(ApplicationId::GetHumanReadableGameId("Vomara"), "VMR");
    EXPECT_EQ(ApplicationId::GetHumanReadableGameId("vmr"), std::nullopt);
}

TEST(CrossProductTest, MessagesOfTheOtherAppsTakeTheirTextsByType) {
    LocalizationManager::GetInstance()->Reset();
    ASSERT_TRUE(LocalizationManager::GetInstance()->ReadJsonPiece(
        R"({"KT_PW_HUG": "{username}, a hug!", "MESSAGE_AUTOMATIC_WARNING": "Thanks for reporting {0}.",
            "KT_OWN_NOTICE": "A notice for {username}."})"));
    // The name that fills {username} is taken from this shared model, so it has to be set before a
    // message is turned into text.
    GameModels::pUser = New<UserModel>();
    GameModels::pUser->UserName = "Pixel";
    struct Case {
        const char* type;
        const char* parsed;
        const char* expected;
    };
    // PwHug and DlvGift lead to keys of their own, such as KT_PW_HUG, and the parsed text is
    // ignored. SomethingElse has no such key, so its parsed text serves as the key.
    const Case cases[] = {
        {"PwHug", "ignored", "Pixel, a hug!"},
        {"SomethingElse", "KT_OWN_NOTICE", "A notice for Pixel."},
        {"SomethingElse", "", ""},
        {"DlvGift", "", "KT_DLV_GIFT"},  // a key the locale lacks shows as itself
    };
    for (const Case& each : cases) {
        auto message = New<HalvaneMsgServiceSystemMessage>();
        message->setMessageType(each.type);
        // The same text goes in for all three arguments, so the result does not depend on which of
        // them is picked.
        message->parseMessage(each.parsed, each.parsed, each.parsed);
        EXPECT_EQ(CrossProductController::GetHalvaneCrossProductRelatedMessage(*message), each.expected) << each.type;
    }
    auto handled = New<HalvaneMsgServiceReportHandledMessage>();
    handled->setMessageType("ReportHandled");
    handled->ReportedName = "Spammy";
    EXPECT_EQ(CrossProductController::GetHalvaneCrossProductRelatedMessage(*handled), "Thanks for reporting Spammy.");
    GameModels::pUser = nullptr;
    LocalizationManager::GetInstance()->Reset();
}

TEST(CrossProductTest, HandOverQueryEncodesItsValues) {
    // An unescaped & in the token would split it into further parameters, and + must become %2B
    // since many query readers take a bare + as a space.
    EXPECT_EQ(CrossProductConstants::FormatCrossLoginParams("p-1", "ca", "a+b/c=&d"),
              "?userid=p-1&countrycode=ca&redirecttoken=a%2Bb%2Fc%3D%26d");
    // A value that looks like a placeholder must survive: {1} comes out as %7B1%7D and is not
    // replaced by another argument.
    EXPECT_EQ(CrossProductConstants::FormatCrossLoginParams("{1}", "x y", ""),
              "?userid=%7B1%7D&countrycode=x%20y&redirecttoken=");
}

TEST(CrossProductTest, ActiveUserRecordsReadAsTheMakersAppsWriteThem) {
    OSConfig::Initialize();  // the device's clock
    struct Case {
        const char* json;
        std::optional<std::string> tier;
        double expiration;
    };
    // Tier and expiration depend on each other: an end that has passed drops both, a tier without
    // an end stays with -1, and an end without a tier is dropped.
    const Case cases[] = {
        {R"({"vip_halvane_tier":"gold","vip_expiration":1})", std::nullopt, -1},  // ended long ago
        {R"({"vip_halvane_tier":"gold","vip_expiration":4102444800000})", "gold", 4102444800000},
        {R"({"vip_halvane_tier":"gold"})", "gold", -1},
        {R"({"vip_expiration":4102444800000})", std::nullopt, -1},
    };
    for (const Case& each : cases) {
        Ref<CrossProductDataActiveUser> user = CrossProductDataActiveUser::FromObject(ParseJson(each.json).value());
        ASSERT_TRUE(user) << each.json;
        EXPECT_EQ(user->VipTier, each.tier) << each.json;
        EXPECT_EQ(user->VipExpiration, each.expiration) << each.json;
    }
    EXPECT_EQ(CrossProductDataActiveUser::FromObject(Value(7)), nullptr);

    const Value shared = ParseJson(R"({"user_name":"Robo","country":"DK","timestamp":12,"refresh_token":"t-1",
        "snapshot_object":{"last_played_snapshot_property":"vmr","vmr":"pic.png"}})")
                             .value();
    Ref<CrossProductDataActiveUser> user = CrossProductDataActiveUser::FromObject(shared);
    EXPECT_EQ(user->Country, "dk");
    EXPECT_EQ(user->Timestamp, 12);
    // last_played_snapshot_property holds the name of the entry to read, here vmr, and that entry
    // holds the picture.
    EXPECT_EQ(user->GetSnapshot(), "pic.png");
    EXPECT_EQ(user->RefreshToken, "t-1");
    // The token was read from the record above, so its absence from the written text shows that
    // ToObject leaves it out.
    const std::string written = StringifyJson(user->ToObject());
    EXPECT_EQ(written.find("t-1"), std::string::npos) << "a shared record never carries the refresh token";
    EXPECT_NE(written.find("pic.png"), std::string::npos);
}

TEST(CrossProductTest, APageAddressIsReadOnceAndALoginNeedsAllThreeParameters) {
    CrossProductController::Init();
    EXPECT_FALSE(CrossProductController::ContainsSecureLoginParameters());
    // This address has no redirecttoken, so the login stays incomplete, and the full address after
    // it is ignored.
    CrossProductController::ParseURLParams("https://play.example/?profileid=p-1&countrycode=dk");
    CrossProductController::ParseURLParams("https://play.example/?profileid=p-1&countrycode=dk&redirecttoken=r");
    EXPECT_FALSE(CrossProductController::ContainsSecureLoginParameters()) << "the first address stays";
    // Start arguments are still taken after an address was read, and they complete the three
    // parameters.
    CrossProductController::ParseURLParamsFromArguments({"profileid=p-1", "countrycode=dk", "redirecttoken=r"});
    EXPECT_TRUE(CrossProductController::ContainsSecureLoginParameters());
    CrossProductController::Clean();
    EXPECT_FALSE(CrossProductController::ContainsSecureLoginParameters());
    // An app this edition has no address for can be neither opened nor shown in its store.
    CrossProductConstants::Init();
    EXPECT_FALSE(CrossProductController::CanOpenApp("PW"));
    EXPECT_FALSE(CrossProductController::CanOpenApp("ZZ"));
}

}  // namespace
}  // namespace tl
