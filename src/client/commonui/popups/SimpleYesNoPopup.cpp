#include "client/commonui/popups/SimpleYesNoPopup.h"

#include "base/NotBuiltYet.h"

namespace tl {

void SimpleYesNoPopup::OpenWith(const std::string& message, const std::string& title,
                                const Callback<void(int32_t)>& callback) {
    NotBuiltYet("yes/no popups");
}

void SimpleYesNoPopup::OpenWithQueue(const Ref<PopupQueueHandler>& queue, const std::string& message,
                                     const std::string& title, const Callback<void(int32_t)>& callback) {
    NotBuiltYet("yes/no popups");
}

}  // namespace tl
