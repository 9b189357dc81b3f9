/*
 * Creates pets and reads pages of the player's own pets. Creation builds the full record before
 * sending and passes it as the send's state to ProcessReply, which completes it with the new id
 * and announces it through a game action. A page goes entry by entry through ParsePetEntry, and
 * the owner fields are then filled from the signed-in player, because the parser leaves them
 * alone.
 */
#include "client/online/connections/sfs/extension/lobby/PetsRequests.h"

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/connections/sfs/extension/lobby/LobbyRequestFields.h"
#include "client/online/connections/sfs/requests/ExchangePageRequestResult.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/utils/SFSObjectHelper.h"
#include "client/utils/Utils.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/user/UserPetValueObject.h"

namespace tl {
namespace {

// Given to a pet on creation, since the version is not read from the create reply.
constexpr int32_t NEW_PET_VERSION = 1;

// Missing, empty and undecodable colour bytes all give nullopt. Catching the decode error here
// keeps one bad entry from ending the parsing of the whole page.
std::optional<std::vector<uint32_t>> PetColoursOf(const WireObject& entry) {
    std::optional<Bytes> bytes = SFSObjectHelper::getBytes(entry, "c");
    if (!bytes || bytes->empty()) {
        return std::nullopt;
    }
    ByteArray input(std::move(*bytes));
    try {
        return Utils::ColorFromBytearray(&input);
    } catch (const DecodeError&) {
        return std::nullopt;
    }
}

// The owner fields of the player's own pets are the player's, whatever the server stores.
void StampOwnPet(UserPetValueObject& pet) {
    // Without a signed-in player the owner fields stay as the record was constructed. A player
    // without a country gets an empty region.
    if (const Ref<UserModel>& user = GameModels::pUser) {
        pet.OwnerId = user->ActorId;
        pet.OwnerName = user->UserName;
        pet.ContentSocialRegion = user->Country.value_or("");
        pet.OwnerLevel = user->Progression->Level;
    }
}

}  // namespace

Value PetCreateExchange::FillSend(WireObject& params, const Value& args) {
    auto pet = New<UserPetValueObject>();
    LobbyRequestFields::StampOwnCopy(*pet);
    pet->CatalogUniqueId = args[0].asInt();
    pet->ContentName = args[1].asText();
    std::vector<uint32_t> colours;
    for (const Value& colour : args[2].asList()) {
        // A colour fills all 32 bits, so it is read as 64-bit first: 0xFF000000 is 4278190080,
        // above the largest int32_t, 2147483647.
        colours.push_back(static_cast<uint32_t>(colour.asInt64()));
    }
    pet->Colors = colours;
    params.putInt("i", pet->CatalogUniqueId);
    params.putText("n", pet->ContentName);
    LobbyRequestFields::PutColours(params, "c", pet->Colors);
    // The record travels as this send's state, so name, colours and catalogue id need not come
    // back in the reply.
    return Value(pet);
}

Value PetCreateExchange::ProcessReply(const WireObject& reply, const Value& state) {
    Ref<UserPetValueObject> pet = state.asObjectOf<UserPetValueObject>();
    // Without a record in the state there is nothing to complete: no action is dispatched and the
    // result is empty.
    if (!pet) {
        return Value();
    }
    pet->ContentId = reply.getInt("id");
    pet->ModifiedOn = SFSConnection::GetLocalUtcTime();
    // Both times come from one clock reading, so a new pet has equal creation and modification
    // times.
    pet->CreatedOn = pet->ModifiedOn;
    pet->ContentVersion = NEW_PET_VERSION;
    // Dispatch comes last because listeners get this same record and need its id, times and
    // version already set.
    GameAction::CREATE_PET->DispatchWithParams(Value(pet));
    return Value(pet);
}

void GetPetOwnListExchange::FillParams(WireObject& params, const Value& args) {
    params.putInt("s", args[0].asInt());
    params.putInt("p", args[1].asInt());
}

Ref<UserPetValueObject> GetPetOwnListExchange::ParsePetEntry(const WireObject& entry) {
    auto pet = New<UserPetValueObject>();
    pet->ContentId = entry.getInt("lid");
    pet->ContentVersion = entry.getInt("lv");
    pet->ContentName = entry.getText("ln");
    pet->ModifiedOn = entry.getDouble("mo");
    pet->Colors = PetColoursOf(entry);
    pet->CatalogUniqueId = entry.getInt("i");
    pet->MoodId = entry.getInt("m");
    pet->HasAccessories = entry.getBool("ha");
    pet->Level = entry.getInt("l");
    pet->Xp = entry.getDouble("xp");
    return pet;
}

Value GetPetOwnListExchange::ProcessResponse(const WireObject& reply) {
    auto page = New<ExchangePageRequestResult>();
    // A reply without "d" yields the page as constructed, and "n" is not looked at.
    if (!reply.containsKey("d")) {
        return Value(page);
    }
    for (const WireValue& element : reply.getArray("d")) {
        Ref<UserPetValueObject> pet = ParsePetEntry(element.asObject());
        StampOwnPet(*pet);
        page->pList.emplace_back(pet);
    }
    page->pHasNextPage = reply.getBool("n");
    return Value(page);
}

}  // namespace tl
