#pragma once

#include <cstdint>
#include <vector>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// One group of 24 colours of the palette, with the colour that stands for it.
class ColorPickerGroupValueObject final : public BaseCatalogItemValueObject {
public:
    static constexpr std::string_view COLOR = "Color";
    static constexpr std::size_t COLORS_PER_GROUP = 24;

    /// Fills the group from catalogue data: an array of elements with "Color", and optionally "ShopOrder" and
    /// "ViewId" (the last element that has one wins).
    void LoadFromArray(std::string id, const Value& elements);

    uint32_t MainColor = 0;
    std::vector<uint32_t> Colors = std::vector<uint32_t>(COLORS_PER_GROUP);
};

}  // namespace tl
