#include "client/commonui/browser/BrowserUserContentGenericPopup.h"

#include "base/NotBuiltYet.h"

namespace tl {

void BrowserUserContentGenericPopup::OpenWith(const Ref<UserContentValueObject>& content, int32_t tab,
                                              const Ref<BrowserConfiguration>& browser) {
    NotBuiltYet("creation detail popups");
}

void BrowserUserContentGenericPopup::OpenWithQueue(const Ref<UserContentValueObject>& /*content*/,
                                                   const Ref<PopupQueueHandler>& /*queue*/) {
    NotBuiltYet("creation detail popups");
}

}  // namespace tl
