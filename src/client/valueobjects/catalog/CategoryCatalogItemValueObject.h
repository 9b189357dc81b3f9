#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// One menu entry: a tile of a choice overlay or a tab of the content browser, listed under its owners.
class CategoryCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    static constexpr std::string_view ID_PARKOUR = "4";
    static constexpr std::string_view OWNER_VIP_ELITE = "elite_vip";
    static constexpr std::string_view OWNER_VIP_SUPER = "super_vip";
    static constexpr std::string_view OWNER_VIP_REGULAR = "regular_vip";
    static constexpr uint32_t DEFAULT_TILE_COLOR = 0xFFFFFF;

    /// A category made on the client; its shop order is always 1.
    static Ref<CategoryCatalogItemValueObject> Create(std::string id, std::string name, std::vector<std::string> tags,
                                                      std::vector<std::string> owners, int32_t order,
                                                      bool search = false);

    void LoadFromObject(const Value& object) override;
    std::string OnGetPreviewViewId() override { return ViewId(); }
    CatalogSpace* catalogSpace() const override;

    /// The keys under which the category is listed.
    std::vector<std::string> Owners;
    std::string SubViewId;
    /// Whether the category's content comes from a server search.
    bool Search = false;
    uint32_t BackgroundColor = DEFAULT_TILE_COLOR;
    uint32_t BackgroundBorderColor = DEFAULT_TILE_COLOR;
    uint32_t LabelBackgroundColor = DEFAULT_TILE_COLOR;
    uint32_t BackgroundLightColor = DEFAULT_TILE_COLOR;
    std::string IconViewId;
    std::string IconText;
    /// Set by screens that make categories of other items that need VIP.
    bool Vip = false;
};

}  // namespace tl
