/*
 * Checks how the node entries of a container become lights, shapes, colliders, helpers and meshes,
 * and how sections beside the nodes feed them. Most tests write entries with NodeEntry or
 * MeshEntry, build the container, look a node up by name and read its settings back. Entries refer
 * to one another by id: a shape to its splines, a mesh to its surface, material and modifiers, a
 * modifier to its target node. The last test loads several containers into one scene, whose
 * texture library then carries state from one load to the next.
 */
#include <gtest/gtest.h>

#include "ContainerBuilder.h"
#include "base/DecodeError.h"
#include "engine3d/Collider.h"
#include "engine3d/Light3D.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/materials/CubeTexture3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/primitives/Shape3D.h"

namespace tl {
namespace {

using test::Build;
using test::ContainerBuilder;
using test::Identity;
using test::MeshEntry;
using test::Numbers;
using test::SurfaceEntry;

/// A node entry of a kind, with the keys of its kind added.
Value NodeEntry(int32_t id, const std::string& name, const std::string& type, Value::Map keys = {}) {
    // The common keys are written last and so replace any of the same name among the given keys.
    // "visible" has to be there, because a node without it starts invisible.
    keys.set("id", id);
    keys.set("name", name);
    keys.set("type", type);
    keys.set("visible", true);
    keys.set("transform", Identity());
    return Value(std::move(keys));
}

Ref<Pivot3D> BuildNodes(const Value& nodes, Value::Map sections = {}) {
    // One entry or a list of entries may stand under "node"; the tests use both. The container has
    // no record besides the tree, so nodes that need vertices or pictures have to be built with a
    // ContainerBuilder of their own.
    sections.set("nodes", Value::MakeMap({{"node", nodes}}));
    return Build(ContainerBuilder().finish(Value(std::move(sections))));
}

TEST(ContainerNodesTest, LightsTakeTheirKindColourAndRange) {
    // Two plain lights and two projectors, so that each class has one entry that leaves "class"
    // out and one that sets it against the default. The bulb gives its range by "radius" and
    // "attenuation", the far light by the start and end of its fade.
    const Value nodes = Value::MakeList({
        NodeEntry(1, "bulb", "light",
                  Value::MakeMap({{"color", Numbers({255, 128, 0})},
                                  {"multiplier", 2},
                                  {"radius", 40},
                                  {"attenuation", 0.25},
                                  {"infinite", false}})
                      .asMap()),
        NodeEntry(2, "far", "light",
                  Value::MakeMap({{"class", "directional"},
                                  {"color", Numbers({10, 20, 30})},
                                  {"farAttenEnd", 100},
                                  {"farAttenStart", 80},
                                  {"useFarAtten", true}})
                      .asMap()),
        NodeEntry(3, "sun", "shadowProjector",
                  Value::MakeMap({{"color", Numbers({255, 255, 255})},
                                  {"quality", 1024},
                                  {"cascades", 3},
                                  {"near", 1},
                                  {"far", 500},
                                  {"autoFade", true}})
                      .asMap()),
        NodeEntry(4, "lamp", "shadowProjector",
                  Value::MakeMap({{"class", "point"}, {"color", Numbers({1, 2, 3})}, {"useFarAtten", false}}).asMap()),
    });
    Ref<Pivot3D> model = BuildNodes(nodes);
    Ref<Light3D> bulb = As<Light3D>(model->getChildByName("bulb"));
    ASSERT_TRUE(bulb);
    EXPECT_EQ(bulb->kind(), Light3D::Kind::Point) << "a light is a point light unless its class says otherwise";
    // The colour 255, 128, 0 packs to FF, 80 and 00.
    EXPECT_EQ(bulb->color(), 0xFF8000u);
    EXPECT_EQ(bulb->intensity(), 2);
    EXPECT_EQ(bulb->radius(), 40);
    // The attenuation is the share of the radius over which the light fades: 40 * (1 - 0.25) = 30.
    EXPECT_EQ(bulb->fadeStart(), 30);
    EXPECT_FALSE(bulb->infinite());

    Ref<Light3D> far = As<Light3D>(model->getChildByName("far"));
    EXPECT_EQ(far->kind(), Light3D::Kind::Directional);
    EXPECT_EQ(far->radius(), 100);
    // The same share worked out from the far fade: it runs from 80 to 100, so (100 - 80) / 100 =
    // 0.2, and the radius is the end, 100.
    EXPECT_NEAR(far->attenuation(), 0.2, 1e-12);
    EXPECT_FALSE(far->infinite()) << "the far fade is used";

    Ref<ShadowProjector3D> sun = As<ShadowProjector3D>(model->getChildByName("sun"));
    ASSERT_TRUE(sun);
    EXPECT_EQ(sun->kind(), Light3D::Kind::Directional) << "a projector is directional unless its class says otherwise";
    EXPECT_EQ(sun->shadow.quality, 1024);
    EXPECT_EQ(sun->shadow.cascades, 3);
    EXPECT_EQ(sun->shadow.far, 500);
    EXPECT_TRUE(sun->shadow.autoFade);
    // The copy is checked too, since the shadow settings belong to the projector and not to the
    // plain light and could be lost if only the light were copied.
    Ref<ShadowProjector3D> copy = As<ShadowProjector3D>(sun->clone());
    EXPECT_EQ(copy->shadow.quality, 1024);

    Ref<Light3D> lamp = As<Light3D>(model->getChildByName("lamp"));
    EXPECT_EQ(lamp->kind(), Light3D::Kind::Point);
    EXPECT_TRUE(lamp->infinite()) << "without the far fade the light has no end";
}

TEST(ContainerNodesTest, ShapesDrawTheirSplinesInTheirColour) {
    // Two knots with tangents that bow the curve up between them; a second spline closes on itself.
    const Value splines = Value::MakeMap(
        {{"spline", Value::MakeList({Value::MakeMap({{"id", 1},
                                                     {"stream", Numbers({0, 0, 0, 0, 0, 0, 0, 3, 0,  //
                                                                         9, 0, 0, 0, 3, 0, 0, 0, 0})},
                                                     {"closed", false}}),
                                     Value::MakeMap({{"id", 2},
                                                     {"stream", Numbers(
                                                                    {0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                                                                     1, 0, 0, 0, 0, 0, 0, 0, 0,  //
                                                                     1, 1, 0, 0, 0, 0, 0, 0, 0})},
                                                     {"closed", true}})})}});
    const Value shape =
        NodeEntry(5, "garland", "shape",
                  Value::MakeMap({{"color", Numbers({242, 68, 58})}, {"splines", Numbers({1, 2})}}).asMap());
    Value::Map sections;
    sections.set("splines", splines);
    // The model is let go at the end of this statement; the handle to the shape is what keeps it
    // for the checks.
    Ref<Shape3D> garland = As<Shape3D>(BuildNodes(shape, sections)->getChildByName("garland"));
    ASSERT_TRUE(garland);
    EXPECT_EQ(garland->color(), 0xF2443Au);
    ASSERT_EQ(garland->splines().size(), 2u);
    const Spline3D& bow = garland->splines()[0];
    ASSERT_EQ(bow.knots.size(), 2u);
    EXPECT_EQ(bow.pointAt(0, 0).x, 0);
    // A cubic curve weighs its two inner control points by 3/8 each at the middle. Both stand at y
    // 3 and the ends at y 0, so y is 2 * 3/8 * 3 = 2.25.
    EXPECT_NEAR(bow.pointAt(0, 0.5).y, 2.25, 1e-12) << "the tangents lift the middle";
    EXPECT_NEAR(bow.pointAt(0, 1).x, 9, 1e-12);
    EXPECT_EQ(garland->splines()[1].spanCount(), 3u) << "a closed spline spans back to its start";
    // Two knots left open make 1 span and three closed knots make 3, so 4 spans are cut into
    // STEPS_PER_SPAN lines each.
    EXPECT_EQ(garland->segments().size(), static_cast<size_t>(4 * Shape3D::STEPS_PER_SPAN));
    for (const LineSegment& line : garland->segments()) {
        EXPECT_EQ(line.color, 0xF2443Au);
    }
    Ref<Shape3D> copy = As<Shape3D>(garland->clone());
    EXPECT_EQ(copy->segments().size(), garland->segments().size());
}

TEST(ContainerNodesTest, ARayColliderReachesItsDistance) {
    // The modifier stands apart from the node and finds it through "target", which is the node's
    // id 1. Shape 2 is the one that gives a ray; its length comes from "distance".
    const Value modifiers = Value::MakeMap(
        {{"modifier",
          Value::MakeMap({{"id", 7}, {"type", "collider"}, {"target", 1}, {"shape", 2}, {"distance", 5}})}});
    Value::Map sections;
    sections.set("modifiers", modifiers);
    Ref<Pivot3D> model = BuildNodes(NodeEntry(1, "foot", "helper"), sections);
    Ref<RayCollider> ray = As<RayCollider>(model->getChildByName("foot")->collider());
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray->length(), 5);
    ray->update(0);
    Vec3 origin;
    model->getChildByName("foot")->getPosition(origin, false);
    // The ray points down the y axis. The node has the identity transform, so the origin is at y 0
    // and the end at y -5.
    EXPECT_NEAR(ray->end().y, origin.y - 5, 1e-12) << "from the node's origin";
}

TEST(ContainerNodesTest, ReflectionsFollowTheirTextureKindAndVertexColoursTheirBlend) {
    ContainerBuilder builder;
    builder.vertices("s", 3);
    // The cube picture holds its faces in 3 columns and 2 rows, so 12 by 8 pixels give faces of 4
    // by 4. A size that did not divide into square faces would not suit the "cube" map below.
    builder.image("sky_cube.imageC", 12, 8, 0xFF4080C0);
    builder.image("sky_round.imageC", 8, 4, 0xFF4080C0);
    const Value maps = Value::MakeMap(
        {{"map", Value::MakeList({Value::MakeMap({{"id", 0}, {"source", "sky_cube.imageC"}, {"type", "cube"}}),
                                  Value::MakeMap({{"id", 1}, {"source", "sky_round.imageC"}, {"type", "rgba"}})})}});
    // Filter 4 reads map 0, the cube that material 1 reflects, and asks for wrap 1. It also leaves
    // "enabled" out, while filter 3 sets it, so the two show both outcomes.
    const Value filters = Value::MakeMap(
        {{"filter",
          Value::MakeList(
              {Value::MakeMap({{"id", 3}, {"class", "VertexColorFilter"}, {"blendMode", "overlay"}, {"enabled", true}}),
               Value::MakeMap(
                   {{"id", 4},
                    {"class", "TextureMapFilter"},
                    {"sampler",
                     Value::MakeMap({{"name", "texture"}, {"map", 0}, {"mip", 2}, {"filter", 0}, {"wrap", 1}})}})})}});
    const Value materials = Value::MakeMap(
        {{"material",
          Value::MakeList({
              Value::MakeMap(
                  {{"id", 1}, {"name", "glass"}, {"reflection", Value::MakeMap({{"map", 0}, {"level", 40}})}}),
              Value::MakeMap(
                  {{"id", 2}, {"name", "chrome"}, {"reflection", Value::MakeMap({{"map", 1}, {"level", 60}})}}),
              Value::MakeMap(
                  {{"id", 3}, {"name", "paint"}, {"shader", Value::MakeMap({{"filters", Numbers({3, 4})}})}}),
          })}});
    Value::List meshes;
    for (int32_t material = 1; material <= 3; ++material) {
        // Mesh and material numbers run together: "mesh1" wears glass, "mesh2" chrome and "mesh3"
        // paint.
        Value mesh = MeshEntry(10 + material, "mesh" + std::to_string(material), 1);
        mesh.set("materials", material);
        meshes.push_back(mesh);
    }
    const Value tree = Value::MakeMap({{"maps", maps},
                                       {"filters", filters},
                                       {"materials", materials},
                                       {"surfaces", SurfaceEntry(1, "s")},
                                       {"nodes", Value::MakeMap({{"node", Value(meshes)}})}});
    Ref<Pivot3D> model = Build(builder.finish(tree));
    const auto materialOf = [&](const std::string& mesh) {
        return As<Shader3D>(As<Mesh3D>(model->getChildByName(mesh))->surfaces[0]->material);
    };
    // The reflection entries look alike except for level and map; it is the type of the map,
    // "cube" or "rgba", that decides between this filter and the sphere one below.
    Ref<ReflectionFilter> cube = materialOf("mesh1")->filter<ReflectionFilter>();
    ASSERT_TRUE(cube);
    EXPECT_EQ(cube->blend(), ReflectionBlend::Add);
    // The level is a percentage here as well: 40 becomes 0.4, and 60 on the round one becomes 0.6.
    EXPECT_NEAR(cube->amount(), 0.4, 1e-12);
    EXPECT_EQ(cube->texture->faceSize(), 4);
    EXPECT_EQ(cube->texture->sampling.wrap, TextureSampling::Wrap::Clamp);
    Ref<SphereReflectionFilter> round = materialOf("mesh2")->filter<SphereReflectionFilter>();
    ASSERT_TRUE(round);
    EXPECT_NEAR(round->amount(), 0.6, 1e-12);
    const Ref<Shader3D> paint = materialOf("mesh3");
    EXPECT_EQ(paint->filter<VertexColorFilter>()->blend(), VertexColorFilter::Blend::Overlay);
    EXPECT_TRUE(paint->filter<VertexColorFilter>()->enabled());
    const Ref<TextureMapFilter> off = paint->filter<TextureMapFilter>();
    ASSERT_TRUE(off);
    EXPECT_FALSE(off->enabled()) << "a filter without \"enabled\" is switched off";
    // The enabled state lives on the filter, so a copied material has to carry it over; otherwise
    // the copy would start to draw a stage that the original leaves out.
    EXPECT_FALSE(As<Shader3D>(paint->clone())->filter<TextureMapFilter>()->enabled()) << "and stays so in a copy";
    // The sampler's settings reach the shared texture, but a cube is never made to repeat.
    EXPECT_EQ(off->texture->sampling.mip, TextureSampling::Mip::Linear);
    EXPECT_EQ(off->texture->sampling.filter, TextureSampling::Filter::Nearest);
    EXPECT_EQ(off->texture->sampling.wrap, TextureSampling::Wrap::Clamp);
}

TEST(ContainerNodesTest, NodesWithoutWhatTheirKindNeedsAreRefused) {
    // Four numbers where a knot takes nine, so the stream ends inside its first knot.
    const Value spline = Value::MakeMap({{"spline", Value::MakeMap({{"id", 1}, {"stream", Numbers({0, 0, 0, 1})}})}});
    struct Row {
        const char* what;
        Value node;
        Value::Map sections;
    };
    Value::Map withSpline;
    withSpline.set("splines", spline);
    const Row rows[] = {
        {"a light without a colour", NodeEntry(1, "l", "light", Value::MakeMap({{"radius", 3}}).asMap()), {}},
        {"a projector without a colour", NodeEntry(1, "p", "shadowProjector"), {}},
        {"a shape without a colour", NodeEntry(1, "s", "shape"), {}},
        {"a spline cut short", NodeEntry(1, "s", "shape", Value::MakeMap({{"color", Numbers({1, 2, 3})}}).asMap()),
         withSpline},
    };
    // Each row is built as a container of its own, and BuildNodes takes the sections by value, so
    // adding "nodes" to them leaves the row as it was.
    for (const Row& row : rows) {
        EXPECT_THROW(BuildNodes(row.node, row.sections), DecodeError) << row.what;
    }
}

// A node's own flag, layer and user data are its entry's alone; a mesh takes the bounds its entry gives.
TEST(ContainerNodesTest, NodesKeepTheirOwnVisibilityLayerAndUserDataAndMeshesTheirGivenBounds) {
    // The tree is root (1) with eye (2) and body (4) below it, and lens (3) below eye. The ids
    // matter, since a modifier finds its node by them.
    Value lens = NodeEntry(3, "lens", "helper");
    Value camera = NodeEntry(2, "eye", "camera", Value::MakeMap({{"node", lens}}).asMap());
    Value mesh = test::MeshEntry(4, "body", 1);
    // Both 20 and 21 hold a value for "b", 2 and then 3, so the order of this list decides which
    // one stays.
    mesh.set("modifiers", Numbers({20, 21, 22}));
    mesh.set("radius", 0.5);
    // Without "visible".
    const Value root = Value::MakeMap({{"id", 1},
                                       {"name", "root"},
                                       {"type", "helper"},
                                       {"transform", Identity()},
                                       {"layer", 3},
                                       {"node", Value::MakeList({camera, mesh})}});
    const auto userData = [](int32_t id, Value::List data) {
        return Value::MakeMap({{"id", id}, {"type", "userData"}, {"data", Value(std::move(data))}});
    };
    const auto pair = [](const char* name, double value) {
        return Value::MakeMap({{"name", name}, {"value", value}});
    };
    // Modifier 22 is named by the mesh but targets node 2. The checks below therefore want a
    // collider on "eye" and none on "body".
    const Value modifiers = Value::MakeMap(
        {{"modifier",
          Value::MakeList({userData(20, {pair("a", 1), pair("b", 2)}), userData(21, {pair("b", 3)}),
                           // Named by the mesh, put on the camera node: the naming changes nothing.
                           Value::MakeMap({{"id", 22}, {"type", "collider"}, {"target", 2}, {"shape", 1}})})}});
    ContainerBuilder builder;
    builder.vertices("s", 3);
    Value::Map sections;
    sections.set("surfaces", SurfaceEntry(1, "s"));
    sections.set("modifiers", modifiers);
    sections.set("nodes", Value::MakeMap({{"node", root}}));
    // The bytes are kept in a variable because the same container is loaded twice, first under a
    // visible parent and then under a hidden one.
    const Bytes file = builder.finish(Value(sections));

    const Ref<Pivot3D> model = Build(file);
    const Ref<Pivot3D> top = model->getChildByName("root");
    ASSERT_TRUE(top);
    EXPECT_FALSE(top->visible()) << "a node without \"visible\" starts invisible";
    const Ref<Pivot3D> eye = top->getChildByName("eye");
    // Visible although its parent "root" is not: the flag is the node's own and is read from its
    // own entry.
    EXPECT_TRUE(eye->visible());
    EXPECT_FALSE(As<Mesh3D>(eye)) << "a camera is a plain node";
    EXPECT_TRUE(eye->getChildByName("lens"));
    EXPECT_EQ(top->layer(), 3);
    EXPECT_EQ(eye->layer(), 0) << "a node's layer is not passed on to its children";
    EXPECT_TRUE(eye->collider());
    const Ref<Mesh3D> body = As<Mesh3D>(top->getChildByName("body"));
    ASSERT_TRUE(body);
    EXPECT_EQ(body->userData.get("a").asNumber(), 1);
    EXPECT_EQ(body->userData.get("b").asNumber(), 3) << "the later table's value";
    EXPECT_FALSE(body->collider());
    // The entry's box is 0 to 1 although the vertices reach x 2.
    EXPECT_EQ(body->bounds().max.x, 1);
    EXPECT_EQ(body->bounds().radius, 0.5);

    // Under a parent that is invisible at the time, the top-level nodes start hidden with their whole subtree.
    auto loader = New<ZKM3Loader>(std::string("test/hidden.3d"));
    // Hiding comes before loading, because the nodes take the parent's state at the time they are
    // loaded. The entries of "eye" and "lens" both say visible, so a false result below can only
    // come from the hidden loader.
    loader->hide();
    // With parentheses in place of the braces this line would declare a function that takes a
    // Bytes named file. The inner Bytes makes the copy that the array takes over.
    ByteArray bytes{Bytes(file)};
    loader->loadBytesFrom3DFormat(bytes);
    EXPECT_FALSE(loader->getChildByName("eye")->visible());
    EXPECT_FALSE(loader->getChildByName("lens")->visible());
    loader->dispose();
    model->dispose();
}

// Models of one scene share a picture by its source while they ask for it in the same kind; a model that asks for
// it in another kind gets its own texture, which then stands in the scene's library.
TEST(ContainerNodesTest, ModelsOfOneSceneShareAMapsTextureOnlyInTheKindTheyAskFor) {
    auto scene = New<Scene3D>();
    // Runs one whole load: a fresh container with the same picture, a loader tied to the shared
    // scene, then the loader's disposal. What the checks find afterwards has therefore outlived
    // the model that asked for it. The 12 by 8 picture serves as a flat texture and as a cube with
    // faces of 4.
    const auto load = [&scene](const std::string& source, const std::string& type) {
        ContainerBuilder builder;
        builder.image("sky.imageC", 12, 8, 0xFF4080C0);
        const Value maps = Value::MakeMap({{"map", Value::MakeMap({{"id", 0}, {"source", source}, {"type", type}})}});
        auto loader = New<ZKM3Loader>(std::string("test/sky.3d"), nullptr, scene);
        ByteArray bytes(builder.finish(Value::MakeMap({{"maps", maps}})));
        loader->loadBytesFrom3DFormat(bytes);
        loader->dispose();
    };
    // The order of the loads is the test: each one meets the library as the load before left it.
    load("sky.imageC", "2d");
    // Holding this handle keeps the first texture alive, so a newly decoded one could not turn up
    // at the same address and pass for it.
    const Ref<Texture3D> flat = scene->getTextureByName("sky.imageC");
    ASSERT_TRUE(flat);
    // "2d" and "rgba" count as the same flat kind, so the texture from the first load is handed
    // out again.
    load("sky.imageC", "rgba");
    EXPECT_EQ(scene->getTextureByName("sky.imageC"), flat) << "a second flat map decoded the picture again";
    load("sky.imageC", "cube");
    const Ref<Texture3D> cube = scene->getTextureByName("sky.imageC");
    EXPECT_TRUE(As<CubeTexture3D>(cube)) << "a cube map was given the flat texture of the same picture";
    // The library holds the cube at this point, so asking for a flat map has to replace it once
    // more and not return what stands under the name.
    load("sky.imageC", "2d");
    EXPECT_FALSE(As<CubeTexture3D>(scene->getTextureByName("sky.imageC"))) << "a flat map was given the cube";
    load("", "2d");
    EXPECT_FALSE(scene->getTextureByName("")) << "a map without a picture is not put in the library";
    scene->dispose();
}

}  // namespace
}  // namespace tl
