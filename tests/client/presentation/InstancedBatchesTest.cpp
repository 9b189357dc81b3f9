/*
 * Checks that many instances of one mesh draw in a few grouped calls and still look like their
 * source. The first tests build a batch straight from a mesh and read back its copies per group
 * and its base colour. The fixture tests go through a MeshBatchesCollection: a view mesh is
 * registered, its batch is fetched by view id and, where drawing matters, pooled instances are
 * added and Update runs before the draw, because Update settles which instances are visible. The
 * fixture holds the collection, so that it is disposed after a test whatever the outcome.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "PresentationFixture.h"
#include "base/Numbers.h"
#include "client/constants/RendererConstants.h"
#include "client/game/components/meshes/EntityMesh.h"
#include "client/game/components/meshes/EntityMeshBatch3D.h"
#include "client/game/components/meshes/MeshBatchConfiguration.h"
#include "client/game/components/meshes/MeshBatchesCollection.h"
#include "client/utils/pools/GlobalPool.h"
#include "engine3d/Surface3D.h"
#include "engine3d/materials/RenderState.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/materials/ShaderFilters.h"
#include "engine3d/primitives/Primitives3D.h"
#include "support/CountedAllocations.h"

namespace tl::test {
namespace {

/// A mesh of one surface with a given number of vertices and indices (the values do not matter).
Ref<Mesh3D> MeshOfSize(int32_t vertices, int32_t indices) {
    auto surface = New<Surface3D>("block");
    surface->addVertexFormat(VertexAttribute::Position, 3);
    // Three floats a vertex: 24 vertices need 72 zeros. Only the counts reach the result under
    // test.
    surface->setVertexData(std::make_shared<std::vector<float>>(static_cast<size_t>(vertices) * 3, 0.0F));
    surface->setIndexData(std::make_shared<std::vector<uint16_t>>(static_cast<size_t>(indices), 0));
    auto mesh = New<Mesh3D>("source");
    mesh->addSurface(surface);
    return mesh;
}

TEST(InstancedBatchesTest, ASurfaceHoldsAsManyCopiesAsFitTheVertexAndIndexLimits) {
    struct Row {
        int32_t vertices;
        int32_t indices;
        int32_t copies;
    };
    // The smallest of three limits decides. 24 vertices and 36 indices would fit far more often,
    // but a group stops at 20 copies. With 4000 vertices, 16 copies make 64000, and a seventeenth
    // would make 68000, more than 16-bit indices can address. With 40000 indices, 13 copies make
    // 520000 and a fourteenth is refused, although 1400 vertices would be few. A mesh of 65535
    // vertices fits once, and one of 70000 not at all, which gives 0 rather than an error.
    const Row rows[] = {{24, 36, 20}, {4000, 6000, 16}, {100, 40000, 13}, {65535, 3, 1}, {70000, 3, 0}};
    for (const Row& row : rows) {
        auto batch = New<EntityMeshBatch3D>();
        batch->InitFromMesh(MeshOfSize(row.vertices, row.indices));
        EXPECT_EQ(batch->copiesOf(0), row.copies) << row.vertices << " vertices, " << row.indices << " indices";
        batch->dispose();
    }
}

// A model's opacity is a layer of its own, after its colour: the batch takes both.
TEST(InstancedBatchesTest, TheBatchTakesTheSourcesColourAndItsOpacityLayer) {
    struct Row {
        const char* what;
        std::vector<Ref<ColorFilter>> layers;
        std::array<float, 4> color;
    };
    // 0x336699 is 51, 102 and 153 of 255, hence 0.2, 0.4 and 0.6. Alphas multiply across the
    // layers, so the last row gives 0.5 * 0.8 = 0.4, and the order of colour and opacity does not
    // matter. A white opacity layer leaves the colour as it was.
    const std::vector<Row> rows = {
        {"a colour", {New<ColorFilter>(0x336699, 1)}, {0.2F, 0.4F, 0.6F, 1}},
        {"a colour and an opacity",
         {New<ColorFilter>(0x336699, 1), New<ColorFilter>(0xFFFFFF, 0.4, ColorFilter::Blend::Alpha)},
         {0.2F, 0.4F, 0.6F, 0.4F}},
        {"an opacity alone", {New<ColorFilter>(0xFFFFFF, 0.5, ColorFilter::Blend::Alpha)}, {1, 1, 1, 0.5F}},
        {"an opacity before a colour of its own alpha",
         {New<ColorFilter>(0xFFFFFF, 0.5, ColorFilter::Blend::Alpha), New<ColorFilter>(0x336699, 0.8)},
         {0.2F, 0.4F, 0.6F, 0.4F}},
    };
    for (const Row& row : rows) {
        auto material = New<Shader3D>("source");
        for (const Ref<ColorFilter>& layer : row.layers) {
            material->addFilter(layer);
        }
        auto cube = New<Cube3D>("cube", 6, 6, 6, 1, material);
        auto batch = New<EntityMeshBatch3D>();
        batch->InitFromMesh(cube);
        const std::span<const float> color = batch->material()->param("base_color");
        // The loop below indexes four channels of a span, which checks no bounds, so a wrong size
        // has to end the test here.
        ASSERT_EQ(color.size(), 4U) << row.what;
        for (size_t channel = 0; channel < 4; ++channel) {
            EXPECT_NEAR(color[channel], row.color[channel], 1e-6) << row.what << ", channel " << channel;
        }
        batch->dispose();
    }
}

class InstancedBatchesDrawTest : public PresentationFixture {
protected:
    // Makes the collection that TearDown disposes, so a test calls this once at most. The batch is
    // fetched by the view id "toy_cube", not by the mesh id "cube" that CreateBatch was given.
    Ref<EntityMeshBatch3D> cubeBatch(const Ref<MeshBatchConfiguration>& configuration) {
        collection = New<MeshBatchesCollection>(scene, RendererConstants::KORVANE_LAYER_MESH_RENDER_BATCHES);
        auto cube = New<Cube3D>("cube", 6, 6, 6, 1, Shader3D::SolidColor(0xFFB030));
        collection->CreateBatch("cube", configuration);
        collection->AddViewMesh(nullptr, "toy_cube", cube, configuration);
        return collection->GetBatch("toy_cube");
    }

    /// Instances on a grid of 9 columns in front of the camera, each turned a little.
    std::vector<Ref<EntityMesh>> grid(const Ref<EntityMeshBatch3D>& batch, int32_t count) {
        std::vector<Ref<EntityMesh>> instances;
        for (int32_t index = 0; index < count; ++index) {
            Ref<EntityMesh> instance =
                As<EntityMesh>(GlobalPool::EntityMesh().instantiate(ClassOf<Object>::Of<EntityMesh>()));
            // The integer division gives the row: index 0 lies at (-56, -28, 40) and index 44, the
            // last of 45, at (56, 28, 40). A step of 14 between cubes of 6 keeps their centres
            // apart on the screen.
            instance->SetPosition((index % 9 - 4) * 14.0, (index / 9 - 2) * 14.0, 40);
            // A turn about y as a quaternion, close to unit length: 0.04 + 0.9604 = 1.0004.
            instance->pRotY = 0.2;
            instance->pRotW = 0.98;
            // Dividing by 2.0 keeps the fraction, so red runs through 0, 0.5 and 1 while blue
            // falls from 1 to 0 in steps of a quarter. Neighbours differ, and a colour given to
            // the wrong instance would change the picture.
            instance->pColorR = (index % 3) / 2.0;
            instance->pColorG = 0.6;
            instance->pColorB = 1 - (index % 5) / 4.0;
            batch->AddInstance(instance);
            instances.push_back(instance);
        }
        return instances;
    }

    void TearDown() override {
        // Tests that make no collection leave this null. The batches go first, while the scene and
        // context of the base fixture still exist.
        if (collection) {
            collection->Dispose();
        }
        PresentationFixture::TearDown();
    }

    Ref<MeshBatchesCollection> collection;
};

TEST_F(InstancedBatchesDrawTest, FortyFiveInstancesDrawInGroupsOfTwentyTwentyAndFive) {
    Ref<EntityMeshBatch3D> batch = cubeBatch(MeshBatchConfiguration::Get()->WithColor(true));
    grid(batch, 45);
    batch->Update(0, 16);
    // The render state's counter keeps running, so the draws of this frame are the difference from
    // here.
    const int64_t before = scene->renderState()->drawCalls();
    const GpuPixels pixels = draw();
    save("batch_45_instances");
    EXPECT_EQ(batch->lastDrawCalls(), 3);
    EXPECT_EQ(scene->renderState()->drawCalls() - before, 3);
    // Every instance of the grid shows, the last ones of the third group too.
    int32_t covered = 0;
    // Repeats the positions that grid() gave out and looks at the pixel where each centre lands; a
    // change to the spacing there has to be made here too.
    for (int32_t row = 0; row < 5; ++row) {
        for (int32_t column = 0; column < 9; ++column) {
            Vec3 screen;
            camera->project(Vec3((column - 4) * 14.0, (row - 2) * 14.0, 40), screen);
            covered += IsCovered(pixels, ToInt32(screen.x), ToInt32(screen.y)) ? 1 : 0;
        }
    }
    EXPECT_EQ(covered, 45);
}

TEST_F(InstancedBatchesDrawTest, TheCopiesLiveOnTheGpuAloneAndComeBackFromTheSourceAfterALostContext) {
    Ref<EntityMeshBatch3D> batch = cubeBatch(MeshBatchConfiguration::Get()->WithColor(true));
    grid(batch, 25);
    batch->Update(0, 16);
    // A reference to the batch's own surface, good for as long as the batch is held. The counts
    // are taken before the first draw, because that draw uploads the arrays and drops them.
    const Surface3D& batched = *batch->surfaces[0];
    const int32_t vertices = batched.numVertices(0);
    const int32_t indices = batched.numIndices();
    const GpuPixels before = draw();
    EXPECT_FALSE(batched.vertexData(0)) << "the copies are let go once uploaded";
    EXPECT_FALSE(batched.indexData());
    EXPECT_EQ(batched.numVertices(0), vertices) << "their counts stay";
    EXPECT_EQ(batched.numIndices(), indices);

    // With the arrays gone, the surface has nothing of its own to upload again, so equal pixels
    // show that the copies were rebuilt from the source mesh. The back buffer is configured again
    // before drawing into it.
    context->forceLoss();
    ASSERT_TRUE(context->restore());
    context->configureBackBuffer(VIEW_WIDTH, VIEW_HEIGHT);
    const GpuPixels after = draw();
    save("batch_after_lost_context");
    EXPECT_EQ(after.rgba, before.rgba) << "the batch draws as before the loss";
    EXPECT_EQ(batch->lastDrawCalls(), 2);
    EXPECT_FALSE(batched.vertexData(0)) << "the copies made again are let go again";
}

TEST_F(InstancedBatchesDrawTest, InstancesOutOfViewTakeNoPlaceInAGroup) {
    Ref<EntityMeshBatch3D> batch = cubeBatch(MeshBatchConfiguration::Get());
    std::vector<Ref<EntityMesh>> instances = grid(batch, 25);
    // Ten of the 25 go behind the camera. The 15 left fit one group, while 25 would take two, so a
    // single draw call shows that hidden instances are skipped before the grouping.
    for (int32_t index = 0; index < 10; ++index) {
        instances[static_cast<size_t>(index)]->SetPosition(0, 0, -500);
    }
    // The camera's view is known once it has drawn.
    draw();
    batch->Update(0, 16);
    draw();
    EXPECT_EQ(batch->lastDrawCalls(), 1);

    // An owner that checks no camera keeps the visibility it set.
    instances[0]->pCheckCamera = false;
    instances[0]->pVisible = true;
    batch->Update(0, 16);
    EXPECT_TRUE(instances[0]->pVisible);
}

// Each surface of a batch walks the instances afresh: 25 visible instances on two surfaces draw 20 and 5 on each.
TEST_F(InstancedBatchesDrawTest, EverySurfaceOfABatchDrawsTheInstancesInGroupsOfItsOwn) {
    collection = New<MeshBatchesCollection>(scene, RendererConstants::KORVANE_LAYER_MESH_RENDER_BATCHES);
    auto cube = New<Cube3D>("cube", 6, 6, 6, 1, Shader3D::SolidColor(0x30B0FF));
    auto twoSurfaces = New<Mesh3D>("two");
    twoSurfaces->addSurface(cube->surfaces.front());
    // The clone gives the mesh a second surface object, rather than the same one listed twice.
    twoSurfaces->addSurface(cube->surfaces.front()->clone());
    collection->AddViewMesh(nullptr, "two_surfaces", twoSurfaces, MeshBatchConfiguration::Get());
    Ref<EntityMeshBatch3D> batch = collection->GetBatch("two_surfaces");
    grid(batch, 25);
    batch->Update(0, 16);
    draw();
    EXPECT_EQ(batch->lastDrawCalls(), 4);
}

// The camera test of an instance takes its culling radius times its scale; billboards of one frame share one reading
// of the camera's turn, however the camera moves between their updates.
TEST_F(InstancedBatchesDrawTest, TheCullingRadiusScalesAndBillboardsReadTheCameraOnceAFrame) {
    // The camera has to draw once before the visibility tests below can rely on its view.
    draw();
    auto near = New<EntityMesh>();
    // Seven units behind the camera: a sphere of 10 reaches into the view, one of 5 does not.
    near->SetPosition(0, 0, -107);
    near->Update(0, 16);
    EXPECT_TRUE(near->pVisible);
    // pPosW is the instance's scale: 10 * 0.5 = 5 falls short of the 7 units to the camera.
    near->pPosW = 0.5;
    near->Update(0, 16);
    EXPECT_FALSE(near->pVisible);

    auto first = New<BillboardMesh>();
    auto second = New<BillboardMesh>();
    first->Update(1000, 16);
    // The camera turns between two updates that carry the same time of 1000, so equal rotations
    // mean that the second billboard took the reading made for the first.
    camera->setRotation(0, 90, 0);
    second->Update(1000, 16);
    EXPECT_EQ(second->pRotY, first->pRotY);
    EXPECT_EQ(second->pRotW, first->pRotW);
    second->Update(1017, 16);
    EXPECT_NE(second->pRotY, first->pRotY) << "a new frame reads the turned camera";
}

TEST_F(InstancedBatchesDrawTest, TheFirstRequestForAViewIdFixesItsOptions) {
    // No scene is needed, as the techniques can be read without drawing. The two ids take their
    // options in opposite order, so neither "colour wins" nor "the last one wins" would pass.
    collection = New<MeshBatchesCollection>(nullptr, RendererConstants::KORVANE_LAYER_MESH_RENDER_BATCHES);
    auto cube = New<Cube3D>("cube", 6, 6, 6);
    collection->AddViewMesh(nullptr, "coloured", cube, MeshBatchConfiguration::Get()->WithColor(true));
    collection->AddViewMesh(nullptr, "coloured", cube, MeshBatchConfiguration::DEFAULT());
    collection->AddViewMesh(nullptr, "plain", cube, MeshBatchConfiguration::DEFAULT());
    collection->AddViewMesh(nullptr, "plain", cube, MeshBatchConfiguration::Get()->WithColor(true));
    EXPECT_EQ(collection->GetBatch("coloured")->material()->technique(), "main_with_color");
    EXPECT_EQ(collection->GetBatch("plain")->material()->technique(), "main");
    // Both options at once give the colour technique.
    collection->AddViewMesh(nullptr, "both", cube, MeshBatchConfiguration::Get()->WithColor(true)->WithRimColor(true));
    EXPECT_EQ(collection->GetBatch("both")->material()->technique(), "main_with_color");
}

TEST_F(InstancedBatchesDrawTest, InstancesAreHeldOnceAndComeBackFromThePoolAsNew) {
    Ref<EntityMeshBatch3D> batch = cubeBatch(MeshBatchConfiguration::Get());
    Ref<EntityMesh> instance = grid(batch, 1).front();
    batch->AddInstance(instance);
    EXPECT_EQ(batch->activeEntities(), 1);
    // A stranger to the batch and an index past its one instance both give null and leave the
    // batch as it is.
    EXPECT_EQ(batch->RemoveInstance(New<EntityMesh>()), nullptr);
    EXPECT_EQ(batch->RemoveInstanceByIndex(3), nullptr);
    // The mesh id is set so that its clearing can be seen. The other values already differ from a
    // new instance's: grid() left x at -56, the rotation's w at 0.98 and red at 0.
    instance->pMeshId = "toy_cube";
    batch->Clean(true);
    EXPECT_EQ(batch->activeEntities(), 0);
    EXPECT_FALSE(instance->pInUse);
    EXPECT_FALSE(instance->pMeshId.has_value());
    EXPECT_EQ(instance->pPosX, 0);
    EXPECT_EQ(instance->pRotW, 1);
    EXPECT_EQ(instance->pColorR, 1);
}

TEST_F(InstancedBatchesDrawTest, ASteadyFrameOfBatchesAllocatesNothing) {
    Ref<EntityMeshBatch3D> batch = cubeBatch(MeshBatchConfiguration::Get()->WithColor(true));
    grid(batch, 45);
    // The first frames may allocate, for uploads and buffers that grow to their size; the count
    // starts after them.
    for (int32_t frame = 0; frame < 3; ++frame) {
        collection->Update(frame * 16.0, 16);
        draw();
    }
    const int64_t before = CountedAllocations();
    for (int32_t frame = 3; frame < 6; ++frame) {
        collection->Update(frame * 16.0, 16);
        // Renders directly instead of through draw(), whose returned pixels would need memory of
        // their own. The frame times go on from the warm-up, so the batches see an ordinary next
        // frame.
        scene->render(camera);
    }
    EXPECT_EQ(CountedAllocations() - before, 0);
}

}  // namespace
}  // namespace tl::test
