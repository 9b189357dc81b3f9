#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/editor/VoxelEditorAnimationManager.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/playscene/PlaySceneTestWorlds.h"
#include "client/playscene/PlaySceneWorld.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"

namespace tl::test {

/// An editor scene on the real base, editing the world that its parameters carry, with its placement animations:
/// what the world editor adds of its own (tools, HUD, states) is left out.
class TestEditorScene final : public EditorScene {
public:
    explicit TestEditorScene(Value params) : EditorScene(std::move(params)) {}

    std::string sceneName() const override { return "TestEditorScene"; }
    int32_t gameMode() const override { return 2; }
    Ref<ChunkManager> chunkManager() const override { return pArena ? pArena->pChunkManager : nullptr; }

    static Ref<TestEditorScene> current() { return As<TestEditorScene>(GameScene::current()); }
    /// Gives the scene the policy of an editor that a test stands in for.
    void setContext(const Ref<BaseSceneContext>& context) { mSceneContext = context; }

protected:
    void OnPreInitialization() override {}
    void InitScene3D() override {
        if (const Ref<UserArenaValueObject>& world = UserSessionHelper::pGame->pLevel->pSelectedLevel) {
            pArena->Init(world);
            pKorvaneView->addChild(pArena);
            pArena->pChunkManager->OnContext3DReady();
            pVoxelAnimationManager = New<VoxelEditorAnimationManager>(pArena->pChunkManager);
        }
    }
};

inline Ref<BaseScene> MakeTestEditorScene(const Value& params) {
    return New<TestEditorScene>(params);
}

/// A meadow of w x h x d chunks whose two lowest rows are filled.
inline Ref<UserArenaValueObject> Meadow(int32_t w, int32_t h, int32_t d) {
    auto builder = MakeWorld(w, h, d);
    for (int32_t x = 0; x < w * 16; ++x) {
        for (int32_t z = 0; z < d * 16; ++z) {
            PutBlock(*builder, x, 0, z, DIRT_BLOCK);
            PutBlock(*builder, x, 1, z, GRASS_BLOCK);
        }
    }
    Ref<UserArenaValueObject> record = RecordOf(*builder);
    builder->Dispose();
    return record;
}

/// The play world with an editor scene entered on a meadow.
class EditorSceneFixture : public testing::Test {
protected:
    void SetUp() override {
        if (!world.hasGpu()) {
            GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
        }
        const Ref<SceneManager>& manager = SceneManager::GetInstance();
        manager->RegisterScene(SceneManager::SCENE_ID_TEST_EMPTY, "TestEditorScene", &MakeTestEditorScene);
        Value params = Value::MakeMap();
        params.set(GameScene::PARAM_LEVEL_DATA, Value(Ref<Object>(Meadow(chunksWide(), chunksHigh(), chunksWide()))));
        manager->ChangeScene(SceneManager::SCENE_ID_TEST_EMPTY, params);
        for (int32_t frame = 0; frame < 20 && !manager->IsSceneReady(); ++frame) {
            world.frame();
        }
        scene = TestEditorScene::current();
        ASSERT_TRUE(scene);
        ASSERT_TRUE(scene->chunkManager());
    }

    virtual int32_t chunksWide() const { return 2; }
    virtual int32_t chunksHigh() const { return 2; }

    ChunkManager& chunks() { return *scene->chunkManager(); }

    PlaySceneWorld world;
    Ref<TestEditorScene> scene;
};

}  // namespace tl::test
