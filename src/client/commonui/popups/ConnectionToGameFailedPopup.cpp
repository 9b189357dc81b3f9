#include "client/commonui/popups/ConnectionToGameFailedPopup.h"

#include "base/NotBuiltYet.h"

namespace tl {

void ConnectionToGameFailedPopup::OpenError(int32_t, const Ref<ServerError>&) {
    NotBuiltYet("connection-failed notice");
}

}  // namespace tl
