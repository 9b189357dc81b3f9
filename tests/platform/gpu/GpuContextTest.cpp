/*
 * Draws into an offscreen GPU context and checks the pixels, counts and refusals that come back.
 * The fixture gives each of its tests a 64 by 64 back buffer cleared to transparent and a quad
 * renderer on it; a test sets state, draws, then reads the current target back as packed colours.
 * State set on the context stays until it is set again, so the tests put back whatever a later
 * draw or read depends on. A few tests call GL directly, which acts on what the context bound
 * last. The object counting tests make a context of their own and compare its tallies with those
 * taken at their start.
 */
#include <gtest/gtest.h>

#include <GLES3/gl3.h>

#include <array>
#include <bit>
#include <map>
#include <string>
#include <vector>

#include "platform/gpu/GpuContext.h"
#include "platform/gpu/QuadRenderer.h"
#include "platform/gpu/ShaderLibrary.h"
#include "platform/image/Bitmap.h"
#include "support/ExpectLog.h"

namespace tl {
namespace {

// A multiple of 4, so that halves and the sample points at 16 and 48 fall on whole pixels, and a
// power of two, as createTexture asks where a test makes its target with it.
constexpr int32_t TARGET_SIZE = 64;
// Packed as red, green, blue, alpha from the high byte down, the order GpuPixels::at returns.
// Bitmap::getPixel32 has alpha on top instead, so these constants do not fit its results.
constexpr uint32_t TRANSPARENT = 0x00000000;
constexpr uint32_t OPAQUE_RED = 0xFF0000FF;
constexpr uint32_t OPAQUE_GREEN = 0x00FF00FF;
constexpr uint32_t OPAQUE_BLUE = 0x0000FFFF;
constexpr uint32_t OPAQUE_WHITE = 0xFFFFFFFF;

// A 2 by 2 picture, rows from the top: red, green / blue, white.
constexpr std::array<uint8_t, 16> QUADRANTS_RGBA = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
// The same picture with the first and third byte of each texel swapped. Red and blue would show a
// wrong order; green and white look alike in both.
constexpr std::array<uint8_t, 16> QUADRANTS_BGRA = {0, 0, 255, 255, 0, 255, 0, 255, 255, 0, 0, 255, 255, 255, 255, 255};

// Draws a quad at a given clip depth, to see which depths the game may use.
constexpr std::string_view DEPTH_TEST_SHADER = R"(
#ifdef TL_VERTEX
layout(location = 0) in vec2 aPosition;
uniform float uDepth;
void main() { gl_Position = tl_ToClip(vec4(aPosition, uDepth, 1.0)); }
#endif
#ifdef TL_FRAGMENT
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
#endif
)";

// gtest builds a new fixture object for each test, so a lost context or a mask left on in one test
// does not reach the next.
class GpuContextTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // A failure gives an empty reference and puts the reason in error. The ASSERT then ends
        // SetUp, and gtest skips the test's body.
        context = GpuContext::CreateOffscreen(error);
        ASSERT_TRUE(context) << error;
        context->configureBackBuffer(TARGET_SIZE, TARGET_SIZE);
        quads = New<QuadRenderer>(context);
        // A pixel that no draw has touched reads as TRANSPARENT from here on.
        context->clear(0, 0, 0, 0);
    }
    // Runs even when SetUp stopped at its ASSERT, so both references may be empty. The quad
    // renderer goes first, while the context it was made with still lives.
    void TearDown() override {
        if (quads) {
            quads->dispose();
        }
        if (context) {
            context->dispose();
        }
    }

    // Makes a new texture at each call. The bytes are picked to match the layout, so the picture
    // is the same for both layouts.
    Ref<GpuTexture> quadrantTexture(PixelLayout layout) {
        auto texture = context->createTexture(2, 2);
        texture->uploadPixels(layout == PixelLayout::Rgba ? QUADRANTS_RGBA : QUADRANTS_BGRA, layout);
        return texture;
    }

    // The colours at the centres of the four quarters of the target: top left, top right, bottom left, right.
    static std::array<uint32_t, 4> quarters(const GpuPixels& pixels) {
        // In a 64 pixel target these are 16 and 48, well away from the edge at 32. The width
        // serves both axes, so the target has to be square.
        const int32_t low = pixels.width / 4;
        const int32_t high = pixels.width * 3 / 4;
        return {pixels.at(low, low), pixels.at(high, low), pixels.at(low, high), pixels.at(high, high)};
    }

    Ref<GpuContext> context;
    Ref<QuadRenderer> quads;
};

TEST_F(GpuContextTest, DescribesItselfAndReadsBackAlpha) {
    EXPECT_FALSE(context->driverInfo().empty());
    EXPECT_TRUE(context->profile() == "standard" || context->profile() == "baseline");
    EXPECT_GE(context->maxTextureSize(), GpuContext::BASELINE_TEXTURE_LIMIT);
    EXPECT_TRUE(context->isOffscreen());

    context->clear(0, 0, 1, 0.5f);
    const GpuPixels pixels = context->drawToPixels();
    ASSERT_EQ(pixels.width, TARGET_SIZE);
    ASSERT_EQ(pixels.height, TARGET_SIZE);
    // Half of 255 is 127.5, stored as 0x80. Blue stays at 0xFF beside it, so a clear writes its
    // four values as given and does not multiply the colour by alpha.
    EXPECT_EQ(pixels.at(0, 0), 0x0000FF80u);
}

TEST_F(GpuContextTest, QuadsLandWhereTheStageSaysAndBlendPremultiplied) {
    // Quads are placed in pixels with y running down from the top, the same way at() counts, so
    // red has to turn up at row 5 and not at row 59.
    quads->fillRect(0, 0, TARGET_SIZE, TARGET_SIZE / 2, 1, 0, 0);
    // Half-transparent white over the lower half: premultiplied, so 128 of each channel.
    quads->fillRect(0, TARGET_SIZE / 2, TARGET_SIZE, TARGET_SIZE / 2, 1, 1, 1, 0.5f);
    const GpuPixels pixels = context->drawToPixels();
    EXPECT_EQ(pixels.at(5, 5), OPAQUE_RED);
    const uint32_t half = pixels.at(5, TARGET_SIZE - 5);
    // The top byte is red and the bottom one alpha. Both come from 127.5, which may round either
    // way, hence the tolerance of 1; white that was not premultiplied would read 255 in red.
    EXPECT_NEAR(double(half >> 24), 128, 1);
    EXPECT_NEAR(double(half & 0xFF), 128, 1);
}

