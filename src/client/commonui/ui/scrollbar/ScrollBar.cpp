/*
 * Keeps a thumb's length and place in step with scrolled content, in both directions. SetSize
 * turns view and content lengths into the thumb's length and range, AttachToItemList feeds it from
 * a list, and the list's scroll signal then moves the thumb. The other way, report passes the
 * thumb's fraction to the list, and wheel turns over the list enter through AddScroll. On mobile,
 * thumbMoved restarts a timer that Update counts down to fade the bar out.
 */
#include "client/commonui/ui/scrollbar/ScrollBar.h"

#include <algorithm>
#include <cmath>

#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/scroll/ItemListScrollProvider.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicScale9Image.h"
#include "client/config/OSConfig.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/frame/StageController.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/Image.h"
#include "plovettecustom/display/PlovetteStage.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

// The thumb's layout size becomes its smallest length, and its offset from the track is taken off
// the full length: a track 300 high at y 0 with the thumb at y 5 leaves 295. The current length
// starts at full, so travel is 0 until SetSize runs.
ScrollBar::ScrollBar(const Ref<Sprite>& container, const Ref<DynamicScale9Image>& track, const Ref<BaseButton>& thumb,
                     bool horizontal)
    : ThumbTrack(container, track, thumb, horizontal) {
    mMinWidth = thumb->width();
    mMinHeight = thumb->height();
    mFullWidth = track->width() - (thumb->x() - track->x());
    mFullHeight = track->height() - (thumb->y() - track->y());
    mCurrentWidth = mFullWidth;
    mCurrentHeight = mFullHeight;
}

void ScrollBar::OnConstructed() {
    ThumbTrack::OnConstructed();
    mThumb->setScaleWhenDown(1);
    // Where the bar fades it starts invisible and lets touches through; elsewhere it is opaque and
    // can be dragged.
    mFades = OSConfig::IsMobile();
    pContainer->touchable = !mFades;
    pContainer->setAlpha(mFades ? 0 : 1);
    // Wheel turns move vertical bars alone. Dispose repeats this condition to undo the
    // subscription, so the two must change together.
    if (!mHorizontal) {
        if (const Ref<StageController::InputSignal>& wheel = StageController::getInstance()->mouseWheel()) {
            wheel->add(Bind(this, &ScrollBar::onWheel));
        }
    }
}

// The distance the thumb can move; 0 while it fills its track, so divide by it only after a check.
double ScrollBar::travel() const {
    return mHorizontal ? mFullWidth - mCurrentWidth : mFullHeight - mCurrentHeight;
}

// With a full length of 300 and a minimum of 30, a view of 200 over 800 gives ratio 4, a thumb of
// 75 and a travel of 225. Over 8000 the ratio of 40 would give 7.5, so the minimum of 30 holds and
// travel is 270. A ratio of 1 or less, or a view of 0, hides the bar.
void ScrollBar::SetSize(double visible, double total) {
    visible = std::abs(visible);
    total = std::abs(total);
    mCurrentWidth = mFullWidth;
    mCurrentHeight = mFullHeight;
    mEnd = mStart;
    const double ratio = visible > 0 ? total / visible : 0;
    if (ratio > 1) {
        pContainer->setVisible(true);
        mCurrentWidth = std::max(mFullWidth / ratio, mMinWidth);
        mCurrentHeight = std::max(mFullHeight / ratio, mMinHeight);
        mEnd = {mStart.x + mFullWidth - mCurrentWidth, mStart.y + mFullHeight - mCurrentHeight};
    } else {
        pContainer->setVisible(false);
    }
    if (mHorizontal) {
        mThumb->setWidth(std::trunc(mCurrentWidth));
        mThumb->setHeight(std::trunc(mMinHeight));
        // Both axes were computed above; pinning the end to the start across the bar leaves the
        // thumb one axis to move on.
        mEnd.y = mStart.y;
    } else {
        mThumb->setWidth(std::trunc(mMinWidth));
        mThumb->setHeight(std::trunc(mCurrentHeight));
        mEnd.x = mStart.x;
    }
    // Puts the thumb back at the start, so a caller that wants to keep its place sets the scroll
    // afterwards, as AttachToItemList does.
    mThumb->setX(mStart.x);
    mThumb->setY(mStart.y);
    if (const Ref<Image>& icon = mThumb->icon()) {
        // A horizontal bar's icon is turned a quarter, so its width lies along the bar's height.
        if (mHorizontal) {
            icon->setX(mThumb->width() / 2);
            icon->setY(mThumb->height() / 2 - icon->width() / 2);
        } else {
            icon->setX(mThumb->width() / 2 - icon->width() / 2);
            icon->setY(mThumb->height() / 2 - icon->height() / 2);
        }
    }
}

