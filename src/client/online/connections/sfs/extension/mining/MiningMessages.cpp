#include "client/online/connections/sfs/extension/mining/MiningMessages.h"

#include "base/NotBuiltYet.h"

namespace tl {

void BuyUpgradeExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("mining messages");
}

void MiningLaserBeginRequest::FillParams(WireObject&, const Value&) {
    NotBuiltYet("mining messages");
}

void MiningChestRewardRequest::FillParams(WireObject&, const Value&) {
    NotBuiltYet("mining messages");
}

void MiningLaserEndRequest::FillParams(WireObject&, const Value&) {
    NotBuiltYet("mining messages");
}

void MiningTeleporterRequest::FillParams(WireObject&, const Value&) {
    NotBuiltYet("mining messages");
}

void MiningGetLayersExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("mining messages");
}

void MiningGetLavaStateExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("mining messages");
}

void MiningPetFetchedSend::FillParams(WireObject&, const Value&) {
    NotBuiltYet("mining messages");
}

void MiningPetSearchSend::FillParams(WireObject&, const Value&) {
    NotBuiltYet("mining messages");
}

void MiningPetArrivedSend::FillParams(WireObject&, const Value&) {
    NotBuiltYet("mining messages");
}

void MiningLaserBeginReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("mining messages");
}

void MiningLaserEndReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("mining messages");
}

void MiningBlockMinedReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("mining messages");
}

void MiningBotUpgradedReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("mining messages");
}

void MiningLavaSurgeReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("mining messages");
}

void MiningChestStateReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("mining messages");
}

void MiningChestRewardReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("mining messages");
}

void MiningTeleporterReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("mining messages");
}

void DynamiteExplodedReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("mining messages");
}

void MiningPetBaseReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("mining messages");
}

}  // namespace tl
