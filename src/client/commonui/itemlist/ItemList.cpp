/*
 * Shows a long list of data through a small, reused set of cells. Each datum is wrapped in a
 * pooled record in mData, and only records inside the scroll provider's index range hold a cell;
 * the other cells wait in mAvailableRenderers. Data changes renumber the records, tell the
 * provider the new count and end in UpdateVisibleItems, which scroll signals reach as well; it
 * swaps cells, places them and shifts the container against the scroll. OnConstructed has to
 * succeed before anything can show, since it measures a cell and makes the paging info and the
 * provider. Dispose ends the list's use and hands records and the signal back to their pools.
 */
#include "client/commonui/itemlist/ItemList.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/containers/IComparator.h"
#include "client/commonui/itemlist/ItemListInfo.h"
#include "client/commonui/itemlist/ItemListItemInfo.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/itemlist/scroll/ItemListDynamicSizeHelper.h"
#include "client/commonui/itemlist/scroll/ItemListHorizontalScrollProvider.h"
#include "client/commonui/itemlist/scroll/ItemListVerticalScrollProvider.h"
#include "plovettecustom/display/Quad.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

namespace {

// Lines of cells beyond a page that the list keeps: the range reaches at most three, one more is spare.
constexpr int32_t ITEM_LIST_SPARE_LINES = 4;
constexpr uint32_t ITEM_LIST_TOUCH_AREA_COLOR = 0x000000;

// Counts the cells that fit completely. The finite check comes before the conversion because a
// zero cell length gives infinity or NaN, which has no integer value; both become 0. A length of
// 370 with cells of 100 gives 3.
int32_t ItemListWholeQuotient(double length, double cellLength) {
    const double quotient = length / cellLength;
    return std::isfinite(quotient) && quotient > 0 ? ToInt32(quotient) : 0;
}

// Counts a partly shown cell once at least half of it fits: 370 with cells of 100 gives 4, where
// ItemListWholeQuotient gives 3.
int32_t ItemListRoundedQuotient(double length, double cellLength) {
    const double quotient = length / cellLength;
    return std::isfinite(quotient) && quotient > 0 ? RoundHalfUp(quotient) : 0;
}

}  // namespace

ItemList::ItemList(const Ref<Sprite>& container, const RendererClass& rendererClass, double padding, double topPadding,
                   double leftPadding, double width, double height, bool horizontal, bool forcePageFill,
                   bool snapToPage, bool circularPaging, bool enableDesktopScroll)
    : pContainerWidth(ToInt32(width)), pContainerHeight(ToInt32(height)), mContainer(container),
      mHorizontalScroll(horizontal), mForcePageFill(forcePageFill), mSnapToPage(snapToPage),
      mCircularPaging(circularPaging), mEnableDesktopScroll(enableDesktopScroll), mPadding(ToInt32(padding)),
      mTopPadding(ToInt32(topPadding)), mLeftPadding(ToInt32(leftPadding)), mRendererClass(rendererClass) {
    // The place given to the container is kept as the window's origin, because moveWindow later
    // overwrites the container's own position with origin minus scroll.
    if (mContainer) {
        mOriginX = mContainer->x();
        mOriginY = mContainer->y();
    }
}

ItemList::~ItemList() = default;

