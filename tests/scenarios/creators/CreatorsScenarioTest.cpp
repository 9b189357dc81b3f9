// The world editor in the real program against the real backend: a new player opens the build menu, starts a new
// world, picks its theme and its size, finds the editor on a world that is its floor alone, goes from one editing
// mode to the other and back, tilts the camera, builds a block with a tap, undoes it, builds again and saves, takes
// a photo of the stored world from its options and keeps it as the world's picture, picks one of the suggested
// pictures, tries the world out with the own robot inside the moving frame and comes back to the camera it left,
// builds once more and saves it on the way out, as when another screen takes the player away, builds again and
// leaves for the lobby without saving, as the leave question offers. Back in the lobby the same menu starts a new
// prefab: the editor opens on the box of the first prefab size, a tap builds a block in it, the save stores it, a
// second block is saved on the way out and the lobby button leaves; a second prefab asks for its size first. A launch
// of the program to show the stored prefab, without signing in, opens it in the prefab editor's viewer, while the
// signed-in player handed the same link stays in the lobby. Pictures in build/screens/creators-*.png.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>

#include <SDL.h>

#include "client/app/Tessaloom.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayEditorOptions.h"
#include "client/commonui/ui/editor/EditorPictureUpdatePopup.h"
#include "client/commonui/ui/editor/EditorQuitConfirmationPopup.h"
#include "client/commonui/ui/editor/RotationBlockForeground.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/editor/BaseSnapshotState.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/editor/EditorActionsQueue.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/components/voxel/editor/tools/simpleadd/AddWrapperBaseEditorTool.h"
#include "client/game/components/voxel/editor/tools/simpleadd/BaseAddVoxelEditorTool.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/editors/PrefabCreatorScene.h"
#include "client/game/scenes/editors/prefab/PrefabCreatorStates.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/game/scenes/editors/ui/EditorSnapshotSuggestionPopup.h"
#include "client/game/scenes/editors/world/ArenaCreatorBaseState.h"
#include "client/game/scenes/editors/world/ArenaCreatorTestState.h"
#include "client/managers/crossproduct/CrossProductController.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/utils/process/specific/ProcessTryToLoadContentViewer.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/utils/voxel/managers/WorldPrefabChunkManager.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/geom/Geometry.h"
#include "scenarios/EditorSteps.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"
#include "support/SaveScreen.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

constexpr const char* PLAYER = "Bauka";
constexpr const char* PASSWORD = "bricks-and-more-5";
constexpr const char* FIRST_PREFAB_SIZE = "prefab_layout_01";
constexpr const char* SECOND_PREFAB_SIZE = "prefab_layout_02";
constexpr int32_t SETTLE_TURNS = 40;
/// How long the viewer's program is left to draw before its picture is taken.
constexpr std::chrono::seconds VIEWER_SETTLE{5};
/// Points of the stage beside the own robot in the easy mode's view, where its blocks go.
constexpr double EASY_LEFT_SPOT_X = 300;
constexpr double EASY_RIGHT_SPOT_X = 720;
constexpr double EASY_SPOT_Y = 560;
/// Where the rotation ball takes the pointer.
constexpr const char* ROTATION_BALL_HIT_AREA = "right_scroll_render_to_texture_hit_area";
/// Turns of the forward key in the try-out, and how far the robot must have driven by then.
constexpr int32_t DRIVE_TURNS = 60;
constexpr double DRIVE_DISTANCE = 8;

void Save(ProgramWorld& world, const std::string& name) {
    SaveEditorScreen(world, "creators-" + name);
}

