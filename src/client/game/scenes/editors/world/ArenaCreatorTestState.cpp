/*
 * Switches the world editor from building to trying out and back again. Enter quiets the editing
 * side first, then brings in the own robot and takes over the camera last; Exit clears the play
 * side and puts the saved lens and position back at the end. Two things carry over between the
 * calls: mSavedCamera, filled on entering and read on leaving, and mListeningToBack, which tells
 * whether the back button still holds this state's callback. The scene and the editing state are
 * held weakly, so each use locks them and does nothing if they are gone.
 */
#include "client/game/scenes/editors/world/ArenaCreatorTestState.h"

#include "client/commonui/ui/RotationMeshDisplayer.h"
#include "client/commonui/ui/chatlog/ChatLogDisplayer.h"
#include "client/commonui/ui/editor/RotationBlockForeground.h"
#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"
#include "client/config/CameraConfig.h"
#include "client/game/arena/renderers/ArenaWorldItemConnectionRenderer.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/editor/ChunkBaseEditor.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/game/scenes/editors/world/ArenaCreatorBaseState.h"
#include "client/input/InputScheme.h"
#include "client/input/InputSchemeView.h"
#include "client/input/mobile/VirtualJoystickDisplayer.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {
namespace {

// Parts of the HUD and the scene may be missing, so a null one is skipped here instead of at each
// call.
template <class T>
void ShowTestPart(const Ref<T>& part, bool shown) {
    if (part) {
        part->setVisible(shown);
    }
}

}  // namespace

ArenaCreatorTestState::ArenaCreatorTestState(const Ref<ArenaCreatorScene>& scene,
                                             const Ref<ArenaCreatorBaseState>& editing)
    : mScene(scene), mEditing(editing), mSavedCamera(New<CameraConfig>()), mTestCamera(New<CameraConfig>()) {}

// The test lens is filled in once, here, and is then applied unchanged on each entry; mSavedCamera
// stays as created until takePlayCamera copies the real camera into it.
void ArenaCreatorTestState::OnConstructed() {
    SceneState::OnConstructed();
    mTestCamera->setPFarClip(TEST_FAR_CLIP);
    mTestCamera->setPNearClip(TEST_NEAR_CLIP);
    mTestCamera->setPFOV(TEST_FIELD_OF_VIEW);
}

// Entering.

void ArenaCreatorTestState::Enter() {
    const Ref<ArenaCreatorScene> scene = mScene.lock();
    if (!scene) {
        return;
    }
    if (const Ref<InputScheme>& input = scene->pInputScheme) {
        scene->ShowInputSchemeView(InputSchemeView::VISIBLE_BY_STATE);
        input->Activate();
    }
    // The block editor stops before the arena is reset, so that no building goes on in a world
    // that is about to act as in play.
    if (scene->pChunkBaseEditor) {
        scene->pChunkBaseEditor->Stop();
    }
    // What the world's items did while being built starts over, and they act as in play.
    if (scene->pArena) {
        scene->pArena->Reset();
        scene->pArena->setEditMode(false);
    }
    ShowTestPart(scene->pItemSelector, false);
    ShowTestPart(scene->pTestModeBackground, true);
    hideEditingControls(*scene);
    if (scene->pArenaConnectionsRenderer) {
        scene->pArenaConnectionsRenderer->Clean();
    }
    // The robot joins the roster and gets its input before it is placed, and the camera follows
    // last, when the robot already stands at its starting point.
    addOwnRobot(*scene);
    placeOwnRobot(*scene);
    takePlayCamera(*scene);
}

void ArenaCreatorTestState::hideEditingControls(ArenaCreatorScene& scene) {
    const Ref<BaseEditorHUD>& hud = scene.pHud;
    if (!hud) {
        return;
    }
    ShowTestPart(hud->pDefaultBackUIContainer, true);
    ShowTestPart(hud->pOptionsButton, false);
    ShowTestPart(hud->pToolsContainer, false);
    ShowTestPart(hud->pLeftScrollBallRender, false);
    ShowTestPart(hud->pRightRotationBallRender, false);
    ShowTestPart(hud->pModeToggleButton, false);
    ShowTestPart(hud->pExitButton, false);
    ShowTestPart(hud->pSaveButton, false);
    ShowTestPart(hud->pTestButton, false);
    ShowTestPart(hud->pDefaultBackButton, true);
    // The flag keeps a second Enter without an Exit between them from adding the callback again,
    // which would make one press of the button call onBack twice.
    if (hud->pDefaultBackButton && !mListeningToBack) {
        hud->pDefaultBackButton->triggeredSignal()->add(Bind(this, &ArenaCreatorTestState::onBack));
        mListeningToBack = true;
    }
    ShowTestPart(hud->pLeftVirtualJoystick, false);
    ShowTestPart(hud->pChatLogDisplayer, false);
    ShowTestPart(hud->pInviteFriendsButton, false);
}

