#include "client/commonui/popups/SimpleTextPopup.h"

#include "base/NotBuiltYet.h"

namespace tl {

void SimpleTextPopup::OpenWith(const std::string& message, const std::string& title,
                               const Callback<void(int32_t)>& callback, int32_t style) {
    NotBuiltYet("message popups");
}

void SimpleTextPopup::OpenWithQueue(const Ref<PopupQueueHandler>& queue, const std::string& message,
                                    const std::string& title, const Callback<void(int32_t)>& callback, int32_t style) {
    NotBuiltYet("message popups");
}

}  // namespace tl
