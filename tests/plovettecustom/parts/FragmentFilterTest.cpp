#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "platform/gpu/GpuContext.h"
#include "plovettecustom/Display2DFixture.h"
#include "plovettecustom/display/Quad.h"
#include "plovettecustom/errors/PlovetteErrors.h"
#include "plovettecustom/filters/ColorMatrixFilter.h"
#include "plovettecustom/filters/ShineFilter.h"

namespace tl::test {
namespace {

Ref<Quad> MakeFilterQuad(double x, double y, double size, uint32_t color) {
    Ref<Quad> quad = New<Quad>(size, size, color);
    quad->setX(x);
    quad->setY(y);
    return quad;
}

/// A copying filter of three passes that notes which texture each pass reads.
class PassRecordingFilter final : public FragmentFilter {
public:
    PassRecordingFilter() : FragmentFilter(3) {}
    std::vector<Texture*> sources;

protected:
    void createPrograms() override { mProgram = assemblePirk({}); }
    void activate(int32_t, GpuContext& context, const Ref<Texture>& texture) override {
        sources.push_back(texture.get());
        context.setProgram(mProgram);
    }

private:
    Ref<GpuProgram> mProgram;
};

class FragmentFilterTest : public Display2DFixture {};

TEST_F(FragmentFilterTest, PassTexturesArePowersOfTwoOfAtLeast64PixelsAndAlternate) {
    Ref<Quad> quad = MakeFilterQuad(20, 20, 10, 0x00FF00);
    Ref<PassRecordingFilter> filter = New<PassRecordingFilter>();
    quad->setFilter(filter);
    root->addChild(quad);
    EXPECT_EQ(frame(), 4);  // the object into the first texture, then three passes
    ASSERT_EQ(filter->passTextureCount(), 2);
    EXPECT_EQ(filter->passTextures()[0]->nativeWidth(), 64);
    const std::vector<Texture*> expected = {filter->passTextures()[0].get(), filter->passTextures()[1].get(),
                                            filter->passTextures()[0].get()};
    EXPECT_EQ(filter->sources, expected);
    // Copies of copies still show the object in its place.
    EXPECT_EQ(pixel(25, 25), 0x00FF00FFU);
    EXPECT_EQ(pixel(35, 25), 0x000000FFU);

    // Wholly off the stage, the live output draws nothing and lets the textures go.
    quad->setX(-500);
    frame();
    EXPECT_EQ(filter->passTextureCount(), 0);
    EXPECT_THROW(filter->setResolution(0), ArgumentError);
}

TEST_F(FragmentFilterTest, TheShineBrightensItsBandAndComesBackAfterALoss) {
    Ref<Quad> panel = MakeFilterQuad(10, 10, 64, 0x404040);
    Ref<ShineFilter> shine = New<ShineFilter>();
    shine->setIntensity(0.005);
    shine->setColor(0xFFFFFF);
    shine->setPosition(0);
    panel->setFilter(shine);
    root->addChild(panel);
    frame();
    save("display2d-filter-shine");
    const auto check = [this] {
        EXPECT_GT(pixel(11, 11) >> 24, 0x60U);  // the band at the top-left corner
        EXPECT_EQ(pixel(60, 60), 0x404040FFU);  // far from it, unchanged
        EXPECT_EQ(pixel(5, 5), 0x000000FFU);
    };
    check();
    EXPECT_EQ(shine->rgbTint(), (std::array<double, 3>{255, 255, 255}));

    context->forceLoss();
    frame();
    ASSERT_TRUE(context->restore());
    frame();
    check();
}

TEST_F(FragmentFilterTest, ModesPlaceTheOutputOverOrUnderTheObjectAndOffsetsMoveIt) {
    // The grey output moved 8 to the right: "below" shows the red object over it, "above" the grey over the red.
    for (const char* mode : {"below", "above"}) {
        root->removeChildren(0, -1, true);
        Ref<Quad> red = MakeFilterQuad(10, 10, 30, 0xFF0000);
        Ref<ColorMatrixFilter> grey = New<ColorMatrixFilter>();
        grey->adjustSaturation(-1);
        grey->mode = mode;
        grey->offsetX = 8;
        red->setFilter(grey);
        root->addChild(red);
        frame();
        const bool below = std::string_view(mode) == "below";
        EXPECT_EQ(pixel(20, 20) >> 8, below ? 0xFF0000U : 0x4C4C4CU) << mode;
        EXPECT_EQ(pixel(44, 20) >> 8, 0U) << mode;         // the moved output stays clipped to the unmoved area
        EXPECT_EQ(pixel(12, 20) >> 8, 0xFF0000U) << mode;  // before the output starts, the object alone
    }
}

TEST_F(FragmentFilterTest, ADesaturatedObjectIsGreyAndACachedFilterDrawsOneImage) {
    Ref<Quad> red = MakeFilterQuad(10, 10, 30, 0xFF0000);
    Ref<ColorMatrixFilter> grey = New<ColorMatrixFilter>();
    grey->adjustSaturation(-1);
    red->setFilter(grey);
    root->addChild(red);
    frame();
    save("display2d-filter-grey");
    const uint32_t shown = pixel(20, 20);
    EXPECT_NEAR(static_cast<int>(shown >> 24), 76, 2);
    EXPECT_EQ((shown >> 24) & 0xFF, (shown >> 16) & 0xFF);
    EXPECT_EQ((shown >> 16) & 0xFF, (shown >> 8) & 0xFF);

    grey->cache();
    frame();
    EXPECT_TRUE(grey->isCached());
    EXPECT_EQ(pixel(20, 20), shown);
    EXPECT_EQ(frame(), 1);  // the cached picture is one batched image
    EXPECT_EQ(pixel(20, 20), shown);

    // The cached picture died with the context: the next frame draws a fresh one.
    context->forceLoss();
    frame();
    ASSERT_TRUE(context->restore());
    EXPECT_TRUE(grey->isCached());
    frame();
    EXPECT_EQ(pixel(20, 20), shown);
    EXPECT_EQ(frame(), 1);
}

}  // namespace
}  // namespace tl::test
