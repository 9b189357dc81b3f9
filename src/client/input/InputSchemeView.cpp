#include "client/input/InputSchemeView.h"

namespace tl {

// Reasons are bits: after Hide(2) and Hide(4) the state is 6, Show(2) leaves 4, and only Show(4)
// makes the view visible again.
void InputSchemeView::Hide(int32_t reason) {
    if (mLockState == 0) {
        setVisible(false);
    }
    if (reason != VISIBLE_IGNORE_LOCK) {
        mLockState |= reason;
    }
}

void InputSchemeView::Show(int32_t reason) {
    // As -1 has all its bits set, letting it through would clear every reason.
    if (reason != VISIBLE_IGNORE_LOCK) {
        mLockState &= ~reason;
    }
    if (mLockState == 0) {
        setVisible(true);
    }
}

void InputSchemeView::DisableUI() {
    setAlpha(0);
}

void InputSchemeView::EnableUI() {
    setAlpha(1);
}

}  // namespace tl
