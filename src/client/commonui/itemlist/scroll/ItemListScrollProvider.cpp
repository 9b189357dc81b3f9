/*
 * Keeps one scroll position and changes it by direct setters, by a tween, or by the frame step in
 * Update. The pan handlers only record finger coordinates; Update turns their difference into
 * movement and lets the last step decay once the finger has lifted. pScroll is the shown position,
 * mExpectedScroll the aimed-at one that rows and pages derive from, and mTargetPos the goal of the
 * drag. The record count must be set before a clamped move, because mMaxScroll is 0 until then and
 * such a move ends at 0.
 */
#include "client/commonui/itemlist/scroll/ItemListScrollProvider.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemListInfo.h"
#include "client/commonui/itemlist/scroll/ItemListDynamicSizeHelper.h"
#include "client/config/OSConfig.h"
#include "client/utils/Utils.h"
#include "client/utils/tween/PropertyTweens.h"
#include "fingrelcustom/gestures/PanGesture.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

ItemListScrollProvider::ItemListScrollProvider(const Ref<ItemList>& list, const Ref<Sprite>& container, double itemSize,
                                               const Ref<ItemListInfo>& info, bool snapToPage, bool enableDesktopScroll,
                                               const Ref<ItemListDynamicSizeHelper>& dynamicSizeHelper)
    : pOnScrollStarted(CustomSignal<>::getSignal()), pOnScrollChangedSignal(CustomSignal<double>::getSignal()),
      mList(list), mContainer(container), mInfo(info), mDynamicSizeHelper(dynamicSizeHelper) {
    // The distance from one cell to the next: a cell of 100 with a default padding of 8 gives 108.
    // Line and page arithmetic counts in this unit.
    mItemSize = ToInt32(itemSize) + (mInfo ? mInfo->pPadding.pDefault : 0);
    // A list that snaps to pages gets no pan, even on mobile.
    mWantsPanGesture = (OSConfig::IsMobile() || enableDesktopScroll) && !snapToPage;
}

void ItemListScrollProvider::OnConstructed() {
    // The pan's axis comes from the axis class, which a constructor cannot reach yet.
    if (mWantsPanGesture) {
        createPanGesture();
    }
}

ItemListScrollProvider::~ItemListScrollProvider() = default;

void ItemListScrollProvider::createPanGesture() {
    if (!mContainer) {
        return;
    }
    mPanGesture = New<PanGesture>(mContainer);
    mPanGesture->direction = panDirection();
    const double minScale = ApplicationStateHandler::ScreenMinScale();
    // The slop grows with the cell: an mItemSize of 100 at a scale of 2 gives 20.
    mPanGesture->slop = mItemSize * PAN_SLOP_FACTOR * minScale;
    mPanGesture->gestureBeganSignal()->add(Bind(this, &ItemListScrollProvider::onPanBegan));
    mPanGesture->gestureChangedSignal()->add(Bind(this, &ItemListScrollProvider::onPanChanged));
    mPanGesture->gestureEndedSignal()->add(Bind(this, &ItemListScrollProvider::OnPanEnd));
    // A pan that is cancelled (a popup request resets every gesture) ends like a lifted finger; otherwise the
    // list would keep the finger slot for good and freeze every other list.
    mPanGesture->gestureCancelledSignal()->add(Bind(this, &ItemListScrollProvider::OnPanEnd));
}

double ItemListScrollProvider::gestureCoordinate(const Gesture& gesture) const {
    return panDirection() == PanGesture::HORIZONTAL ? gesture.locationX : gesture.locationY;
}

void ItemListScrollProvider::onPanBegan(const Ref<Gesture>& gesture) {
    mCurrentGesture = gestureCoordinate(*gesture);
    // Equal coordinates make the first difference zero, so the content does not jump to where the
    // finger landed.
    mPreviousGesture = mCurrentGesture;
    mFingerLifted = false;
    mFingerDown = true;
    // A listener may drop the last outside reference to this provider while the signal is still
    // dispatching.
    Ref<ItemListScrollProvider> keepAlive(this);
    pOnScrollStarted->dispatchNone();
}

void ItemListScrollProvider::onPanChanged(const Ref<Gesture>& gesture) {
    // dragStep consumes the difference at the next frame, so several changes within one frame
    // merge into one step.
    mCurrentGesture = gestureCoordinate(*gesture);
}