TEST_F(GpuContextTest, TexturesReadWithTheirFirstRowOnTopInEitherByteOrder) {
    for (PixelLayout layout : {PixelLayout::Rgba, PixelLayout::Bgra}) {
        auto texture = quadrantTexture(layout);
        ASSERT_TRUE(texture);
        context->clear(0, 0, 0, 0);
        // Nearest sampling makes each texel a flat block of 32 by 32 pixels. Linear filtering
        // would mix a little of the neighbours into the quarter centres, and the exact comparison
        // would fail.
        quads->drawTexture(texture, 0, 0, TARGET_SIZE, TARGET_SIZE, 1, {TextureSampling::Filter::Nearest});
        EXPECT_EQ(quarters(context->drawToPixels()),
                  (std::array<uint32_t, 4>{OPAQUE_RED, OPAQUE_GREEN, OPAQUE_BLUE, OPAQUE_WHITE}));
        texture->dispose();
    }
}

// Puts red in one corner so that a flip shows: if rows were turned over on the way into the
// texture or out of it, red would end up at the bottom left.
TEST_F(GpuContextTest, RenderTexturesReadLikeImages) {
    auto target = context->createRectangleTexture(TARGET_SIZE, TARGET_SIZE);
    ASSERT_TRUE(target);
    context->setRenderToTexture(target);
    context->clear(0, 0, 0, 0);
    quads->fillRect(0, 0, TARGET_SIZE / 2, TARGET_SIZE / 2, 1, 0, 0);
    // Reads whichever target is set, here the texture and not the back buffer.
    const GpuPixels inTexture = context->drawToPixels();
    EXPECT_EQ(inTexture.at(5, 5), OPAQUE_RED);
    EXPECT_EQ(inTexture.at(5, TARGET_SIZE - 5), TRANSPARENT);

    // The texture has to stop being the target before it is sampled, as GL leaves the result
    // undefined when a texture is read while it is drawn into.
    context->setRenderToBackBuffer();
    quads->drawTexture(target, 0, 0, TARGET_SIZE, TARGET_SIZE);
    EXPECT_EQ(quarters(context->drawToPixels()),
              (std::array<uint32_t, 4>{OPAQUE_RED, TRANSPARENT, TRANSPARENT, TRANSPARENT}));
}

