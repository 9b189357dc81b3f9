/*
 * Fixed inputs pin down which error a proposed user name earns, which characters the two character
 * rules reject, and which message key goes with a removed creation's group. The tests share no
 * state and need no set-up, since they reach everything through static members, so they can run in
 * any order.
 */
#include <gtest/gtest.h>

#include "client/online/connections/sfs/extension/lobby/ServerPushReceivers.h"
#include "client/online/services/ModerationService.h"
#include "client/utils/errors/ServerError.h"

namespace tl {
namespace {

TEST(ModerationRulesTest, NamesAreJudgedByTheFirstRuleThatApplies) {
    struct Case {
        const char* name;
        const Ref<ServerError>* expected;  // null: valid
    };
    // The empty name is also too short, so its row fixes that emptiness is tested before length.
    // Accented letters are not accepted as a group: ë passes while ã does not.
    const Case cases[] = {
        {"", &ServerError::NamingEmpty},
        {"Al", &ServerError::NamingTooShort},
        {"Ann", nullptr},
        {" Ann", &ServerError::NamingEndingWithSpace},
        {"Ann ", &ServerError::NamingEndingWithSpace},
        {"Ann  Lee", &ServerError::NamingMultipleSpaces},
        {"Ann Lee", nullptr},
        {"Ann.Lee", &ServerError::NamingInvalidCharacters},
        {"Ann_Lee", &ServerError::NamingInvalidCharacters},
        {"Ann-Lee", &ServerError::NamingInvalidCharacters},
        {"ann@lee", &ServerError::NamingInvalidCharacters},
        {"Zoë", nullptr},
        {"João", &ServerError::NamingInvalidCharacters},
        {"Łukasz€", nullptr},
        {"Ann\xF0\x9F\x98\x80", &ServerError::NamingInvalidCharacters},
    };
    for (const Case& each : cases) {
        const Ref<ServerError> result = ModerationService::ValidateName(each.name);
        if (each.expected) {
            EXPECT_EQ(result, *each.expected) << each.name;
        } else {
            EXPECT_FALSE(result) << each.name;
        }
    }
}

TEST(ModerationRulesTest, CreationNamesAndMessagesAllowPunctuationButNoAtSign) {
    // A rule matches what is forbidden, so false means the text is acceptable. The comma passes
    // here but is caught by the user name rule below.
    const CharacterRule& content = ModerationService::USER_CONTENT_OR_MESSAGES_UNICODE_CHARACTERS_REG_EXP;
    EXPECT_FALSE(content.matchesAny("Ann's castle, v2.0: big_one - yes!"));
    EXPECT_FALSE(content.matchesAny("\u2018quoted\u2019 ~|`^\\"));
    EXPECT_TRUE(content.matchesAny("mail@me"));
    EXPECT_TRUE(ModerationService::USER_NAME_UNICODE_CHARACTERS_REG_EXP.matchesAny("big,one"));
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

TEST(ModerationRulesTest, ARemovedCreationIsNamedByItsKindAndAnyOtherIsACreation) {
    EXPECT_STREQ(ModerationContentDeletedReceive::MessageKeyOfGroup(4), "VIOLATED_RULES_ROBOT");
    EXPECT_STREQ(ModerationContentDeletedReceive::MessageKeyOfGroup(3), "VIOLATED_RULES_ARENA");
    EXPECT_STREQ(ModerationContentDeletedReceive::MessageKeyOfGroup(2), "VIOLATED_RULES_PREFAB");
    EXPECT_STREQ(ModerationContentDeletedReceive::MessageKeyOfGroup(1), "VIOLATED_RULES_ROBOTPART");
    // Group 5 comes right after the highest group with its own key, so the fallback has to start
    // there already.
    EXPECT_STREQ(ModerationContentDeletedReceive::MessageKeyOfGroup(7), "VIOLATED_RULES_CONTENT");
    EXPECT_STREQ(ModerationContentDeletedReceive::MessageKeyOfGroup(5), "VIOLATED_RULES_CONTENT");
}

}  // namespace
}  // namespace tl
