/*
 * Checks how markup becomes styled text, by writing each parse as one short string and comparing
 * it with the expected one. Describe does the writing and also checks that the runs cover the text
 * without gaps or overlaps. A table holds the small cases; separate tests take deep nesting, very
 * long broken input and text that is not to be read as markup.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "platform/text/TextMarkup.h"

namespace tl {
namespace {

/// The runs of a parse as "{text|flags}", flags being b, i, u, #RRGGBB and the size.
std::string Describe(const StyledText& styled) {
    std::string out;
    size_t covered = 0;
    for (const TextRun& run : styled.runs) {
        // These checks do not stop the function, so the string is still built and the caller's
        // comparison fails with readable text as well.
        EXPECT_EQ(run.start, covered) << "runs must cover the text in order";
        covered = run.end;
        std::string flags;
        flags += run.style.bold ? "b" : "";
        flags += run.style.italic ? "i" : "";
        flags += run.style.underline ? "u" : "";
        // Colour and size appear only where the markup set them. They are written without a gap,
        // so "#ff000020" means colour ff0000 and size 20.
        if (run.style.color) {
            flags += fmt::format("#{:06x}", *run.style.color);
        }
        if (run.style.size) {
            flags += fmt::format("{}", *run.style.size);
        }
        out += fmt::format("{{{}|{}}}", styled.text.substr(run.start, run.end - run.start), flags);
    }
    // The last run must end where the text ends. Empty text has no runs: covered stays 0 and the
    // result is an empty string.
    EXPECT_EQ(covered, styled.text.size());
    return out;
}

struct MarkupCase {
    const char* name;
    const char* markup;
    const char* runs;
};

TEST(TextMarkup, ReadsTheGameMarkupAndToleratesEverythingElse) {
    // Some rows by numbers: "+4" on the base size 12 gives 16, and "-5" inside size 20 gives 15.
    // 1114112 is 0x110000, one past the last Unicode code point, so it becomes a replacement
    // character. Neighbouring text of equal style forms one run, as in "{xy|b}".
    const MarkupCase cases[] = {
        {"plain", "Hello", "{Hello|}"},
        {"bold italic underline", "<b>B</b><i>I</i><u>U</u>", "{B|b}{I|i}{U|u}"},
        {"font colour and size", "<font color=\"#FF0000\" size=\"20\">red</font>", "{red|#ff000020}"},
        {"short colour, single quotes, upper case", "<FONT COLOR='#0f0'>g</FONT>", "{g|#00ff00}"},
        {"unquoted attributes", "<font color=#0000ff size=+4>x</font>", "{x|#0000ff16}"},
        {"relative size nests", "<font size=\"20\"><font size=\"-5\">s</font></font>", "{s|15}"},
        {"sizes are clamped", "<font size=\"9999\">a</font><font size=\"-99\">b</font>", "{a|256}{b|1}"},
        {"bad colour inherits", "<font color=\"#00ff00\"><font color=\"red\">g</font></font>", "{g|#00ff00}"},
        {"br and newlines", "a<br>b<br/>c\r\nd\re", "{a\nb\nc\nd\ne|}"},
        {"entities once", "&lt;b&gt; &amp;lt; &quot;&apos; &#65;&#x42;", "{<b> &lt; \"' AB|}"},
        {"nbsp", "a&nbsp;b", "{a\u00a0b|}"},
        {"bare ampersands", "Tom & Jerry &nope; &#xZZ; &", "{Tom & Jerry &nope; &#xZZ; &|}"},
        {"bad code points", "&#0;&#xD800;&#1114112;", "{\ufffd\ufffd\ufffd|}"},
        {"misnested", "<b><i>x</b>y</i>z", "{x|bi}{y|i}{z|}"},
        {"misnested font", "<font color=\"#ff0000\"><b>r</font>b</b>", "{r|b#ff0000}{b|b}"},
        {"close without open", "</b></font></i>a</u>", "{a|}"},
        {"nested bold counts", "<b><b>x</b>y</b>z", "{xy|b}{z|}"},
        {"unknown tags dropped, content kept", "<p>para</p><span class=\"k\">s</span><img src=x>", "{paras|}"},
        {"truncated tag is text", "Hello <fo", "{Hello <fo|}"},
        {"truncated attribute is text", "<font color=\"#ff0000>x", "{<font color=\"#ff0000>x|}"},
        {"lone angle brackets", "1 < 2 > 0 <3 <", "{1 < 2 > 0 <3 <|}"},
        {"tag after text with lt", "a < b <b>c</b>", "{a < b |}{c|b}"},
        {"invalid utf-8", "a\xff\xc3(b\xe2\x82", "{a\ufffd\ufffd(b\ufffd\ufffd|}"},
        {"empty", "", ""},
        {"only tags", "<b></b><i></i>", ""},
        {"attribute entities", "<font color=\"&#35;ff00ff\">m</font>", "{m|#ff00ff}"},
    };
    for (const MarkupCase& c : cases) {
        EXPECT_EQ(Describe(TextMarkup::Parse(c.markup, 12)), c.runs) << c.name;
    }
}

TEST(TextMarkup, DeepFontNestingIsBoundedAndStillCloses) {
    std::string markup;
    for (int32_t i = 0; i < TextMarkup::MAX_FONT_DEPTH + 10; ++i) {
        // Each level has its own size, so the size of the innermost text tells which level was the
        // last to count.
        markup += fmt::format("<font size=\"{}\">", 10 + i);
    }
    markup += "deep";
    for (int32_t i = 0; i < TextMarkup::MAX_FONT_DEPTH + 10; ++i) {
        markup += "</font>";
    }
    markup += "out";
    const StyledText styled = TextMarkup::Parse(markup, 12);
    // Levels count from 0, so the deepest one that counts is MAX_FONT_DEPTH - 1. The ten tags
    // beyond it change nothing, and after the closing tags "out" is back to no style.
    EXPECT_EQ(Describe(styled), fmt::format("{{deep|{}}}{{out|}}", 10 + TextMarkup::MAX_FONT_DEPTH - 1));
}

TEST(TextMarkup, LongHostileInputStaysLinear) {
    // Many starts of tags, entities and quotes that never complete: each must be given up quickly.
    std::string hostile;
    for (int32_t i = 0; i < 100000; ++i) {
        // Nine characters a round make 900,000 in all. No time is measured here: a parser that
        // scans to the end from each start would show by a very long run.
        hostile += "<a b=\"&&#";
    }
    const StyledText styled = TextMarkup::Parse(hostile, 12);
    EXPECT_GT(styled.text.size(), 0u);
}

TEST(TextMarkup, PlainTextKeepsMarkupCharacters) {
    // Tags and entities stay as written, but line ends are still unified: the carriage return and
    // line feed become one line break.
    EXPECT_EQ(Describe(TextMarkup::Plain("<b>&amp;</b>\r\n")), "{<b>&amp;</b>\n|}");
    EXPECT_TRUE(TextMarkup::Plain("").runs.empty());
}

}  // namespace
}  // namespace tl