TEST_F(GpuContextTest, ARedAndGreenRenderTextureSamplesAsAFullOneInThoseTwo) {
    auto full = context->createRectangleTexture(TARGET_SIZE, TARGET_SIZE);
    auto redGreen = context->createRectangleTexture(TARGET_SIZE, TARGET_SIZE, TextureChannels::RedGreen);
    ASSERT_TRUE(full && redGreen);
    // Sharp edges and a mid colour, so that filtered samples between them are compared too.
    for (const Ref<GpuTexture>& target : {full, redGreen}) {
        context->setRenderToTexture(target);
        context->clear(0, 0, 0, 0);
        quads->fillRect(0, 0, TARGET_SIZE / 2, TARGET_SIZE, 1, 0.25f, 0.75f);
        // 64 / 3 is 21, so this covers columns 21 to 41 and rows 16 to 47. It crosses the first
        // rectangle's edge at column 32, and so borders on both red and transparent texels.
        quads->fillRect(TARGET_SIZE / 3, TARGET_SIZE / 4, TARGET_SIZE / 3, TARGET_SIZE / 2, 0.6f, 0.9f, 0.1f);
    }
    // The loop ends with the two-channel texture as the target, so this reads that one. Green is
    // 0.25 of 255, or 63.75, stored as 0x40.
    EXPECT_EQ(context->drawToPixels().at(5, 5), 0xFF4000FFu) << "red and green kept, blue read as 0, alpha as 1";

    // Spreads 64 texels over 96 pixels. With the offsets of -12 and -9 below, most samples fall
    // between texels, and what passes the right and bottom edges is cut off.
    const int32_t shown = TARGET_SIZE * 3 / 2;
    auto sample = [&](const Ref<GpuTexture>& texture) {
        context->setRenderToBackBuffer();
        // Over a transparent background the blend takes nothing from below. The narrow texture's
        // alpha of 1 therefore cannot shift red or green against the full one, whose alpha is 0 in
        // places.
        context->clear(0, 0, 0, 0);
        quads->drawTexture(texture, -TARGET_SIZE / 5, -TARGET_SIZE / 7, shown, shown);
        return context->drawToPixels();
    };
    const GpuPixels fromFull = sample(full);
    const GpuPixels fromRedGreen = sample(redGreen);
    int32_t differing = 0;
    for (int32_t y = 0; y < fromFull.height; ++y) {
        for (int32_t x = 0; x < fromFull.width; ++x) {
            // The mask keeps the top two bytes, red and green. Blue and alpha are expected to
            // differ, since one target does not store them. The mask binds tighter than the
            // conditional, so each pixel adds 1 at most.
            differing += (fromFull.at(x, y) ^ fromRedGreen.at(x, y)) & 0xFFFF0000 ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0) << "pixels whose red or green differ when the target keeps those two alone";
}

TEST_F(GpuContextTest, ClockwiseIsTheFrontFaceInTheBackBufferAndInTextures) {
    auto target = context->createRectangleTexture(TARGET_SIZE, TARGET_SIZE);
    ASSERT_TRUE(target);
    struct Case {
        TriangleFace culled;
        uint32_t expected;
    };
    // The quad renderer's rectangles wind clockwise on screen.
    const Case cases[] = {{TriangleFace::Back, OPAQUE_GREEN}, {TriangleFace::Front, TRANSPARENT}};
    for (const Case& testCase : cases) {
        // Turning a target's rows over mirrors its triangles and reverses their winding, so both
        // kinds of target are tried. In each, the green quad has to survive culling of back faces
        // and vanish under culling of front faces.
        for (bool intoTexture : {false, true}) {
            if (intoTexture) {
                context->setRenderToTexture(target);
            } else {
                context->setRenderToBackBuffer();
            }
            context->clear(0, 0, 0, 0);
            context->setCulling(testCase.culled);
            quads->fillRect(0, 0, TARGET_SIZE, TARGET_SIZE, 0, 1, 0);
            // Culling stays on the context, so it is put back before the next round.
            context->setCulling(TriangleFace::None);
            EXPECT_EQ(context->drawToPixels().at(TARGET_SIZE / 2, TARGET_SIZE / 2), testCase.expected)
                << (intoTexture ? "texture" : "back buffer") << ", culling " << static_cast<int>(testCase.culled);
        }
    }
    context->setRenderToBackBuffer();
}

TEST_F(GpuContextTest, RenderTexturesHaveTheirOwnDepthWhenAsked) {
    const std::array<std::string_view, 0> noDefines{};
    auto program = context->createProgramFromSource("depth test", DEPTH_TEST_SHADER, noDefines);
    auto vertices = context->createVertexBuffer(4, 2);
    // Clip coordinates with y up, clockwise from the top left: the quad fills the whole target.
    // The six indices split it into two triangles along the diagonal from corner 0 to corner 2.
    const std::array<float, 8> corners = {-1, 1, 1, 1, 1, -1, -1, -1};
    vertices->uploadFromFloats(corners, 0, 4);
    auto indices = context->createIndexBuffer(6);
    const std::array<uint16_t, 6> triangles = {0, 1, 2, 0, 2, 3};
    indices->uploadFromIndices(triangles, 0, 6);
    auto target = context->createTexture(TARGET_SIZE, TARGET_SIZE);
    // The true asks for a depth buffer with the texture. GL lets every fragment pass when the
    // target has no depth buffer, and the green quad drawn last would then win.
    context->setRenderToTexture(target, true);
    context->clear(0, 0, 0, 0);
    context->setDepthTest(true, CompareMode::Less);
    context->setProgram(program);
    context->setVertexBufferAt(0, vertices, 0, VertexFormat::Float2);
    auto drawAt = [&](float depth, std::array<float, 4> color) {
        const float depthValue[1] = {depth};
        context->setProgramConstants(GpuUniformName("uDepth"), depthValue);
        context->setProgramConstants(GpuUniformName("uColor"), color);
        context->drawTriangles(indices);
    };
    drawAt(0.25f, {1, 0, 0, 1});
    // Drawn later but farther away: 0.75 is not less than the stored 0.25, so the red stays.
    drawAt(0.75f, {0, 1, 0, 1});
    context->setVertexBufferAt(0, nullptr);
    context->setDepthTest(false, CompareMode::Always);
    EXPECT_EQ(context->drawToPixels().at(TARGET_SIZE / 2, TARGET_SIZE / 2), OPAQUE_RED) << "the nearer one stays";
    context->setRenderToBackBuffer();
}

// GL's own clear obeys the write masks, so the context has to lift them for a clear. The test
// leaves colour and depth writes off, clears, and checks that the old frame's depth is gone.
TEST_F(GpuContextTest, AClearReachesTheWholeBufferWhateverTheWriteMasksLeftOn) {
    const std::array<std::string_view, 0> noDefines{};
    auto program = context->createProgramFromSource("depth test", DEPTH_TEST_SHADER, noDefines);
    auto vertices = context->createVertexBuffer(4, 2);
    const std::array<float, 8> corners = {-1, 1, 1, 1, 1, -1, -1, -1};
    vertices->uploadFromFloats(corners, 0, 4);
    auto indices = context->createIndexBuffer(6);
    const std::array<uint16_t, 6> triangles = {0, 1, 2, 0, 2, 3};
    indices->uploadFromIndices(triangles, 0, 6);
    context->setProgram(program);
    context->setVertexBufferAt(0, vertices, 0, VertexFormat::Float2);
    auto drawAt = [&](float depth, std::array<float, 4> color) {
        const float depthValue[1] = {depth};
        context->setProgramConstants(GpuUniformName("uDepth"), depthValue);
        context->setProgramConstants(GpuUniformName("uColor"), color);
        context->drawTriangles(indices);
    };
    // A near frame writes its depth; then writes are left off, as the 2D layer leaves them.
    context->clear(0, 0, 0, 0);
    context->setDepthTest(true, CompareMode::Less);
    // Leaves 0.25 in the depth buffer over the whole target.
    drawAt(0.25f, {0, 1, 0, 1});
    context->setDepthTest(false, CompareMode::Always);
    context->setColorMask(false, false, false, false);

    // Runs with colour and depth writes both off. If the masks held here, the depth of 0.25 would
    // remain and the red quad at 0.75 would fail the Less test, leaving green in the centre.
    context->clear(0, 0, 0, 0);
    context->setColorMask(true, true, true, true);
    context->setDepthTest(true, CompareMode::Less);
    drawAt(0.75f, {1, 0, 0, 1});
    context->setVertexBufferAt(0, nullptr);
    context->setDepthTest(false, CompareMode::Always);
    EXPECT_EQ(context->drawToPixels().at(TARGET_SIZE / 2, TARGET_SIZE / 2), OPAQUE_RED)
        << "the second frame's far quad passes the cleared depth";
}

TEST_F(GpuContextTest, ScissorAndStencilLimitDrawing) {
    // The rectangle counts from the top left as the quads do, while GL's own scissor counts from
    // the bottom. Without the flip the lower half would turn green.
    context->setScissorRectangle(GpuRect{0, 0, TARGET_SIZE, TARGET_SIZE / 2});
    quads->fillRect(0, 0, TARGET_SIZE, TARGET_SIZE, 0, 1, 0);
    // Takes the limit off, as it would otherwise also hold back the clear and the quads of the
    // stencil part.
    context->setScissorRectangle(std::nullopt);
    EXPECT_EQ(quarters(context->drawToPixels()),
              (std::array<uint32_t, 4>{OPAQUE_GREEN, OPAQUE_GREEN, TRANSPARENT, TRANSPARENT}));

    // Mark the left half in the stencil without drawing colour, then fill where the mark is.
    context->clear(0, 0, 0, 0);
    context->setColorMask(false, false, false, false);
    context->setStencilReferenceValue(1);
    // Each pixel the next quad covers takes the reference value 1, whatever the stencil held
    // before. With the colour mask off, the mark leaves no trace in the picture.
    context->setStencilActions(TriangleFace::FrontAndBack, CompareMode::Always, StencilAction::Set);
    quads->fillRect(0, 0, TARGET_SIZE / 2, TARGET_SIZE, 1, 1, 1);
    context->setColorMask(true, true, true, true);
    // Now a pixel passes only where the stencil equals 1, that is in columns 0 to 31. Keep leaves
    // the marks as they are while the blue quad is drawn over the full target.
    context->setStencilActions(TriangleFace::FrontAndBack, CompareMode::Equal, StencilAction::Keep);
    quads->fillRect(0, 0, TARGET_SIZE, TARGET_SIZE, 0, 0, 1);
    // Lets all pixels pass again, since the comparison stays set on the context.
    context->setStencilActions(TriangleFace::FrontAndBack, CompareMode::Always, StencilAction::Keep);
    EXPECT_EQ(quarters(context->drawToPixels()),
              (std::array<uint32_t, 4>{OPAQUE_BLUE, TRANSPARENT, OPAQUE_BLUE, TRANSPARENT}));
}

TEST_F(GpuContextTest, TheGameSeesClipDepthFromZeroToW) {
    const std::array<std::string_view, 0> noDefines{};
    auto program = context->createProgramFromSource("depth test", DEPTH_TEST_SHADER, noDefines);
    ASSERT_TRUE(program);
    auto vertices = context->createVertexBuffer(4, 2);
    const std::array<float, 8> corners = {-1, 1, 1, 1, 1, -1, -1, -1};
    vertices->uploadFromFloats(corners, 0, 4);
    auto indices = context->createIndexBuffer(6);
    const std::array<uint16_t, 6> triangles = {0, 1, 2, 0, 2, 3};
    indices->uploadFromIndices(triangles, 0, 6);

    struct Case {
        float depth;
        bool drawn;
    };
    // Depth just behind 0 lies before the near plane; with the GPU's own range it would still be drawn.
    const Case cases[] = {{0.001f, true}, {0.5f, true}, {0.999f, true}, {-0.01f, false}, {1.01f, false}};
    // Mapping 0 to 1 onto GL's range of -1 to 1 takes -0.01 to -1.02 and 1.01 to 1.02, both
    // outside and clipped, while 0.001 and 0.999 land just inside.
    for (const Case& testCase : cases) {
        // Each round starts empty, so red left by the case before cannot pass for a drawn quad.
        context->clear(0, 0, 0, 0);
        context->setProgram(program);
        const float depth[1] = {testCase.depth};
        const float red[4] = {1, 0, 0, 1};
        context->setProgramConstants(GpuUniformName("uDepth"), depth);
        context->setProgramConstants(GpuUniformName("uColor"), red);
        context->setVertexBufferAt(0, vertices, 0, VertexFormat::Float2);
        context->drawTriangles(indices);
        context->setVertexBufferAt(0, nullptr);
        EXPECT_EQ(context->drawToPixels().at(TARGET_SIZE / 2, TARGET_SIZE / 2), testCase.drawn ? OPAQUE_RED : 0u)
            << "depth " << testCase.depth;
    }
}

TEST_F(GpuContextTest, LimitsAndFaultsAreRefusedWithAnError) {
    test::ExpectLoggedErrors errors;
    EXPECT_FALSE(context->createTexture(100, 64)) << "not a power of two";
    EXPECT_FALSE(context->createTexture(context->maxTextureSize() * 2, 64)) << "too large";
    // The same size that createTexture refused: rectangle textures need not be powers of two, and
    // this call logs no error.
    EXPECT_TRUE(context->createRectangleTexture(100, 64));
    // One pixel past the limit, so that the size alone is the reason for the refusal.
    EXPECT_FALSE(context->createRectangleTexture(context->maxTextureSize() + 1, 64));
    EXPECT_FALSE(context->createProgram("no/such/shader"));
    const std::array<std::string_view, 0> noDefines{};
    EXPECT_FALSE(
        context->createProgramFromSource("broken", "#ifdef TL_VERTEX\nvoid main() { nonsense; }\n#endif\n", noDefines));
    // Room for 2 vertices of 2 floats. The upload below asks for 4 vertices, or 8 floats, and
    // since its result is not looked at, its refusal shows only in the error count.
    auto small = context->createVertexBuffer(2, 2);
    const std::array<float, 8> tooMany = {};
    small->uploadFromFloats(tooMany, 0, 4);
    // One error for each refusal: two from createTexture, and one each from the oversized
    // rectangle texture, the unknown shader, the broken source and the upload that does not fit.
    EXPECT_EQ(errors.count(), 6);
}

TEST_F(GpuContextTest, TheBuiltInShadersAreEmbeddedAndAssembled) {
    const auto names = ShaderLibrary::Names();
    EXPECT_NE(std::find(names.begin(), names.end(), "platform/gpu/shaders/textured_quad"), names.end());
    const std::array<std::string_view, 1> defines = {"SOLID_COLOR"};
    // The false picks the fragment stage. Each name in the list turns into a define with the value
    // 1, next to the one for the stage.
    const std::string text = ShaderLibrary::Assemble("void main() {}", false, defines);
    // GLSL ES wants the version directive ahead of everything else, so the text has to start with
    // it; finding it somewhere would not be enough.
    EXPECT_TRUE(text.starts_with("#version 300 es\n"));
    EXPECT_NE(text.find("#define TL_FRAGMENT 1"), std::string::npos);
    EXPECT_NE(text.find("#define SOLID_COLOR 1"), std::string::npos);
    EXPECT_EQ(text.find("tl_ToClip"), std::string::npos) << "the helpers are for the vertex stage";
}

TEST_F(GpuContextTest, ShadersTakeInSharedPiecesOnceAndKeepTheirLineNumbers) {
    const auto names = ShaderLibrary::Names();
    EXPECT_EQ(std::find(names.begin(), names.end(), "engine3d/shaders/scene.glsli"), names.end())
        << "an included piece is not a shader of its own";
    const std::string source = "#include \"engine3d/shaders/scene.glsli\"\n"
                               "#include \"engine3d/shaders/scene.glsli\"\n"
                               "void main() {}\n";
    const std::string text = ShaderLibrary::Assemble(source, true, {});
    const size_t first = text.find("vec4 tl_ToWorld(");
    ASSERT_NE(first, std::string::npos);
    // A second copy would define the function twice, which a GLSL compiler refuses.
    EXPECT_EQ(text.find("vec4 tl_ToWorld(", first + 1), std::string::npos);
    EXPECT_EQ(text.find("\n#include"), std::string::npos);
    EXPECT_NE(text.find("#line 2\n\nvoid main() {}"), std::string::npos) << "main stays on line 3";

    const std::array<std::string_view, 1> skinned = {"SKIN"};
    // Puts the assembled text through the compiler as well. The source has no stage guards, so its
    // empty main serves as both the vertex and the fragment shader.
    EXPECT_TRUE(context->createProgramFromSource("includes", source, skinned));
}

TEST_F(GpuContextTest, BitmapsGoUpAndComeBackPremultiplied) {
    auto picture = New<Bitmap>(4, 4, true, 0);
    // Bitmap colours have alpha on top and are not multiplied by it: this is opaque orange, and
    // 0x800000FF is full blue at half alpha.
    picture->fillRect({0, 0, 4, 2}, 0xFFFF8000);
    picture->fillRect({0, 2, 4, 2}, 0x800000FF);
    auto texture = context->createRectangleTexture(4, 4);
    texture->uploadFromBitmap(*picture);
    quads->drawTexture(texture, 0, 0, TARGET_SIZE, TARGET_SIZE, 1, {TextureSampling::Filter::Nearest});

    auto readBack = context->drawToBitmap();
    ASSERT_TRUE(readBack);
    EXPECT_EQ(readBack->getPixel32(5, 5), 0xFFFF8000u);
    const uint32_t translucent = readBack->getPixel32(5, TARGET_SIZE - 5);
    // Premultiplied, the blue is held as 255 * 128 / 255 = 128, and getPixel32 gives 128 * 255 /
    // 128 = 255. A rounding step of 1 in the stored value grows to about 2 on the way back, hence
    // the wider tolerance for blue.
    EXPECT_NEAR(double(translucent >> 24), 128, 1);
    EXPECT_NEAR(double(translucent & 0xFF), 255, 2);
}

// Random bytes, the same on every run: a level's texels and channels each differ from their neighbours'.
std::vector<uint8_t> NoiseTexels(int32_t width, int32_t height) {
    // The cast comes before the multiplications, so the size is worked out in size_t and not in 32
    // bits.
    std::vector<uint8_t> bytes(static_cast<size_t>(width) * height * 4);
    uint32_t state = 12345;
    for (uint8_t& byte : bytes) {
        // Unsigned arithmetic wraps modulo 2 to the 32nd, so the sequence is the same on every
        // platform.
        state = state * 1664525u + 1013904223u;
        // Takes the top byte because the low bits of such a sequence repeat quickly. Multiplier
        // and increment are both odd, so the lowest bit merely alternates between 0 and 1.
        byte = static_cast<uint8_t>(state >> 24);
    }
    return bytes;
}

// Uploads the same noise to two textures, fills the levels of one through generateMipmaps and of
// the other through GL, and compares each level byte for byte with no tolerance.
TEST_F(GpuContextTest, MipLevelsAreTheDriversOwnToTheByte) {
    // Square, wide, tall, one row, the block atlas's width with a picture's swizzled bytes, and the widest level, made
    // in bands of two rows.
    const struct {
        int32_t width;
        int32_t height;
        PixelLayout layout;
    } shapes[] = {{64, 64, PixelLayout::Rgba}, {64, 8, PixelLayout::Rgba},    {4, 128, PixelLayout::Rgba},
                  {32, 1, PixelLayout::Rgba},  {2048, 16, PixelLayout::Bgra}, {4096, 4, PixelLayout::Rgba}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.width) + " by " + std::to_string(shape.height));
        const std::vector<uint8_t> texels = NoiseTexels(shape.width, shape.height);
        auto ours = context->createTexture(shape.width, shape.height);
        auto drivers = context->createTexture(shape.width, shape.height);
        ours->uploadPixels(texels, shape.layout);
        drivers->uploadPixels(texels, shape.layout);
        ours->generateMipmaps();
        // glGenerateMipmap works on the texture bound to the active unit, so the second texture
        // has to be set just before the call. Otherwise GL would work on some other texture.
        context->setTextureAt(0, drivers);
        glGenerateMipmap(GL_TEXTURE_2D);
        // The longer side decides: 64 has a bit width of 7, giving levels 0 to 6, and 4096 gives
        // levels 0 to 12. The last level is a single texel.
        const int32_t levels = std::bit_width(static_cast<uint32_t>(std::max(shape.width, shape.height)));
        for (int32_t level = 1; level < levels; ++level) {
            const GpuPixels made = context->readTextureLevel(*ours, level);
            const GpuPixels expected = context->readTextureLevel(*drivers, level);
            // Each level halves both sides, and a side that has reached 1 stays there: 64 by 8 is
            // 4 by 1 at level 4, where 8 >> 4 alone would give 0.
            ASSERT_EQ(made.width, std::max(1, shape.width >> level));
            ASSERT_EQ(made.height, std::max(1, shape.height >> level));
            EXPECT_TRUE(made.rgba == expected.rgba) << "level " << level;
        }
        EXPECT_TRUE(context->readTextureLevel(*ours, levels).rgba.empty()) << "no level past the last";
        // Holds for the Bgra shape too, so readTextureLevel returns the bytes in the order they
        // were uploaded and does not swap red and blue.
        EXPECT_TRUE(context->readTextureLevel(*ours, 0).rgba == texels) << "level 0 stays as uploaded";
    }
}

