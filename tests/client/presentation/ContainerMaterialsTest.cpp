/*
 * Checks how material entries of a container turn into materials on the loaded meshes. The tests
 * write entries as value maps, wrap them in a container, build it and then look at the filters,
 * light and depth settings of the result. ContainerOf gives each material a mesh named after its
 * id, and MaterialOf finds the material again by that name, so the two depend on the same naming.
 * One test draws two squares and compares pixels instead, and the last one expects a DecodeError
 * for entries that cannot be resolved.
 */
#include <gtest/gtest.h>

#include <string>

#include "ContainerBuilder.h"
#include "PresentationFixture.h"
#include "base/DecodeError.h"
#include "client/game/components/models/ZKM3ByteData.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/Texture3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/materials/ShaderMaterial3D.h"

namespace tl {
namespace {

using test::Build;
using test::ContainerBuilder;
using test::MeshEntry;
using test::Numbers;
using test::SurfaceEntry;

Value ColourEntry(double red, double green, double blue) {
    // The channels run from 0 to 255, so (255, 0, 0) is read back as 0xFF0000.
    return Numbers({red, green, blue});
}

Value Repeat(double value) {
    return Value::MakeMap({{"value", value}});
}

/// Two pictures: map 0 plain, map 1 repeated twice across, moved a quarter along u and read on the second set of
/// texture coordinates.
Value TwoMaps() {
    // The four numbers of map 1 differ from those of map 0 wherever a test reads them, so a stage
    // that took its coordinates from the wrong map, or kept its defaults, would be noticed.
    return Value::MakeMap({{"map", Value::MakeList({Value::MakeMap({{"id", 0},
                                                                    {"source", "paint.imageC"},
                                                                    {"uRepeat", Repeat(1)},
                                                                    {"vRepeat", Repeat(1)},
                                                                    {"uOffset", Repeat(0)},
                                                                    {"vOffset", Repeat(0)}}),
                                                    Value::MakeMap({{"id", 1},
                                                                    {"source", "gloss.imageC"},
                                                                    {"channel", 1},
                                                                    {"uRepeat", Repeat(2)},
                                                                    {"vRepeat", Repeat(1)},
                                                                    {"uOffset", Repeat(0.25)},
                                                                    {"vOffset", Repeat(0)}})})}});
}

/// A container of one mesh for each material, named after the material's id ("m1", "m2", ...).
Bytes ContainerOf(const Value& materials, Value::Map sections = {}) {
    // Pictures and vertices are written for all callers, even where no material uses them, so that
    // an entry under test can fail only through its own content.
    ContainerBuilder builder;
    builder.vertices("s", 3);
    builder.image("paint.imageC", 4, 4, 0xFF808080);
    builder.image("gloss.imageC", 4, 4, 0xFFFFFFFF);
    // A shader material names its program by the game's own path.
    const std::string program = "client/game/components/shaders/skydome";
    // The payload is the path's characters alone, without a terminator or a length of its own; the
    // record header already carries the size. The "files" entry with id 9 below leads to this
    // record, and a material reaches it through "byteCode" 9.
    builder.record(ZKM3ByteData::PROPERTY_BIN, "sky.program", Bytes(program.begin(), program.end()));
    Value::List meshes;
    for (const Value& material : materials.asList()) {
        const int32_t id = material.get("id").asInt();
        // Material 3 gets the mesh with id 103 and name "m3". All the meshes share surface 1, so
        // the material is the one thing besides id and name in which they differ.
        Value mesh = MeshEntry(100 + id, "m" + std::to_string(id), 1);
        mesh.set("materials", id);
        meshes.push_back(mesh);
    }
    // Maps given by the caller win over the two standard ones. The sections set after this are
    // overwritten without a check, so a caller can add sections such as "filters" but cannot
    // replace "files", "materials", "surfaces" or "nodes".
    if (!sections.contains("maps")) {
        sections.set("maps", TwoMaps());
    }
    sections.set("files", Value::MakeMap({{"file", Value::MakeMap({{"id", 9}, {"source", "sky.program"}})}}));
    sections.set("materials", Value::MakeMap({{"material", materials}}));
    sections.set("surfaces", SurfaceEntry(1, "s"));
    sections.set("nodes", Value::MakeMap({{"node", Value(meshes)}}));
    return builder.finish(Value(std::move(sections)));
}

Ref<Material3D> MaterialOf(const Ref<Pivot3D>& model, int32_t id) {
    // Neither the lookup nor the cast is checked before use, so the id has to be one that went
    // into ContainerOf. The meshes there have a single surface, which is why index 0 is enough.
    return As<Mesh3D>(model->getChildByName("m" + std::to_string(id)))->surfaces[0]->material;
}

// Each channel of a modelling tool's material becomes its stages in the channels' order, with the strengths,
// textures and texture coordinates that the channel and its map entry give.
TEST(ContainerMaterialsTest, ChannelsBecomeTheirStagesWithTheirLevelsAndTheirMapsCoordinates) {
    // Seven materials in one container, each for one rule: 1 a map below full level, 2 a map at
    // full level, 3 and 4 opacity, 5 the specular and bump maps, 6 a specular channel that comes
    // to nothing, 7 a shader program. The checks below find them by these ids.
    const Value materials = Value::MakeList({
        Value::MakeMap({{"id", 1},
                        {"name", "half_painted"},
                        {"diffuse", Value::MakeMap({{"map", 0}, {"level", 60}, {"color", ColourEntry(255, 0, 0)}})}}),
        Value::MakeMap({{"id", 2}, {"name", "painted"}, {"diffuse", Value::MakeMap({{"map", 1}, {"level", 100}})}}),
        Value::MakeMap({{"id", 3},
                        {"name", "glass"},
                        {"diffuse", Value::MakeMap({{"color", ColourEntry(0, 255, 0)}})},
                        {"opacity", 50}}),
        Value::MakeMap({{"id", 4}, {"name", "clear"}, {"opacity", 100}}),
        Value::MakeMap({{"id", 5},
                        {"name", "glossy"},
                        {"specular", Value::MakeMap({{"map", 1}, {"glossiness", 30}, {"level", 80}})},
                        {"bump", Value::MakeMap({{"map", 1}})}}),
        Value::MakeMap(
            {{"id", 6}, {"name", "matte"}, {"specular", Value::MakeMap({{"glossiness", 30}, {"level", 0}})}}),
        Value::MakeMap({{"id", 7},
                        {"name", "sky"},
                        {"kvsh", Value::MakeMap({{"byteCode", 9}})},
                        {"diffuse", Value::MakeMap({{"color", ColourEntry(1, 2, 3)}})}}),
    });
    const Ref<Pivot3D> model = Build(ContainerOf(materials));
    const auto layered = [&](int32_t id) {
        // The cast gives a null handle for a material of another class, which the check on
        // material 7 relies on; for the other ids the result is used directly.
        return As<Shader3D>(MaterialOf(model, id));
    };

    // A diffuse map below full level lies over its colour by the level; at full level it stands alone.
    const std::vector<Ref<ShaderFilter>>& halfPainted = layered(1)->filters();
    ASSERT_EQ(halfPainted.size(), 2u);
    // The order in the list is part of the result: the colour has to come first and multiply, so
    // that the map laid over it at 0.6 leaves 0.4 of it showing.
    const Ref<ColorFilter> under = As<ColorFilter>(halfPainted[0]);
    ASSERT_TRUE(under);
    EXPECT_EQ(under->color(), 0xFF0000u);
    EXPECT_EQ(under->blend(), ColorFilter::Blend::Multiply);
    const Ref<TextureMapFilter> over = As<TextureMapFilter>(halfPainted[1]);
    ASSERT_TRUE(over);
    EXPECT_EQ(over->blend, TextureMapFilter::Blend::Over);
    // The level is a percentage: 60 becomes an alpha of 0.6, compared with a small tolerance
    // because 0.6 has no exact binary form.
    EXPECT_NEAR(over->alpha, 0.6, 1e-12);
    EXPECT_EQ(over->coordinateSet, 0);
    EXPECT_EQ(over->scaleU, 1) << "repeats of 1 and 1 leave the stage's own";
    ASSERT_EQ(layered(2)->filters().size(), 1u);
    // Material 2 names map 1, so the expected set 1, scales 2 and 1 and offsets 0.25 and 0 are
    // that entry's numbers unchanged.
    const Ref<TextureMapFilter> repeated = layered(2)->filter<TextureMapFilter>();
    EXPECT_EQ(repeated->alpha, 1);
    EXPECT_EQ(repeated->blend, TextureMapFilter::Blend::Multiply) << "so that a tint added later still shows";
    EXPECT_EQ(repeated->coordinateSet, 1);
    EXPECT_EQ(repeated->scaleU, 2);
    EXPECT_EQ(repeated->scaleV, 1);
    EXPECT_EQ(repeated->offsetU, 0.25);
    EXPECT_EQ(repeated->offsetV, 0);

    // An opacity below 100 lies over the colour as its own stage; at 100 it only makes the material transparent.
    const std::vector<Ref<ShaderFilter>>& glass = layered(3)->filters();
    ASSERT_EQ(glass.size(), 2u);
    EXPECT_EQ(As<ColorFilter>(glass[0])->color(), 0x00FF00u);
    // Opacity 50 becomes a white stage with alpha 0.5. White leaves the green below it as it is,
    // so the stage changes the alpha and not the colour.
    const Ref<ColorFilter> opacity = As<ColorFilter>(glass[1]);
    EXPECT_EQ(opacity->color(), 0xFFFFFFu);
    EXPECT_EQ(opacity->alpha(), 0.5);
    EXPECT_EQ(opacity->blend(), ColorFilter::Blend::Alpha);
    EXPECT_TRUE(layered(3)->transparent());
    // Material 4 has neither a colour nor a map, so an empty list shows that opacity 100 adds no
    // stage of its own, while the transparent flag is still set.
    EXPECT_TRUE(layered(4)->filters().empty());
    EXPECT_TRUE(layered(4)->transparent());

    // A specular map and a normal map take their texture and their map's coordinates.
    const Ref<SpecularMapFilter> gloss = layered(5)->filter<SpecularMapFilter>();
    ASSERT_TRUE(gloss) << "a specular channel with a map is a specular-map stage";
    EXPECT_FALSE(layered(5)->filter<SpecularFilter>());
    // Materials 2 and 5 both name map 1, and the same texture object is expected in both: the
    // picture is shared and not decoded once per material.
    EXPECT_EQ(gloss->texture, repeated->texture);
    // The glossiness is taken over as it stands, 30, while the level is a percentage, 80 becoming
    // 0.8.
    EXPECT_EQ(gloss->power(), 30);
    EXPECT_NEAR(gloss->level(), 0.8, 1e-12);
    EXPECT_EQ(gloss->coordinates.set, 1);
    EXPECT_EQ(gloss->coordinates.scaleU, 2);
    EXPECT_EQ(gloss->coordinates.offsetU, 0.25);
    const Ref<NormalMapFilter> bump = layered(5)->filter<NormalMapFilter>();
    ASSERT_TRUE(bump);
    EXPECT_EQ(bump->coordinates.scaleU, 2);
    EXPECT_EQ(bump->coordinates.set, 1);
    EXPECT_TRUE(layered(6)->filters().empty()) << "a specular level of 0 without a map adds nothing";

    // "kvsh" makes a shader material whatever layered keys stand beside it.
    EXPECT_FALSE(As<Shader3D>(MaterialOf(model, 7)));
    EXPECT_TRUE(As<ShaderMaterial3D>(MaterialOf(model, 7)));
}

// The "shader" object decides the lights, the depth test and the container's own filters, which materials share.
TEST(ContainerMaterialsTest, TheShaderObjectSwitchesLightsAndDepthAndSharesItsFilters) {
    // The lone filter stands as a map and not as a list of one. Its unknown parameter "nothing"
    // comes before "alpha" on purpose of the check: if reading stopped at the unknown name, alpha
    // would not become 0.25.
    const Value filters = Value::MakeMap(
        {{"filter",
          Value::MakeMap({{"id", 7},
                          {"class", "ColorFilter"},
                          {"enabled", true},
                          {"param", Value::MakeList({Value::MakeMap({{"name", "nothing"}, {"value", 3}}),
                                                     Value::MakeMap({{"name", "alpha"}, {"value", 0.25}})})}})}});
    // Material 1 names filter 7 as a bare number and material 2 as a list of one, so both
    // spellings have to lead to the same filter.
    const Value materials = Value::MakeList({
        Value::MakeMap(
            {{"id", 1}, {"name", "a"}, {"shader", Value::MakeMap({{"filters", 7}, {"depthCompare", "always"}})}}),
        Value::MakeMap({{"id", 2},
                        {"name", "b"},
                        {"shader", Value::MakeMap({{"filters", Numbers({7})}, {"enableLights", true}})}}),
        Value::MakeMap({{"id", 3}, {"name", "c"}}),
    });
    Value::Map sections;
    sections.set("filters", filters);
    const Ref<Pivot3D> model = Build(ContainerOf(materials, sections));
    const Ref<Shader3D> a = As<Shader3D>(MaterialOf(model, 1));
    const Ref<Shader3D> b = As<Shader3D>(MaterialOf(model, 2));
    EXPECT_FALSE(a->lighted()) << "\"shader\" without \"enableLights\" switches the lights off";
    EXPECT_TRUE(b->lighted());
    EXPECT_TRUE(As<Shader3D>(MaterialOf(model, 3))->lighted()) << "no \"shader\": lights on";
    EXPECT_EQ(a->depthCompare(), CompareMode::Always);
    // Material 2 has a "shader" object without "depthCompare", so this is the default and not a
    // value from the container.
    EXPECT_EQ(b->depthCompare(), CompareMode::LessEqual);
    ASSERT_TRUE(a->filter<ColorFilter>());
    EXPECT_EQ(a->filter<ColorFilter>(), b->filter<ColorFilter>()) << "one filter object for both materials";
    EXPECT_EQ(a->filter<ColorFilter>()->alpha(), 0.25) << "a parameter the filter lacks is skipped, the next applied";
}

// Drawn, the stages give the look their levels say: a blue map at level 60 over red shows 40 % red; a green surface at
// opacity 50 shows half green, half the sky behind it.
class ContainerMaterialsDrawTest : public test::PresentationFixture {};

TEST_F(ContainerMaterialsDrawTest, ADiffuseMapBelowFullLevelAndAnOpacityShowTheirShares) {
    const auto unlit = [] {
        // An empty "shader" object is enough to switch the lights off, so the pixels depend on the
        // colours and levels alone. "twoSided" makes the squares show whichever way their corners
        // wind.
        return Value::MakeMap({{"shader", Value::MakeMap({})}, {"twoSided", true}});
    };
    Value halfPainted = unlit();
    halfPainted.set("id", 1);
    halfPainted.set("name", "half_painted");
    halfPainted.set("diffuse", Value::MakeMap({{"map", 0}, {"level", 60}, {"color", ColourEntry(255, 0, 0)}}));
    Value glass = unlit();
    glass.set("id", 2);
    glass.set("name", "glass");
    glass.set("diffuse", Value::MakeMap({{"color", ColourEntry(0, 255, 0)}}));
    glass.set("opacity", 50);

    ContainerBuilder builder;
    builder.image("blue.imageC", 4, 4, 0xFF0000FF);
    // Two squares side by side, each two triangles, facing the camera.
    std::vector<float> square;
    const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (const auto& corner : corners) {
        // Position, then the normal (0, 0, -1), then the texture coordinates, with v running down
        // while y runs up: corner (1, 1) gives position (12, 12, 0) and coordinates (1, 0), corner
        // (-1, -1) gives (-12, -12, 0) and (0, 1).
        const float vertex[test::CONTAINER_FLOATS_PER_VERTEX] = {corner[0] * 12,      corner[1] * 12,     0, 0, 0, -1,
                                                                 (corner[0] + 1) / 2, (1 - corner[1]) / 2};
        square.insert(square.end(), std::begin(vertex), std::end(vertex));
    }
    builder.vertexValues("square", square);
    Value::List meshes;
    for (int32_t id = 1; id <= 2; ++id) {
        Value mesh = MeshEntry(100 + id, "m" + std::to_string(id), 1);
        mesh.set("materials", id);
        // The last three numbers are the position. The squares are 24 wide, so at x -15 and 15
        // they cover -27 to -3 and 3 to 27 and do not overlap; each can be sampled at its centre.
        mesh.set("transform", Numbers({1, 0, 0, 0, 1, 0, 0, 0, 1, id == 1 ? -15.0 : 15.0, 0, 0}));
        meshes.push_back(mesh);
    }
    const Value tree =
        Value::MakeMap({{"maps", Value::MakeMap({{"map", Value::MakeMap({{"id", 0}, {"source", "blue.imageC"}})}})},
                        {"materials", Value::MakeMap({{"material", Value::MakeList({halfPainted, glass})}})},
                        {"surfaces", SurfaceEntry(1, "square")},
                        {"nodes", Value::MakeMap({{"node", Value(meshes)}})}});
    const Ref<Pivot3D> model = Build(builder.finish(tree));
    scene->addChild(model);
    const GpuPixels pixels = draw();
    save("materials_levels");
    // Projects a point on the x axis to the screen and compares the pixel there with the wanted
    // colour, red, green and blue apart, so that a difference in one channel cannot hide in the
    // whole number.
    const auto expect = [&](double x, uint32_t wanted, const char* what) {
        Vec3 at;
        camera->project(Vec3(x, 0, 0), at);
        const uint32_t shown = Rgb(pixels, static_cast<int32_t>(at.x), static_cast<int32_t>(at.y));
        for (const int shift : {16, 8, 0}) {
            EXPECT_NEAR(static_cast<int>((shown >> shift) & 0xFF), static_cast<int>((wanted >> shift) & 0xFF),
                        COLOR_TOLERANCE)
                << what << ": " << std::hex << shown;
        }
    };
    // Red keeps 0.4 of 255, which is 102 or 0x66, and blue gets 0.6 of 255, which is 153 or 0x99.
    expect(-15, 0x660099, "a blue map at level 60 over red");
    // Half green over the sky (140, 204, 255).
    expect(15, (70u << 16) | (230u << 8) | 128u, "green at opacity 50");
    model->dispose();
}

TEST(ContainerMaterialsTest, ChannelsWithoutWhatTheyNeedFailTheBuild) {
    struct Row {
        const char* what;
        Value material;
    };
    // The standard maps have the ids 0 and 1, so 2 is the first number past the end. In the first
    // row the map exists, and what fails is level 60 with no colour to show through.
    const Row rows[] = {
        {"a diffuse map below full level without a colour",
         Value::MakeMap({{"id", 1}, {"name", "x"}, {"diffuse", Value::MakeMap({{"map", 0}, {"level", 60}})}})},
        {"a diffuse map past the end of the maps",
         Value::MakeMap({{"id", 1}, {"name", "x"}, {"diffuse", Value::MakeMap({{"map", 2}})}})},
        {"a specular map past the end of the maps",
         Value::MakeMap({{"id", 1}, {"name", "x"}, {"specular", Value::MakeMap({{"map", 5}, {"level", 50}})}})},
        {"a reflection without its texture",
         Value::MakeMap({{"id", 1}, {"name", "x"}, {"reflection", Value::MakeMap({{"map", 8}, {"level", 50}})}})},
    };
    for (const Row& row : rows) {
        EXPECT_THROW(Build(ContainerOf(Value::MakeList({row.material}))), DecodeError) << row.what;
    }
}

}  // namespace
}  // namespace tl
