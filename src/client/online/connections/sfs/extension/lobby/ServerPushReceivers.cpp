#include "client/online/connections/sfs/extension/lobby/ServerPushReceivers.h"

#include "base/NotBuiltYet.h"

namespace tl {

void ModerationContentDeletedReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("lobby pushes");
}

void ModerationUserBehaviorChangedReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("lobby pushes");
}

void UserGamePermissionsChangedReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("lobby pushes");
}

void AsyncPurchaseReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("lobby pushes");
}

}  // namespace tl
