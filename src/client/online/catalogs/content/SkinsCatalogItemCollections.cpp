#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleBodyCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleWeaponCatalogItemCollection.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"

namespace tl {

// Each kind keeps its own list of owned parts, so that one skin query does not overwrite the other's.
const BaseCatalogItemCollection::ItemList& BodySkinsCatalogItemCollection::OwnedParts() const {
    static auto* owned = new ItemList();
    return CatalogsModel::pVehicleBodyCatalog->GetOwned(*owned);
}

const BaseCatalogItemCollection::ItemList& WeaponSkinsCatalogItemCollection::OwnedParts() const {
    static auto* owned = new ItemList();
    return CatalogsModel::pVehicleWeaponCatalog->GetOwned(*owned);
}

}  // namespace tl
