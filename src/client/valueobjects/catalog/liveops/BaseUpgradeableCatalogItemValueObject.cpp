#include "client/valueobjects/catalog/liveops/BaseUpgradeableCatalogItemValueObject.h"

#include "base/NotBuiltYet.h"

namespace tl {

bool BaseUpgradeableCatalogItemValueObject::CanBuyUpgrade() const {
    NotBuiltYet("upgrade costs");
    return false;
}

}  // namespace tl
