/*
 * Checks text fields along both of their drawing paths: glyph quads from a registered bitmap font,
 * and text rasterised into a texture shown by an image. Changing a property marks a field for
 * redrawing, and frame() then builds its content, so size reports and pixels are read after a
 * frame. The bitmap font registry is static, so the test font is registered before each fixture
 * test and removed after it. Truncation is tested on a bare text raster without a layer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PartsTestSupport.h"
#include "platform/gpu/GpuContext.h"
#include "platform/image/Bitmap.h"
#include "platform/text/TextRaster.h"
#include "plovettecustom/Display2DFixture.h"
#include "plovettecustom/display/Image.h"
#include "plovettecustom/display/Quad.h"
#include "plovettecustom/display/QuadBatch.h"
#include "plovettecustom/errors/PlovetteErrors.h"
#include "plovettecustom/text/BitmapFont.h"
#include "plovettecustom/text/ITextFieldListener.h"
#include "plovettecustom/text/TextField.h"
#include "plovettecustom/textures/Texture.h"

namespace tl::test {
namespace {

// The glyph "A" is 8 wide but advances by 9, and the space advances by 4 without a picture.
// Expected text widths below follow from these numbers.
constexpr std::string_view FIELD_FONT_XML = R"(<font><info face="Blocky" size="10"/><common lineHeight="10" base="8"/>
  <chars><char id="65" x="0" y="0" width="8" height="8" xoffset="0" yoffset="1" xadvance="9"/>
  <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="4"/></chars></font>)";

// Keeps each reported size in order, so a test can check how often a field reports as well as
// what.
class SizeRecorder final : public ITextFieldListener {
public:
    void onSizeChange(TextField&, double newWidth, double newHeight) override {
        sizes.push_back({newWidth, newHeight});
    }
    std::vector<std::pair<double, double>> sizes;
};

class TextFieldTest : public Display2DFixture {
protected:
    void SetUp() override {
        Display2DFixture::SetUp();
        // The sheet is solid white, so a glyph draws as a full block in the field's colour and
        // single pixels can be sampled.
        Ref<Bitmap> glyphs = New<Bitmap>(16, 16, true, 0xFFFFFFFF);
        const XmlElement xml = ParseTestXml(FIELD_FONT_XML);
        // Registering turns the name into lower case, which is why the removal in TearDown() and
        // the lookups below use "blocky_font".
        TextField::registerBitmapFont(New<BitmapFont>(Texture::fromBitmapData(glyphs), &xml), "Blocky_Font");
    }

    void TearDown() override {
        TextField::unregisterBitmapFont("blocky_font");
        Display2DFixture::TearDown();
    }
};

TEST_F(TextFieldTest, AFieldWithoutTextIsHiddenAndAnyChangeShowsAFieldWithText) {
    Ref<TextField> field = New<TextField>(100, 20, "");
    EXPECT_FALSE(field->visible());
    EXPECT_FALSE(field->requiresRedraw());
    field->setText("Hello");
    EXPECT_TRUE(field->visible());
    EXPECT_TRUE(field->requiresRedraw());
    // Written straight to the field, past the setter, so that the following colour change is what
    // brings the text back.
    field->pVisible = false;
    field->setColor(0x336699);
    EXPECT_TRUE(field->visible());
    field->setText("");
    EXPECT_FALSE(field->visible());
    EXPECT_THROW(field->setHAlign("middle"), ArgumentError);
    // The refused value leaves the former alignment in place.
    EXPECT_EQ(field->hAlign(), "center");
}

TEST_F(TextFieldTest, OnlyTheLowerCaseNameFindsARegisteredBitmapFont) {
    EXPECT_TRUE(TextField::getBitmapFont("blocky_font"));
    EXPECT_FALSE(TextField::getBitmapFont("Blocky_Font"));
    // The mixed-case name finds no bitmap font, so this field takes the native path and gets an
    // image instead of a quad batch.
    Ref<TextField> native = New<TextField>(60, 20, "AA", "Blocky_Font");
    Ref<TextField> glyphs = New<TextField>(60, 20, "AA", "blocky_font");
    root->addChild(native);
    root->addChild(glyphs);
    frame();
    EXPECT_TRUE(native->image());
    EXPECT_FALSE(native->quadBatch());
    ASSERT_TRUE(glyphs->quadBatch());
    // One quad for each "A".
    EXPECT_EQ(glyphs->quadBatch()->pNumQuads, 2);
    // Native filters have no meaning for glyph quads, so a field with a bitmap font refuses them.
    EXPECT_THROW(glyphs->setNativeFilters({}), ProgramError);

    // Marked-up text always draws natively and clears the plain text; a later plain text does not clear it.
    glyphs->setHtmlText("<b>AA</b>");
    EXPECT_EQ(glyphs->text(), "");
    glyphs->setText("A");
    // The marked-up text is still set, so this frame swaps the quad batch for an image despite the
    // bitmap font.
    frame();
    EXPECT_TRUE(glyphs->image());
    EXPECT_FALSE(glyphs->quadBatch());
}

TEST_F(TextFieldTest, GlyphTextReportsItsSizeAndDrawsInItsColour) {
    Ref<TextField> field = New<TextField>(100, 20, "A A", "blocky_font", -1, 0xFF0000);
    field->setHAlign("left");
    field->setVAlign("top");
    field->setAutoSize(TextField::AUTO_SIZE_HORIZONTAL);
    Ref<SizeRecorder> recorder = New<SizeRecorder>();
    field->listener = recorder;
    std::vector<double> signalled;
    field->sizeChangedSignal()->add([&signalled](double width, double) { signalled.push_back(width); });
    root->addChild(field);
    frame();
    save("display2d-text-bitmap-font");
    ASSERT_EQ(recorder->sizes.size(), 1U);
    // 9 for the first "A", 4 for the space and 8 for the last glyph's own width make 21.
    EXPECT_EQ(recorder->sizes[0], (std::pair<double, double>{21, 8}));
    EXPECT_EQ(signalled, (std::vector<double>{21}));
    EXPECT_EQ(field->width(), 21);
    EXPECT_EQ(pixel(3, 4), 0xFF0000FFU);
    // x = 10 lies in the gap between the first glyph, which ends at 8, and the second, which
    // starts at 13.
    EXPECT_EQ(pixel(10, 4), 0x000000FFU);
}

TEST_F(TextFieldTest, NativeTextRendersAtTheContentScaleAndComesBackAfterALoss) {
    Ref<TextField> field = New<TextField>(101, 30, "Robots!", "Verdana", 20, 0xFFFFFF, true, 1.5);
    root->addChild(field);
    frame();
    save("display2d-text-native");
    ASSERT_TRUE(field->image());
    // 101 points at scale 1.5 are 151.5 pixels, cut to 151. Back in points that is 100.67, cut to
    // the width of 100 checked next.
    EXPECT_EQ(field->image()->texture()->nativeWidth(), 151);
    EXPECT_EQ(field->width(), 100);
    const GpuPixels before = context->drawToPixels();
    int32_t lit = 0;
    for (int32_t y = 0; y < 30; ++y) {
        for (int32_t x = 0; x < 100; ++x) {
            lit += before.at(x, y) != 0x000000FFU ? 1 : 0;
        }
    }
    // Makes sure that text was drawn at all; otherwise the comparison after the loss could match
    // two blank pictures.
    EXPECT_GT(lit, 50);

    Ref<SizeRecorder> recorder = New<SizeRecorder>();
    // Attached after the first drawing, so it hears just what the restore causes. Rendering the
    // same text again must not report a size change.
    field->listener = recorder;
    context->forceLoss();
    frame();
    ASSERT_TRUE(context->restore());
    frame();
    save("display2d-text-native-after-loss");
    EXPECT_EQ(context->drawToPixels().rgba, before.rgba);
    EXPECT_TRUE(recorder->sizes.empty());
}

TEST_F(TextFieldTest, AutoSizedNativeTextKeepsToItsMaximumAndHitsByItsAreaOrMask) {
    Ref<TextField> field = New<TextField>(10, 20, "A rather long line of text", "Verdana", 12, 0, false, 1);
    field->setAutoSize(TextField::AUTO_SIZE_HORIZONTAL);
    field->setMaxWidth(80);
    field->setWordWrap(false);
    root->addChild(field);
    frame();
    // The text needs more than 80 points on one line, so the automatic width stops at the maximum.
    EXPECT_EQ(field->width(), 80);
    // The far edges belong to the hit area; one point beyond them does not.
    EXPECT_TRUE(field->hitTest({80, 20}));
    EXPECT_FALSE(field->hitTest({81, 5}));
    field->setMask(New<Quad>(200, 200));
    // With a mask set, the mask's area decides the hit, even at a point outside the field.
    EXPECT_TRUE(field->hitTest({150, 100}));
}

// A bubble's text field is given its width and sizes only its height; it is written again at every use. At a scale
// that is not whole, each drawing's width is cut to whole points, which must not become the next drawing's width.
TEST_F(TextFieldTest, ATextThatSizesItsHeightKeepsItsWidthAndItsLinesAcrossRedraws) {
    constexpr double NOT_WHOLE_SCALE = 1.40625;
    const std::string longText = "Run to the blue flag! Jump, then jump again in the air to go further.";
    Ref<TextField> field = New<TextField>(228, 28, longText, "Verdana", 16, 0, false, NOT_WHOLE_SCALE);
    field->setAutoSize(TextField::AUTO_SIZE_VERTICAL);
    Ref<SizeRecorder> recorder = New<SizeRecorder>();
    field->listener = recorder;
    root->addChild(field);
    frame();
    ASSERT_EQ(recorder->sizes.size(), 1U);
    const std::pair<double, double> first = recorder->sizes[0];
    // 320 / 1.40625 is 227.56, cut to 227. Were 227 fed back as the layout width, the next drawing
    // would get 319 pixels and 226 points, and the field would shrink with each use.
    EXPECT_EQ(first.first, 227);  // 320 whole pixels of 320.6
    for (int use = 0; use < 8; ++use) {
        field->setText("Hi!");
        frame();
        field->setText(longText);
        frame();
    }
    // One report from the first frame and two from each of the eight rounds.
    ASSERT_EQ(recorder->sizes.size(), 17U);
    EXPECT_EQ(recorder->sizes.back(), first);
    EXPECT_EQ(field->width(), first.first);

    // The size measured without drawing is laid out in the same width.
    field->CalculateNewSize();
    EXPECT_EQ(field->width(), first.first);
    EXPECT_EQ(field->height(), first.second);
}

TEST_F(TextFieldTest, NativeTextTooLargeForATextureIsRenderedAtALowerScale) {
    // 100 points at scale 50 would be 5000 pixels wide.
    Ref<TextField> field = New<TextField>(100, 20, "Wide", "Verdana", 12, 0xFFFFFF, false, 50);
    root->addChild(field);
    frame();
    ASSERT_TRUE(field->image());
    const Ref<Texture>& texture = field->image()->texture();
    EXPECT_LE(texture->nativeWidth(), Texture::maxSize());
    // The scale is lowered just far enough to fit; the two pixels allow for rounding.
    EXPECT_GE(texture->nativeWidth(), Texture::maxSize() - 2);
    EXPECT_EQ(field->width(), 100);  // the field keeps its size; only the text's pixels are fewer
}

TEST_F(TextFieldTest, AutoScaledNativeTextShrinksNoFurtherThanSizeFive) {
    auto measured = [](double fontSize, bool autoScale) {
        Ref<TextField> field = New<TextField>(30, 12, "Far too long for this field", "Verdana", fontSize, 0);
        // Without wrapping the text stays on one line, so its measured width grows with the font
        // size and can stand for it.
        field->setWordWrap(false);
        field->setAutoScale(autoScale);
        const int32_t width = field->realTextWidth();
        field->dispose();
        return width;
    };
    // Shrinking from 12 must end at exactly the width of size 5, and below that of size 6.
    const int32_t shrunk = measured(12, true);
    EXPECT_EQ(shrunk, measured(5, false));
    EXPECT_LT(shrunk, measured(6, false));
}

TEST(TextFieldTruncationTest, CutsALongTextToOneLineEndingInAnEllipsis) {
    TextRaster field;
    field.setSize(120, 100);
    field.setWordWrap(true);
    field.setMultiline(true);
    field.setText("Every robot likes to build bright worlds together");
    // The text has to wrap at first, or the cut would have nothing to do.
    ASSERT_GT(field.numLines(), 1);
    TextField::truncateText(field, 120);
    EXPECT_EQ(field.numLines(), 1);
    EXPECT_TRUE(field.text().ends_with("...")) << field.text();
    // More than the three dots must remain: at least six characters of the text itself.
    EXPECT_GT(field.text().size(), 8U);

    field.setText("Short");
    TextField::truncateText(field, 120);
    EXPECT_EQ(field.text(), "Short");
}

TEST_F(TextFieldTest, DisposingAnEmptiedFieldLeavesThePlaceholderAlone) {
    Ref<TextField> field = New<TextField>(60, 20, "Hi");
    root->addChild(field);
    frame();
    field->setText("");
    field->dispose();
    // An emptied field may hold this shared texture, and disposing it along with one field would
    // take it from the others.
    EXPECT_FALSE(Texture::GLOBAL_EMPTY_TEXTURE->isDisposed());
}

}  // namespace
}  // namespace tl::test