/// A new player's own world opens in the easy mode: the own robot stands in the world as the controlled object,
/// the brush is the smallest and tool 0 holds its easy block tool, so that each tap on the floor puts a block down
/// at once, with no preview to confirm.
void BuildInTheEasyMode(ProgramWorld& world) {
    const Ref<ArenaCreatorScene> editor = WorldEditor();
    ASSERT_TRUE(editor);
    ASSERT_TRUE(editor->IsOnEasyMode()) << "a new player's own world opens in the easy mode";
    const Ref<ArenaCreatorBaseState> editing = editor->editingState();
    EXPECT_EQ(editing->CurrentConfig(), EditorToolConfig::POSSIBLE_CONFIGS().front()) << "the smallest brush";
    const auto adding = As<ArenaAddWrapperTool>(editing->currentTool());
    ASSERT_TRUE(adding) << "tool 0";
    EXPECT_TRUE(As<EasyAddVoxelEditorTool>(adding->tool())) << "its easy block tool";
    ASSERT_TRUE(editor->pMainUserRobot);
    EXPECT_EQ(editor->GetUserControlledGameObject(), Ref<GameObject>(editor->pMainUserRobot)) << "the own robot";
    EXPECT_TRUE(editor->pMainUserRobot->parent()) << "the own robot stands in the world";
    EXPECT_FALSE(world.FindShown(ROTATION_BALL_HIT_AREA)) << "no editor camera to turn";
    const int32_t floor = WorldBlocks();
    const int32_t steps = editor->pActionsQueue->lastActionIndex();
    // Beside the robot, which stands in the middle of the view.
    BuildABlockNear(world, EASY_LEFT_SPOT_X, EASY_SPOT_Y);
    BuildABlockNear(world, EASY_RIGHT_SPOT_X, EASY_SPOT_Y);
    EXPECT_EQ(WorldBlocks(), floor + 2) << "a block a tap";
    EXPECT_EQ(editor->pActionsQueue->lastActionIndex(), steps + 2) << "a step a tap";
    Save(world, "easy-blocks");
}

/// The mode toggle leads from the easy mode, in which the player walks the own robot, to the advanced mode and its
/// editor camera, and back.
void SwitchModes(ProgramWorld& world) {
    const bool easy = WorldEditor()->IsOnEasyMode();
    ASSERT_TRUE(world.TapOn("mode_change_button"));
    ASSERT_TRUE(
        world.TurnUntil([easy] { return WorldEditor() && WorldEditor()->IsOnEasyMode() != easy; }, EDITOR_WAIT));
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    EXPECT_EQ(static_cast<bool>(world.FindShown(ROTATION_BALL_HIT_AREA)), easy) << "the ball turns the editor camera";
    Save(world, easy ? "advanced" : "easy");
    ASSERT_TRUE(world.TapOn("mode_change_button"));
    ASSERT_TRUE(
        world.TurnUntil([easy] { return WorldEditor() && WorldEditor()->IsOnEasyMode() == easy; }, EDITOR_WAIT));
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    Save(world, easy ? "easy" : "advanced");
}

/// In the advanced mode, the camera tilted down, a tap on the floor puts a block on it, and undo takes it back.
void BuildAndUndo(ProgramWorld& world) {
    if (WorldEditor()->IsOnEasyMode()) {
        ASSERT_TRUE(world.TapOn("mode_change_button"));
        ASSERT_TRUE(world.TurnUntil([] { return WorldEditor() && !WorldEditor()->IsOnEasyMode(); }, EDITOR_WAIT));
        world.Turns(ScenarioSteps::SETTLE_TURNS);
    }
    TiltTheCameraDown(world);
    Save(world, "tilted");
    const int32_t floor = WorldBlocks();
    BuildABlock(world);
    Save(world, "block");
    ASSERT_TRUE(world.TapOn("undo_tool_button"));
    ASSERT_TRUE(world.TurnUntil([floor] { return WorldBlocks() == floor; }, EDITOR_WAIT)) << "the undo";
    world.Turns(SETTLE_TURNS);
    Save(world, "undone");
}

/// A block built again and saved: the world gets its id from the backend, and nothing is left to save.
/// The save button stores the world; the backend's answer gives it its id, and the editor takes taps again once
/// the save has ended.
void SaveTheWorld(ProgramWorld& world) {
    ASSERT_TRUE(WorldEditor()->editingState()->IsSaveAvailable());
    ASSERT_TRUE(world.TapOn("editor_save_button"));
    ASSERT_TRUE(world.TurnUntil(
        [] {
            const Ref<ArenaCreatorScene> editor = WorldEditor();
            return editor && editor->editingState()->pVo &&
                   editor->editingState()->pVo->ContentId != UserContentValueObject::UNSAVED_CONTENT_ID &&
                   !editor->editingState()->IsSaveAvailable() && editor->pPlovetteView &&
                   editor->pPlovetteView->touchable;
        },
        EDITOR_SCENE_WAIT))
        << "the saved world";
    world.Turns(SETTLE_TURNS);
}

