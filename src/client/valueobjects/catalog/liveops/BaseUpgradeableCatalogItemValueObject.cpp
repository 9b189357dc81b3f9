#include "client/valueobjects/catalog/liveops/BaseUpgradeableCatalogItemValueObject.h"

#include "client/online/catalogs/CatalogObjectReader.h"

namespace tl {

void BaseUpgradeableCatalogItemValueObject::LoadFromObject(const Value& object) {
    BaseCatalogItemValueObject::LoadFromObject(object);
    Order = catalog::ReadInt(object, "Order");
    UpgradeType = catalog::ReadText(object, "UpgradeType").value_or("");
    // Upgrades hold for the round, whatever the catalogue says.
    PermanentStorage = false;
}

}  // namespace tl
