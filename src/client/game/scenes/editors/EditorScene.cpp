/*
 * Holds what the content editors share and ties its lifetime to the scene's stages: the undo queue
 * comes at construction, the input scheme with the interface, and the camera preset once the
 * content's layout is known. Parts such as the HUD, the item bar and the prefab world are filled
 * in elsewhere, so the code here tests them for null before use. The edited content comes from two
 * places, the user session's editor record for the camera and the scene context for the autosave.
 * Teardown empties the interface members and the 3D members in separate steps, and the session
 * record is reset at full disposal.
 */
#include "client/game/scenes/editors/EditorScene.h"

#include <utility>

#include "client/commonui/jsonsprite/plovette/DynamicView.h"
#include "client/commonui/ui/RotationMeshDisplayer.h"
#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"
#include "client/config/OSConfig.h"
#include "client/game/components/camera/CombinedMovementBehaviorConfiguration.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/editor/ChunkBaseEditor.h"
#include "client/game/components/voxel/editor/EditorActionsQueue.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/input/InputSchemeView.h"
#include "client/input/desktop/InputSchemeBaseDesktop.h"
#include "client/input/mobile/InputSchemeBattleJoystickMobile.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/usercontent/UserContentBackupRecovery.h"
#include "client/online/catalogs/CameraCatalogItemCollection.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameEditorToolsCatalogItemCollection.h"
#include "client/online/catalogs/content/VoxelsLayoutsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/voxel/formats/blobs/ContentBlobParser.h"
#include "client/utils/voxel/managers/WorldPrefabChunkManager.h"
#include "client/valueobjects/catalog/CameraConfigCatalogItemValueObject.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {
namespace {

/// The controls type of the desktop editions' joystick scheme.
constexpr int32_t DESKTOP_CONTROLS_TYPE = 1;
/// The sky behind the pickers of a new creation's theme and size.
constexpr const char* WAITING_SKY_LAYOUT = "editor_waiting_sky_json_sprite";

}  // namespace

EditorScene::EditorScene(Value params) : GameScene(std::move(params)) {}

void EditorScene::OnConstructed() {
    // Made before the base class runs, so that whatever is set up from there on already finds a
    // queue.
    pActionsQueue = New<EditorActionsQueue>();
    GameScene::OnConstructed();
}

Ref<EditorScene> EditorScene::current() {
    return As<EditorScene>(BaseScene::current());
}

// The parts appear at different times, and frames may run before they exist, so each is updated
// only once it is there.
void EditorScene::OnUpdate(double time, double deltaTime) {
    if (pItemSelector) {
        pItemSelector->Update(time, deltaTime);
    }
    if (pHud) {
        pHud->Update(time, deltaTime);
    }
    if (pPrefabChunkManager) {
        pPrefabChunkManager->Update(time, deltaTime);
    }
}

// Both schemes are bound to pMainUserRobot as it stands at this moment, so the robot has to be set
// before the interface is built if the scheme is to steer it.
void EditorScene::OnInitUI() {
    if (OSConfig::IsMobile()) {
        auto joystick = New<InputSchemeBattleJoystickMobile>();
        joystick->Initialize(pMainUserRobot);
        const Ref<UserModel>& user = GameModels::pUser;
        // Without a user model there are no settings to read, and the joystick falls back to
        // controls type 1.
        joystick->ChangeControlsType(user ? user->Settings->MobileControlsType : DESKTOP_CONTROLS_TYPE);
        pInputScheme = joystick;
    } else {
        pInputScheme = New<InputSchemeBattleDesktop>(false);
        pInputScheme->Initialize(pMainUserRobot);
    }
    if (const Ref<InputSchemeView> view = As<InputSchemeView>(pInputScheme->view())) {
        // Hidden before it joins the stage, so the controls do not show until something lifts the
        // VISIBLE_BY_STATE reason.
        view->Hide(InputSchemeView::VISIBLE_BY_STATE);
        pPlovetteView->addChild(view);
    }
}

void EditorScene::OnPreInitialization() {
    PreloadResource(CHANGE_ACTIONS_LAYOUT);
    PreloadResource(WAITING_SKY_LAYOUT);
    for (const Ref<BaseCatalogItemValueObject>& tool : CatalogsModel::pGameEditorToolsCatalog->GetToolsByScene(this)) {
        // A tool without a view id has no layout to load, and an empty id must not reach the
        // loader.
        if (!tool->ViewId().empty()) {
            PreloadResource(tool->ViewId());
        }
    }
}

// Calling it again while a sky stands does nothing, so a second picker cannot stack another one.
// After HideWaitingSky a new sky can be made.
void EditorScene::ShowWaitingSky() {
    if (mWaitingSky || !pPlovetteView) {
        return;
    }
    mWaitingSky = New<DynamicView>();
    mWaitingSky->setResourceId(WAITING_SKY_LAYOUT);
    // The sky is only a backdrop, so it takes no touches.
    mWaitingSky->touchable = false;
    // Index 0 is the bottom of the display list: pickers and other children already on the view
    // stay in front.
    pPlovetteView->addChildAt(mWaitingSky, 0);
    mWaitingSky->Create();
}

void EditorScene::HideWaitingSky() {
    // Moving the reference out first leaves the member empty, so a repeated call finds nothing to
    // dispose and ShowWaitingSky sees no sky.
    if (Ref<DynamicView> sky = std::move(mWaitingSky)) {
        sky->Dispose();
    }
}