// Measures the first cell, then derives paging, cell count and scroll provider from it, in that
// order. On an early return mInfo and mScrollProvider stay null, which is why the methods that use
// them test for null.
void ItemList::OnConstructed() {
    if (!mRendererClass || !mContainer) {
        return;
    }
    Ref<ItemRenderer> first = makeRenderer();
    if (!first) {
        LogError("item list: {} is not a list cell class", mRendererClass.name());
        return;
    }
    first->InitManually();
    // The measured cell joins the free cells below, so it is marked here to keep bindRenderer from
    // initializing it a second time.
    first->pWasInitialized = true;
    // A forced size of -1 means none is set, and the cell's measured size counts instead.
    mItemWidth = first->forceWidth() != -1 ? first->forceWidth() : first->width();
    mItemHeight = first->forceHeight() != -1 ? first->forceHeight() : first->height();
    mUpdateableRenderers = first->pUpdateable;
    fillPaging();
    // Cells of varying size are supported only where a row or a column holds a single cell, since
    // offsets are then kept per record instead of per line.
    if (first->dynamicSize && (mInfo->pLogicPaging.pItemsPerRow == 1 || mInfo->pLogicPaging.pItemsPerColumn == 1)) {
        mDynamicSizeHelper = New<ItemListDynamicSizeHelper>(mRendererClass, mHorizontalScroll, mPadding);
        mDynamicSizeHelper->CalculateSizes(&mData);
    }
    mContainer->setClipRect(
        Rectangle{0, 0, static_cast<double>(pContainerWidth), static_cast<double>(pContainerHeight)});
    mTouchArea = New<Quad>(std::max(pContainerWidth, 1), std::max(pContainerHeight, 1), ITEM_LIST_TOUCH_AREA_COLOR);
    mTouchArea->setAlpha(0);
    // Child index 0 keeps the transparent touch area beneath the cells, which are added after it.
    mContainer->addChildAt(mTouchArea, 0);
    const ItemListPaging& visual = mInfo->pVisualPaging;
    // A line runs across the scroll direction: a column when scrolling horizontally, a row when
    // scrolling vertically.
    const int32_t cellsPerLine = mHorizontalScroll ? visual.pItemsPerColumn : visual.pItemsPerRow;
    // With 3 cells per row and 4 rows to a page, this is 12 + 4 * 3 = 24 cells, however many
    // records the list holds.
    mRendererCount = visual.pItemsPerPage + ITEM_LIST_SPARE_LINES * cellsPerLine;
    mInfo->pVisualPaging.pItemsPerRowOrColumn = cellsPerLine;
    mInfo->pLogicPaging.pItemsPerRowOrColumn =
        mHorizontalScroll ? mInfo->pLogicPaging.pItemsPerColumn : mInfo->pLogicPaging.pItemsPerRow;
    // The provider receives mInfo, so both per-line counts are filled in before it is made.
    createScrollProvider(mSnapToPage, mEnableDesktopScroll);
    mTouchArea->touchable = !mSnapToPage || mEnableDesktopScroll;
    // At least one place is reserved because the measured cell is pushed even if the computed
    // count is 0. The two scratch lists get the same capacity, so that swapping cells while
    // scrolling need not allocate as long as they stay within it.
    mAvailableRenderers.reserve(static_cast<size_t>(std::max(mRendererCount, 1)));
    mVisibleRenderers.reserve(mAvailableRenderers.capacity());
    mLeavingRenderers.reserve(mAvailableRenderers.capacity());
    mArrivingRecords.reserve(mAvailableRenderers.capacity());
    mAvailableRenderers.push_back(first);
    buildRenderers();
}

// Returns null if the class does not create an ItemRenderer. The cell points back to the list
// weakly: the list owns its cells, and a strong reference would form a cycle that keeps both
// alive.
Ref<ItemRenderer> ItemList::makeRenderer() const {
    Ref<ItemRenderer> renderer = As<ItemRenderer>(mRendererClass.create());
    if (renderer) {
        renderer->pItemList = Weak<ItemList>(const_cast<ItemList*>(this));
    }
    return renderer;
}

// Needs the measured cell size. The logic paging counts whole cells and defines what a page is for
// itemsPerPage and GoToItemPage; the visual paging rounds, and decides how many cells are made and
// how they are laid out in lines. The gap is added to every cell, including the last one of a
// line.
void ItemList::fillPaging() {
    mInfo = New<ItemListInfo>();
    mInfo->pPadding = {mPadding, mTopPadding, mLeftPadding};
    const double cellWidth = mItemWidth + mPadding;
    const double cellHeight = mItemHeight + mPadding;
    ItemListPaging& logic = mInfo->pLogicPaging;
    logic.pItemsPerColumn = ItemListWholeQuotient(pContainerHeight, cellHeight);
    logic.pItemsPerRow = ItemListWholeQuotient(pContainerWidth, cellWidth);
    logic.pItemsPerPage = logic.pItemsPerColumn * logic.pItemsPerRow;
    ItemListPaging& visual = mInfo->pVisualPaging;
    visual.pItemsPerColumn = ItemListRoundedQuotient(pContainerHeight, cellHeight);
    visual.pItemsPerRow = ItemListRoundedQuotient(pContainerWidth, cellWidth);
    visual.pItemsPerPage = visual.pItemsPerColumn * visual.pItemsPerRow;
}

void ItemList::createScrollProvider(bool snapToPage, bool enableDesktopScroll) {
    if (mHorizontalScroll) {
        mScrollProvider = New<ItemListHorizontalScrollProvider>(Ref<ItemList>(this), mContainer, mItemWidth, mInfo,
                                                                snapToPage, enableDesktopScroll, mDynamicSizeHelper);
    } else {
        mScrollProvider = New<ItemListVerticalScrollProvider>(Ref<ItemList>(this), mContainer, mItemHeight, mInfo,
                                                              snapToPage, enableDesktopScroll, mDynamicSizeHelper);
    }
    mScrollProvider->pOnScrollChangedSignal->add(Bind(this, &ItemList::onScrollChanged));
    mScrollProvider->pOnScrollStarted->add(Bind(this, &ItemList::onScrollStarted));
}

// Tops up the free cells to mRendererCount, counting the measured one already there. New cells are
// not initialized here; bindRenderer does that at their first use.
void ItemList::buildRenderers() {
    while (static_cast<int32_t>(mAvailableRenderers.size()) < mRendererCount) {
        Ref<ItemRenderer> renderer = makeRenderer();
        if (!renderer) {
            return;
        }
        renderer->pItemClick = mItemClick;
        mAvailableRenderers.push_back(renderer);
    }
}

