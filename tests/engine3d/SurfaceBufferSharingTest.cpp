/*
 * Checks that cloned surfaces draw from one vertex and one index buffer, by comparing uploaded
 * bytes, live buffer counts and pixels. Each test sets up a red wall, clones its surface and
 * draws, mostly through drawCountingUploads. Buffers come into being at a draw, so a test that
 * counts them takes its starting number before the first one. A surface leaves the sharing when it
 * gets vertices of its own or is disposed, and the buffers go with the last share or when the
 * scene releases its surfaces.
 */
#include <memory>
#include <string>
#include <vector>

#include "SceneRenderFixture.h"
#include "engine3d/Mesh3D.h"

namespace tl::test {

namespace {

constexpr uint32_t RED = 0xFF0000;
constexpr uint32_t GREEN = 0x00FF00;
constexpr uint32_t BLUE = 0x0000FF;
constexpr double WALL_DISTANCE = 50;
constexpr double WALL_SIDE = 16;
// More than a wall's side, so neighbours do not overlap: the middle wall spans -8 to 8 and the
// right one 12 to 28, a gap of 4.
constexpr double WALL_OFFSET = 20;
/// Pixels of the 64 x 64 view in the middle of a wall at -WALL_OFFSET, at 0 and at +WALL_OFFSET along x.
constexpr int32_t LEFT_X = 12;
constexpr int32_t MIDDLE_X = 32;
constexpr int32_t RIGHT_X = 52;
constexpr int32_t ROW = 32;

class SurfaceBufferSharingTest : public SceneRenderFixture {
protected:
    /// A mesh drawing a clone of `surface` in its own material, placed beside the original.
    Ref<Mesh3D> copyOf(const Ref<Surface3D>& surface, uint32_t color, double x) {
        auto mesh = New<Mesh3D>("copy");
        Ref<Surface3D> copy = surface->clone();
        // Set on the clone alone; the original keeps its own material although both draw from the
        // same buffers.
        copy->material = Flat(color);
        mesh->addSurface(copy);
        mesh->setPosition(x, 0, WALL_DISTANCE);
        scene->addChild(mesh);
        return mesh;
    }

    /// Draws a frame and gives what it uploaded, in bytes.
    int64_t drawCountingUploads() {
        draw();
        // Closes the frame, so that the counts read next are those of the draw just made. Anything
        // drawn earlier without a present would be counted with it.
        context->present();
        return context->presentedFrameCounts().uploadedBytes;
    }

