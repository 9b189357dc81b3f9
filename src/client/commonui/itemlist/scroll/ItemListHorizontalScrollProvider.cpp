/*
 * Maps the shared scroll arithmetic onto the x axis: a line is a column holding pItemsPerColumn
 * cells, while a page is pItemsPerRow columns long.
 */
#include "client/commonui/itemlist/scroll/ItemListHorizontalScrollProvider.h"

#include "client/commonui/itemlist/ItemListInfo.h"
#include "fingrelcustom/gestures/PanGesture.h"

namespace tl {

uint32_t ItemListHorizontalScrollProvider::panDirection() const {
    return PanGesture::HORIZONTAL;
}

double ItemListHorizontalScrollProvider::GetScrollForPage(int32_t page) const {
    // Page 2 with 4 columns per page and an mItemSize of 50 starts at 400.
    return static_cast<double>(page) * mInfo->pLogicPaging.pItemsPerRow * mItemSize;
}

int32_t ItemListHorizontalScrollProvider::currentPage() const {
    return pageAt(mInfo->pLogicPaging.pItemsPerRow);
}

void ItemListHorizontalScrollProvider::setAmountOfItems(int32_t count) {
    // The line count lands in mColumns here; the vertical class swaps both outputs.
    deriveExtent(count, mInfo->pVisualPaging.pItemsPerColumn, containerWidth(), mInfo->pPadding.pLeft, mColumns, mRows);
}

int32_t ItemListHorizontalScrollProvider::startIndex() const {
    return rangeStart(mInfo->pVisualPaging.pItemsPerColumn);
}

int32_t ItemListHorizontalScrollProvider::endIndex() const {
    return rangeEnd(mInfo->pVisualPaging.pItemsPerColumn);
}

}  // namespace tl