// The record has no valid index yet: whoever puts it into mData must call reindex before the index
// is read.
Ref<ItemListItemInfo> ItemList::makeRecord(const Value& data) const {
    Ref<ItemListItemInfo> record = ItemListItemInfo::Pool().instantiate();
    record->pData = data;
    return record;
}

// Restores the rule that a record's pIndex equals its position in mData. Removal, range tests and
// placement all depend on it, so it follows each insertion or erasure.
void ItemList::reindex() {
    for (size_t index = 0; index < mData.size(); ++index) {
        mData[index]->pIndex = static_cast<int32_t>(index);
    }
}

// UpdateVisibleItems clamps the start to 0 or more, so -1 can't match and its next call recomputes
// the range.
void ItemList::resetLastRange() {
    mLastStart = -1;
    mLastEnd = -1;
}

// Returns a cell to the free list. The caller must take it out of mVisibleRenderers, or the same
// cell would be both shown and free.
void ItemList::releaseRenderer(const Ref<ItemRenderer>& renderer) {
    renderer->Clean();
    mAvailableRenderers.push_back(renderer);
    if (mContainer && renderer->parent() == mContainer.get()) {
        mContainer->removeChild(renderer);
    }
}

// Matches by identity, so that of two records with equal data only the cell of the given one is
// freed.
void ItemList::unbindRecord(const ItemListItemInfo& record) {
    for (size_t index = 0; index < mVisibleRenderers.size(); ++index) {
        if (mVisibleRenderers[index]->pItemInfo.get() == &record) {
            // This reference keeps the cell alive once erase drops the one in the vector.
            Ref<ItemRenderer> renderer = mVisibleRenderers[index];
            mVisibleRenderers.erase(mVisibleRenderers.begin() + static_cast<std::ptrdiff_t>(index));
            releaseRenderer(renderer);
            return;
        }
    }
}

// Cells in view still point at these records, so Clean frees the cells before calling this.
void ItemList::releaseAllRecords() {
    for (const Ref<ItemListItemInfo>& record : mData) {
        ItemListItemInfo::Pool().release(record);
    }
    mData.clear();
}

// Data.

void ItemList::FillWithData(const Value& items, int32_t page) {
    Clean();
    if (items.isList()) {
        for (const Value& item : items.asList()) {
            mData.push_back(makeRecord(item));
        }
    }
    // Empty records complete the last page: with 6 per page, 8 items get 4 more, making 12. They
    // count as records in everything that follows. An empty list is not filled, and a page size of
    // 0 is excluded because the remainder would divide by zero.
    const int32_t perPage = mInfo ? mInfo->pLogicPaging.pItemsPerPage : 0;
    if (mForcePageFill && perPage > 0 && !mData.empty()) {
        while (static_cast<int32_t>(mData.size()) % perPage != 0) {
            mData.push_back(makeRecord(Value()));
        }
    }
    reindex();
    if (mDynamicSizeHelper) {
        mDynamicSizeHelper->CalculateSizes(&mData);
    }
    if (mScrollProvider) {
        mScrollProvider->setAmountOfItems(static_cast<int32_t>(mData.size()));
    }
    GoToPage(page, true);
}

// Empties the list but keeps it usable: cells return to the free list, while the click callback
// and the extra data stay.
void ItemList::Clean() {
    // Cells first: they hold records that go back to the pool now.
    while (!mVisibleRenderers.empty()) {
        Ref<ItemRenderer> renderer = mVisibleRenderers.back();
        mVisibleRenderers.pop_back();
        releaseRenderer(renderer);
    }
    releaseAllRecords();
    resetLastRange();
    if (mDynamicSizeHelper) {
        mDynamicSizeHelper->Clean();
    }
    if (mScrollProvider) {
        mScrollProvider->setAmountOfItems(0);
    }
    GoToPage(0, true);
}

void ItemList::InsertItem(const Value& item) {
    InsertItemAt(item, static_cast<int32_t>(mData.size()));
}

// A negative index counts from the end: with 5 records, -1 becomes 4 and puts the item before the
// last one. What is still out of range is clamped, so -9 inserts at the front and 20 appends.
void ItemList::InsertItemAt(const Value& item, int32_t index) {
    const auto count = static_cast<int32_t>(mData.size());
    int32_t at = index < 0 ? count + index : index;
    at = std::clamp(at, 0, count);
    Ref<ItemListItemInfo> record = makeRecord(item);
    mData.insert(mData.begin() + at, record);
    reindex();
    if (mDynamicSizeHelper) {
        mDynamicSizeHelper->Insert(record);
        if (at != count) {
            // A record put before others moves their offsets too.
            mDynamicSizeHelper->RecalculateTotalOffsets();
        }
    }
    afterDataChange(false);
}

