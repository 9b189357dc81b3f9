#include "client/commonui/popups/messages/MessagesMainPopup.h"

#include "base/NotBuiltYet.h"

namespace tl {

void MessagesMainPopup::OpenKTZNews(const Ref<MessagesKTZNewsConversation>& /*conversation*/) {
    NotBuiltYet("the messages popup");
}

void MessagesMainPopup::Show() {
    NotBuiltYet("the messages popup");
}

}  // namespace tl
