#include <gtest/gtest.h>

#include "ContainerBuilder.h"
#include "base/DecodeError.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"

namespace tl {
namespace {

using test::Build;
using test::ContainerBuilder;
using test::MeshEntry;
using test::SurfaceEntry;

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
