/*
 * Checks the layout and drawing of text by its measures and by the pixels it leaves. RasterOf
 * builds a raster with format, area and text; InkOf finds the box of drawn pixels in a bitmap,
 * which the tests compare with carets, text widths or a second raster. Exact font metrics are not
 * assumed: the expected values come from other measures or allow a margin. Two tests also save
 * their pictures for a person to look at.
 */
#include <gtest/gtest.h>

#include "platform/image/BitmapCanvas.h"
#include "platform/text/TextRaster.h"
#include "support/SaveScreen.h"

namespace tl {
namespace {

/// The columns and rows where anything was drawn.
struct InkBox {
    // The box starts inside out, so the first drawn pixel sets all four sides. The sides are
    // inclusive: a single pixel at (3, 4) gives left and right 3, top and bottom 4.
    int32_t left = INT32_MAX;
    int32_t top = INT32_MAX;
    int32_t right = -1;
    int32_t bottom = -1;

    // Columns start at 0, so right stays at -1 only if no pixel counted.
    bool empty() const { return right < 0; }
};

// The default of 64, a quarter of full opacity, passes over faint edge pixels. Pass 1 to count
// whatever was touched at all.
InkBox InkOf(const Bitmap& bitmap, uint32_t minAlpha = 64) {
    InkBox box;
    for (int32_t y = 0; y < bitmap.height(); ++y) {
        for (int32_t x = 0; x < bitmap.width(); ++x) {
            if ((bitmap.getPixel32(x, y) >> 24) >= minAlpha) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
        }
    }
    return box;
}

Ref<TextRaster> RasterOf(const std::string& text, TextFormat format = {}, double width = 300, double height = 60) {
    Ref<TextRaster> raster = New<TextRaster>();
    raster->setFormat(format);
    raster->setSize(width, height);
    raster->setText(text);
    return raster;
}

TEST(TextRaster, MeasuresGrowWithTextSizeWeightAndSpacing) {
    TextFormat format;
    format.size = 20;
    const double word = RasterOf("Robots", format)->textWidth();
    EXPECT_GT(word, 40);
    EXPECT_GT(RasterOf("Robots rule", format)->textWidth(), word);
    EXPECT_GT(RasterOf("Robots rule", format)->textHeight(), 20);
    EXPECT_EQ(RasterOf("", format)->textWidth(), 0);

    TextFormat bold = format;
    bold.bold = true;
    EXPECT_GT(RasterOf("Robots", bold)->textWidth(), word);

    TextFormat big = format;
    big.size = 40;
    // Double the size gives about double the width. The tenth of slack is there because glyph
    // widths need not scale exactly.
    EXPECT_NEAR(RasterOf("Robots", big)->textWidth(), 2 * word, word * 0.1);

    TextFormat spaced = format;
    spaced.letterSpacing = 3;
    // Six letters have five gaps, so the text grows by 15. Spacing after the last letter too would
    // give 18 and fail the tolerance of 1.
    EXPECT_NEAR(RasterOf("Robots", spaced)->textWidth(), word + 5 * 3, 1);  // between the six letters
}

TEST(TextRaster, WrapsLongLinesOnlyWhenAsked) {
    const std::string sentence = "A bright toy world with chunky friendly robots";
    TextFormat format;
    format.size = 16;
    Ref<TextRaster> wrapped = RasterOf(sentence, format, 120, 200);
    EXPECT_GE(wrapped->numLines(), 3);
    // The text has the area's width less a gutter on both sides, and no wrapped line may be wider
    // than that.
    EXPECT_LE(wrapped->textWidth(), 120 - 2 * TextRaster::GUTTER);

    Ref<TextRaster> oneLine = RasterOf(sentence, format, 120, 200);
    // Switched after the text was set, so the measures below must follow the new setting.
    oneLine->setMultiline(false);
    EXPECT_EQ(oneLine->numLines(), 1);
    EXPECT_GT(oneLine->textWidth(), 120);

    Ref<TextRaster> noWrap = RasterOf("first\nsecond", format, 400, 200);
    // Without wrapping, the line break in the text still starts a new line.
    noWrap->setWordWrap(false);
    EXPECT_EQ(noWrap->numLines(), 2);

    TextFormat led = format;
    led.leading = 10;
    Ref<TextRaster> spaced = RasterOf("first\nsecond", led, 400, 200);
    // Two lines have one gap between them, so the leading of 10 counts once in the height and not
    // twice.
    EXPECT_NEAR(spaced->textHeight(), noWrap->textHeight() + 10, 0.5);
    EXPECT_EQ(spaced->lineMetrics(0).leading, 10);

    const TextLineMetrics line = wrapped->lineMetrics(1);
    EXPECT_GT(line.width, 0);
    EXPECT_NEAR(line.ascent + line.descent, line.height, 0.01);
    EXPECT_GT(line.ascent, line.descent);
}

TEST(TextRaster, AlignsInsideTheGutter) {
    TextFormat format;
    format.size = 18;
    struct Case {
        TextAlign align;
        const char* name;
    };
    const Case cases[] = {{TextAlign::Left, "left"}, {TextAlign::Center, "center"}, {TextAlign::Right, "right"}};
    // Alignment must not depend on whether the lines are allowed to wrap.
    for (bool wrap : {true, false}) {
        for (const Case& c : cases) {
            format.align = c.align;
            Ref<TextRaster> raster = RasterOf("Hello", format, 200, 40);
            raster->setWordWrap(wrap);
            const InkBox ink = InkOf(*raster->render());
            ASSERT_FALSE(ink.empty()) << c.name;
            const double width = raster->textWidth();
            // For a text 50 wide in the area of 200, the centre case starts at (200 - 50) / 2 = 75
            // and the right case ends one gutter before 200.
            const double expectedLeft = c.align == TextAlign::Left     ? TextRaster::GUTTER
                                        : c.align == TextAlign::Center ? (200 - width) / 2
                                                                       : 200 - TextRaster::GUTTER - width;
            // The ink gets more slack than the caret below, because a glyph's ink begins a little
            // beside the point where its advance starts.
            EXPECT_NEAR(ink.left, expectedLeft, 3) << c.name << " wrap " << wrap;
            EXPECT_NEAR(raster->caretAt(0).x, expectedLeft, 0.5) << c.name << " wrap " << wrap;
        }
    }
}

TEST(TextRaster, DrawsMarkupColoursWhereTheyBelong) {
    TextFormat format;
    format.size = 28;
    // The colour of text without a font tag, here the word "green", whose bold tag sets no colour.
    format.color = 0x00FF00;
    Ref<TextRaster> raster = New<TextRaster>();
    raster->setFormat(format);
    raster->setSize(420, 44);
    raster->setHtmlText("<font color=\"#ff0000\">RED</font> <b>green</b> <font color='#0000FF'><i>BLUE</i></font>");
    EXPECT_EQ(raster->text(), "RED green BLUE");

    Ref<Bitmap> bitmap = New<Bitmap>(420, 44, false, 0xFFFFFFFFu);
    raster->drawInto(*bitmap, 0, 0);
    test::SaveScreen("platform_text_markup_colours", *bitmap);

    // In "RED green BLUE" the byte offset 3 is the end of the first word and 10 the start of the
    // last.
    const double redEnd = raster->caretAt(3).x;
    const double blueStart = raster->caretAt(10).x;
    int32_t reds = 0;
    int32_t greens = 0;
    int32_t blues = 0;
    for (int32_t y = 0; y < bitmap->height(); ++y) {
        for (int32_t x = 0; x < bitmap->width(); ++x) {
            const Argb pixel = bitmap->getPixel32(x, y);
            const int r = (pixel >> 16) & 0xFF;
            const int g = (pixel >> 8) & 0xFF;
            const int b = pixel & 0xFF;
            // Counts nearly pure colours only. An edge pixel that is half red on the white ground
            // is about (255, 128, 128) and belongs to none of the three.
            if (r > 200 && g < 60 && b < 60) {
                EXPECT_LT(x, redEnd + 1);
                ++reds;
            } else if (g > 200 && r < 60 && b < 60) {
                EXPECT_GT(x, redEnd - 1);
                EXPECT_LT(x, blueStart + 1);
                ++greens;
            } else if (b > 200 && r < 60 && g < 60) {
                EXPECT_GT(x, blueStart - 1);
                ++blues;
            }
        }
    }
    // Without these counts the position checks above would also pass on a bitmap with no text in
    // it.
    EXPECT_GT(reds, 30);
    EXPECT_GT(greens, 30);
    EXPECT_GT(blues, 30);
}

TEST(TextRaster, FacesMapToOpenFontsAndMissingGlyphsFallBack) {
    TextFormat titan;
    titan.font = "Titan";
    titan.size = 24;
    TextFormat verdana = titan;
    verdana.font = "Verdana";
    // Different widths for the same words show that the two names lead to different fonts.
    EXPECT_NE(RasterOf("Play now", titan)->textWidth(), RasterOf("Play now", verdana)->textWidth());

    struct Case {
        const char* face;
        const char* text;
    };
    const Case cases[] = {
        {"Titan", "Привет, мир"},  // the display face has no Cyrillic
        {"Titan", "Ω ≠ ∞"},
        {"NoSuchFace", "hello"},
        {"Verdana", "ÆØÅ ß"},
    };
    for (const Case& c : cases) {
        TextFormat format;
        format.font = c.face;
        Ref<TextRaster> raster = RasterOf(c.text, format);
        // Zero means that some font had a glyph for each character, even where the named face
        // lacks it or does not exist.
        EXPECT_EQ(raster->unknownGlyphCount(), 0) << c.face << ": " << c.text;
        EXPECT_GT(raster->textWidth(), 10) << c.face;
    }
}

TEST(TextRaster, FiltersDrawWithTheText) {
    TextFormat format;
    format.font = "Titan";
    format.size = 32;
    format.color = 0xFFFFFF;
    BitmapGlow outline;
    outline.color = 0x000000;
    outline.alpha = 0.75;
    outline.blurX = 2;
    outline.blurY = 2;
    outline.strength = 4;
    BitmapDropShadow shadow;
    shadow.distance = 6;
    // At 90 degrees the shadow falls straight down, so the ink must reach lower while its top
    // stays where it was.
    shadow.angle = 90;
    shadow.alpha = 0.5;

    Ref<TextRaster> plain = RasterOf("Robots!", format, 200, 60);
    Ref<TextRaster> outlined = RasterOf("Robots!", format, 200, 60);
    outlined->setFilters({outline});
    Ref<TextRaster> shadowed = RasterOf("Robots!", format, 200, 60);
    shadowed->setFilters({shadow});

    const InkBox plainInk = InkOf(*plain->render());
    const InkBox outlineInk = InkOf(*outlined->render());
    const InkBox shadowInk = InkOf(*shadowed->render());
    EXPECT_LT(outlineInk.left, plainInk.left);
    EXPECT_GT(outlineInk.right, plainInk.right);
    // Four of the shadow's six pixels are asked for, because its soft lower edge may be too faint
    // for InkOf to count.
    EXPECT_GE(shadowInk.bottom, plainInk.bottom + 4);
    EXPECT_EQ(shadowInk.top, plainInk.top);

    Ref<Bitmap> sky = New<Bitmap>(200, 120, false, 0xFF4FA8E8u);
    outlined->drawInto(*sky, 0, 0);
    shadowed->drawInto(*sky, 0, 60);
    test::SaveScreen("platform_text_filters", *sky);
    // The outline is dark just left of the first letter's ink.
    const Argb rim = sky->getPixel32(outlineInk.left, (outlineInk.top + outlineInk.bottom) / 2);
    // The sky's green is 0xA8, so any lower value means that the black outline darkened it.
    EXPECT_LT((rim >> 8) & 0xFF, 0xA8u);
}

TEST(TextRaster, CaretAndHitTestingFollowTheLayout) {
    TextFormat format;
    format.size = 20;
    Ref<TextRaster> raster = RasterOf("Tap here", format, 300, 40);
    EXPECT_NEAR(raster->caretAt(0).x, TextRaster::GUTTER, 0.01);
    EXPECT_NEAR(raster->caretAt(raster->text().size()).x, TextRaster::GUTTER + raster->textWidth(), 0.5);
    EXPECT_GT(raster->caretAt(0).height, 15);
    EXPECT_EQ(raster->indexAtPoint(0, 10), 0u);
    EXPECT_EQ(raster->indexAtPoint(290, 10), raster->text().size());
    // One pixel past the middle between carets 3 and 4, so the nearer caret is 4.
    const double between = (raster->caretAt(3).x + raster->caretAt(4).x) / 2 + 1;
    EXPECT_EQ(raster->indexAtPoint(between, 10), 4u);

    Ref<TextRaster> multibyte = RasterOf("ééé", format, 300, 40);
    // Indexes count bytes and not letters: three times two bytes in UTF-8 make 6.
    EXPECT_EQ(multibyte->indexAtPoint(290, 10), 6u);
    EXPECT_EQ(multibyte->caretAt(3).x, multibyte->caretAt(2).x);  // inside the second é: its start
}

TEST(TextRaster, DrawsNothingOutsideItsArea) {
    TextFormat format;
    format.size = 30;
    Ref<TextRaster> raster = RasterOf("Clipped\nlines\nbelow", format, 60, 30);
    Ref<Bitmap> target = New<Bitmap>(200, 200);
    raster->drawInto(*target, 20, 40);
    // Even the faintest pixel counts here, since clipping must leave no trace outside.
    const InkBox ink = InkOf(*target, 1);
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.left, 20);
    EXPECT_GE(ink.top, 40);
    // The area of 60 by 30 starts at (20, 40), so its last column is 79 and its last row 69. Three
    // lines of size 30 do not fit in it.
    EXPECT_LT(ink.right, 80);
    EXPECT_LT(ink.bottom, 70);
}

}  // namespace
}  // namespace tl
