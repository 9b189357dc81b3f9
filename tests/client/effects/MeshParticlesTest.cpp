/*
 * Drives small mesh pieces through the shared MeshParticlesManager and checks their starting
 * values, their life and their fall. Pieces come from a spawner or straight from the manager, and
 * either way end up in the batch of their view id; run then advances the manager in 20 ms frames,
 * and live counts what is still active. The manager and the game parameters are process-wide, so
 * SetUp sets a known gravity, and TearDown disposes the manager and puts the old gravity back.
 * Only the bounce test builds a world of blocks, which the pieces reach through the current scene.
 */
#include <gtest/gtest.h>

#include <set>

#include "../voxel/VoxelTestWorld.h"
#include "base/Numbers.h"
#include "client/game/components/meshes/EntityMeshBatch3D.h"
#include "client/game/components/meshes/MeshBatchesCollection.h"
#include "client/game/components/particles/BaseMeshParticleSpawner.h"
#include "client/game/components/particles/MeshPuffParticles.h"
#include "client/game/components/particles/VoxelGibMesh.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/particles/MeshParticlesManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

constexpr const char* GIB_VIEW = "mesh.small_plane";
constexpr double MESH_FRAME_MS = 20;

/// A play scene that holds only its arena, as the debris finds it.
class ArenaOnlyScene final : public GameScene {
public:
    ArenaOnlyScene() : GameScene(Value()) {}
    std::string sceneName() const override { return "arena_only"; }
};

class MeshParticlesTest : public testing::Test {
protected:
    void SetUp() override {
        // The parameter belongs to the shared catalogue and would otherwise stay changed for later
        // tests. The half in -9.5 is useful: it shows whether gravity is cut to a whole number
        // before or after it is multiplied.
        savedGravity = CatalogsModel::pGameParameters->pWorldGravity;
        CatalogsModel::pGameParameters->pWorldGravity = -9.5;
    }
    void TearDown() override {
        // The manager is a singleton, so pieces left alive here would be counted by the next test.
        manager->Dispose();
        CatalogsModel::pGameParameters->pWorldGravity = savedGravity;
    }

    // A view id that has no batch counts as 0 live pieces.
    int32_t live(const std::string& viewId) const {
        Ref<EntityMeshBatch3D> batch = manager->collection()->GetBatch(viewId);
        return batch ? batch->activeEntities() : 0;
    }

    // Runs as many whole frames as cover the span, so 1980 ms is 99 updates and a remainder costs
    // one more. The time argument starts from 0 on each call; pieces that live across two calls
    // age by the frame delta.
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
    // The piece is taken out at index 0 to be read and then put back, so the batch holds 40 pieces
    // again after each round.
    for (int32_t index = 0; index < 40; ++index) {
        auto gib = As<VoxelGibMesh>(manager->collection()->GetBatch(GIB_VIEW)->RemoveInstanceByIndex(0));
        ASSERT_TRUE(gib);
        horizontal.insert(gib->speedX());
        horizontal.insert(gib->speedZ());
        upward.insert(gib->speedY());
        // -9.5 is cut toward zero to -9; rounding down would give -10.
        EXPECT_EQ(gib->gravity(), -9);
        // The colour 0x33CC66 has 0xCC, or 204, as its green byte, so the channel is 204 / 255 =
        // 0.8.
        EXPECT_NEAR(gib->pColorG, 0xCC / 255.0, 1e-12);
        // The spawn corner is 10 and the spread 16, so x lies from 10 up to but not including 26.
        EXPECT_GE(gib->pPosX, 10);
        EXPECT_LT(gib->pPosX, 26);
        EXPECT_EQ(*gib->pMeshId, GIB_VIEW);
        manager->collection()->AddWithViewId(gib, GIB_VIEW, nullptr);
    }
    // This proves that no other speed occurs, not that each of the five does, so it holds for
    // whichever speeds the 40 pieces got.
    for (double speed : horizontal) {
        EXPECT_TRUE(speed == -20 || speed == -10 || speed == 0 || speed == 10 || speed == 20) << speed;
    }
    for (double speed : upward) {
        EXPECT_TRUE(speed == 15 || speed == 25) << speed;
    }
    // After 99 frames no piece has ended. The 27 frames that follow bring the total to 2520 ms, by
    // which all have, so each lifetime ends between these two points.
    run(1980);
    EXPECT_EQ(live(GIB_VIEW), 40);
    run(540);
    EXPECT_EQ(live(GIB_VIEW), 0);
}

