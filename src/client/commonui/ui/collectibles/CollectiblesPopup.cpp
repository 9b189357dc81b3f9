/*
 * Hands a request for the redeem tab to NotBuiltYet, naming the popup.
 */
#include "client/commonui/ui/collectibles/CollectiblesPopup.h"

#include "base/NotBuiltYet.h"

namespace tl {

void CollectiblesPopup::OpenRedeem() {
    NotBuiltYet("the collectibles popup");
}

}  // namespace tl
