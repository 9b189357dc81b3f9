/*
 * Drives the robot editor as one scene state with two faces: a simple mode in which a side panel
 * swaps whole parts, and an advanced mode with voxel tools, an item bar and a grid. OnEnter picks
 * the mode, and each show method prepares the HUD, optionally slides the parts, and ends in its
 * finish method, which sets the final layout and turns input back on. Changes to the robot come
 * together in OnActionExecuted, either as executed steps or as an empty step after a change in the
 * panel. The robot's own record is the data that gets edited and saved, and pVo has to be pointed
 * at it again whenever the robot is rebuilt or the server answers. Home positions must be
 * remembered before the first slide, because later positions are computed from them.
 */
#include "client/game/scenes/editors/robot/VehicleCreatorEditorState.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayEditorOptions.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayEditorShops.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/NotificationIcon.h"
#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/commonui/ui/RotationMeshDisplayer.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"
#include "client/commonui/ui/picker/GenericPickerSmall.h"
#include "client/config/OSConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraLockPoint.h"
#include "client/game/components/camera/CombinedMovementBehaviorConfiguration.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/meshes/TransparentMesh.h"
#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/editor/ChunkBaseEditor.h"
#include "client/game/components/voxel/editor/EditorActionsQueue.h"
#include "client/game/components/voxel/editor/tools/BaseEditorAction.h"
#include "client/game/components/voxel/editor/tools/BaseEditorTool.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/components/voxel/editor/tools/EditorToolTables.h"
#include "client/game/components/voxel/editor/tools/prefab/BaseAddPrefabEditorTool.h"
#include "client/game/components/voxel/editor/tools/vehicle/VehicleAddWeaponEditorTool.h"
#include "client/game/components/voxel/editor/tools/vehicle/VehicleEditorActions.h"
#include "client/game/components/voxel/editor/tools/vehicle/VehicleWeaponEditorActions.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/game/scenes/editors/VehicleCreatorScene.h"
#include "client/game/scenes/editors/robot/VehicleCreatorItemSelector.h"
#include "client/game/scenes/editors/ui/VehicleCreatorHUD.h"
#include "client/game/scenes/editors/ui/VehicleSimpleWeaponEditorDisplayer.h"
#include "client/input/InputScheme.h"
#include "client/input/KorvaneHolderGestureController.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/online/catalogs/CameraCatalogItemCollection.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/VehicleTemplatesItemCollection.h"
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/GameEditorToolsCatalogItemCollection.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/UserLevelsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SnapshotService.h"
#include "client/online/services/UserService.h"
#include "client/online/services/VehicleService.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/process/specific/snapshot/HalvaneSnapshotTaker.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenTimeline.h"
#include "client/utils/voxel/IntVector.h"
#include "client/utils/voxel/formats/chunks/ChunkParser.h"
#include "client/utils/voxel/formats/items/MeshParser.h"
#include "client/utils/voxel/managers/RobotChunkManager.h"
#include "client/utils/voxel/prefabs/PrefabComposition.h"
#include "client/utils/voxel/prefabs/PrefabCompositionData.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/CameraConfigCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/EditorToolCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/liveops/UserLevelCatalogItemValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "fingrelcustom/gestures/TransformGestureThreeFingers.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {
namespace {

// A template, because the HUD parts passed in have different types that share just a setVisible
// method. A missing part is skipped, so callers need no checks of their own.
template <class Part>
void RobotEditorSetShown(const Ref<Part>& part, bool shown) {
    if (part) {
        part->setVisible(shown);
    }
}

/// The 2D picture of a camera control, which slides aside while the simple editor shows.
Ref<Sprite> RobotControlImageOf(const Ref<RotationMeshDisplayer>& control) {
    // Gives null when the control or its picture is missing; RobotPartWidth and RobotPlaceX both
    // accept that null.
    return control && control->pRenderToTextureImage ? control->pRenderToTextureImage->pContainer : nullptr;
}

// A missing part counts as zero wide, so an offset built from its width is zero too.
double RobotPartWidth(const Ref<Sprite>& part) {
    return part ? part->width() : 0;
}

void RobotPlaceX(const Ref<Sprite>& part, double x) {
    if (part) {
        part->setX(x);
    }
}

/// The number of passive-skill slots that the player's level offers; none before the level is known.
int32_t RobotSlotsOfPlayerLevel() {
    const Ref<UserModel>& user = GameModels::pUser;
    return user && user->Progression && user->Progression->CatalogItem
               ? user->Progression->CatalogItem->AvailablePassiveSkillSlots
               : 0;
}

// The lower bound of 0 matters because GetUpdatedVO converts the result to size_t for a vector
// length, where a negative number would become a huge one.
int32_t RobotSlotsOfHighestLevel() {
    const auto last = CatalogsModel::pUserLevelsCatalog->GetLastLevel();
    return last ? std::max(0, last->AvailablePassiveSkillSlots) : 0;
}

// Accepts both forms in which an item can arrive: wrapped in an item bar entry, whose pData then
// decides, or as the bare catalog object.
bool IsRobotWeapon(const Ref<Object>& item) {
    if (const auto entry = As<BaseItemSelectorItemData>(item)) {
        return static_cast<bool>(As<VehicleWeaponCatalogItemValueObject>(entry->pData));
    }
    return static_cast<bool>(As<VehicleWeaponCatalogItemValueObject>(item));
}

}  // namespace

// A null scene is tolerated: the base class then gets null for everything taken from it. The scene
// is kept weakly, so this state does not keep it alive.
VehicleCreatorEditorState::VehicleCreatorEditorState(const Ref<VehicleCreatorScene>& scene)
    : BaseEditorState(scene ? Ref<UserContentValueObject>(scene->robotRecord()) : nullptr, scene,
                      scene ? scene->pCameraLockPoint : nullptr, scene ? scene->pCombinedMovementConfig : nullptr),
      mScene(scene), mShadow(scene ? scene->pMainUserRobotShadow : nullptr) {}

// Builds the tools here because the tool table takes a reference to this finished state. The
// default add tool is remembered for showAdvancedEditor and OnItemFromShop. The signal goes out
// last, so its listeners find the tools, the brush configuration and the home positions in place.
void VehicleCreatorEditorState::OnConstructed() {
    BaseEditorState::OnConstructed();
    pToolsInstancesPerUniqueId = EditorToolTables::ForRobot(scene(), Ref<BaseEditorState>(this));
    mDefaultAddTool = pToolsInstancesPerUniqueId[TOOL_ADD];
    mCurrentEditorConfig = EditorToolConfig::POSSIBLE_CONFIGS().front();
    if (mHud) {
        const auto addTool =
            As<EditorToolCatalogItemValueObject>(CatalogsModel::pGameEditorToolsCatalog->GetByUniqueId(TOOL_ADD));
        if (addTool && mHud->pSelectedToolIcon) {
            mHud->pSelectedToolIcon->Load(addTool->ViewId());
        }
        RobotEditorSetShown(mHud->pBrushButton, addTool && addTool->UseBrushSize);
        if (mHud->pBrushIcon) {
            mHud->pBrushIcon->Load(mCurrentEditorConfig->pIcon);
        }
    }
    rememberHomes();
    pToolsDefined->dispatch();
}

