/*
 * Turns a slide on the change strip's vertical move button into whole vertical steps. A press
 * clears the reference height, the first change after it records where the pointer is, and later
 * changes measure from there and hand their steps to AddYAndShowItem. The release clears the
 * reference again, so no slide measures from an earlier one.
 */
#include "client/game/components/voxel/editor/tools/simpleadd/BaseAddMovementEditorTool.h"

#include "base/Numbers.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/game/scenes/editors/ui/EditorChangeActionsDisplayer.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {

// The screen scale is read once here, so a tool that already exists keeps its threshold if the
// scale changes later.
BaseAddMovementEditorTool::BaseAddMovementEditorTool(const Ref<EditorScene>& scene)
    : BaseAddEditorTool(scene),
      mThreshold(MOVE_Y_THRESHOLD *
                 (ApplicationStateHandler::screen ? ApplicationStateHandler::screen->scale.min : 1)) {}

void BaseAddMovementEditorTool::OnAddListeners() {
    BaseAddEditorTool::OnAddListeners();
    listen(true);
}

void BaseAddMovementEditorTool::OnRemoveListeners() {
    BaseAddEditorTool::OnRemoveListeners();
    listen(false);
}

void BaseAddMovementEditorTool::listen(bool value) {
    const Ref<EditorChangeActionsDisplayer> buttons = changeButtons();
    const Ref<BaseButton> button = buttons ? buttons->pVerticalMoveButton : nullptr;
    // This flag is separate from the base class's private one of the same name; it keeps the
    // handlers from being added twice.
    if (!button || value == mListening) {
        return;
    }
    mListening = value;
    if (value) {
        button->triggerStarted()->add(Bind(this, &BaseAddMovementEditorTool::OnVerticalMoveStarted));
        button->triggerChanged()->add(Bind(this, &BaseAddMovementEditorTool::OnVerticalMoveChanged));
        button->triggerReleased()->add(Bind(this, &BaseAddMovementEditorTool::OnVerticalMoveReleased));
    } else {
        button->triggerStarted()->remove(Bind(this, &BaseAddMovementEditorTool::OnVerticalMoveStarted));
        button->triggerChanged()->remove(Bind(this, &BaseAddMovementEditorTool::OnVerticalMoveChanged));
        button->triggerReleased()->remove(Bind(this, &BaseAddMovementEditorTool::OnVerticalMoveReleased));
    }
}

void BaseAddMovementEditorTool::OnVerticalMoveStarted() {
    mReferenceY = INVALID;
    if (const Ref<EditorChangeActionsDisplayer> buttons = changeButtons()) {
        buttons->PlayVerticalMoveWidgetOpenAnim();
    }
}

void BaseAddMovementEditorTool::OnVerticalMoveChanged(double /*x*/, double y) {
    if (mReferenceY == INVALID) {
        mReferenceY = y;
        return;
    }
    // Screen y falls as the pointer rises, hence reference minus y. At scale 1, a slide from 300
    // to 250 gives 50 / 40 = 1.25, so one step up; a slide of 10 gives 0.25 and leaves the
    // reference alone, so slow movement still adds up.
    const int32_t steps = RoundHalfUp((mReferenceY - y) / mThreshold);
    if (steps == 0) {
        return;
    }
    if (const Ref<EditorChangeActionsDisplayer> buttons = changeButtons()) {
        buttons->SetVerticalMoveWidgetAnimationDirection(steps > 0);
    }
    mReferenceY = y;
    Ref<BaseAddMovementEditorTool> self(this);
    AddYAndShowItem(steps);
}

void BaseAddMovementEditorTool::OnVerticalMoveReleased() {
    mReferenceY = INVALID;
    if (const Ref<EditorChangeActionsDisplayer> buttons = changeButtons()) {
        buttons->PlayVerticalMoveWidgetCloseAnim();
    }
}

}  // namespace tl