void BuildAndSave(ProgramWorld& world) {
    BuildABlock(world);
    SaveTheWorld(world);
    Save(world, "saved");
}

Vec3 CameraPosition(const ArenaCreatorScene& editor) {
    Vec3 at;
    editor.pCamera->getPosition(at, false);
    return at;
}

bool PictureShown() {
    return static_cast<bool>(As<EditorPictureUpdatePopup>(PopupManager::GetInstance()->GetCurrent()));
}

/// The stored world's options lead into the photo mode: the frame and its button replace the editing buttons, the
/// button takes the picture under the flash, and the picture popup stores it as the world's picture; the editor is
/// back in the advanced mode with the picture up to date and the world saved again.
void TakeAPhotoOfTheWorld(ProgramWorld& world) {
    const Ref<ArenaCreatorScene> editor = WorldEditor();
    ASSERT_TRUE(editor && editor->editingState()->HasAnyOptionsToShow());
    ASSERT_TRUE(world.TapOn(BaseEditorHUD::EDITOR_OPTIONS_BUTTON));
    ASSERT_TRUE(WaitForOverlay(world, ChoiceOverlayConfigurationArenaEditorOptions::CATEGORY_OWNER));
    Save(world, "options");
    ASSERT_TRUE(TapTile(world, ChoiceOverlayConfigurationArenaEditorOptions::SNAPSHOT_MODE));
    ASSERT_TRUE(
        world.TurnUntil([] { return WorldEditor() && WorldEditor()->editingState()->IsOnSnapshotMode(); }, EDITOR_WAIT))
        << "the photo mode";
    world.Turns(SETTLE_TURNS);
    EXPECT_TRUE(world.FindShown("snapshot_ui"));
    EXPECT_TRUE(world.FindShown("default_back_button"));
    EXPECT_FALSE(world.FindShown("editor_save_button"));
    EXPECT_FALSE(world.FindShown("lobby_button"));
    Save(world, "photo_mode");
    UserSessionHelper::pEditor->pSessionData->pLastContentSnapshot = nullptr;
    ASSERT_TRUE(world.TapOn("snapshot_ui_center"));
    ASSERT_TRUE(world.TurnUntil(PictureShown, EDITOR_WAIT)) << "the picture popup";
    world.Turns(SETTLE_TURNS);
    EXPECT_FALSE(editor->pArenaVO->CameraData().empty()) << "the picture's camera is kept with the world";
    Save(world, "photo_popup");
    ASSERT_TRUE(world.TapOn("save_content_snapshot_button"));
    ASSERT_TRUE(world.TurnUntil(
        [] {
            return !PictureShown() && WorldEditor() && !WorldEditor()->editingState()->IsOnSnapshotMode() &&
                   !WorldEditor()->editingState()->IsSaveAvailable();
        },
        EDITOR_SCENE_WAIT))
        << "back in the editor, the world saved again";
    const Ref<Bitmap> picture = UserSessionHelper::pEditor->pSessionData->pLastContentSnapshot;
    ASSERT_TRUE(picture) << "the stored picture is kept for the next save";
    EXPECT_EQ(picture->width(), BaseSnapshotState::SCALED_SNAPSHOT_SIDE);
    EXPECT_TRUE(editor->pActionsQueue->IsSnapshotUpdated());
    SaveScreen("creators-photo_picture", *picture);
    world.Turns(SETTLE_TURNS);
    EXPECT_TRUE(world.FindShown("editor_save_button"));
    EXPECT_FALSE(world.FindShown("snapshot_ui"));
    Save(world, "photo_back");
}

bool SuggestionsShown() {
    return static_cast<bool>(As<EditorSnapshotSuggestionPopup>(PopupManager::GetInstance()->GetCurrent()));
}

