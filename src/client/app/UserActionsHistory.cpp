#include "client/app/UserActionsHistory.h"

#include "base/NotBuiltYet.h"

namespace tl {

void UserActionsHistory::AppendAction(const Ref<GameAction>& /*action*/, const Value& /*params*/) {
    NotBuiltYet("user-action log");
}

}  // namespace tl
