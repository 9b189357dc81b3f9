#include "client/commonui/camera/NotEnoughPhotosAvailablePopup.h"

#include "base/NotBuiltYet.h"

namespace tl {

void NotEnoughPhotosAvailablePopup::OpenWith(const Callback<void(bool)>& callback) {
    NotBuiltYet("photo popups");
}

}  // namespace tl