/// The options' picture ideas: three pictures of the world from beside and in front of the camera; a tap on the
/// middle one stores it as the world's picture with its camera place, and the editor goes on where it was.
void PickASuggestedPicture(ProgramWorld& world) {
    const Ref<ArenaCreatorScene> editor = WorldEditor();
    ASSERT_TRUE(editor);
    const Vec3 cameraBefore = CameraPosition(*editor);
    UserSessionHelper::pEditor->pSessionData->pLastContentSnapshot = nullptr;
    editor->pArenaVO->setCameraData({});
    ASSERT_TRUE(world.TapOn(BaseEditorHUD::EDITOR_OPTIONS_BUTTON));
    ASSERT_TRUE(WaitForOverlay(world, ChoiceOverlayConfigurationArenaEditorOptions::CATEGORY_OWNER));
    ASSERT_TRUE(TapTile(world, ChoiceOverlayConfigurationArenaEditorOptions::SUGGESTIONS));
    ASSERT_TRUE(world.TurnUntil(SuggestionsShown, EDITOR_WAIT)) << "the suggested pictures";
    world.Turns(SETTLE_TURNS);
    Save(world, "suggestions");
    ASSERT_TRUE(world.TapOn("suggestion_button_1"));
    ASSERT_TRUE(world.TurnUntil(
        [] {
            return !SuggestionsShown() && WorldEditor() &&
                   UserSessionHelper::pEditor->pSessionData->pLastContentSnapshot &&
                   WorldEditor()->pActionsQueue->IsSnapshotUpdated();
        },
        EDITOR_SCENE_WAIT))
        << "the chosen picture stored";
    EXPECT_FALSE(editor->pArenaVO->CameraData().empty()) << "the picture's camera place is kept with the world";
    const Vec3 cameraAfter = CameraPosition(*editor);
    EXPECT_NEAR(cameraBefore.x, cameraAfter.x, 1e-6);
    EXPECT_NEAR(cameraBefore.z, cameraAfter.z, 1e-6);
    SaveScreen("creators-suggestion_picture", *UserSessionHelper::pEditor->pSessionData->pLastContentSnapshot);
    world.Turns(SETTLE_TURNS);
    Save(world, "suggestion_back");
}

bool TestModeRuns() {
    return WorldEditor() && WorldEditor()->editingState()->IsOnTestMode();
}

/// The try-out from the advanced mode: the frame runs round the screen, the own robot stands in the world and drives
/// under the play camera, and the back button returns to the advanced mode with the camera where it was.
void TryTheWorldOut(ProgramWorld& world) {
    const Ref<ArenaCreatorScene> editor = WorldEditor();
    ASSERT_TRUE(editor && !editor->IsOnEasyMode());
    const Vec3 cameraBefore = CameraPosition(*editor);
    const double lensBefore = editor->pCamera->fieldOfView();
    ASSERT_TRUE(world.TapOn("test_world_button"));
    ASSERT_TRUE(world.TurnUntil(TestModeRuns, EDITOR_WAIT)) << "the try-out";
    world.Turns(SETTLE_TURNS);
    EXPECT_TRUE(editor->pTestModeBackground->visible());
    EXPECT_EQ(ArenaCreatorTestState::TEST_FIELD_OF_VIEW, editor->pCamera->fieldOfView());
    const Ref<RobotAvatar> robot = editor->pMainUserRobot;
    ASSERT_TRUE(robot && robot->parent()) << "the own robot stands in the world";
    EXPECT_FALSE(world.FindShown("editor_save_button")) << "nothing is saved from the try-out";
    const Vec3 start = robot->position();
    world.KeyDown(SDLK_w);
    world.Turns(DRIVE_TURNS);
    world.KeyUp(SDLK_w);
    world.Turns(SETTLE_TURNS);
    const Vec3 driven = robot->position();
    EXPECT_GT(std::hypot(driven.x - start.x, driven.z - start.z), DRIVE_DISTANCE) << "the robot drives";
    Save(world, "test");
    ASSERT_TRUE(world.TapOn("default_back_button"));
    ASSERT_TRUE(
        world.TurnUntil([] { return WorldEditor() && !TestModeRuns() && !WorldEditor()->IsOnEasyMode(); }, EDITOR_WAIT))
        << "back in the advanced mode";
    world.Turns(SETTLE_TURNS);
    EXPECT_FALSE(editor->pTestModeBackground->visible());
    EXPECT_FALSE(robot->parent()) << "the robot has left the world";
    const Vec3 cameraAfter = CameraPosition(*editor);
    EXPECT_NEAR(cameraBefore.x, cameraAfter.x, 1e-6);
    EXPECT_NEAR(cameraBefore.y, cameraAfter.y, 1e-6);
    EXPECT_NEAR(cameraBefore.z, cameraAfter.z, 1e-6);
    EXPECT_EQ(lensBefore, editor->pCamera->fieldOfView());
    EXPECT_TRUE(world.FindShown("editor_save_button"));
    Save(world, "test_back");
}

