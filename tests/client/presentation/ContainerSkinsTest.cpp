#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "ContainerBuilder.h"
#include "client/game/components/models/ZKM3ByteData.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/skin/SkinModifier.h"

namespace tl {
namespace {

using test::Build;
using test::ContainerBuilder;
using test::Identity;
using test::MeshEntry;
using test::Numbers;

constexpr int32_t SKINNED_FLOATS_PER_VERTEX = 16;
constexpr int32_t FIRST_BONE_ID = 100;
constexpr int32_t SKIN_INDEX_STRIDE = 3;

Value Ids(int32_t first, int32_t count) {
    Value::List ids;
    for (int32_t id = first; id < first + count; ++id) {
        ids.emplace_back(id);
    }
    return Value(std::move(ids));
}

/// Adds to a skinned model's container before it is finished: records, and keys of the bone nodes and the tree.
using ContainerExtras = std::function<void(ContainerBuilder&, Value::List& boneNodes, Value::Map& tree)>;

/// A container being written, and its scene tree.
struct SkinnedContainer {
    ContainerBuilder builder;
    Value::Map tree;
};

/// The tree of a skinned mesh "body" (node 10) of `triangles` triangles under `bones` bones: triangle t lies at x = t
/// and follows, with its whole weight, the bone at `slotOf(t)` of its surface's bone list.
SkinnedContainer SkinnedTree(int32_t bones, int32_t triangles, const std::function<int32_t(int32_t)>& slotOf,
                             std::optional<Value> surfaces = std::nullopt, const ContainerExtras& extras = {}) {
    std::vector<float> values;
    for (int32_t triangle = 0; triangle < triangles; ++triangle) {
        const float x = static_cast<float>(triangle);
        const float corners[3][3] = {{x, 0, 0}, {x, 1, 0}, {x, 0, 1}};
        for (const auto& corner : corners) {
            const float vertex[SKINNED_FLOATS_PER_VERTEX] = {corner[0],
                                                             corner[1],
                                                             corner[2],
                                                             0,
                                                             0,
                                                             -1,
                                                             0,
                                                             0,
                                                             1,
                                                             0,
                                                             0,
                                                             0,
                                                             static_cast<float>(SKIN_INDEX_STRIDE * slotOf(triangle)),
                                                             0,
                                                             0,
                                                             0};
            values.insert(values.end(), std::begin(vertex), std::end(vertex));
        }
    }
    SkinnedContainer container;
    ContainerBuilder& builder = container.builder;
    builder.vertexValues("body", values);
    Value::List boneNodes;
    for (int32_t bone = 0; bone < bones; ++bone) {
        boneNodes.push_back(Value::MakeMap({{"id", FIRST_BONE_ID + bone},
                                            {"name", "bone" + std::to_string(bone)},
                                            {"type", "helper"},
                                            {"visible", true},
                                            {"transform", Identity()}}));
    }
    Value::Map& tree = container.tree;
    if (extras) {
        extras(builder, boneNodes, tree);
    }
    const Value skeleton = Value::MakeMap({{"id", 99},
                                           {"name", "skeleton"},
                                           {"type", "helper"},
                                           {"visible", true},
                                           {"transform", Identity()},
                                           {"node", Value(std::move(boneNodes))}});
    Value skin = Value::MakeMap(
        {{"id", 50}, {"type", "skin"}, {"target", 10}, {"bones", Ids(FIRST_BONE_ID, bones)}, {"modifierSurfaces", 1}});
    if (surfaces) {
        skin.set("surfaces", *surfaces);
    }
    const Value surface =
        Value::MakeMap({{"id", 1},
                        {"source", "body"},
                        {"inputs", Value::MakeList({"POSITION", "NORMAL", "UV0", "SKIN_WEIGHTS", "SKIN_INDICES"})},
                        {"formats", Value::MakeList({"float3", "float3", "float2", "float4", "float4"})}});
    tree.set("surfaces", surface);
    tree.set("modifiers", Value::MakeMap({{"modifier", skin}}));
    tree.set("nodes", Value::MakeMap({{"node", Value::MakeList({skeleton, MeshEntry(10, "body", 1)})}}));
    return container;
}

Ref<Pivot3D> BuildModel(SkinnedContainer& container) {
    return Build(container.builder.finish(Value(std::move(container.tree))));
}

/// The skinned mesh of `SkinnedTree`, built.
Ref<Mesh3D> SkinnedBody(int32_t bones, int32_t triangles, const std::function<int32_t(int32_t)>& slotOf,
                        std::optional<Value> surfaces = std::nullopt, const ContainerExtras& extras = {}) {
    SkinnedContainer container = SkinnedTree(bones, triangles, slotOf, std::move(surfaces), extras);
    return As<Mesh3D>(BuildModel(container)->getChildByName("body"));
}

/// The bone, as an index into the skin's bones, that each triangle of a surface follows.
std::vector<std::pair<int32_t, int32_t>> BoneOfEachTriangle(const Mesh3D& mesh, size_t surfaceIndex) {
    const Surface3D& surface = *mesh.surfaces[surfaceIndex];
    const std::vector<int32_t>& list = mesh.skin()->surfaceBones(static_cast<int32_t>(surfaceIndex));
    const VertexElement* position = surface.element(VertexAttribute::Position);
    const VertexElement* indices = surface.element(VertexAttribute::SkinIndices);
    const std::vector<float>& data = *surface.vertexData(0);
    const auto perVertex = static_cast<size_t>(surface.sizePerVertex(0));
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const uint16_t vertex : *surface.indexData()) {
        const size_t at = vertex * perVertex;
        const auto triangle = static_cast<int32_t>(data[at + static_cast<size_t>(position->offset)]);
        const auto slot = static_cast<size_t>(data[at + static_cast<size_t>(indices->offset)]);
        out.emplace_back(triangle, slot < list.size() ? list[slot] : -1);
    }
    return out;
}

// Without lists of their own, the surfaces of a skin of more bones than a draw takes are cut into surfaces of at most
// 34 bones, each with its list; every triangle still follows its own bone.
TEST(ContainerSkinsTest, ASkinOfMoreBonesThanADrawTakesSplitsItsSurfacesIntoPiecesOfAtMost34) {
    struct Row {
        const char* what;
        int32_t bones;
        std::vector<size_t> listSizes;
    };
    const Row rows[] = {
        {"40 bones", 40, {34, 6}},
        {"34 bones", 34, {34}},
        {"80 bones", 80, {34, 34, 12}},
    };
    for (const Row& row : rows) {
        const Ref<Mesh3D> body = SkinnedBody(row.bones, row.bones, [](int32_t triangle) { return triangle; });
        ASSERT_TRUE(body && body->skin()) << row.what;
        ASSERT_EQ(body->surfaces.size(), row.listSizes.size()) << row.what;
        int32_t triangles = 0;
        for (size_t index = 0; index < body->surfaces.size(); ++index) {
            EXPECT_EQ(body->skin()->surfaceBones(static_cast<int32_t>(index)).size(), row.listSizes[index])
                << row.what << ", surface " << index;
            for (const auto& [triangle, bone] : BoneOfEachTriangle(*body, index)) {
                EXPECT_EQ(bone, triangle) << row.what << ": triangle " << triangle << " follows another bone";
            }
            triangles += body->surfaces[index]->drawnTriangles();
        }
        EXPECT_EQ(triangles, row.bones) << row.what << ": every triangle is kept once";
    }
}

// A skin's surfaces with lists of their own are never split, and a list of one bone index is a list of one.
TEST(ContainerSkinsTest, SurfacesWithListsOfTheirOwnKeepThemAndAreNotSplit) {
    const Value three = Value::MakeMap({{"surface", Value::MakeMap({{"data", Numbers({37, 38, 39})}})}});
    const Ref<Mesh3D> body = SkinnedBody(
        40, 3, [](int32_t triangle) { return triangle; }, three);
    ASSERT_EQ(body->surfaces.size(), 1u);
    EXPECT_EQ(body->skin()->surfaceBones(0), (std::vector<int32_t>{37, 38, 39}));
    EXPECT_EQ(BoneOfEachTriangle(*body, 0).back().second, 39);

    const Value one = Value::MakeMap({{"surface", Value::MakeMap({{"data", 5}})}});
    const Ref<Mesh3D> single = SkinnedBody(
        40, 2, [](int32_t) { return 0; }, one);
    EXPECT_EQ(single->skin()->surfaceBones(0), (std::vector<int32_t>{5}));

    // Without "surfaces", a skin that fits keeps one list of every bone in order.
    const Ref<Mesh3D> plain = SkinnedBody(3, 3, [](int32_t triangle) { return triangle; });
    EXPECT_EQ(plain->skin()->surfaceBones(0), (std::vector<int32_t>{0, 1, 2}));
}

// A second target whose surface is the skin source gets no stream of its own; one whose surface is another surface of
// as many vertices takes the source's weights and indices beside its own vertices.
TEST(ContainerSkinsTest, ATargetOfAnotherSurfaceTakesItsSkinSourcesWeightsAndIndices) {
    SkinnedContainer container = SkinnedTree(3, 3, [](int32_t triangle) { return triangle; });
    container.builder.vertices("shell", 9);
    Value::Map& tree = container.tree;
    tree.set("surfaces", Value::MakeList({tree.get("surfaces"), test::SurfaceEntry(2, "shell")}));
    Value::List nodes = tree.get("nodes").get("node").asList();
    nodes.push_back(MeshEntry(11, "shell", 2));
    nodes.push_back(MeshEntry(12, "twin", 1));
    tree.set("nodes", Value::MakeMap({{"node", Value(std::move(nodes))}}));
    Value skin = tree.get("modifiers").get("modifier");
    skin.set("target", Numbers({10, 11, 12}));
    tree.set("modifiers", Value::MakeMap({{"modifier", skin}}));
    const Ref<Pivot3D> model = BuildModel(container);

    const Ref<Mesh3D> body = As<Mesh3D>(model->getChildByName("body"));
    const Ref<Mesh3D> twin = As<Mesh3D>(model->getChildByName("twin"));
    const Ref<Mesh3D> shell = As<Mesh3D>(model->getChildByName("shell"));
    ASSERT_TRUE(body && twin && shell);
    EXPECT_EQ(twin->surfaces.front()->vertexData(0), body->surfaces.front()->vertexData(0)) << "an instance shares";
    EXPECT_FALSE(twin->surfaces.front()->vertexData(1));
    const Surface3D& taken = *shell->surfaces.front();
    const VertexElement* indices = taken.element(VertexAttribute::SkinIndices);
    ASSERT_TRUE(indices && taken.element(VertexAttribute::SkinWeights));
    EXPECT_EQ(indices->stream, 1);
    const Surface3D& source = *body->surfaces.front();
    const VertexElement* sourceIndices = source.element(VertexAttribute::SkinIndices);
    for (int32_t vertex = 0; vertex < 9; ++vertex) {
        const float shown =
            (*taken.vertexData(1))[static_cast<size_t>(vertex * taken.sizePerVertex(1) + indices->offset)];
        const float wanted =
            (*source.vertexData(0))[static_cast<size_t>(vertex * source.sizePerVertex(0) + sourceIndices->offset)];
        EXPECT_EQ(shown, wanted) << "vertex " << vertex;
    }
    EXPECT_EQ(shell->skin(), body->skin());
}

/// Frames of one pose, `count` times, as an animation record holds them.
Bytes FramesRecord(int32_t count) {
    ByteArray out;
    for (int32_t frame = 0; frame < count; ++frame) {
        for (const float number : {1.0F, 0.0F, 0.0F, 0.0F, 0.0F, 1.0F, 0.0F, 0.0F, 0.0F, 0.0F, 1.0F, 0.0F}) {
            out.writeFloat(number);
        }
    }
    return out.bytes();
}

// Every track below the skeleton's root, bones or not, runs as long as the longest; shorter ones hold their last
// frame, and the skin counts that many frames.
TEST(ContainerSkinsTest, TracksBelowTheSkeletonRootRunAsLongAsTheLongest) {
    const ContainerExtras extras = [](ContainerBuilder& builder, Value::List& boneNodes, Value::Map& tree) {
        builder.record(ZKM3ByteData::PROPERTY_ANIMATION, "skin_even_bone.animation", FramesRecord(2));
        builder.record(ZKM3ByteData::PROPERTY_ANIMATION, "skin_even_tip.animation", FramesRecord(5));
        tree.set("animations",
                 Value::MakeMap(
                     {{"animation",
                       Value::MakeList(
                           {Value::MakeMap({{"id", 7}, {"source", "skin_even_bone"}, {"format", "float3x4"}}),
                            Value::MakeMap({{"id", 8}, {"source", "skin_even_tip"}, {"format", "float3x4"}})})}}));
        boneNodes[1].set("animation", 7);
        // A node hanging below a bone, with a longer track than any bone's.
        boneNodes[0].set("node", Value::MakeMap({{"id", 90},
                                                 {"name", "tip"},
                                                 {"type", "helper"},
                                                 {"visible", true},
                                                 {"animation", 8},
                                                 {"transform", Identity()}}));
    };
    const Ref<Mesh3D> body = SkinnedBody(
        3, 3, [](int32_t triangle) { return triangle; }, std::nullopt, extras);
    EXPECT_EQ(body->skin()->totalFrames(), 5);
    EXPECT_EQ(body->skin()->bones()[1]->frames.size(), 5u);
    EXPECT_TRUE(body->skin()->bones()[0]->frames.empty()) << "a node without a track keeps none";
    EXPECT_EQ(body->frames.size(), 5u) << "the mesh follows the skin's frame count";
}

}  // namespace
}  // namespace tl