// Records where the panel and the two camera controls rest. This has to run before any slide,
// since every hidden or shown position is later computed from these values; reading them in the
// middle of a slide would shift the layout for good.
void VehicleCreatorEditorState::rememberHomes() {
    const Ref<VehicleCreatorHUD> view = hud();
    if (!view) {
        return;
    }
    if (view->pSimpleWeaponEditorDisplayer) {
        mPanelHomeX = view->pSimpleWeaponEditorDisplayer->pContainerX;
    }
    if (const Ref<Sprite> wheel = RobotControlImageOf(view->pLeftScrollBallRender)) {
        mWheelHomeX = wheel->x();
    }
    if (const Ref<Sprite> ball = RobotControlImageOf(view->pRightRotationBallRender)) {
        mBallHomeX = ball->x();
    }
}

// Empty once the scene is gone or OnDispose has cleared the pointer, so callers lock it once, keep
// the result for the length of their work and test it.
Ref<VehicleCreatorScene> VehicleCreatorEditorState::scene() const {
    return mScene.lock();
}

Ref<RobotAvatar> VehicleCreatorEditorState::robot() const {
    const Ref<VehicleCreatorScene> owner = scene();
    return owner ? owner->pMainUserRobot : nullptr;
}

// Reads the record through the avatar and not from pVo, so after a rebuild it follows the new
// robot at once, while pVo has to be updated by hand.
Ref<UserVehicleValueObject> VehicleCreatorEditorState::record() const {
    const Ref<RobotAvatar> avatar = robot();
    return avatar ? avatar->pRobotVO : nullptr;
}

Ref<VehicleCreatorHUD> VehicleCreatorEditorState::hud() const {
    return As<VehicleCreatorHUD>(mHud);
}

// Entering and leaving.

void VehicleCreatorEditorState::OnEnter() {
    const Ref<VehicleCreatorScene> owner = scene();
    const Ref<VehicleCreatorHUD> view = hud();
    // Returning here leaves mFirstEntry set, so a later entry with a scene and a HUD still counts
    // as the first one.
    if (!owner || !view) {
        return;
    }
    registerWeaponColliders();
    UpdateStats();
    if (view->pSimpleEditorShopButton) {
        view->pSimpleEditorShopButton->triggeredSignal()->add(
            Bind(this, &VehicleCreatorEditorState::onSimpleShopButton));
    }
    if (view->pSimpleWeaponEditorDisplayer) {
        view->pSimpleWeaponEditorDisplayer->pActionExecutedSignal->add(
            Bind(this, &VehicleCreatorEditorState::onSimplePanelChange));
    }
    const Ref<Object>& preselected = UserSessionHelper::pEditor->pPreselectedItem;
    // A handed-over prefab counts on the first entry alone; without this test, coming back from
    // another state would place the same part again.
    const Ref<UserPrefabValueObject> robotPart = mFirstEntry ? As<UserPrefabValueObject>(preselected) : nullptr;
    if (mFirstEntry) {
        const Ref<UserModel>& user = GameModels::pUser;
        // A handed-over prefab forces the advanced editor, because ProcessItem ignores prefabs in
        // simple mode. Otherwise the stored setting decides, and a player without loaded settings
        // starts in simple mode. On later entries the mode in use before is kept.
        pSimpleEditorMode = !robotPart && (!user || !user->Settings || user->Settings->SimpleVehicleCreator);
    }
    if (view->pModeToggleButton) {
        // Removing the handler before adding it leaves one subscription even if it was already
        // attached; two would flip the mode twice on a single press.
        view->pModeToggleButton->triggeredSignal()->remove(Bind(this, &VehicleCreatorEditorState::onModeToggle));
        view->pModeToggleButton->triggeredSignal()->add(Bind(this, &VehicleCreatorEditorState::onModeToggle));
        view->pModeToggleButton->setVisible(true);
    }
    view->ReAlignRightContainer();
    if (pSimpleEditorMode) {
        showSimpleEditor(false);
    } else {
        showAdvancedEditor(false);
    }
    // Comes after showAdvancedEditor, which selects the default add tool; placing the part needs
    // that tool, and a later tool change would undo the selection.
    if (robotPart) {
        OnItemFromShop(robotPart);
        GameAction::SELECT_PREFAB->Dispatch();
    }
    if (owner->pInputScheme) {
        owner->pInputScheme->Activate();
    }
    // Cleared last, because showSimpleEditor and fillSimplePanel read it during this entry: the
    // first leaves the camera alone, the second can show an empty new robot without a body.
    mFirstEntry = false;
}

// Takes back what OnEnter attached and stops the slides first, so they do not go on moving HUD
// parts after the state has been left.
void VehicleCreatorEditorState::OnExit() {
    const Ref<VehicleCreatorHUD> view = hud();
    disposeSlides();
    if (view) {
        if (view->pSimpleEditorShopButton) {
            view->pSimpleEditorShopButton->triggeredSignal()->remove(
                Bind(this, &VehicleCreatorEditorState::onSimpleShopButton));
        }
        if (view->pModeToggleButton) {
            view->pModeToggleButton->triggeredSignal()->remove(Bind(this, &VehicleCreatorEditorState::onModeToggle));
        }
        if (const Ref<VehicleSimpleWeaponEditorDisplayer>& panel = view->pSimpleWeaponEditorDisplayer) {
            panel->pActionExecutedSignal->remove(Bind(this, &VehicleCreatorEditorState::onSimplePanelChange));
            panel->Hide();
        }
        view->setSimpleShopButtonShown(false);
        if (view->pSimpleEditorColorPicker) {
            view->pSimpleEditorColorPicker->Hide();
        }
    }
    // The gesture controller is a shared instance, so a handler left on it would go on turning the
    // robot while another state is active.
    listenToThreeFingerDrag(false);
    const Ref<VehicleCreatorScene> owner = scene();
    if (owner && owner->pInputScheme) {
        owner->pInputScheme->SetHotKeyCallback(Callback<void(int32_t)>());
    }
}

void VehicleCreatorEditorState::OnDispose() {
    disposeSlides();
    // The member is emptied before Dispose runs. The move's callbacks hold a strong reference to
    // this state while the state holds the move, so letting go of it here also breaks that cycle.
    if (Ref<ITweenable> move = std::move(mCameraMove)) {
        move->Dispose();
    }
    listenToThreeFingerDrag(false);
    mShadow = nullptr;
    mScene = nullptr;
}

void VehicleCreatorEditorState::OnRobotRebuilt() {
    const Ref<VehicleCreatorScene> owner = scene();
    if (!owner) {
        return;
    }
    // A new body brings a new chunk manager, which the tools, the picking and the grid follow.
    mChunkManager = owner->chunkManager();
    // The rebuilt robot may carry a different record; without this line the base class would go on
    // working with the previous one.
    pVo = record();
    // Simple mode needs just fresh panel contents. Advanced mode has to show the grid, start
    // editing on the new chunk manager and register the new parts for picking, as the earlier
    // registrations belong to the old body.
    if (pSimpleEditorMode) {
        fillSimplePanel();
    } else {
        ShowGridFromContext();
        StartEditor();
        registerWeaponColliders();
    }
    RefreshItemSelector();
    UpdateStats();
}