void ItemListScrollProvider::OnPanEnd(const Ref<Gesture>& /*gesture*/, const GestureState& /*newState*/,
                                      const GestureState& /*oldState*/) {
    // Coasting works from mLastDiff, not from these. Clearing both keeps their difference zero if
    // dragStep later runs without a finger.
    mCurrentGesture = 0;
    mPreviousGesture = 0;
    mFingerLifted = true;
    mFingerDown = false;
}

int32_t ItemListScrollProvider::currentRowOrColumn() const {
    // Because this reads the aimed-at position, a second NextRowOrColumn during a tween counts on
    // from the first one's target, not from what is shown.
    return mItemSize > 0 ? ToInt32(mExpectedScroll / mItemSize) : 0;
}

int32_t ItemListScrollProvider::containerWidth() const {
    Ref<ItemList> list = mList.lock();
    return list ? list->pContainerWidth : 0;
}

int32_t ItemListScrollProvider::containerHeight() const {
    Ref<ItemList> list = mList.lock();
    return list ? list->pContainerHeight : 0;
}

void ItemListScrollProvider::GoToRowOrColumn(int32_t columnOrRow, bool snap, bool circularPaging) {
    int32_t index = columnOrRow;
    if (circularPaging) {
        if (index < 0) {
            index = mColumnsOrRows;
        } else if (index > mColumnsOrRows) {
            index = 0;
        }
    } else {
        index = std::clamp(index, 0, std::max(mColumnsOrRows, 0));
    }
    moveToIndexTarget(static_cast<double>(index) * mItemSize, snap);
}

void ItemListScrollProvider::GoToPage(int32_t page, bool snap, bool circularPaging) {
    int32_t target = page;
    if (circularPaging) {
        if (target < 0) {
            // mPages is the last index, not a count: with five pages it is 4, so -1 wraps to 4 and
            // 5 wraps to 0.
            target = mPages;
        } else if (target > mPages) {
            target = 0;
        }
    } else {
        // An empty list with one logical cell per page has mPages at -1, and std::clamp requires
        // an upper bound that is not below the lower one.
        target = std::clamp(target, 0, std::max(mPages, 0));
    }
    // NextPage and PrevPage count from this requested page, not from the position; dragging leaves
    // it unchanged.
    mFixedCurrentPage = target;
    moveToIndexTarget(GetScrollForPage(target), snap);
}

void ItemListScrollProvider::moveToIndexTarget(double target, bool snap) {
    // A page or row move ends any coasting and gives the finger slot back: the move, not a finger, drives now.
    mFingerLifted = false;
    releaseScrollingInstance();
    mTargetPos = pScroll;
    MoveToScrollPosition(target, snap);
}

void ItemListScrollProvider::MoveToScrollPosition(double scroll, bool snap) {
    // NaN would pass through std::clamp, so it becomes 0 first.
    mExpectedScroll = std::clamp(std::isnan(scroll) ? 0.0 : scroll, 0.0, static_cast<double>(std::max(mMaxScroll, 0)));
    if (snap) {
        pScroll = mExpectedScroll;
        mTargetPos = pScroll;
        // The tween has to go before the listeners run, or the next frame would carry the position
        // away from the snapped one.
        stopMoveTween();
        dispatchScrollChanged();
        return;
    }
    if (mExpectedScroll == pScroll) {
        // Already there: the drag target stays on the position, so the next frame step moves nothing.
        mTargetPos = pScroll;
        return;
    }
    stopMoveTween();
    mMoveTween = TweenProperty::Create()->SetProperty(PROPERTY_NAME);
    mMoveTween->Tween(Ref<Object>(this), pScroll, mExpectedScroll, MOVE_DURATION);
    mMoveTween->OnComplete([this](const Value&) { onMoveTweenComplete(); });
    mTargetPos = mExpectedScroll;
}

void ItemListScrollProvider::onMoveTweenComplete() {
    Ref<ItemListScrollProvider> keepAlive(this);
    // Cleared before the dispatch, so that a listener can start a new move without this handler
    // discarding its tween.
    mMoveTween = nullptr;
    pScroll = mExpectedScroll;
    mTargetPos = pScroll;
    mLastDiff = 0;
    dispatchScrollChanged();
}

void ItemListScrollProvider::stopMoveTween() {
    // The member is emptied before Dispose runs, so a nested call finds nothing left to stop.
    if (Ref<TweenProperty> tween = std::exchange(mMoveTween, nullptr)) {
        tween->Dispose();
    }
}

