/*
 * Keeps a play head within a fixed number of frames and reports a change only when the shown frame
 * differs. The overlay drives it through `AdvancePlaying`, which walks the tree and steps each
 * playing animation, hidden ones included.
 */
#include "platform/overlay/OverlayAnimation.h"

#include <algorithm>

#include "platform/overlay/OverlayGroup.h"

namespace tl {

OverlayAnimation::OverlayAnimation(int32_t totalFrames) : mTotalFrames(std::max(1, totalFrames)) {}

void OverlayAnimation::gotoAndStop(int32_t frame) {
    mPlaying = false;
    const int32_t clamped = std::clamp(frame, 0, mTotalFrames - 1);
    if (clamped != mCurrentFrame) {
        mCurrentFrame = clamped;
        changed();
    }
}

void OverlayAnimation::nextFrame() {
    // With 3 frames, frame 2 goes to (2 + 1) % 3 = 0. A timeline of one frame stays at 0 and so
    // causes no redraw.
    const int32_t next = (mCurrentFrame + 1) % mTotalFrames;
    if (next != mCurrentFrame) {
        mCurrentFrame = next;
        changed();
    }
}

void OverlayAnimation::draw(BitmapCanvas& canvas) {
    drawFrame(canvas);
}

void OverlayAnimation::AdvancePlaying(OverlayItem& item) {
    if (auto* group = dynamic_cast<OverlayGroup*>(&item)) {
        for (const Ref<OverlayItem>& child : group->children()) {
            AdvancePlaying(*child);
        }
    } else if (auto* animation = dynamic_cast<OverlayAnimation*>(&item)) {
        if (animation->mPlaying) {
            animation->nextFrame();
        }
    }
}

}  // namespace tl
