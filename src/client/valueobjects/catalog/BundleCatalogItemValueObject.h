#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// One row of a bundle: the catalogue item that it stands for (its text id and space), whether that item is the
/// parent of the bundle's variants, and the item itself once the bundle has found it.
class BundleCatalogItemEntry final : public BaseCatalogItemValueObject {
public:
    void LoadFromObject(const Value& object) override;

    CatalogSpace* ContentCatalogSpace = nullptr;
    bool IsParent = false;
    /// The entry's item; null when its catalogue does not hold it.
    Ref<BaseCatalogItemValueObject> entity;
};

/// A bundle: either a set of items sold together, or a family of variants (the colours of one block, say) gathered
/// under a parent item. It is a catalogue item of its own, sold through its sale row.
class BundleCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    static constexpr std::string_view ITEM_BUNDLE_RENDERER_PREFIX = "bundle.preview.";
    static constexpr std::string_view BUNDLE_RENDERER_PREFIX = "bundle.";
    static constexpr uint32_t SALE_BACKGROUND_COLOR = 0xFFC411;

    /// Reads a bundle's rows (a list; the first row carries the bundle's own keys) and resolves their items,
    /// setting each item's reference back to the bundle.
    void LoadFromObject(const Value& rows) override;

    /// Takes this bundle off the items that its entries resolved, so that a reload or a catalogue without it
    /// leaves no reference behind.
    void ForgetItemReferences();
    /// The item of an entry drawn at random; null without entries.
    Ref<BaseCatalogItemValueObject> GetRandomItem() const;
    Ref<GameAction> GetBuyAction() const override;
    const BuyType* GetBuyType() const override;
    std::string OnGetPreviewViewId() override;
    std::string Get3DPreviewViewId() override;
    std::string GetVipOnlyLocale() const override { return "KT_VIPS_CAN_BUNDLES"; }
    CatalogSpace* catalogSpace() const override;

    bool HideNonParents = false;
    std::vector<Ref<BundleCatalogItemEntry>> pEntries;
    Ref<BundleCatalogItemEntry> pParentEntry;
    /// The item of the parent entry; null when no entry is the parent or its item is not found.
    Ref<BaseCatalogItemValueObject> pParentItem;

private:
    void ResetOwnFields();
    void TakeSaleRow(const BundleCatalogItemEntry& row);
    void ResolveEntries(bool hasParent);
};

}  // namespace tl
