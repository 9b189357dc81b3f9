/*
 * Writes small model containers in memory, loads them and checks the surfaces, vertex buffers and
 * records that come out. A test adds vertex records to a ContainerBuilder, describes surfaces,
 * nodes and modifiers in a Value tree, and passes the bytes from finish to Build; meshes are then
 * looked up by node name. Surface sources must match the names of vertex records, and nodes refer
 * to surfaces by id, so ids and names have to agree across the tree. The record test also reads a
 * deflated stream directly through ZKM3ByteData, without a tree. Tests share no state, since
 * builders are local to them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ContainerBuilder.h"
#include "base/DecodeError.h"
#include "client/game/components/models/ZKM3ByteData.h"
#include "engine3d/Collider.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"

namespace tl {
namespace {

using test::Build;
using test::ContainerBuilder;
using test::MeshEntry;
using test::SurfaceEntry;

// The counts sit on both sides of what 16-bit indices can address: 65538 vertices (21846
// triangles) must be cut, while 65535 (21845 triangles) stay in one surface.
TEST(ContainerSurfacesTest, ASurfaceAboveTheVertexLimitSplitsIntoPiecesThatFitIt) {
    ContainerBuilder builder;
    builder.vertices("big", 65538);
    builder.vertices("small", 65535 / 3 * 3);
    // Sections given as single entries and as lists build alike.
    const Value tree = Value::MakeMap({
        {"surfaces",
         Value::MakeMap({{"surface", Value::MakeList({SurfaceEntry(1, "big"), SurfaceEntry(2, "small")})},
                         {"instanceOf", Value::MakeMap({{"id", 3}, {"surface", 2}, {"numTriangles", -1}})}})},
        {"nodes",
         Value::MakeMap({{"node", Value::MakeList({MeshEntry(10, "big_mesh", 1), MeshEntry(11, "small_mesh", 2),
                                                   MeshEntry(12, "again", 3)})}})},
    });
    Ref<Pivot3D> model = Build(builder.finish(tree));
    Ref<Mesh3D> big = As<Mesh3D>(model->getChildByName("big_mesh"));
    ASSERT_TRUE(big);
    ASSERT_EQ(big->surfaces.size(), 2u);
    // The cut falls between triangles: 65529 is 21843 whole triangles and the remaining 9 are 3
    // more, which together give back the 65538 vertices written.
    EXPECT_EQ(big->surfaces[0]->numVertices(), 65529);
    EXPECT_EQ(big->surfaces[1]->numVertices(), 9);
    // The piece takes its name from the vertex source "big", not from the node "big_mesh".
    EXPECT_EQ(big->surfaces[0]->name, "big_split");
    for (const Ref<Surface3D>& piece : big->surfaces) {
        // With no corners merged in this data, a piece has one index per vertex; a different count
        // would mean triangles lost or repeated by the cut.
        EXPECT_EQ(static_cast<int32_t>(piece->indexData()->size()), piece->numVertices());
    }
    Ref<Mesh3D> small = As<Mesh3D>(model->getChildByName("small_mesh"));
    ASSERT_EQ(small->surfaces.size(), 1u);
    EXPECT_EQ(small->surfaces[0]->numVertices(), 65535);
    Ref<Mesh3D> again = As<Mesh3D>(model->getChildByName("again"));
    // The instance was given numTriangles -1, which stands for the whole surface, here 65535 / 3 =
    // 21845 triangles.
    EXPECT_EQ(again->surfaces[0]->drawnTriangles(), 65535 / 3);
    // Compares the buffer handles rather than the floats, so an equal copy would fail.
    EXPECT_EQ(again->surfaces[0]->vertexData(0), small->surfaces[0]->vertexData(0)) << "an instance shares vertices";
}

// A quad as a container holds it, each triangle with corners of its own, and a third triangle whose corner has a
// normal of -0 where its twin's is 0. The corners alike to the bit are shared once the model loads; the triangles,
// their order, an instance's range and the mesh collider built from them stay as they were.
TEST(ContainerSurfacesTest, CornersAlikeToTheBitAreSharedAndEveryTriangleKeepsItsCorners) {
    // One vertex is eight floats: position at 0 to 2, normal at 3 to 5, texture coordinates at 6
    // and 7. Only x, z and the normal's x vary, so two corners differ to the bit only through
    // these arguments.
    const auto Corner = [](float x, float z, float normalX) {
        return std::vector<float>{x, 0, z, normalX, 1, 0, x / 2, z / 2};
    };
    const std::vector<std::vector<float>> corners = {
        Corner(0, 0, 0), Corner(0, 1, 0),     Corner(1, 1, 0),  // the quad's first half
        Corner(0, 0, 0), Corner(1, 1, 0),     Corner(1, 0, 0),  // its second, two corners repeated
        Corner(1, 0, 0), Corner(1, 1, -0.0F), Corner(2, 0, 0),  // one repeated, one only alike
    };
    std::vector<float> values;
    for (const std::vector<float>& corner : corners) {
        values.insert(values.end(), corner.begin(), corner.end());
    }
    ContainerBuilder builder;
    builder.vertexValues("s", values);
    // The collider takes its triangles from node 10, the same mesh whose corners get merged, so it
    // would show any index left pointing at a corner's old place.
    const Value collider = Value::MakeMap(
        {{"modifier",
          Value::MakeMap(
              {{"id", 20}, {"type", "collider"}, {"target", 10}, {"shape", Collider::SHAPE_MESH}, {"mesh", 10}})}});
    const Value tree = Value::MakeMap({
        {"surfaces",
         Value::MakeMap(
             {{"surface", SurfaceEntry(1, "s")},
              {"instanceOf", Value::MakeMap({{"id", 2}, {"surface", 1}, {"firstIndex", 3}, {"numTriangles", 1}})}})},
        {"nodes", Value::MakeMap({{"node", Value::MakeList({MeshEntry(10, "quad", 1), MeshEntry(11, "half", 2)})}})},
        {"modifiers", collider},
    });
    Ref<Pivot3D> model = Build(builder.finish(tree));
    Ref<Mesh3D> quad = As<Mesh3D>(model->getChildByName("quad"));
    ASSERT_TRUE(quad);
    const Surface3D& surface = *quad->surfaces[0];
    // Of nine corners, those at 3, 4 and 6 repeat 0, 2 and 5, leaving six. Corner 7 matches corner
    // 2 numerically but keeps its own vertex because its normal holds -0.
    EXPECT_EQ(surface.numVertices(), 6) << "three corners repeat to the bit; the one with -0 is not among them";
    const std::vector<float>& shared = *surface.vertexData(0);
    const std::vector<uint16_t>& triangles = *surface.indexData();
    ASSERT_EQ(triangles.size(), corners.size());
    const size_t stride = test::CONTAINER_FLOATS_PER_VERTEX;
    for (size_t index = 0; index < corners.size(); ++index) {
        // Follows the index to the merged vertex and compares bytes, because == treats 0 and -0 as
        // equal and would accept corner 7 merged into corner 2.
        EXPECT_EQ(std::memcmp(&shared[triangles[index] * stride], corners[index].data(), stride * sizeof(float)), 0)
            << "corner " << index;
    }
    Ref<Mesh3D> half = As<Mesh3D>(model->getChildByName("half"));
    EXPECT_EQ(half->surfaces[0]->vertexData(0), surface.vertexData(0)) << "an instance shares the shared vertices";
    // Merging shrinks the vertices but leaves nine indices in their order, so firstIndex 3 still
    // selects the quad's second triangle, indices 3 to 5.
    EXPECT_EQ(half->surfaces[0]->firstIndex, 3);
    EXPECT_EQ(half->surfaces[0]->drawnTriangles(), 1);

    Ref<MeshCollider> mesh = As<MeshCollider>(quad->collider());
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->indices().size(), corners.size());
    for (size_t index = 0; index < corners.size(); ++index) {
        // Goes through the collider's own indices, so the check holds whatever order its vertices
        // are stored in.
        const Vec3& point = mesh->localVertices()[static_cast<size_t>(mesh->indices()[index])];
        EXPECT_EQ(point, Vec3(corners[index][0], corners[index][1], corners[index][2])) << "collider corner " << index;
    }
}

TEST(ContainerSurfacesTest, CountsAndReferencesThatDoNotFitTheTreeAreRefused) {
    struct Row {
        const char* what;
        Value surface;
        int32_t vertices;
    };
    // Rows declare surface 1, which mesh 10 uses, so the reference itself resolves and the refusal
    // comes from the row's defect. The second row pairs two inputs with one format; the last names
    // a source that has no record.
    const Row rows[] = {
        {"a format of five floats",
         Value::MakeMap({{"id", 1},
                         {"source", "s"},
                         {"inputs", Value::MakeList({"POSITION"})},
                         {"formats", Value::MakeList({"float5"})}}),
         3},
        {"inputs without formats",
         Value::MakeMap({{"id", 1},
                         {"source", "s"},
                         {"inputs", Value::MakeList({"POSITION", "NORMAL"})},
                         {"formats", Value::MakeList({"float3"})}}),
         3},
        {"a repeated input",
         Value::MakeMap({{"id", 1},
                         {"source", "s"},
                         {"inputs", Value::MakeList({"POSITION", "POSITION"})},
                         {"formats", Value::MakeList({"float3", "float3"})}}),
         3},
        {"no vertex record", SurfaceEntry(1, "missing"), 3},
    };
    for (const Row& row : rows) {
        // A new builder per row keeps the records of one container out of the next.
        ContainerBuilder builder;
        builder.vertices("s", row.vertices);
        const Value tree = Value::MakeMap({{"surfaces", row.surface}, {"nodes", MeshEntry(10, "m", 1)}});
        EXPECT_THROW(Build(builder.finish(tree)), DecodeError) << row.what;
    }
    ContainerBuilder builder;
    builder.vertices("s", 3);
    // The surface here is valid; only the mesh's reference is wrong, asking for surface 7 when 1
    // is the sole id.
    const Value tree = Value::MakeMap({{"surfaces", SurfaceEntry(1, "s")}, {"nodes", MeshEntry(10, "m", 7)}});
    EXPECT_THROW(Build(builder.finish(tree)), DecodeError) << "a mesh of a surface that does not exist";
}

// Records are told apart by type and name, whatever their order; records of no known type and empty ones are stepped
// over without losing the records around them.
TEST(ContainerRecordsTest, RecordsAreKeptByTypeAndNameInAnyOrderAndUnknownOnesAreSkipped) {
    // The name "s.vertex" is used under several types on purpose: vertex data, bin, the null type
    // and the unknown 42. Only the type keeps them apart.
    ContainerBuilder builder;
    builder.record(ZKM3ByteData::PROPERTY_JSON_C, "main.jsonC", Bytes{9});
    builder.record(ZKM3ByteData::PROPERTY_VERTEX, "s.vertex", Bytes{1});
    builder.record(ZKM3ByteData::PROPERTY_NULL, "s.vertex", Bytes{7, 7});
    builder.record(42, "s.vertex", Bytes{8});
    builder.record(ZKM3ByteData::PROPERTY_VERTEX, "s.vertex", Bytes{2, 2});
    builder.record(ZKM3ByteData::PROPERTY_BIN, "s.vertex", Bytes{});
    builder.record(ZKM3ByteData::PROPERTY_VERTEX, "t.vertex", Bytes{3});
    // The accented letter takes two bytes in UTF-8, so this name has 16 characters but 17 bytes,
    // and the lookup below must match it byte for byte.
    builder.record(ZKM3ByteData::PROPERTY_ANIMATION, "h\xc3\xa9lice.animation", Bytes{4});
    ByteArray file(ZlibDeflate(builder.stream));
    const ZKM3ByteData data(file);
    ASSERT_TRUE(data.vertex && data.bin && data.animations && data.main);
    EXPECT_FALSE(data.textures) << "a type without records has a map";
    EXPECT_EQ(data.vertex->size(), 2u);
    EXPECT_EQ(data.vertex->at("s.vertex").bytes(), (Bytes{2, 2})) << "the later record of a name is not the one kept";
    EXPECT_EQ(data.vertex->at("t.vertex").bytes(), (Bytes{3}));
    // An empty record still leaves an entry under its name, with length 0, so it can be told from
    // an absent one.
    EXPECT_EQ(data.bin->at("s.vertex").length(), 0u);
    EXPECT_EQ(data.animations->count("h\xc3\xa9lice.animation"), 1u);
    EXPECT_EQ(data.main->bytes(), (Bytes{9}));

    // The main record first builds the model that it builds last.
    const Value tree = Value::MakeMap(
        {{"surfaces", SurfaceEntry(1, "s")}, {"nodes", Value::MakeMap({{"node", MeshEntry(2, "part", 1)}})}});
    ContainerBuilder mainLast;
    mainLast.vertices("s", 6);
    ContainerBuilder mainFirst;
    // Written by hand because finish would add the main record after the others. The tree goes
    // under "km3", is encoded as AMF3 and deflated by itself, then deflated again with the whole
    // stream.
    mainFirst.record(ZKM3ByteData::PROPERTY_JSON_C, "main.jsonC",
                     ZlibDeflate(EncodeAmf3(Value::MakeMap({{"km3", tree}}))));
    // The vertices follow the tree that names them, so the model builds only if surfaces are
    // resolved after the records have been read.
    mainFirst.vertices("s", 6);
    for (const Ref<Pivot3D>& model : {Build(mainLast.finish(tree)), Build(ZlibDeflate(mainFirst.stream))}) {
        Ref<Mesh3D> part = As<Mesh3D>(model->getChildByName("part"));
        ASSERT_TRUE(part);
        EXPECT_EQ(part->surfaces[0]->numVertices(), 6);
    }
}

}  // namespace
}  // namespace tl
