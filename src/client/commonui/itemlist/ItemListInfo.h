#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

/// The gaps of an item list: between neighbours, and the margins before the first row and the first column.
struct ItemListPadding {
    int32_t pDefault = 0;
    int32_t pTop = 0;
    int32_t pLeft = 0;
};

/// How many cells one column, one row, one page and one line along the scroll axis hold.
struct ItemListPaging {
    int32_t pItemsPerColumn = 0;
    int32_t pItemsPerRow = 0;
    int32_t pItemsPerPage = 0;
    int32_t pItemsPerRowOrColumn = 0;
};

/// The paging record of an item list, shared with its scroll provider. The logical counts are the whole numbers of
/// cells that fit the rectangle (pages, page positions, padding records); the visual counts are the same quotients
/// rounded to the nearest whole number (the cells that may show, the index range).
class ItemListInfo final : public virtual Object {
public:
    ItemListPadding pPadding;
    ItemListPaging pLogicPaging;
    ItemListPaging pVisualPaging;
};

}  // namespace tl
