#include "client/online/connections/sfs/extension/coop/CoopMessages.h"

#include "base/NotBuiltYet.h"

namespace tl {

void SendEditorActionExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("co-editing messages");
}

void SetLevelCoopDataSend::FillParams(WireObject&, const Value&) {
    NotBuiltYet("co-editing messages");
}

void GetTemporaryPrefabChunkDataExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("co-editing messages");
}

void ReceiveEditorActionExchange::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("co-editing messages");
}

void SetLevelCoopDataReceiver::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("co-editing messages");
}

}  // namespace tl
