/*
 * Fills the options overlays of the world, robot, prefab and pet editors and carries out a choice
 * on the editing state that is current at that moment. The state is looked up through the running
 * scene on each call, so every user of it has to cope with null. For the first three editors,
 * choices() drops the picture tiles while the content has no stored id, and ExecuteChoice() hands
 * the same two ids to one shared helper. Only the prefab editor keeps a state between calls,
 * because it waits for a quick save to end before it opens the next overlay.
 */
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayEditorOptions.h"

#include "base/CustomSignal.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayConfigurationUseContent.h"
#include "client/game/components/editor/BaseEditorState.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"

namespace tl {
namespace {

constexpr const char* OPTIONS_TITLE = "KT_EDITOR_OPTIONS";
// Compared with a prefab's ActualContentGroup in openUseContent(); any other value there is
// treated as a robot part.
constexpr int32_t WORLD_PREFAB_CONTENT_GROUP = 2;

// Null content counts as not stored, so an overlay without a state or value object loses its
// picture tiles instead of failing.
bool IsStored(const Ref<UserContentValueObject>& content) {
    return content && content->ContentId != UserContentValueObject::UNSAVED_CONTENT_ID;
}

/// The photo mode or the suggested pictures of the current editor state; false for another choice.
bool RunPictureChoice(const std::string& choice, std::string_view snapshotMode, std::string_view suggestions) {
    const Ref<BaseEditorState> state = ChoiceOverlayConfigurationEditorOptions::CurrentEditorState();
    if (choice == snapshotMode) {
        if (state) {
            state->OnSnapshotMode();
        }
        // The choice counts as handled even when there was no state to act on, so a caller with
        // further choices to try stops here.
        return true;
    }
    if (choice == suggestions) {
        if (state) {
            state->StartSuggestionProcess();
        }
        return true;
    }
    return false;
}

}  // namespace

Ref<BaseEditorState> ChoiceOverlayConfigurationEditorOptions::CurrentEditorState() {
    const Ref<GameScene> scene = As<GameScene>(BaseScene::current());
    // The manager is tested before its current state is read; a scene without one gives null, just
    // like a state that is not an editing state.
    return scene && scene->pStateManager ? As<BaseEditorState>(scene->pStateManager->pCurrentState) : nullptr;
}

ChoiceOverlayConfiguration::CategoryList
ChoiceOverlayConfigurationEditorOptions::choicesFor(const Ref<UserContentValueObject>& content,
                                                    std::string_view snapshotMode, std::string_view suggestions) const {
    // The filters below change this local list, so it is built anew from the owner's tiles on each
    // call and a tile dropped before the first save can return after it.
    CategoryList choices = ownerChoicesCopy();
    if (!IsStored(content)) {
        FilterChoice(choices, snapshotMode);
        FilterChoice(choices, suggestions);
    }
    return choices;
}

// The world editor.

ChoiceOverlayConfigurationArenaEditorOptions::ChoiceOverlayConfigurationArenaEditorOptions(
    Ref<BrowserConfiguration> browserParent, Ref<ChoiceOverlayConfiguration> overlayParent,
    Ref<UserContentValueObject> world, int32_t layer)
    : ChoiceOverlayConfigurationEditorOptions(std::move(browserParent), std::move(overlayParent), layer),
      pWorld(std::move(world)) {}

std::string ChoiceOverlayConfigurationArenaEditorOptions::title() const {
    return localize(OPTIONS_TITLE);
}

ChoiceOverlayConfiguration::CategoryList ChoiceOverlayConfigurationArenaEditorOptions::choices() {
    const Ref<BaseEditorState> state = CurrentEditorState();
    // The state's own object decides when there is one. The world given to the constructor is the
    // fallback for a missing state or a state whose pVo is null.
    return choicesFor(state && state->pVo ? state->pVo : pWorld, SNAPSHOT_MODE, SUGGESTIONS);
}

void ChoiceOverlayConfigurationArenaEditorOptions::ExecuteChoice(const std::string& choice) {
    RunPictureChoice(choice, SNAPSHOT_MODE, SUGGESTIONS);
}

// The robot editor.

std::string ChoiceOverlayConfigurationVehicleEditorOptions::title() const {
    return localize(OPTIONS_TITLE);
}

ChoiceOverlayConfiguration::CategoryList ChoiceOverlayConfigurationVehicleEditorOptions::choices() {
    const Ref<BaseEditorState> state = CurrentEditorState();
    // There is no fallback object here: without an editing state the content is null and both
    // picture tiles go.
    return choicesFor(state ? state->pVo : nullptr, SNAPSHOT_MODE, SUGGESTIONS);
}

void ChoiceOverlayConfigurationVehicleEditorOptions::ExecuteChoice(const std::string& choice) {
    RunPictureChoice(choice, SNAPSHOT_MODE, SUGGESTIONS);
}

// The prefab editor.

std::string ChoiceOverlayConfigurationPrefabEditorOptions::title() const {
    return localize("");
}

ChoiceOverlayConfiguration::CategoryList ChoiceOverlayConfigurationPrefabEditorOptions::choices() {
    const Ref<BaseEditorState> state = CurrentEditorState();
    // The USE_NOW tile is not filtered, so it is offered for a prefab that was never stored as
    // well; ExecuteChoice() takes care of the saving.
    return choicesFor(state ? state->pVo : nullptr, SNAPSHOT_MODE, SUGGESTIONS);
}

void ChoiceOverlayConfigurationPrefabEditorOptions::ExecuteChoice(const std::string& choice) {
    // The order matters: RunPictureChoice() acts on a picture choice as a side effect, and only a
    // choice it did not handle is compared with USE_NOW.
    if (RunPictureChoice(choice, SNAPSHOT_MODE, SUGGESTIONS) || choice != USE_NOW) {
        return;
    }
    const Ref<BaseEditorState> state = CurrentEditorState();
    if (!state) {
        return;
    }
    // With no save available there is no completion signal to wait for, so the next overlay opens
    // at once.
    if (!state->IsSaveAvailable()) {
        openUseContent();
        return;
    }
    // Kept because the handler must later be removed from this same state's signal, and the
    // current state may be another one by then.
    mWaitingState = state;
    // Added before OnQuickSave(), so that a save which ends within that call is heard too.
    state->pSaveContentDone->add(Bind(this, &ChoiceOverlayConfigurationPrefabEditorOptions::onSaveContentDone));
    state->OnQuickSave();
}

void ChoiceOverlayConfigurationPrefabEditorOptions::onSaveContentDone() {
    // Unhooking comes before the overlay opens, so a later save of the same state does not open it
    // again.
    if (mWaitingState) {
        mWaitingState->pSaveContentDone->remove(
            Bind(this, &ChoiceOverlayConfigurationPrefabEditorOptions::onSaveContentDone));
        mWaitingState = nullptr;
    }
    openUseContent();
}

void ChoiceOverlayConfigurationPrefabEditorOptions::openUseContent() {
    // Looks the state up anew, since mWaitingState is already null when a finished save leads
    // here. If the player has moved on to something that is not a prefab, nothing opens.
    const Ref<BaseEditorState> state = CurrentEditorState();
    const Ref<UserPrefabValueObject> prefab = state ? As<UserPrefabValueObject>(state->pVo) : nullptr;
    if (!prefab) {
        return;
    }
    // A prefab of group 2 opens with CHOICE_PREFAB; one of group 1, or any other value, opens with
    // CHOICE_ROBOT_PART.
    const bool worldPrefab = prefab->ActualContentGroup == WORLD_PREFAB_CONTENT_GROUP;
    ChoiceOverlayBasePopup::OpenWith(
        New<ChoiceOverlayConfigurationUseContent>(nullptr, nullptr,
                                                  worldPrefab ? ChoiceOverlayConfigurationUseContent::CHOICE_PREFAB
                                                              : ChoiceOverlayConfigurationUseContent::CHOICE_ROBOT_PART,
                                                  prefab, 0));
}

// The pet editor.

void ChoiceOverlayConfigurationPetEditorOptions::ExecuteChoice(const std::string& choice) {
    // The photo mode is the only choice here, so the shared helper with its pair of ids is not
    // used. This class does not override choices() either, so it does not apply the stored-content
    // filter.
    if (choice != SNAPSHOT_MODE) {
        return;
    }
    if (const Ref<BaseEditorState> state = CurrentEditorState()) {
        state->OnSnapshotMode();
    }
}

}  // namespace tl
