#include "client/online/connections/sfs/extension/chat/ChatMessages.h"

#include "base/NotBuiltYet.h"

namespace tl {

void ChatMessageSend::FillParams(WireObject&, const Value&) {
    NotBuiltYet("chat, invitation and activity messages");
}

void PlayerActivitySend::FillParams(WireObject&, const Value&) {
    NotBuiltYet("chat, invitation and activity messages");
}

void CraftTemporaryItemExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("chat, invitation and activity messages");
}

void InviteToGameSend::FillParams(WireObject&, const Value&) {
    NotBuiltYet("chat, invitation and activity messages");
}

void ChatMessageReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("chat, invitation and activity messages");
}

void PlayerActivityReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("chat, invitation and activity messages");
}

void GetLevelCoopDataExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("chat, invitation and activity messages");
}

void CreateTemporaryPrefabExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("chat, invitation and activity messages");
}

}  // namespace tl
