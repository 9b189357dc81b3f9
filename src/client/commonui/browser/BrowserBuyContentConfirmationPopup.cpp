#include "client/commonui/browser/BrowserBuyContentConfirmationPopup.h"

#include "base/NotBuiltYet.h"

namespace tl {

void BrowserBuyContentConfirmationPopup::OpenWith(const Ref<BaseCatalogItemValueObject>& item) {
    NotBuiltYet("buy confirmations");
}

}  // namespace tl
