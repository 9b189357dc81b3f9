/*
 * Checks when quads may share one draw batch, what a batch keeps about them, and which factors a
 * blend mode name yields. Several tests turn on isStateChange: false means the next quad may join
 * the batch, true means it needs another one. The first quad added sets the texture, smoothing and
 * blend mode that later quads are compared with, and compile does this splitting for a whole
 * display tree. Tests that make textures run on the fixture, which provides a GPU context; the
 * others need none.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "Display2DFixture.h"
#include "plovettecustom/display/BlendMode.h"
#include "plovettecustom/display/Image.h"
#include "plovettecustom/display/Quad.h"
#include "plovettecustom/display/QuadBatch.h"
#include "plovettecustom/errors/PlovetteErrors.h"
#include "plovettecustom/textures/SubTexture.h"

namespace tl::test {
namespace {

TEST(QuadBatchTest, CapacityGrowsFromSixteenByDoublingUpToTheLimit) {
    Ref<QuadBatch> batch = New<QuadBatch>();
    Ref<Quad> quad = New<Quad>(1, 1);
    // The seventeenth quad no longer fits into sixteen places, so the capacity doubles once, to
    // 32.
    for (int32_t index = 0; index < 17; ++index) {
        batch->addQuad(*quad);
    }
    EXPECT_EQ(batch->capacity(), 32);
    // A request above the limit is cut down to the limit without an error, whereas zero, further
    // down, throws.
    batch->setCapacity(20000);
    EXPECT_EQ(batch->capacity(), QuadBatch::MAX_NUM_QUADS);
    // Shrinking also drops the quads that no longer fit: 17 were added, 5 remain.
    batch->setCapacity(5);
    EXPECT_EQ(batch->pNumQuads, 5);
    EXPECT_THROW(batch->setCapacity(0), ProgramError);
    batch->setCapacity(QuadBatch::MAX_NUM_QUADS);
    // Writing the count directly makes the batch look full without adding thousands of quads. The
    // capacity is raised first, so that the count does not exceed the room. The refused addQuad
    // must leave the count unchanged.
    batch->pNumQuads = QuadBatch::MAX_NUM_QUADS;
    EXPECT_THROW(batch->addQuad(*quad), ProgramError);
    EXPECT_EQ(batch->pNumQuads, QuadBatch::MAX_NUM_QUADS);
}

TEST(QuadBatchTest, AnEmptyBatchAcceptsAnythingAndColouredQuadsSplitOnlyByBlendMode) {
    Ref<QuadBatch> batch = New<QuadBatch>();
    // With no quads there is no state to differ from, so even a count above the limit is not
    // reported as a change.
    EXPECT_FALSE(batch->isStateChange(true, 0.5, nullptr, "none", "add", 20000));
    Ref<Quad> red = New<Quad>(1, 1, 0xFF0000);
    batch->addQuad(*red, 1, nullptr, {}, nullptr, "normal");
    EXPECT_FALSE(batch->isStateChange(false, 1, nullptr, {}, "normal"));
    // Without a texture on either side, tint and alpha do not split; the blend mode still does.
    EXPECT_FALSE(batch->isStateChange(true, 0.3, nullptr, {}, "normal"));
    EXPECT_TRUE(batch->isStateChange(false, 1, nullptr, {}, "add"));
    // The last argument is the number of quads about to be added. One is already held, so 1 +
    // MAX_NUM_QUADS goes over the limit and forces a new batch.
    EXPECT_TRUE(batch->isStateChange(false, 1, nullptr, {}, "normal", QuadBatch::MAX_NUM_QUADS));
}

TEST(RenderStateNameTest, NamesAreTheSameByTheirLettersWhereverTheyAreKept) {
    const std::string& held = RenderStateName::Held("multiply");
    // The argument is a temporary string, so equal addresses show that Held finds its copy by the
    // text and not by where the caller keeps it.
    EXPECT_EQ(&RenderStateName::Held(std::string("multiply")), &held) << "one held copy a text";
    EXPECT_NE(&RenderStateName::Held("screen"), &held);
    EXPECT_TRUE(RenderStateName::Same(held, held));
    EXPECT_TRUE(RenderStateName::Same(std::string("multiply"), held));
    // This view starts at the same address as the held name but covers only five letters, so
    // comparing addresses alone would wrongly call them the same.
    EXPECT_FALSE(RenderStateName::Same(std::string_view(held.data(), 5), held)) << "the start of a held name";
    // Same length, different last letter: a comparison of lengths alone would not tell these
    // apart.
    EXPECT_FALSE(RenderStateName::Same("multiplx", held));
}

TEST(QuadBatchTest, PerQuadEditsReadBack) {
    Ref<QuadBatch> batch = New<QuadBatch>();
    Ref<Quad> quad = New<Quad>(10, 10);
    batch->addQuad(*quad);
    batch->addQuad(*quad);
    batch->setQuadColor(1, 0x336699);
    // An alpha of 0 is not stored as 0, so the colour of a premultiplied quad can still be
    // recovered from it.
    batch->setQuadAlpha(0, 0);
    EXPECT_EQ(batch->getQuadColor(1), 0x336699U);
    EXPECT_DOUBLE_EQ(batch->getQuadAlpha(0), 0.001);  // the premultiplied floor
    batch->setQuadPosition(1, Rectangle{5, 6, 7, 8});
    EXPECT_EQ(batch->getQuadBounds(1), (Rectangle{5, 6, 7, 8}));
    // The first quad covers 0 to 10 on both axes. The second now ends at 5 + 7 = 12 and 6 + 8 =
    // 14, which gives the joint outline of 12 by 14.
    EXPECT_EQ(batch->getBounds(batch.get()), (Rectangle{0, 0, 12, 14}));
    Ref<QuadBatch> empty = New<QuadBatch>();
    empty->setX(3);
    Ref<Sprite> parent = New<Sprite>();
    parent->addChild(empty);
    // A batch without quads still has a place: its own position in the parent's space, with no
    // size.
    EXPECT_EQ(empty->getBounds(parent.get()), (Rectangle{3, 0, 0, 0}));
}

TEST(QuadBatchTest, ProgramNamesComeFromTheFlagBits) {
    // With the first argument false the name is fixed, although the other flags are set. With it
    // true, the flags are summed into the decimal number after the dot.
    EXPECT_EQ(QuadBatch::programNameFor(false, true, true, true, "none", "bgra"), "QB_q");
    EXPECT_EQ(QuadBatch::programNameFor(true, true, false, false, "bilinear", "bgra"), "QB_i.1");
    EXPECT_EQ(QuadBatch::programNameFor(true, false, false, false, "bilinear", "bgra"), "QB_i.0");
    EXPECT_EQ(QuadBatch::programNameFor(true, true, true, true, "trilinear", "compressedAlpha"), "QB_i.57");
}

// Gives these tests a suite name of their own on top of the fixture, whose context must exist
// before a texture is made.
class CompileTest : public Display2DFixture {};

TEST_F(CompileTest, ImagesOfOneAtlasShareABatchAndAPlainQuadStartsAnother) {
    Ref<Texture> atlas = Texture::empty(64, 64);
    Ref<Sprite> sprite = New<Sprite>();
    sprite->addChild(New<Image>(New<SubTexture>(atlas, Rectangle{0, 0, 32, 32})));
    sprite->addChild(New<Image>(New<SubTexture>(atlas, Rectangle{32, 0, 32, 32})));
    sprite->addChild(New<Quad>(4, 4, 0xFF0000));
    sprite->addChild(New<Quad>(4, 4, 0x00FF00));
    std::vector<Ref<QuadBatch>> batches;
    // The result is the index of the last batch in use, not the number of batches: two batches
    // give 1.
    EXPECT_EQ(QuadBatch::compile(*sprite, batches), 1);
    ASSERT_EQ(batches.size(), 2U);
    EXPECT_EQ(batches[0]->pNumQuads, 2);
    EXPECT_EQ(batches[1]->pNumQuads, 2);

    Ref<Sprite> hidden = New<Sprite>();
    Ref<Quad> invisible = New<Quad>(4, 4);
    invisible->setVisible(false);
    hidden->addChild(invisible);
    // The list from the first compile is handed in again, so its batches are reused. An invisible
    // quad adds nothing, yet one empty batch stays and the index is 0.
    EXPECT_EQ(QuadBatch::compile(*hidden, batches), 0);
    ASSERT_EQ(batches.size(), 1U);  // the surplus batch is disposed
    EXPECT_EQ(batches[0]->pNumQuads, 0);
}

TEST_F(CompileTest, TintByProfileMergesFadedImagesAboveTheBaselines) {
    Ref<Texture> texture = Texture::empty(16, 16);
    Ref<Image> opaque = New<Image>(texture);
    Ref<Image> faded = New<Image>(texture);
    faded->setAlpha(0.5);
    Ref<QuadBatch> forced = New<QuadBatch>(true);
    forced->addImage(*opaque, 1, nullptr, "normal");
    // A batch made with true counts as tinted from the start, so a half-transparent image can
    // follow an opaque one. The batch made with false has taken on the untinted state of its first
    // image and must split.
    EXPECT_FALSE(forced->isStateChange(faded->tinted, 0.5, texture, "bilinear", "normal"));
    Ref<QuadBatch> plain = New<QuadBatch>(false);
    plain->addImage(*opaque, 1, nullptr, "normal");
    EXPECT_TRUE(plain->isStateChange(faded->tinted, 0.5, texture, "bilinear", "normal"));
}

TEST_F(CompileTest, TexturedQuadsSplitWhereSmoothingOrBlendModeDifferHoweverTheNamesWereHanded) {
    Ref<Texture> texture = Texture::empty(16, 16);
    Ref<QuadBatch> batch = New<QuadBatch>();
    Ref<Quad> quad = New<Quad>(1, 1);
    // Smoothing and blend mode arrive as temporary strings that are gone after this statement. The
    // batch must therefore refer to the held copies, which the address comparison below confirms
    // for the smoothing.
    batch->addQuad(*quad, 1, texture, std::string("trilinear"), nullptr, std::string("screen"));
    EXPECT_EQ(&batch->smoothing(), &RenderStateName::Held("trilinear"));
    EXPECT_FALSE(batch->isStateChange(false, 1, texture, "trilinear", "screen"));
    EXPECT_FALSE(batch->isStateChange(false, 1, texture, batch->smoothing(), batch->blendMode()));
    EXPECT_TRUE(batch->isStateChange(false, 1, texture, "bilinear", "screen"));
    EXPECT_TRUE(batch->isStateChange(false, 1, texture, "trilinear", "normal"));
}

TEST_F(CompileTest, TexturedQuadsJoinByTheGpuTextureAndItsRepeatWhicheverTextureHandsThem) {
    Ref<Texture> atlas = Texture::empty(64, 64);
    Ref<Texture> region = New<SubTexture>(atlas, Rectangle{0, 0, 32, 32});
    Ref<Texture> otherRegion = New<SubTexture>(atlas, Rectangle{32, 0, 32, 32});
    Ref<Texture> repeated = New<SubTexture>(atlas, Rectangle{0, 32, 32, 32});
    // The repeat flag belongs to the SubTexture, so setting it here leaves the atlas and the other
    // regions unrepeated.
    repeated->isRepeat = true;
    Ref<Texture> otherAtlas = Texture::empty(64, 64);
    Ref<QuadBatch> batch = New<QuadBatch>();
    Ref<Quad> quad = New<Quad>(1, 1);
    batch->addQuad(*quad, 1, region, "bilinear", nullptr, "normal");
    struct Case {
        const char* what;
        Ref<Texture> texture;
        bool tinted;
        std::string_view smoothing;
        std::string_view blendMode;
        // The expected answer of isStateChange for a quad drawn this way.
        bool splits;
    };
    const std::vector<Case> cases = {
        {"the batch's own texture", region, false, "bilinear", "normal", false},
        {"another region of its atlas", otherRegion, false, "bilinear", "normal", false},
        {"the atlas itself", atlas, false, "bilinear", "normal", false},
        {"a region that repeats", repeated, false, "bilinear", "normal", true},
        {"another atlas", otherAtlas, false, "bilinear", "normal", true},
        {"its own texture, tinted", region, true, "bilinear", "normal", true},
        {"its own texture, smoothed otherwise", region, false, "none", "normal", true},
        {"its own texture, blended otherwise", region, false, "bilinear", "add", true},
        {"no texture", nullptr, false, "bilinear", "normal", true},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(batch->isStateChange(each.tinted, 1, each.texture, each.smoothing, each.blendMode), each.splits)
            << each.what;
        // Quads that may join are really added, so the later cases meet a batch that has already
        // taken quads from other regions. Joining must not change the state the batch compares
        // with.
        if (!each.splits) {
            Ref<Quad> next = New<Quad>(1, 1);
            batch->addQuad(*next, 1, each.texture, each.smoothing, nullptr, each.blendMode);
        }
    }
    EXPECT_EQ(batch->pNumQuads, 4) << "the first quad and the three that joined";
}

TEST(BlendModeTest, FactorPairsForBothColourForms) {
    using F = BlendFactor;
    EXPECT_EQ(BlendMode::getBlendFactors("normal"), (BlendMode::Factors{F::One, F::OneMinusSourceAlpha}));
    // The second argument says whether the colours are premultiplied by alpha, and it defaults to
    // true. Colours that are not premultiplied need SourceAlpha as their source factor.
    EXPECT_EQ(BlendMode::getBlendFactors("normal", false),
              (BlendMode::Factors{F::SourceAlpha, F::OneMinusSourceAlpha}));
    EXPECT_EQ(BlendMode::getBlendFactors("add", false), (BlendMode::Factors{F::SourceAlpha, F::DestinationAlpha}));
    // "auto" has no factors of its own, and asking for it throws just as an unregistered name
    // does.
    EXPECT_THROW(BlendMode::getBlendFactors("auto"), ArgumentError);
    EXPECT_THROW(BlendMode::getBlendFactors("lighten"), ArgumentError);
}

TEST(BlendModeTest, RegisteringFillsTheOtherTableOnlyWhenItLacksTheName) {
    using F = BlendFactor;
    BlendMode::registerMode("custom", F::One, F::One, true);
    EXPECT_EQ(BlendMode::getBlendFactors("custom", false), (BlendMode::Factors{F::One, F::One}));
    // Both tables know the name by now, so this call replaces only the pair for colours that are
    // not premultiplied. The first call had filled both.
    BlendMode::registerMode("custom", F::Zero, F::One, false);
    EXPECT_EQ(BlendMode::getBlendFactors("custom", true), (BlendMode::Factors{F::One, F::One}));
    EXPECT_EQ(BlendMode::getBlendFactors("custom", false), (BlendMode::Factors{F::Zero, F::One}));
}

}  // namespace
}  // namespace tl::test
