/*
 * Renders small scenes and judges material layers by the colours that come out. A typical test
 * fills a material with filters, hangs it on a wall in front of the camera, draws, and probes a
 * few pixels against colours worked out by hand. The fixture's scene and context carry state from
 * one draw to the next, so a test that gives each case its own wall disposes of it before the
 * next, or sets the walls side by side. Other tests follow what is held on the GPU through a
 * release or a forced context loss and check that later draws give the same picture.
 */
#include "SceneRenderFixture.h"

#include <iterator>
#include <memory>

#include "engine3d/Light3D.h"
#include "engine3d/Texture3D.h"
#include "engine3d/materials/CubeTexture3D.h"
#include "engine3d/materials/ProgramCache.h"
#include "engine3d/materials/ShaderMaterial3D.h"

namespace tl {
namespace {

// The centre pixel in both directions, which a wall placed without an offset covers.
constexpr int32_t MIDDLE = test::SceneRenderFixture::VIEW_SIZE / 2;

// Every texel is equal, so the colour read does not depend on texture coordinates, and a test can
// work out its expected colour from `argb` alone.
Ref<Texture3D> SolidTexture(uint32_t argb, int32_t size = 4) {
    return New<Texture3D>(New<Bitmap>(size, size, true, argb));
}

/// A 2 by 2 picture: red, green on top; blue, white below.
Ref<Texture3D> QuadrantTexture() {
    auto bitmap = New<Bitmap>(2, 2, true);
    bitmap->setPixel32(0, 0, 0xFFFF0000);
    bitmap->setPixel32(1, 0, 0xFF00FF00);
    bitmap->setPixel32(0, 1, 0xFF0000FF);
    bitmap->setPixel32(1, 1, 0xFFFFFFFF);
    auto texture = New<Texture3D>(bitmap);
    // Nearest filtering keeps each quadrant one flat colour, so a probe need not allow for
    // blending with the neighbouring texels.
    texture->sampling.filter = TextureSampling::Filter::Nearest;
    return texture;
}

/// A texture map laid over the layers below it, taking part by an alpha.
Ref<TextureMapFilter> TextureOver(const Ref<Texture3D>& texture, double alpha) {
    // The blend is set here because a new map multiplies into the layers below unless told
    // otherwise; the multiplied case further down relies on that default.
    auto map = New<TextureMapFilter>(texture);
    map->blend = TextureMapFilter::Blend::Over;
    map->alpha = alpha;
    return map;
}

class MaterialLayersTest : public test::SceneRenderFixture {
protected:
    // Leaves lighting out, so the pixel colours follow from the layers and no light has to be set
    // up.
    Ref<Shader3D> unlit() { return New<Shader3D>("unlit", false); }
};

TEST_F(MaterialLayersTest, EveryLayerBuildsAloneAndTogether) {
    // A program that does not build logs an error, which fails the test.
    auto cube = CubeTexture3D::FromFaces({New<Bitmap>(2, 2), New<Bitmap>(2, 2), New<Bitmap>(2, 2), New<Bitmap>(2, 2),
                                          New<Bitmap>(2, 2), New<Bitmap>(2, 2)});
    // ColorFilter and TextureMapFilter appear twice with different blends, and each blend counts
    // as a layer with a program of its own in the check at the end.
    const std::vector<Ref<ShaderFilter>> layers = {
        New<ColorFilter>(0x808080),
        New<TextureMapFilter>(SolidTexture(0xFFFFFFFF)),
        TextureOver(SolidTexture(0xFFFFFFFF), 0.5),
        New<ColorFilter>(0xFFFFFF, 0.5, ColorFilter::Blend::Alpha),
        New<VertexColorFilter>(),
        New<SelfIlluminationFilter>(0x202020),
        New<SpecularFilter>(),
        New<SpecularMapFilter>(SolidTexture(0xFFFFFFFF), 20, 1),
        New<NormalMapFilter>(SolidTexture(0xFF8080FF)),
        New<LightMapFilter>(SolidTexture(0xFFFFFFFF)),
        New<ReflectionFilter>(cube, 0.2),
        New<RimFilter>(),
    };
    scene->addChild(New<Light3D>());
    auto all = New<Shader3D>("all");
    for (const Ref<ShaderFilter>& layer : layers) {
        auto alone = New<Shader3D>("alone");
        alone->addFilter(layer);
        auto plane = wall(50, 10, alone);
        draw();
        // Without this the walls of earlier layers would stay in the scene and be drawn again with
        // each later one.
        plane->dispose();
        // The combined material takes a clone, so it shares no filter object with the material
        // that drew the layer alone.
        all->addFilter(layer->clone());
    }
    wall(50, 10, all);
    // Fog comes on only for the combined draw, after every layer has been drawn alone without it.
    scene->setFog(true, 1, 100, 0.5, 0.5, 0.5);
    draw();
    // Twelve layers give 12 programs, and the combined material one more, so 13. Two layers
    // sharing a program would make the count smaller, and a program built twice for one material
    // would make it larger.
    EXPECT_EQ(scene->programCache()->size(), static_cast<int32_t>(layers.size()) + 1);
}

TEST_F(MaterialLayersTest, ASwitchedOffLayerTakesNoPart) {
    auto material = unlit();
    auto red = New<ColorFilter>(0xFF0000);
    red->setEnabled(false);
    material->addFilter(New<ColorFilter>(0x00FF00));
    // The disabled red goes on last, above the green, where it would change the centre pixel if it
    // still took part.
    material->addFilter(red);
    wall(50, 200, material);
    ExpectColor(draw(), MIDDLE, MIDDLE, 0x00FF00, "the green layer alone");
}

TEST_F(MaterialLayersTest, TexturesReadWithTheirTopRowUp) {
    auto material = unlit();
    material->addFilter(New<TextureMapFilter>(QuadrantTexture()));
    wall(50, 200, material);
    const GpuPixels pixels = drawAcrossLoss("texture_quadrants");
    // The four colours differ, so a flip along either axis shows: upside down, blue would stand
    // here, and mirrored left to right, green.
    ExpectColor(pixels, 8, 8, 0xFF0000, "top left");
    ExpectColor(pixels, VIEW_SIZE - 8, 8, 0x00FF00, "top right");
    ExpectColor(pixels, 8, VIEW_SIZE - 8, 0x0000FF, "bottom left");
    ExpectColor(pixels, VIEW_SIZE - 8, VIEW_SIZE - 8, 0xFFFFFF, "bottom right");
}

TEST_F(MaterialLayersTest, ATextureThatLetsItsBitmapGoShowsAgainOnceGivenItsPixelsAfterALoss) {
    auto texture = QuadrantTexture();
    // Has to be set before the first draw, since it is the upload in that draw after which the
    // bitmap is let go. The size stays known without the bitmap, as the width check shows.
    texture->keepsBitmap = false;
    auto material = unlit();
    material->addFilter(New<TextureMapFilter>(texture));
    wall(50, 200, material);
    const GpuPixels shown = draw();
    ExpectColor(shown, 8, 8, 0xFF0000, "top left");
    EXPECT_FALSE(texture->hasBitmap());
    EXPECT_EQ(texture->width(), 2);

    context->forceLoss();
    ASSERT_TRUE(context->restore());
    // The back buffer is configured again after the restore and before the next draw, at the same
    // size, so the two pictures can be compared byte for byte.
    context->configureBackBuffer(VIEW_SIZE, VIEW_SIZE);
    draw();
    EXPECT_FALSE(texture->isUploaded()) << "nothing to make the GPU copy from until the pixels come back";
    // Only the pixels are replaced; the texture object, its sampling and the material that holds
    // it stay the same, so the next draw can upload it again without further setup.
    texture->setBitmap(QuadrantTexture()->bitmap());
    EXPECT_EQ(draw().rgba, shown.rgba);
}

// Only the case with neither mip levels nor repeating expects a rectangle texture. Turning on
// either one alone is enough to need the ordinary kind, which is why each is tried by itself.
TEST_F(MaterialLayersTest, ATextureNeitherMipMappedNorRepeatedHoldsNoMipLevels) {
    struct Case {
        TextureSampling::Mip mip;
        TextureSampling::Wrap wrap;
        bool rectangle;
    };
    for (const Case& c : {Case{TextureSampling::Mip::None, TextureSampling::Wrap::Clamp, true},
                          Case{TextureSampling::Mip::Nearest, TextureSampling::Wrap::Clamp, false},
                          Case{TextureSampling::Mip::None, TextureSampling::Wrap::Repeat, false}}) {
        auto texture = QuadrantTexture();
        texture->sampling.mip = c.mip;
        texture->sampling.wrap = c.wrap;
        // Uploads directly, without a scene or a draw, so the kind of texture is checked apart
        // from any material.
        const Ref<GpuTexture> uploaded = texture->upload(context);
        ASSERT_TRUE(uploaded);
        EXPECT_EQ(uploaded->isRectangle(), c.rectangle) << static_cast<int>(c.mip) << static_cast<int>(c.wrap);
        texture->releaseGpu();
    }
    // Either way the picture is the same.
    auto material = unlit();
    material->addFilter(New<TextureMapFilter>(QuadrantTexture()));
    wall(50, 200, material);
    ExpectColor(draw(), VIEW_SIZE - 8, 8, 0x00FF00, "top right");
}

TEST_F(MaterialLayersTest, VertexColoursComeFromASecondStreamAndUploadInPart) {
    auto plane = wall(50, 200, nullptr);
    auto material = unlit();
    material->addFilter(New<VertexColorFilter>());
    Surface3D& surface = *plane->surfaces[0];
    surface.material = material;
    // Declares four floats a vertex in stream 1, leaving the plane's own data in stream 0
    // untouched. The array set below must hold four floats for every vertex.
    surface.addVertexFormat(VertexAttribute::Color0, 4, 1);
    auto colors = std::make_shared<std::vector<float>>();
    for (int32_t vertex = 0; vertex < surface.numVertices(); ++vertex) {
        colors->insert(colors->end(), {0, 0, 1, 1});
    }
    // The surface shares this array and does not copy it, which lets the later writes through
    // `colors` reach the GPU with no second call to setVertexData.
    surface.setVertexData(colors, 1);
    ExpectColor(drawAcrossLoss("second_stream"), MIDDLE, MIDDLE, 0x0000FF, "blue from the second stream");
    // The caller changes its shared array and uploads the leading vertices only.
    for (int32_t vertex = 0; vertex < surface.numVertices(); ++vertex) {
        (*colors)[vertex * 4] = 1;
    }
    // The index count is 0 because only vertex data changed. Raising the first float of each
    // colour turns (0, 0, 1, 1) into (1, 0, 1, 1), so blue becomes magenta.
    surface.update(Surface3D::ALL_TRIANGLES, surface.numVertices(), 0);
    ExpectColor(draw(), MIDDLE, MIDDLE, 0xFF00FF, "after the partial upload");
}

TEST_F(MaterialLayersTest, ArraysThatGrewGetNewBuffersOnUpdate) {
    // The caller appends a second square to its shared arrays, larger than the buffers made for the first.
    auto plane = wall(50, 20, Flat(0xFF0000), -20, 0);
    Surface3D& surface = *plane->surfaces[0];
    ExpectColor(draw(), VIEW_SIZE - 12, MIDDLE, 0x000000, "nothing on the right yet");
    std::vector<float>& vertices = *surface.vertexData();
    std::vector<uint16_t>& indices = *surface.indexData();
    const int32_t stride = surface.sizePerVertex();
    // Read before the arrays grow, as it is the number that the second square's indices must be
    // shifted by.
    const auto first = static_cast<uint16_t>(surface.numVertices());
    // The loop reads from a copy because inserting into `vertices` can move its storage and
    // invalidate iterators into it, and because its size grows with each pass.
    const std::vector<float> copy(vertices.begin(), vertices.end());
    for (size_t start = 0; start < copy.size(); start += stride) {
        vertices.insert(vertices.end(), copy.begin() + start, copy.begin() + start + stride);
        // The first float of the vertex just appended is its x. The first square spans x from -30
        // to -10, so adding 40 puts the second at 10 to 30.
        vertices[vertices.size() - stride] += 40;
    }
    for (int32_t corner = 0; corner < 6; ++corner) {
        // Six indices make the square's two triangles. With 4 vertices in the first square, for
        // example, index 2 becomes 6.
        indices.push_back(static_cast<uint16_t>(first + indices[corner]));
    }
    // Both counts are taken after the growth, so the update covers the old and the new square
    // together.
    surface.update(Surface3D::ALL_TRIANGLES, surface.numVertices(), static_cast<int32_t>(indices.size()));
    const GpuPixels pixels = draw();
    ExpectColor(pixels, VIEW_SIZE - 12, MIDDLE, 0xFF0000, "the new square");
    ExpectColor(pixels, 12, MIDDLE, 0xFF0000, "the first square");
}

TEST_F(MaterialLayersTest, LightingLayersAddAndMultiply) {
    // With no ambient light, the grey has to come from the layer under test: white at 0.5 gives
    // 127.5, which rounds to 0x80.
    scene->setAmbientColor(0, 0, 0);
    struct Case {
        const char* name;
        Ref<ShaderFilter> layer;
        uint32_t expected;
    };
    const Case cases[] = {
        {"self-illumination", New<SelfIlluminationFilter>(0xFFFFFF, 0.5), 0x808080},
        {"light map", New<LightMapFilter>(SolidTexture(0xFF808080)), 0x808080},
    };
    for (const Case& each : cases) {
        auto material = New<Shader3D>(each.name);
        material->addFilter(New<ColorFilter>(0xFFFFFF));
        material->addFilter(each.layer);
        auto plane = wall(50, 200, material);
        ExpectColor(draw(), MIDDLE, MIDDLE, each.expected, each.name);
        plane->dispose();
    }
}

// A texture over a colour covers it by the texture's alpha; a multiplied one tints by it. An opacity layer over both
// keeps the colour it is laid on.
TEST_F(MaterialLayersTest, ATextureOverAColourCoversItByItsAlphaAndAnOpacityKeepsTheColour) {
    struct Case {
        const char* name;
        std::vector<Ref<ShaderFilter>> layers;
        uint32_t expected;
    };
    const Ref<Texture3D> blue = SolidTexture(0xFF0000FF);
    // At 0.6 over red, blue gives 0.6 × 255 = 153 (0x99) and leaves 0.4 × 255 = 102 (0x66) of the
    // red. The layer's alpha and the texel's alpha multiply, so a clear texel leaves the red whole
    // at any strength.
    const Case cases[] = {
        {"a blue texture at 0.6 over red", {New<ColorFilter>(0xFF0000), TextureOver(blue, 0.6)}, 0x660099},
        {"a blue texture at full strength over red", {New<ColorFilter>(0xFF0000), TextureOver(blue, 1)}, 0x0000FF},
        {"a clear texture at 0.6 over red", {New<ColorFilter>(0xFF0000), TextureOver(SolidTexture(0), 0.6)}, 0xFF0000},
        {"a half-clear blue texture at full strength over red",
         {New<ColorFilter>(0xFF0000), TextureOver(SolidTexture(0x800000FF), 1)},
         0x800080},
        {"a black texture multiplied at 0.5 into red",
         {New<ColorFilter>(0xFF0000),
          [] {
              // Keeps the default blend. Black multiplied in at 0.5 takes away half the red: 255 ×
              // 0.5 rounds to 0x80.
              auto map = New<TextureMapFilter>(SolidTexture(0xFF000000));
              map->alpha = 0.5;
              return Ref<ShaderFilter>(map);
          }()},
         0x800000},
        {"green at half opacity over black",
         {New<ColorFilter>(0x00FF00), New<ColorFilter>(0xFFFFFF, 0.5, ColorFilter::Blend::Alpha)},
         0x008000},
    };
    // The cast to double comes before the subtraction and the halving, to keep the half: six cases
    // give 2.5, so the columns run evenly from -2.5 to 2.5 about the middle.
    constexpr double CENTRE = (static_cast<double>(std::size(cases)) - 1) / 2;
    int32_t column = 0;
    for (const Case& each : cases) {
        auto material = unlit();
        for (const Ref<ShaderFilter>& layer : each.layers) {
            material->addFilter(layer);
        }
        // Blending with the background is what makes the half-opaque green come out as 0x008000
        // over black.
        material->setBlendMode(MaterialBlendMode::AlphaBlended);
        constexpr double SIDE = 8;
        wall(50, SIDE, material, (column - CENTRE) * SIDE * 1.25);
        ++column;
    }
    const GpuPixels pixels = drawAcrossLoss("texture_over_colour");
    column = 0;
    for (const Case& each : cases) {
        Vec3 at;
        // The factor 10 is SIDE × 1.25 from the placing loop, and 50 is the walls' depth. If
        // either changes there, it must change here, or the probes miss the walls.
        scene->camera()->project(Vec3((column - CENTRE) * 10, 0, 50), at);
        ExpectColor(pixels, static_cast<int32_t>(at.x), MIDDLE, each.expected, each.name);
        ++column;
    }
}

TEST_F(MaterialLayersTest, SpecularHighlightsFaceTheLight) {
    scene->setAmbientColor(0, 0, 0);
    auto light = New<Light3D>("sun", 0xFFFFFF, 0.5);
    light->setOrientation(Vec3(0, 0, 1));
    scene->addChild(light);
    auto material = New<Shader3D>("shiny");
    material->addFilter(New<ColorFilter>(0x808080));
    wall(50, 200, material);
    // The colour without a highlight is the yardstick for the checks below, so it is measured
    // before any specular layer goes on.
    const uint32_t plain = Rgb(draw(), MIDDLE, MIDDLE);
    auto highlight = New<SpecularFilter>(20, 1);
    material->addFilter(highlight);
    const uint32_t shiny = Rgb(draw(), MIDDLE, MIDDLE);
    // All colours here are grey, so the lowest channel stands for all three.
    EXPECT_GT(shiny & 0xFF, (plain & 0xFF) + 60) << std::hex << plain << " " << shiny;
    // A specular map scales the highlight texel by texel: black takes it away, white gives it whole.
    material->removeFilter(highlight);
    // Uses the same 20 and 1 as the plain highlight, so that a white map can be compared with it
    // exactly. The earlier highlight is removed first, or the two would add up.
    auto dull = New<SpecularMapFilter>(SolidTexture(0xFF000000), 20, 1);
    material->addFilter(dull);
    EXPECT_EQ(Rgb(draw(), MIDDLE, MIDDLE), plain) << "a black specular map";
    material->removeFilter(dull);
    material->addFilter(New<SpecularMapFilter>(SolidTexture(0xFFFFFFFF), 20, 1));
    EXPECT_EQ(Rgb(draw(), MIDDLE, MIDDLE), shiny) << "a white specular map";
}

TEST_F(MaterialLayersTest, ReflectionsReadTheCubeFaceTheyMirror) {
    // Looking along +Z at a wall facing back, the mirrored ray runs along -Z: the sixth face.
    std::array<Ref<Bitmap>, CubeTexture3D::FACE_COUNT> faces;
    // Six different colours, so a wrong face can be told from the colour that appears. The sixth,
    // at index 5, is magenta.
    const uint32_t colors[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00, 0xFF00FFFF, 0xFFFF00FF};
    for (int32_t face = 0; face < CubeTexture3D::FACE_COUNT; ++face) {
        faces[face] = New<Bitmap>(4, 4, true, colors[face]);
    }
    auto material = unlit();
    // A black base adds nothing, so the pixel shows the reflection alone.
    material->addFilter(New<ColorFilter>(0x000000));
    material->addFilter(New<ReflectionFilter>(CubeTexture3D::FromFaces(faces), 1));
    wall(50, 200, material);
    ExpectColor(drawAcrossLoss("reflection"), MIDDLE, MIDDLE, 0xFF00FF, "the -Z face");
}

TEST_F(MaterialLayersTest, RimLightsTheSilhouetteOnly) {
    auto material = unlit();
    material->addFilter(New<ColorFilter>(0x000000));
    material->addFilter(New<RimFilter>(0xFFFFFF, 2));
    auto ball = New<Sphere3D>("ball", 20, 48, 24, material);
    ball->setPosition(0, 0, 60);
    scene->addChild(ball);
    const GpuPixels pixels = drawAcrossLoss("rim");
    EXPECT_LT(Rgb(pixels, MIDDLE, MIDDLE) & 0xFF, 0x10u);
    Vec3 edge;
    // Seen from the origin, the ball's outline lies at x/z = 20/√(60² − 20²) ≈ 0.354. The probe at
    // 19.5/60 = 0.325 falls just inside it, where the surface turns almost edge on.
    scene->camera()->project(Vec3(19.5, 0, 60), edge);
    EXPECT_GT(Rgb(pixels, static_cast<int32_t>(edge.x), MIDDLE) & 0xFF, 0x40u);
}

TEST_F(MaterialLayersTest, ReleasedGpuObjectsAreMadeAgainWhenDrawn) {
    auto material = unlit();
    material->addFilter(New<TextureMapFilter>(QuadrantTexture()));
    wall(50, 200, material);
    const GpuPixels before = draw();
    EXPECT_EQ(scene->surfaceCount(), 1);
    EXPECT_EQ(scene->textureCount(), 1);
    scene->releaseSurfaces();
    scene->releaseTextures(nullptr);
    scene->releaseMaterials(nullptr);
    EXPECT_EQ(scene->surfaceCount(), 0);
    // Nothing is set up again by hand: the draw itself has to rebuild the surface, texture and
    // material, and give the same picture.
    EXPECT_EQ(draw().rgba, before.rgba);
    // A bound surface is built at once, and again after a loss, before anything draws it.
    auto bound = New<Plane3D>("bound");
    // The plane never joins the scene, so no draw could upload it; only the binding can. That
    // holds after the restore too, where the check comes before any draw.
    scene->bindSurface(bound->surfaces[0]);
    EXPECT_TRUE(bound->surfaces[0]->isUploaded());
    context->forceLoss();
    ASSERT_TRUE(context->restore());
    EXPECT_TRUE(bound->surfaces[0]->isUploaded());
    bound->releaseGpu();
    EXPECT_FALSE(bound->surfaces[0]->isUploaded());
    EXPECT_TRUE(bound->surfaces[0]->vertexData()) << "the arrays stay";
    // A texture the caller keeps by name stays on the GPU.
    scene->releaseTextures([](std::string_view) { return true; });
    // The callback answers true for every name, so the texture made again by the last draw is
    // kept.
    EXPECT_EQ(scene->textureCount(), 1);
}

TEST_F(MaterialLayersTest, ShaderMaterialsSwitchNamedTechniquesAndTakeNamedParameters) {
    auto material = New<ShaderMaterial3D>(Shader3D::SHADER_NAME, "techniques");
    material->defineTechnique("tinted", {"COLOR_LAYER"});
    material->defineTechnique("plain", {});
    // The parameter counts only in a technique with COLOR_LAYER. The plain technique ignores it
    // and shows white, although uColor holds green by then.
    material->setParam("uColor", {1, 0, 0, 1});
    EXPECT_TRUE(material->setTechnique("tinted"));
    // A failed switch reports false and leaves the current technique in place.
    EXPECT_FALSE(material->setTechnique("missing"));
    EXPECT_EQ(material->technique(), "tinted");
    wall(50, 200, material);
    ExpectColor(draw(), MIDDLE, MIDDLE, 0xFF0000, "tinted");
    material->setParam("uColor", {0, 1, 0, 1});
    ExpectColor(draw(), MIDDLE, MIDDLE, 0x00FF00, "a changed parameter");
    material->setTechnique("plain");
    ExpectColor(draw(), MIDDLE, MIDDLE, 0xFFFFFF, "plain");
    const Ref<ShaderMaterial3D> copy = As<ShaderMaterial3D>(material->clone());
    ASSERT_TRUE(copy);
    copy->setParam("uColor", {0, 0, 1, 1});
    // Index 2 is the blue channel. The copy sets it to 1, while the original still holds (0, 1, 0,
    // 1).
    EXPECT_EQ(material->param("uColor")[2], 0) << "a copy changes alone";
}

TEST_F(MaterialLayersTest, NodesDrawOutsideTheScene) {
    auto loose = New<Plane3D>("loose", 200, 200, 1, Flat(0x00FF00), PlaneFacing::Front);
    loose->setPosition(0, 0, 50);
    // The node is drawn directly and not through the fixture's draw, so the test clears first and
    // reads the pixels back itself.
    context->clear(0, 0, 0, 1);
    scene->drawNode(loose);
    ExpectColor(context->drawToPixels(), MIDDLE, MIDDLE, 0x00FF00, "a node in no scene");
    EXPECT_FALSE(loose->inScene());
}

}  // namespace
}  // namespace tl
