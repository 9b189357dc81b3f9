/*
 * Replaces the base class's measured layout with one that passes the position and size on
 * unchanged.
 */
#include "client/commonui/ui/inputtext/DesktopNativeText.h"

#include <algorithm>

#include "platform/textinput/TextEntry.h"

namespace tl {

DesktopNativeText::DesktopNativeText(uint32_t numberOfLines) : NativeText(numberOfLines) {}

void DesktopNativeText::setBorder(bool value) {
    mBorder = value;
    layOut();
}

void DesktopNativeText::setHeight(double value) {
    mHeight = std::max(0.0, value);
    layOut();
}

void DesktopNativeText::layOut() {
    if (mDisposed) {
        return;
    }
    mEntry->setViewport({mStageX, mStageY, mWidth, mHeight});
    // The colour is read at each layout, so a colour set later reaches the border at the next one.
    mEntry->setBorder(mBorder ? 1 : 0, color(), 0);
}

}  // namespace tl