/// Remembers what its context told it.
class RecordingContextListener final : public IGpuContextListener {
public:
    void onGpuContextLost() override { ++losses; }
    void onGpuContextRestored(const Ref<GpuContext>& context) override {
        ++restorations;
        // Read inside the callback, which shows that the new generation is already in place when
        // the listeners hear of the restoration.
        restoredGeneration = context->generation();
    }
    int losses = 0;
    int restorations = 0;
    uint32_t restoredGeneration = 0;
};

TEST_F(GpuContextTest, PixelsAreTheSameAfterAForcedLossOnceOwnersRestore) {
    auto listener = New<RecordingContextListener>();
    context->addListener(listener);
    auto texture = quadrantTexture(PixelLayout::Bgra);
    quads->drawTexture(texture, 0, 0, TARGET_SIZE, TARGET_SIZE);
    const GpuPixels before = context->drawToPixels();
    // Kept from before the loss, as restore has to raise the number by exactly one.
    const uint32_t generation = context->generation();

    context->forceLoss();
    EXPECT_TRUE(context->isLost());
    EXPECT_EQ(listener->losses, 1);
    // The texture object outlives its GPU memory: the reference can still be held and asked, but
    // it stands for nothing now.
    EXPECT_FALSE(texture->isValid());
    EXPECT_TRUE(context->drawToPixels().rgba.empty()) << "nothing is read from a lost context";

    ASSERT_TRUE(context->restore());
    EXPECT_EQ(listener->restorations, 1);
    EXPECT_EQ(listener->restoredGeneration, generation + 1);
    // The test does not configure the back buffer again, so restore has to bring its size back by
    // itself.
    EXPECT_EQ(context->backBufferWidth(), TARGET_SIZE);
    {
        // The old texture belongs to the lost life: it draws nothing.
        context->clear(0, 0, 0, 0);
        quads->drawTexture(texture, 0, 0, TARGET_SIZE, TARGET_SIZE);
        EXPECT_EQ(quarters(context->drawToPixels()), (std::array<uint32_t, 4>{}));
    }
    // A texture's owner has to make it again and upload its pixels. The quad renderer is the one
    // from before the loss, and the test does nothing to revive it, so it has to recover by
    // itself.
    auto restored = quadrantTexture(PixelLayout::Bgra);
    quads->drawTexture(restored, 0, 0, TARGET_SIZE, TARGET_SIZE);
    const GpuPixels after = context->drawToPixels();
    EXPECT_EQ(after.rgba, before.rgba);
    context->removeListener(listener);
}

