#include "client/online/connections/sfs/extension/pets/PetMessages.h"

#include "base/NotBuiltYet.h"

namespace tl {

void PetPositionSend::FillParams(WireObject&, const Value&) {
    NotBuiltYet("pet messages");
}

void PetArrivedSend::FillParams(WireObject&, const Value&) {
    NotBuiltYet("pet messages");
}

void PetFetchedSend::FillParams(WireObject&, const Value&) {
    NotBuiltYet("pet messages");
}

void PetDismissedSend::FillParams(WireObject&, const Value&) {
    NotBuiltYet("pet messages");
}

void PetChangedSend::FillParams(WireObject&, const Value&) {
    NotBuiltYet("pet messages");
}

void PetActivitySend::FillParams(WireObject&, const Value&) {
    NotBuiltYet("pet messages");
}

void PetMoodSend::FillParams(WireObject&, const Value&) {
    NotBuiltYet("pet messages");
}

void PetNeedFulfilledSend::FillParams(WireObject&, const Value&) {
    NotBuiltYet("pet messages");
}

void PetAPetExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("pet messages");
}

void PetPositionReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("pet messages");
}

void PetMeetPetReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("pet messages");
}

void PetAbortActivityReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("pet messages");
}

void PetFetchedReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("pet messages");
}

void PetDismissedReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("pet messages");
}

void PetActivityReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("pet messages");
}

void PetMoodReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("pet messages");
}

void PetChangedReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("pet messages");
}

void PetNeedFulfilledReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("pet messages");
}

void PetSetNeedReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("pet messages");
}

void PetUpdateXpReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("pet messages");
}

}  // namespace tl