// The two editors.

void VehicleCreatorEditorState::onModeToggle(const Ref<BaseButton>& /*button*/) {
    // Input is switched off before the change and stays off while the parts slide; the finish
    // method of the new mode switches it on again. A new way out of the show methods must
    // therefore still reach that finish method, or the controls stay dead.
    GameAction::EDITOR_MODE_CHANGED->Dispatch();
    const Ref<VehicleCreatorScene> owner = scene();
    if (owner && owner->pInputScheme) {
        owner->pInputScheme->Deactivate();
    }
    if (pSimpleEditorMode) {
        showAdvancedEditor(true);
    } else {
        showSimpleEditor(true);
    }
}

// Brings in the tools, the item bar and the camera controls and sends the simple panel away. With
// a transition the parts slide and finishAdvancedEditor runs at the end of the slide; without one
// it runs at once. The tool change at the end happens in both cases, and does not wait for the
// slide.
void VehicleCreatorEditorState::showAdvancedEditor(bool transition) {
    const Ref<VehicleCreatorHUD> view = hud();
    if (mCurrentTool) {
        mCurrentTool->Hide();
    }
    pSimpleEditorMode = false;
    if (!view) {
        return;
    }
    view->setSimpleShopButtonShown(false);
    if (view->pSimpleEditorColorPicker) {
        view->pSimpleEditorColorPicker->Hide();
    }
    if (view->pColorPickerSmallDisplayer) {
        view->pColorPickerSmallDisplayer->Hide();
    }
    // The controls become visible before the slide, since finishSimpleEditor hid them and they
    // would otherwise slide in unseen.
    RobotEditorSetShown(view->pLeftScrollBallRender, true);
    RobotEditorSetShown(view->pRightRotationBallRender, true);
    if (view->pRightRotationBallRender) {
        view->pRightRotationBallRender->Reset();
    }
    if (view->pModeToggleButton) {
        view->pModeToggleButton->setText(localize("KT_EASY_EDITOR"));
    }
    RobotEditorSetShown(mItemSelector, true);
    RobotEditorSetShown(view->pToolsContainer, true);
    addRobotSkinsToItemBar();
    if (mChunkManager) {
        mChunkManager->setGridVisible(true);
    }
    // The rotation ball is back in this mode, so the drag that stood in for it is switched off.
    listenToThreeFingerDrag(false);
    StartEditor();
    registerWeaponColliders();
    // Stops a slide still running in either direction. The new moves start from each part's
    // present x, so a quick second toggle turns the parts round where they are instead of making
    // them jump.
    disposeSlides();
    if (transition) {
        const Ref<Sprite> panel =
            view->pSimpleWeaponEditorDisplayer ? view->pSimpleWeaponEditorDisplayer->pContainer : nullptr;
        const Ref<Sprite> wheel = RobotControlImageOf(view->pLeftScrollBallRender);
        const Ref<Sprite> ball = RobotControlImageOf(view->pRightRotationBallRender);
        std::vector<Ref<ITweenable>> moves;
        if (panel) {
            // The hidden place lies a multiple of the panel's width below its home x. If the
            // factor were 2, a panel with home 10 and width 200 would end at 10 - 2 * 200 = -390.
            moves.push_back(slide(panel, panel->x(), mPanelHomeX - HIDDEN_PANEL_WIDTHS * RobotPartWidth(panel)));
        }
        if (wheel) {
            moves.push_back(slide(wheel, wheel->x(), mWheelHomeX));
        }
        if (view->pToolsContainer) {
            moves.push_back(slide(view->pToolsContainer, view->pToolsContainer->x(), view->pToolsContainerX));
        }
        if (ball) {
            moves.push_back(slide(ball, ball->x(), mBallHomeX));
        }
        if (mItemSelector) {
            moves.push_back(fade(mItemSelector, mItemSelector->alpha(), 1));
        }
        Ref<TweenTimeline> slides = TweenTimeline::Create()->SetPrepare(false)->Append(moves);
        // The strong reference keeps this state alive until the slide completes. The handler
        // clears the member first, which releases the finished timeline before the final layout is
        // applied.
        Ref<VehicleCreatorEditorState> self(this);
        slides->OnComplete([self](const Value&) {
            self->mAdvancedSlide = nullptr;
            self->finishAdvancedEditor();
        });
        // Stored before Start, so a timeline that completes at once has its member cleared by the
        // handler and not filled again afterwards.
        mAdvancedSlide = slides;
        slides->Start();
    } else {
        finishAdvancedEditor();
    }
    RefreshItemSelector();
    // Selecting the add tool comes after StartEditor, so the tool becomes current in a running
    // editor. It is also the tool that ProcessItem looks into when a weapon or a prefab is placed.
    ChangeTool(mDefaultAddTool);
}

// Sets the final layout outright instead of trusting the slide, so entering without a transition
// and finishing a slide lead to the same positions, alpha and visibility.
void VehicleCreatorEditorState::finishAdvancedEditor() {
    const Ref<VehicleCreatorHUD> view = hud();
    if (pEditorModeChanged && !pEditorModeChanged->isEmpty()) {
        pEditorModeChanged->dispatch();
    }
    if (view) {
        if (mItemSelector) {
            mItemSelector->setVisible(true);
            mItemSelector->setAlpha(1);
        }
        if (const Ref<VehicleSimpleWeaponEditorDisplayer>& panel = view->pSimpleWeaponEditorDisplayer) {
            panel->Hide();
            RobotPlaceX(panel->pContainer, mPanelHomeX - HIDDEN_PANEL_WIDTHS * RobotPartWidth(panel->pContainer));
        }
        RobotPlaceX(RobotControlImageOf(view->pLeftScrollBallRender), mWheelHomeX);
        RobotPlaceX(RobotControlImageOf(view->pRightRotationBallRender), mBallHomeX);
        RobotPlaceX(view->pToolsContainer, view->pToolsContainerX);
    }
    GameAction::ADVANCED_EDITOR_CHANGE->Dispatch();
    const Ref<VehicleCreatorScene> owner = scene();
    if (owner && owner->pInputScheme) {
        owner->pInputScheme->Activate();
        // Hot keys are attached outside mobile platforms and in this mode alone;
        // finishSimpleEditor replaces the callback with an empty one.
        if (!OSConfig::IsMobile()) {
            owner->pInputScheme->SetHotKeyCallback(Bind(this, &BaseEditorState::OnHotKey));
        }
    }
}

