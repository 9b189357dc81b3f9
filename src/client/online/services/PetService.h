#pragma once

#include <cstdint>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "base/Value.h"

namespace tl {

class ServerError;
class UserPetValueObject;

/// The request facade of pets.
class PetService final : public virtual Object {
public:
    using PageCallback = Callback<void(const std::vector<Ref<UserPetValueObject>>&, bool)>;

    /// Asks for a page of the player's own pets ("gmp"): `onPage` gets the pets and whether a further page
    /// exists; `onError` hears a refusal.
    void GetOwnPets(int32_t skip, int32_t take, const PageCallback& onPage, const Callback<void()>& onError);
    /// Stores a pet's name, colours, mood and accessories ("up"); the callback receives the stored copy.
    void UpdatePet(const Ref<UserPetValueObject>& vo, const Callback<void(const Value&)>& callback,
                   const Callback<void(const Ref<ServerError>&)>& errorCallback);
};

}  // namespace tl
