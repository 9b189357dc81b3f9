#include "client/online/connections/sfs/extension/lobby/PetsRequests.h"

#include "base/NotBuiltYet.h"

namespace tl {

void PetCreateExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: pets");
}

void GetPetOwnListExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: pets");
}

}  // namespace tl