double ItemListScrollProvider::GetScrollPercent() const {
    // With mMaxScroll at 0 an unmoved list yields 0 / 0, which is NaN; SetScrollPercent takes that
    // back as position 0.
    return pScroll / mMaxScroll;
}

void ItemListScrollProvider::SetScrollPercent(double value, bool fingerLifted) {
    const double fraction = std::isnan(value) ? value : std::clamp(value, 0.0, 1.0);
    // True keeps Update on the coasting branch with whatever mLastDiff is left; false puts it on
    // the drag branch.
    mFingerLifted = fingerLifted;
    double position = mMaxScroll * fraction;
    position = std::isnan(position) ? 0 : std::clamp(position, 0.0, static_cast<double>(std::max(mMaxScroll, 0)));
    pScroll = position;
    mExpectedScroll = pScroll;
    mTargetPos = pScroll;
    dispatchScrollChanged();
}

void ItemListScrollProvider::AddScroll(double value) {
    const double position = pScroll + (std::isnan(value) ? 0 : value);
    // Clamped even when pAllowOverflow is set, unlike setScroll.
    pScroll = std::clamp(std::isnan(position) ? 0.0 : position, 0.0, static_cast<double>(std::max(mMaxScroll, 0)));
    mFingerLifted = false;
    mExpectedScroll = pScroll;
    mTargetPos = pScroll;
    dispatchScrollChanged();
}

// While pAllowOverflow is true a position out of range is kept, and springBack pulls it in only
// when mFingerLifted is set.
void ItemListScrollProvider::setScroll(double value) {
    pScroll = std::isnan(value) ? 0 : value;
    if (!pAllowOverflow) {
        pScroll = std::clamp(pScroll, 0.0, static_cast<double>(std::max(mMaxScroll, 0)));
    }
    mExpectedScroll = pScroll;
    mTargetPos = pScroll;
    dispatchScrollChanged();
}

void ItemListScrollProvider::NextRowOrColumn(bool snap, bool circularPaging) {
    GoToRowOrColumn(currentRowOrColumn() + 1, snap, circularPaging);
}

void ItemListScrollProvider::PrevRowOrColumn(bool snap, bool circularPaging) {
    GoToRowOrColumn(currentRowOrColumn() - 1, snap, circularPaging);
}

void ItemListScrollProvider::NextPage(bool snap, bool circularPaging) {
    GoToPage(mFixedCurrentPage + 1, snap, circularPaging);
}

void ItemListScrollProvider::PrevPage(bool snap, bool circularPaging) {
    GoToPage(mFixedCurrentPage - 1, snap, circularPaging);
}

bool ItemListScrollProvider::HasNextPage() const {
    return mPages > 0 && mFixedCurrentPage < mPages;
}

bool ItemListScrollProvider::HasPrevPage() const {
    return mFixedCurrentPage > 0;
}

bool ItemListScrollProvider::HasPrevColumnOrRow() const {
    return currentRowOrColumn() > 0;
}

bool ItemListScrollProvider::HasNextColumnOrRow() const {
    return mColumnsOrRows > 0 && currentRowOrColumn() < mColumnsOrRows;
}

double ItemListScrollProvider::dragResistance() const {
    double beyond = 0;
    if (pScroll < 0) {
        beyond = -pScroll;
    } else if (pScroll > mMaxScroll) {
        beyond = pScroll - mMaxScroll;
    }
    if (beyond <= 0) {
        return 1;
    }
    const double smooth = Utils::SmootherStep(0, 1, std::min(beyond / mOverflowThreshold, 1.0));
    // Blends from 1 down to mOverflowScrollRatio. With the default values, 40 beyond an end is
    // half the threshold and gives 1 - 0.5 + 0.35 * 0.5 = 0.675; from 80 on the factor stays at
    // 0.35.
    return 1 - smooth + mOverflowScrollRatio * smooth;
}

void ItemListScrollProvider::coastStep(double oldScroll, double& step) {
    // Friction applies per call, not per elapsed time: a last step of 10 becomes 9.5, then 9.025.
    mLastDiff *= COASTING_FRICTION;
    step = mLastDiff;
    mTargetPos += step;
    // The decay alone would never reach zero, so a tiny step ends the coasting.
    if (std::fabs(step) < MIN_COASTING_STEP) {
        step = 0;
        mLastDiff = 0;
    }
    // Only the goal is damped: an old position of 100 and a goal of 110 give 107, while Update
    // still adds the full step to pScroll.
    mTargetPos = (1 - mOverflowDampening) * oldScroll + mOverflowDampening * mTargetPos;
    // Given back as soon as coasting starts, so another list can be dragged while this one still
    // glides.
    releaseScrollingInstance();
}

