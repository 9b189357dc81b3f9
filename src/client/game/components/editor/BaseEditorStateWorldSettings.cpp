// The editor state's half that turns the changes of a world's setting controls into steps.
#include "client/game/components/editor/BaseEditorState.h"

#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/editor/EditorActionsQueue.h"
#include "client/game/components/voxel/editor/tools/fog/ArenaChangeFogIntensityEditorAction.h"
#include "client/game/components/voxel/editor/tools/waterlevel/ChangeWaterLevelAction.h"
#include "client/game/components/voxel/editor/tools/worldsettings/ArenaSettingsEditorActions.h"
#include "client/game/scenes/editors/EditorScene.h"

namespace tl {
namespace {

/// The last undoable step of the queue when it is of the class, so that a run of changes merges into it.
template <class Step>
Ref<Step> LastOf(const Ref<EditorActionsQueue>& queue) {
    return queue ? As<Step>(queue->GetLast()) : nullptr;
}

}  // namespace

void BaseEditorState::OnFogIntensityChanged(int32_t direction) {
    const Ref<EditorScene> scene = mEditorScene.lock();
    if (!scene || !scene->pArena) {
        return;
    }
    // A fog step cannot be undone, so the queue never offers one to merge into: each change is a step.
    const auto step = New<ArenaChangeFogIntensityEditorAction>(scene->pArena, direction);
    OnActionExecuted(step);
    step->Execute();
}

void BaseEditorState::OnWaterLevelChanged(int32_t level, uint32_t color) {
    Ref<ChangeWaterLevelAction> step = LastOf<ChangeWaterLevelAction>(pActionsQueue);
    if (step) {
        step->UpdateWaterLevel(level, static_cast<int32_t>(color));
    } else {
        step = New<ChangeWaterLevelAction>(level, static_cast<int32_t>(color));
        OnActionExecuted(step);
    }
    step->Execute();
}

void BaseEditorState::OnFloorColorChanged(const std::vector<uint32_t>& newColors) {
    const Ref<EditorScene> scene = mEditorScene.lock();
    if (!scene || !scene->pArena) {
        return;
    }
    Ref<ArenaChangeFloorColorsEditorAction> step = LastOf<ArenaChangeFloorColorsEditorAction>(pActionsQueue);
    if (step) {
        step->UpdateNewColors(newColors);
    } else {
        step = New<ArenaChangeFloorColorsEditorAction>(scene->pArena, newColors);
        OnActionExecuted(step);
    }
    step->Execute();
}

void BaseEditorState::OnSkydomeColorChanged(const std::vector<uint32_t>& newColors) {
    const Ref<EditorScene> scene = mEditorScene.lock();
    if (!scene || !scene->pArena) {
        return;
    }
    Ref<ArenaChangeSkydomeColorsEditorAction> step = LastOf<ArenaChangeSkydomeColorsEditorAction>(pActionsQueue);
    if (step && !As<ArenaChangeSkydomeToFogEditorAction>(step)) {
        step->UpdateNewColors(newColors);
    } else {
        step = New<ArenaChangeSkydomeColorsEditorAction>(scene->pArena, newColors);
        OnActionExecuted(step);
    }
    step->Execute();
}

}  // namespace tl