/// Another screen takes the player away with an unsaved block (as a creation's detail popup does when the player
/// joins a world): the editor asks, and "save" stores the world, its picture taken under the flash.
void SaveTheWorldOnTheWayOut(ProgramWorld& world) {
    BuildABlock(world);
    const Ref<ArenaCreatorScene> editor = WorldEditor();
    ASSERT_TRUE(editor->sceneContext()->hasAnyContentPendingToSave());
    const int32_t id = editor->pArenaVO->ContentId;
    const int32_t version = editor->pArenaVO->ContentVersion;
    auto outcome = std::make_shared<int32_t>(0);
    editor->sceneContext()->SaveContentExternal([outcome] { *outcome = 1; },
                                                [outcome](const Ref<ServerError>&) { *outcome = -1; });
    ASSERT_TRUE(world.TurnUntil(
        [] { return static_cast<bool>(As<EditorQuitConfirmationPopup>(PopupManager::GetInstance()->GetCurrent())); },
        EDITOR_WAIT))
        << "the leave question";
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn("save_button"));
    ASSERT_TRUE(world.TurnUntil([outcome] { return *outcome != 0; }, EDITOR_SCENE_WAIT)) << "the save";
    EXPECT_EQ(*outcome, 1) << "the world is stored";
    EXPECT_EQ(ArenaCreatorScene::current()->pArenaVO->ContentId, id) << "the saved world is updated";
    EXPECT_EQ(ArenaCreatorScene::current()->pArenaVO->ContentVersion, version + 1);
    world.Turns(SETTLE_TURNS);
    Save(world, "saved_on_the_way_out");
    // The way on is not taken here: the editor goes on, and the lobby button leaves it below.
    NativeDialogController::HideSpinner();
}

/// A block built after the save, then the way back to the lobby: the editor asks about the unsaved change, and
/// "Leave" goes without saving.
void LeaveWithoutSaving(ProgramWorld& world) {
    BuildABlock(world);
    ASSERT_TRUE(world.TapOn("lobby_button"));
    ASSERT_TRUE(world.TurnUntil(
        [] { return static_cast<bool>(As<EditorQuitConfirmationPopup>(PopupManager::GetInstance()->GetCurrent())); },
        EDITOR_WAIT))
        << "the leave question";
    world.Turns(SETTLE_TURNS);
    Save(world, "leave_question");
    ASSERT_TRUE(world.TapOn("exit_button"));
}

/// From the lobby, Build, New model: a new player's first prefab opens on the first box size without asking.
void StartANewPrefab(ProgramWorld& world) {
    ASSERT_TRUE(world.TurnUntil([&world] { return static_cast<bool>(world.FindShown("edit_button")); }, EDITOR_WAIT));
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn("edit_button"));
    ASSERT_TRUE(WaitForOverlay(world, "choice_build")) << "the build menu";
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(TapTile(world, "choice_overlay_build_new_prefab"));
    ASSERT_TRUE(world.TurnUntil([] { return static_cast<bool>(PrefabEditor()); }, EDITOR_SCENE_WAIT))
        << "the prefab editor";
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    const Ref<PrefabCreatorScene> editor = PrefabEditor();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->IsContentEmpty());
    EXPECT_EQ(editor->pVO->LayoutId.value_or(""), FIRST_PREFAB_SIZE);
    EXPECT_FALSE(editor->editingState()->IsSaveAvailable()) << "an empty box has nothing to save";
    Save(world, "prefab_new");
}

