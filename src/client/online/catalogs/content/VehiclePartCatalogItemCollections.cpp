/*
 * Extends the name search of bodies and weapons to their skins, so that a part is also found by
 * the name of one of its skins. Each search first collects the parts matched by name, then goes
 * through the matching skins and appends their parent parts. Both kinds share the second step and
 * differ only in the skin catalogue they pass.
 */
#include <algorithm>

#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleBodyCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleWeaponCatalogItemCollection.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"

namespace tl {

namespace {

bool IsPartOfferedOrOwned(const BaseCatalogItemValueObject& part) {
    return part.Purchasable || GameModels::PlayerOwns(part.Id);
}

// Adds the parts of the skins found by name that the result does not hold yet.
void AddPartsOfSkinsFound(const BaseSkinsCatalogItemCollection& skins, std::string_view text,
                          BaseCatalogItemCollection::ItemList& out) {
    // Skin matches go into a list of their own, because the output already holds the parts found
    // by name.
    static auto* found = new BaseCatalogItemCollection::ItemList();
    for (const Ref<BaseCatalogItemValueObject>& item : skins.SearchFor(text, *found)) {
        const Ref<MeshSkinCatalogItemValueObject> skin = As<MeshSkinCatalogItemValueObject>(item);
        const Ref<BaseCatalogItemValueObject> part = skin ? skin->ParentSkinneableItem : nullptr;
        // The scan of the output also covers parts added in this loop: a body matched by name and
        // by two of its skins appears once.
        if (part && std::find(out.begin(), out.end(), part) == out.end() && IsPartOfferedOrOwned(*part)) {
            out.push_back(part);
        }
    }
}

}  // namespace

BaseCatalogItemCollection::ItemList& VehicleBodyCatalogItemCollection::SEARCH_HELPER() {
    static auto* list = new ItemList();
    return *list;
}

BaseCatalogItemCollection::ItemList& VehicleBodyCatalogItemCollection::SearchFor(std::string_view text,
                                                                                 ItemList& out) const {
    // Must run before the skins are added, since the duplicate check compares against the parts
    // already in the list.
    TypedCatalogItemCollection::SearchFor(text, out);
    AddPartsOfSkinsFound(*CatalogsModel::pBodySkinsCatalog, text, out);
    return out;
}

BaseCatalogItemCollection::ItemList& VehicleWeaponCatalogItemCollection::SearchFor(std::string_view text,
                                                                                   ItemList& out) const {
    TypedCatalogItemCollection::SearchFor(text, out);
    AddPartsOfSkinsFound(*CatalogsModel::pWeaponSkinsCatalog, text, out);
    return out;
}

}  // namespace tl
