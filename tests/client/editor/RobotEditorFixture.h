#pragma once

#include <gtest/gtest.h>

#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"
#include "client/commonui/ui/itemselector/EditorBaseItemSelectorItemRenderer.h"
#include "client/game/scenes/editors/VehicleCreatorScene.h"
#include "client/game/scenes/editors/ui/VehicleCreatorHUD.h"
#include "client/lobby/LobbyWorld.h"
#include "client/managers/scene/SceneManager.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl::test {

/// The robot editor in the real scene manager, over a lobby connection that the test plays.
class RobotEditorFixture : public testing::Test {
protected:
    static constexpr int32_t READY_FRAMES = 300;

    void SetUp() override {
        if (!world.hasGpu()) {
            GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
        }
        for (const char* layout :
             {VehicleCreatorHUD::LAYOUT, EditorBaseItemSelector::LAYOUT, EditorBaseItemSelectorItemRenderer::LAYOUT}) {
            world.registerLayout(layout);
        }
    }

    void TearDown() override {
        UserSessionHelper::pEditor->pCurrentContent = nullptr;
        UserSessionHelper::pEditor->pRecoveryFileData.clear();
    }

    /// Runs frames until the scene that is being prepared is ready, at most `frames` of them; whether it is.
    bool FramesUntilReady(int32_t frames = READY_FRAMES) {
        for (int32_t frame = 0; frame < frames && !SceneManager::GetInstance()->IsSceneReady(); ++frame) {
            world.frame();
        }
        return SceneManager::GetInstance()->IsSceneReady();
    }

    /// Opens the editor on the robot through the scene manager and runs frames until it is ready; the editor.
    Ref<VehicleCreatorScene> OpenTheEditorOn(const Ref<UserVehicleValueObject>& robot) {
        UserSessionHelper::pEditor->pCurrentContent = robot;
        SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_VEHICLE_CREATOR, Value::MakeMap());
        const bool ready = FramesUntilReady();
        world.frames(2);
        return ready ? VehicleCreatorScene::current() : nullptr;
    }

    LobbyWorld world;
};

}  // namespace tl::test