// The mirror image of showAdvancedEditor: the panel comes in while the camera controls, the tools
// and the item bar leave. Voxel editing stops, and turning the robot passes to a plain drag.
void VehicleCreatorEditorState::showSimpleEditor(bool transition) {
    const Ref<VehicleCreatorHUD> view = hud();
    if (mCurrentTool) {
        mCurrentTool->Hide();
    }
    if (view) {
        view->StopInitAnim();
    }
    pSimpleEditorMode = true;
    // On the first entry the camera keeps the place the scene gave it; when the player switches
    // over later, it glides back to the start of the simple view.
    if (!mFirstEntry) {
        moveCameraToSimpleStart();
    }
    if (!view) {
        return;
    }
    view->setSimpleShopButtonShown(true);
    if (view->pSimpleWeaponEditorDisplayer) {
        view->pSimpleWeaponEditorDisplayer->Show();
    }
    if (view->pSimpleEditorColorPicker) {
        view->pSimpleEditorColorPicker->Hide();
    }
    if (view->pColorPickerSmallDisplayer) {
        view->pColorPickerSmallDisplayer->Hide();
    }
    if (view->pRightRotationBallRender) {
        view->pRightRotationBallRender->Reset();
    }
    if (view->pModeToggleButton) {
        view->pModeToggleButton->setText(localize("KT_ADVANCED_EDITOR"));
    }
    if (mChunkManager) {
        mChunkManager->setGridVisible(false);
    }
    if (pChunkEditor) {
        pChunkEditor->Stop();
    }
    listenToThreeFingerDrag(true);
    // The panel is filled before it slides in, so it arrives with its contents already in place.
    fillSimplePanel();
    disposeSlides();
    if (transition) {
        const Ref<Sprite> panel =
            view->pSimpleWeaponEditorDisplayer ? view->pSimpleWeaponEditorDisplayer->pContainer : nullptr;
        const Ref<Sprite> wheel = RobotControlImageOf(view->pLeftScrollBallRender);
        const Ref<Sprite> ball = RobotControlImageOf(view->pRightRotationBallRender);
        std::vector<Ref<ITweenable>> moves;
        if (panel) {
            moves.push_back(slide(panel, panel->x(), mPanelHomeX));
        }
        if (wheel) {
            // The wheel leaves towards lower x, while the tools and the ball leave towards higher
            // x, so each clears the screen on its own side.
            moves.push_back(slide(wheel, wheel->x(), mWheelHomeX - HIDDEN_PANEL_WIDTHS * RobotPartWidth(wheel)));
        }
        if (view->pToolsContainer) {
            moves.push_back(
                slide(view->pToolsContainer, view->pToolsContainer->x(),
                      view->pToolsContainerX + HIDDEN_PANEL_WIDTHS * RobotPartWidth(view->pToolsContainer)));
        }
        if (ball) {
            moves.push_back(slide(ball, ball->x(), mBallHomeX + HIDDEN_PANEL_WIDTHS * RobotPartWidth(ball)));
        }
        if (mItemSelector) {
            moves.push_back(fade(mItemSelector, mItemSelector->alpha(), 0));
        }
        Ref<TweenTimeline> slides = TweenTimeline::Create()->SetPrepare(false)->Append(moves);
        Ref<VehicleCreatorEditorState> self(this);
        slides->OnComplete([self](const Value&) {
            self->mSimpleSlide = nullptr;
            self->finishSimpleEditor();
        });
        mSimpleSlide = slides;
        slides->Start();
    } else {
        finishSimpleEditor();
    }
    // The counterpart of selecting the add tool in advanced mode: no voxel tool stays active while
    // the panel does the editing.
    DisableCurrentTool();
}

void VehicleCreatorEditorState::finishSimpleEditor() {
    const Ref<VehicleCreatorHUD> view = hud();
    if (pEditorModeChanged && !pEditorModeChanged->isEmpty()) {
        pEditorModeChanged->dispatch();
    }
    if (view) {
        // Hiding waits for this point because parts hidden at the start of a slide would vanish
        // instead of moving out.
        RobotEditorSetShown(view->pLeftScrollBallRender, false);
        RobotEditorSetShown(view->pRightRotationBallRender, false);
        if (mItemSelector) {
            mItemSelector->setAlpha(0);
            mItemSelector->setVisible(false);
        }
        RobotEditorSetShown(view->pToolsContainer, false);
        const Ref<Sprite> wheel = RobotControlImageOf(view->pLeftScrollBallRender);
        const Ref<Sprite> ball = RobotControlImageOf(view->pRightRotationBallRender);
        // The same end points as in the slides. With a factor of 2, a wheel at home 30 and 100
        // wide rests at -170, and a ball at home 900 and 100 wide rests at 1100.
        // showAdvancedEditor then starts its slide from there.
        RobotPlaceX(wheel, mWheelHomeX - HIDDEN_PANEL_WIDTHS * RobotPartWidth(wheel));
        RobotPlaceX(ball, mBallHomeX + HIDDEN_PANEL_WIDTHS * RobotPartWidth(ball));
        if (view->pSimpleWeaponEditorDisplayer) {
            RobotPlaceX(view->pSimpleWeaponEditorDisplayer->pContainer, mPanelHomeX);
        }
    }
    GameAction::SIMPLE_EDITOR_CHANGED->Dispatch();
    const Ref<VehicleCreatorScene> owner = scene();
    if (owner && owner->pInputScheme) {
        owner->pInputScheme->Activate();
        owner->pInputScheme->SetHotKeyCallback(Callback<void(int32_t)>());
    }
}

