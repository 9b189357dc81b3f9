#include "client/online/connections/sfs/extension/lobby/ServerPushReceivers.h"

#include "base/NotBuiltYet.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/social/UserGamePermissionsModel.h"

namespace tl {

void ModerationContentDeletedReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("lobby pushes");
}

void ModerationUserBehaviorChangedReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("lobby pushes");
}

void UserGamePermissionsChangedReceive::Apply(const std::string& command, const WireObject& params) {
    if (const Ref<UserGamePermissionsModel>& permissions = GameModels::pPermissions) {
        permissions->FromSFSObject(params);
    }
    BaseReceiver::Apply(command, params);
}

void AsyncPurchaseReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("lobby pushes");
}

}  // namespace tl
