#include <gtest/gtest.h>

#include "PlaySceneTestWorlds.h"
#include "PlaySceneWorld.h"
#include "client/commonui/popups/SimpleYesNoPopup.h"
#include "client/game/components/meshes/CustomComicMesh.h"
#include "client/game/components/meshes/MeshBatchesCollection.h"
#include "client/game/scenes/game/BattleBaseScene.h"
#include "client/input/InputScheme.h"

namespace tl {
namespace {

/// The smallest battle: the base with nothing of its own.
class BareBattleScene final : public BattleBaseScene {
public:
    using BattleBaseScene::BattleBaseScene;
    std::string sceneName() const override { return "BareBattleScene"; }
    int32_t pControlsType = 0;
    void SetControlsType(int32_t type) override {
        pControlsType = type;
        BattleBaseScene::SetControlsType(type);
    }
};

Ref<BaseScene> MakeBareBattle(const Value& params) {
    return New<BareBattleScene>(params);
}

TEST(BattleBaseSceneTest, ComicEffectsNeedAKindAndAMeshAndTheDesktopAimsWithACrosshair) {
    test::PlaySceneWorld world;
    if (!world.hasGpu()) {
        GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
    }
    const Ref<SceneManager>& manager = SceneManager::GetInstance();
    manager->RegisterScene(SceneManager::SCENE_ID_TEST_EMPTY, "BareBattleScene", &MakeBareBattle);
    manager->ChangeScene(SceneManager::SCENE_ID_TEST_EMPTY);
    for (int32_t frame = 0; frame < 20 && !manager->IsSceneReady(); ++frame) {
        world.frame();
    }
    auto battle = As<BareBattleScene>(BattleBaseScene::current());
    ASSERT_TRUE(battle);
    EXPECT_EQ(battle->pControlsType, BattleBaseScene::CROSSHAIR_CONTROLS);
    EXPECT_FALSE(battle->ShowComicEffect("", "boom_01", 0, 0, 0));
    EXPECT_FALSE(battle->ShowComicEffect("boom", "", 0, 0, 0));
    Ref<CustomComicMesh> boom = battle->ShowComicEffect("boom", "boom_01", 10, 20, 30);
    ASSERT_TRUE(boom);
    EXPECT_DOUBLE_EQ(boom->pPosY, 20);
    EXPECT_TRUE(battle->meshAlphaRenderBatch()->HasBatch("mesh.comic.boom_01"));
    // Saying no or closing the confirmation gives the player the controls back.
    constexpr uint32_t ARROW_UP = 38;
    auto input = New<InputScheme>();
    battle->pInputScheme = input;
    Input3D::onKeyDown(ARROW_UP);
    for (int32_t answer : {SimpleYesNoPopup::RESPONSE_NO, SimpleYesNoPopup::RESPONSE_CLOSED}) {
        input->Deactivate();
        input->Update(0, 16);
        ASSERT_FALSE(input->pArrowKeyUpDown);
        battle->OnQuitResponse(answer);
        input->Update(0, 16);
        EXPECT_TRUE(input->pArrowKeyUpDown) << answer;
    }
    Input3D::onKeyUp(ARROW_UP);
    world.frames(3);
}

}  // namespace
}  // namespace tl