void ItemList::InsertItems(const Value& items) {
    if (!items.isList() || items.asList().empty()) {
        return;
    }
    for (const Value& item : items.asList()) {
        mData.push_back(makeRecord(item));
    }
    // The sizes are recalculated and the view refreshed once for the whole batch, which is cheaper
    // than calling InsertItem for each item.
    reindex();
    if (mDynamicSizeHelper) {
        mDynamicSizeHelper->CalculateSizes(&mData);
    }
    afterDataChange(false);
}

void ItemList::UnshiftItem(const Value& item) {
    Ref<ItemListItemInfo> record = makeRecord(item);
    mData.insert(mData.begin(), record);
    reindex();
    if (mDynamicSizeHelper) {
        mDynamicSizeHelper->Insert(record);
        mDynamicSizeHelper->RecalculateTotalOffsets();
    }
    // The cells already in view stand for records whose indexes have all grown by one, so
    // placement is forced.
    afterDataChange(true);
}

// Each item goes to the very front in turn, so the batch ends up in reverse order: adding A, B to
// C gives B, A, C. The scroll fraction is then converted so that the same records stay in view.
void ItemList::UnshiftItems(const Value& items) {
    if (!items.isList() || items.asList().empty()) {
        return;
    }
    // Read before the data changes, because the fraction refers to the old count.
    const double fraction = mScrollProvider ? mScrollProvider->GetScrollPercent() : 0;
    const auto oldCount = static_cast<double>(mData.size());
    const auto added = static_cast<double>(items.asList().size());
    for (const Value& item : items.asList()) {
        mData.insert(mData.begin(), makeRecord(item));
    }
    reindex();
    if (mDynamicSizeHelper) {
        mDynamicSizeHelper->CalculateSizes(&mData);
    }
    const auto newCount = static_cast<double>(mData.size());
    if (mScrollProvider) {
        mScrollProvider->setAmountOfItems(static_cast<int32_t>(mData.size()));
        const int32_t before = ToInt32(fraction * oldCount);
        // Splits the old position into whole records and a remainder, and moves the whole part
        // behind the added ones. With 10 records at 0.55 and 5 added, before is 5, and the result
        // is (5 + 5) / 15 + (0.55 - 0.5), about 0.717.
        const double kept = (added + before) / newCount + (fraction - before / oldCount);
        mScrollProvider->SetScrollPercent(kept);
    }
    resetLastRange();
    UpdateVisibleItems(true);
}

// Takes either a record or plain data. Plain data is searched for from the front, and only the
// first match is removed.
void ItemList::RemoveItem(const Value& item) {
    if (Ref<ItemListItemInfo> record = item.asObjectOf<ItemListItemInfo>()) {
        RemoveItemInfo(record);
        return;
    }
    const int32_t index = findRecordIndex(item);
    if (index >= 0) {
        RemoveItemInfo(mData[static_cast<size_t>(index)]);
    }
}

void ItemList::RemoveItemInfo(const Ref<ItemListItemInfo>& record) {
    // The index must lead back to this very record. A record that belongs to another list is
    // ignored here instead of removing whatever stands at its index.
    if (!record || record->pIndex < 0 || record->pIndex >= static_cast<int32_t>(mData.size()) ||
        mData[static_cast<size_t>(record->pIndex)] != record) {
        return;
    }
    // The argument may be a reference to the element of mData itself, as from RemoveByIndex, and
    // erase would change what it refers to. The copy also keeps the record alive through the steps
    // below.
    Ref<ItemListItemInfo> removed = record;
    if (mDynamicSizeHelper) {
        mDynamicSizeHelper->Remove(removed);
    }
    unbindRecord(*removed);
    mData.erase(mData.begin() + removed->pIndex);
    // Comes after the last use of pIndex, since a pooled record may be handed out again for other
    // data.
    ItemListItemInfo::Pool().release(removed);
    reindex();
    if (mDynamicSizeHelper) {
        mDynamicSizeHelper->RecalculateTotalOffsets();
    }
    // Forced because the cells behind the gap keep their records and only their indexes change. If
    // five records are all in view and the second goes, no record arrives, so without force the
    // remaining cells would not move up.
    afterDataChange(true);
}

// Each record goes through a full removal with its own renumbering and view refresh, so the cost
// grows with both the batch and the list.
void ItemList::RemoveItems(const std::vector<Ref<ItemListItemInfo>>& records) {
    for (const Ref<ItemListItemInfo>& record : records) {
        RemoveItemInfo(record);
    }
}

void ItemList::RemoveByIndex(int32_t index) {
    if (index >= 0 && index < static_cast<int32_t>(mData.size())) {
        RemoveItemInfo(mData[static_cast<size_t>(index)]);
    }
}

// Common end of most data changes. The provider must know the new count before UpdateVisibleItems
// asks it for the range.
void ItemList::afterDataChange(bool force) {
    if (mScrollProvider) {
        mScrollProvider->setAmountOfItems(static_cast<int32_t>(mData.size()));
    }
    resetLastRange();
    UpdateVisibleItems(force);
}