TEST_F(MeshParticlesTest, HeavyDebrisHasFourTimesTheGravity) {
    auto spawner = New<BaseMeshParticleSpawner>(ClassOf<Object>::Of<HeavyVoxelGibMesh>(), GIB_VIEW);
    // With a spread of 0 the single piece starts exactly at the given point, which the position
    // checks below rely on.
    spawner->SpawnIndividualParticlesAt(0, 0, 0, 0, 0xFFFFFF, 1, false);
    auto gib = As<HeavyVoxelGibMesh>(manager->collection()->GetBatch(GIB_VIEW)->RemoveInstanceByIndex(0));
    ASSERT_TRUE(gib);
    // Four times -9.5 is exactly -38. Cutting to a whole number first would give 4 x -9 = -36.
    EXPECT_EQ(gib->gravity(), -38);
    EXPECT_EQ(gib->pPosX, 0);
    EXPECT_EQ(gib->pPosY, 0);
}

TEST_F(MeshParticlesTest, ATrackedSetStartsTogetherAndIsCleanedTogether) {
    auto spawner = New<BaseMeshParticleSpawner>(ClassOf<Object>::Of<FanWindMesh>(), "mesh.fan_cloud");
    // The colour is set before StartOn, which gives it to the particles it makes: 0xFF0000 becomes
    // red 1 and green 0.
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
    // 20 and not 40: the second start released the first set instead of adding to it.
    EXPECT_EQ(live("mesh.fan_cloud"), 20);
    for (const auto& particle : spawner->GetParticles()) {
        As<FanWindMesh>(particle)->UpdateHeight(96, 16);
    }
    spawner->Clean();
    EXPECT_FALSE(spawner->pStarted);
    EXPECT_EQ(live("mesh.fan_cloud"), 0);
    // The spawner also drops its own list, so it holds no particle that has gone back to the
    // manager.
    EXPECT_TRUE(spawner->GetParticles().empty());
}

TEST_F(MeshParticlesTest, DustPuffsEndByThemselvesAndTheManagerOutlivesASceneChange) {
    // Even puffs are sent towards +1 and odd ones towards -1.
    for (int32_t puff = 0; puff < 4; ++puff) {
        auto dust = As<FloorDustMesh>(
            manager->AddInstance(ClassOf<Object>::Of<FloorDustMesh>(), FloorDustMesh::VIEW_ID, nullptr));
        ASSERT_TRUE(dust);
        dust->Start(0, 0.1, 0, puff % 2 == 0 ? 1 : -1, 0, 0.5);
    }
    EXPECT_EQ(live(FloorDustMesh::VIEW_ID), 4);
    // One frame more than the lifetime, so that the update which reaches the end is inside the
    // run.
    run(FloorDustMesh::LIFETIME + MESH_FRAME_MS);
    EXPECT_EQ(live(FloorDustMesh::VIEW_ID), 0);
    // The manager can be used again after Dispose: the spawner below gets a full set of 20 from
    // it.
    manager->Dispose();
    auto spawner = New<BaseMeshParticleSpawner>(ClassOf<Object>::Of<SmokeMesh>(), "mesh.cloud");
    spawner->StartOn(New<Pivot3D>("robot"), 0);
    EXPECT_EQ(live("mesh.cloud"), 20);
    spawner->Dispose();
}

