/*
 * Checks the rule texts that decide whether content is open to a player.
 * RequirementCollection::CreateFromObject splits a text such as "vip;level:10" into conditions,
 * and Validate compares them with the current player, editor, game version or platform. The
 * parameterised test covers the text syntax, while the remaining ones cover single kinds of
 * condition. Much of the compared state is global, so tests that change the version, the platform
 * or the open content put it back at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CatalogTestSupport.h"
#include "client/config/OSConfig.h"
#include "client/config/Version.h"
#include "client/models/PlayerTestSupport.h"
#include "client/online/catalogs/requirements/RequirementCollection.h"
#include "client/online/catalogs/requirements/Requirements.h"
#include "client/online/models/content/UserContentCollection.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/models/progress/VipModel.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/liveops/UserLevelCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "platform/PlatformDescription.h"

namespace tl {
namespace {

// One rule text, the state of the player it is tested against, and the expected answer.
struct RuleCase {
    const char* rules;
    int32_t level;
    bool vip;
    bool passes;
};

class RequirementCollectionTest : public ::testing::TestWithParam<RuleCase> {
protected:
    // Declared before the player, so the lobby is set up first and taken down last.
    test::ConnectedLobby lobby;
    test::SignedInPlayer player;
};

TEST_P(RequirementCollectionTest, DecidesForThePlayer) {
    const RuleCase& rule = GetParam();
    player.user->Progression->Level = rule.level;
    if (rule.vip) {
        test::MakeVip(player.user);
    }
    // Confirms that the VIP state took effect, so that a failing setup is not mistaken for a wrong
    // rule.
    ASSERT_EQ(player.user->Vip->IsVip(), rule.vip);
    EXPECT_EQ(RequirementCollection::CreateFromObject(rule.rules)->Validate(), rule.passes)
        << "\"" << rule.rules << "\" at level " << rule.level << (rule.vip ? " as VIP" : "");
}

// Each row runs with a new fixture, so level and VIP state do not carry over. Operators with
// swapped characters count as well: "=<" accepts 5 for 5, and "=!" accepts 6 for 5. A misspelt key
// does not block anything: "Level:10" passes at level 1.
INSTANTIATE_TEST_SUITE_P(RuleTexts, RequirementCollectionTest,
                         ::testing::Values(
                             // Empty texts and empty entries pass.
                             RuleCase{"", 0, false, true}, RuleCase{";", 0, false, true},
                             RuleCase{";;chat", 3, false, true},
                             // A bare value means at least; "<" below; alone the level must be 0.
                             RuleCase{"level:5", 5, false, true}, RuleCase{"level:5", 4, false, false},
                             RuleCase{"level:5:<", 4, false, true}, RuleCase{"level:5:<", 5, false, false},
                             RuleCase{"level", 0, false, true}, RuleCase{"level", 1, false, false},
                             RuleCase{"level:5:=<", 5, false, true}, RuleCase{"level:5:!=", 5, false, false},
                             RuleCase{"level:5:=!", 6, false, true}, RuleCase{"level:5:==", 5, false, true},
                             // ">" and the empty operator are no operators: they pass.
                             RuleCase{"level:10:>", 1, false, true}, RuleCase{"level:10:", 1, false, true},
                             RuleCase{"level:", 0, false, true},
                             // Entries are ANDed, in either order.
                             RuleCase{"vip;level:10", 10, true, true}, RuleCase{"level:10;vip", 12, true, true},
                             RuleCase{"vip;level:10", 10, false, false}, RuleCase{"vip;level:10", 9, true, false},
                             // "vip" ignores its value.
                             RuleCase{"vip:0", 0, false, false}, RuleCase{"vip:0", 0, true, true},
                             // Keys count case and blanks.
                             RuleCase{"Level:10", 1, false, true}, RuleCase{" level:10", 1, false, true},
                             RuleCase{"level :10", 1, false, true}));

TEST(RequirementCollectionKinds, FirstOfAKindWinsAndUnlockLevelFollowsIt) {
    // Both level entries are kept. Asking for one condition gives the first, with 5, although
    // Validate would need level 8 to satisfy both, so a single lookup may understate what is
    // required.
    const auto rules = RequirementCollection::CreateFromObject("level:5;level:8");
    const auto first = rules->GetConditionByClass<RequirementUserLevel>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->NeededValue(), 5);
    EXPECT_EQ(rules->GetConditionsByClass<RequirementUserLevel>().size(), 2u);
    // A kind that the text does not contain gives null, which callers must check.
    EXPECT_EQ(rules->GetConditionByClass<RequirementContentQuantity>(), nullptr);
}

TEST(RequirementCollectionKinds, QuantityRulesCountAgainstTheLevelAtEveryTest) {
    test::SignedInPlayer player;
    auto level = New<UserLevelCatalogItemValueObject>();
    // The limit comes from the item of the player's current level, which is why the test has to
    // supply one.
    level->MaxVehicles = 3;
    player.user->Progression->CatalogItem = level;
    for (int32_t id = 1; id <= 3; ++id) {
        auto robot = New<UserVehicleValueObject>();
        // The ids must differ, or a later robot would update an earlier one and the count would
        // stay below the limit.
        robot->ContentId = id;
        player.user->Content->Vehicles->AddOrUpdate(robot);
    }
    // A value written after a quantity key changes nothing: the limit is the level's.
    const auto rules = RequirementCollection::CreateFromObject("vehicleQuantity:99:>=");
    // Three robots with a limit of 3 fail: the count must be below the limit, leaving room for one
    // more.
    EXPECT_FALSE(rules->Validate());
    player.user->Content->Vehicles->Remove(3);
    // The same rules object passes now, because the robots are counted at each test and not when
    // the text is read.
    EXPECT_TRUE(rules->Validate());
    EXPECT_NE(rules->GetConditionByClass<RequirementContentQuantity>(), nullptr);
    // The text shows the owned count before the limit.
    EXPECT_EQ(rules->GetConditionByClass<RequirementContentQuantity>()->toString(), "2/3");
}

TEST(RequirementCollectionKinds, PetLevelsReadThePetOpenInTheEditor) {
    auto pet = New<UserPetValueObject>();
    pet->Level = 3;
    UserSessionHelper::pEditor->pCurrentContent = pet;
    // Level 3 meets a needed 3 but not a 4.
    EXPECT_TRUE(RequirementCollection::CreateFromObject("petLevel:3")->Validate());
    EXPECT_FALSE(RequirementCollection::CreateFromObject("petLevel:4")->Validate());
    UserSessionHelper::pEditor->pCurrentContent = New<UserArenaValueObject>();
    // With an arena open there is no pet to read, so even level 1 is not met.
    EXPECT_FALSE(RequirementCollection::CreateFromObject("petLevel:1")->Validate());
    // The editor session is shared, so the content is cleared for later tests.
    UserSessionHelper::pEditor->pCurrentContent = nullptr;
}

TEST(RequirementCollectionKinds, VersionsCompareAsNumbersAndIgnoreTheOperator) {
    // The version is a static value, kept here and put back at the end.
    const int32_t saved = Version::GameVersionInt;
    Version::GameVersionInt = 1'002'000;
    // "1.2" and "1.2.0" both compare as 1,002,000, so the same game version meets the minimum here
    // and the maximum below.
    EXPECT_TRUE(RequirementCollection::CreateFromObject("minVersion:1.2")->Validate());
    // Read as an operator, "<" would let the older game pass. It is ignored, and 1.2.1 remains a
    // minimum.
    EXPECT_FALSE(RequirementCollection::CreateFromObject("minVersion:1.2.1:<")->Validate());
    // A missing version counts as 0: a minimum of 0 is met, while a maximum of 0 fails until the
    // game version itself is 0.
    EXPECT_TRUE(RequirementCollection::CreateFromObject("minVersion")->Validate());
    EXPECT_FALSE(RequirementCollection::CreateFromObject("maxVersion")->Validate());
    EXPECT_TRUE(RequirementCollection::CreateFromObject("maxVersion:1.2.0")->Validate());
    Version::GameVersionInt = 0;
    EXPECT_TRUE(RequirementCollection::CreateFromObject("maxVersion")->Validate());
    Version::GameVersionInt = saved;
}

TEST(RequirementCollectionKinds, CountriesMatchExactlyAndNeedACountry) {
    test::SignedInPlayer player;
    auto inCountries = New<RequirementUserInCountries>(std::vector<std::string>{"de", "fr"});
    // The player has no country yet, and an unknown country does not pass a list.
    EXPECT_FALSE(inCountries->Validate());
    player.user->Country = "fr";
    EXPECT_TRUE(inCountries->Validate());
    player.user->Country = "FR";
    // The comparison is exact, so "FR" does not match "fr".
    EXPECT_FALSE(inCountries->Validate());
    // An empty list is no restriction.
    EXPECT_TRUE(New<RequirementUserInCountries>(std::vector<std::string>{})->Validate());
}

TEST(RequirementCollectionKinds, PlatformWordsFollowTheEdition) {
    struct Edition {
        const char* os;
        const char* playerType;
        std::vector<std::string> passing;
    };
    // The passing words are listed in full for each edition. In the last one the Android mark in
    // the system text makes it mobile, although the player type says desktop.
    const Edition editions[] = {
        {"Linux", "desktop", {"All", "Desktop", "Desktop-All"}},
        {"Linux", "browser", {"All", "Desktop-All", "Desktop-Web"}},
        {"Linux 5.10.43-android", "desktop", {"All", "Mobile"}},
    };
    // The lower-case "desktop" and the missing word are in no passing list, so they must fail
    // everywhere.
    const std::vector<std::optional<std::string>> words = {"All",    "Desktop", "Desktop-All", "Desktop-Web",
                                                           "Mobile", "desktop", std::nullopt};
    for (const Edition& edition : editions) {
        PlatformDescription description;
        description.os = edition.os;
        description.playerType = edition.playerType;
        description.screenDpi = 400;
        PlatformDescription::Set(description);
        // OSConfig has to be initialised again after the description is set, or it would keep the
        // result for the previous edition.
        OSConfig::Initialize();
        for (const auto& word : words) {
            const bool expected =
                word && std::find(edition.passing.begin(), edition.passing.end(), *word) != edition.passing.end();
            EXPECT_EQ(New<RequirementPlatform>(word)->Validate(), expected)
                << edition.os << " " << edition.playerType << ": " << word.value_or("(none)");
        }
        const bool web = std::string(edition.playerType) == "browser";
        EXPECT_EQ(RequirementCollection::CreateFromObject("noWeb")->Validate(), !web);
    }
    // Resetting the description alone is not enough; the second initialisation brings OSConfig
    // back in line for later tests.
    PlatformDescription::Reset();
    OSConfig::Initialize();
}

TEST(RequirementCollectionKinds, WithoutAPlayerNothingButTheEmptyStateHolds) {
    // No player is signed in here, and the level then counts as 0: "level:0" holds, "level:1" does
    // not.
    EXPECT_TRUE(RequirementCollection::CreateFromObject("level:0")->Validate());
    EXPECT_FALSE(RequirementCollection::CreateFromObject("level:1")->Validate());
    EXPECT_FALSE(RequirementCollection::CreateFromObject("vip")->Validate());
    // The shared empty collection has no conditions that could fail.
    EXPECT_TRUE(RequirementCollection::EMPTY()->Validate());
}

}  // namespace
}  // namespace tl