void ItemList::RefreshCurrentData() {
    // Walking by index with an own reference stays valid if SetData leads to a change of
    // mVisibleRenderers, where an iterator would not.
    for (size_t index = 0; index < mVisibleRenderers.size(); ++index) {
        Ref<ItemRenderer> renderer = mVisibleRenderers[index];
        renderer->SetData(renderer->pItemInfo, true);
    }
}

// Lookups.

bool ItemList::SameData(const Value& a, const Value& b) {
    if (a == b) {
        return true;
    }
    Ref<IComparator> left = a.asObjectOf<IComparator>();
    Ref<IComparator> right = b.asObjectOf<IComparator>();
    return left && right && left->equals(right);
}

int32_t ItemList::findRecordIndex(const Value& item) const {
    for (size_t index = 0; index < mData.size(); ++index) {
        if (SameData(mData[index]->pData, item)) {
            return static_cast<int32_t>(index);
        }
    }
    return -1;
}

Ref<ItemListItemInfo> ItemList::GetItemInfoByIndex(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(mData.size())) {
        return nullptr;
    }
    return mData[static_cast<size_t>(index)];
}

Ref<ItemListItemInfo> ItemList::GetLatestItemInfo() const {
    return mData.empty() ? nullptr : mData.back();
}

Ref<ItemListItemInfo> ItemList::GetItemInfoByData(const Value& item) const {
    // A failed search yields -1, which GetItemInfoByIndex turns into null.
    return GetItemInfoByIndex(findRecordIndex(item));
}

// Searches only the cells in use, so a record outside the current range gives null although it is
// in the list. With duplicate data the first cell in binding order is returned, which need not
// have the lowest index.
Ref<ItemRenderer> ItemList::GetItemRendererByData(const Value& item) const {
    for (const Ref<ItemRenderer>& renderer : mVisibleRenderers) {
        if (renderer->pItemInfo && SameData(renderer->pData, item)) {
            return renderer;
        }
    }
    return nullptr;
}

Ref<ItemRenderer> ItemList::GetItemRendererByIndex(int32_t index) const {
    for (const Ref<ItemRenderer>& renderer : mVisibleRenderers) {
        if (renderer->pItemInfo && renderer->pItemInfo->pIndex == index) {
            return renderer;
        }
    }
    return nullptr;
}

Ref<ItemListItemInfo> ItemList::GetFirstVisibleItem() const {
    return mScrollProvider ? GetItemInfoByIndex(mScrollProvider->startIndex()) : nullptr;
}

// Having a cell is not enough, as the range can reach past the window. The cell's extent is
// compared with the scrolled window, and merely touching an edge does not count: at scroll 250, a
// cell at 160 with a forced height of 90 ends at 250 and is not visible.
bool ItemList::IsItemVisible(const Ref<ItemListItemInfo>& record) const {
    if (!record || !mScrollProvider) {
        return false;
    }
    Ref<ItemRenderer> renderer = GetItemRendererByData(record->pData);
    if (!renderer) {
        return false;
    }
    if (mHorizontalScroll) {
        const int32_t left = ToInt32(mScrollProvider->scroll_x());
        const int32_t right = left + pContainerWidth;
        const int32_t x = ToInt32(renderer->x());
        return x < right && x + ToInt32(renderer->forceWidth()) > left;
    }
    const int32_t top = ToInt32(mScrollProvider->scroll_y());
    const int32_t bottom = top + pContainerHeight;
    const int32_t y = ToInt32(renderer->y());
    return y < bottom && y + ToInt32(renderer->forceHeight()) > top;
}

// Paging and scrolling.

void ItemList::GoToPage(int32_t page, bool immediate) {
    // A list that snaps to pages passes true here whatever the caller asked for.
    if (mScrollProvider) {
        mScrollProvider->GoToPage(page, immediate || mSnapToPage, false);
    }
}

void ItemList::NextPage() {
    if (mScrollProvider) {
        mScrollProvider->NextPage(mSnapToPage, mCircularPaging);
    }
}

void ItemList::PrevPage() {
    if (mScrollProvider) {
        mScrollProvider->PrevPage(mSnapToPage, mCircularPaging);
    }
}

void ItemList::NextRowOrColumn() {
    if (mScrollProvider) {
        mScrollProvider->NextRowOrColumn(mSnapToPage, mCircularPaging);
    }
}

void ItemList::PrevRowOrColumn() {
    if (mScrollProvider) {
        mScrollProvider->PrevRowOrColumn(mSnapToPage, mCircularPaging);
    }
}

bool ItemList::HasNextPage() const {
    return mScrollProvider && mScrollProvider->HasNextPage();
}

bool ItemList::HasPrevPage() const {
    return mScrollProvider && mScrollProvider->HasPrevPage();
}

void ItemList::SetScrollPercent(double value, bool fingerLifted) {
    if (mScrollProvider) {
        mScrollProvider->SetScrollPercent(value, fingerLifted);
    }
}

