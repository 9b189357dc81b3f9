#pragma once

#include "client/commonui/itemlist/scroll/ItemListScrollProvider.h"

namespace tl {

/// The scroll state of a list whose cells stand in columns and which scrolls to the right.
class ItemListHorizontalScrollProvider final : public ItemListScrollProvider {
public:
    using ItemListScrollProvider::ItemListScrollProvider;

    uint32_t panDirection() const override;
    double GetScrollForPage(int32_t page) const override;
    int32_t currentPage() const override;
    void setAmountOfItems(int32_t count) override;
    int32_t startIndex() const override;
    int32_t endIndex() const override;
    double scroll_x() const override { return pScroll; }
    double scroll_y() const override { return 0; }
};

}  // namespace tl
