#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "client/online/catalogs/BaseCatalogItemCollection.h"

namespace tl {

class ColorPickerGroupValueObject;

/// The fixed palette of 144 colours in six groups of 24 that colourable blocks and robots may take. It is built
/// into the client and never loaded.
class ColorPickerCatalogItemCollection final : public BaseCatalogItemCollection {
public:
    static constexpr uint32_t OUTSIDE_PALETTE = 0xFFFFFF;

    ColorPickerCatalogItemCollection();

    /// The six groups in shop order.
    const std::vector<Ref<ColorPickerGroupValueObject>>& valueObjects() const { return mGroups; }
    /// The colour when it is in the palette (exact value), else white.
    uint32_t LegalizeColor(uint32_t color) const;
    /// Replaces in place every colour outside the palette by white; true when none was.
    bool LegalizeColorVector(std::vector<uint32_t>& colors) const;
    /// The first group that holds the colour, or null.
    Ref<ColorPickerGroupValueObject> GetGroupByColor(uint32_t color) const;
    /// A palette colour: a group, then a colour in it, each by `RandomCustom::Integer`.
    uint32_t RandomColor() const;

private:
    void AddToLegalColors(const std::vector<uint32_t>& colors);

    std::vector<Ref<ColorPickerGroupValueObject>> mGroups;
    std::unordered_set<uint32_t> mLegalColors;
};

}  // namespace tl
