/*
 * Draws a flat wall facing the camera and reads single pixels back to check lights, vertex colours
 * and reflections. Each test gives the wall a material made of filters, adds a light where it
 * needs one, and compares the middle pixel or a point found by projecting a place on the wall to
 * the screen. The ambient light starts at black, so brightness on a lit wall comes from the light
 * under test. Tests that run several cases empty the scene after each, so that walls don't pile
 * up.
 */
#include "SceneRenderFixture.h"
#include "support/ExpectLog.h"

#include <memory>

#include "engine3d/Light3D.h"
#include "engine3d/Texture3D.h"
#include "engine3d/materials/CubeTexture3D.h"

namespace tl {
namespace {

constexpr int32_t MIDDLE = test::SceneRenderFixture::VIEW_SIZE / 2;
constexpr double WALL_DISTANCE = 50;

class LightsAndReflectionsTest : public test::SceneRenderFixture {
protected:
    void SetUp() override {
        SceneRenderFixture::SetUp();
        scene->setAmbientColor(0, 0, 0);
    }

    /// The pixel that shows a point of the wall.
    int32_t pixelX(double x) const {
        // The point lies at height 0 and is projected by the scene's camera, so its pixel is in
        // the middle row that Red reads.
        Vec3 screen;
        scene->camera()->project(Vec3(x, 0, WALL_DISTANCE), screen);
        return static_cast<int32_t>(screen.x);
    }

    /// A wall of one colour per vertex, drawn by the material.
    void colouredWall(const Ref<Shader3D>& material, uint32_t vertexColor) {
        auto plane = wall(WALL_DISTANCE, 200, material);
        Surface3D& surface = *plane->surfaces[0];
        // Four floats per vertex in vertex source 1; setVertexData below must name the same
        // source.
        surface.addVertexFormat(VertexAttribute::Color0, 4, 1);
        auto colors = std::make_shared<std::vector<float>>();
        for (int32_t vertex = 0; vertex < surface.numVertices(); ++vertex) {
            // Splits 0xRRGGBB into channels from 0 to 1 with full opacity, so 0x80 becomes about
            // 0.502.
            colors->insert(colors->end(), {((vertexColor >> 16) & 0xFF) / 255.0F, ((vertexColor >> 8) & 0xFF) / 255.0F,
                                           (vertexColor & 0xFF) / 255.0F, 1});
        }
        surface.setVertexData(colors, 1);
    }

