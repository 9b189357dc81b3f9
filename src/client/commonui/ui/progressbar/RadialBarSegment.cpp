/*
 * Fills one quadrilateral of a ring by moving its far edge from the start edge to the end edge.
 * Every change of progress or colour redraws the whole shape, while `Update` turns elapsed time
 * into progress until the state is complete. `SetProgress` changes only the picture and leaves the
 * state alone, so a segment set to 1 that way is not yet complete.
 */
#include "client/commonui/ui/progressbar/RadialBarSegment.h"

#include <algorithm>
#include <cmath>

#include "plovettecustom/textures/Texture.h"

namespace tl {

namespace {

Point SegmentLerp(const Point& from, const Point& to, double fraction) {
    return {from.x + (to.x - from.x) * fraction, from.y + (to.y - from.y) * fraction};
}

}  // namespace

RadialBarSegment::RadialBarSegment(const Point& innerStart, const Point& innerEnd, const Point& outerStart,
                                   const Point& outerEnd, const Ref<Texture>& texture)
    : mInnerStart(innerStart), mInnerEnd(innerEnd), mOuterStart(outerStart), mOuterEnd(outerEnd), mTexture(texture),
      mShape(New<Shape>()) {}

void RadialBarSegment::Reset() {
    mState = STATE_IDLE;
    mStartTime = -1;
    mProgress = 0;
    draw();
}

void RadialBarSegment::Complete() {
    mState = STATE_COMPLETE;
    mProgress = 1;
    draw();
}

void RadialBarSegment::SetProgress(double fraction) {
    mProgress = std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0);
    draw();
}

void RadialBarSegment::Start() {
    mState = STATE_FILLING;
    // A negative start time makes the next `Update` take its own time as the reference.
    mStartTime = -1;
}

void RadialBarSegment::setColor(uint32_t color) {
    mColor = color & 0xFFFFFF;
    draw();
}

void RadialBarSegment::Update(double time) {
    if (mState == STATE_COMPLETE) {
        return;
    }
    // The first segment fills without being started.
    mState = STATE_FILLING;
    if (mStartTime < 0) {
        // Backdated by the part already filled, so a half-full segment carries on from there: at
        // time 1000 the start is 980, and the segment completes at 1020.
        mStartTime = time - mProgress * FILL_MS;
    }
    const double fraction = (time - mStartTime) / FILL_MS;
    if (fraction >= 1) {
        Complete();
    } else {
        SetProgress(fraction);
    }
}

void RadialBarSegment::draw() {
    const Ref<Graphics>& graphics = mShape->graphics();
    graphics->clear();
    if (mProgress <= 0) {
        return;
    }
    // Both far corners move along straight lines by the same fraction, so the sides are chords and
    // not true arcs.
    const Point innerEnd = SegmentLerp(mInnerStart, mInnerEnd, mProgress);
    const Point outerEnd = SegmentLerp(mOuterStart, mOuterEnd, mProgress);
    if (mTexture) {
        graphics->beginTextureFill(mTexture, std::nullopt, mColor);
    } else {
        graphics->beginFill(mColor);
    }
    // Goes round the outline in order, inner start, outer start, outer end, inner end; swapping
    // two corners would make the sides cross.
    graphics->moveTo(mInnerStart.x, mInnerStart.y);
    graphics->lineTo(mOuterStart.x, mOuterStart.y);
    graphics->lineTo(outerEnd.x, outerEnd.y);
    graphics->lineTo(innerEnd.x, innerEnd.y);
    graphics->lineTo(mInnerStart.x, mInnerStart.y);
    graphics->endFill();
}

void RadialBarSegment::Dispose() {
    mShape->removeFromParent(true);
    mTexture = nullptr;
}

}  // namespace tl