void ItemList::GoToItemPage(const Ref<ItemListItemInfo>& record, bool immediate) {
    const int32_t perPage = itemsPerPage();
    // Pages count from 0 and use the logic paging: with 6 per page, record 13 is on page 2. The
    // test for 0 also keeps the division valid.
    if (record && perPage > 0) {
        GoToPage(record->pIndex / perPage, immediate);
    }
}

void ItemList::GoToItem(const Ref<ItemListItemInfo>& record, bool immediate) {
    if (!record || !mScrollProvider) {
        return;
    }
    double position = 0;
    // With varying sizes the helper's offset is used directly, as placeItems does, because lines
    // are not evenly spaced.
    if (mDynamicSizeHelper) {
        position = mDynamicSizeHelper->GetTotalOffsetByIndex(record->pIndex);
    } else {
        // The record's line at the top of the window: lines stand a cell length plus the gap apart.
        const int32_t cellsPerLine = mInfo->pVisualPaging.pItemsPerRowOrColumn;
        const int32_t line = cellsPerLine > 0 ? record->pIndex / cellsPerLine : 0;
        const double cellLength = ToInt32(mHorizontalScroll ? mItemWidth : mItemHeight) + mPadding;
        position = line * cellLength;
    }
    mScrollProvider->MoveToScrollPosition(position, immediate || mSnapToPage);
}

void ItemList::setAllowOverFlow(bool value) {
    if (mScrollProvider) {
        mScrollProvider->pAllowOverflow = value;
    }
}

int32_t ItemList::maxScroll() const {
    return mScrollProvider ? mScrollProvider->maxScroll() : 0;
}

int32_t ItemList::currentPage() const {
    // Without a provider the page is -1, since 0 would be a real page.
    return mScrollProvider ? mScrollProvider->currentPage() : -1;
}

int32_t ItemList::pages() const {
    return mScrollProvider ? mScrollProvider->totalPages() : 0;
}

// Is 0 if the list was not set up or not even one whole cell fits, so callers must check before
// dividing by it.
int32_t ItemList::itemsPerPage() const {
    return mInfo ? mInfo->pLogicPaging.pItemsPerPage : 0;
}

int32_t ItemList::itemsPerColumn() const {
    return mInfo ? mInfo->pLogicPaging.pItemsPerColumn : 0;
}

int32_t ItemList::itemsPerRow() const {
    return mInfo ? mInfo->pLogicPaging.pItemsPerRow : 0;
}

int32_t ItemList::activeColumns() const {
    return mScrollProvider ? mScrollProvider->columns() : 0;
}

int32_t ItemList::activeRows() const {
    return mScrollProvider ? mScrollProvider->rows() : 0;
}

int32_t ItemList::itemPadding() const {
    return mPadding;
}

int32_t ItemList::listTopPadding() const {
    return mTopPadding;
}

int32_t ItemList::listLeftPadding() const {
    return mLeftPadding;
}

// Presentation.

void ItemList::setX(double value) {
    // The origin is changed and not the container, whose position also contains the scroll and is
    // set again by moveWindow.
    mOriginX = value;
    moveWindow();
}

void ItemList::setY(double value) {
    mOriginY = value;
    moveWindow();
}

void ItemList::setVisible(bool value) {
    if (mContainer) {
        mContainer->setVisible(value);
    }
}

// The result refers to mBoundsHelper and is overwritten by the next call, so copy it to keep it.
// Even the raw form covers only the cells currently in the container, not the length of the whole
// list.
const Rectangle& ItemList::boundsWithoutTouchArea(bool raw) {
    mBoundsHelper = Rectangle{};
    if (!mContainer) {
        return mBoundsHelper;
    }
    // Taken as a copy, because removing the clip below would otherwise lose the value to restore.
    const std::optional<Rectangle> clip = mContainer->clipRect();
    if (raw) {
        mContainer->setClipRect(std::nullopt);
    }
    if (mTouchArea) {
        // The touch area is as large as the window and would hide how much space the cells really
        // take; it is counted again after the measurement.
        mTouchArea->setAvoidBounds(true);
    }
    mBoundsHelper = mContainer->getBounds(mContainer->parent());
    if (mTouchArea) {
        mTouchArea->setAvoidBounds(false);
    }
    if (raw) {
        mContainer->setClipRect(clip);
    }
    return mBoundsHelper;
}

const Rectangle& ItemList::bounds() {
    return boundsWithoutTouchArea(false);
}

const Rectangle& ItemList::rawBounds() {
    return boundsWithoutTouchArea(true);
}

void ItemList::DisableClipRect() {
    if (mContainer) {
        mContainer->setClipRect(std::nullopt);
    }
}

void ItemList::setOnItemClick(const ItemClick& callback) {
    // Stored for cells that buildRenderers makes later. The free cells are updated as well,
    // because bindRenderer does not set the callback when it brings one into view.
    mItemClick = callback;
    for (const Ref<ItemRenderer>& renderer : mVisibleRenderers) {
        renderer->pItemClick = callback;
    }
    for (const Ref<ItemRenderer>& renderer : mAvailableRenderers) {
        renderer->pItemClick = callback;
    }
}

