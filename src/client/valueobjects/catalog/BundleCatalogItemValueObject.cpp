/*
 * Builds a bundle from its catalogue rows and ties it to the items those rows stand for. A load
 * takes the bundle off the items of the previous load, resets its own fields, turns the rows into
 * entries and only then looks up each entry's item. The bundle holds its items strongly while the
 * items point back weakly, so neither side keeps the other alive in a cycle. The lookups go
 * through `CatalogsModel`, so an item missing there at load time leaves its entry without one
 * until a later load.
 */
#include "client/valueobjects/catalog/BundleCatalogItemValueObject.h"

#include <algorithm>

#include "base/Random.h"
#include "base/Value.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/services/BuyType.h"
#include "client/utils/actions/GameAction.h"

namespace tl {

void BundleCatalogItemEntry::LoadFromObject(const Value& object) {
    using namespace catalog;
    BaseCatalogItemValueObject::LoadFromObject(object);
    const std::optional<std::string> space = ReadText(object, "ItemType");
    ContentCatalogSpace = space ? CatalogSpace::FromString(*space) : nullptr;
    IsParent = ReadBool(object, "IsParent");
    // An entry object that is loaded again must not keep its former item; `ResolveEntries` fills
    // this in after all rows are read.
    entity = nullptr;
}

void BundleCatalogItemValueObject::ResetOwnFields() {
    // A bundle's base fields come from no row: a load starts them from their defaults (a bundle object lives on
    // across loads), and only a sale row gives some of them values.
    BaseCatalogItemValueObject::LoadFromObject(Value::MakeMap());
    mViewId.clear();
    mBackgroundColor = DEFAULT_BACKGROUND_COLOR;
    // `ForgetItemReferences` has to run before this, because it finds the items to release through
    // these entries.
    pEntries.clear();
    pParentEntry = nullptr;
    pParentItem = nullptr;
}

// Runs for each purchasable row, so with several of them the last one decides the price, name and
// look. A bundle without such a row keeps the values from `ResetOwnFields`.
void BundleCatalogItemValueObject::TakeSaleRow(const BundleCatalogItemEntry& row) {
    Purchasable = true;
    BuyCostRaw = row.BuyCostRaw;
    BuyRulesRaw = row.BuyRulesRaw;
    SetBuyRules(nullptr);
    Name = row.Name;
    mViewId = row.ViewId();
    Tags = row.Tags;
    // The row's own `Id` names the item it stands for, so the bundle takes its id from `BundleId`
    // instead.
    Id = row.BundleId;
    mBackgroundColor = SALE_BACKGROUND_COLOR;
}

void BundleCatalogItemValueObject::LoadFromObject(const Value& rows) {
    using namespace catalog;
    ForgetItemReferences();
    ResetOwnFields();
    const Value* first = IsList(rows) && !rows.asList().empty() ? &rows.asList().front() : nullptr;
    if (first) {
        BundleId = ReadText(*first, "BundleId").value_or("");
        HideNonParents = ReadBool(*first, "HideNonParents");
        UniqueId = ReadInt(*first, "UniqueId");
    }
    // How items are linked depends on whether any row is the parent, and that row may come last,
    // so linking waits until the loop has ended.
    bool hasParent = false;
    ForEachElement(rows, [&](const Value& row) {
        auto entry = New<BundleCatalogItemEntry>();
        entry->LoadFromObject(row);
        if (entry->IsParent) {
            hasParent = true;
            pParentEntry = entry;
        }
        if (entry->Purchasable) {
            TakeSaleRow(*entry);
        }
        pEntries.push_back(entry);
    });
    ResolveEntries(hasParent);
}

void BundleCatalogItemValueObject::ForgetItemReferences() {
    for (const Ref<BundleCatalogItemEntry>& entry : pEntries) {
        const Ref<BaseCatalogItemValueObject>& item = entry->entity;
        if (!item) {
            continue;
        }
        // Another bundle may have become the item's parent since; its reference has to stay.
        if (item->ParentBundle.lock().get() == this) {
            item->ParentBundle.reset();
        }
        if (item->Bundles) {
            std::erase_if(*item->Bundles, [this](const auto& bundle) { return bundle.lock().get() == this; });
            // An item in no bundle goes back to an unset list, the state it had before
            // `ResolveEntries` created one.
            if (item->Bundles->empty()) {
                item->Bundles.reset();
            }
        }
    }
}

// With a parent, each found item gets this bundle as its single `ParentBundle`, replacing any
// earlier one; otherwise the bundle is added to the item's `Bundles`. For rows A (parent), B and
// C, all three point to this bundle and `pParentItem` becomes A.
void BundleCatalogItemValueObject::ResolveEntries(bool hasParent) {
    const Weak<BundleCatalogItemValueObject> self(Ref<BundleCatalogItemValueObject>(this));
    for (const Ref<BundleCatalogItemEntry>& entry : pEntries) {
        entry->entity = CatalogsModel::GetGameContentBy(entry->Id, entry->ContentCatalogSpace);
        const Ref<BaseCatalogItemValueObject>& item = entry->entity;
        if (!item) {
            continue;
        }
        if (hasParent) {
            item->ParentBundle = self;
            if (entry == pParentEntry) {
                pParentItem = item;
            }
        } else {
            if (!item->Bundles) {
                item->Bundles.emplace();
            }
            // An item named by two rows gets the bundle twice; `ForgetItemReferences` erases both.
            item->Bundles->push_back(self);
        }
    }
}

Ref<BaseCatalogItemValueObject> BundleCatalogItemValueObject::GetRandomItem() const {
    if (pEntries.empty()) {
        return nullptr;
    }
    const int32_t index = RandomCustom::Integer(static_cast<int32_t>(pEntries.size()));
    // The draw is over entries, not over found items, so the result is also null when the drawn
    // entry has no item.
    return pEntries[static_cast<size_t>(index)]->entity;
}

Ref<GameAction> BundleCatalogItemValueObject::GetBuyAction() const {
    return GameAction::BUY_BUNDLE;
}

const BuyType* BundleCatalogItemValueObject::GetBuyType() const {
    return &BuyType::BUNDLE;
}

std::string BundleCatalogItemValueObject::OnGetPreviewViewId() {
    return std::string(ITEM_BUNDLE_RENDERER_PREFIX) + ViewId();
}

std::string BundleCatalogItemValueObject::Get3DPreviewViewId() {
    const std::string viewId = ViewId();
    // A bare prefix would name no view, so an empty view id stays empty; "starter" becomes
    // "bundle.starter".
    return viewId.empty() ? std::string() : std::string(BUNDLE_RENDERER_PREFIX) + viewId;
}

CatalogSpace* BundleCatalogItemValueObject::catalogSpace() const {
    return &CatalogSpace::CATALOG_SPACE_BUNDLE;
}

}  // namespace tl