void ItemListScrollProvider::dragStep(double& step) {
    const double factor = dragResistance();
    // Subtracted because the content follows the finger: moving from 200 to 190 raises the goal by
    // 10 while in range.
    mTargetPos -= (mCurrentGesture - mPreviousGesture) * factor;
    mPreviousGesture = mCurrentGesture;
    step = mTargetPos - pScroll;
    if (std::fabs(step) < MIN_DRAG_STEP) {
        step = 0;
    }
    // This is the speed that coasting starts from. A finger that rests for a frame before lifting
    // leaves 0 here, so the content stays put.
    mLastDiff = step;
}

void ItemListScrollProvider::springBack(double oldScroll) {
    const double top = mMaxScroll;
    if (pScroll > top) {
        // Each frame keeps 70 percent of the excess: with an end at 400, position 410 becomes 407,
        // then 404.9.
        pScroll = (1 - mOverflowDampening) * top + mOverflowDampening * pScroll;
    } else if (pScroll < 0) {
        pScroll = mOverflowDampening * pScroll;
    }
    const double moved = std::fabs(pScroll - oldScroll);
    // The shrinking excess never quite reaches the end by itself, so once a whole frame moves less
    // than SETTLE_DISTANCE the position is put into range.
    if (moved > 0 && moved < SETTLE_DISTANCE) {
        pScroll = std::clamp(pScroll, 0.0, std::max(top, 0.0));
    }
}

void ItemListScrollProvider::Update(double time, double deltaTime) {
    if (pLockedScroll || mDisposed) {
        return;
    }
    Ref<ItemListScrollProvider> keepAlive(this);
    if (mMoveTween) {
        // onMoveTweenComplete clears mMoveTween while this call may still be running, so a local
        // reference keeps the tween alive.
        Ref<TweenProperty> tween = mMoveTween;
        tween->Update(time, deltaTime);
        dispatchScrollChanged();
        return;
    }
    // A drag step waits while another object holds the slot; coasting and tweens go on regardless.
    if (!mFingerLifted && pScrollingInstance.get() != nullptr && !holdsScrollingInstance()) {
        return;
    }
    const double oldScroll = pScroll;
    double step = 0;
    if (mFingerLifted) {
        coastStep(oldScroll, step);
    } else {
        dragStep(step);
    }
    if (step != 0) {
        pScroll += step;
        mExpectedScroll = pScroll;
    } else {
        // Drops a remainder too small to show, so it cannot build up over later frames.
        mTargetPos = pScroll;
    }
    if (mFingerLifted && pAllowOverflow) {
        springBack(oldScroll);
    }
    if (!pAllowOverflow) {
        const double top = std::max(mMaxScroll, 0);
        if (pScroll < 0) {
            pScroll = 0;
            // The goal stops at the edge too; otherwise the finger would first have to undo the
            // hidden excess before the content moved back.
            mTargetPos = 0;
        } else if (pScroll > top) {
            pScroll = top;
            mTargetPos = top;
        }
    }
    if (pScroll != oldScroll) {
        dispatchScrollChanged();
        // Only a finger that is down holds the slot; a list that moves for any other reason leaves it free.
        if (!mFingerLifted && mFingerDown) {
            takeScrollingInstance();
        }
    }
}

void ItemListScrollProvider::dispatchScrollChanged() {
    pOnScrollChangedSignal->dispatchOne(pScroll);
}

bool ItemListScrollProvider::holdsScrollingInstance() const {
    return pScrollingInstance.get() == static_cast<const Object*>(this);
}

void ItemListScrollProvider::takeScrollingInstance() {
    pScrollingInstance = Weak<Object>(static_cast<Object*>(this));
}

void ItemListScrollProvider::releaseScrollingInstance() {
    // Only the holder may clear the slot, or a coasting list would end the drag of another one.
    if (holdsScrollingInstance()) {
        pScrollingInstance.reset();
    }
}

