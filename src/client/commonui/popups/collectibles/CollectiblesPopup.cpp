#include "client/commonui/popups/collectibles/CollectiblesPopup.h"

#include "base/NotBuiltYet.h"

namespace tl {

void CollectiblesPopup::OpenRedeem() {
    NotBuiltYet("the collectibles popup");
}

void CollectiblesPopup::OpenCraft() {
    NotBuiltYet("the collectibles popup");
}

}  // namespace tl