// Hands the panel the choices (owned body skins, templates, owned weapon skins) and then the robot
// as it stands now. It does nothing until the HUD panel, the avatar and its record all exist.
// OnRobotRebuilt calls it again, so it must stay repeatable.
void VehicleCreatorEditorState::fillSimplePanel() {
    const Ref<VehicleCreatorHUD> view = hud();
    const Ref<RobotAvatar> avatar = robot();
    const Ref<UserVehicleValueObject> robotRecord = record();
    if (!view || !view->pSimpleWeaponEditorDisplayer || !avatar || !robotRecord) {
        return;
    }
    // A part's default skin can also be among the held skins: each skin is offered once, or flipping to its second
    // entry would change nothing.
    VehicleSimpleEditorDisplayer::ChassisList chassis;
    for (const Ref<BaseCatalogItemValueObject>& skin : CatalogsModel::pBodySkinsCatalog->GetOwnedSkins()) {
        auto body = As<BodySkinCatalogItemValueObject>(skin);
        if (body && std::ranges::find(chassis, body) == chassis.end()) {
            chassis.push_back(body);
        }
    }
    const VehicleSimpleEditorDisplayer::BodyList bodies = CatalogsModel::pVehicleTemplatesCatalog->valueObjects();
    VehicleSimpleWeaponEditorDisplayer::WeaponList weapons;
    for (const Ref<BaseCatalogItemValueObject>& skin : CatalogsModel::pWeaponSkinsCatalog->GetOwnedSkins()) {
        auto weapon = As<WeaponSkinCatalogItemValueObject>(skin);
        if (weapon && std::ranges::find(weapons, weapon) == weapons.end()) {
            weapons.push_back(weapon);
        }
    }
    // The last entry stands for no weapon at all.
    weapons.push_back(nullptr);
    const Ref<VehicleSimpleWeaponEditorDisplayer>& panel = view->pSimpleWeaponEditorDisplayer;
    panel->InitWithData(chassis, bodies, weapons);

    // The parsed colours are dropped and read again before the record is cloned and ChassisColors
    // is called, so both work from the record's present colour data.
    robotRecord->CleanParsedColorData();
    robotRecord->ParseColorData();
    // The live body and weapons are written into a clone, so the panel shows edits that have not
    // been saved while the record itself keeps its data until GetUpdatedVO.
    auto body = As<UserVehicleValueObject>(robotRecord->Clone());
    if (body && avatar->pChunkManager) {
        body->ChunkData = ChunkParser::Export(*avatar->pChunkManager);
        body->ChunkDataVersion = ChunkParser::CurrentVersion();
        // The mounted weapons are exported and parsed back, which gives the clone records in the
        // form the panel reads. If parsing fails, the clone keeps the weapon records it was cloned
        // with.
        Result<MeshParser::Records> weaponRecords = MeshParser::Import(
            MeshParser::Export(&avatar->gameObjects()), UserVehicleValueObject::DEFAULT_WEAPON_DATA_VERSION);
        if (weaponRecords) {
            body->ParsedWeaponData = weaponRecords.value();
        }
    }
    // All four conditions must hold: first entry, unsaved id, no weapon records and no chunk data.
    // Such a robot is passed on without a body. An unsaved robot that already has chunk data, or
    // any robot filled in after the first entry, is shown with its current body.
    const bool emptyNewRobot = mFirstEntry && robotRecord->ContentId == UserContentValueObject::UNSAVED_CONTENT_ID &&
                               (!robotRecord->ParsedWeaponData || robotRecord->ParsedWeaponData->empty()) &&
                               (!robotRecord->ChunkData || robotRecord->ChunkData->empty());
    const std::optional<std::vector<uint32_t>> colors = robotRecord->ChassisColors();
    // The record's own colours win; without them the chassis defaults are used, and if those are
    // missing too the list stays empty.
    std::vector<uint32_t> chassisColors;
    if (colors) {
        chassisColors = *colors;
    } else if (avatar->pChassisCatalogItem) {
        chassisColors = avatar->pChassisCatalogItem->DefaultColors().value_or(std::vector<uint32_t>());
    }
    const Ref<WeaponBase> mounted = avatar->GetWeapon();
    panel->FillWithInfo(avatar->pChassisCatalogItem, chassisColors, emptyNewRobot ? nullptr : body,
                        mounted ? VehicleCreatorItemSelector::WeaponSkinOf(*avatar) : nullptr);
}

// Returns the view to the preset of the simple editor: the camera behavior is reset, the lock
// point is moved back to the middle, and the camera then glides from where it is. Without a camera
// or preset the reset still happens and just the glide is left out.
void VehicleCreatorEditorState::moveCameraToSimpleStart() {
    const Ref<VehicleCreatorScene> owner = scene();
    const Ref<CameraConfigCatalogItemValueObject> preset =
        CatalogsModel::pCameraCatalog->GetValueObject(SIMPLE_CAMERA_PRESET);
    // An earlier glide is stopped first, or two of them would pull the same camera to different
    // places.
    if (Ref<ITweenable> running = std::move(mCameraMove)) {
        running->Dispose();
    }
    if (owner && owner->pCameraController) {
        if (const Ref<Behavior> camera =
                owner->pCameraController->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_COMBINED)) {
            camera->Reset();
        }
    }
    if (mCameraLockPoint) {
        mCameraLockPoint->point = Vec3(0, VehicleCreatorScene::LOCK_POINT_Y, 0);
    }
    if (!owner || !owner->pCamera || !preset) {
        return;
    }
    Vec3 at;
    owner->pCamera->getPosition(at, false);
    const Ref<Object> camera(owner->pCamera);
    Ref<TweenTimeline> move = TweenTimeline::Create()->SetPrepare(false)->Append(std::vector<Ref<ITweenable>>{
        TweenX::Create()->Tween(camera, at.x, preset->pStartX, MODE_SLIDE_MS),
        TweenY::Create()->Tween(camera, at.y, preset->pStartY, MODE_SLIDE_MS),
        TweenZ::Create()->Tween(camera, at.z, preset->pStartZ, MODE_SLIDE_MS),
    });
    Ref<VehicleCreatorEditorState> self(this);
    // The tweens change the position alone, so the camera has to be aimed again on each update to
    // keep the lock point in the centre. The point is read afresh each time, so a lock point that
    // moves meanwhile is followed.
    move->OnUpdate([self]() {
        const Ref<VehicleCreatorScene> running = self->scene();
        if (running && running->pCamera && self->mCameraLockPoint) {
            const Vec3& lock = self->mCameraLockPoint->point;
            running->pCamera->lookAt(lock.x, lock.y, lock.z);
        }
    });
    // Clearing the member ends the cycle between this state and the callbacks that hold it.
    move->OnComplete([self](const Value&) { self->mCameraMove = nullptr; });
    mCameraMove = move;
    move->Start();
}

// This and fade share one duration, so parts that start together in a timeline also arrive
// together.
Ref<ITweenable> VehicleCreatorEditorState::slide(const Ref<Object>& target, double from, double to) const {
    return TweenX::Create()->Tween(target, from, to, MODE_SLIDE_MS);
}

Ref<ITweenable> VehicleCreatorEditorState::fade(const Ref<Object>& target, double from, double to) const {
    return TweenAlpha::Create()->Tween(target, from, to, MODE_SLIDE_MS);
}

// Handles both directions, since a toggle can come while the opposite slide is running. Each
// member is emptied before its slide is disposed, so the state no longer holds a stopped slide.
void VehicleCreatorEditorState::disposeSlides() {
    for (Ref<ITweenable>* running : {&mSimpleSlide, &mAdvancedSlide}) {
        if (Ref<ITweenable> slides = std::move(*running)) {
            slides->Dispose();
        }
    }
}

void VehicleCreatorEditorState::addRobotSkinsToItemBar() {
    const Ref<RobotAvatar> avatar = robot();
    if (!avatar || !mItemSelector) {
        return;
    }
    // In front of the bar, without taking the selection from the entry the player was building with.
    if (avatar->pChassisCatalogItem) {
        mItemSelector->AddOrSelect(New<BaseItemSelectorItemData>(avatar->pChassisCatalogItem), false, false, 0);
    }
    // Inserted at the same place after the chassis, so when both are new entries the weapon ends
    // up in front of it.
    if (avatar->GetWeapon()) {
        if (const Ref<WeaponSkinCatalogItemValueObject> weapon = VehicleCreatorItemSelector::WeaponSkinOf(*avatar)) {
            mItemSelector->AddOrSelect(New<BaseItemSelectorItemData>(weapon), false, false, 0);
        }
    }
}

