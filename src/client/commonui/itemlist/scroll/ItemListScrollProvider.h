#pragma once

#include <cstdint>
#include <string_view>

#include "base/CustomSignal.h"
#include "base/IPropertyTarget.h"
#include "base/Ref.h"

namespace tl {

class Gesture;
class GestureState;
class ItemList;
class ItemListDynamicSizeHelper;
class ItemListInfo;
class PanGesture;
class Sprite;
class TweenProperty;

/// The scroll state of an item list along one axis: a position that follows a dragging finger, resists beyond the
/// ends, coasts after the finger lifts and springs back into range, moves by tween or at once to pages, rows and
/// columns, and tells the list which record indices may show. Only one list or scrollable area follows a finger
/// at a time (`pScrollingInstance`). The axis classes say how positions map to pages and indices.
class ItemListScrollProvider : public IPropertyTarget {
public:
    static constexpr std::string_view PROPERTY_NAME = "pScroll";

    /// The object whose content a finger moves now, or null; shared with the scrollable areas.
    static inline Weak<Object> pScrollingInstance;

    ItemListScrollProvider(const Ref<ItemList>& list, const Ref<Sprite>& container, double itemSize,
                           const Ref<ItemListInfo>& info, bool snapToPage, bool enableDesktopScroll,
                           const Ref<ItemListDynamicSizeHelper>& dynamicSizeHelper);
    ~ItemListScrollProvider() override;
    void OnConstructed() override;

    const Ref<CustomSignal<>> pOnScrollStarted;
    const Ref<CustomSignal<double>> pOnScrollChangedSignal;

    /// The position in stage pixels along the axis: 0 shows the start, `maxScroll()` the end.
    double pScroll = 0;
    /// Whether the content may be pulled beyond its ends and spring back.
    bool pAllowOverflow = true;
    /// While true the frame step does nothing.
    bool pLockedScroll = false;

    int32_t rows() const { return mRows; }
    int32_t columns() const { return mColumns; }

    /// The end of a pan: the finger lifted, or the pan was cancelled; the content coasts from here.
    void OnPanEnd(const Ref<Gesture>& gesture, const GestureState& newState, const GestureState& oldState);
    /// `PanGesture::VERTICAL` or `PanGesture::HORIZONTAL`; none in the base.
    virtual uint32_t panDirection() const { return 0; }

    void GoToRowOrColumn(int32_t columnOrRow, bool snap = false, bool circularPaging = false);
    void GoToPage(int32_t page, bool snap = false, bool circularPaging = false);
    /// Moves to a position clamped into range: at once with `snap`, else by a 750 ms tween.
    virtual void MoveToScrollPosition(double scroll, bool snap);
    /// The position as a fraction of `maxScroll()`; not finite when nothing scrolls.
    double GetScrollPercent() const;
    void SetScrollPercent(double value, bool fingerLifted = false);
    void AddScroll(double value);
    void setScroll(double value);
    virtual double GetScrollForPage(int32_t /*page*/) const { return 0; }

    void NextRowOrColumn(bool snap = false, bool circularPaging = false);
    void PrevRowOrColumn(bool snap = false, bool circularPaging = false);
    void NextPage(bool snap = false, bool circularPaging = false);
    void PrevPage(bool snap = false, bool circularPaging = false);
    bool HasNextPage() const;
    bool HasPrevPage() const;
    bool HasPrevColumnOrRow() const;
    bool HasNextColumnOrRow() const;

    /// The index of the last page: 0 when everything fits one page.
    int32_t totalPages() const { return mPages; }
    virtual int32_t currentPage() const { return 0; }
    /// The number of records; derives pages, rows, columns and the largest position.
    virtual void setAmountOfItems(int32_t /*count*/) {}
    /// The range of record indices that may show, before the list clamps it to its records.
    virtual int32_t startIndex() const { return 0; }
    virtual int32_t endIndex() const { return 0; }
    virtual double scroll_x() const { return 0; }
    virtual double scroll_y() const { return 0; }
    int32_t maxScroll() const { return mMaxScroll; }

    /// The frame step: the move tween, or the finger, the coasting and the spring-back.
    void Update(double time, double deltaTime);
    void Dispose();

    double getNumberProperty(std::string_view name) const override;
    bool setNumberProperty(std::string_view name, double value) override;

protected:
    static constexpr double COASTING_FRICTION = 0.95;
    static constexpr double MIN_COASTING_STEP = 0.0001;
    static constexpr double MIN_DRAG_STEP = 0.001;
    static constexpr double SETTLE_DISTANCE = 0.01;
    static constexpr double MOVE_DURATION = 750;
    static constexpr double PAN_SLOP_FACTOR = 0.1;

    /// Pages, lines, cells across and the largest position from the number of records, for an axis whose lines hold
    /// `cellsPerLine` visual cells and whose rectangle is `containerLength` long after `leadingPadding`.
    void deriveExtent(int32_t count, int32_t cellsPerLine, int32_t containerLength, int32_t leadingPadding,
                      int32_t& lines, int32_t& across);
    /// The page at the aimed-at position, for pages of `linesPerPage` logical lines.
    int32_t pageAt(int32_t linesPerPage) const;
    /// The record range: one line before the window to one line after it.
    int32_t rangeStart(int32_t cellsPerLine) const;
    int32_t rangeEnd(int32_t cellsPerLine) const;
    /// The current row or column: the aimed-at position in whole cells.
    int32_t currentRowOrColumn() const;
    /// The list's rectangle along the axis, or 0 when the list is gone.
    int32_t containerWidth() const;
    int32_t containerHeight() const;

    Weak<ItemList> mList;
    Ref<Sprite> mContainer;
    Ref<ItemListInfo> mInfo;
    Ref<ItemListDynamicSizeHelper> mDynamicSizeHelper;

    double mExpectedScroll = 0;
    double mPreviousGesture = 0;
    double mCurrentGesture = 0;
    int32_t mItemSize = 0;
    int32_t mFixedCurrentPage = 0;
    int32_t mPages = 0;
    int32_t mColumns = 0;
    int32_t mRows = 0;
    int32_t mColumnsOrRows = 0;
    int32_t mAmountOfItems = 0;
    int32_t mMaxScroll = 0;
    double mLastDiff = 0;
    bool mFingerLifted = false;
    double mTargetPos = 0;

    double mOverflowDampening = 0.7;
    double mOverflowThreshold = 80;
    double mOverflowScrollRatio = 0.35;

private:
    void createPanGesture();
    void onPanBegan(const Ref<Gesture>& gesture);
    void onPanChanged(const Ref<Gesture>& gesture);
    double gestureCoordinate(const Gesture& gesture) const;
    void onMoveTweenComplete();
    void stopMoveTween();
    /// The factor by which a drag moves the content: 1 in range, falling to the full resistance beyond an end.
    double dragResistance() const;
    void coastStep(double oldScroll, double& step);
    void dragStep(double& step);
    void springBack(double oldScroll);
    void dispatchScrollChanged();
    bool holdsScrollingInstance() const;
    void takeScrollingInstance();
    void releaseScrollingInstance();
    void moveToIndexTarget(double target, bool snap);

    Ref<TweenProperty> mMoveTween;
    Ref<PanGesture> mPanGesture;
    bool mWantsPanGesture = false;
    bool mFingerDown = false;
    bool mDisposed = false;
};

}  // namespace tl
