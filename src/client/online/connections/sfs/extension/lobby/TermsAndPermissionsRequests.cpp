#include "client/online/connections/sfs/extension/lobby/TermsAndPermissionsRequests.h"

#include "base/NotBuiltYet.h"

namespace tl {

void UserGamePermissionsAcceptTCExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: terms and permissions");
}

void UserGamePermissionsSeenTCExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: terms and permissions");
}

void UserGamePermissionsUpdateDateOfBirthExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: terms and permissions");
}

void UserGamePermissionsGetExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: terms and permissions");
}

void UserGamePermissionsSendFirstParentsApprovalExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: terms and permissions");
}

void UserDetailsGetExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: terms and permissions");
}

}  // namespace tl