const Ref<CustomSignal<>>& ItemList::onVisibleListChanged() {
    // The signal is taken only when someone first asks for it, so UpdateVisibleItems has to test
    // for null. Dispose gives it back.
    if (!mVisibleListChanged) {
        mVisibleListChanged = CustomSignal<>::getSignal();
    }
    return mVisibleListChanged;
}

bool ItemList::hasExtraData(std::string_view key) const {
    return mExtraData.has(key);
}

Value ItemList::getExtraData(std::string_view key) const {
    return mExtraData.get(key);
}

void ItemList::setExtraData(std::string_view key, const Value& value) {
    // Anything that is not a map, such as the empty value left by Dispose, is replaced by a new
    // map at the first write.
    if (!mExtraData.isMap()) {
        mExtraData = Value::MakeMap();
    }
    mExtraData.set(std::string(key), value);
}

// The visible range.

void ItemList::onScrollChanged(double /*scroll*/) {
    // The range is read from the provider, not from the argument. Without force, a scroll inside
    // the same range only moves the window.
    UpdateVisibleItems(false);
}

void ItemList::onScrollStarted() {
    for (size_t index = 0; index < mVisibleRenderers.size(); ++index) {
        Ref<ItemRenderer> renderer = mVisibleRenderers[index];
        renderer->OnScrollStarted();
    }
}

// Takes the cell released last. If none is free, the record stays without one and is tried again
// at the next recomputation, because hasRecordInView still does not find it.
void ItemList::bindRenderer(const Ref<ItemListItemInfo>& record) {
    if (mAvailableRenderers.empty()) {
        return;
    }
    Ref<ItemRenderer> renderer = std::move(mAvailableRenderers.back());
    mAvailableRenderers.pop_back();
    if (!renderer->pWasInitialized) {
        renderer->InitManually();
        renderer->pWasInitialized = true;
    }
    renderer->setVisible(true);
    renderer->SetData(record);
    mContainer->addChild(renderer);
    mVisibleRenderers.push_back(std::move(renderer));
}

// Compares records, not data, so each of several equal items gets its own cell.
bool ItemList::hasRecordInView(const ItemListItemInfo& record) const {
    for (const Ref<ItemRenderer>& renderer : mVisibleRenderers) {
        if (renderer->pItemInfo.get() == &record) {
            return true;
        }
    }
    return false;
}

// Recomputes the cells if the range moved or force is set, and moves the window in either case.
// Cells whose records stay in range are kept as they are.
void ItemList::UpdateVisibleItems(bool force) {
    if (!mScrollProvider || !mContainer || mDisposed) {
        return;
    }
    // A listener of the signal below may drop the last outside reference to the list; this one
    // keeps it alive until the method ends.
    Ref<ItemList> keepAlive(this);
    const auto count = static_cast<int32_t>(mData.size());
    const int32_t start = std::max(mScrollProvider->startIndex(), 0);
    // Limited to the count, so that each index of the loop below exists in mData.
    const int32_t end = std::min(mScrollProvider->endIndex(), count);
    bool recomputed = false;
    bool changed = false;
    if (start != mLastStart || end != mLastEnd || force) {
        mLastStart = start;
        mLastEnd = end;
        recomputed = true;
        // Leaving cells are collected first, because erasing from mVisibleRenderers while walking
        // it would invalidate the loop.
        mLeavingRenderers.clear();
        for (const Ref<ItemRenderer>& renderer : mVisibleRenderers) {
            const Ref<ItemListItemInfo>& record = renderer->pItemInfo;
            const bool wanted = record && record->pIndex >= start && record->pIndex < end;
            if (!wanted) {
                mLeavingRenderers.push_back(renderer);
            }
        }
        mArrivingRecords.clear();
        for (int32_t index = start; index < end; ++index) {
            const Ref<ItemListItemInfo>& record = mData[static_cast<size_t>(index)];
            if (!hasRecordInView(*record)) {
                mArrivingRecords.push_back(record);
            }
        }
        // Leaving cells are freed before arriving records are bound, so that the same cells can be
        // used again; the other order could run out of free ones.
        for (const Ref<ItemRenderer>& renderer : mLeavingRenderers) {
            std::erase(mVisibleRenderers, renderer);
            releaseRenderer(renderer);
        }
        for (const Ref<ItemListItemInfo>& record : mArrivingRecords) {
            bindRenderer(record);
        }
        changed = !mLeavingRenderers.empty() || !mArrivingRecords.empty();
        mLeavingRenderers.clear();
        mArrivingRecords.clear();
    }
    // Force places the cells even when none came or went, because their indexes or offsets may
    // have changed.
    if (changed || force) {
        placeItems();
    }
    if (recomputed && mVisibleListChanged && !mVisibleListChanged->isEmpty()) {
        mVisibleListChanged->dispatchNone();
    }
    // Runs after the listeners, one of which may have disposed the list; moveWindow therefore
    // checks the container again.
    moveWindow();
}

