#include "client/commonui/browser/BrowserBasePopup.h"

#include "base/NotBuiltYet.h"

namespace tl {

void BrowserBasePopup::OpenWith(const Ref<BrowserConfiguration>& /*configuration*/, int32_t /*initialCategory*/,
                                const ClassOf<BasePopupTransition>& /*transition*/) {
    NotBuiltYet("the content browser");
}

void BrowserBasePopup::CloseAll() {
    NotBuiltYet("the content browser");
}

}  // namespace tl
