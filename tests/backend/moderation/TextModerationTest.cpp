/*
 * Pins down what ModerateText reports and how it censors. The table-driven tests run each text
 * through one TextModeration and compare the filtered copy and the flags with the row; the others
 * cover multi-byte characters, the default word list and the JSON form of a verdict. Expected
 * strings hold one # for each censored character and leave the rest unchanged.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "backend/moderation/TextModeration.h"

namespace tl::backend {
namespace {

struct Case {
    const char* text;
    const char* filtered;
    bool refusedWords;
    bool personalDetails;
};

TEST(TextModeration, RefusesListedWordsAndPersonalDetailsAndCensorsOnlyThem) {
    // The star lets a listed word run on: "darn*" covers "d4rned", with the 4 read as an a, while
    // plain "heck" leaves "heckle" alone.
    const TextModeration moderation({"darn*", "heck"});
    // In "(555) 123.4567" the match starts after the bracket, so "(" stays and the other 13
    // characters become #. The six digits of "123456" are too few to count as a phone number.
    const Case cases[] = {
        {"hello there", "hello there", false, false},
        {"oh heck no", "oh #### no", true, false},
        {"HeCk", "####", true, false},
        {"h3ck and d4rned", "#### and ######", true, false},
        {"checkmate", "checkmate", false, false},
        {"heckle", "heckle", false, false},
        {"mail me at kid.one+games@example.org now", "mail me at ######################### now", false, true},
        {"a@b or me@localhost", "a@b or me@localhost", false, false},
        {"call +44 20 7946-0958!", "call ################!", false, true},
        {"(555) 123.4567", "(#############", false, true},
        {"I have 123456 coins", "I have 123456 coins", false, false},
        {"heck \xC3\xA9t\xC3\xA9 555-123-4567", "#### \xC3\xA9t\xC3\xA9 ############", true, true},
        {"heck\xC3\xA9", "heck\xC3\xA9", false, false},
        {"", "", false, false},
    };
    for (const Case& item : cases) {
        const ModerationVerdict verdict = moderation.ModerateText(item.text);
        EXPECT_EQ(verdict.filtered, item.filtered) << item.text;
        EXPECT_EQ(verdict.refusedWords, item.refusedWords) << item.text;
        EXPECT_EQ(verdict.personalDetails, item.personalDetails) << item.text;
        EXPECT_EQ(verdict.safe, !item.refusedWords && !item.personalDetails) << item.text;
    }
}

TEST(TextModeration, CensorsEachCharacterOfARefusedWordOnceWhateverItsBytes) {
    const TextModeration moderation({"heck"});
    // Characters beside the refused word keep all of their bytes.
    const ModerationVerdict verdict = moderation.ModerateText("\xE2\x98\x83 heck \xE2\x98\x83");
    EXPECT_EQ(verdict.filtered, "\xE2\x98\x83 #### \xE2\x98\x83");
}

TEST(TextModeration, TheBuiltInListRefusesCommonSwearingButNotWordsThatContainIt) {
    const TextModeration moderation;
    EXPECT_FALSE(moderation.ModerateText("what the fuck").safe);
    EXPECT_FALSE(moderation.ModerateText("sh1t happens").safe);
    EXPECT_TRUE(moderation.ModerateText("a classic grass assassin in Scunthorpe").safe);
}

TEST(TextModeration, RefusesMarkupTagsButNotComparisons) {
    const TextModeration moderation({"heck"});
    const Case cases[] = {
        {"<b>big</b>", "###big####", false, false},
        {"see <a href='x'>here</a>", "see ############here####", false, false},
        {"<!-- hi -->", "###########", false, false},
        {"3 < 4 and 5 > 2", "3 < 4 and 5 > 2", false, false},
        {"I <3 you", "I <3 you", false, false},
        {"<unclosed", "<unclosed", false, false},
    };
    for (const Case& item : cases) {
        const ModerationVerdict verdict = moderation.ModerateText(item.text);
        EXPECT_EQ(verdict.filtered, item.filtered) << item.text;
        // Both row fields are char pointers, so the std::string is what makes this compare
        // contents and not addresses. A changed text means markup: "<b>big</b>" loses 3 and 4
        // characters to #, while "I <3 you" stays whole.
        EXPECT_EQ(verdict.markup, std::string(item.text) != item.filtered) << item.text;
        EXPECT_EQ(verdict.safe, !verdict.markup) << item.text;
    }
}

TEST(TextModeration, AVerdictOnBytesThatAreNotUtf8IsWrittenWithReplacementCharacters) {
    const std::string text = "hi\xFF\xFE";
    const ModerationVerdict verdict = TextModeration({"heck"}).ModerateText(text);
    std::string json;
    // By default nlohmann's dump throws on invalid UTF-8, and 0xFF and 0xFE occur in no valid
    // UTF-8. Each of the two bytes must come out as its own U+FFFD, encoded as EF BF BD.
    ASSERT_NO_THROW(json = TextModeration::VerdictJson(text, verdict, 5));
    const nlohmann::json read = nlohmann::json::parse(json);
    EXPECT_EQ(read["OriginalText"], "hi\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(read["Timestamp"], 5);
}

}  // namespace
}  // namespace tl::backend
