/*
 * Checks text helpers that hold UTF-8 bytes but count and cut in UTF-16 units. The cases centre on
 * where the two disagree: characters of several bytes, characters of two units, and bytes that are
 * not UTF-8. Further tests cover trimming, splitting, replacing, case, normal forms and escaping.
 * Most expectations are spelled as raw bytes, so that composed and decomposed letters cannot be
 * confused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Text.h"

namespace tl {
namespace {

// "é" is two bytes and one unit, "€" three bytes and one unit, "😀" four bytes and two units.
const std::string TEXT_TEST_MIXED = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z";

TEST(TextTest, CountsUtf16Units) {
    EXPECT_EQ(Text::Utf16Length(""), 0);
    EXPECT_EQ(Text::Utf16Length("abc"), 3);
    // The units are 1 + 1 + 1 + 2 + 1 = 6, from 11 bytes.
    EXPECT_EQ(Text::Utf16Length(TEXT_TEST_MIXED), 6);
    // A byte that is not UTF-8 counts as one unit, so broken text still has a length.
    EXPECT_EQ(Text::Utf16Length("\xFF\xFE"), 2);
    EXPECT_EQ(static_cast<int32_t>(Text::ToUtf16(TEXT_TEST_MIXED).size()), 6);
    EXPECT_EQ(Text::FromUtf16(Text::ToUtf16(TEXT_TEST_MIXED)), TEXT_TEST_MIXED);
}

TEST(TextTest, TruncationNeverSplitsACharacter) {
    const struct {
        int32_t units;
        std::string expected;
    } cases[] = {
        {-1, ""},
        {0, ""},
        {1, "a"},
        {2, "a\xC3\xA9"},
        {3, "a\xC3\xA9\xE2\x82\xAC"},
        {4, "a\xC3\xA9\xE2\x82\xAC"},
        {5, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {6, TEXT_TEST_MIXED},
        {60, TEXT_TEST_MIXED},
    };
    // A limit that falls inside a two-unit character drops that character whole: 4 units end
    // midway through the emoji, which fills units 3 and 4, so the result is the same as for 3.
    // Negative limits give an empty text, and limits beyond the end give the whole text.
    for (const auto& c : cases) {
        EXPECT_EQ(Text::TruncateUtf16(TEXT_TEST_MIXED, c.units), c.expected) << c.units;
    }
    EXPECT_EQ(Text::SubstringUtf16(TEXT_TEST_MIXED, 3, 2), "\xF0\x9F\x98\x80");
    // Unit 4 is the second half of the emoji. The half is skipped rather than returned as a broken
    // character, which leaves z.
    EXPECT_EQ(Text::SubstringUtf16(TEXT_TEST_MIXED, 4), "z");
    EXPECT_EQ(Text::SubstringUtf16(TEXT_TEST_MIXED, 1, 1), "\xC3\xA9");
}

TEST(TextTest, Trimming) {
    // Trim takes ASCII blanks and control characters such as \x01, but leaves the no-break space
    // (C2 A0) in place. TrimWhitespace also takes Unicode spaces, here the no-break, ideographic
    // and em space.
    EXPECT_EQ(Text::Trim(" \t\r\n level \x01"), "level");
    EXPECT_EQ(Text::Trim("   "), "");
    EXPECT_EQ(Text::Trim("\xC2\xA0x\xC2\xA0"), "\xC2\xA0x\xC2\xA0");
    EXPECT_EQ(Text::TrimWhitespace("\xC2\xA0\xE3\x80\x80 two words\xE2\x80\x83\n"), "two words");
    EXPECT_EQ(Text::TrimWhitespace(" \xE2\x80\x83 "), "");
}

TEST(TextTest, SplitKeepsEmptyParts) {
    using Parts = std::vector<std::string>;
    // Four separators give five parts, the last one empty. By the same rule an empty text gives
    // one empty part, not an empty list.
    EXPECT_EQ(Text::Split("a;b;;c;", ";"), (Parts{"a", "b", "", "c", ""}));
    EXPECT_EQ(Text::Split("", ";"), (Parts{""}));
    EXPECT_EQ(Text::Split("a::b", "::"), (Parts{"a", "b"}));
    // An empty separator splits into characters, not bytes, so the two bytes of é stay together.
    EXPECT_EQ(Text::Split("a\xC3\xA9", ""), (Parts{"a", "\xC3\xA9"}));
    EXPECT_EQ(Text::Join({"a", "", "b"}, ";"), "a;;b");
    EXPECT_EQ(Text::ReplaceAll("{0} and {0}", "{0}", "x"), "x and x");
    // An empty search text would match everywhere, so it changes nothing, here and in
    // ReplaceFirst.
    EXPECT_EQ(Text::ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(Text::ReplaceFirst("{0} and {0}", "{0}", "x"), "x and {0}");
    // The inserted text is not searched again: the {1} that replaces {0} stays as it is.
    EXPECT_EQ(Text::ReplaceFirst("{1} of {0}", "{0}", "{1}"), "{1} of {1}");
    EXPECT_EQ(Text::ReplaceFirst("none here", "{0}", "x"), "none here");
    EXPECT_EQ(Text::ReplaceFirst("abc", "", "x"), "abc");
}

TEST(TextTest, CaseAndNormalForms) {
    EXPECT_EQ(Text::ToLower("\xC3\x89T\xC3\x89 Z"), "\xC3\xA9t\xC3\xA9 z");
    // The literals are split because a hex escape takes in every hex digit that follows, and the
    // letter a is one. The capital of ÿ lies outside Latin-1, at U+0178.
    EXPECT_EQ(Text::ToUpper("\xC3\xBF"
                            "a"),
              "\xC5\xB8"
              "A");
    // Only A to Z: other letters and bytes that are not UTF-8 stay as they are.
    EXPECT_EQ(Text::ToLowerAscii("\xC3\x89T\xC3\x89 Zz@[\xFF"), "\xC3\x89t\xC3\x89 zz@[\xFF");
    // The backquote and { stand just before a and just after z, as @ and [ do around A to Z, so a
    // range one character too wide would show.
    EXPECT_EQ(Text::ToUpperAscii("\xC3\xA9t\xC3\xA9 zZ`{\xFF"), "\xC3\xA9T\xC3\xA9 ZZ`{\xFF");
    // "é" precomposed and as "e" with a combining acute accent.
    const std::string composed = "\xC3\xA9";
    const std::string decomposed = "e\xCC\x81";
    EXPECT_EQ(Text::Normalize(decomposed), composed);
    EXPECT_EQ(Text::Normalize(composed, Text::Form::NFD), decomposed);
    // The compatibility form also takes the single character ﬁ apart into two letters, which
    // changes the text itself.
    EXPECT_EQ(Text::Normalize("\xEF\xAC\x81", Text::Form::NFKC), "fi");
    // Case and composition differ at once here: a composed capital É against a small e with a
    // combining accent.
    EXPECT_TRUE(Text::EqualsIgnoreCase("\xC3\x89"
                                       "cole",
                                       decomposed + "COLE"));
    EXPECT_FALSE(Text::EqualsIgnoreCase("abc", "abd"));
}

TEST(TextTest, InvalidBytesBecomeReplacementCharacters) {
    EXPECT_FALSE(Text::IsValidUtf8("a\xFF"));
    EXPECT_TRUE(Text::IsValidUtf8(TEXT_TEST_MIXED));
    EXPECT_EQ(Text::RepairUtf8("a\xFF"
                               "b"),
              "a\xEF\xBF\xBD"
              "b");
    // Normalize and ToLower repair broken input on the way, here a sequence cut after its first
    // byte, while the ASCII case functions above keep such bytes.
    EXPECT_EQ(Text::Normalize("a\xC3"), "a\xEF\xBF\xBD");
    EXPECT_EQ(Text::ToLower("A\xFF"), "a\xEF\xBF\xBD");
}

}  // namespace
TEST(TextTest, EscapingControlCharactersLeavesOneLineThatShowsEveryByte) {
    // Line breaks and tabs get their short escapes, other control characters and broken bytes a
    // \xNN for each byte. U+0085 is valid UTF-8 but still a control character, so both its bytes
    // are escaped. The explicit length 5 keeps the text from ending at its zero byte.
    const std::pair<std::string, std::string> cases[] = {
        {"plain \xC3\xA9t\xC3\xA9 \xE2\x98\x83", "plain \xC3\xA9t\xC3\xA9 \xE2\x98\x83"},
        {"es\n12:00:00.000 error forged", "es\\n12:00:00.000 error forged"},
        {"a\rb\tc", "a\\rb\\tc"},
        {std::string("nul\0x", 5), "nul\\x00x"},
        {"\x1B[31mred\x7F", "\\x1B[31mred\\x7F"},
        {"hi\xFF\xFE", "hi\\xFF\\xFE"},
        {"c1 \xC2\x85 next line", "c1 \\xC2\\x85 next line"},
        {"cut \xE2\x98", "cut \\xE2\\x98"},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(Text::EscapeControlCharacters(text), escaped) << escaped;
    }
}

TEST(TextTest, EscapingMarkupLeavesTextThatShowsAsItStands) {
    // An ampersand is escaped even where it already begins an entity, so &amp; becomes &amp;amp;.
    // Escaping twice therefore changes the text again, and it has to be done exactly once. Both
    // kinds of quotes are replaced, so the result also fits into a quoted attribute.
    const std::pair<std::string, std::string> cases[] = {
        {"ann@example.org", "ann@example.org"},
        {"<b>bold</b>", "&lt;b&gt;bold&lt;/b&gt;"},
        {"a\" onclick=\"x", "a&quot; onclick=&quot;x"},
        {"it's &amp; more", "it&#39;s &amp;amp; more"},
        {"\xC3\xA9t\xC3\xA9 <3", "\xC3\xA9t\xC3\xA9 &lt;3"},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(Text::EscapeMarkup(text), escaped) << text;
    }
}

}  // namespace tl