// Positions are relative to the container and ignore the scroll, which moveWindow applies to the
// container as a whole. They therefore stay right while only the scroll changes.
void ItemList::placeItems() {
    const int32_t cellsPerLine = mInfo->pVisualPaging.pItemsPerRowOrColumn;
    if (cellsPerLine <= 0) {
        return;
    }
    const double stepX = mItemWidth + mPadding;
    const double stepY = mItemHeight + mPadding;
    for (const Ref<ItemRenderer>& renderer : mVisibleRenderers) {
        const int32_t index = renderer->pItemInfo ? renderer->pItemInfo->pIndex : 0;
        const int32_t line = index / cellsPerLine;
        const int32_t slot = index % cellsPerLine;
        if (mHorizontalScroll) {
            const double along =
                mDynamicSizeHelper ? mDynamicSizeHelper->GetTotalOffsetByIndex(index) : mLeftPadding + line * stepX;
            renderer->setX(along);
            renderer->setY(mTopPadding + slot * stepY);
        } else {
            const double along =
                mDynamicSizeHelper ? mDynamicSizeHelper->GetTotalOffsetByIndex(index) : mTopPadding + line * stepY;
            renderer->setX(mLeftPadding + slot * stepX);
            renderer->setY(along);
        }
    }
}

// Moves the container back by the scroll and the clip forward by the same amount, so the window
// stands still while the cells pass under it. With origin 100 and scroll 250, the container is at
// -150 and the clip at 250, which is 100 again in the parent. The touch area follows the clip for
// the same reason. After DisableClipRect there is no clip to move.
void ItemList::moveWindow() {
    if (!mContainer) {
        return;
    }
    const double scrollX = mScrollProvider ? mScrollProvider->scroll_x() : 0;
    const double scrollY = mScrollProvider ? mScrollProvider->scroll_y() : 0;
    if (std::optional<Rectangle>& clip = mContainer->clipRect()) {
        clip->x = scrollX;
        clip->y = scrollY;
    }
    mContainer->setX(mOriginX - scrollX);
    mContainer->setY(mOriginY - scrollY);
    if (mTouchArea) {
        mTouchArea->setX(scrollX);
        mTouchArea->setY(scrollY);
    }
}

// Life.

void ItemList::Update(double time, double deltaTime) {
    if (mDisposed) {
        return;
    }
    Ref<ItemList> keepAlive(this);
    if (mScrollProvider) {
        // The local reference keeps the provider alive if its update leads to Dispose, which
        // clears the member. The loop below then finds no cells.
        Ref<ItemListScrollProvider> provider = mScrollProvider;
        provider->Update(time, deltaTime);
    }
    // Read from the first cell in OnConstructed and applied to all, as they share one class.
    if (!mUpdateableRenderers) {
        return;
    }
    for (size_t index = 0; index < mVisibleRenderers.size(); ++index) {
        Ref<ItemRenderer> renderer = mVisibleRenderers[index];
        renderer->Update(time, deltaTime);
    }
}

void ItemList::Dispose() {
    if (mDisposed) {
        return;
    }
    // Set before anything is torn down, so that a nested Dispose, Update or UpdateVisibleItems
    // returns at once.
    mDisposed = true;
    Ref<ItemList> keepAlive(this);
    // Each member is emptied before its object is taken down, so code called back from there sees
    // null and not a half-disposed object.
    if (Ref<Quad> touchArea = std::exchange(mTouchArea, nullptr)) {
        touchArea->removeFromParent(true);
    }
    if (Ref<ItemListScrollProvider> provider = std::exchange(mScrollProvider, nullptr)) {
        provider->Dispose();
    }
    mExtraData = Value();
    for (const Ref<ItemRenderer>& renderer : mVisibleRenderers) {
        ItemListItemInfo::Pool().release(renderer->pItemInfo);
        renderer->Dispose();
    }
    for (const Ref<ItemRenderer>& renderer : mAvailableRenderers) {
        renderer->Dispose();
    }
    releaseAllRecords();
    if (Ref<Sprite> container = std::exchange(mContainer, nullptr)) {
        container->removeChildren();
        container->removeFromParent(true);
    }
    mVisibleRenderers.clear();
    mAvailableRenderers.clear();
    mLeavingRenderers.clear();
    mArrivingRecords.clear();
    if (Ref<ItemListDynamicSizeHelper> helper = std::exchange(mDynamicSizeHelper, nullptr)) {
        helper->Dispose();
    }
    if (Ref<CustomSignal<>> signal = std::exchange(mVisibleListChanged, nullptr)) {
        CustomSignal<>::releaseSignal(signal);
    }
    // Drops whatever the callback has captured, which could otherwise keep its owner alive as long
    // as the list.
    mItemClick = nullptr;
}

}  // namespace tl