// What the back buffer holds, read past the context, which refuses to read it while it holds unrasterised draws.
uint32_t BackBufferCentre() {
    std::array<uint8_t, 4> rgba = {};
    // Reads one pixel from the framebuffer GL has bound, so the back buffer must be the current
    // target when this is called.
    glReadPixels(TARGET_SIZE / 2, TARGET_SIZE / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // The casts come before the shifts because a byte is promoted to int, where 255 << 24 does not
    // fit. The result is packed like the OPAQUE constants.
    return (uint32_t(rgba[0]) << 24) | (uint32_t(rgba[1]) << 16) | (uint32_t(rgba[2]) << 8) | rgba[3];
}

TEST_F(GpuContextTest, ABackBufferNotRasterisedKeepsItsPixelsWhileRenderTexturesTakeTheirDraws) {
    // Blue is written while the back buffer still rasterises. It is the mark that must survive all
    // that is sent to the back buffer after the switch.
    context->clear(0, 0, 1, 1);
    context->setRasterisesBackBuffer(false);
    context->clear(1, 0, 0, 1);
    quads->fillRect(0, 0, TARGET_SIZE, TARGET_SIZE, 0, 1, 0);
    EXPECT_EQ(BackBufferCentre(), OPAQUE_BLUE) << "neither the clear nor the quad is shaded";

    auto target = context->createRectangleTexture(TARGET_SIZE, TARGET_SIZE);
    ASSERT_TRUE(target);
    context->setRenderToTexture(target);
    context->clear(0, 0, 0, 0);
    quads->fillRect(0, 0, TARGET_SIZE, TARGET_SIZE, 1, 0, 0);
    EXPECT_EQ(context->drawToPixels().at(5, 5), OPAQUE_RED) << "a render texture is drawn into as ever";
    // The switch belongs to the back buffer and was not changed by the visit to the texture, so
    // the next quad must leave the blue alone again.
    context->setRenderToBackBuffer();
    quads->drawTexture(target, 0, 0, TARGET_SIZE, TARGET_SIZE);
    EXPECT_EQ(BackBufferCentre(), OPAQUE_BLUE);
    // Still 0 with three draws already made: the counts are those of the last presented frame, and
    // nothing has been presented yet.
    EXPECT_EQ(context->presentedFrameCounts().draws, 0);
    context->present();
    // The green quad, the red one into the texture and the textured one. The clears are not
    // counted as draws.
    EXPECT_EQ(context->presentedFrameCounts().draws, 3) << "the draws are made and counted";

    {
        test::ExpectLoggedErrors errors;
        EXPECT_TRUE(context->drawToPixels().rgba.empty()) << "the frame in the back buffer is not the one drawn";
        // Turning rasterising on again affects later draws only. The ones skipped earlier are
        // still missing from the pixels, so reading stays refused.
        context->setRasterisesBackBuffer(true);
        EXPECT_FALSE(context->drawToBitmap()) << "the draws are still in it";
        context->setScissorRectangle(GpuRect{0, 0, 8, 8});
        context->clear(1, 1, 1, 1);
        context->setScissorRectangle(std::nullopt);
        EXPECT_TRUE(context->drawToPixels().rgba.empty()) << "a clear of a part leaves them in the rest";
        // Each of the three refused reads logs one error.
        EXPECT_EQ(errors.count(), 3);
    }
    // With no scissor this clear replaces the whole buffer, so nothing of the skipped draws is
    // missing any more and reading is allowed again.
    context->clear(1, 1, 1, 1);
    quads->fillRect(0, 0, TARGET_SIZE / 2, TARGET_SIZE / 2, 1, 0, 0);
    EXPECT_EQ(quarters(context->drawToPixels()),
              (std::array<uint32_t, 4>{OPAQUE_RED, OPAQUE_WHITE, OPAQUE_WHITE, OPAQUE_WHITE}));
}

TEST_F(GpuContextTest, CountsWhatEachFrameAsksOfTheGpuUpToItsPresent) {
    // Closes the frame that holds the fixture's own clear and set-up, so that the counts below
    // start from zero.
    context->present();
    auto texture = quadrantTexture(PixelLayout::Rgba);
    quads->fillRect(0, 0, 8, 8, 1, 0, 0);
    quads->drawTexture(texture, 0, 0, 8, 8);
    context->present();
    const GpuFrameCounts drawn = context->presentedFrameCounts();
    EXPECT_EQ(drawn.draws, 2);
    // Two triangles for each of the two quads.
    EXPECT_EQ(drawn.triangles, 4);
    // The texture's 2 by 2 pixels, and each quad's four corners of four reals.
    EXPECT_EQ(drawn.uploadedBytes, 2 * 2 * 4 + 2 * 4 * 4 * 4);

    // An empty frame: its counts are all new and carry nothing over from the one before.
    context->present();
    EXPECT_EQ(context->presentedFrameCounts().draws, 0);
    EXPECT_EQ(context->presentedFrameCounts().uploadedBytes, 0);
    texture->dispose();
}

TEST_F(GpuContextTest, AUniformIsFoundByItsNameWhereverTheNameLies) {
    Ref<GpuProgram> program = context->createProgramFromSource("depth test", DEPTH_TEST_SHADER, {});
    ASSERT_TRUE(program);
    // Names that the callers pass from one place every draw, and names that change in one buffer between calls.
    std::string name = "uDepth";
    // The later rounds meet whatever the earlier lookups left behind, so both a remembered hit and
    // a remembered miss have to stay right.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(program->uniform("uColor")) << round;
        EXPECT_EQ(program->uniform("uColor")->name, "uColor");
        EXPECT_FALSE(program->uniform("uMissing")) << round;
        // All the names put in this string have six letters, so they fit the same buffer. Neither
        // address nor length tells them apart, and a lookup that remembered only those would
        // return the wrong uniform.
        name = "uDepth";
        ASSERT_TRUE(program->uniform(name));
        EXPECT_EQ(program->uniform(name)->name, "uDepth");
        // Changes one letter in place, giving "uXepth", which the program does not have.
        name[1] = 'X';
        EXPECT_FALSE(program->uniform(name)) << "the same place holds another name now";
        name = "uColor";
        ASSERT_TRUE(program->uniform(name));
        EXPECT_EQ(program->uniform(name)->name, "uColor");
    }
    EXPECT_FALSE(program->uniform("uAVeryLongNameThatNoProgramOfTheGameHasInIt"));
}