// Makes each of the robot's game objects pickable by the voxel editor. It is called again after
// the editor starts and after a rebuild, because the set of parts may have changed by then.
void VehicleCreatorEditorState::registerWeaponColliders() {
    const Ref<RobotAvatar> avatar = robot();
    if (!avatar || !pChunkEditor) {
        return;
    }
    for (const Ref<GameObject>& part : avatar->gameObjects()) {
        pChunkEditor->RegisterMeshCollision(part);
    }
}

// Narrows picking to the weapon: all registrations are dropped, then the weapon alone is added.
// Without a weapon it returns before dropping anything, so the existing registrations stay.
void VehicleCreatorEditorState::pickWeaponAlone() {
    const Ref<RobotAvatar> avatar = robot();
    const Ref<WeaponBase> weapon = avatar ? avatar->GetWeapon() : nullptr;
    if (!weapon || !pChunkEditor) {
        return;
    }
    pChunkEditor->UnregisterAllMeshCollision();
    pChunkEditor->RegisterMeshCollision(weapon);
}

// The flag makes repeated calls harmless: asking for the state that already holds does nothing, so
// the handler is attached once at most. OnExit and OnDispose can therefore both switch it off.
void VehicleCreatorEditorState::listenToThreeFingerDrag(bool listen) {
    if (listen == mThreeFingerListening) {
        return;
    }
    mThreeFingerListening = listen;
    const auto& drag = KorvaneHolderGestureController::GetInstance()->pTransformGestureThreeFingersByState;
    if (listen) {
        drag->Add(Bind(this, &VehicleCreatorEditorState::onThreeFingerDrag));
    } else {
        drag->Remove(Bind(this, &VehicleCreatorEditorState::onThreeFingerDrag));
    }
}

void VehicleCreatorEditorState::onThreeFingerDrag(const Ref<Gesture>& gesture, const GestureState& /*newState*/,
                                                  const GestureState& /*oldState*/) {
    const auto drag = As<TransformGestureThreeFingers>(gesture);
    const Ref<VehicleCreatorHUD> view = hud();
    // Whatever the gesture's name suggests, a drag passes here just while a single touch is down.
    // Its horizontal offset turns the robot through the rotation ball, even though the ball itself
    // is hidden; the vertical offset is dropped.
    if (!drag || drag->touchesCount() != 1 || !view || !view->pRightRotationBallRender) {
        return;
    }
    view->pRightRotationBallRender->RotateBall(drag->offsetX(), 0);
    GameAction::CAMERA_ROTATE->Dispatch();
}

// The panel changes the robot without leaving steps of its own, so the undo queue is emptied:
// undoing an older step would apply it to a robot that has since been changed. The empty step then
// sends the change down the same path as any other.
void VehicleCreatorEditorState::onSimplePanelChange() {
    if (pActionsQueue) {
        pActionsQueue->Clean();
    }
    OnActionExecuted(EmptyEditorAction::Get());
}

void VehicleCreatorEditorState::onSimpleShopButton(const Ref<BaseButton>& /*button*/) {
    GameAction::ITEM_SELECTOR_BUTTON->Dispatch();
    OpenShop();
}

// Steps and items.

void VehicleCreatorEditorState::OnActionExecuted(const Ref<BaseEditorAction>& action) {
    BaseEditorState::OnActionExecuted(action);
    UpdateStats();
    // A change in the panel may have mounted another weapon, so picking is set again to the weapon
    // that is there now.
    if (pSimpleEditorMode) {
        pickWeaponAlone();
    }
}

// Shows the notification on the shop button and on the item bar while the robot has a skill slot
// left to fill. Both are updated whatever the mode, so a switch of mode needs no refresh. Without
// a record the notification is hidden.
void VehicleCreatorEditorState::UpdateStats() {
    const Ref<UserVehicleValueObject> robotRecord = record();
    const bool freeSlot = robotRecord && !robotRecord->IsUsingAllSkillsSlots();
    const Ref<VehicleCreatorHUD> view = hud();
    if (view && view->pSimpleEditorShopNotification) {
        view->pSimpleEditorShopNotification->setVisible(freeSlot);
    }
    if (mItemSelector) {
        mItemSelector->setNotificationVisible(freeSlot);
    }
}

void VehicleCreatorEditorState::OnSkillSelected() {
    // The popup has written the skills into the record already; the step only marks the robot as changed.
    OnActionExecuted(New<VehicleChangePassiveSkillsEditorAction>(mCurrentEditorConfig));
    UpdateStats();
}

// The step is executed here before OnActionExecuted receives it, as that method expects a change
// that has already been made. ChangeWeaponColors follows the same order.
void VehicleCreatorEditorState::ChangeChassisColors(const std::vector<uint32_t>& colors) {
    const Ref<RobotAvatar> avatar = robot();
    if (!avatar) {
        return;
    }
    auto step = New<VehicleChangeChassisColorsEditorAction>(mCurrentEditorConfig, colors, avatar);
    step->Execute();
    OnActionExecuted(step);
}

void VehicleCreatorEditorState::ChangeWeaponColors(const std::vector<uint32_t>& colors) {
    const Ref<RobotAvatar> avatar = robot();
    if (!avatar) {
        return;
    }
    auto step = New<VehicleChangeWeaponColorsEditorAction>(mCurrentEditorConfig, colors, avatar);
    step->Execute();
    OnActionExecuted(step);
}

void VehicleCreatorEditorState::OnItemFromShop(const Ref<Object>& item, const std::optional<PrefabAreaConfig>& config) {
    const Ref<RobotAvatar> avatar = robot();
    // A robot without a weapon needs the add tool current, because ProcessItem mounts a first
    // weapon through it. The switch comes before the base call, so the item is handled with the
    // right tool.
    if (avatar && !avatar->GetWeapon() && IsRobotWeapon(item)) {
        ChangeTool(mDefaultAddTool);
    }
    BaseEditorState::OnItemFromShop(item, config);
}

