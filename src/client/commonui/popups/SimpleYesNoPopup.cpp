#include "client/commonui/popups/SimpleYesNoPopup.h"

#include "base/NotBuiltYet.h"

namespace tl {

void SimpleYesNoPopup::OpenWith(const std::string& message, const std::string& title,
                                const Callback<void(int32_t)>& callback) {
    static_cast<void>(message);
    static_cast<void>(title);
    static_cast<void>(callback);
    NotBuiltYet("yes/no popups");
}

}  // namespace tl
