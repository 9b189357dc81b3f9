#include "client/commonui/popups/NotEnoughLevelPopup.h"

#include "base/NotBuiltYet.h"

namespace tl {

void NotEnoughLevelPopup::OpenWithLevelLock(const Ref<BaseCatalogItemValueObject>& item) {
    NotBuiltYet("level-lock popups");
}

}  // namespace tl
