#include "SceneRenderFixture.h"

#include "engine3d/Surface3D.h"
#include "engine3d/materials/RenderState.h"
#include "support/CountedAllocations.h"

namespace tl {
namespace {

constexpr int32_t MESH_COUNT = 1000;
constexpr int32_t GRID_SIDE = 40;
constexpr int32_t WARM_FRAMES = 3;

/// Draws the scene with its camera from the render phase, as the application's render hook does.
class RenderingListener final : public IScene3DListener {
public:
    explicit RenderingListener(Scene3D& scene) : mScene(scene) {}
    void onRender() override { mScene.render(); }
    void onUpdate() override {}

private:
    Scene3D& mScene;
};

class SteadyFrameTest : public test::SceneRenderFixture {
protected:
    /// A thousand cubes in a wall of 40 by 25 in front of the camera, of two materials; with `shared` they are
    /// clones of one cube and share its surface.
    void buildWall(bool shared) {
        stage = New<Stage>(VIEW_SIZE, VIEW_SIZE);
        scene->setStage(stage);
        scene->registerListener(New<RenderingListener>(*scene));
        const Ref<Material3D> materials[2] = {Flat(0xFF8000), Shader3D::SolidColor(0x2080FF)};
        auto original = New<Cube3D>("cube", 1.5, 1.5, 1.5, 1, materials[0]);
        for (int32_t index = 0; index < MESH_COUNT; ++index) {
            Ref<Mesh3D> cube = shared ? As<Mesh3D>(original->clone()) : New<Cube3D>("cube", 1.5, 1.5, 1.5, 1);
            if (!shared) {
                cube->surfaces[0]->material = materials[index % 2];
            }
            cube->setPosition((index % GRID_SIDE) * 2.0 - GRID_SIDE, (index / GRID_SIDE) * 2.0 - 25, 60);
            cube->rotateY(index);
            scene->addChild(cube);
        }
        for (int32_t frame = 0; frame < WARM_FRAMES; ++frame) {
            scene->onEnterFrame(16);
        }
    }

    Ref<Stage> stage;
};

TEST_F(SteadyFrameTest, ASteadyFrameOfAThousandMeshesAllocatesNothing) {
    buildWall(false);
    EXPECT_EQ(scene->drawnMeshes(), MESH_COUNT);
    const int64_t before = test::CountedAllocations();
    scene->onEnterFrame(16);
    EXPECT_EQ(test::CountedAllocations() - before, 0);
    test::SaveShownScreen("engine3d_thousand_meshes", *context->drawToBitmap());
}

TEST_F(SteadyFrameTest, StateIsSetOncePerChangeNotPerMesh) {
    // Shared geometry and one material: the frame's state calls do not grow with the number of meshes; each mesh
    // costs its world matrix only.
    buildWall(true);
    const Ref<RenderState>& state = scene->renderState();
    state->resetCounters();
    scene->onEnterFrame(16);
    EXPECT_EQ(state->drawCalls(), MESH_COUNT);
    EXPECT_LT(state->stateCalls(), 32);
    EXPECT_LT(state->constantCalls(), MESH_COUNT + 16);
}

TEST_F(SteadyFrameTest, DistinctBuffersAreBoundOnceEach) {
    // Own buffers per mesh: three attributes to bind per mesh, and the two materials' programs once each.
    buildWall(false);
    const Ref<RenderState>& state = scene->renderState();
    state->resetCounters();
    scene->onEnterFrame(16);
    const int64_t perMesh = 3;
    EXPECT_LE(state->stateCalls(), MESH_COUNT * perMesh + 2 * MESH_COUNT + 16);
    EXPECT_GE(state->stateCalls(), MESH_COUNT * perMesh);
}

}  // namespace
}  // namespace tl
