/*
 * Checks that frames of running effects make no counted allocation once they have warmed up.
 * Catalogue effects, standing free and attached to a moving pivot, run beside a mesh smoke
 * spawner, and one lambda draws and updates them all. Ten frames pass before the counter is read,
 * then sixty more must leave it unchanged.
 */
#include "EffectsTestSupport.h"

#include <cmath>

#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/particles/BaseMeshParticleSpawner.h"
#include "client/game/components/particles/MeshPuffParticles.h"
#include "client/managers/particles/IParticleRenderer.h"
#include "client/managers/particles/MeshParticlesManager.h"
#include "support/CountedAllocations.h"

namespace tl {
namespace {

// The two entries differ in WorldPositions, so both settings are measured.
constexpr const char* STEADY_EFFECTS_JSON = R"({
  "glow": {"Id": "glow", "ViewId": "particle.glow", "Bounds": 40},
  "jet": {"Id": "jet", "ViewId": "particle.jet", "WorldPositions": true}
})";

TEST(EffectsSteadyFrameTest, AFrameOfRunningEffectsAllocatesNothing) {
    test::EffectsWorld world;
    ASSERT_TRUE(world.hasGpu()) << world.gpuError();
    test::EffectsWorld::Catalogue(STEADY_EFFECTS_JSON);
    test::EffectsWorld::LoadedModel("particle.glow", test::EffectsWorld::TwoEmitterModel());
    test::EffectsWorld::LoadedModel("particle.jet", test::EffectsWorld::TwoEmitterModel());
    const Ref<ParticleManager>& particles = ParticleManager::GetInstance();
    auto robot = New<Pivot3D>("robot");
    world.scene()->addChild(robot);
    // Filled before the counting starts, so the vector's own growth stays out of the result.
    std::vector<Ref<IParticleRenderer>> handles;
    for (int32_t index = 0; index < 6; ++index) {
        handles.push_back(particles->SpawnParticleAt(index * 10, 0, 0, "glow", false));
        handles.push_back(particles->SpawnParticleAt(index * 10, 0, 20, "jet", false));
    }
    handles.push_back(particles->SpawnParticleOn(robot, "glow", false));
    auto smoke = New<BaseMeshParticleSpawner>(ClassOf<Object>::Of<SmokeMesh>(), "mesh.cloud");
    smoke->StartOn(robot, 0);
    const Ref<MeshParticlesManager>& meshParticles = MeshParticlesManager::GetInstance();

    double time = 0;
    auto frame = [&]() {
        time += test::EffectsWorld::FRAME_MS;
        world.context()->clear(0, 0, 0, 1);
        world.scene()->render(world.camera());
        particles->Update(time, test::EffectsWorld::FRAME_MS, true);
        KorvaneRendererAlphaList::GetInstance()->Render();
        world.scene()->endFrame();
        meshParticles->Update(time, test::EffectsWorld::FRAME_MS);
        // The pivot swings up to 30 units either way, so the effects attached to it have a new
        // place to follow in each frame.
        robot->setX(std::sin(time * 0.001) * 30);
    };
    for (int32_t warm = 0; warm < 10; ++warm) {
        frame();
    }
    // The counter is a running total, so only the difference counts; setup and warm-up allocations
    // are already in this first reading.
    const int64_t before = test::CountedAllocations();
    for (int32_t steady = 0; steady < 60; ++steady) {
        frame();
    }
    EXPECT_EQ(test::CountedAllocations() - before, 0);
    // Cleaning up comes after the check, so nothing it does can reach the count.
    smoke->Dispose();
    meshParticles->Dispose();
}

}  // namespace
}  // namespace tl
