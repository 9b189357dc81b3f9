/*
 * Switches the world editor's scene between its modes by turning HUD parts, camera controls,
 * connection lines, the chunk editor and the play input on or off. Both editing modes share one
 * Enter, which sets up the common parts and then calls the mode's own OnEnter. Snapshot mode takes
 * most of that setup down again, and the viewer mode goes through the snapshot entry first and
 * then hides more. On its way out snapshot mode restores only the item bar and the connection
 * lines, so the HUD buttons depend on the next editing mode's Enter to come back. The scene and
 * the editing state are locked anew in each hook, which falls back or does nothing once they are
 * gone.
 */
#include "client/game/scenes/editors/world/ArenaCreatorEditStates.h"

#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/ui/RotationMeshDisplayer.h"
#include "client/commonui/ui/chatlog/ChatLogDisplayer.h"
#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"
#include "client/config/OSConfig.h"
#include "client/game/arena/renderers/ArenaWorldItemConnectionRenderer.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/editor/BaseEditorState.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/editor/ChunkBaseEditor.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/game/scenes/editors/world/ArenaCreatorBaseState.h"
#include "client/input/InputScheme.h"
#include "client/input/InputSchemeView.h"
#include "client/input/mobile/VirtualJoystickDisplayer.h"
#include "client/managers/localization/Localize.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

// Both editing modes.

ArenaCreatorEditState::ArenaCreatorEditState(const Ref<ArenaCreatorScene>& scene,
                                             const Ref<ArenaCreatorBaseState>& editing)
    : mScene(scene), mEditing(editing) {}

// Runs the same way for both modes; they differ only in toggleText() and OnEnter(). Without a
// scene or an editing state nothing is set up, and OnEnter is not called either.
void ArenaCreatorEditState::Enter() {
    const Ref<ArenaCreatorScene> scene = mScene.lock();
    const Ref<ArenaCreatorBaseState> editing = mEditing.lock();
    if (!scene || !editing) {
        return;
    }
    // Snapshot mode sets this flag to false, so it has to be set again on each return to editing.
    if (scene->pArena) {
        scene->pArena->setEditMode(true);
    }
    editing->StartEditor();
    if (const Ref<BaseEditorHUD>& hud = scene->pHud) {
        if (hud->pToolsContainer) {
            hud->pToolsContainer->setVisible(true);
        }
        if (hud->pModeToggleButton) {
            hud->pModeToggleButton->setText(localize(toggleText()));
            hud->pModeToggleButton->setVisible(true);
        }
        if (hud->pTestButton) {
            hud->pTestButton->setVisible(true);
        }
        if (hud->pChatLogDisplayer) {
            hud->pChatLogDisplayer->setVisible(true);
        }
        // The invite button shows only in the user's own world. While no world record is set, the
        // button keeps the visibility it had.
        if (hud->pInviteFriendsButton && scene->pArenaVO) {
            hud->pInviteFriendsButton->setVisible(scene->pArenaVO->isOwn());
        }
    }
    if (scene->pItemSelector) {
        scene->pItemSelector->setVisible(true);
    }
    // Comes last so that a mode can override the shared setup; the easy mode, for one, changes the
    // tool config after StartEditor has run.
    OnEnter();
}

// With both references dropped, lock() yields null, so a later Enter returns at its first check.
void ArenaCreatorEditState::Dispose() {
    mScene = nullptr;
    mEditing = nullptr;
}

// The advanced mode.

void ArenaCreatorEditState::ShowEditorCameraControls(bool shown) {
    // Used by both editing modes: advanced passes true, easy passes false.
    const Ref<ArenaCreatorScene> scene = mScene.lock();
    const Ref<BaseEditorHUD> hud = scene ? scene->pHud : nullptr;
    if (!hud) {
        return;
    }
    for (const Ref<RotationMeshDisplayer>& control : {hud->pRightRotationBallRender, hud->pLeftScrollBallRender}) {
        if (control) {
            control->setVisible(shown);
        }
    }
    if (hud->pLeftVirtualJoystick) {
        // The joystick needs both conditions: on a desktop it stays hidden even when shown is
        // true, while false hides it on every platform.
        hud->pLeftVirtualJoystick->setVisible(shown && OSConfig::IsMobile());
    }
}

