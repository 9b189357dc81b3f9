/*
 * Both entry points pass their own label to NotBuiltYet, and the queue argument is not read.
 */
#include "client/commonui/popups/CreateRateMainPopup.h"

#include "base/NotBuiltYet.h"

namespace tl {

void CreateRateMainPopup::AddToPopupQueue(const Ref<PopupQueueHandler>& /*queue*/) {
    NotBuiltYet("the create-and-rate popup");
}

void CreateRateMainPopup::Open() {
    NotBuiltYet("CreateRateMainPopup");
}

}  // namespace tl