// Applies an item the player has chosen. In simple mode the panel takes it; in advanced mode a
// skin that replaces something becomes a step run at the end, while a first weapon or a prefab
// goes through the current tool's Try and leaves step empty.
void VehicleCreatorEditorState::ProcessItem(const Ref<BaseItemSelectorItemData>& data) {
    const Ref<RobotAvatar> avatar = robot();
    const Ref<VehicleCreatorHUD> view = hud();
    if (!data || !avatar) {
        return;
    }
    const auto chassis = As<BodySkinCatalogItemValueObject>(data->pData);
    const auto weaponSkin = As<WeaponSkinCatalogItemValueObject>(data->pData);
    // Chassis and weapon skins go to the panel, which reports back through onSimplePanelChange;
    // other items have no effect in this mode.
    if (pSimpleEditorMode) {
        const Ref<VehicleSimpleWeaponEditorDisplayer> panel = view ? view->pSimpleWeaponEditorDisplayer : nullptr;
        if (panel && chassis) {
            panel->AddOrSelectChassis(chassis);
        } else if (panel && weaponSkin) {
            panel->AddOrSelectWeapon(weaponSkin);
        }
        return;
    }
    // The current tool may be a wrapper around the tool that does the placing, so the inner one is
    // taken out for the casts below. With another kind of tool current, inner is null and nothing
    // gets placed.
    const auto wrapper = As<VehicleAddWrapperTool>(mCurrentTool);
    const Ref<BaseEditorTool> inner = wrapper ? wrapper->tool() : nullptr;
    Ref<BaseEditorAction> step;
    if (chassis) {
        // Choosing the chassis already in use creates no step, so it neither fills the undo queue
        // nor marks the robot as changed.
        if (chassis != avatar->pChassisCatalogItem) {
            const Ref<VehicleCreatorScene> owner = scene();
            step = New<VehicleChangeChassisEditorAction>(mCurrentEditorConfig, chassis, avatar, mShadow, owner);
        }
    } else if (weaponSkin) {
        const Ref<WeaponBase> weapon = avatar->GetWeapon();
        // A mounted weapon is replaced when its skin differs or when it has no value object to
        // compare; choosing the same skin again does nothing. Without a mounted weapon, the tool
        // tries to add one at the first free tile.
        if (weapon && (!weapon->pVO || weapon->pVO->MeshSkinId != weaponSkin->UniqueId)) {
            step = New<VehicleReplaceWeaponEditorAction>(mCurrentEditorConfig, weaponSkin, weapon, avatar);
        } else if (!weapon) {
            int32_t x = 0;
            int32_t y = 0;
            int32_t z = 0;
            const auto adder = As<VehicleAddWeaponEditorTool>(inner);
            if (adder && GetValidEmptyTile(x, y, z)) {
                adder->Try(x, y, z);
            }
        }
    } else if (const auto part = As<UserPrefabValueObject>(data->pData)) {
        const auto placer = As<BaseAddPrefabEditorTool>(inner);
        int32_t x = 0;
        int32_t y = 0;
        int32_t z = 0;
        // A stored area wins over the free tile search. The part's base offset is added, and y
        // goes one cell lower: an area at (4, 3, 5) with a base of (2, 1, 2) gives (6, 3, 7). The
        // area is then cleared, so it serves one placement and the next part searches for its own
        // place.
        if (mAreaConfig) {
            const std::shared_ptr<PrefabComposition>& composition = part->PrefabVoxelComposition;
            const Ref<PrefabCompositionData> first =
                composition ? composition->variant(PrefabComposition::ROTATION_CASE_0) : nullptr;
            x = mAreaConfig->pX + (first ? first->pBaseX : 0);
            y = mAreaConfig->pY + (first ? first->pBaseY : 0) - 1;
            z = mAreaConfig->pZ + (first ? first->pBaseZ : 0);
            mAreaConfig.reset();
        } else if (!GetValidEmptyTile(x, y, z)) {
            return;
        }
        if (placer) {
            placer->Try(part, x, y, z);
        }
    }
    // The common end for the steps made above: the step is executed first and then reported, which
    // keeps the order used by the colour changes.
    if (step) {
        step->Execute();
        OnActionExecuted(step);
        UpdateStats();
    }
}

// Writes the coordinates just when it returns true; on false they keep the caller's values. As an
// example, a first free tile at (3, 0, 5) with no voxel in it is returned as (3, -1, 5), while one
// at (3, 2, 5) is returned unchanged.
bool VehicleCreatorEditorState::GetValidEmptyTile(int32_t& x, int32_t& y, int32_t& z) const {
    if (!mChunkManager) {
        return false;
    }
    const Ref<IntVector> tile = mChunkManager->GetFirstEmptyTile();
    if (!tile) {
        return false;
    }
    x = tile->pX;
    y = tile->pY;
    z = tile->pZ;
    // On an empty body the first free cell is the floor itself, which a part fills from one cell lower.
    if (y == 0 && mChunkManager->GetVoxelInTile(x, y, z) == 0) {
        y = -1;
    }
    return true;
}

// The configuration stores the limit squared, so 2500 gives a distance of 50. A zero means that no
// limit is set, and the fixed maximum is used instead.
double VehicleCreatorEditorState::GetSphereClampDistance() const {
    if (mCombinedMovementConfig && mCombinedMovementConfig->pFarLimitSquared != 0) {
        return std::sqrt(mCombinedMovementConfig->pFarLimitSquared);
    }
    return EDIT_MOVE_DISTANCE_MAX;
}

bool VehicleCreatorEditorState::HasAnyOptionsToShow() const {
    // A robot that has not been saved yet offers no options. pVo is read without a test of its
    // own, so it must be set whenever the base class answers yes.
    return BaseEditorState::HasAnyOptionsToShow() && pVo->ContentId != UserContentValueObject::UNSAVED_CONTENT_ID;
}

void VehicleCreatorEditorState::OnShowOptions(const Ref<BaseButton>& /*button*/) {
    ChoiceOverlayBasePopup::OpenWith(New<ChoiceOverlayConfigurationVehicleEditorOptions>(nullptr, nullptr, 0));
}

void VehicleCreatorEditorState::OnSnapshotMode() {
    if (mStateManager) {
        mStateManager->ChangeState(VehicleCreatorScene::STATE_VEHICLE_SNAPSHOT_EDITOR);
    }
}

// The colour picker is closed first so that it does not stay open behind the popup. The shop is
// told which mode is active.
void VehicleCreatorEditorState::OpenShop() {
    if (mHud && mHud->pColorPickerSmallDisplayer) {
        mHud->pColorPickerSmallDisplayer->Hide();
    }
    ChoiceOverlayBasePopup::OpenWith(
        New<ChoiceOverlayConfigurationVehicleShop>(nullptr, nullptr, pSimpleEditorMode, 0));
}

// Saving.

void VehicleCreatorEditorState::StartSavingProcess(bool withSnapshots) {
    const Ref<UserModel>& user = GameModels::pUser;
    // The mode becomes the player's preference when a save starts, not at each toggle, and the
    // service is called just when the value differs from the stored one. OnEnter reads it back on
    // the next first entry.
    if (user && user->Settings && user->Settings->SimpleVehicleCreator != pSimpleEditorMode) {
        user->Settings->SimpleVehicleCreator = pSimpleEditorMode;
        if (ServiceManager::pUserService) {
            ServiceManager::pUserService->UpdateSettingValueOnly(std::string(SettingsModel::SIMPLE_VEHICLE_CREATOR),
                                                                 Value(pSimpleEditorMode));
        }
    }
    BaseEditorState::StartSavingProcess(withSnapshots);
}

