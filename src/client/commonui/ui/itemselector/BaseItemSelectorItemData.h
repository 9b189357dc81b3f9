#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Ref.h"

namespace tl {

/// One entry of an editor's item bar: an item (a catalogue item, a client-made settings item or a player's prefab)
/// with a colour list. The bar, its selection and the small picker share the one entry object.
class BaseItemSelectorItemData final : public virtual Object {
public:
    /// The one white colour of items that have no colours of their own; never changed in place.
    static const std::vector<uint32_t>& WHITE_COLOR();

    /// A given list is copied; without one a catalogue item gives its default colours and anything else white.
    explicit BaseItemSelectorItemData(Ref<Object> data, std::optional<std::vector<uint32_t>> colors = std::nullopt);

    /// The bar's equality: same client-made kind, same creation, or same catalogue item with equal colours where
    /// colours count.
    bool equals(const Ref<Object>& other) const;

    /// The first colour, or -1 when the list is absent or empty.
    int64_t firstColor() const;

    Ref<Object> pData;
    std::optional<std::vector<uint32_t>> pColors;
};

}  // namespace tl