// The depth test's uniforms the other way round, with one of its own between them.
constexpr std::string_view OFFSET_SHADER = R"(
#ifdef TL_VERTEX
layout(location = 0) in vec2 aPosition;
uniform vec2 uOffset;
uniform float uDepth;
void main() { gl_Position = tl_ToClip(vec4(aPosition + uOffset, uDepth, 1.0)); }
#endif
#ifdef TL_FRAGMENT
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
#endif
)";

TEST_F(GpuContextTest, EachProgramFindsAUniformByTheNumberOfItsNameAlsoWhenMadeAgainAfterALoss) {
    const GpuUniformName depth("uDepth");
    const GpuUniformName color("uColor");
    const GpuUniformName offset("uOffset");
    // The number goes with the letters: the same name made twice has one number, and two different
    // names have two.
    EXPECT_EQ(GpuUniformName("uDepth").number(), depth.number());
    EXPECT_NE(color.number(), depth.number());
    EXPECT_EQ(GpuUniformName(std::string("uCol") + "or").text(), "uColor");
    // The second round runs after a loss, with programs made anew but the same three names, so the
    // numbers have to outlive the programs they were used with.
    for (int round = 0; round < 2; ++round) {
        Ref<GpuProgram> first = context->createProgramFromSource("depth test", DEPTH_TEST_SHADER, {});
        Ref<GpuProgram> second = context->createProgramFromSource("offset", OFFSET_SHADER, {});
        ASSERT_TRUE(first && second) << round;
        // Asked twice: once by the letters, then by what the program kept.
        for (int ask = 0; ask < 2; ++ask) {
            for (const GpuProgram* program : {first.get(), second.get()}) {
                for (const GpuUniformName* name : {&depth, &color}) {
                    const GpuProgram::Uniform* found = program->uniform(*name);
                    ASSERT_TRUE(found) << name->text() << " " << round << " " << ask;
                    // Compares addresses, not contents: the number and the letters have to lead to
                    // the very same entry of the program.
                    EXPECT_EQ(found, program->uniform(name->text())) << name->text();
                }
            }
            // The name has a number because the other program uses it. A program without such a
            // uniform has to answer with null, also on the second ask.
            EXPECT_FALSE(first->uniform(offset)) << "the depth test has no offset";
            ASSERT_TRUE(second->uniform(offset));
            EXPECT_EQ(second->uniform(offset)->name, "uOffset");
        }
        // Each program takes the values given through the numbers: the second's colour covers the first's where
        // its offset moves it.
        auto vertices = context->createVertexBuffer(4, 2);
        const std::array<float, 8> corners = {-1, 1, 0, 1, 0, -1, -1, -1};  // the left half
        vertices->uploadFromFloats(corners, 0, 4);
        auto indices = context->createIndexBuffer(6);
        const std::array<uint16_t, 6> triangles = {0, 1, 2, 0, 2, 3};
        indices->uploadFromIndices(triangles, 0, 6);
        context->clear(0, 0, 0, 0);
        const std::array<float, 1> depthValue = {0.5f};
        context->setVertexBufferAt(0, vertices, 0, VertexFormat::Float2);
        context->setProgram(first);
        context->setProgramConstants(depth, depthValue);
        context->setProgramConstants(color, std::array<float, 4>{1, 0, 0, 1});
        context->drawTriangles(indices);
        context->setProgram(second);
        // Clip space is 2 wide, so an offset of 1 moves the quad by half the target, from the left
        // half to the right.
        context->setProgramConstants(offset, std::array<float, 2>{1, 0});
        // Each GL program keeps its own uniform values, so depth and colour are given again after
        // the switch.
        context->setProgramConstants(depth, depthValue);
        context->setProgramConstants(color, std::array<float, 4>{0, 0, 1, 1});
        context->drawTriangles(indices);
        context->setVertexBufferAt(0, nullptr);
        const std::array<uint32_t, 4> drawn = quarters(context->drawToPixels());
        // The quads end up side by side. If a number led to the wrong uniform in either program,
        // one of the quarters would have the wrong colour or stay empty.
        EXPECT_EQ(drawn[0], OPAQUE_RED) << round;
        EXPECT_EQ(drawn[1], OPAQUE_BLUE) << round;
        context->forceLoss();
        ASSERT_TRUE(context->restore());
        // Restoring the context does not revive the programs of the lost life, so the next round
        // makes both again.
        EXPECT_FALSE(first->isValid());
    }
}