// Collects the robot's present state into its record before a save and returns that record.
// Without an avatar or a record it returns pVo as it is.
Ref<UserContentValueObject> VehicleCreatorEditorState::GetUpdatedVO(const std::string& name) {
    const Ref<RobotAvatar> avatar = robot();
    const Ref<VehicleCreatorScene> owner = scene();
    if (!avatar || !avatar->pRobotVO) {
        return pVo;
    }
    // Read before the avatar updates its record, because pVo may be that same object; the flag is
    // put back further down, so the update cannot lose it.
    const bool submitCreateRate = pVo && pVo->SubmitCreateRate;
    // The robot writes its owner, body, weapons, time and version; the editor adds what it alone knows.
    const Ref<UserVehicleValueObject> robotRecord = avatar->GetUpdatedVO();
    robotRecord->ContentName = name;
    if (const Ref<BodySkinCatalogItemValueObject>& chassis = avatar->pChassisCatalogItem) {
        robotRecord->ChassisCatalogId = chassis->ParentSkinneableItem ? chassis->ParentSkinneableItem->Id : "";
        robotRecord->ChassisSkinUniqueId = chassis->UniqueId;
    }
    if (owner && owner->pDefaultEditorBackground && owner->pDefaultEditorBackground->colors()) {
        robotRecord->setEditorBackgroundColors(*owner->pDefaultEditorBackground->colors());
    }
    if (mItemSelector) {
        robotRecord->ItemSelectorData = mItemSelector->ToByteArray(avatar, mChunkManager);
    }
    robotRecord->SubmitCreateRate = submitCreateRate;
    // If the robot uses more slots than the player's level offers, the whole selection is cleared
    // and not just the surplus. With 2 slots offered, 3 used and 5 at the highest level, the
    // record gets five zeros. A level that is not known offers 0 slots, so a single used one is
    // enough to clear it.
    if (robotRecord->GetUsedPassiveSkillSlots() > RobotSlotsOfPlayerLevel()) {
        robotRecord->ParsedPassiveSkills =
            std::make_shared<std::vector<int32_t>>(static_cast<size_t>(RobotSlotsOfHighestLevel()), 0);
    }
    pVo = robotRecord;
    return robotRecord;
}

// Sends the avatar's record, so GetUpdatedVO must have filled it beforehand. The success callback
// is wrapped by ContentReply, the error callback is passed on as it is. If the service or the
// record is missing, neither callback runs.
void VehicleCreatorEditorState::CreateContent(const Callback<void(const Ref<UserContentValueObject>&)>& callback,
                                              const Callback<void(const Ref<ServerError>&)>& errorCallback) {
    const Ref<UserVehicleValueObject> robotRecord = record();
    if (!ServiceManager::pVehicleService || !robotRecord) {
        return;
    }
    ServiceManager::pVehicleService->CreateVehicle(robotRecord, false, ContentReply(callback), errorCallback);
    GameAction::SAVE_CONTENT->DispatchWithParams(Value(ContentGroup::CONTENT_GROUP_VEHICLE->value));
}

void VehicleCreatorEditorState::UpdateContent(const Callback<void(const Ref<UserContentValueObject>&)>& callback,
                                              const Callback<void(const Ref<ServerError>&)>& errorCallback) {
    const Ref<UserVehicleValueObject> robotRecord = record();
    if (!ServiceManager::pVehicleService || !robotRecord) {
        return;
    }
    ServiceManager::pVehicleService->UpdateVehicle(robotRecord, ContentReply(callback), errorCallback);
    GameAction::SAVE_CONTENT->DispatchWithParams(Value(ContentGroup::CONTENT_GROUP_VEHICLE->value));
}

// The answer is copied into the record the robot already holds instead of replacing it, so the
// avatar and this state go on sharing one object. The copy is skipped when the answer is that same
// object.
void VehicleCreatorEditorState::UpdateVOWithNewData(const Ref<UserContentValueObject>& vo) {
    const Ref<UserVehicleValueObject> robotRecord = record();
    if (vo && robotRecord && vo != robotRecord) {
        robotRecord->CopyFrom(*vo);
    }
    pVo = robotRecord;
}

// Takes the face and body pictures with the live camera, so everything changed on it has to be
// restored before the method ends. A failed save, or a missing scene, camera, avatar or record,
// ends the method before the camera is touched.
void VehicleCreatorEditorState::TakeProfileSnapshot(bool success) {
    const Ref<VehicleCreatorScene> owner = scene();
    const Ref<RobotAvatar> avatar = robot();
    if (!success || !owner || !avatar || !owner->pCamera || !avatar->pRobotVO) {
        return;
    }
    // The snapshot preset sets the lens as well as the place: both are put back, so that the editor's view keeps
    // its own field of view after the pictures.
    CustomCamera3D& camera = *owner->pCamera;
    const Mat44 stored = camera.transform();
    const double fieldOfView = camera.fieldOfView();
    const double nearClip = camera.nearClip();
    const double farClip = camera.farClip();
    // Without a matching preset the pictures are taken from the editor's current view.
    if (const auto preset = CatalogsModel::pCameraCatalog->GetAutomaticSnapshotCameraConfig(avatar->pRobotVO.get())) {
        CatalogsModel::pCameraCatalog->SetupCamera(&camera, preset->Id);
    }
    auto taker = New<HalvaneSnapshotTaker>();
    taker->TakeSnapshots(avatar, owner->pKorvaneView);
    // The two pictures are stored as a pair: if either is missing, nothing is sent. The taker is
    // disposed after this call, because the pictures are read from it here.
    if (ServiceManager::pSnapshotService && taker->pFaceSnapshot && taker->pBodySnapshot) {
        ServiceManager::pSnapshotService->SaveUserSnapshot(taker->pFaceSnapshot, taker->pBodySnapshot,
                                                           avatar->pRobotVO->ContentId, false, false);
    }
    taker->Dispose();
    camera.setTransform(stored);
    camera.setFieldOfView(fieldOfView);
    camera.setNearClip(nearClip);
    camera.setFarClip(farClip);
}

// Stops the floating weapon anchor so that it does not act while the picture is taken, and hides
// the grid so that it does not show in it.
void VehicleCreatorEditorState::OnPrepareForSnapshot() {
    const Ref<RobotAvatar> avatar = robot();
    if (const Ref<Behavior> anchor =
            avatar ? avatar->GetBehaviorByType(BehaviorType::BEHAVIOR_FLOATING_WEAPON_ANCHOR) : nullptr) {
        anchor->Deactivate();
    }
    if (mChunkManager) {
        mChunkManager->setGridVisible(false);
    }
}

// Starts the anchor that OnPrepareForSnapshot stopped, then limits picking to the weapon. The two
// methods belong together: whatever else is paused for the picture must be resumed here.
void VehicleCreatorEditorState::OnSnapshotSaveDone() {
    const Ref<RobotAvatar> avatar = robot();
    if (const Ref<Behavior> anchor =
            avatar ? avatar->GetBehaviorByType(BehaviorType::BEHAVIOR_FLOATING_WEAPON_ANCHOR) : nullptr) {
        anchor->Activate();
    }
    pickWeaponAlone();
}

void VehicleCreatorEditorState::OnQuitConfirmation(int32_t response) {
    const Ref<VehicleCreatorHUD> view = hud();
    // The panel's remembered layouts are dropped when the player really leaves, and before the
    // base class acts on the answer. Any other answer keeps them for the editing that goes on.
    if (response == QUIT_EXIT && view && view->pSimpleWeaponEditorDisplayer) {
        view->pSimpleWeaponEditorDisplayer->pLastLayoutUsed.clear();
    }
    BaseEditorState::OnQuitConfirmation(response);
}

}  // namespace tl
