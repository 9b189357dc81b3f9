/*
 * Drives the overlay's entry and exit by time. OnEnter and OnExit start the staggered tile tweens
 * and fill three Movement records for the title, back button and shortcut; the update methods then
 * feed the time since the phase's start through apply, which places those three parts, and change
 * the state once the phase's total time is over. Home positions and scaled offsets are kept
 * between the phases, so an exit relies on the offsets worked out by the entry before it.
 */
#include "client/commonui/choiceoverlay/ChoiceOverlayPopupTransition.h"

#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayItemRenderer.h"
#include "client/utils/easing/Easing.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr double EXIT_EXTRA_TIME = 300;

// Falls back to 1 without a screen, so offsets stay unscaled. At a scale of 0.5 the back button's
// offset of 200 becomes 100.
double ScaleMin() {
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    return screen ? screen->scale.min : 1;
}

}  // namespace

// Holds the start value up to 50 and the end value from 250 on; the curve is evaluated only
// between them. The running flag plays no part here, it matters only to ended.
double ChoiceOverlayPopupTransition::Movement::at(double elapsed) const {
    if (elapsed <= DELAY) {
        return from;
    }
    if (elapsed >= DELAY + TIME) {
        return to;
    }
    return Easing::Quintic.Out(0, elapsed - DELAY, from, to, TIME);
}

Ref<ChoiceOverlayBasePopup> ChoiceOverlayPopupTransition::overlay() const {
    return As<ChoiceOverlayBasePopup>(popup());
}

void ChoiceOverlayPopupTransition::OnInit() {
    if (Ref<BasePopup> shown = popup()) {
        // Stays hidden until OnEnter, which shows it and moves its parts to their starting points
        // in the same call.
        shown->setVisible(false);
    }
}

// Each home is stored once, when its part is first seen. Reading it again later could take a
// position in the middle of a slide for the resting place, and the part would drift with every
// phase.
void ChoiceOverlayPopupTransition::rememberHomes(ChoiceOverlayBasePopup& shown) {
    if (!mBackHomeX && shown.pBackButton()) {
        mBackHomeX = shown.pBackButton()->x();
    }
    if (!mShortcutHomeX && shown.pShortcutContainer()) {
        mShortcutHomeX = shown.pShortcutContainer()->x();
    }
}

void ChoiceOverlayPopupTransition::OnEnter() {
    const Ref<ChoiceOverlayBasePopup> shown = overlay();
    mStartTime = pCurrentTime;
    // Without an overlay on a first entry the total time is still 0 and no movement is running, so
    // the first update ends the phase.
    if (!shown) {
        return;
    }
    shown->setX(EXPECTED_OFFSET.x);
    shown->setY(EXPECTED_OFFSET.y);
    shown->setVisible(true);
    shown->touchable = true;
    // Must come before apply(0), which pushes the parts out to their starting offsets.
    rememberHomes(*shown);
    mBackOffset = BACK_BUTTON_OFFSET * ScaleMin();
    mShortcutOffset = SHORTCUT_OFFSET * ScaleMin();
    const std::vector<Ref<ChoiceOverlayItemRenderer>> tiles = shown->tiles();
    for (size_t index = 0; index < tiles.size(); ++index) {
        tiles[index]->Show(static_cast<double>(index) * ITEM_RENDERER_TIME);
    }
    mTitle = {0, 1, static_cast<bool>(shown->pTitle())};
    mBack = {mBackHomeX.value_or(0) - mBackOffset, mBackHomeX.value_or(0), static_cast<bool>(shown->pBackButton())};
    mShortcut = {mShortcutHomeX.value_or(0) + mShortcutOffset, mShortcutHomeX.value_or(0),
                 static_cast<bool>(shown->pShortcutContainer())};
    // Six tiles give 6 * 25 + 200 + 2 * 50 = 450. Even with no tiles it is 300, past the 250 at
    // which the movements end.
    mTotalTime = static_cast<double>(tiles.size()) * ITEM_RENDERER_TIME + TIME + 2 * DELAY;
    apply(0);
}

void ChoiceOverlayPopupTransition::OnExit() {
    const Ref<ChoiceOverlayBasePopup> shown = overlay();
    mStartTime = pCurrentTime;
    if (!shown) {
        return;
    }
    rememberHomes(*shown);
    const std::vector<Ref<ChoiceOverlayItemRenderer>> tiles = shown->tiles();
    const size_t count = tiles.size();
    for (size_t index = 0; index < count; ++index) {
        // The last tile leaves first: of four tiles, index 3 waits 0 and index 0 waits 75. With no
        // tiles the loop does not run, so count - 1 cannot wrap around.
        tiles[index]->Hide(static_cast<double>(count - 1 - index) * ITEM_RENDERER_TIME);
    }
    const Ref<TextField>& title = shown->pTitle();
    const Ref<BaseButton>& back = shown->pBackButton();
    const Ref<Sprite>& shortcut = shown->pShortcutContainer();
    // The exit starts from the present scale and positions rather than the resting ones, so
    // leaving during an unfinished entry causes no jump.
    mTitle = {title ? title->scaleX() : 0, 0, static_cast<bool>(title)};
    mBack = {back ? back->x() : 0, mBackHomeX.value_or(0) - mBackOffset, static_cast<bool>(back)};
    mShortcut = {shortcut ? shortcut->x() : 0, mShortcutHomeX.value_or(0) + mShortcutOffset,
                 static_cast<bool>(shortcut)};
    mTotalTime = static_cast<double>(count) * ITEM_RENDERER_TIME + EXIT_EXTRA_TIME;
}

void ChoiceOverlayPopupTransition::apply(double elapsed) {
    const Ref<ChoiceOverlayBasePopup> shown = overlay();
    if (!shown) {
        return;
    }
    if (const Ref<TextField>& title = shown->pTitle()) {
        title->setScaleX(mTitle.at(elapsed));
        title->setScaleY(mTitle.at(elapsed));
    }
    if (const Ref<BaseButton>& back = shown->pBackButton()) {
        back->setX(mBack.at(elapsed));
    }
    if (const Ref<Sprite>& shortcut = shown->pShortcutContainer()) {
        shortcut->setX(mShortcut.at(elapsed));
    }
}

void ChoiceOverlayPopupTransition::OnEnterUpdate() {
    const double elapsed = pCurrentTime - mStartTime;
    apply(elapsed);
    // The shortcut needs no check of its own: it shares the others' delay and length, and the
    // total time already outlasts both.
    if (elapsed >= mTotalTime && mTitle.ended(elapsed) && mBack.ended(elapsed)) {
        ChangeState(STATE_ENTERED);
    }
}

void ChoiceOverlayPopupTransition::OnExitUpdate() {
    const double elapsed = pCurrentTime - mStartTime;
    apply(elapsed);
    if (elapsed >= mTotalTime && mTitle.ended(elapsed) && mBack.ended(elapsed)) {
        ChangeState(STATE_EXITED);
    }
}

}  // namespace tl
