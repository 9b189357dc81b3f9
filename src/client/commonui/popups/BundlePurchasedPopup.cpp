/*
 * Passes a fixed label to NotBuiltYet and does nothing else here.
 */
#include "client/commonui/popups/BundlePurchasedPopup.h"

#include "base/NotBuiltYet.h"

namespace tl {

void BundlePurchasedPopup::ShowForBundle(const Ref<BaseCatalogItemValueObject>& bundle) {
    NotBuiltYet("bundle popups");
}

}  // namespace tl