void ScrollBar::AttachToItemList(const Ref<ItemList>& list) {
    if (mDisposed || !list) {
        return;
    }
    // Lets go of the previous list first, which may be the same one, so that scrolls are not heard
    // twice.
    if (mList && mList->scrollProvider()) {
        mList->scrollProvider()->pOnScrollChangedSignal->remove(Bind(this, &ScrollBar::onListScrolled));
    }
    mList = list;
    const Ref<ItemListScrollProvider>& provider = list->scrollProvider();
    if (provider) {
        provider->pOnScrollChangedSignal->add(Bind(this, &ScrollBar::onListScrolled));
    }
    if (list->pages() > 0 || list->maxScroll() > 0) {
        const double visible = std::trunc(viewLength(*list));
        const double total = std::trunc(visible + list->maxScroll());
        // A view of 400 with a maxScroll of 600 becomes 400 over 1000. Should maxScroll be
        // negative, min and max still pass the smaller length as the view.
        SetSize(std::min(visible, total), std::max(visible, total));
        if (provider) {
            SetScroll(provider->GetScrollPercent());
        }
    } else {
        SetSize(0, 0);
    }
}

double ScrollBar::viewLength(ItemList& list) const {
    // The cells drawn reach past the view by the ones kept ready at its edge: the view's own size, when the list
    // has one, is what the thumb stands for.
    const int32_t view = mHorizontal ? list.pContainerWidth : list.pContainerHeight;
    if (view > 0) {
        return view;
    }
    const Rectangle& bounds = list.rawBounds();
    return mHorizontal ? bounds.width : bounds.height;
}

void ScrollBar::onListScrolled(double scroll) {
    // Guards the division: a scroll of 150 with a maxScroll of 600 gives 0.25, and a list with
    // nothing to scroll is ignored.
    if (mList && mList->maxScroll() > 0) {
        SetScroll(scroll / mList->maxScroll());
    }
}

void ScrollBar::report(double fraction) {
    ThumbTrack::report(fraction);
    if (mList) {
        mList->SetScrollPercent(fraction);
    }
}

void ScrollBar::thumbMoved() {
    pContainer->setVisible(true);
    pContainer->setAlpha(1);
    if (mDragging) {
        mGrab = {UNSET_GRAB, UNSET_GRAB};
    }
    // Movement during a fade cancels it: alpha is back at 1 and the full visible time starts over.
    if (mFades) {
        mVisibleTimer = VISIBLE_MS;
        mFadeTimer = -1;
    }
}

void ScrollBar::onWheel(const StageEvent& event) {
    if (mDisposed || !mList || !mList->container()) {
        return;
    }
    const Ref<Plovette>& layer = Plovette::current();
    if (!layer || !layer->stage()) {
        return;
    }
    // The wheel signal comes from the whole stage, so the object under the pointer is followed up
    // through its parents to see whether it lies in this list.
    Ref<DisplayObject> hit = layer->stage()->hitTest(Point{event.stageX, event.stageY}, false);
    const DisplayObject* container = mList->container().get();
    bool overList = false;
    for (DisplayObject* node = hit.get(); node != nullptr && !overList; node = node->pParent.get()) {
        overList = node == container;
    }
    if (!overList) {
        return;
    }
    const double length = travel();
    if (length <= 0) {
        return;
    }
    const double position = mThumb->y() - event.delta * WHEEL_FACTOR;
    // This is a whole position from 0 to 1, not a step; the clamp stops the wheel at either end of
    // the track.
    AddScroll(std::clamp(position / length, 0.0, 1.0));
}

// The thumb keeps its length and range until the next SetSize or AttachToItemList, which work from
// the new full height.
void ScrollBar::setHeight(double value) {
    if (mTrack) {
        mTrack->setHeight(value);
        mFullHeight = value - (mThumb->y() - mTrack->y());
    }
}

// The two timers run one after the other, and -1 means off. When the visible time runs out the
// fade starts on the next update; with 125 of its 500 ms left, alpha is 0.25.
void ScrollBar::Update(double /*time*/, double deltaTime) {
    if (!mFades || mDisposed) {
        return;
    }
    if (mVisibleTimer >= 0) {
        mVisibleTimer -= deltaTime;
        if (mVisibleTimer <= 0) {
            mVisibleTimer = -1;
            mFadeTimer = FADE_MS;
        }
    } else if (mFadeTimer >= 0) {
        mFadeTimer -= deltaTime;
        const double alpha = std::clamp(mFadeTimer / FADE_MS, 0.0, 1.0);
        pContainer->setAlpha(alpha);
        if (alpha <= 0) {
            mFadeTimer = -1;
        }
    }
}

void ScrollBar::Dispose() {
    if (mDisposed) {
        return;
    }
    // Has to happen while mList is still set, since the provider is reached through it.
    if (mList && mList->scrollProvider()) {
        mList->scrollProvider()->pOnScrollChangedSignal->remove(Bind(this, &ScrollBar::onListScrolled));
    }
    mList = nullptr;
    if (!mHorizontal) {
        if (const Ref<StageController::InputSignal>& wheel = StageController::getInstance()->mouseWheel()) {
            wheel->remove(Bind(this, &ScrollBar::onWheel));
        }
    }
    ThumbTrack::Dispose();
}

}  // namespace tl
