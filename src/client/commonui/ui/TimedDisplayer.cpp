/*
 * Counts a duration down by the frame deltas and hides the content when nothing is left; a
 * remaining time of zero or less means idle.
 */
#include "client/commonui/ui/TimedDisplayer.h"

#include "plovettecustom/display/DisplayObject.h"

namespace tl {

TimedDisplayer::TimedDisplayer(const Ref<DisplayObject>& content, double durationMs)
    : mContent(content), mDuration(durationMs) {}

void TimedDisplayer::Show(bool changeVisibility) {
    mRemaining = mDuration;
    if (changeVisibility && mContent) {
        mContent->setVisible(true);
    }
}

void TimedDisplayer::Refresh() {
    mRemaining = mDuration;
}

void TimedDisplayer::Hide() {
    mRemaining = 0;
    if (mContent) {
        mContent->setVisible(false);
    }
}

void TimedDisplayer::Update(double /*time*/, double deltaTime) {
    if (mRemaining <= 0) {
        return;
    }
    mRemaining -= deltaTime;
    // With 100 ms left, a delta of 130 gives -30, and Hide puts it back to 0.
    if (mRemaining <= 0) {
        Hide();
    }
}

void TimedDisplayer::Dispose() {
    mContent = nullptr;
}

}  // namespace tl
