#pragma once

#include "client/managers/popups/BasePopup.h"

namespace tl {

class TextField;

/// A popup that counts a remaining time down by whole seconds of frame time and closes itself at 0. A displayed
/// second lasts at least one second: what a long frame overshoots is dropped.
class TimeCountdownPopup : public BasePopup {
public:
    static constexpr double SECOND_MS = 1000;

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    /// Shows the remaining time, formatted in hours, minutes and seconds.
    void showRemainingTime();

    double mRemainingMs = 0;
    double mAccumulatedMs = 0;
    Ref<TextField> mTimeText;
    Ref<TextField> mMessageText;
    Ref<TextField> mTitleText;
};

}  // namespace tl
