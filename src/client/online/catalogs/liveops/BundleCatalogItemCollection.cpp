/*
 * Opens bundles into their items and keeps the links between bundles and items current across
 * loads. An entry holds just an id and a catalogue space, so its item is looked up through
 * CatalogsModel on each call.
 */
#include "client/online/catalogs/liveops/BundleCatalogItemCollection.h"

#include "client/online/catalogs/CatalogsModel.h"

namespace tl {

BaseCatalogItemCollection::ItemList&
BundleCatalogItemCollection::GetItemsFromBundle(const Ref<BaseCatalogItemValueObject>& item, ItemList& out) const {
    const auto bundle = As<BundleCatalogItemValueObject>(item);
    if (!bundle) {
        out.push_back(item);
        return out;
    }
    // The item found goes in as it is: a bundle inside a bundle is not opened further.
    for (const Ref<BundleCatalogItemEntry>& entry : bundle->pEntries) {
        out.push_back(CatalogsModel::GetGameContentBy(entry->Id, entry->ContentCatalogSpace));
    }
    return out;
}

void BundleCatalogItemCollection::OnLoadFromObject(const Value& object) {
    // This has to run before the base load, while the list still holds the previous bundles.
    for (const Ref<BundleCatalogItemValueObject>& bundle : valueObjects()) {
        bundle->ForgetItemReferences();
    }
    TypedCatalogItemCollection<BundleCatalogItemValueObject>::OnLoadFromObject(object);
}

int32_t BundleCatalogItemCollection::UniqueIdOf(const Value& rows) const {
    if (!catalog::IsList(rows) || rows.asList().empty()) {
        return 0;
    }
    return catalog::ReadInt(rows.asList().front(), "UniqueId");
}

}  // namespace tl
