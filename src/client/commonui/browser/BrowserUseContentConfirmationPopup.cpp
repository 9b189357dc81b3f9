#include "client/commonui/browser/BrowserUseContentConfirmationPopup.h"

#include "base/NotBuiltYet.h"

namespace tl {

void BrowserUseContentConfirmationPopup::OpenWith(const Ref<BaseCatalogItemValueObject>& item,
                                                  const Callback<void(int32_t)>& callback) {
    NotBuiltYet("use confirmations");
}

}  // namespace tl
