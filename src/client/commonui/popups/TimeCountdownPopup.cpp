/*
 * Counts mRemainingMs down from OnUpdate and closes the popup at zero or on the confirm button. A
 * subclass sets the starting time; left at 0, the popup closes after the first full second.
 */
#include "client/commonui/popups/TimeCountdownPopup.h"

#include <algorithm>

#include "client/utils/string/StringFormatter.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

void TimeCountdownPopup::OnComponentsCreated() {
    mTimeText = GetComponentByName<TextField>("time_text");
    mMessageText = GetComponentByName<TextField>("message_text");
    mTitleText = GetComponentByName<TextField>("title_text");
    if (Ref<BaseButton> confirm = GetComponentByName<BaseButton>("confirm_button")) {
        // The handler holds the popup weakly, so the button does not keep its own popup alive.
        Weak<TimeCountdownPopup> weak{Ref<TimeCountdownPopup>(this)};
        confirm->triggeredSignal()->add(Callback<void(const Ref<BaseButton>&)>([weak](const Ref<BaseButton>&) {
            if (Ref<TimeCountdownPopup> self = weak.lock()) {
                self->CloseMe();
            }
        }));
    }
}

void TimeCountdownPopup::OnUpdate(double /*time*/, double deltaTime) {
    if (!pIsLoaded) {
        return;
    }
    mAccumulatedMs += deltaTime;
    if (mAccumulatedMs < SECOND_MS) {
        return;
    }
    // A frame of 3500 ms therefore takes only one second off.
    mAccumulatedMs = 0;
    // Clamping makes the test for 0 below exact: 400 ms left becomes 0, not -600.
    mRemainingMs = std::max(0.0, mRemainingMs - SECOND_MS);
    showRemainingTime();
    if (mRemainingMs == 0) {
        CloseMe();
    }
}

void TimeCountdownPopup::showRemainingTime() {
    if (mTimeText) {
        mTimeText->setText(StringFormatter::FormatMillisecondsInHMS(mRemainingMs));
    }
}

}  // namespace tl