void ArenaCreatorEditStateAdvanced::OnEnter() {
    const Ref<ArenaCreatorScene> scene = mScene.lock();
    // Brings back the connection lines, which the easy and snapshot modes clear on entry.
    if (scene && scene->pArenaConnectionsRenderer) {
        scene->pArenaConnectionsRenderer->Refresh();
    }
    ShowEditorCameraControls(true);
}

// The easy mode.

void ArenaCreatorEditStateEasy::OnEnter() {
    const Ref<ArenaCreatorScene> scene = mScene.lock();
    const Ref<ArenaCreatorBaseState> editing = mEditing.lock();
    if (!scene || !editing) {
        return;
    }
    // Goes back to the first config, whatever tool config was active before. The list must not be
    // empty, since front() needs an element.
    editing->ChangeConfig(EditorToolConfig::POSSIBLE_CONFIGS().front());
    // The robot is driven by the play controls under the play camera: the editor camera's controls would turn
    // nothing.
    ShowEditorCameraControls(false);
    if (scene->pArenaConnectionsRenderer) {
        scene->pArenaConnectionsRenderer->Clean();
    }
    // Old behaviours go first, so the play camera's, added further down, do not pile up on those
    // already there.
    if (scene->pCameraController) {
        scene->pCameraController->RemoveAllBehaviors();
    }
    const Ref<RobotAvatar>& robot = scene->pMainUserRobot;
    // The game mode data is what the controller registers the robot with, and Exit takes the user
    // id from it to remove the robot again. The robot gets its input scheme before it is handed
    // over.
    if (robot && robot->pGameModeData && scene->pRemoteRobotController) {
        robot->pInputScheme = scene->pInputScheme;
        scene->pRemoteRobotController->Add(robot->pGameModeData, robot);
    }
    scene->SpawnRobotNearCamera();
    scene->AddCameraBehaviors(true);
    if (scene->pInputScheme) {
        scene->pInputScheme->Activate();
        scene->ShowInputSchemeView(InputSchemeView::VISIBLE_BY_STATE);
    }
}

// Undoes the input view and the robot's registration from OnEnter, under the same null checks, so
// a robot that was never added for want of game mode data is not removed either.
void ArenaCreatorEditStateEasy::Exit() {
    const Ref<ArenaCreatorScene> scene = mScene.lock();
    if (!scene) {
        return;
    }
    if (scene->pInputScheme) {
        // Uses the same VISIBLE_BY_STATE flag that OnEnter showed the view with; the two calls
        // must stay a pair.
        scene->HideInputSchemeView(InputSchemeView::VISIBLE_BY_STATE);
    }
    const Ref<RobotAvatar>& robot = scene->pMainUserRobot;
    if (robot && robot->pGameModeData && scene->pRemoteRobotController) {
        scene->pRemoteRobotController->Remove(robot->pGameModeData->SmartfoxUserId, false);
    }
}

// The photo mode.

ArenaCreatorSnapshotState::ArenaCreatorSnapshotState(const Ref<ArenaCreatorScene>& scene,
                                                     const Ref<ArenaCreatorBaseState>& editing)
    : BaseSnapshotState(scene->pHud, scene->pCameraController, scene->pCameraLockPoint, scene->pActionsQueue,
                        scene->pCombinedMovementConfig, false),
      mScene(scene), mEditing(editing) {}

// The editing state decides the centre, so photos are framed around the same point as in the
// editor; the base class answers only once that state is gone.
Ref<CameraLockPoint> ArenaCreatorSnapshotState::GetFloorCenter() const {
    const Ref<ArenaCreatorBaseState> editing = mEditing.lock();
    return editing ? editing->GetFloorCenter() : BaseSnapshotState::GetFloorCenter();
}

// Follows the same rule as GetFloorCenter, so centre and distance come from the same source.
double ArenaCreatorSnapshotState::GetSphereClampDistance() const {
    const Ref<ArenaCreatorBaseState> editing = mEditing.lock();
    return editing ? editing->GetSphereClampDistance() : BaseSnapshotState::GetSphereClampDistance();
}