    static int32_t Red(const GpuPixels& pixels, int32_t x) {
        return static_cast<int32_t>(Rgb(pixels, x, MIDDLE) >> 16);
    }
};

TEST_F(LightsAndReflectionsTest, APointLightShinesFullyNearAndFadesToNothingAtItsRadius) {
    auto material = New<Shader3D>("lit");
    material->addFilter(New<ColorFilter>(0xFFFFFF));
    wall(WALL_DISTANCE, 200, material);
    // Five units in front of the wall; full strength out to 6, nothing from 12.
    auto light = New<Light3D>("bulb", 0xFF0000, 1, Light3D::Kind::Point);
    light->setPosition(0, 0, WALL_DISTANCE - 5);
    light->setRange(12, 0.5, false);
    scene->addChild(light);
    const GpuPixels limited = drawAcrossLoss("point_light");
    EXPECT_GT(Red(limited, MIDDLE), 245) << "straight below the bulb";
    // Nine units aside and five in front make a distance of about 10.3, between the full strength
    // at 6 and the end at 12, so the wall is dim but not black.
    const int32_t fading = Red(limited, pixelX(9));
    EXPECT_GT(fading, 10);
    EXPECT_LT(fading, 80);
    // Here the distance is about 20.6, well past the radius of 12.
    EXPECT_EQ(Red(limited, pixelX(20)), 0) << "beyond the radius";
    // The mask keeps green and blue and drops red.
    EXPECT_EQ(Rgb(limited, MIDDLE, MIDDLE) & 0xFFFF, 0u) << "a red light lights red only";

    light->setRange(12, 0.5, true);
    EXPECT_GT(Red(draw(), pixelX(20)), 30) << "an infinite light reaches everything";
    light->hide();
    EXPECT_EQ(Red(draw(), MIDDLE), 0) << "a hidden light is out";
}

TEST_F(LightsAndReflectionsTest, APassWithoutPointLightsLeavesThemOutAndLooksAsOneWithADarkLight) {
    // Three different channels, so that a mix-up between them would show in the comparison.
    scene->setAmbientColor(0.25, 0.5, 0.75);
    auto material = New<Shader3D>("lit");
    material->addFilter(New<ColorFilter>(0xFFFFFF));
    wall(WALL_DISTANCE, 200, material);
    const GpuPixels without = draw();
    EXPECT_FALSE(scene->hasPointLights());

    // A point light without colour makes the shaders take the point lights in, and adds nothing.
    auto light = New<Light3D>("bulb", 0x000000, 1, Light3D::Kind::Point);
    light->setPosition(0, 0, WALL_DISTANCE - 5);
    light->setRange(12, 0.5, false);
    scene->addChild(light);
    const GpuPixels dark = draw();
    EXPECT_TRUE(scene->hasPointLights());
    // Compares the two pictures byte for byte, without tolerance: taking the point lights in must
    // not shift a single pixel.
    EXPECT_EQ(without.rgba, dark.rgba);

    light->setColor(0xFF0000);
    EXPECT_GT(Red(draw(), MIDDLE), Red(without, MIDDLE) + 100) << "a red light shines on the wall";
    light->hide();
    EXPECT_EQ(without.rgba, draw().rgba) << "once it is out the pass leaves the point lights out again";
    EXPECT_FALSE(scene->hasPointLights());
}

TEST_F(LightsAndReflectionsTest, OverlayVertexColoursKeepTheContrastOfTheLayerBelow) {
    struct Case {
        const char* name;
        uint32_t base;
        uint32_t vertex;
        VertexColorFilter::Blend blend;
        uint32_t expected;
    };
    // Overlay doubles the product on a dark base and doubles the inverted product on a light one.
    // Base 0.25 under white gives 2 × 0.25 × 1 = 0.5, and base 0.75 under black gives 1 - 2 × 0.25
    // × 1 = 0.5, both 0x80.
    const Case cases[] = {
        {"white over a dark base brightens it", 0x404040, 0xFFFFFF, VertexColorFilter::Blend::Overlay, 0x808080},
        {"black over a light base darkens it", 0xC0C0C0, 0x000000, VertexColorFilter::Blend::Overlay, 0x808080},
        {"mid grey leaves it", 0x404040, 0x808080, VertexColorFilter::Blend::Overlay, 0x404040},
        {"multiplied, white leaves it", 0x404040, 0xFFFFFF, VertexColorFilter::Blend::Multiply, 0x404040},
        {"multiplied, black blacks it out", 0xC0C0C0, 0x000000, VertexColorFilter::Blend::Multiply, 0x000000},
    };
    for (const Case& each : cases) {
        auto material = New<Shader3D>(each.name, false);
        material->addFilter(New<ColorFilter>(each.base));
        material->addFilter(New<VertexColorFilter>(each.blend));
        colouredWall(material, each.vertex);
        ExpectColor(draw(), MIDDLE, MIDDLE, each.expected, each.name);
        // Without this the next case would be drawn with the earlier wall still standing at the
        // same distance.
        scene->RemoveAllChildren();
    }
}

TEST_F(LightsAndReflectionsTest, ReflectionsAddTheirCubeFaceOrTheirSkyPicture) {
    // Looking along +Z at a wall facing back, the mirrored ray runs along -Z: the cube's sixth face, and the sky
    // picture's horizon.
    std::array<Ref<Bitmap>, CubeTexture3D::FACE_COUNT> faces;
    for (int32_t face = 0; face < CubeTexture3D::FACE_COUNT; ++face) {
        // The sixth face alone is grey and the others are red, so a ray that picks a wrong face
        // shows at once.
        faces[face] = New<Bitmap>(4, 4, true, face == 5 ? 0xFF808080 : 0xFFFF0000);
    }
    auto atlas = New<Bitmap>(12, 8, true);
    for (int32_t face = 0; face < CubeTexture3D::FACE_COUNT; ++face) {
        // The faces lie in two rows of three, each 4 pixels wide: face 5 goes to x = 8, y = 4.
        atlas->copyPixels(*faces[face], faces[face]->rect(), face % 3 * 4, face / 3 * 4);
    }
    // Green stays in the middle row, the horizon, between a blue top and a red bottom.
    auto sky = New<Bitmap>(4, 3, true, 0xFF00FF00);
    for (int32_t x = 0; x < 4; ++x) {
        sky->setPixel32(x, 0, 0xFF0000FF);
        sky->setPixel32(x, 2, 0xFFFF0000);
    }
    auto skyTexture = New<Texture3D>(sky);
    // Nearest sampling keeps the blue and red rows from bleeding into the green.
    skyTexture->sampling.filter = TextureSampling::Filter::Nearest;
    struct Case {
        const char* name;
        Ref<ShaderFilter> reflection;
        uint32_t expected;
    };
    // The base is 0x40 and the grey face 0x80, at strength 0.5. Mixed, they give 0x20 + 0x40 =
    // 0x60; added, 0x40 + 0x40 = 0x80. The green sky adds about 0x80 to green alone, hence
    // 0x40C040.
    const Case cases[] = {
        {"cube mixed", New<ReflectionFilter>(CubeTexture3D::FromFaces(faces), 0.5), 0x606060},
        {"cube added", New<ReflectionFilter>(CubeTexture3D::FromFaces(faces), 0.5, ReflectionBlend::Add), 0x808080},
        {"cube from one picture", New<ReflectionFilter>(CubeTexture3D::FromAtlas(atlas), 0.5, ReflectionBlend::Add),
         0x808080},
        {"sky added", New<SphereReflectionFilter>(skyTexture, 0.5), 0x40C040},
    };
    for (const Case& each : cases) {
        auto material = New<Shader3D>(each.name, false);
        material->addFilter(New<ColorFilter>(0x404040));
        material->addFilter(each.reflection);
        wall(WALL_DISTANCE, 200, material);
        ExpectColor(draw(), MIDDLE, MIDDLE, each.expected, each.name);
        scene->RemoveAllChildren();
    }
    test::ExpectLoggedErrors errors;
    // Three columns and two rows of a 12 × 12 picture make faces 4 wide and 6 high. The result is
    // null and one error is logged, which the collector declared above expects.
    EXPECT_FALSE(CubeTexture3D::FromAtlas(New<Bitmap>(12, 12, true))) << "faces that are not square";
    EXPECT_EQ(errors.count(), 1);
}

}  // namespace
}  // namespace tl
