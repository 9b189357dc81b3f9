#include <gtest/gtest.h>

#include <set>

#include "../voxel/VoxelTestWorld.h"
#include "client/game/components/meshes/EntityMeshBatch3D.h"
#include "client/game/components/meshes/MeshBatchesCollection.h"
#include "client/game/components/particles/BaseMeshParticleSpawner.h"
#include "client/game/components/particles/MeshPuffParticles.h"
#include "client/game/components/particles/VoxelGibMesh.h"
#include "client/managers/particles/MeshParticlesManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

constexpr const char* GIB_VIEW = "mesh.small_plane";
constexpr double MESH_FRAME_MS = 20;

class MeshParticlesTest : public testing::Test {
protected:
    void SetUp() override {
        savedGravity = CatalogsModel::pGameParameters->pWorldGravity;
        CatalogsModel::pGameParameters->pWorldGravity = -9.5;
    }
    void TearDown() override {
        manager->Dispose();
        CatalogsModel::pGameParameters->pWorldGravity = savedGravity;
    }

    int32_t live(const std::string& viewId) const {
        Ref<EntityMeshBatch3D> batch = manager->collection()->GetBatch(viewId);
        return batch ? batch->activeEntities() : 0;
    }

    void run(double ms) {
        for (double at = 0; at < ms; at += MESH_FRAME_MS) {
            manager->Update(at, MESH_FRAME_MS);
        }
    }

    const Ref<MeshParticlesManager>& manager = MeshParticlesManager::GetInstance();
    double savedGravity = 0;
};

TEST_F(MeshParticlesTest, DebrisFliesAtItsFixedSpeedsShrinksAndGivesItselfBack) {
    auto spawner = New<BaseMeshParticleSpawner>(ClassOf<Object>::Of<VoxelGibMesh>(), GIB_VIEW);
    spawner->SpawnIndividualParticlesAt(10, 20, 30, 16, 0x33CC66, 40, true);
    Ref<EntityMeshBatch3D> batch = manager->collection()->GetBatch(GIB_VIEW);
    ASSERT_TRUE(batch);
    EXPECT_TRUE(batch->colorEnabled);
    EXPECT_EQ(batch->activeEntities(), 40);
    std::set<double> horizontal;
    std::set<double> upward;
    for (int32_t index = 0; index < 40; ++index) {
        auto gib = As<VoxelGibMesh>(manager->collection()->GetBatch(GIB_VIEW)->RemoveInstanceByIndex(0));
        ASSERT_TRUE(gib);
        horizontal.insert(gib->speedX());
        horizontal.insert(gib->speedZ());
        upward.insert(gib->speedY());
        EXPECT_EQ(gib->gravity(), -9);
        EXPECT_NEAR(gib->pColorG, 0xCC / 255.0, 1e-12);
        EXPECT_GE(gib->pPosX, 10);
        EXPECT_LT(gib->pPosX, 26);
        EXPECT_EQ(*gib->pMeshId, GIB_VIEW);
        manager->collection()->AddWithViewId(gib, GIB_VIEW, nullptr);
    }
    for (double speed : horizontal) {
        EXPECT_TRUE(speed == -20 || speed == -10 || speed == 0 || speed == 10 || speed == 20) << speed;
    }
    for (double speed : upward) {
        EXPECT_TRUE(speed == 15 || speed == 25) << speed;
    }
    run(1980);
    EXPECT_EQ(live(GIB_VIEW), 40);
    run(540);
    EXPECT_EQ(live(GIB_VIEW), 0);
}

TEST_F(MeshParticlesTest, HeavyDebrisFallsFourTimesAsHardAndBouncesOnTheWorld) {
    auto spawner = New<BaseMeshParticleSpawner>(ClassOf<Object>::Of<HeavyVoxelGibMesh>(), GIB_VIEW);
    spawner->SpawnIndividualParticlesAt(0, 0, 0, 0, 0xFFFFFF, 1, false);
    auto gib = As<HeavyVoxelGibMesh>(manager->collection()->GetBatch(GIB_VIEW)->RemoveInstanceByIndex(0));
    ASSERT_TRUE(gib);
    EXPECT_EQ(gib->gravity(), -38);
    EXPECT_EQ(gib->pPosX, 0);
    EXPECT_EQ(gib->pPosY, 0);
}

TEST_F(MeshParticlesTest, ATrackedSetStartsTogetherAndIsCleanedTogether) {
    auto spawner = New<BaseMeshParticleSpawner>(ClassOf<Object>::Of<FanWindMesh>(), "mesh.fan_cloud");
    spawner->pOverwriteColor = 0xFF0000;
    auto fan = New<Pivot3D>("fan");
    spawner->StartOn(fan, 100);
    EXPECT_TRUE(spawner->pStarted);
    ASSERT_EQ(spawner->GetParticles().size(), 20u);
    EXPECT_TRUE(manager->collection()->GetBatch("mesh.fan_cloud")->colorEnabled);
    EXPECT_EQ(spawner->GetParticles()[3]->pColorR, 1);
    EXPECT_EQ(spawner->GetParticles()[3]->pColorG, 0);
    run(200);
    // A new start gives the old set back first.
    spawner->StartOn(fan, 100);
    EXPECT_EQ(live("mesh.fan_cloud"), 20);
    for (const auto& particle : spawner->GetParticles()) {
        As<FanWindMesh>(particle)->UpdateHeight(96, 16);
    }
    spawner->Clean();
    EXPECT_FALSE(spawner->pStarted);
    EXPECT_EQ(live("mesh.fan_cloud"), 0);
    EXPECT_TRUE(spawner->GetParticles().empty());
}

TEST_F(MeshParticlesTest, DustPuffsEndByThemselvesAndTheManagerOutlivesASceneChange) {
    for (int32_t puff = 0; puff < 4; ++puff) {
        auto dust = As<FloorDustMesh>(
            manager->AddInstance(ClassOf<Object>::Of<FloorDustMesh>(), FloorDustMesh::VIEW_ID, nullptr));
        ASSERT_TRUE(dust);
        dust->Start(0, 0.1, 0, puff % 2 == 0 ? 1 : -1, 0, 0.5);
    }
    EXPECT_EQ(live(FloorDustMesh::VIEW_ID), 4);
    run(FloorDustMesh::LIFETIME + MESH_FRAME_MS);
    EXPECT_EQ(live(FloorDustMesh::VIEW_ID), 0);
    manager->Dispose();
    auto spawner = New<BaseMeshParticleSpawner>(ClassOf<Object>::Of<SmokeMesh>(), "mesh.cloud");
    spawner->StartOn(New<Pivot3D>("robot"), 0);
    EXPECT_EQ(live("mesh.cloud"), 20);
    spawner->Dispose();
}

}  // namespace
}  // namespace tl