// Clears the view for a photo. Each part is checked on its own, so a missing one does not keep the
// rest from being hidden.
void ArenaCreatorSnapshotState::OnEnter() {
    const Ref<ArenaCreatorScene> scene = mScene.lock();
    if (!scene) {
        return;
    }
    if (scene->pInputScheme) {
        scene->HideInputSchemeView(InputSchemeView::VISIBLE_BY_STATE);
        // On mobile the scheme itself is switched off too; elsewhere only its view is hidden. The
        // easy mode activates the scheme again when entered.
        if (OSConfig::IsMobile()) {
            scene->pInputScheme->Deactivate();
        }
    }
    if (scene->pChunkBaseEditor) {
        scene->pChunkBaseEditor->Stop();
    }
    if (scene->pItemSelector) {
        scene->pItemSelector->setVisible(false);
    }
    if (scene->pArenaConnectionsRenderer) {
        scene->pArenaConnectionsRenderer->Clean();
    }
    if (scene->pArena) {
        scene->pArena->setEditMode(false);
    }
    // These four are not restored in OnExit: ArenaCreatorEditState::Enter shows them again, the
    // invite button only for an own world.
    if (const Ref<BaseEditorHUD>& hud = scene->pHud) {
        if (hud->pChatLogDisplayer) {
            hud->pChatLogDisplayer->setVisible(false);
        }
        if (hud->pInviteFriendsButton) {
            hud->pInviteFriendsButton->setVisible(false);
        }
        if (hud->pModeToggleButton) {
            hud->pModeToggleButton->setVisible(false);
        }
        if (hud->pTestButton) {
            hud->pTestButton->setVisible(false);
        }
    }
}

// Redraws the lines whichever mode follows; the easy mode clears them again in its own OnEnter.
void ArenaCreatorSnapshotState::OnExit() {
    const Ref<ArenaCreatorScene> scene = mScene.lock();
    if (!scene) {
        return;
    }
    if (scene->pItemSelector) {
        scene->pItemSelector->setVisible(true);
    }
    if (scene->pArenaConnectionsRenderer) {
        scene->pArenaConnectionsRenderer->Refresh();
    }
}

void ArenaCreatorViewerState::OnEnter() {
    // The snapshot entry has to run first: the lines below build on its hidden editor and adjust
    // the HUD further.
    ArenaCreatorSnapshotState::OnEnter();
    if (const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot()) {
        root->HideActivityBar();
    }
    const Ref<ArenaCreatorScene> scene = mScene.lock();
    // Without a HUD the entry ends here, with the activity bar already hidden.
    if (!scene || !scene->pHud) {
        return;
    }
    const Ref<BaseEditorHUD>& hud = scene->pHud;
    // The parts are converted to Ref<DisplayObject> so that widgets of different types fit in one
    // list; a null part stays null and is skipped.
    for (const Ref<DisplayObject>& part :
         {Ref<DisplayObject>(hud->pDefaultBackUIContainer), Ref<DisplayObject>(hud->pSnatshotFinderContainer),
          Ref<DisplayObject>(hud->pSnapshotCenterButton), Ref<DisplayObject>(hud->pDefaultBackButton)}) {
        if (part) {
            part->setVisible(false);
        }
    }
    // A viewer can still turn and move the camera, so both ball controls are shown here, whatever
    // the mode before had set.
    for (const Ref<RotationMeshDisplayer>& control : {hud->pRightRotationBallRender, hud->pLeftScrollBallRender}) {
        if (control) {
            control->setVisible(true);
        }
    }
    if (scene->pItemSelector) {
        scene->pItemSelector->setVisible(false);
    }
}

// The result is ignored on purpose of the flow: a failed save leads back to the easy or advanced
// mode just as a successful one does.
void ArenaCreatorSnapshotState::OnBackFromSaveMode(bool /*success*/) {
    if (const Ref<ArenaCreatorBaseState> editing = mEditing.lock()) {
        editing->EnterPreviousEditState();
    }
}

}  // namespace tl