void EditorScene::OnDisposeUI() {
    // The sky is a child of pPlovetteView, so it is taken down before the base class disposes of
    // the interface.
    HideWaitingSky();
    GameScene::OnDisposeUI();
    if (Ref<EditorBaseItemSelector> selector = std::move(pItemSelector)) {
        selector->Dispose();
    }
    if (Ref<BaseEditorHUD> hud = std::move(pHud)) {
        hud->Dispose();
    }
}

// Follows the chain from the edited content to its layout and on to the layout's camera preset. A
// gap in it, such as content without a layout id, leaves pCameraConfig null and the camera as it
// was.
void EditorScene::InitCameraConfig() {
    // Cleared first, so that a failed lookup cannot leave the preset of an earlier layout in
    // force.
    pCameraConfig = nullptr;
    const Ref<UserContentValueObject>& content = UserSessionHelper::pEditor->pCurrentContent;
    if (content && content->LayoutId) {
        if (const auto layout = CatalogsModel::pVoxelsLayoutsCatalog->GetValueObject(*content->LayoutId)) {
            pCameraConfig = CatalogsModel::pCameraCatalog->GetValueObject(layout->pCameraConfigId);
        }
    }
    if (pCameraConfig && pCamera) {
        CatalogsModel::pCameraCatalog->SetupCamera(pCamera.get(), pCameraConfig->Id);
    }
    // Runs even when no preset was found, so an override has to check pCameraConfig before it
    // builds on it.
    OnInitCameraConfig();
}

// Needs a non-null pCameraConfig, which is dereferenced unchecked. The HUD should exist by now as
// well: its wheel and ball are read once here, and without a HUD the configuration gets null for
// both.
void EditorScene::MakeCombinedMovementConfig(bool useRotationDistance, bool rotateAroundOrigin) {
    const CameraConfigCatalogItemValueObject& preset = *pCameraConfig;
    // The zoom limits are handed over squared: a preset distance of 30 becomes 900. They must be
    // compared with squared distances, and the far limit goes before the near one in the argument
    // list.
    const double farLimit = preset.pZoomMaxDistance * preset.pZoomMaxDistance;
    const double nearLimit = preset.pZoomMinDistance * preset.pZoomMinDistance;
    pCombinedMovementConfig = New<CombinedMovementBehaviorConfiguration>(
        preset.pPanSpeedXKeyboard, preset.pPanSpeedZKeyboard, preset.pPanSpeedYKeyboard, preset.pPanSpeedXMobile,
        preset.pPanSpeedZMobile, preset.pPanSpeedYMobile, preset.pZoomInMultiplier, preset.pZoomOutMultiplier, farLimit,
        nearLimit, preset.pRotationSpeed, preset.pLookAroundSpeed, useRotationDistance, rotateAroundOrigin,
        preset.pPointDist, preset.pLowerBounds, preset.pUpperBounds, pHud ? pHud->pLeftScrollBallRender : nullptr,
        pHud ? pHud->pRightRotationBallRender : nullptr);
    if (pHud && pHud->pLeftScrollBallRender && OSConfig::IsMobile()) {
        pHud->pLeftScrollBallRender->pPanSpeedY = preset.pPanSpeedYMobile;
    }
}

void EditorScene::OnFullyDisposed() {
    // Clears the session's editor record, from which InitCameraConfig reads the current content,
    // so nothing of this session carries over into the next editor.
    UserSessionHelper::pEditor->Reset();
    // The record stays when the editor ends otherwise than by a save or a leave without saving (a lost connection,
    // a closed client), so that the lobby can offer it.
    UserContentBackupRecovery::Stop();
    GameScene::OnFullyDisposed();
}

// The record's type picks the format, and the matching voxel data must exist too. A world record
// whose arena is not built yet matches neither branch and gives no payload.
std::optional<Bytes> EditorScene::RecoveryPayload() {
    const Ref<UserContentValueObject> content = sceneContext()->GetCurrentValueObject();
    if (As<UserArenaValueObject>(content) && pArena) {
        return ContentBlobParser::Arena.Export(*pArena);
    }
    if (As<UserPrefabValueObject>(content) && pPrefabChunkManager) {
        // The layout id travels with the voxels, as an empty string when the prefab has none. A
        // failed export falls through to no payload instead of raising an error.
        Result<Bytes> exported = ContentBlobParser::Prefab.Export(*pPrefabChunkManager, content->LayoutId.value_or(""));
        if (exported) {
            return exported.value();
        }
    }
    return std::nullopt;
}

// Each member is emptied before its object is disposed, so code that runs during the disposal
// finds null instead of a half-disposed part. The undo queue goes last, after the parts that are
// edited through it.
void EditorScene::OnDispose3D() {
    GameScene::OnDispose3D();
    if (Ref<EditorBackgroundMesh> backdrop = std::move(pDefaultEditorBackground)) {
        backdrop->Dispose();
    }
    if (Ref<WorldPrefabChunkManager> prefab = std::move(pPrefabChunkManager)) {
        prefab->Dispose();
    }
    if (Ref<ChunkBaseEditor> picker = std::move(pChunkBaseEditor)) {
        picker->Dispose();
    }
    if (Ref<CombinedMovementBehaviorConfiguration> config = std::move(pCombinedMovementConfig)) {
        config->Dispose();
    }
    if (Ref<EditorActionsQueue> queue = std::move(pActionsQueue)) {
        queue->Dispose();
    }
}

}  // namespace tl
