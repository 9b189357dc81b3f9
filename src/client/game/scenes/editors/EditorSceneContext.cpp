/*
 * Stands between the shop, popups and room on one side and the running editor on the other. Items
 * and colour, fog or water changes are passed to the scene's current editing state, and are
 * dropped when there is none. Leaving goes through a quit popup whose answer either starts a save
 * flow, of the class that the concrete context names, or drops the recovery file and reports
 * success. The callbacks and the flow are kept in members between those steps, and Dispose clears
 * them together with the scene.
 */
#include "client/game/scenes/editors/EditorSceneContext.h"

#include <utility>

#include "client/commonui/ui/editor/EditorQuitConfirmationPopup.h"
#include "client/game/components/editor/BaseEditorState.h"
#include "client/game/components/ui/popups/BundlePurchasedPopup.h"
#include "client/game/components/voxel/editor/EditorActionsQueue.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/game/scenes/editors/VehicleCreatorScene.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/managers/usercontent/UserContentBackupRecovery.h"
#include "client/online/saveflow/BaseExternalSceneSaveFlow.h"
#include "client/valueobjects/catalog/BundleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"

namespace tl {
namespace {

/// Whether the running editor takes an item of a bundle: world kinds only the world editor, robot kinds only the
/// robot editor, everything else every editor.
bool EditorTakes(const EditorScene& scene, const Object& item) {
    // Dynamic casts make subclasses of these kinds count too. For a bundle of a skydome, a vehicle
    // body and an item of neither group, the world editor takes the first and last, the robot
    // editor the last two, and other editors only the last.
    const bool worldKind = dynamic_cast<const WorldItemCatalogItemValueObject*>(&item) ||
                           dynamic_cast<const WorldLandscapeCatalogItemValueObject*>(&item) ||
                           dynamic_cast<const WorldSkydomeCatalogItemValueObject*>(&item) ||
                           dynamic_cast<const WorldMusicCatalogItemValueObject*>(&item);
    if (worldKind) {
        return dynamic_cast<const ArenaCreatorScene*>(&scene) != nullptr;
    }
    const bool robotKind = dynamic_cast<const VehicleWeaponCatalogItemValueObject*>(&item) ||
                           dynamic_cast<const VehicleBodyCatalogItemValueObject*>(&item) ||
                           dynamic_cast<const BodySkinCatalogItemValueObject*>(&item) ||
                           dynamic_cast<const WeaponSkinCatalogItemValueObject*>(&item);
    if (robotKind) {
        return dynamic_cast<const VehicleCreatorScene*>(&scene) != nullptr;
    }
    return true;
}

// Null before the state manager exists and also while the current state is not an editing state,
// so callers must test the result.
Ref<BaseEditorState> RunningEditorState(const EditorScene& scene) {
    return scene.pStateManager ? As<BaseEditorState>(scene.pStateManager->pCurrentState) : nullptr;
}

}  // namespace

EditorSceneContext::EditorSceneContext(const Ref<EditorScene>& scene) : mScene(scene) {}

Ref<Object> EditorSceneContext::hud() const {
    const Ref<EditorScene> editor = scene();
    return editor ? Ref<Object>(editor->pHud) : nullptr;
}

// Hiding and showing act on the HUD of the editor running now, not on the scene this context was
// made for. When no editor runs, nothing happens.
void EditorSceneContext::OnHideUI() {
    if (const Ref<EditorScene> editor = EditorScene::current(); editor && editor->pHud) {
        editor->pHud->setVisible(false);
    }
}

void EditorSceneContext::OnShowUI() {
    if (const Ref<EditorScene> editor = EditorScene::current(); editor && editor->pHud) {
        editor->pHud->setVisible(true);
    }
}

void EditorSceneContext::UseGameContent(const Ref<BaseCatalogItemValueObject>& catalogItem) {
    handToEditor(catalogItem);
}

// A purchase takes the same path as picking an owned item, so what was just bought goes straight
// to the editing state.
void EditorSceneContext::ContentBought(const Ref<BaseCatalogItemValueObject>& catalogItem) {
    handToEditor(catalogItem);
}

void EditorSceneContext::UsePrefab(const Ref<UserPrefabValueObject>& prefab) {
    handToEditor(prefab);
}

void EditorSceneContext::handToEditor(const Ref<Object>& item) {
    const Ref<EditorScene> editor = scene();
    const Ref<BaseEditorState> state = editor ? RunningEditorState(*editor) : nullptr;
    // Checked before the popups are touched: without an editing state to take the item, the open
    // popups stay where they are.
    if (!state) {
        return;
    }
    // Has to come before the bundle popup is shown, or that popup would be removed along with the
    // rest.
    PopupManager::GetInstance()->RemoveAll();
    const auto bundle = As<BundleCatalogItemValueObject>(item);
    if (!bundle) {
        // A single item is handed over without the EditorTakes test, which applies only to the
        // contents of bundles.
        state->OnItemFromShop(item);
        return;
    }
    BundlePurchasedPopup::ShowForBundle(bundle);
    for (const auto& entry : bundle->pEntries) {
        // Entries can be null or lack an entity, and those are skipped, as are kinds that this
        // editor does not take. The popup still shows the whole bundle.
        if (entry && entry->entity && EditorTakes(*editor, *entry->entity)) {
            state->OnItemFromShop(entry->entity);
        }
    }
}

void EditorSceneContext::EditorBackgroundColorChanged(const std::vector<uint32_t>& newColors) {
    const Ref<EditorScene> editor = scene();
    if (const Ref<BaseEditorState> state = editor ? RunningEditorState(*editor) : nullptr) {
        state->OnBackgroundColorsChanged(newColors);
    }
}

// Looked up on each call, since the current state can change. The change handlers below rely on
// the null result to ignore a change that arrives while no editing state runs; nothing is queued
// for later.
Ref<BaseEditorState> EditorSceneContext::runningState() const {
    const Ref<EditorScene> editor = scene();
    return editor ? RunningEditorState(*editor) : nullptr;
}

void EditorSceneContext::FogIntensityChanged(int32_t direction) {
    if (const Ref<BaseEditorState> state = runningState()) {
        state->OnFogIntensityChanged(direction);
    }
}

void EditorSceneContext::WaterLevelChanged(int32_t level, uint32_t color) {
    if (const Ref<BaseEditorState> state = runningState()) {
        state->OnWaterLevelChanged(level, color);
    }
}

void EditorSceneContext::FloorColorChanged(const std::vector<uint32_t>& newColors) {
    if (const Ref<BaseEditorState> state = runningState()) {
        state->OnFloorColorChanged(newColors);
    }
}

void EditorSceneContext::SkydomeColorChanged(const std::vector<uint32_t>& newColors) {
    if (const Ref<BaseEditorState> state = runningState()) {
        state->OnSkydomeColorChanged(newColors);
    }
}

void EditorSceneContext::SaveContentExternal(const Callback<void()>& callback,
                                             const Callback<void(const Ref<ServerError>&)>& error) {
    // Stored before the popup opens, because the answer arrives later through onQuitAnswer. A
    // second call replaces the callbacks of the first.
    mSuccess = callback;
    mError = error;
    // A flow left from an earlier attempt is disposed before the player is asked again, so two
    // saves do not run side by side.
    if (Ref<BaseExternalSceneSaveFlow> flow = std::move(mSaveFlow)) {
        flow->Dispose();
    }
    EditorQuitConfirmationPopup::OpenWith(Bind(this, &EditorSceneContext::onQuitAnswer));
}

// Only the save and exit answers act. Another answer leaves the player in the editor, with the
// callbacks kept until the next request or Dispose.
void EditorSceneContext::onQuitAnswer(int32_t answer) {
    if (answer == EditorQuitConfirmationPopup::RESPONSE_SAVE) {
        NativeDialogController::ShowSpinner("KT_SAVING");
        // The class comes from the derived context, which lets each editor save in its own way.
        // Creation can yield null, and then the spinner just shown has to be hidden again.
        mSaveFlow = externalSaveProcessClass().create();
        if (!mSaveFlow) {
            NativeDialogController::HideSpinner();
            return;
        }
        // The flow gets its scene before it starts, as the save process is begun with nothing but
        // the callbacks.
        mSaveFlow->pScene = scene();
        mSaveFlow->BeginSaveProcess(mSuccess, mError);
    } else if (answer == EditorQuitConfirmationPopup::RESPONSE_EXIT) {
        // The player chose to drop the changes, so the record goes before the callback runs;
        // otherwise the lobby could offer the discarded work again.
        UserContentBackupRecovery::DeleteRecoveryFile();
        // The callback is copied because it may leave the scene and so dispose this context, which
        // clears mSuccess while the call is still running.
        if (Callback<void()> success = mSuccess) {
            success();
        }
    }
}

// True only for the player's own content with a live action queue whose IsContentUpdated is false,
// and only if the content passes isContentValidForSaving. Another player's world visited for
// building never counts as pending.
bool EditorSceneContext::hasAnyContentPendingToSave() const {
    const Ref<UserContentValueObject> content = GetCurrentValueObject();
    const Ref<EditorScene> editor = scene();
    return content && content->isOwn() && editor && editor->pActionsQueue &&
           !editor->pActionsQueue->IsContentUpdated() && isContentValidForSaving();
}

void EditorSceneContext::Dispose() {
    // Dropped first, so calls that arrive during the rest of the teardown find no scene and do
    // nothing.
    mScene = nullptr;
    if (Ref<BaseExternalSceneSaveFlow> flow = std::move(mSaveFlow)) {
        flow->Dispose();
    }
    // The callbacks may hold references to their owners, so clearing them keeps a disposed context
    // from prolonging those lifetimes.
    mSuccess = nullptr;
    mError = nullptr;
    BaseSceneContext::Dispose();
}

}  // namespace tl
