#include "client/online/connections/sfs/extension/parkour/ParkourMessages.h"

#include "base/NotBuiltYet.h"

namespace tl {

void GameStartRoundExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("parkour messages");
}

void ParkourFinishedReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("parkour messages");
}

void ParkourSessionEffectsReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("parkour messages");
}

void ParkourRespawnPointReachedReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("parkour messages");
}

}  // namespace tl
