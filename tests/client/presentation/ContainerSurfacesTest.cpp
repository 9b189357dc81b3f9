#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/Amf3.h"
#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "base/Zlib.h"
#include "client/game/components/models/ZKM3Loader.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"

namespace tl {
namespace {

constexpr int32_t FLOATS_PER_VERTEX = 8;

/// A container written record by record, as the compiler writes one, around a scene tree.
struct ContainerBuilder {
    Bytes stream;

    void record(int8_t type, const std::string& name, const Bytes& payload) {
        ByteArray out;
        out.writeByte(type);
        out.writeUTF(name);
        out.writeInt(static_cast<int32_t>(payload.size()));
        out.writeBytes(payload);
        stream.insert(stream.end(), out.bytes().begin(), out.bytes().end());
    }
    void vertices(const std::string& source, int32_t count) {
        std::vector<float> values(static_cast<size_t>(count) * FLOATS_PER_VERTEX, 0.5F);
        Bytes payload(values.size() * 4);
        std::memcpy(payload.data(), values.data(), payload.size());
        record(0, source + ".vertex", payload);
    }
    Bytes finish(const Value& tree) {
        record(4, "main.jsonC", ZlibDeflate(EncodeAmf3(Value::MakeMap({{"km3", tree}}))));
        return ZlibDeflate(stream);
    }
};

Value Numbers(std::initializer_list<double> numbers) {
    Value::List list;
    for (double number : numbers) {
        list.emplace_back(number);
    }
    return Value(list);
}

Value Identity() {
    return Numbers({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
}

Value SurfaceEntry(int32_t id, const std::string& source) {
    return Value::MakeMap({{"id", id},
                           {"source", source},
                           {"inputs", Value::MakeList({"POSITION", "NORMAL", "UV0"})},
                           {"formats", Value::MakeList({"float3", "float3", "float2"})}});
}

Value MeshEntry(int32_t id, const std::string& name, int32_t surface) {
    return Value::MakeMap({{"id", id},
                           {"name", name},
                           {"type", "mesh"},
                           {"visible", true},
                           {"transform", Identity()},
                           {"surfaces", surface},
                           {"center", Numbers({0, 0, 0})},
                           {"min", Numbers({0, 0, 0})},
                           {"max", Numbers({1, 1, 1})}});
}

Ref<Pivot3D> Build(Bytes file) {
    auto loader = New<ZKM3Loader>(std::string("test/surfaces.3d"));
    ByteArray bytes(std::move(file));
    loader->loadBytesFrom3DFormat(bytes);
    return loader;
}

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
    EXPECT_EQ(big->surfaces[0]->numVertices(), 65529);
    EXPECT_EQ(big->surfaces[1]->numVertices(), 9);
    EXPECT_EQ(big->surfaces[0]->name, "big_split");
    for (const Ref<Surface3D>& piece : big->surfaces) {
        EXPECT_EQ(static_cast<int32_t>(piece->indexData()->size()), piece->numVertices());
    }
    Ref<Mesh3D> small = As<Mesh3D>(model->getChildByName("small_mesh"));
    ASSERT_EQ(small->surfaces.size(), 1u);
    EXPECT_EQ(small->surfaces[0]->numVertices(), 65535);
    Ref<Mesh3D> again = As<Mesh3D>(model->getChildByName("again"));
    EXPECT_EQ(again->surfaces[0]->drawnTriangles(), 65535 / 3);
    EXPECT_EQ(again->surfaces[0]->vertexData(0), small->surfaces[0]->vertexData(0)) << "an instance shares vertices";
}

TEST(ContainerSurfacesTest, CountsAndReferencesThatDoNotFitTheTreeAreRefused) {
    struct Row {
        const char* what;
        Value surface;
        int32_t vertices;
    };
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
        ContainerBuilder builder;
        builder.vertices("s", row.vertices);
        const Value tree = Value::MakeMap({{"surfaces", row.surface}, {"nodes", MeshEntry(10, "m", 1)}});
        EXPECT_THROW(Build(builder.finish(tree)), DecodeError) << row.what;
    }
    ContainerBuilder builder;
    builder.vertices("s", 3);
    const Value tree = Value::MakeMap({{"surfaces", SurfaceEntry(1, "s")}, {"nodes", MeshEntry(10, "m", 7)}});
    EXPECT_THROW(Build(builder.finish(tree)), DecodeError) << "a mesh of a surface that does not exist";
}

}  // namespace
}  // namespace tl
