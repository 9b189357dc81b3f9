/*
 * Maps the shared scroll arithmetic onto the y axis: a line is a row holding pItemsPerRow cells,
 * while a page is pItemsPerColumn rows long.
 */
#include "client/commonui/itemlist/scroll/ItemListVerticalScrollProvider.h"

#include "client/commonui/itemlist/ItemListInfo.h"
#include "fingrelcustom/gestures/PanGesture.h"

namespace tl {

uint32_t ItemListVerticalScrollProvider::panDirection() const {
    return PanGesture::VERTICAL;
}

double ItemListVerticalScrollProvider::GetScrollForPage(int32_t page) const {
    return static_cast<double>(page) * mInfo->pLogicPaging.pItemsPerColumn * mItemSize;
}

int32_t ItemListVerticalScrollProvider::currentPage() const {
    // A page's length in rows is the number of cells in one of its columns.
    return pageAt(mInfo->pLogicPaging.pItemsPerColumn);
}

void ItemListVerticalScrollProvider::setAmountOfItems(int32_t count) {
    // The line count lands in mRows, and top padding leads.
    deriveExtent(count, mInfo->pVisualPaging.pItemsPerRow, containerHeight(), mInfo->pPadding.pTop, mRows, mColumns);
}

int32_t ItemListVerticalScrollProvider::startIndex() const {
    return rangeStart(mInfo->pVisualPaging.pItemsPerRow);
}

int32_t ItemListVerticalScrollProvider::endIndex() const {
    return rangeEnd(mInfo->pVisualPaging.pItemsPerRow);
}

}  // namespace tl
