#pragma once

#include <cstdint>
#include <string_view>

#include "base/GenericPool.h"
#include "base/Value.h"

namespace tl {

/// One record of an item list: its place in the list's data and the data object it shows. Records come from one
/// pool shared by all lists; a padding record that fills a list's last page has null data.
class ItemListItemInfo final : public IPoolable {
public:
    static constexpr int32_t NOT_IN_USE = -1;

    /// The pool that every list takes its records from and gives them back to.
    static GenericPool<ItemListItemInfo>& Pool();

    int32_t pIndex = NOT_IN_USE;
    Value pData;

    void initialize() override;
    void release() override;
    std::string_view getClass() const override { return "ItemListItemInfo"; }
};

}  // namespace tl