TEST_F(MeshParticlesTest, FallingDebrisBouncesOnTheBlockBelowAndFallsThroughAir) {
    test::LoadStarterBlocks();
    // Set again after the blocks are loaded, so that the fall runs under this gravity whatever the
    // loading did to the parameters.
    CatalogsModel::pGameParameters->pWorldGravity = -9.5;
    auto arena = New<Arena>();
    arena->pChunkManager = New<WorldChunkManager>(nullptr, test::WorldConfig(2, 2, 2), ChunkManagerConfig{});
    arena->pChunkManager->Init();
    auto scene = New<ArenaOnlyScene>();
    scene->pArena = arena;
    // The spawner is never handed the arena. The pieces find the blocks through the current scene,
    // so it has to be in place before the first update.
    SceneManager::GetInstance()->pCurrentScene = scene;
    const VoxelConfig& config = *arena->pChunkManager->pVoxelsConfig;
    const double grid = config.pGridSize;
    // A slab of blocks in row 2; the piece starts half a cell above its top.
    for (int32_t x = 2; x <= 8; ++x) {
        for (int32_t z = 2; z <= 8; ++z) {
            test::PutBlock(*arena->pChunkManager, x, 2, z, test::STONE_BLOCK);
        }
    }
    // Row 2 reaches from 2 to 3 grid sizes above the offset, so its upper face is at 3. With a
    // grid of 16, for instance, that would be 48 above the offset.
    const double top = config.pOffsetTileYInUnits + 3 * grid;
    // The spawner takes whole coordinates, so the middle, 5.5 grid sizes from the offset for cell
    // 5, is cut to an integer.
    const auto cellMiddle = [&](double offset, int32_t cell) {
        return ToInt32(offset + (cell + 0.5) * grid);
    };
    // The solid round has to come first: the second one clears the same slab by writing tile 0 and
    // repeats the same drop through air.
    for (bool solid : {true, false}) {
        if (!solid) {
            for (int32_t x = 2; x <= 8; ++x) {
                for (int32_t z = 2; z <= 8; ++z) {
                    test::PutBlock(*arena->pChunkManager, x, 2, z, 0);
                }
            }
        }
        auto spawner = New<BaseMeshParticleSpawner>(ClassOf<Object>::Of<HeavyVoxelGibMesh>(), GIB_VIEW);
        spawner->SpawnIndividualParticlesAt(cellMiddle(config.pOffsetTileXInUnits, 5), ToInt32(top + grid / 2),
                                            cellMiddle(config.pOffsetTileZInUnits, 5), 0, 0xFFFFFF, 1, false);
        Ref<EntityMeshBatch3D> batch = manager->collection()->GetBatch(GIB_VIEW);
        // Removing the piece is the way to get hold of it. It goes straight back into the batch,
        // since the manager has to move it in the loop below.
        auto gib = As<HeavyVoxelGibMesh>(batch->RemoveInstanceByIndex(0));
        batch->AddInstance(gib);
        bool bounced = false;
        double bouncedAt = 0;
        double lowest = gib->pPosY;
        // Short frames, so that a step never carries the piece past the one unit above a cell's top where the
        // bounce is tested.
        constexpr double shortFrame = 4;
        // At most 300 x 4 = 1200 ms. The loop also ends when the piece is released or has bounced,
        // so bouncedAt is the height at the first bounce.
        for (int32_t frame = 0; frame < 300 && gib->pInUse && !bounced; ++frame) {
            // The speed is read before the update. A bounce is a change from falling to rising
            // within one update, so the upward start does not count as one.
            const double falling = gib->speedY();
            manager->Update(frame * shortFrame, shortFrame);
            if (falling < 0 && gib->speedY() > 0) {
                bounced = true;
                bouncedAt = gib->pPosY;
            }
            lowest = std::min(lowest, gib->pPosY);
        }
        EXPECT_EQ(bounced, solid);
        if (solid) {
            // It turns within the unit above the slab's top, with 80 % of its downward speed.
            EXPECT_GE(bouncedAt, top - 0.2);
            EXPECT_LE(bouncedAt, top + 1);
        } else {
            // Lower than a whole cell under the top means that the piece has left the emptied row
            // through its bottom.
            EXPECT_LT(lowest, top - grid);
        }
        // Clears the batch between the rounds, so that index 0 is the new piece in the second one.
        manager->ReleaseInstances(GIB_VIEW);
    }
    // The scene manager outlives the test and would otherwise keep this arena as the current one.
    SceneManager::GetInstance()->pCurrentScene = nullptr;
}

}  // namespace
}  // namespace tl
