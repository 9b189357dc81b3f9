#include "client/online/connections/sfs/extension/lobby/VideoAdvertsRequests.h"

#include "base/NotBuiltYet.h"

namespace tl {

void AcquireVideoAdRewardExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: video adverts");
}

}  // namespace tl
