#pragma once

#include "client/commonui/itemlist/scroll/ItemListScrollProvider.h"

namespace tl {

/// The scroll state of a list whose cells stand in rows and which scrolls downwards.
class ItemListVerticalScrollProvider final : public ItemListScrollProvider {
public:
    using ItemListScrollProvider::ItemListScrollProvider;

    uint32_t panDirection() const override;
    double GetScrollForPage(int32_t page) const override;
    int32_t currentPage() const override;
    void setAmountOfItems(int32_t count) override;
    int32_t startIndex() const override;
    int32_t endIndex() const override;
    double scroll_x() const override { return 0; }
    double scroll_y() const override { return pScroll; }
};

}  // namespace tl