void ItemListScrollProvider::Dispose() {
    if (mDisposed) {
        return;
    }
    // Set first, so that a nested Dispose returns at once and Update does nothing from here on.
    mDisposed = true;
    mDynamicSizeHelper = nullptr;
    stopMoveTween();
    if (Ref<PanGesture> pan = std::exchange(mPanGesture, nullptr)) {
        pan->dispose();
    }
    // Listeners go before the signals are given back. The members still refer to those signals
    // afterwards, so a disposed provider must not be scrolled.
    pOnScrollStarted->clean();
    pOnScrollChangedSignal->clean();
    CustomSignal<>::releaseSignal(pOnScrollStarted);
    CustomSignal<double>::releaseSignal(pOnScrollChangedSignal);
    releaseScrollingInstance();
    mContainer = nullptr;
    mInfo = nullptr;
}

double ItemListScrollProvider::getNumberProperty(std::string_view name) const {
    return name == PROPERTY_NAME ? pScroll : std::nan("");
}

bool ItemListScrollProvider::setNumberProperty(std::string_view name, double value) {
    if (name != PROPERTY_NAME) {
        return false;
    }
    // Written without clamping or dispatching: MoveToScrollPosition has already clamped the
    // tween's end, and Update dispatches after each tween step.
    pScroll = value;
    return true;
}

void ItemListScrollProvider::deriveExtent(int32_t count, int32_t cellsPerLine, int32_t containerLength,
                                          int32_t leadingPadding, int32_t& lines, int32_t& across) {
    mAmountOfItems = count;
    const double logicalPerPage = mInfo ? mInfo->pLogicPaging.pItemsPerPage : 0;
    // Divides as double, so zero cells per page gives infinity or NaN instead of a trap, and the
    // next line turns that into page 0. For 11 records at 5 per page the result is 2, the third
    // page.
    const double lastPage = static_cast<double>(count - 1) / logicalPerPage;
    mPages = std::isfinite(lastPage) ? ToInt32(lastPage) : 0;
    // Rounds up, so a partly filled line counts: 5 records at 4 per line make 2 lines. The next
    // line then spreads them evenly, which gives 3 across, not 4.
    lines = cellsPerLine > 0 ? (count + cellsPerLine - 1) / cellsPerLine : 0;
    across = lines > 0 ? (count + lines - 1) / lines : 0;
    mColumnsOrRows = lines;
    if (count <= 0) {
        mMaxScroll = 0;
        return;
    }
    double contentLength = static_cast<double>(lines) * mItemSize;
    if (mDynamicSizeHelper) {
        // With measured sizes the content ends where the last record ends. Line and record index
        // coincide here because such a list has one cell per line.
        contentLength =
            mDynamicSizeHelper->GetTotalOffsetByIndex(lines - 1) + mDynamicSizeHelper->GetSizeByIndex(lines - 1);
    }
    // The cells start after the leading padding, so the end of the content lies that much further on.
    const double visibleLength = static_cast<double>(containerLength) + leadingPadding;
    // Content of 1000 in a container of 400 with 20 of leading padding gives 620; content of 420
    // or less does not scroll.
    mMaxScroll =
        contentLength > visibleLength ? std::abs(ToInt32(contentLength - containerLength + leadingPadding)) : 0;
}

int32_t ItemListScrollProvider::pageAt(int32_t linesPerPage) const {
    if (mItemSize <= 0 || linesPerPage <= 0) {
        return 0;
    }
    const int32_t line = ToInt32((mExpectedScroll - (mInfo ? mInfo->pPadding.pDefault : 0)) / mItemSize);
    return RoundHalfUp(static_cast<double>(line) / linesPerPage);
}

int32_t ItemListScrollProvider::rangeStart(int32_t cellsPerLine) const {
    if (mDynamicSizeHelper) {
        return mDynamicSizeHelper->GetIndexByOffset(pScroll) * cellsPerLine - cellsPerLine;
    }
    if (mItemSize <= 0) {
        return 0;
    }
    const int32_t line = ToInt32(pScroll / mItemSize - 0.5);
    return line * cellsPerLine - cellsPerLine;
}

int32_t ItemListScrollProvider::rangeEnd(int32_t cellsPerLine) const {
    const int32_t cellsPerPage = mInfo ? mInfo->pVisualPaging.pItemsPerPage : 0;
    if (mDynamicSizeHelper) {
        return mDynamicSizeHelper->GetIndexByOffset(pScroll) + cellsPerPage + 1;
    }
    if (mItemSize <= 0) {
        return 0;
    }
    const int32_t line = ToInt32(pScroll / mItemSize + 0.5);
    return line * cellsPerLine + cellsPerPage + cellsPerLine;
}

}  // namespace tl