    // The cost of uploading one surface once: 4 vertices of 8 floats and 6 indices would make 128
    // + 12 = 140 bytes. Both arrays must be set, as they are dereferenced unchecked.
    static size_t BytesOf(const Surface3D& surface) {
        return surface.vertexData()->size() * sizeof(float) + surface.indexData()->size() * sizeof(uint16_t);
    }
};

}  // namespace

TEST_F(SurfaceBufferSharingTest, ClonesDrawTheirOwnMaterialsFromBuffersUploadedOnce) {
    const Ref<Plane3D> original = wall(WALL_DISTANCE, WALL_SIDE, Flat(RED));
    // Refers into the mesh's own list, which therefore must not change while the reference is in
    // use.
    const Ref<Surface3D>& surface = original->surfaces.front();
    const Ref<Mesh3D> left = copyOf(surface, GREEN, -WALL_OFFSET);
    const Ref<Mesh3D> right = copyOf(surface, BLUE, WALL_OFFSET);
    const int32_t buffersBefore = context->liveObjects().buffers;

    const int64_t uploaded = drawCountingUploads();
    const GpuPixels pixels = context->drawToPixels();

    ExpectColor(pixels, MIDDLE_X, ROW, RED, "the original");
    ExpectColor(pixels, LEFT_X, ROW, GREEN, "the first clone");
    ExpectColor(pixels, RIGHT_X, ROW, BLUE, "the second clone");
    // Separate buffers for the three surfaces would make this three times as much.
    EXPECT_EQ(static_cast<int64_t>(BytesOf(*surface)), uploaded) << "the three copies uploaded the vertices once";
    EXPECT_EQ(buffersBefore + 2, context->liveObjects().buffers) << "one vertex and one index buffer for all";
    EXPECT_EQ(surface->vertexBuffer(), left->surfaces.front()->vertexBuffer());
    EXPECT_EQ(surface->indexBuffer(), right->surfaces.front()->indexBuffer());
    EXPECT_EQ(0, drawCountingUploads()) << "a second frame uploads nothing";
    // Listed on the GPU under the surface that owns them, so that a rise in the buffers says whose they are.
    const std::string owner =
        "surface " + surface->name + " of " + std::to_string(surface->numVertices()) + " vertices";
    EXPECT_EQ(1, context->liveObjectsByLabel()["GpuVertexBuffer " + owner]);
    EXPECT_EQ(1, context->liveObjectsByLabel()["GpuIndexBuffer " + owner]);
}

TEST_F(SurfaceBufferSharingTest, AClonesMaterialChangeKeepsTheSharedBuffers) {
    const Ref<Plane3D> original = wall(WALL_DISTANCE, WALL_SIDE, Flat(RED));
    const Ref<Mesh3D> copy = copyOf(original->surfaces.front(), GREEN, WALL_OFFSET);
    // Gets the first upload out of the way, so that the next count shows only what the material
    // change costs.
    drawCountingUploads();

    copy->surfaces.front()->material = Flat(BLUE);

    EXPECT_EQ(0, drawCountingUploads());
    const GpuPixels pixels = context->drawToPixels();
    ExpectColor(pixels, MIDDLE_X, ROW, RED, "the original");
    ExpectColor(pixels, RIGHT_X, ROW, BLUE, "the clone in its new material");
}

TEST_F(SurfaceBufferSharingTest, ACloneGivenVerticesOfItsOwnUploadsThemAndTheOthersKeepTheirs) {
    const Ref<Plane3D> original = wall(WALL_DISTANCE, WALL_SIDE, Flat(RED));
    const Ref<Surface3D>& surface = original->surfaces.front();
    // Placed exactly where the original is, so that only the clone's vertices, not its mesh, can
    // set the two apart later.
    const Ref<Mesh3D> copy = copyOf(surface, GREEN, 0);
    const Ref<Surface3D>& cloned = copy->surfaces.front();
    drawCountingUploads();

    // The clone's vertices move a wall's offset to the left; the original's arrays stay as they were.
    auto moved = std::make_shared<std::vector<float>>(*surface->vertexData());
    // The offset counts floats, so the loop starts at the first vertex's x and steps a whole
    // vertex at a time. Only x changes; y, z and the other attributes stay.
    const VertexElement* position = cloned->element(VertexAttribute::Position);
    for (size_t start = position->offset; start < moved->size(); start += cloned->sizePerVertex()) {
        (*moved)[start] -= static_cast<float>(WALL_OFFSET);
    }
    // Hands over a new array instead of editing the old one, which the original still uses.
    cloned->setVertexData(moved);

    // There were only two shares, so the clone's leaving ends the sharing for the original as
    // well, before anything is drawn.
    EXPECT_FALSE(surface->sharesBuffers());
    // The indices are uploaded again although they did not change, because the clone gave up both
    // shared buffers.
    EXPECT_EQ(static_cast<int64_t>(BytesOf(*cloned)), drawCountingUploads()) << "the clone's vertices and indices";
    EXPECT_NE(surface->vertexBuffer(), cloned->vertexBuffer());
    const GpuPixels pixels = context->drawToPixels();
    ExpectColor(pixels, MIDDLE_X, ROW, RED, "the original where it was");
    ExpectColor(pixels, LEFT_X, ROW, GREEN, "the clone where its own vertices lie");
}

TEST_F(SurfaceBufferSharingTest, TheSharedBuffersGoWithTheLastShareAndComeBackAfterALoss) {
    const Ref<Plane3D> original = wall(WALL_DISTANCE, WALL_SIDE, Flat(RED));
    // Holds a reference of its own, unlike the tests that refer into the mesh's list.
    const Ref<Surface3D> surface = original->surfaces.front();
    const Ref<Mesh3D> copy = copyOf(surface, GREEN, WALL_OFFSET);
    const int32_t buffersBefore = context->liveObjects().buffers;
    drawCountingUploads();

    const GpuPixels restored = drawAcrossLoss("shared_surface_buffers");
    ExpectColor(restored, MIDDLE_X, ROW, RED, "the original after the loss");
    ExpectColor(restored, RIGHT_X, ROW, GREEN, "the clone after the loss");
    EXPECT_EQ(surface->vertexBuffer(), copy->surfaces.front()->vertexBuffer()) << "still shared after the loss";
    // Ends the frame drawn across the loss, so that its uploads are not counted with the next
    // draw's.
    context->present();

    // A copy that leaves gives back only its share: the one still drawn keeps the buffers and uploads nothing.
    scene->removeChild(copy);
    copy->dispose();
    EXPECT_TRUE(surface->isUploaded());
    EXPECT_EQ(0, drawCountingUploads());
    ExpectColor(context->drawToPixels(), MIDDLE_X, ROW, RED, "the original once the clone has gone");

    // Gives up the only share left now that the clone is disposed, so the count falls back to what
    // it was before the first draw.
    surface->download();
    EXPECT_EQ(buffersBefore, context->liveObjects().buffers) << "the last share released the buffers";
}

TEST_F(SurfaceBufferSharingTest, ReleasingTheScenesSurfacesReleasesBuffersSharedWithCopiesItNeverDrew) {
    const Ref<Plane3D> original = wall(WALL_DISTANCE, WALL_SIDE, Flat(RED));
    // A model kept for later copies, as a resource cache keeps one, shares the buffers but is never drawn.
    const Ref<Surface3D> kept = original->surfaces.front()->clone();
    const int32_t buffersBefore = context->liveObjects().buffers;
    drawCountingUploads();
    // Without the two buffers in place, the return to the starting count below would prove
    // nothing.
    ASSERT_EQ(buffersBefore + 2, context->liveObjects().buffers);

    // Has to reach the buffers through the drawn surface, as `kept` belongs to no mesh in the
    // scene.
    scene->releaseSurfaces();

    EXPECT_EQ(buffersBefore, context->liveObjects().buffers);
    EXPECT_FALSE(kept->isUploaded());
    // One surface's worth of bytes, though two surfaces share the result.
    EXPECT_EQ(static_cast<int64_t>(BytesOf(*kept)), drawCountingUploads()) << "the next draw builds them again";
    EXPECT_TRUE(kept->isUploaded()) << "the copy kept for later shares what the drawn one built";
}

}  // namespace tl::test
