#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "PartsTestSupport.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/Display2DFixture.h"
#include "plovettecustom/display/QuadBatch.h"
#include "plovettecustom/errors/PlovetteErrors.h"
#include "plovettecustom/text/BitmapChar.h"
#include "plovettecustom/text/BitmapFont.h"
#include "plovettecustom/utils/VertexData.h"

namespace tl::test {
namespace {

/// Native size 20, line height 20: "A" and "B" 10 wide advancing 12, a space advancing 5, a full stop 2 wide
/// advancing 3, and 2 units of kerning between "A" and "B".
constexpr std::string_view TEST_FONT_XML = R"(<font>
  <info face="Testface" size="20"/>
  <common lineHeight="20" base="16"/>
  <chars count="4">
    <char id="65" x="0" y="0" width="10" height="16" xoffset="0" yoffset="2" xadvance="12"/>
    <char id="66" x="10" y="0" width="10" height="16" xoffset="0" yoffset="2" xadvance="12"/>
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="5"/>
    <char id="46" x="20" y="14" width="2" height="2" xoffset="0" yoffset="14" xadvance="3"/>
  </chars>
  <kernings count="2">
    <kerning first="65" second="66" amount="-2"/>
    <kerning first="65" second="90" amount="-7"/>
  </kernings>
</font>)";

Ref<BitmapFont> MakeTestFont(const Ref<Texture>& texture, std::string_view xmlText = TEST_FONT_XML,
                             double multiplier = 1) {
    const XmlElement xml = ParseTestXml(xmlText);
    return New<BitmapFont>(texture, &xml, std::nullopt, multiplier);
}

/// The top-left corner and the width of each quad of the batch.
struct PlacedGlyph {
    double x;
    double y;
    double width;
    bool operator==(const PlacedGlyph&) const = default;
};

std::vector<PlacedGlyph> PlacedGlyphs(QuadBatch& batch) {
    std::vector<PlacedGlyph> placed;
    for (int32_t quad = 0; quad < batch.pNumQuads; ++quad) {
        const Point topLeft = batch.vertexData()->getPosition(quad * 4);
        const Point topRight = batch.vertexData()->getPosition(quad * 4 + 1);
        placed.push_back({topLeft.x, topLeft.y, topRight.x - topLeft.x});
    }
    return placed;
}

std::ostream& operator<<(std::ostream& out, const PlacedGlyph& glyph) {
    return out << "(" << glyph.x << ", " << glyph.y << ", w " << glyph.width << ")";
}

class BitmapFontLayoutTest : public testing::Test {
protected:
    std::vector<PlacedGlyph> layOut(std::string_view text, double width, double height, bool autoScale = false,
                                    bool truncate = false, std::string_view hAlign = "left",
                                    std::string_view vAlign = "top", double fontSize = -1) {
        Ref<QuadBatch> batch = New<QuadBatch>();
        font->fillQuadBatch(*batch, width, height, text, fontSize, 0xFFFFFF, hAlign, vAlign, autoScale, true, truncate);
        return PlacedGlyphs(*batch);
    }

