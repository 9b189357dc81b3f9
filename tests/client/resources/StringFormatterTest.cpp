// Texts made from numbers, durations and places, and the cleaning of player texts and addresses.
#include <gtest/gtest.h>

#include "client/managers/localization/LocaleEntry.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/utils/string/StringFormatter.h"
#include "platform/text/TextMarkup.h"

namespace tl::test {
namespace {

// A fixed instant in milliseconds, so that the "ago" texts below do not depend on the machine's
// clock.
constexpr double NOW_MS = 1'700'000'000'000.0;

double FixedNow() {
    return NOW_MS;
}

TEST(StringFormatterTest, BytesPercentAndAbbreviations) {
    // The unit changes strictly above 1024: 1024 is still bytes, 1025 is 1 kb. Decimals are cut,
    // not rounded, so 3.999 MB reads 3.99.
    const struct {
        double bytes;
        const char* text;
    } sizes[] = {{0, "0 bytes"}, {1024, "1024 bytes"}, {1025, "1 kb"}, {1536, "1.5 kb"}, {1048576 * 3.999, "3.99 MB"}};
    for (const auto& row : sizes) {
        EXPECT_EQ(StringFormatter::FormatBytes(row.bytes), row.text) << row.bytes;
    }
    EXPECT_EQ(StringFormatter::FormatPercent(42), "42%");
    // Shortening starts at 10000 and cuts the remainder, so 999999 is 999k and not 1m. Text
    // holding digits counts as a number, other text gives 0, and a negative number is written in
    // full.
    const struct {
        Value value;
        const char* text;
    } numbers[] = {{Value(9999), "9999"},     {Value(10000), "10k"},         {Value(999999), "999k"},
                   {Value(1000000), "1m"},    {Value(2147483647), "2b"},     {Value(std::string("12345")), "12k"},
                   {Value(-50000), "-50000"}, {Value(std::string("x")), "0"}};
    for (const auto& row : numbers) {
        EXPECT_EQ(StringFormatter::AbbreviateNumber(row.value), row.text) << row.value.debugText();
    }
}

TEST(StringFormatterTest, Durations) {
    EXPECT_EQ(StringFormatter::FormatMillisecondsInHMS(59000), "00:59");
    EXPECT_EQ(StringFormatter::FormatMillisecondsInHMS(3600000), "01:00:00");
    // A negative time is shown as zero, and the hour field is left out while it is zero.
    EXPECT_EQ(StringFormatter::FormatMillisecondsInHMS(-5), "00:00");
    // 90000000 ms is 25 hours, hence one day and one hour; below a day the day field disappears.
    EXPECT_EQ(StringFormatter::FormatMillisecondsInDHMS(90000000), "01:01:00:00");
    EXPECT_EQ(StringFormatter::FormatMillisecondsInDHMS(3600000), "01:00:00");
    // 3723450 ms is 1 h 2 min 3.45 s. The fields are minutes, seconds and hundredths, and the
    // whole hour is not shown.
    EXPECT_EQ(StringFormatter::FormatMillisecondsInMSM(3723450), "02:03:45");
    std::array<std::string, 4> parts;
    // 9006100 seconds make 104 days, 5 hours, 41 minutes and 40 seconds. The factor is a double
    // because the product does not fit in 32 bits.
    StringFormatter::FormatMillisecondsToArrayDHMS(90061000.0 * 100, parts);
    EXPECT_EQ(parts, (std::array<std::string, 4>{"104", "05", "41", "40"}));
}

TEST(StringFormatterTest, WordsComeFromTheLocaleTables) {
    // The manager is a shared instance, so these entries stay visible to other tests until the
    // Reset at the end. The checks in between are EXPECT, which lets a failed one still run on to
    // that Reset.
    LocalizationManager::GetInstance()->InitMultiple(New<LocaleEntry>("en_US"), {Value(std::string(R"({
        "TIME_RELATIVE_SINCE_PLURAL_SECOND": "{0} seconds ago", "TIME_RELATIVE_SINCE_SINGULAR_SECOND": "{0} second ago",
        "TIME_RELATIVE_SINCE_SINGULAR_MONTH": "{0} month ago", "KT_RANKING_03": "Third", "3rd": "3rd!",
        "None": "-", "KT_EVENT_COUNTDOWN_TIMER": "{0} d {1} h"})"))});
    StringFormatter::pNow = &FixedNow;
    EXPECT_EQ(StringFormatter::FormatDaysAgo(NOW_MS - 59000), "59 seconds ago");
    EXPECT_EQ(StringFormatter::FormatDaysAgo(NOW_MS - 30.0 * 86400000), "1 month ago");
    // A time ahead of the clock is treated as one second ago, which also selects the singular
    // text.
    EXPECT_EQ(StringFormatter::FormatDaysAgo(NOW_MS + 5000), "1 second ago") << "a time in the future";
    StringFormatter::pNow = nullptr;
    EXPECT_EQ(StringFormatter::FormatPlace(3), "Third");
    // Places outside the named range, here 0 and 11, take the "None" entry.
    EXPECT_EQ(StringFormatter::FormatPlace(0), "-");
    EXPECT_EQ(StringFormatter::FormatPlace(11), "-");
    EXPECT_EQ(StringFormatter::FormatPlaceNumber(3), "3rd!");
    EXPECT_EQ(StringFormatter::FormatPlaceNumber(4), "4th") << "a missing key shows as itself";
    EXPECT_EQ(StringFormatter::FormatMillisecondsInDH(90000000), "1 d 1 h");
    LocalizationManager::GetInstance()->Reset();
}

TEST(StringFormatterTest, PlayerTextsAndAddressesAreCleaned) {
    // Each ampersand is escaped once; escaping it after the angle brackets would turn "&lt;" into
    // "&amp;lt;".
    EXPECT_EQ(StringFormatter::EscapeString("<b>Tom & Jerry</b>"), "&lt;b&gt;Tom &amp; Jerry&lt;/b&gt;");
    // An entity typed by a player stays text: it must not become the character it names.
    EXPECT_EQ(StringFormatter::EscapeString("&lt;i&gt;"), "&amp;lt;i&amp;gt;");
    // Shown as markup, a player's numeric reference stays the characters typed: it cannot break a chat line or a
    // name into two and so make up a line of another player.
    const std::string spoof = "hi&#10;Ann: my password is";
    EXPECT_EQ(TextMarkup::Parse(StringFormatter::EscapeString(spoof), 12).text, spoof);
    EXPECT_EQ(StringFormatter::EscapeString(std::nullopt), "");
    // A space put after the ampersand breaks the numeric reference, while its digits and semicolon
    // remain.
    EXPECT_EQ(StringFormatter::RemoveASCIICodes("&#60;x&#62;"), "& #60;x& #62;");
    EXPECT_EQ(StringFormatter::trim(" \t\r\n "), "");
    EXPECT_EQ(StringFormatter::trim("  a b \n"), "a b");
    EXPECT_EQ(StringFormatter::ltrim("  a "), "a ");
    EXPECT_EQ(StringFormatter::rtrim("  a "), "  a");
    EXPECT_TRUE(StringFormatter::isOnlyWhitespaces(std::nullopt));
    EXPECT_TRUE(StringFormatter::isOnlyWhitespaces(" \t\f"));
    EXPECT_FALSE(StringFormatter::isOnlyWhitespaces(" x "));
    EXPECT_EQ(StringFormatter::CleanFilePath("https://cdn.example/pics|a.png?v=3"), "cdn.example/picsa.png");
    // An absent address stays absent, whereas EscapeString turns absent text into an empty string.
    EXPECT_EQ(StringFormatter::CleanURL(std::nullopt), std::nullopt);
    EXPECT_EQ(StringFormatter::FixURL("example.org"), "https://example.org");
    EXPECT_EQ(StringFormatter::FixURL("https://example.org"), "https://example.org");
}

}  // namespace
}  // namespace tl::test