TEST_F(GpuContextTest, AnObjectOfAContextThatIsGoneIsRefusedByTheNextOne) {
    std::string error;
    Ref<GpuContext> other = GpuContext::CreateOffscreen(error);
    ASSERT_TRUE(other) << error;
    other->configureBackBuffer(TARGET_SIZE, TARGET_SIZE);
    Ref<GpuTexture> foreign = other->createTexture(2, 2);
    ASSERT_TRUE(foreign);
    EXPECT_NE(other->generation(), context->generation()) << "each context's life has a number of its own";
    // Ends the other context while a reference to its texture is still held. GL names are plain
    // numbers that start afresh in each context, so the old name could also belong to a texture of
    // the fixture's context.
    other->dispose();
    EXPECT_FALSE(foreign->isValid());
    context->setTextureAt(0, foreign, TextureSampling{});
    context->setTextureAt(0, nullptr, TextureSampling{});
}

TEST(GpuObjectCounting, CountsWhatLivesOnTheGpuUntilItIsGivenBackOrItsLifeEnds) {
    std::string error;
    Ref<GpuContext> context = GpuContext::CreateOffscreen(error);
    ASSERT_TRUE(context) << error;
    context->configureBackBuffer(TARGET_SIZE, TARGET_SIZE);
    // The context may hold objects of its own, so the checks below look at the difference from
    // here.
    const GpuObjectCounts start = context->liveObjects();

    Ref<GpuVertexBuffer> vertices = context->createVertexBuffer(4, 2);
    Ref<GpuIndexBuffer> indices = context->createIndexBuffer(6);
    Ref<GpuTexture> picture = context->createTexture(4, 4);
    Ref<GpuTexture> target = context->createRectangleTexture(8, 6);
    Ref<GpuProgram> program = context->createProgramFromSource("depth", DEPTH_TEST_SHADER, {});
    context->setRenderToTexture(target);
    context->setRenderToTexture(target);  // the same texture keeps its one framebuffer
    context->setRenderToBackBuffer();
    GpuObjectCounts made = context->liveObjects();
    EXPECT_EQ(made.buffers - start.buffers, 2);
    EXPECT_EQ(made.textures - start.textures, 2);
    EXPECT_EQ(made.programs - start.programs, 1);
    // Only the rectangle texture was ever a target, so the plain one has no framebuffer, and
    // setting the same target twice adds none.
    EXPECT_EQ(made.framebuffers - start.framebuffers, 1);

    target->dispose();
    target->dispose();  // idempotent: counted once
    vertices->dispose();
    program->dispose();
    made = context->liveObjects();
    EXPECT_EQ(made.buffers - start.buffers, 1);
    EXPECT_EQ(made.textures - start.textures, 1);
    EXPECT_EQ(made.programs - start.programs, 0);
    // The framebuffer goes along with the texture it was made for.
    EXPECT_EQ(made.framebuffers - start.framebuffers, 0);

    // A loss takes everything with it; what its owners dispose afterwards is not counted again.
    context->forceLoss();
    ASSERT_TRUE(context->restore());
    // Compared with zero and not with start: the loss also takes what the context held when the
    // test began.
    EXPECT_EQ(context->liveObjects(), GpuObjectCounts{});
    // Both objects belong to the lost life. Taking them off the count again would push it below
    // zero.
    indices->dispose();
    picture->dispose();
    EXPECT_EQ(context->liveObjects(), GpuObjectCounts{});
    context->dispose();
}

