#include "client/commonui/ui/quests/QuestsPopup.h"

#include "base/NotBuiltYet.h"

namespace tl {

void QuestsPopup::OpenWith(const std::vector<int32_t>& /*paths*/, const std::string& /*pictureId*/,
                           const std::string& /*titleKey*/, const std::vector<std::string>& /*guideMessages*/,
                           bool /*showAll*/) {
    NotBuiltYet("quests popup");
}

void QuestsPopup::CloseAll() {
    NotBuiltYet("quests popup");
}

}  // namespace tl
