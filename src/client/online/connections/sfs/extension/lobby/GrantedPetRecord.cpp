/*
 * Carries a pet through a claim in three steps: Prepare builds the record before the send,
 * PutClaimKeys writes its colours and name, and Complete fills in what the reply decides. The same
 * record must be kept from the first step to the last, since Complete sets neither name, colours
 * nor kind.
 */
#include "client/online/connections/sfs/extension/lobby/GrantedPetRecord.h"

#include "base/Value.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/connections/sfs/extension/lobby/LobbyRequestFields.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "protocol/WireValue.h"

namespace tl {

Ref<UserPetValueObject> GrantedPetRecord::Prepare(int32_t catalogUniqueId, const std::string& name,
                                                  const std::vector<uint32_t>& colours) {
    auto pet = New<UserPetValueObject>();
    LobbyRequestFields::StampOwnCopy(*pet);
    pet->CatalogUniqueId = catalogUniqueId;
    pet->ContentName = name;
    pet->Colors = colours;
    return pet;
}

std::vector<uint32_t> GrantedPetRecord::ColoursOf(const Value& list) {
    std::vector<uint32_t> colours;
    for (const Value& colour : list.asList()) {
        // Read as 64 bits because an opaque colour such as 0xFF112233 (4279312947) is above the
        // largest signed 32-bit number.
        colours.push_back(static_cast<uint32_t>(colour.asInt64()));
    }
    return colours;
}

void GrantedPetRecord::PutClaimKeys(WireObject& params, const UserPetValueObject& pet) {
    // An empty list still travels, as the block of the count 0: the server stores what the player chose.
    LobbyRequestFields::PutColours(params, "c", pet.Colors.value_or(std::vector<uint32_t>()));
    params.putText("n", pet.ContentName);
}

void GrantedPetRecord::Complete(const Ref<UserPetValueObject>& pet, int32_t contentId) {
    pet->ContentId = contentId;
    pet->ModifiedOn = SFSConnection::GetLocalUtcTime();
    pet->CreatedOn = pet->ModifiedOn;
    pet->ContentVersion = NEW_PET_VERSION;
    // Dispatched last, so that listeners get a record whose id, dates and version are already set.
    GameAction::CREATE_PET->DispatchWithParams(Value(pet));
}

}  // namespace tl
