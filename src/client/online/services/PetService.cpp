/*
 * Sends pet requests over two different connections. Listing and storing pets use the persistent
 * connection, while looks, mood, activity and needs go to the game room the player is in. Without
 * an active room those calls do nothing, and their callbacks stay silent. Only the page of own
 * pets is unpacked here; the other exchanges hand the raw reply value to the caller.
 */
#include "client/online/services/PetService.h"

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/connections/sfs/requests/ExchangePageRequestResult.h"
#include "client/online/controller/ConnectionController.h"
#include "client/valueobjects/user/UserPetValueObject.h"

namespace tl {

void PetService::GetOwnPets(int32_t skip, int32_t take, const PageCallback& onPage, const Callback<void()>& onError) {
    // `onPage` is captured by copy because the reply can arrive after this method has returned.
    ExchangeCallback onReply([onPage](const Value& value) {
        Ref<ExchangePageRequestResult> page = value.asObjectOf<ExchangePageRequestResult>();
        std::vector<Ref<UserPetValueObject>> pets;
        // A reply that is not a page is treated as an empty list, and entries that convert to no
        // pet are skipped, so the result can hold fewer pets than `take`.
        for (const Value& entry : page ? page->pList : Value::List()) {
            if (Ref<UserPetValueObject> pet = entry.asObjectOf<UserPetValueObject>()) {
                pets.push_back(pet);
            }
        }
        if (onPage) {
            // The flag, not the number of pets, tells whether to ask again: a reply without a page
            // arrives as no pets and `true`.
            onPage(pets, page ? page->pHasNextPage : true);
        }
    });
    // The wrapper drops the ServerError, as `onError` takes no argument; with no `onError` a null
    // callback is passed instead of a wrapper that would call an empty one.
    ExchangeErrorCallback onRefusal =
        onError ? ExchangeErrorCallback([onError](const Ref<ServerError>&) { onError(); }) : nullptr;
    persistentConnection()->SendExchange(SFSCommand::GET_MY_PETS, onReply, onRefusal,
                                         Value::MakeList({Value(skip), Value(take)}));
}

void PetService::ChangePet(const Ref<UserPetValueObject>& vo) {
    if (Ref<SFSGameConnection> room = activeGameConnection()) {
        room->SendOnly(SFSCommand::CHANGE_PET, Value::MakeList({Value(vo)}));
    }
}

void PetService::SetPetMood(int32_t petId, int32_t moodId, const Callback<void(const Value&)>& callback) {
    // The room is looked up anew on each call, so a caller that waits for `callback` must allow
    // for it not coming when there is no room.
    if (Ref<SFSGameConnection> room = activeGameConnection()) {
        room->SendExchange(SFSCommand::PET_MOOD, callback, nullptr, Value::MakeList({Value(petId), Value(moodId)}));
    }
}

void PetService::SetPetActivity(int32_t petId, int32_t animationId, const Callback<void(const Value&)>& callback) {
    if (Ref<SFSGameConnection> room = activeGameConnection()) {
        room->SendExchange(SFSCommand::PET_ACTIVITY, callback, nullptr,
                           Value::MakeList({Value(petId), Value(animationId)}));
    }
}

void PetService::FulfillNeed(int32_t petId, int32_t needId) {
    if (Ref<SFSGameConnection> room = activeGameConnection()) {
        room->SendOnly(SFSCommand::FULFILL_NEED, Value::MakeList({Value(petId), Value(needId)}));
    }
}

void PetService::UpdatePet(const Ref<UserPetValueObject>& vo, const Callback<void(const Value&)>& callback,
                           const Callback<void(const Ref<ServerError>&)>& errorCallback) {
    persistentConnection()->SendExchange(SFSCommand::UPDATE_PET, callback, errorCallback, Value::MakeList({Value(vo)}));
}

}  // namespace tl
