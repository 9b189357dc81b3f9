#include "client/online/connections/sfs/extension/join/UserVariablesReceiver.h"

#include "base/NotBuiltYet.h"

namespace tl {

void UserVariablesReceiver::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("player variables push");
}

}  // namespace tl