/// A tap on the box's floor builds a block; the save stores the prefab, and the lobby button leaves.
void BuildAndSaveAPrefab(ProgramWorld& world) {
    TapTheBoxFloor(world);
    ASSERT_TRUE(world.TurnUntil([] { return PrefabBlocks() == 1; }, EDITOR_WAIT)) << "the block in the box";
    world.Turns(SETTLE_TURNS);
    Save(world, "prefab_block");
    ASSERT_TRUE(PrefabEditor()->editingState()->IsSaveAvailable());
    ASSERT_TRUE(world.TapOn("editor_save_button"));
    ASSERT_TRUE(world.TurnUntil(
        [] {
            return PrefabEditor() && PrefabEditor()->pVO &&
                   PrefabEditor()->pVO->ContentId != UserContentValueObject::UNSAVED_CONTENT_ID &&
                   !PrefabEditor()->editingState()->IsSaveAvailable();
        },
        EDITOR_SCENE_WAIT))
        << "the saved prefab";
    world.Turns(SETTLE_TURNS);
    Save(world, "prefab_saved");
}

/// A second block, saved on the way out when another screen takes the player away; the lobby button then asks, as
/// the editor's own history was not saved, and leaves. The stored prefab's record is kept in `stored`.
void SaveThePrefabOnTheWayOut(ProgramWorld& world, Ref<UserPrefabValueObject>& stored) {
    TapTheBoxFloor(world);
    ASSERT_TRUE(world.TurnUntil([] { return PrefabBlocks() == 2; }, EDITOR_WAIT)) << "a second block in the box";
    world.Turns(SETTLE_TURNS);
    const Ref<PrefabCreatorScene> editor = PrefabEditor();
    ASSERT_TRUE(editor->sceneContext()->hasAnyContentPendingToSave());
    const int32_t version = editor->pVO->ContentVersion;
    auto outcome = std::make_shared<int32_t>(0);
    editor->sceneContext()->SaveContentExternal([outcome] { *outcome = 1; },
                                                [outcome](const Ref<ServerError>&) { *outcome = -1; });
    ASSERT_TRUE(world.TurnUntil(
        [] { return static_cast<bool>(As<EditorQuitConfirmationPopup>(PopupManager::GetInstance()->GetCurrent())); },
        EDITOR_WAIT))
        << "the leave question";
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn("save_button"));
    ASSERT_TRUE(world.TurnUntil([outcome] { return *outcome != 0; }, EDITOR_SCENE_WAIT)) << "the save";
    EXPECT_EQ(*outcome, 1) << "the prefab is stored";
    EXPECT_EQ(PrefabCreatorScene::current()->pVO->ContentVersion, version + 1);
    stored = PrefabCreatorScene::current()->pVO;
    NativeDialogController::HideSpinner();
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn("lobby_button"));
    ASSERT_TRUE(world.TurnUntil(
        [] { return static_cast<bool>(As<EditorQuitConfirmationPopup>(PopupManager::GetInstance()->GetCurrent())); },
        EDITOR_WAIT))
        << "the leave question";
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn("exit_button"));
}

/// A second prefab asks for its size: the sizes of the world prefabs are offered, and one opens the editor, which an
/// empty box leaves without asking.
void PickTheSizeOfASecondPrefab(ProgramWorld& world) {
    ASSERT_TRUE(world.TurnUntil([&world] { return static_cast<bool>(world.FindShown("edit_button")); }, EDITOR_WAIT));
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn("edit_button"));
    ASSERT_TRUE(WaitForOverlay(world, "choice_build")) << "the build menu";
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(TapTile(world, "choice_overlay_build_new_prefab"));
    ASSERT_TRUE(WaitForOverlay(world, "prefab_layout")) << "the prefab sizes";
    world.Turns(SETTLE_TURNS);
    Save(world, "prefab_sizes");
    ASSERT_TRUE(TapTile(world, SECOND_PREFAB_SIZE));
    ASSERT_TRUE(world.TurnUntil([] { return static_cast<bool>(PrefabEditor()); }, EDITOR_SCENE_WAIT))
        << "the prefab editor on the chosen size";
    EXPECT_EQ(PrefabEditor()->pVO->LayoutId.value_or(""), SECOND_PREFAB_SIZE);
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn("lobby_button"));
}

