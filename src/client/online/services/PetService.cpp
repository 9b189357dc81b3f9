#include "client/online/services/PetService.h"

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/connections/sfs/requests/ExchangePageRequestResult.h"
#include "client/online/controller/ConnectionController.h"
#include "client/valueobjects/user/UserPetValueObject.h"

namespace tl {

void PetService::GetOwnPets(int32_t skip, int32_t take, const PageCallback& onPage, const Callback<void()>& onError) {
    ExchangeCallback onReply([onPage](const Value& value) {
        Ref<ExchangePageRequestResult> page = value.asObjectOf<ExchangePageRequestResult>();
        std::vector<Ref<UserPetValueObject>> pets;
        for (const Value& entry : page ? page->pList : Value::List()) {
            if (Ref<UserPetValueObject> pet = entry.asObjectOf<UserPetValueObject>()) {
                pets.push_back(pet);
            }
        }
        if (onPage) {
            onPage(pets, page ? page->pHasNextPage : true);
        }
    });
    ExchangeErrorCallback onRefusal =
        onError ? ExchangeErrorCallback([onError](const Ref<ServerError>&) { onError(); }) : nullptr;
    persistentConnection()->SendExchange(SFSCommand::GET_MY_PETS, onReply, onRefusal,
                                         Value::MakeList({Value(skip), Value(take)}));
}

void PetService::UpdatePet(const Ref<UserPetValueObject>& vo, const Callback<void(const Value&)>& callback,
                           const Callback<void(const Ref<ServerError>&)>& errorCallback) {
    persistentConnection()->SendExchange(SFSCommand::UPDATE_PET, callback, errorCallback, Value::MakeList({Value(vo)}));
}

}  // namespace tl
