/*
 * Turns thumb drags into scroll fractions and fractions back into thumb positions. The thumb
 * button's signals drive a drag: the first change fixes the grab offset, then dragTo places the
 * thumb, clamps it and reports its position divided by travel(). SetScroll moves the thumb without
 * a report, while AddScroll borrows the drag path so that listeners hear it. OnConstructed has to
 * run before drags are heard, and Dispose undoes its subscriptions.
 */
#include "client/commonui/ui/scrollbar/ThumbTrack.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/Image.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

ThumbTrack::ThumbTrack(const Ref<Sprite>& container, const Ref<DisplayObject>& track, const Ref<BaseButton>& thumb,
                       bool horizontal)
    : pContainer(container), pScrollChanged(CustomSignal<double>::getSignal()), mTrack(track), mThumb(thumb),
      mHorizontal(horizontal) {
    mStart = {thumb->x(), thumb->y()};
    // Until a subclass moves mEnd, start and end coincide and clampThumb pins the thumb where it
    // was first placed.
    mEnd = mStart;
}

void ThumbTrack::OnConstructed() {
    mThumb->triggerStarted()->add(Bind(this, &ThumbTrack::onThumbStarted));
    mThumb->triggerChanged()->add(Bind(this, &ThumbTrack::onThumbChanged));
    mThumb->triggerReleased()->add(Bind(this, &ThumbTrack::onThumbReleased));
    if (mHorizontal && mThumb->icon()) {
        mThumb->icon()->setRotation(std::numbers::pi / 2);
    }
}

double ThumbTrack::axisPosition() const {
    return mHorizontal ? mThumb->x() : mThumb->y();
}

void ThumbTrack::setAxisPosition(double value) {
    if (mHorizontal) {
        mThumb->setX(value);
    } else {
        mThumb->setY(value);
    }
}

void ThumbTrack::clampThumb() {
    // std::clamp is undefined when the upper bound is below the lower one, so an end before the
    // start falls back to the start. On the cross axis, equal bounds keep the thumb on its line.
    mThumb->setX(std::clamp(mThumb->x(), mStart.x, std::max(mStart.x, mEnd.x)));
    mThumb->setY(std::clamp(mThumb->y(), mStart.y, std::max(mStart.y, mEnd.y)));
}

void ThumbTrack::onThumbStarted() {
    mDragging = true;
    mGrab = {UNSET_GRAB, UNSET_GRAB};
}

void ThumbTrack::onThumbReleased() {
    Reset();
}

void ThumbTrack::Reset() {
    mDragging = false;
    mGrab = {UNSET_GRAB, UNSET_GRAB};
}

void ThumbTrack::onThumbChanged(double stageX, double stageY) {
    if (!mDragging || mDisposed) {
        return;
    }
    const double x = std::trunc(stageX);
    const double y = std::trunc(stageY);
    // The first change after a press records where inside the thumb the finger sits; without it
    // the thumb's origin would jump to the finger.
    if (mGrab.x == UNSET_GRAB && mGrab.y == UNSET_GRAB) {
        mGrab = mThumb->globalToLocal(Point{x, y});
    }
    dragTo(x, y);
}

void ThumbTrack::dragTo(double stageX, double stageY) {
    const Point local = pContainer->globalToLocal(Point{stageX - mGrab.x, stageY - mGrab.y});
    mThumb->setX(local.x);
    mThumb->setY(local.y);
    clampThumb();
    const double length = travel();
    // A zero length gives infinity or NaN here, and the check below keeps it from being reported.
    // With travel 200, position 50 reports 0.25.
    const double fraction = std::clamp(axisPosition() / length, 0.0, 1.0);
    if (length > 0 && !std::isnan(fraction)) {
        report(fraction);
    }
}

void ThumbTrack::report(double fraction) {
    if (pScrollChanged && !pScrollChanged->isEmpty()) {
        pScrollChanged->dispatch(fraction);
    }
}

void ThumbTrack::SetScroll(double fraction) {
    if (mDisposed || !std::isfinite(fraction)) {
        return;
    }
    const double before = axisPosition();
    // A fraction outside 0 to 1 is not rejected; clampThumb brings the position back between start
    // and end.
    setAxisPosition(std::trunc(travel() * fraction));
    clampThumb();
    if (axisPosition() != before) {
        thumbMoved();
    }
}

void ThumbTrack::AddScroll(double fraction) {
    if (mDisposed || std::isnan(fraction)) {
        return;
    }
    const double clamped = std::clamp(fraction, 0.0, 1.0);
    SetScroll(clamped);
    // SetScroll leaves the thumb on a whole pixel, which would blur the reported value. With
    // travel 150 and fraction 0.25 it stops at 37; moving on to 37.5 makes the report 37.5 / 150 =
    // 0.25.
    setAxisPosition(clamped * travel());
    // The thumb's own place goes through the drag's steps, so the report is the one a drag would make.
    const bool wasDragging = mDragging;
    const Point grab = mGrab;
    mDragging = true;
    mGrab = {0, 0};
    const Point origin = mThumb->localToGlobal(Point{0, 0});
    dragTo(origin.x, origin.y);
    mDragging = wasDragging;
    mGrab = grab;
}

double ThumbTrack::width() const {
    return mTrack ? mTrack->width() : 0;
}

double ThumbTrack::height() const {
    return mTrack ? mTrack->height() : 0;
}

void ThumbTrack::setX(double value) {
    pContainer->setX(std::trunc(value));
}

void ThumbTrack::setY(double value) {
    pContainer->setY(std::trunc(value));
}

void ThumbTrack::Dispose() {
    if (mDisposed) {
        return;
    }
    // Set first, so that a repeated call returns early and the pooled signal is released only
    // once.
    mDisposed = true;
    if (mThumb) {
        mThumb->triggerStarted()->remove(Bind(this, &ThumbTrack::onThumbStarted));
        mThumb->triggerChanged()->remove(Bind(this, &ThumbTrack::onThumbChanged));
        mThumb->triggerReleased()->remove(Bind(this, &ThumbTrack::onThumbReleased));
    }
    if (pScrollChanged) {
        CustomSignal<double>::releaseSignal(pScrollChanged);
        pScrollChanged = nullptr;
    }
    mTrack = nullptr;
    mThumb = nullptr;
    pContainer = nullptr;
}

}  // namespace tl