/// A launch of the program to show the stored prefab, by anyone, without signing in, opens the prefab editor in its
/// viewer state on the prefab as the backend serves it: its two blocks. The player who is signed in and is handed the
/// same link stays in the lobby, and the editors stay the player's own.
void ViewThePrefabAsALaunchAsksIt(ProgramWorld& world, const UserPrefabValueObject& stored) {
    const std::string link = "tessaloom://view?content_id=" + std::to_string(stored.ContentId) +
                             "&content_version=" + std::to_string(stored.ContentVersion) +
                             "&content_type=" + std::to_string(stored.ActualContentGroup) +
                             "&content_country=" + stored.ContentSocialRegion;
    const Ref<Tessaloom> game = Tessaloom::pInstance.lock();
    ASSERT_TRUE(game && game->started());
    game->HandleApplicationInvoke({link});
    world.Turns(SETTLE_TURNS);
    EXPECT_EQ(world.SceneId(), SceneManager::SCENE_ID_LOBBY) << "a signed-in player stays where they are";
    EXPECT_FALSE(ProcessTryToLoadContentViewer::ShowsLaunchContent());
    CrossProductController::Clean();

    PlayerWindow viewer("Viewer", world.root() / "viewer", world.backend().address(), ProgramWorld::STAGE_WIDTH,
                        ProgramWorld::STAGE_HEIGHT);
    viewer.setLaunchArguments({link});
    ASSERT_TRUE(viewer.Start()) << viewer.program().Tail(30);
    ASSERT_TRUE(
        viewer.WaitForLine("prefab editor: viewing creation " + std::to_string(stored.ContentId) + ", blocks: 2"))
        << viewer.program().Tail(30);
    // The program draws on at its own pace: the camera's first turn and the controls' pictures come a moment later.
    std::this_thread::sleep_for(VIEWER_SETTLE);
    if (const Ref<Bitmap> screen = viewer.Screen()) {
        SaveScreen("creators-viewer", *screen);
    }
    EXPECT_TRUE(viewer.program().Errors().empty()) << viewer.program().Tail(30);
    viewer.Quit();
}

bool BackInTheLobby(ProgramWorld& world) {
    return world.TurnUntil([&world] { return world.SceneId() == SceneManager::SCENE_ID_LOBBY && world.SceneReady(); },
                           EDITOR_SCENE_WAIT);
}

// The program runs once a process, so the whole story is one test, step by step.
TEST(CreatorsScenario, ANewPlayerOpensTheWorldEditor) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    world.backend().SignUp(PLAYER, PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    CloseGreetings(world);
    StartANewWorld(world, "creators");
    BuildInTheEasyMode(world);
    SwitchModes(world);
    BuildAndUndo(world);
    BuildAndSave(world);
    TakeAPhotoOfTheWorld(world);
    PickASuggestedPicture(world);
    TryTheWorldOut(world);
    SaveTheWorldOnTheWayOut(world);
    LeaveWithoutSaving(world);
    ASSERT_TRUE(BackInTheLobby(world)) << "back in the lobby";
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    CloseGreetings(world);
    StartANewPrefab(world);
    BuildAndSaveAPrefab(world);
    Ref<UserPrefabValueObject> storedPrefab;
    SaveThePrefabOnTheWayOut(world, storedPrefab);
    ASSERT_TRUE(BackInTheLobby(world)) << "back in the lobby from the prefab editor";
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    PickTheSizeOfASecondPrefab(world);
    ASSERT_TRUE(BackInTheLobby(world)) << "back in the lobby from the empty box";
    ASSERT_TRUE(storedPrefab);
    ViewThePrefabAsALaunchAsksIt(world, *storedPrefab);
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

}  // namespace
}  // namespace tl::test
