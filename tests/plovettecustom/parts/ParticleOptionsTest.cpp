/*
 * Feeds small emitter descriptions to ParticleSystemOptions::fromXML and checks how values are
 * read, which fallbacks stand in for absent or odd ones, and how the table of animation frames is
 * built. ReadOptions pairs each description with a 64 x 32 texture and, if given, an atlas; the
 * expected frame numbers follow from these sizes. The last test covers copying and the packing of
 * colours.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "PartsTestSupport.h"
#include "base/Value.h"
#include "plovettecustom/display/particles/ParticleSystemOptions.h"
#include "plovettecustom/errors/PlovetteErrors.h"

namespace tl::test {
namespace {

Ref<ParticleSystemOptions> ReadOptions(const std::string& body, std::shared_ptr<const XmlElement> atlas = nullptr) {
    const XmlElement xml = ParseTestXml("<particleEmitterConfig>" + body + "</particleEmitterConfig>");
    return ParticleSystemOptions::fromXML(xml, New<SizedTexture>(64, 32), std::move(atlas));
}

// Regions f0 to f9, 16 x 16 each, side by side from x = 0 to 144: the number in the name equals
// the frame's index.
std::shared_ptr<const XmlElement> TenRegionAtlas() {
    std::string text = "<TextureAtlas>";
    for (int index = 0; index < 10; ++index) {
        text += "<SubTexture name=\"f" + std::to_string(index) + "\" x=\"" + std::to_string(index * 16) +
                "\" y=\"0\" width=\"16\" height=\"16\"/>";
    }
    return std::make_shared<const XmlElement>(ParseTestXml(text + "</TextureAtlas>"));
}

TEST(ParticleOptionsTest, ReadsValuesWithTheirFallbacksAndDefaults) {
    Ref<ParticleSystemOptions> options = ReadOptions(
        R"(<particleLifeSpan value="0"/><maxParticles value="12.9"/><angle value="45.5deg"/>
           <startColor red="0.5" alpha="0.25"/><emitterType value="1"/><duration value="-1"/>)");
    // A lifespan of 0 is raised to 0.01, a count of 12.9 is cut to 12 and the text after the
    // number in "45.5deg" is ignored.
    EXPECT_EQ(options->lifespan, 0.01);
    EXPECT_EQ(options->maxParticles, 12U);
    EXPECT_EQ(options->angle, 45.5);
    EXPECT_EQ(options->emitterType, 1);
    EXPECT_EQ(options->duration, -1);
    EXPECT_EQ(options->startColor->red, 0.5);
    EXPECT_EQ(options->startColor->green, 1);  // kept
    EXPECT_EQ(options->startColor->alpha, 0.25);
    // Absent sourceX and gravityY read as NaN, which equals nothing, so they have to be tested
    // with isnan; an absent speed is 0.
    EXPECT_TRUE(std::isnan(options->sourceX));
    EXPECT_TRUE(std::isnan(options->gravityY));
    EXPECT_EQ(options->speed, 0);
    EXPECT_EQ(options->blendFuncSource, "zero");
    EXPECT_TRUE(options->tinted);

    EXPECT_EQ(ReadOptions(R"(<particleLifespan value="2.5"/>)")->lifespan, 2.5);
    // The variance is held to the lifespan: 9 against a lifespan of 3 gives 3.
    EXPECT_EQ(ReadOptions(R"(<particleLifeSpan value="3"/><particleLifeSpanVariance value="9"/>)")->lifespanVariance,
              3);
    EXPECT_EQ(ReadOptions(R"(<FinishParticleSizeVariance value="4"/>)")->finishParticleSizeVariance, 4);
    EXPECT_EQ(ReadOptions(R"(<animation><loops value="2.7"/></animation>)")->loops, 2U);
}

TEST(ParticleOptionsTest, FlagsAndBlendFactors) {
    // A flag is true for the word or for a number above zero; "yes" and -1 count as false.
    for (const auto& [text, expected] : std::vector<std::pair<const char*, bool>>{
             {"TRUE", true}, {"2", true}, {"yes", false}, {"0", false}, {"-1", false}}) {
        EXPECT_EQ(ReadOptions(std::string(R"(<explode value=")") + text + R"("/>)")->explode, expected) << text;
    }
    // Names match by case: "one" is unknown and falls back to "zero" without an error, whereas the
    // unknown number below throws.
    for (const auto& [text, expected] :
         std::vector<std::pair<const char*, const char*>>{{"770", "sourceAlpha"},
                                                          {"ONE", "one"},
                                                          {"one", "zero"},
                                                          {"ONE_MINUS_SOURCE_ALPHA", "oneMinusSourceAlpha"}}) {
        EXPECT_EQ(ReadOptions(std::string(R"(<blendFuncSource value=")") + text + R"("/>)")->blendFuncSource, expected)
            << text;
    }
    try {
        (void)ReadOptions(R"(<blendFuncDestination value="5"/>)");
        ADD_FAILURE() << "no error";
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "unsupported blending function: 5");
    }
}

TEST(ParticleOptionsTest, FrameTablesFromAnAtlasGrowARunPerRebuildWithRandomStarts) {
    Ref<ParticleSystemOptions> options = ReadOptions(
        R"(<animation><isAnimated value="1"/><firstFrame value="0"/><lastFrame value="-1"/><loops value="2"/>
           <randomStartFrames value="true"/></animation>)",
        TenRegionAtlas());
    // Ten frames for each of the 2 loops and one further run for the random starts make 30; the
    // rebuild below adds ten more, so calling it again changes the table.
    EXPECT_EQ(options->frameLUT()->size(), 30U);
    EXPECT_EQ(options->lastFrame, 9);
    options->updateFrameLUT();
    EXPECT_EQ(options->frameLUT()->size(), 40U);
    const ParticleFrame& second = (*options->frameLUT())[1];
    EXPECT_DOUBLE_EQ(second.textureX, 16.0 / 64);
    EXPECT_EQ(second.particleHalfWidth, 8);

    Ref<ParticleSystemOptions> named = ReadOptions(
        R"(<animation><isAnimated value="1"/><firstFrame value="f2"/><numberOfAnimatedFrames value="4"/></animation>)",
        TenRegionAtlas());
    EXPECT_EQ(named->firstFrame, 2U);
    EXPECT_EQ(named->firstFrameName(), "f2");
    EXPECT_EQ(named->lastFrame, 6);
    EXPECT_THROW((void)ReadOptions(R"(<animation><firstFrame value="nope"/></animation>)", TenRegionAtlas()),
                 ArgumentError);
    // Ten frames times 99999 loops would need about a million entries; the request is refused
    // instead.
    EXPECT_THROW(
        (void)ReadOptions(R"(<animation><isAnimated value="1"/><loops value="99999"/></animation>)", TenRegionAtlas()),
        ArgumentError);
}

TEST(ParticleOptionsTest, WithoutAnAtlasTheWholeTextureIsOneFrame) {
    Ref<ParticleSystemOptions> options = ReadOptions(R"(<animation><isAnimated value="1"/></animation>)");
    ASSERT_EQ(options->frameLUT()->size(), 1U);
    const ParticleFrame& frame = options->frameLUT()->front();
    EXPECT_EQ(frame.textureX, 0);
    EXPECT_EQ(frame.textureWidth, 1);
    EXPECT_EQ(frame.textureHeight, 1);
    EXPECT_EQ(frame.particleHalfWidth, 32);
    EXPECT_EQ(frame.particleHalfHeight, 16);
    // The flag is off although the XML asks for it, as there is but one frame to show.
    EXPECT_FALSE(options->isAnimated);

    const ParticleFrame sample(128, 128, 32, 64, 16, 16);
    EXPECT_EQ(sample.textureX, 0.25);
    EXPECT_EQ(sample.textureY, 0.5);
    // Width and height hold the far edge, not the extent: (32 + 16) / 128 = 0.375 and (64 + 16) /
    // 128 = 0.625.
    EXPECT_EQ(sample.textureWidth, 0.375);
    EXPECT_EQ(sample.textureHeight, 0.625);
    EXPECT_EQ(ParticleFrame(64, 64, 0, 0, 5, 5).particleHalfWidth, 2);
}

TEST(ParticleOptionsTest, ClonesShareColoursAndColoursPack) {
    Ref<ParticleSystemOptions> options = ReadOptions(R"(<premultipliedAlpha value="false"/>)");
    options->animationLength = 7;
    Ref<ParticleSystemOptions> copy = options->clone();
    EXPECT_FALSE(copy->premultipliedAlpha);
    // A clone starts with its own animationLength of 1, not with the 7 set above.
    EXPECT_EQ(copy->animationLength, 1);
    copy->startColor->red = 0.2;
    EXPECT_EQ(options->startColor->red, 0.2);
    EXPECT_EQ(copy->frameLUT(), options->frameLUT());

    // Channels are held between 0 and 1 and then cut: 1.2 gives 0xFF, 0.5 gives 127.5 and so 0x7F,
    // -0.1 gives 0.
    EXPECT_EQ(ParticleColorData(1.2, 0.5, -0.1).toRgb(), 0xFF7F00U);
    EXPECT_EQ(ParticleColorData::FromRgb(0x336699)->alpha, 0);
    EXPECT_EQ(ParticleColorData::FromArgb(0x80FF0000)->toArgb(), 0x80FF0000U);
    EXPECT_THROW(New<ParticleSystemOptions>(nullptr), ArgumentError);

    Value loose = Value::MakeMap({{"speed", Value(120.0)}, {"tinted", Value(false)}, {"unknown", Value(1.0)}});
    // The unknown key is passed over without an error.
    options->appendFromObject(loose);
    EXPECT_EQ(options->speed, 120);
    EXPECT_FALSE(options->tinted);
}

}  // namespace
}  // namespace tl::test
