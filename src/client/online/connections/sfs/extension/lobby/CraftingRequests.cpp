#include "client/online/connections/sfs/extension/lobby/CraftingRequests.h"

#include "base/NotBuiltYet.h"

namespace tl {

void CraftItemExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: crafting");
}

}  // namespace tl