TEST(GpuObjectCounting, ListsWhatLivesOnTheGpuByKindAndLabelUntilItGoes) {
    std::string error;
    Ref<GpuContext> context = GpuContext::CreateOffscreen(error);
    ASSERT_TRUE(context) << error;
    context->configureBackBuffer(TARGET_SIZE, TARGET_SIZE);
    const std::map<std::string, int32_t> start = context->liveObjectsByLabel();
    // Lists what has been added since the start. Labels whose count is unchanged are erased, so
    // the maps below need to name only the test's own objects.
    const auto made = [&context, &start] {
        std::map<std::string, int32_t> since = context->liveObjectsByLabel();
        for (const auto& [label, count] : start) {
            // Indexing adds a missing label with a count of 0, so one that was there at the start
            // and has gone would show up as negative and fail the comparison.
            if ((since[label] -= count) == 0) {
                since.erase(label);
            }
        }
        return since;
    };

    Ref<GpuVertexBuffer> hat = context->createVertexBuffer(4, 2);
    Ref<GpuVertexBuffer> otherHat = context->createVertexBuffer(8, 2);
    Ref<GpuIndexBuffer> indices = context->createIndexBuffer(6);
    Ref<GpuTexture> picture = context->createTexture(4, 4);
    Ref<GpuProgram> program = context->createProgramFromSource("depth", DEPTH_TEST_SHADER, {});
    hat->setLabel("hat");
    otherHat->setLabel("hat");
    indices->setLabel("hat");
    // Kind and label together make the key: the two vertex buffers called hat add up to 2, while
    // the index buffer of that name has its own entry. A program is listed under the name it was
    // created with.
    EXPECT_EQ(made(), (std::map<std::string, int32_t>{{"GpuIndexBuffer hat", 1},
                                                      {"GpuProgram depth", 1},
                                                      {"GpuTexture (unlabelled)", 1},
                                                      {"GpuVertexBuffer hat", 2}}));

    hat->dispose();
    otherHat = nullptr;  // dropped, not disposed: its memory goes all the same
    program->dispose();
    EXPECT_EQ(made(), (std::map<std::string, int32_t>{{"GpuIndexBuffer hat", 1}, {"GpuTexture (unlabelled)", 1}}));

    context->forceLoss();
    ASSERT_TRUE(context->restore());
    EXPECT_TRUE(context->liveObjectsByLabel().empty()) << "a lost life's objects are not listed";
    // One object is disposed and the other merely dropped after the loss; neither way may bring an
    // entry back or leave a negative one.
    indices->dispose();
    picture = nullptr;
    EXPECT_TRUE(context->liveObjectsByLabel().empty());
    context->dispose();
}

}  // namespace
}  // namespace tl