void ArenaCreatorTestState::addOwnRobot(ArenaCreatorScene& scene) {
    const Ref<RobotAvatar>& robot = scene.pMainUserRobot;
    // Without the robot's mode data or the roster there is nothing to register, and the robot's
    // state and input stay as they were.
    if (!robot || !robot->pGameModeData || !scene.pRemoteRobotController) {
        return;
    }
    robot->pGameModeData->State = TESTING_PLAYER_STATE;
    robot->pInputScheme = scene.pInputScheme;
    scene.pRemoteRobotController->Add(robot->pGameModeData, robot);
}

void ArenaCreatorTestState::placeOwnRobot(ArenaCreatorScene& scene) {
    // A parkour world starts where its runs start; any other world in the column under the camera.
    if (!scene.SpawnRobotByRelatedGameMode()) {
        scene.SpawnRobotNearCamera();
    }
}

void ArenaCreatorTestState::takePlayCamera(ArenaCreatorScene& scene) {
    if (scene.pCamera) {
        // The copy has to come before the test lens is applied; the other way round, Exit would
        // restore the test lens and the editor's own view would be lost.
        mSavedCamera->CopyCameraProperties(scene.pCamera);
        mTestCamera->SetPropertiesOnCamera(scene.pCamera);
    }
    // The editor's camera behaviours are cleared before the play ones are added, so the two sets
    // do not steer the same camera.
    if (scene.pCameraController) {
        scene.pCameraController->RemoveAllBehaviors();
    }
    scene.AddCameraBehaviors(true);
}

// Leaving.

void ArenaCreatorTestState::onBack(const Ref<BaseButton>& /*button*/) {
    // The editing state decides which mode to return to; this state keeps no record of it. If it
    // is already gone, the press has no effect.
    if (const Ref<ArenaCreatorBaseState> editing = mEditing.lock()) {
        editing->EnterPreviousEditState();
    }
}

void ArenaCreatorTestState::Exit() {
    const Ref<ArenaCreatorScene> scene = mScene.lock();
    if (!scene) {
        return;
    }
    if (const Ref<InputScheme>& input = scene->pInputScheme) {
        scene->HideInputSchemeView(InputSchemeView::VISIBLE_BY_STATE);
        input->Deactivate();
    }
    // This second reset wipes what happened during the try-out, such as items set off by the
    // robot, so that building goes on from the world's starting state.
    if (scene->pArena) {
        scene->pArena->Reset();
    }
    showEditingControls(*scene);
    if (scene->pCameraController) {
        scene->pCameraController->RemoveAllBehaviors();
    }
    removeOwnRobot(*scene);
    // Restored after the play behaviours are removed, because one that still ran could move the
    // camera away again.
    if (scene->pCamera) {
        mSavedCamera->SetPropertiesOnCamera(scene->pCamera);
    }
}

void ArenaCreatorTestState::showEditingControls(ArenaCreatorScene& scene) {
    if (const Ref<BaseEditorHUD>& hud = scene.pHud) {
        // Saving and inviting come back just for the player's own world; a scene without a world
        // record counts as not own, so both stay hidden. The mode toggle and the arena's edit mode
        // are left to the editing state entered next.
        const bool own = scene.pArenaVO && scene.pArenaVO->isOwn();
        ShowTestPart(hud->pSaveButton, own);
        ShowTestPart(hud->pInviteFriendsButton, own);
        ShowTestPart(hud->pDefaultBackUIContainer, false);
        ShowTestPart(hud->pToolsContainer, true);
        ShowTestPart(hud->pLeftScrollBallRender, true);
        ShowTestPart(hud->pRightRotationBallRender, true);
        ShowTestPart(hud->pExitButton, true);
        ShowTestPart(hud->pTestButton, true);
        if (hud->pDefaultBackButton && mListeningToBack) {
            // The binding is built anew from the same object and method, and has to equal the one
            // added in hideEditingControls for the signal to find it.
            hud->pDefaultBackButton->triggeredSignal()->remove(Bind(this, &ArenaCreatorTestState::onBack));
        }
        mListeningToBack = false;
    }
    ShowTestPart(scene.pTestModeBackground, false);
    ShowTestPart(scene.pItemSelector, true);
}

void ArenaCreatorTestState::removeOwnRobot(ArenaCreatorScene& scene) {
    const Ref<RobotAvatar>& robot = scene.pMainUserRobot;
    if (robot && robot->pGameModeData && scene.pRemoteRobotController) {
        scene.pRemoteRobotController->Remove(robot->pGameModeData->SmartfoxUserId, false, true);
    }
    // Detaching does not depend on the roster: a robot that was never registered there still has
    // to leave the scene.
    if (robot) {
        robot->setParent(nullptr);
    }
}

void ArenaCreatorTestState::Dispose() {
    // Covers a state disposed while testing, without an Exit: the button may outlive it and must
    // not keep a callback to it. This has to happen before mScene is cleared, since the button is
    // reached through the scene.
    if (const Ref<ArenaCreatorScene> scene = mScene.lock(); scene && scene->pHud && mListeningToBack) {
        if (scene->pHud->pDefaultBackButton) {
            scene->pHud->pDefaultBackButton->triggeredSignal()->remove(Bind(this, &ArenaCreatorTestState::onBack));
        }
    }
    mListeningToBack = false;
    mScene = nullptr;
    mEditing = nullptr;
    mSavedCamera = nullptr;
    mTestCamera = nullptr;
}

}  // namespace tl