    Ref<BitmapFont> font = MakeTestFont(New<SizedTexture>(64, 32));
};

TEST_F(BitmapFontLayoutTest, ReadsTheDescription) {
    EXPECT_EQ(font->name(), "Testface");
    EXPECT_EQ(font->size(), 20);
    EXPECT_EQ(font->lineHeight(), 20);
    EXPECT_EQ(font->baseline(), 16);
    EXPECT_EQ(font->smoothing(), "bilinear");
    EXPECT_EQ(font->getChar(66)->getKerning(65), -2);
    EXPECT_EQ(font->getChar(66)->getKerning(-1), 0);
    EXPECT_FALSE(font->getChar(90));
    std::vector<std::string> missing;
    font->verifyChars("AxBéx", missing);
    EXPECT_EQ(missing, (std::vector<std::string>{"x", "é"}));

    for (const auto& [size, expected] : std::vector<std::pair<const char*, double>>{{"0", 16}, {"-32", 32}}) {
        const Ref<BitmapFont> other = MakeTestFont(
            New<SizedTexture>(64, 32), std::string(R"(<font><info face="f" size=")") + size + R"("/></font>)");
        EXPECT_EQ(other->size(), expected) << size;
    }
    // A multiplier of 2 halves every metric.
    const Ref<BitmapFont> half = MakeTestFont(New<SizedTexture>(64, 32), TEST_FONT_XML, 2);
    EXPECT_EQ(half->size(), 10);
    EXPECT_EQ(half->getChar(65)->xAdvance(), 6);
}

TEST_F(BitmapFontLayoutTest, WrapsAtTheLastSpaceWhichBelongsToNeitherLine) {
    EXPECT_EQ(layOut("AA AA", 40, 50), (std::vector<PlacedGlyph>{{0, 2, 10}, {12, 2, 10}, {0, 22, 10}, {12, 22, 10}}));
    // Kerning pulls "B" towards "A".
    EXPECT_EQ(layOut("AB", 100, 50), (std::vector<PlacedGlyph>{{0, 2, 10}, {10, 2, 10}}));
}

TEST_F(BitmapFontLayoutTest, LineBreaksAndTruncation) {
    // A carriage return and a line feed end two lines: an empty line lies between the texts.
    EXPECT_EQ(layOut("A\r\nA", 100, 100), (std::vector<PlacedGlyph>{{0, 2, 10}, {0, 42, 10}}));
    // The first line overflows: its last three glyphs become full stops and nothing follows.
    EXPECT_EQ(layOut("AAAAAA", 40, 50, false, true),
              (std::vector<PlacedGlyph>{{0, 2, 10}, {12, 14, 2}, {15, 14, 2}, {18, 14, 2}}));
    // Three glyphs or fewer are left alone.
    EXPECT_EQ(layOut("AAAA", 30, 50, false, true), (std::vector<PlacedGlyph>{{0, 2, 10}, {12, 2, 10}, {24, 2, 10}}));
    // After a line break no ellipsis comes; an overflowing glyph stays on its line.
    EXPECT_EQ(layOut("A\nAAAA", 30, 100, false, true),
              (std::vector<PlacedGlyph>{{0, 2, 10}, {0, 22, 10}, {12, 22, 10}, {24, 22, 10}, {0, 42, 10}}));
}

TEST_F(BitmapFontLayoutTest, AlignsByWholeUnitsAndShrinksToFit) {
    // 7.5 units of free width halve to 3.75 and are cut to 3.
    EXPECT_EQ(layOut("A", 19.5, 20, false, false, "center"), (std::vector<PlacedGlyph>{{3, 2, 10}}));
    EXPECT_EQ(layOut("A", 30, 20, false, false, "right"), (std::vector<PlacedGlyph>{{18, 2, 10}}));
    EXPECT_EQ(layOut("A", 30, 60, false, false, "left", "bottom"), (std::vector<PlacedGlyph>{{0, 42, 10}}));
    // Twice the native size doubles every place.
    EXPECT_EQ(layOut("AA", 100, 50, false, false, "left", "top", -2),
              (std::vector<PlacedGlyph>{{0, 4, 20}, {24, 4, 20}}));
    // Size 24 in a box 20 high shrinks to 20; a word too wide for the box shrinks further.
    EXPECT_EQ(layOut("A", 100, 20, true, false, "left", "top", 24), (std::vector<PlacedGlyph>{{0, 2, 10}}));
    const std::vector<PlacedGlyph> shrunk = layOut("AAAA", 40, 20, true, false, "left", "top", 20);
    ASSERT_EQ(shrunk.size(), 4U);
    EXPECT_LT(shrunk[3].x + shrunk[3].width, 40);
    // A huge size costs no pass per point.
    EXPECT_EQ(layOut("A", 100, 20, true, false, "left", "top", 1e12).size(), 1U);
}

/// Whether `layout` ends within `bound`, run in a child process of its own: a layout that never ends is then a
/// failure of its own test rather than a test program that waits out its time-out.
bool EndsWithin(std::chrono::milliseconds bound, const std::function<void()>& layout) {
    const pid_t child = fork();
    if (child == 0) {
        layout();
        _exit(0);
    }
    if (child < 0) {
        ADD_FAILURE() << "no child process";
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + bound;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(BitmapFontLayoutTest, ShrinkingToFitStopsAtASizeThatAStepNoLongerLowers) {
    // An ordinary shrink still steps down a point at a time to the first size that fits: "AAAA" is 46 units wide at
    // size 20, so a box 40 wide takes it from size 17 on.
    const std::vector<PlacedGlyph> shrunk = layOut("AAAA", 40, 20, true, false, "left", "top", 20);
    ASSERT_EQ(shrunk.size(), 4U);
    EXPECT_DOUBLE_EQ(shrunk[0].width, 10 * 17.0 / 20);
    EXPECT_DOUBLE_EQ(shrunk[3].x, 36 * 17.0 / 20);

    // Sizes that a step of one leaves as they are, in a box whose text never fits: the layout ends with what it has.
    constexpr double INFINITE = std::numeric_limits<double>::infinity();
    constexpr double BEYOND_WHOLE_STEPS = 1e20;
    constexpr auto BOUND = std::chrono::seconds(10);
    struct Case {
        const char* what;
        std::string_view fontXml;
        double width;
        double height;
        double fontSize;
    };
    constexpr std::string_view NATIVE_SIZE = "size=\"20\"";
    const std::string infiniteFont =
        std::string(TEST_FONT_XML).replace(TEST_FONT_XML.find(NATIVE_SIZE), NATIVE_SIZE.size(), "size=\"Infinity\"");
    const Case cases[] = {
        {"an infinite size", TEST_FONT_XML, 100, 20, INFINITE},
        {"a font of an infinite size at its own size", infiniteFont, 100, 20, -1},
        {"a size too large for a step of one, in a box as high", TEST_FONT_XML, 1, BEYOND_WHOLE_STEPS,
         BEYOND_WHOLE_STEPS},
    };
    for (const Case& c : cases) {
        const Ref<BitmapFont> huge = MakeTestFont(New<SizedTexture>(64, 32), c.fontXml);
        EXPECT_TRUE(EndsWithin(BOUND, [&] {
            Ref<QuadBatch> batch = New<QuadBatch>();
            huge->fillQuadBatch(*batch, c.width, c.height, "AAAA", c.fontSize, 0xFFFFFF, "left", "top", true);
        })) << c.what;
    }
}

/// Native size 20 with a 2-unit outline, as the headings' face has: each glyph reaches 2 units left of its pen
/// position, the line height counts the outline twice, and "Ü" reaches 4 units above the line.
constexpr std::string_view OUTLINED_FONT_XML = R"(<font>
  <info face="Outlined" size="20" outline="2"/>
  <common lineHeight="26" base="20"/>
  <chars count="3">
    <char id="65" x="0" y="0" width="14" height="22" xoffset="-2" yoffset="0" xadvance="12"/>
    <char id="220" x="14" y="0" width="14" height="26" xoffset="-2" yoffset="-4" xadvance="12"/>
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="5"/>
  </chars>
</font>)";

TEST_F(BitmapFontLayoutTest, ShrinksAWrappedLabelUntilItsAccentsStayInsideTheBox) {
    // At its native size the label wraps into two lines whose line heights fill the box; centred by those, the
    // umlaut would reach 7 units above the box.
    constexpr double BOX_WIDTH = 40;
    constexpr double BOX_HEIGHT = 46;
    const Ref<BitmapFont> outlined = MakeTestFont(New<SizedTexture>(64, 32), OUTLINED_FONT_XML);
    Ref<QuadBatch> batch = New<QuadBatch>();
    outlined->fillQuadBatch(*batch, BOX_WIDTH, BOX_HEIGHT,
                            "\xC3\x9C"
                            "A AA",
                            -1, 0xFFFFFF, "center", "center", true);
    ASSERT_EQ(batch->pNumQuads, 4);
    // Across, only the outline reaches past the pen's start, as it does at any size and in any box.
    constexpr double OUTLINE_REACH = 2;
    for (int32_t vertex = 0; vertex < batch->pNumQuads * 4; ++vertex) {
        const Point position = batch->vertexData()->getPosition(vertex);
        EXPECT_GE(position.y, 0) << "vertex " << vertex;
        EXPECT_LE(position.y, BOX_HEIGHT) << "vertex " << vertex;
        EXPECT_GE(position.x, -OUTLINE_REACH) << "vertex " << vertex;
        EXPECT_LE(position.x, BOX_WIDTH) << "vertex " << vertex;
    }
    // Without auto scale nothing shrinks: the text keeps its size, as a field that does not fit its text asks.
    Ref<QuadBatch> unscaled = New<QuadBatch>();
    outlined->fillQuadBatch(*unscaled, BOX_WIDTH, BOX_HEIGHT,
                            "\xC3\x9C"
                            "A AA",
                            -1, 0xFFFFFF, "center", "center", false);
    ASSERT_EQ(unscaled->pNumQuads, 4);
    EXPECT_EQ(unscaled->vertexData()->getPosition(1).x - unscaled->vertexData()->getPosition(0).x, 14);
}

TEST_F(BitmapFontLayoutTest, RefusesTooLongTextsAndLeavesTheBatchAlone) {
    Ref<QuadBatch> batch = New<QuadBatch>();
    const std::string text(BitmapFont::MAX_GLYPHS + 1, 'A');
    try {
        font->fillQuadBatch(*batch, 1e9, 1e9, text, -1, 0xFFFFFF, "left", "top", false);
        ADD_FAILURE() << "no error";
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Bitmap Font text is limited to 8192 characters.");
    }
    EXPECT_EQ(batch->pNumQuads, 0);
}

class BitmapFontPixelTest : public Display2DFixture {};

TEST_F(BitmapFontPixelTest, GlyphsDrawInTheTextColourAndComeBackAfterALoss) {
    // A white "A" picture on the left half, a red "B" on the right, with a transparent row under each.
    Ref<Bitmap> glyphs = New<Bitmap>(20, 16, true, 0);
    glyphs->fillRect({0, 0, 10, 15}, 0xFFFFFFFF);
    glyphs->fillRect({10, 0, 10, 15}, 0xFFFF0000);
    const Ref<BitmapFont> font = MakeTestFont(Texture::fromBitmapData(glyphs));
    Ref<QuadBatch> batch = New<QuadBatch>();
    font->fillQuadBatch(*batch, 100, 40, "A AB", -1, 0x00FF00, "left", "top", false);
    batch->setX(4);
    root->addChild(batch);
    frame();
    save("display2d-bitmap-font");
    const auto check = [this] {
        EXPECT_EQ(pixel(8, 8), 0x00FF00FFU);   // white glyph tinted green
        EXPECT_EQ(pixel(27, 8), 0x00FF00FFU);  // second "A" at 17 + 4
        EXPECT_EQ(pixel(40, 8), 0x000000FFU);  // red glyph tinted green has no green left: black
        EXPECT_EQ(pixel(19, 8), 0x000000FFU);  // the space draws nothing
        EXPECT_EQ(pixel(8, 18), 0x000000FFU);  // the transparent row of the glyph
    };
    check();
    context->forceLoss();
    frame();
    ASSERT_TRUE(context->restore());
    frame();
    check();
}

}  // namespace
}  // namespace tl::test
